#pragma once

#include "host/async/Combinators.h"
#include "host/sdk/BackEndSuite.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// The back-end suite's check of its dependencies, which is made once in a run for all bridges.
class FirebaseInitializer {
public:
    /// False when the suite cannot be used, whatever the cause, which is not logged.
    static Task<bool> Initialize() { return Shared<FirebaseInitializer>()._initializer.Run(Check); }

private:
    static Task<bool> Check() {
        try {
            co_return co_await Shared<Host::BackEndSuite>().CheckDependencies();
        } catch (const std::exception&) {
            co_return false;
        }
    }

    Host::SingleFlight<bool> _initializer;
};

} // namespace Vantrel
