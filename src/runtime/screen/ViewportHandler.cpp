/*
 * Derives the camera's height and the cached view rectangle from the fixed side.
 */
#include "runtime/screen/ViewportHandler.h"

#include "host/render/Camera.h"

namespace Vantrel {

float ViewportHandler::Aspect() const {
    return GetNode().Get<Host::Camera>().Aspect();
}

void ViewportHandler::SetUnitsSize(float unitsSize) {
    _unitsSize = unitsSize;
    ComputeResolution();
}

void ViewportHandler::ComputeResolution() {
    // In landscape, 16 units at aspect 2 give a height of 8 and a half height of 4.
    const float height = _constraint == ViewportConstraint::Landscape ? 1 / Aspect() * _unitsSize : _unitsSize;
    GetNode().Get<Host::Camera>().SetHalfHeight(height / 2);
    _size = {height * Aspect(), height};
    _center = GetNode().Position().Xy();
}

} // namespace Vantrel
