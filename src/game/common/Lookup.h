#pragma once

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

} // namespace App
