#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel {

/// An enumeration that counts from zero and has, beside it, a function `NamesOf(E)` giving its members'
/// names in order. The names are stored and reported, so they are spelled out and never derived.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { std::string_view(NamesOf(value)[0]); };

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto names = NamesOf(E{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

} // namespace Vantrel
