#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Host {

/// The build's settings, from settings.json among the assets. A key is a path such as "ads/sdkKey"; one
/// that is missing or holds another kind of value raises a `FileError`.
class Settings {
public:
    Settings();

    std::string Text(const std::string& key) const;
    float Number(const std::string& key) const;
    std::vector<std::string> Texts(const std::string& key) const;

private:
    template <class T>
    T Value(const std::string& key) const;

    std::string _file;
    std::shared_ptr<const nlohmann::json> _json;
};

} // namespace Host
