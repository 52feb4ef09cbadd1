#pragma once

#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Which side of the view has a fixed length: the width, or the height.
enum class ViewportConstraint { Landscape, Portrait };

class IViewportHandler {
public:
    virtual ~IViewportHandler() = default;

    virtual float Aspect() const = 0;
    /// In world units, as last computed.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    /// World units across the fixed side.
    virtual float UnitsSize() const = 0;
    virtual void SetUnitsSize(float unitsSize) = 0;
    virtual void ComputeResolution() = 0;
};

/// Sizes the camera on its node. It follows neither the screen's shape nor the node until it computes again.
class ViewportHandler final : public Component, public IViewportHandler {
public:
    explicit ViewportHandler(float unitsSize = 1, ViewportConstraint constraint = ViewportConstraint::Portrait)
        : _unitsSize(unitsSize), _constraint(constraint) {}

    float Aspect() const override;
    float Width() const override { return _size.x; }
    float Height() const override { return _size.y; }
    float UnitsSize() const override { return _unitsSize; }
    void SetUnitsSize(float unitsSize) override;
    void ComputeResolution() override;

    Vector3 BottomLeft() const { return Point(-1, -1); }
    Vector3 BottomCenter() const { return Point(0, -1); }
    Vector3 BottomRight() const { return Point(1, -1); }
    Vector3 MiddleLeft() const { return Point(-1, 0); }
    Vector3 MiddleCenter() const { return Point(0, 0); }
    Vector3 MiddleRight() const { return Point(1, 0); }
    Vector3 TopLeft() const { return Point(-1, 1); }
    Vector3 TopCenter() const { return Point(0, 1); }
    Vector3 TopRight() const { return Point(1, 1); }

private:
    void OnCreate() override { ComputeResolution(); }
    Vector3 Point(float x, float y) const { return WithDepth(_center + Vector2{x, y} * _size / 2); }

    float _unitsSize;
    ViewportConstraint _constraint;
    Vector2 _center;
    Vector2 _size;
};

} // namespace Vantrel
