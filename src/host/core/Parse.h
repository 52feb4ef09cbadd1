#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace Host {

constexpr std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// The same in every locale. Empty unless the whole text, but for blanks round it, is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// In any letter case.
constexpr bool SpellsTrue(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"),
                              [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; });
}

} // namespace Host
