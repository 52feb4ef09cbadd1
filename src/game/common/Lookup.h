#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace App {

/// The value beside the first such key in a table of pairs.
template <class Table, class Key>
constexpr auto Lookup(const Table& table, const Key& key) -> std::optional<typename Table::value_type::second_type> {
    for (const auto& [candidate, value] : table) {
        if (candidate == key) {
            return value;
        }
    }
    return std::nullopt;
}

/// Whether the keys of a table's rows are the values of an enumeration from 0 to `count`, each once and in
/// order. A table that must grow with the enumeration asserts this, so that a missed row fails the build.
template <class Table, class Projection>
constexpr bool IsOnePerValue(const Table& table, std::size_t count, Projection key) {
    if (std::size(table) != count) {
        return false;
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (static_cast<std::size_t>(std::invoke(key, table[index])) != index) {
            return false;
        }
    }
    return true;
}

} // namespace App
