#pragma once

#include "routes/Compass.h"
#include "routes/Move.h"

#include <deque>

namespace Routes {

/// Finds a way through one level in the real game, without a hit. From the most promising place reached so far it
/// tries random moves, each in a copy of the process; a place loses its promise the more is tried there.
class Search {
public:
    /// Levels are numbered from 1.
    Search(int number, unsigned seed);

    /// Nothing if that many moves did not do.
    std::optional<Testing::Route> Run(int mostTrials);
    /// The nearest that it came to winning.
    Vector2 Furthest() const;

private:
    static constexpr int LongestMove = 48;

    /// Where a move has led.
    struct Outcome {
        enum class Kind { Useless, Reached, Won };

        Kind kind = Kind::Useless;
        Vector2 position;
        /// What is still to do, in cells of running.
        float distance = 0;
        int length = 0;
        std::array<Testing::Beat, LongestMove> beats;
    };

    struct Place {
        Testing::Route route;
        Vector2 position;
        float distance = 0;
        /// The way that the next move most likely leads.
        int heading = 1;
        int trials = 0;
    };

    /// Places that are alike but for their time.
    using Spot = std::array<int, 3>;

    static Spot SpotOf(const Place& place);
    Place& MostPromising();
    bool LiesAhead(const Testing::Route& route) const;
    void GoTo(const Testing::Route& route);
    Outcome Try(const Move& move);
    /// Whether the move is as good with its jumps and shots mistimed, as a player's are.
    bool IsSteady(const Outcome& outcome);
    const App::Enemy* Boss() const;
    std::optional<float> Distance() const;

    int _number;
    std::mt19937 _random;
    std::optional<LevelRig> _rig;
    /// What the rig has played.
    Testing::Route _played;
    std::optional<Compass> _compass;
    std::deque<Place> _places;
    std::map<Spot, int> _trialsBySpot;
};

} // namespace Routes
