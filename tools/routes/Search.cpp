/*
 * Grows a collection of reached places, each with the route that leads there, until a move from
 * one of them wins. Run() picks the most promising place, brings the one live game to it, and
 * tries random moves in forked copies, so that the live game stays put. A move counts only if
 * mistimed copies of it also hold. Progress is measured by the compass, or by the boss's health
 * and nearness where there is a boss.
 */
#include "routes/Search.h"

#include "levels/Slack.h"
#include "routes/Forked.h"

namespace Routes {
namespace {

using namespace Testing;

// What things are worth, in cells of running.
constexpr float BeatCost = 0.08f;
constexpr float PlaceTrialCost = 0.12f;
constexpr float SpotTrialCost = 0.03f;
constexpr float BossHealthCost = 4;
constexpr float BossGapCost = 0.3f;
/// Going back means playing the level again from its start.
constexpr float ReplayCost = 3;

/// A move that gains this much a beat is taken without trying others.
constexpr float GoodPace = 0.3f;
constexpr int TrialsInARound = 12;
/// He may bounce on a boss for a long time without landing.
constexpr int LongestBossMove = 24;
/// Mistimed copies of a move that must do as well as it.
constexpr int SteadyTries = 4;
/// Cells from where the move itself ends.
constexpr float SteadyReach = 1;
constexpr float SettlingSeconds = 1;

// Contact alone is not enough, as he may touch the ground while still moving up or down.
bool IsStanding(const App::Character& hero) {
    return hero.IsGrounded() && std::abs(hero.Velocity().y) < 0.1f;
}

} // namespace

Search::Search(int number, unsigned seed) : _number(number), _random(seed), _rig(std::in_place, number - 1) {
    if (!Boss()) {
        _compass.emplace(*_rig);
        // The compass has run the level to watch its platforms, so it is loaded afresh before
        // anything is played.
        _rig.emplace(number - 1);
    }
    const std::optional<float> distance = Distance();
    if (!distance) {
        throw std::runtime_error("There are not three stars, or one of them or the finish is out of reach");
    }
    _places.push_back({.position = _rig->HeroPosition(), .distance = *distance});
}

// The limit is checked between rounds, so the last round may pass it by up to 11 trials.
std::optional<Route> Search::Run(int mostTrials) {
    for (int trials = 0; trials < mostTrials;) {
        // The reference must outlive the push_back below, which holds for a deque but would not
        // for a vector.
        Place& from = MostPromising();
        GoTo(from.route);
        for (int round = 0; round < TrialsInARound; ++round) {
            ++trials;
            ++from.trials;
            ++_trialsBySpot[SpotOf(from)];
            // From the seventh trial at a place on, about half of the draws are made with the
            // heading reversed.
            const Move move =
                Move::Draw(_random, from.trials > TrialsInARound / 2 && _random() % 2 ? -from.heading : from.heading);
            const Outcome outcome = Forked([&] { return Try(move); });
            if (outcome.kind == Outcome::Kind::Useless || !IsSteady(outcome)) {
                continue;
            }
            Route route = from.route;
            route.insert(route.end(), outcome.beats.begin(), outcome.beats.begin() + outcome.length);
            if (outcome.kind == Outcome::Kind::Won) {
                return route;
            }
            const float gain = from.distance - outcome.distance;
            // Keeps the direction if it brought him nearer, and turns it round if not: ending
            // further right at a loss gives -1.
            const int heading = (outcome.position.x >= from.position.x) == (gain > 0) ? 1 : -1;
            _places.push_back({std::move(route), outcome.position, outcome.distance, heading});
            // Ten beats that gain more than three cells end the round, and the new place competes
            // at once.
            if (gain > GoodPace * static_cast<float>(outcome.length)) {
                break;
            }
        }
    }
    return std::nullopt;
}

Vector2 Search::Furthest() const {
    return std::ranges::min_element(_places, {}, &Place::distance)->position;
}

Search::Spot Search::SpotOf(const Place& place) {
    // Places within about two columns, one row and eight cells of distance share a count, so
    // reaching a spot again at another time does not make it look untried.
    return {Host::RoundToInt(place.position.x / 2), Host::RoundToInt(place.position.y),
            Host::RoundToInt(place.distance / 8)};
}

Search::Place& Search::MostPromising() {
    return *std::ranges::min_element(_places, {}, [&](const Place& place) {
        // Lowest is best. Distance 50, 100 beats, 10 trials here, 20 on the spot and a replay make
        // 50 + 8 + 1.2 + 0.6 + 3 = 62.8.
        return place.distance + BeatCost * static_cast<float>(place.route.size()) +
               PlaceTrialCost * static_cast<float>(place.trials) +
               SpotTrialCost * static_cast<float>(_trialsBySpot[SpotOf(place)]) +
               (LiesAhead(place.route) ? 0 : ReplayCost);
    });
}

bool Search::LiesAhead(const Route& route) const {
    // True if the route begins with all that was played. The size test must come first, or the
    // last iterator would fall outside the route. Comparing from the back finds a difference
    // sooner where routes share their beginning.
    return route.size() >= _played.size() &&
           std::equal(_played.rbegin(), _played.rend(), route.rend() - std::ssize(_played));
}

void Search::GoTo(const Route& route) {
    // The game cannot run backwards, so any other route means loading the level again. Otherwise
    // only the missing beats are played.
    if (!LiesAhead(route)) {
        _rig.emplace(_number - 1);
        _played.clear();
    }
    for (const Beat beat : std::span(route).subspan(_played.size())) {
        beat.Play(*_rig);
    }
    _played = route;
}

// Plays on the rig without adding to `_played`, so it must run in a forked copy. The outcome stays
// Useless if he is hurt or the beats run out.
Search::Outcome Search::Try(const Move& move) {
    const App::Enemy* boss = Boss();
    Outcome outcome;
    while (outcome.length < LongestMove) {
        std::optional<int> chase;
        if (boss) {
            const float gap = boss->GetNode().Position().x - _rig->HeroPosition().x;
            chase = std::abs(gap) < 0.5f ? 0 : gap > 0 ? 1 : -1;
        }
        const Beat beat = move.At(outcome.length, chase);
        // The beat is stored with its steering towards the boss already settled, so a replay needs
        // no chase.
        outcome.beats[outcome.length++] = beat;
        beat.Play(*_rig);
        if (IsHurt(*_rig)) {
            break;
        }
        if (IsWon(*_rig)) {
            outcome.kind = IsProven(*_rig) ? Outcome::Kind::Won : Outcome::Kind::Useless;
            break;
        }
        const bool isOver = (outcome.length >= move.Length() && IsStanding(*_rig->Hero())) ||
                            (boss && outcome.length >= LongestBossMove);
        // Without a distance, as when a star is still coming out of a block, play goes on until
        // there is one or LongestMove is reached.
        if (const std::optional<float> distance = isOver ? Distance() : std::nullopt) {
            outcome.kind = Outcome::Kind::Reached;
            outcome.position = _rig->HeroPosition();
            outcome.distance = *distance;
            break;
        }
    }
    return outcome;
}

bool Search::IsSteady(const Outcome& outcome) {
    const std::span<const Beat> beats = std::span(outcome.beats).first(static_cast<std::size_t>(outcome.length));
    for (int trial = 0; trial < SteadyTries; ++trial) {
        // The seed is drawn in the parent, since a draw made in the copy would be lost and every
        // try would be mistimed alike.
        const std::vector<Beat> frames = Jittered(beats, {.seed = _random()});
        const bool holds = Forked([&] {
            for (const Beat keys : frames) {
                keys.SetKeys();
                _rig->RunFrames();
                if (IsHurt(*_rig)) {
                    return false;
                }
            }
            // A winning move must win again. In a boss level any other move only has to stay
            // unhurt, with no place to end at.
            if (outcome.kind == Outcome::Kind::Won || Boss()) {
                return outcome.kind != Outcome::Kind::Won || IsWon(*_rig);
            }
            // With the keys released he gets a second to land, and must do so within a cell of
            // where the move ended.
            Beat{}.SetKeys();
            return _rig->RunUntil([&] { return IsHurt(*_rig) || IsStanding(*_rig->Hero()); }, SettlingSeconds) &&
                   !IsHurt(*_rig) && (_rig->HeroPosition() - outcome.position).Length() < SteadyReach;
        });
        if (!holds) {
            return false;
        }
    }
    return true;
}

const App::Enemy* Search::Boss() const {
    const auto& enemies = _rig->All<App::Enemy>();
    const auto boss = std::ranges::find_if(enemies, &App::Enemy::IsBoss);
    return boss == enemies.end() ? nullptr : *boss;
}

std::optional<float> Search::Distance() const {
    // A boss with 5 health at 10 cells counts as 20 + 3 = 23.
    if (const App::Enemy* boss = Boss()) {
        return BossHealthCost * static_cast<float>(boss->Health()) +
               BossGapCost * std::abs(boss->GetNode().Position().x - _rig->HeroPosition().x);
    }
    return _compass->Distance(*_rig);
}

} // namespace Routes
