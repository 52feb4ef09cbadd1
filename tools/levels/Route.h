#pragma once

#include "levels/LevelRig.h"

#include <filesystem>

namespace Testing {

/// The keys that are down for one beat: a tenth of a second, which is as exact as a person's fingers.
struct Beat {
    static constexpr int Frames = 6;
    static constexpr float Seconds = Frames * Host::Pilot::FrameSeconds;

    bool operator==(const Beat&) const = default;
    void SetKeys() const;
    void Play(Host::Pilot& pilot) const;

    /// -1 for left, 1 for right.
    int direction = 0;
    bool jumps = false;
    bool fires = false;
};

/// A way through a level. Its file holds words such as `RJ2`: the keys (`L`eft, `R`ight, `J`ump, `F`ire, or `-` for
/// none) and for how many beats they are down.
using Route = std::vector<Beat>;

/// The share of a level's time limit that a route may take.
constexpr float RouteTimeShare = 0.75f;
constexpr int StarsInALevel = 3;

/// Levels are numbered from 1, as their files are.
Route LoadRoute(int number);
void SaveRoute(int number, const Route& route);

/// Whether the level has been won; on a boss level, from the moment of the last hit.
bool IsWon(const LevelRig& rig);
/// Whether it has been won in good time, and with every star unless it has a boss.
bool IsProven(const LevelRig& rig);
/// Whether the hero has just been hit, or has lost.
bool IsHurt(const LevelRig& rig);

} // namespace Testing
