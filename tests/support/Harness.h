#pragma once

#include "host/app/Pilot.h"
#include "host/scene/SceneTree.h"
#include "support/LogWatch.h"

namespace Testing {

/// A headless application for a test, which fails on any error line that it does not take.
class Harness : public LogWatch, public Host::Pilot {
public:
    using Pilot::Pilot;

    static Host::Node& Scene() { return Host::Shared<Host::SceneTree>().Scene(); }
};

} // namespace Testing
