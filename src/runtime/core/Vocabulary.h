#pragma once

#include "host/async/Task.h"
#include "host/core/Color.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Math.h"
#include "host/scene/Node.h"

/// The host's everyday words, which the framework uses without their namespace.
namespace Vantrel {

using Host::Color;
using Host::CompletionSource;
using Host::Component;
using Host::Handle;
using Host::Node;
using Host::Rect;
using Host::Shared;
using Host::Task;
using Host::Vector2;
using Host::Vector3;

} // namespace Vantrel
