/*
 * Ties a target to the node of a body, from which each position is then read.
 */
#include "runtime/movement/Target.h"

#include "host/physics/Body.h"

namespace Vantrel {

Physics2DTarget::Physics2DTarget(Host::Body& body) : _node(&body.GetNode()) {}

} // namespace Vantrel
