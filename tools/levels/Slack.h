#pragma once

#include "levels/Route.h"

#include <cstdint>

namespace Testing {

/// How far a player's fingers stray from a route: each press and each release of jump and fire comes up to so many
/// frames early or late.
struct Jitter {
    static constexpr int Frames = 3;

    int frames = Frames;
    std::uint64_t seed = 0;
};

/// A route's keys, one entry a frame, with the jitter. A key stays down for a frame at least.
std::vector<Beat> Jittered(std::span<const Beat> route, const Jitter& jitter);

/// Where the keys, one entry a frame, take the hero across a level, counting from 1.
std::vector<float> Track(int level, std::span<const Beat> frames);

/// Plays keys one entry a frame until the hero is lost or has won, and steers him back to the track whenever he
/// strays from it, as a player who sees where he is going would.
void PlayFrames(LevelRig& rig, std::span<const Beat> frames, std::span<const float> track);

/// The jittered replays of a route that tell its slack.
constexpr int SlackTries = 20;
/// How many of them a level must win, counting from 1: half in the first world, and one fewer
/// for every four levels after it, down to two.
int LeastWins(int level);

/// Of so many jittered replays of a level's route, counting from 1, how many still win it: the hero may be hit
/// and may miss a star, but must get to the end.
int CountWins(int level, int tries);

} // namespace Testing
