/*
 * Races a task against a timer through one coroutine and a shared flag; the first to finish sets
 * the flag and runs its callback.
 */
#include "runtime/services/TimeOut.h"

#include "host/async/Combinators.h"
#include "host/async/Timers.h"

#include <cmath>

namespace Vantrel {
namespace {

Task<> Race(Task<> task, std::shared_ptr<bool> isDecided, std::function<void()> onWon) {
    co_await task;
    // The flag is set even without a callback, so the loser stays silent.
    if (!std::exchange(*isDecided, true) && onWon) {
        onWon();
    }
}

} // namespace

Task<> AddTimeOut(Task<> task, float timeOut, std::function<void()> onTimeOut, std::function<void()> onCompleted) {
    const auto isDecided = std::make_shared<bool>(false);
    // Drops fractions of a millisecond: 1.2345 seconds becomes 1.234.
    const float wholeMilliseconds = std::trunc(timeOut * 1000);
    co_await Host::WhenAny({Race(std::move(task), isDecided, std::move(onCompleted)),
                            Race(Host::Delay(wholeMilliseconds / 1000), isDecided, std::move(onTimeOut))});
}

} // namespace Vantrel
