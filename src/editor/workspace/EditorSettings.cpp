/*
 * Loads editor.json from the assets folder into the settings when they are constructed. Every key
 * is read with at(), so a missing one raises a JSON error, as a wrong type does, and the
 * constructor turns it into a FileError naming the file.
 */
#include "editor/workspace/EditorSettings.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <nlohmann/json.hpp>

namespace Vantrel {

using nlohmann::json;

EditorSettings::EditorSettings() {
    using enum Package::Kind;
    const auto file = Host::Shared<Host::Paths>().assets / "editor.json";
    try {
        const json settings = json::parse(Host::ReadFile(file));
        settings.at("layers").get_to(layers);
        settings.at("listAddresses").get_to(listAddresses);
        settings.at("repositorySite").get_to(repositorySite);
        // Packages are listed by kind in this order, and within a kind as in the file. All three
        // keys must be present, even if their lists are empty.
        for (const auto& [key, kind] : {std::pair{"extension", Extension}, {"repository", Repository}, {"vfx", Vfx}}) {
            for (const json& row : settings.at("packages").at(key)) {
                // Only repository rows must have a "path"; for the others it is left empty.
                packages.push_back({.kind = kind,
                                    .name = row.at("name"),
                                    .id = row.at("id"),
                                    .path = kind == Repository ? row.at("path").get<std::string>() : "",
                                    .isInstalled = row.at("installed")});
            }
        }
    } catch (const json::exception& error) {
        throw Host::FileError(file.string(), error.what());
    }
}

} // namespace Vantrel
