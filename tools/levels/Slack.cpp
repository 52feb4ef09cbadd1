/*
 * Tests how much bad timing a route forgives. CountWins plays the route once without jitter to
 * record the hero's x, then replays it with a new seed each time, steered by that track, and
 * counts the wins. Track and PlayFrames both call RunFrames once per entry, which keeps the
 * track's indices in step with the keys.
 */
#include "levels/Slack.h"

#include "host/core/Random.h"

#include <algorithm>

namespace Testing {
namespace {

/// Cells that he may stray from where the route had him before the player steers him back.
constexpr float SteeringSlack = 0.15f;

/// Moves each frame at which one key changes, keeping one frame at least between two changes.
template <class T>
void Stray(std::vector<Beat>& frames, T Beat::* key, int most, Host::Random& random) {
    const int end = static_cast<int>(frames.size());
    std::vector<std::pair<int, T>> changes;
    for (int frame = 1; frame < end; ++frame) {
        if (const T value = frames[frame].*key; value != frames[frame - 1].*key) {
            const int earliest = changes.empty() ? 1 : changes.back().first + 1;
            // The lower bound keeps changes in order and apart. With a press at frame 10 moved by
            // +3 and a release at 11 moved by -3, the press lands on 13 and the release is raised
            // from 8 to 14. A change moved to end is never applied.
            changes.emplace_back(std::clamp(frame + random.Range(-most, most + 1), earliest, end), value);
        }
    }
    // Needs at least one frame, whose value holds until the first change.
    T value = frames.front().*key;
    auto change = changes.begin();
    for (int frame = 0; frame < end; ++frame) {
        for (; change != changes.end() && change->first <= frame; ++change) {
            value = change->second;
        }
        frames[frame].*key = value;
    }
}

} // namespace

std::vector<Beat> Jittered(std::span<const Beat> route, const Jitter& jitter) {
    std::vector<Beat> frames;
    frames.reserve(route.size() * Beat::Frames);
    for (const Beat beat : route) {
        frames.insert(frames.end(), Beat::Frames, beat);
    }
    Host::Random random(jitter.seed);
    // Both calls draw from one generator, so their order decides what a seed gives. The direction
    // is not jittered.
    Stray(frames, &Beat::jumps, jitter.frames, random);
    Stray(frames, &Beat::fires, jitter.frames, random);
    return frames;
}

std::vector<float> Track(int level, std::span<const Beat> frames) {
    LevelRig rig(level - 1);
    std::vector<float> track;
    track.reserve(frames.size());
    for (const Beat keys : frames) {
        keys.SetKeys();
        rig.RunFrames();
        track.push_back(rig.HeroPosition().x);
    }
    return track;
}

void PlayFrames(LevelRig& rig, std::span<const Beat> frames, std::span<const float> track) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        Beat keys = frames[frame];
        // The track must be at least as long as the frames. Only this frame's direction is
        // overridden; the jittered jump and fire stay.
        if (const float gap = track[frame] - rig.HeroPosition().x; std::abs(gap) > SteeringSlack) {
            keys.direction = gap > 0 ? 1 : -1;
        }
        keys.SetKeys();
        rig.RunFrames();
        if (!rig.Hero() || IsWon(rig)) {
            return;
        }
    }
}

int LeastWins(int level) {
    constexpr int NewPlayersLevels = 10;
    constexpr int LevelsToALoss = 4;
    constexpr int FewestWins = 2;
    // Adding 3 before dividing by 4 rounds up: level 10 needs 10 wins, levels 11 to 14 need 9,
    // level 15 needs 8, and from level 39 on it is 2.
    return std::max(FewestWins,
                    SlackTries / 2 - (std::max(0, level - NewPlayersLevels) + LevelsToALoss - 1) / LevelsToALoss);
}

int CountWins(int level, int tries) {
    const Route route = LoadRoute(level);
    const std::vector<float> track = Track(level, Jittered(route, {.frames = 0}));
    int wins = 0;
    for (int seed = 1; seed <= tries; ++seed) {
        LevelRig rig(level - 1);
        PlayFrames(rig, Jittered(route, {.seed = static_cast<std::uint64_t>(seed)}), track);
        wins += IsWon(rig);
    }
    return wins;
}

} // namespace Testing
