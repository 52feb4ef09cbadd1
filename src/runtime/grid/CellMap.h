#pragma once

#include "runtime/grid/Cell.h"

#include <array>
#include <unordered_map>

namespace Vantrel {

/// A map over all cells that is nearly as fast as an array where searches go, and takes no memory where they
/// don't: it keeps square pages of cells, each made on first use. Values stay at their addresses.
template <class T>
class CellMap {
public:
    CellMap() = default;
    CellMap(const CellMap&) = delete;
    CellMap& operator=(const CellMap&) = delete;

    /// Null when the cell has no value.
    const T* Find(Cell cell) const {
        const Slot* slot = FindSlot(cell);
        return slot && slot->generation == _generation ? &slot->value : nullptr;
    }

    /// Gives the cell a default value if it has none.
    T& operator[](Cell cell) {
        Slot* found = FindSlot(cell);
        Slot& slot = found ? *found : _pages[PageOf(cell)][IndexOf(cell)];
        if (slot.generation != _generation) {
            slot = {_generation};
        }
        return slot.value;
    }

    void erase(Cell cell) {
        if (Slot* slot = FindSlot(cell)) {
            *slot = {};
        }
    }

    /// Takes no time, and keeps the pages for the next use.
    void clear() {
        if (++_generation == 0) {
            _pages.clear();
            _shortcuts = {};
            _generation = 1;
        }
    }

private:
    static constexpr int PageBits = 4;
    static constexpr int PageSide = 1 << PageBits;
    static constexpr int ShortcutSide = 8;

    struct Slot {
        /// The value counts while this is the map's own generation, which is never zero.
        std::uint32_t generation = 0;
        T value{};
    };
    using Page = std::array<Slot, PageSide * PageSide>;

    struct Shortcut {
        Cell key;
        Page* page = nullptr;
    };

    static Cell PageOf(Cell cell) { return {cell.x >> PageBits, cell.y >> PageBits}; }
    static int IndexOf(Cell cell) { return (cell.y & (PageSide - 1)) * PageSide + (cell.x & (PageSide - 1)); }

    Slot* FindSlot(Cell cell) const {
        const Cell key = PageOf(cell);
        Shortcut& shortcut = _shortcuts[(key.y & (ShortcutSide - 1)) * ShortcutSide + (key.x & (ShortcutSide - 1))];
        if (!shortcut.page || shortcut.key != key) [[unlikely]] {
            shortcut = {key, FindPage(key)};
        }
        return shortcut.page ? &(*shortcut.page)[IndexOf(cell)] : nullptr;
    }

    Page* FindPage(Cell key) const {
        const auto found = _pages.find(key);
        return found == _pages.end() ? nullptr : &found->second;
    }

    mutable std::unordered_map<Cell, Page, Vector2IntMatrixComparer> _pages;
    /// The pages used last, so that a search rarely needs the hash table.
    mutable std::array<Shortcut, ShortcutSide * ShortcutSide> _shortcuts;
    std::uint32_t _generation = 1;
};

} // namespace Vantrel
