#pragma once

#include "runtime/analytics/IAnalyticsManager.h"

#include <optional>

namespace Vantrel {

/// Reports one play of one level. Every call is accepted at any time.
class IPlayTracker {
public:
    using Reason = std::optional<std::string>;

    virtual ~IPlayTracker() = default;

    virtual void ProcessUpdate(float delta) = 0;
    virtual void Start() = 0;
    virtual void Die(std::optional<Vector2> position = {}, const Reason& reason = {}) = 0;
    virtual void Revive(const Reason& reason = {}) = 0;
    virtual void Fail(const Reason& reason = {}) = 0;
    virtual void Complete(const Reason& reason = {}) = 0;
    virtual void Quit(const Reason& reason = {}) = 0;
};

/// While it lives, every event carries its mode, level and revive count. All trackers share those
/// parameters, so destroy one before making the next.
class PlayTracker final : public IPlayTracker {
public:
    PlayTracker(IAnalyticsManager& manager, std::optional<std::string> mode, int level);
    ~PlayTracker() override;
    PlayTracker(const PlayTracker&) = delete;
    PlayTracker& operator=(const PlayTracker&) = delete;

    void ProcessUpdate(float delta) override { _elapsed += delta; }
    void Start() override;
    void Die(std::optional<Vector2> position = {}, const Reason& reason = {}) override;
    void Revive(const Reason& reason = {}) override;
    void Fail(const Reason& reason = {}) override { LogEnding("fail", reason); }
    void Complete(const Reason& reason = {}) override;
    void Quit(const Reason& reason = {}) override { LogEnding("quit", reason); }

private:
    void LogConversion(std::string_view result);
    void LogEnding(const char* result, const Reason& reason);
    void LogPlay(AnalyticsParameters parameters, const Reason& reason);

    Handle<IAnalyticsManager> _manager;
    std::optional<std::string> _mode;
    int _level;
    int _reviveCount = 0;
    float _elapsed = 0;
};

std::unique_ptr<IPlayTracker> CreatePlayTracker(IAnalyticsManager& manager, std::optional<std::string> mode, int level);
std::unique_ptr<IPlayTracker> CreatePlayTracker(IAnalyticsManager& manager, int level);

} // namespace Vantrel
