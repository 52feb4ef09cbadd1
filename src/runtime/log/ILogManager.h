#pragma once

#include "runtime/services/Service.h"

#include <source_location>

namespace Vantrel {

/// Writes one-line diagnostics that say where in the source they come from.
class ILogManager : public ServiceAttribute<"Vantrel.ILogManager"> {
public:
    /// Waits for the back end for at most `timeOut` seconds of game time. Earlier lines are kept for it.
    virtual Task<> Initialize(float timeOut) = 0;
    virtual void Log(std::string_view message = {}, std::source_location caller = std::source_location::current()) = 0;
};

} // namespace Vantrel
