#pragma once

#include "runtime/services/Inject.h"

/// The everyday words of the host and the framework, which the game uses without their namespaces.
namespace App {

using Host::Color;
using Host::Component;
using Host::Handle;
using Host::Node;
using Host::Rect;
using Host::Shared;
using Host::Task;
using Host::Vector2;
using Host::Vector3;
using Vantrel::Inject;
using Vantrel::ServiceAttribute;

} // namespace App
