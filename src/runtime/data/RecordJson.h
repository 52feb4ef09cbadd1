#pragma once

#include "host/core/Errors.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The stored form of records. A record lists its members, in stored order and under their stored names:
///
///     struct Data {
///         void Describe(auto member) { member("vibration_enabled", isVibrationEnabled); }
///
///         bool isVibrationEnabled = false;
///     };
///
/// Members are booleans, integers, floats, strings, enumerations, records, and `std::optional`,
/// `std::vector` and `OrderedMap` of those. A member that the text lacks, or gives as null, stays as a new
/// record has it.
namespace Vantrel::RecordJson {

using Json = nlohmann::ordered_json;

template <class T, template <class...> class Family>
inline constexpr bool IsA = false;
template <template <class...> class Family, class... Arguments>
inline constexpr bool IsA<Family<Arguments...>, Family> = true;

/// As `Host::ParseJson`, but a number with a fraction or an exponent is read from its text straight to the nearest
/// float, since by way of a double some would read as a neighbour of the float that they were written from.
Json Parse(std::string_view text);

/// Raises an error that says what was expected in place of `json`, unless `isMet`.
void Require(bool isMet, const Json& json, std::string_view expected);

/// With the fewest digits that read back to the same float: 0.4, not 0.4000000059604645.
Json WriteFloat(float value);
float ReadFloat(const Json& json);

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else if constexpr (std::integral<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key ReadKey(const std::string& text) {
    if constexpr (std::is_enum_v<Key>) {
        if constexpr (NamedEnum<Key>) {
            if (const auto named = EnumFromName<Key>(text)) {
                return *named;
            }
        }
        return static_cast<Key>(ReadKey<int>(text));
    } else if constexpr (std::integral<Key>) {
        Key key = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        Require(error == std::errc{} && end == text.data() + text.size(), text, "a known name or a number");
        return key;
    } else {
        return text;
    }
}

template <class T>
Json Write(T value) {
    if constexpr (std::same_as<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (IsA<T, std::optional>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsA<T, std::vector>) {
        Json json = Json::array();
        for (const auto& item : std::as_const(value)) {
            json.push_back(Write(item));
        }
        return json;
    } else if constexpr (IsA<T, OrderedMap>) {
        // The map's keys differ, and so do their texts, so each member goes straight to the end: setting it as the
        // library does looks its name up among all the earlier ones, and a map of n keys took n² steps.
        Json json = Json::object();
        auto& members = json.get_ref<Json::object_t&>();
        members.reserve(value.size());
        for (const auto& [key, item] : value) {
            members.emplace_back(WriteKey(key), Write(item));
        }
        return json;
    } else {
        Json json = Json::object();
        value.Describe([&json](const char* name, const auto& member) { json[name] = Write(member); });
        return json;
    }
}

template <class T>
T Read(const Json& json) {
    T value{};
    if (json.is_null()) {
        return value;
    }
    if constexpr (std::same_as<T, bool>) {
        Require(json.is_boolean(), json, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = json.is_string() ? ReadKey<T>(json.get<std::string>()) : static_cast<T>(Read<int>(json));
    } else if constexpr (std::integral<T>) {
        Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
                json, "an integer within range");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Require(json.is_string(), json, "a string");
        value = json.get<std::string>();
    } else if constexpr (IsA<T, std::optional>) {
        value = Read<typename T::value_type>(json);
    } else if constexpr (IsA<T, std::vector>) {
        Require(json.is_array(), json, "an array");
        for (const Json& item : json) {
            value.push_back(Read<typename T::value_type>(item));
        }
    } else if constexpr (IsA<T, OrderedMap>) {
        Require(json.is_object(), json, "an object");
        std::vector<typename T::Entry> entries;
        entries.reserve(json.size());
        for (auto item = json.begin(); item != json.end(); ++item) {
            entries.emplace_back(ReadKey<typename T::Entry::first_type>(item.key()),
                                 Read<typename T::Entry::second_type>(*item));
        }
        value = T(std::move(entries));
    } else {
        Require(json.is_object(), json, "an object");
        value.Describe([&json]<class Member>(const char* name, Member& member) {
            if (const auto found = json.find(name); found != json.end() && !found->is_null()) {
                member = Read<Member>(*found);
            }
        });
    }
    return value;
}

} // namespace Vantrel::RecordJson
