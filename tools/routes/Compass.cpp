/*
 * Turns a level into a graph of leaps between cells where the hero can stand, and works out the
 * shortest way to the finish for every set of errands still left. The constructor does all the
 * work, in a fixed order: errands, footholds, the leaps between them, then one table of distances
 * per set. Distance() afterwards only reads off which errands are left and looks up the cells
 * around the hero.
 */
#include "routes/Compass.h"

#include "game/world/objects/Blocks.h"
#include "game/world/objects/Pickups.h"
#include "game/world/objects/Platforms.h"
#include "levels/Route.h"

#include <bit>
#include <cmath>
#include <ranges>
#include <utility>

namespace Routes {
namespace {

using namespace App;

/// By how many cells a leap rises, how many it can cross.
constexpr std::array Reach{3, 7, 7, 7, 7, 6};
/// A rise is cheaper than a run of the same length, since he runs meanwhile.
constexpr float RiseCost = 0.6f;
constexpr float FallCost = 0.2f;
/// Keeps the guess to short leaps where there is a choice.
constexpr float StretchCost = 0.04f;
// The last six columns count as the finish: in a level 100 wide, column 94 and beyond.
constexpr int FinishFromEnd = 6;
/// Seconds in which every platform has been all along its way.
constexpr int SurveySeconds = 12;

std::pair<int, int> CellOf(Vector2 position) {
    return {Host::FloorToInt(position.x), Host::FloorToInt(position.y)};
}

Vector2 PlaceOf(const Component* component) {
    return component->GetNode().Position().Xy();
}

bool HoldsStar(const MysteryBlock* block) {
    return block->MysteryType() == MysteryBlock::BlockMysteryType::Star && block->TimeHit() > 0;
}

} // namespace

Compass::Compass(LevelRig& rig) : _width(rig.View().MapManager().Width()) {
    FindErrands(rig);
    FindFootholds(rig);
    for (const Cell& foothold : _footholds) {
        AddLeapsFrom(foothold);
    }
    // Counting upwards puts each table at the index equal to its set, and has every subset
    // measured before it is needed. Four errands make 16 tables.
    for (ErrandSet left = 0; left < 1u << _errands.size(); ++left) {
        Measure(left);
    }
}

// Rebuilds the set of errands left from the stars still in the level, then takes the cheapest
// foothold near the hero.
std::optional<float> Compass::Distance(const LevelRig& rig) const {
    ErrandSet left = 0;
    int stars = rig.Count(BoosterType::Star);
    const auto note = [&](const Component* holder) {
        ++stars;
        for (std::size_t index = 0; index < _errands.size(); ++index) {
            const auto [x, y] = CellOf(PlaceOf(holder));
            const Errand& errand = _errands[index];
            const bool isHere = errand.cell.first == x && std::abs(errand.cell.second - y) <= 1;
            // A star still in its block sets both of the block's errands, one row below and one
            // above. Once it is out, it sets only the upper one, as a bump needs a block as
            // holder.
            if (isHere && (!errand.isBump || dynamic_cast<const MysteryBlock*>(holder))) {
                left |= 1u << index;
            }
        }
    };
    for (const MysteryBlock* block : rig.All<MysteryBlock>()) {
        if (HoldsStar(block)) {
            note(block);
        }
    }
    for (const DropBooster* booster : rig.All<DropBooster>()) {
        if (booster->Type() == BoosterType::Star) {
            note(booster);
        }
    }
    // A star that is neither collected nor found in the level leaves the count short, and then no
    // set of errands would be right.
    if (stars < Testing::StarsInALevel) {
        return std::nullopt;
    }

    std::optional<float> best;
    const Vector2 hero = rig.HeroPosition();
    // Half a cell is added so that a height just under a whole number keeps its row: 2.98 becomes
    // 3.48, which is row 3.
    const auto [column, row] = CellOf(hero + Vector2{0, 0.5f});
    // He may stand on an edge with his middle over the next column, so both neighbours count too,
    // each at the price of walking to its centre.
    for (int x = column - 1; x <= column + 1; ++x) {
        if (const auto found = _distances[left].find({x, row}); found != _distances[left].end()) {
            const float distance = found->second + std::abs(static_cast<float>(x) + 0.5f - hero.x);
            best = std::min(best.value_or(distance), distance);
        }
    }
    return best;
}

void Compass::FindErrands(const LevelRig& rig) {
    for (const DropBooster* booster : rig.All<DropBooster>()) {
        if (booster->Type() == BoosterType::Star) {
            _errands.push_back({.cell = CellOf(PlaceOf(booster))});
        }
    }
    for (const MysteryBlock* block : rig.All<MysteryBlock>()) {
        if (HoldsStar(block)) {
            const auto [x, y] = CellOf(PlaceOf(block));
            // Taken before the first push, so it is the bit of the bump itself. The star above
            // then waits for it through `after`.
            const ErrandSet bump = 1u << _errands.size();
            _errands.push_back({.cell = {x, y - 1}, .isBump = true});
            _errands.push_back({.cell = {x, y + 1}, .after = bump});
        }
    }
}

// Collects the solid cells and all the places to stand. It runs the game for the survey, so the
// rig is no longer at the level's start afterwards.
void Compass::FindFootholds(LevelRig& rig) {
    const IMapManager& map = rig.View().MapManager();
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < map.Height(); ++y) {
            if (const auto tile = map.GetTile(x, y)) {
                _solids.insert({x, y});
                _footholds.insert({x, y + 1});
                // Breakable blocks are solid as well: he can stand on them, yet a leap may pass
                // them going up or down.
                if (MapHelper::IsBreakableBlock(tile->type)) {
                    _breakables.insert({x, y});
                }
            }
        }
    }

    const auto addDeck = [&](const Component* platform) {
        // A deck counts as three cells wide, in the row 0.8 above the platform's position: 4.3
        // gives 5.1, so row 5.
        const auto [x, y] = CellOf(PlaceOf(platform) + Vector2{0, 0.8f});
        _footholds.insert({{x - 1, y}, {x, y}, {x + 1, y}});
    };
    std::ranges::for_each(rig.All<RotatePlatform>(), addDeck);
    for (float seconds = 0; seconds < SurveySeconds; seconds += Host::Pilot::FrameSeconds) {
        std::ranges::for_each(rig.All<MovablePlatform>(), addDeck);
        rig.RunFrames();
    }
    // Only now are all solids known, so footholds without two free cells for his body can be
    // dropped.
    std::erase_if(_footholds, [&](Cell cell) { return !Fits(cell.first, cell.second) || cell.second >= map.Height(); });
}

// A leap goes straight up, straight across and straight down. Up and down, it may pass where blocks can be broken.
void Compass::AddLeapsFrom(Cell from) {
    ErrandSet rising = 0;
    for (int rise = 0; rise < std::ssize(Reach); ++rise) {
        const int top = from.second + rise;
        // This is the cell of his head. If it is firm, no higher rise is possible either, so the
        // search ends here.
        if (IsFirm({from.first, top + 1})) {
            return;
        }
        rising |= ErrandsAt(from.first, top);
        for (const int side : {-1, 1}) {
            ErrandSet crossing = rising;
            for (int run = 0; run <= Reach[rise]; ++run) {
                const int x = from.first + side * run;
                if (!Fits(x, top)) {
                    break;
                }
                crossing |= ErrandsAt(x, top);
                ErrandSet passes = crossing;
                // The fall goes on past a foothold, so one column can give several landings. A
                // firm cell ends it, and a pit gives none.
                for (int y = top; y >= 0 && !IsFirm({x, y}); --y) {
                    passes |= ErrandsAt(x, y);
                    if (_footholds.contains({x, y})) {
                        // Four cells across, two up and one down cost 4 * 1.16 + 2 * 0.6 + 0.2 =
                        // 6.04. The stretch makes one run of six (7.44) dearer than two of three
                        // (6.72).
                        const float length = static_cast<float>(run) * (1 + StretchCost * static_cast<float>(run)) +
                                             RiseCost * static_cast<float>(rise) +
                                             FallCost * static_cast<float>(top - y);
                        _leaps.push_back({from, {x, y}, length, passes});
                    }
                }
            }
        }
    }
}

// Every smaller set has been measured.
void Compass::Measure(ErrandSet left) {
    // Doing an errand is progress even if it ends where it began.
    constexpr float ErrandCost = 6;

    std::map<Cell, float>& distances = _distances.emplace_back();
    ErrandSet ready = left;
    // An errand whose forerunner is still left cannot be done yet, so a leap past both a block and
    // its star only does the bump.
    for (std::size_t index = 0; index < _errands.size(); ++index) {
        if (_errands[index].after & left) {
            ready &= ~(1u << index);
        }
    }
    for (const Cell& foothold : _footholds) {
        if (left == 0 && foothold.first >= _width - FinishFromEnd) {
            distances[foothold] = 0;
        }
    }
    // Repeats until a whole pass improves nothing. The exchange clears the flag and tests its old
    // value.
    for (bool hasChanged = true; std::exchange(hasChanged, false);) {
        // Leaps were added from left to right, so going backwards carries distances away from the
        // finish in fewer passes.
        for (const Leap& leap : _leaps | std::views::reverse) {
            const ErrandSet done = leap.passes & ready;
            // If the leap does no errand, this is the very table being filled; otherwise it is
            // that of a smaller set, already final.
            const std::map<Cell, float>& onward = _distances[left & ~done];
            if (const auto rest = onward.find(leap.to); rest != onward.end()) {
                const float distance =
                    rest->second + leap.length + ErrandCost * static_cast<float>(std::popcount(done));
                const auto [known, isNew] = distances.emplace(leap.from, distance);
                hasChanged |= isNew || distance < known->second;
                known->second = std::min(known->second, distance);
            }
        }
    }
}

Compass::ErrandSet Compass::ErrandsAt(int x, int y) const {
    ErrandSet errands = 0;
    for (std::size_t index = 0; index < _errands.size(); ++index) {
        const Errand& errand = _errands[index];
        // He is two cells tall: a star can be touched with either cell, but a block is bumped only
        // with the head, the upper one.
        if (errand.cell == Cell{x, y + 1} || (!errand.isBump && errand.cell == Cell{x, y})) {
            errands |= 1u << index;
        }
    }
    return errands;
}

} // namespace Routes
