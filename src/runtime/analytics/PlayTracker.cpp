/*
 * Reports a play of a level as "track_play" events, told apart by their "result" parameter. Mode,
 * level and revive count are set as global parameters on the manager by the constructor and
 * removed by the destructor, so the events built here do not list them. Starting or completing a
 * low level also logs a conversion event, whose name carries the result, the mode if there is one,
 * and the level.
 */
#include "runtime/analytics/PlayTracker.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using namespace AnalyticsConst;

constexpr int LastConversionLevel = 9;

} // namespace

PlayTracker::PlayTracker(IAnalyticsManager& manager, std::optional<std::string> mode, int level)
    : _manager(&manager), _mode(std::move(mode)), _level(level) {
    if (_mode) {
        manager.SetParameter(ParameterMode, *_mode);
    }
    manager.SetParameter(ParameterLevel, _level);
    manager.SetParameter(ParameterReviveCount, _reviveCount);
}

PlayTracker::~PlayTracker() {
    // The handle is tested because the manager may be gone before the tracker.
    if (IAnalyticsManager* manager = _manager.Get()) {
        if (_mode) {
            // The braces make an empty AnalyticsValue, which removes the key.
            manager->SetParameter(ParameterMode, {});
        }
        manager->SetParameter(ParameterLevel, {});
        manager->SetParameter(ParameterReviveCount, {});
    }
}

void PlayTracker::Start() {
    LogConversion("start");
    LogPlay({{ParameterResult, "start"}}, {});
}

void PlayTracker::Die(std::optional<Vector2> position, const Reason& reason) {
    AnalyticsParameters parameters{{ParameterResult, "die"}};
    if (position) {
        parameters[ParameterPositionX] = position->x;
        parameters[ParameterPositionY] = position->y;
    }
    LogPlay(std::move(parameters), reason);
}

void PlayTracker::Revive(const Reason& reason) {
    LogPlay({{ParameterResult, "revive"}}, reason);
    // Raised after logging, so the first "revive" event still carries a count of 0 and the events
    // after it carry 1.
    _manager->SetParameter(ParameterReviveCount, ++_reviveCount);
}

void PlayTracker::Complete(const Reason& reason) {
    LogConversion("complete");
    LogEnding("complete", reason);
}

void PlayTracker::LogConversion(std::string_view result) {
    // Level 3 in mode "hard" gives "conv_play_start_hard_3", and without a mode
    // "conv_play_start_3". Level 9 still logs, level 10 does not.
    if (_level <= LastConversionLevel) {
        LogEvent(*_manager, _mode ? fmt::format("conv_play_{0}_{1}_{2}", result, *_mode, _level)
                                  : fmt::format("conv_play_{0}_{1}", result, _level));
    }
}

void PlayTracker::LogEnding(const char* result, const Reason& reason) {
    // The duration sums each delta since construction; neither Start nor Revive resets it.
    LogPlay({{ParameterResult, result}, {ParameterDuration, _elapsed}}, reason);
}

void PlayTracker::LogPlay(AnalyticsParameters parameters, const Reason& reason) {
    if (reason) {
        parameters[ParameterReason] = *reason;
    }
    _manager->LogEvent(EventTrackPlay, parameters);
}

std::unique_ptr<IPlayTracker> CreatePlayTracker(IAnalyticsManager& manager, std::optional<std::string> mode,
                                                int level) {
    return std::make_unique<PlayTracker>(manager, std::move(mode), level);
}

std::unique_ptr<IPlayTracker> CreatePlayTracker(IAnalyticsManager& manager, int level) {
    return CreatePlayTracker(manager, std::nullopt, level);
}

} // namespace Vantrel
