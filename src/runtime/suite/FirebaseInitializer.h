#pragma once

#include "host/async/Combinators.h"
#include "host/core/Log.h"
#include "host/sdk/BackEndSuite.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// The back-end suite's check of its dependencies, which is made once in a run for all bridges.
class FirebaseInitializer {
public:
    /// False when the suite cannot be used, whatever the cause; the cause is a warning in the log.
    static Task<bool> Initialize() { return Shared<FirebaseInitializer>()._initializer.Run(Check); }

private:
    static Task<bool> Check() {
        std::string cause;
        try {
            if (co_await Shared<Host::BackEndSuite>().CheckDependencies()) {
                co_return true;
            }
            cause = "its dependencies are missing";
        } catch (const std::exception& error) {
            cause = error.what();
        }
        Host::Log::Warning("The back-end suite cannot be used: " + cause);
        co_return false;
    }

    Host::SingleFlight<bool> _initializer;
};

} // namespace Vantrel
