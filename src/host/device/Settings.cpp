/*
 * Reads settings.json once, on construction, and answers each lookup from the parsed copy; the
 * typed getters share `Value`, which turns a JSON error into a `FileError` that names the key.
 */
#include "host/device/Settings.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <nlohmann/json.hpp>

namespace Host {

using nlohmann::json;

Settings::Settings() : _file(Shared<Paths>().assets / "settings.json") {
    try {
        _json = std::make_shared<json>(json::parse(ReadFile(_file)));
    } catch (const json::exception& error) {
        throw FileError(_file, error.what());
    }
}

template <class T>
T Settings::Value(const std::string& key) const {
    try {
        // The key becomes a JSON pointer: "ads/sdkKey" turns into "/ads/sdkKey", the member sdkKey
        // of the object ads.
        return _json->at(json::json_pointer("/" + key)).get<T>();
    } catch (const json::exception& error) {
        throw FileError(_file, key + ": " + error.what());
    }
}

std::string Settings::Text(const std::string& key) const {
    return Value<std::string>(key);
}

float Settings::Number(const std::string& key) const {
    return Value<float>(key);
}

std::vector<std::string> Settings::Texts(const std::string& key) const {
    return Value<std::vector<std::string>>(key);
}

} // namespace Host
