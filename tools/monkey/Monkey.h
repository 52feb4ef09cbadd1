#pragma once

#include "host/app/Pilot.h"
#include "host/ui/PointerTarget.h"

#include <map>
#include <optional>
#include <random>
#include <set>

namespace Testing {

/// Does to the whole game whatever a player and a phone can do, at random. The same seed does the same again.
class Monkey {
public:
    /// With `isVerbose` it prints each thing that it does, and the game's log.
    Monkey(unsigned seed, bool isVerbose);

    /// Raises at the first error line, and when the menu cannot be reached.
    void Play(float seconds);

    float Seconds() const { return static_cast<float>(_frames) * Host::Pilot::FrameSeconds; }
    /// The scenes that it has been in and the dialogs that it has pressed something in.
    const std::set<std::string>& Visited() const { return _visited; }

private:
    void DoSomething();
    void FindTheMenu();

    void PressTarget();
    void PressTargetsAtOnce();
    void MoveFinger();
    void WorkKey();
    void RunAndJump();
    void Wait();
    void Stall();
    void LeaveAndReturn();
    void Resize();
    void Restart();
    void ChangeAds();
    void ChangeNetwork();
    void Draw();
    // Random play would never earn these, and so never see the screens behind them.
    void WinLevel();
    void GainProgress();

    /// Puts a finger on something that can be pressed now, and lifts it. With `presses`, it is one of those
    /// pressed least often in their places, which it counts.
    void Tap(int finger, std::map<std::string, int>* presses = nullptr);
    void Run(int frames);
    void Note(std::string_view line) const;
    int Between(int least, int most);
    Host::Vector2 Anywhere();

    bool _isVerbose;
    std::mt19937 _random;
    std::optional<std::string> _error;
    Host::LogSink _logSink;
    Host::Pilot _pilot;
    std::set<std::string> _visited;
    long _frames = 0;
};

} // namespace Testing
