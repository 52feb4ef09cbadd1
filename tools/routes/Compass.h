#pragma once

#include "levels/LevelRig.h"

#include <map>
#include <optional>
#include <set>

namespace Routes {

using Host::Vector2;
using Testing::LevelRig;

/// Guesses how far the hero still has to go, past every star that is left and on to the finish. It knows the
/// terrain and roughly how far he jumps, but nothing of enemies or timing.
class Compass {
public:
    /// Of a level that has just been loaded, which it runs for a while to watch the platforms.
    explicit Compass(LevelRig& rig);

    /// In cells. Nothing if he is not on a known foothold, or if a star is still on its way out of a block.
    std::optional<float> Distance(const LevelRig& rig) const;

private:
    using Cell = std::pair<int, int>;
    /// One bit for each of `_errands`.
    using ErrandSet = unsigned;

    /// A cell to pass through: a star's, or the one under a block that holds a star.
    struct Errand {
        Cell cell;
        bool isBump = false;
        /// Those that must be done first.
        ErrandSet after = 0;
    };

    struct Leap {
        Cell from;
        Cell to;
        float length;
        ErrandSet passes;
    };

    void FindErrands(const LevelRig& rig);
    void FindFootholds(LevelRig& rig);
    void AddLeapsFrom(Cell from);
    void Measure(ErrandSet left);
    bool Fits(int x, int y) const { return !_solids.contains({x, y}) && !_solids.contains({x, y + 1}); }
    bool IsFirm(Cell cell) const { return _solids.contains(cell) && !_breakables.contains(cell); }
    ErrandSet ErrandsAt(int x, int y) const;

    int _width;
    std::set<Cell> _solids;
    std::set<Cell> _breakables;
    /// Where his feet can rest, if only while a platform is there.
    std::set<Cell> _footholds;
    std::vector<Errand> _errands;
    std::vector<Leap> _leaps;
    /// By the set of errands that are left.
    std::vector<std::map<Cell, float>> _distances;
};

} // namespace Routes
