#include "editor/project/AndroidProjectResource.h"

#include "editor/icons/AppIconView.h"
#include "editor/icons/MipMap.h"
#include "editor/icons/SnapshotCamera.h"
#include "editor/workspace/Xml.h"
#include "host/core/Context.h"
#include "host/core/Files.h"
#include "host/scene/Resources.h"

#include <array>
#include <regex>
#include <sstream>

namespace Vantrel {
namespace {

using std::filesystem::path;

struct Density {
    const char* name;
    /// In pixels.
    int legacySize;
};

constexpr std::array Densities{Density{"ldpi", 36},  Density{"mdpi", 48},    Density{"hdpi", 72},
                               Density{"xhdpi", 96}, Density{"xxhdpi", 144}, Density{"xxxhdpi", 192}};

struct IconKind {
    const char* view;
    const char* file;
    bool isAdaptive;
};

constexpr std::array IconKinds{
    IconKind{AppIconView::LegacyPath, "app_icon.png", false},
    IconKind{AppIconView::RoundPath, "app_icon_round.png", false},
    IconKind{AppIconView::AdaptivePath, "ic_launcher_foreground.png", true},
};

constexpr int IconLayer = 5;
/// Source pixels to an icon pixel, each way, that keep edges smooth.
constexpr int Oversampling = 4;

/// "en-US" gives "b+en+US".
std::string Qualifier(std::string locale) {
    if (!std::regex_match(locale, std::regex("[A-Za-z0-9]+(-[A-Za-z0-9]+)*"))) {
        throw Host::ArgumentError(fmt::format("'{}' is not a locale code", locale), "locale");
    }
    std::ranges::replace(locale, '-', '+');
    return "b+" + locale;
}

/// So that the resource compiler reads the text back as it is.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        const bool isFirst = index == 0;
        const bool wouldCollapse = character == ' ' && (isFirst || index + 1 == text.size() || text[index - 1] == ' ');
        if (wouldCollapse || static_cast<unsigned char>(character) < ' ') {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        if (std::string_view(isFirst ? "\\'\"@?" : "\\'\"").find(character) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

void WriteAppName(const path& folder, const std::string& appName, bool createIfNotExist) {
    const path file = folder / "strings.xml";
    const bool isNew = createIfNotExist && !exists(file);
    pugi::xml_document document = isNew ? pugi::xml_document() : ParseXml(Host::ReadFile(file), file.string());
    pugi::xml_node resources =
        document.document_element() ? document.child("resources") : document.append_child("resources");
    pugi::xml_node name = resources.find_child_by_attribute("string", "name", "app_name");
    if (!name) {
        if (!createIfNotExist || !resources) {
            throw Host::FileError(file.string(), "there is no string app_name in a resources element");
        }
        name = resources.append_child("string");
        name.append_attribute("name") = "app_name";
    }
    name.remove_children();
    name.text() = Escaped(appName).c_str();
    if (appName.find('%') != std::string::npos) {
        // Or the resource compiler takes the name for a format string.
        name.remove_attribute("formatted");
        name.append_attribute("formatted") = false;
    }

    // What is written is UTF-8, whatever the file declared before.
    document.remove_child("xml");
    std::ostringstream text;
    document.save(text, "    ");
    create_directories(folder);
    Host::ReplaceFile(file, text.str());
}

void WriteDensity(const path& folder, const MipMap& icon, int legacySize) {
    auto& resources = Host::Shared<Host::Resources>();
    const Host::Sprite sprite(icon.AtLeast(legacySize * Oversampling));
    SnapshotCamera& camera = SnapshotCamera::MakeSnapshotCamera(IconLayer);
    const Host::ScopeExit removeCamera([&camera] { camera.GetNode().Destroy(); });
    for (const IconKind& kind : IconKinds) {
        const int size = kind.isAdaptive ? legacySize * 432 / 192 : legacySize;
        const auto view = resources.Contains(kind.view) ? *resources.Load<Host::Template>(kind.view) : nullptr;
        const Host::Bitmap snapshot = camera.TakePrefabSnapshot<AppIconView>(
            view, [&sprite](AppIconView& instance) { instance.SetIcon(sprite); }, {0, 0, 0, 0}, {0, 0, 10}, 0, {1, 1},
            size, size);
        Host::ReplaceFile(folder / kind.file, snapshot.EncodePng());
    }
}

/// Each folder is named `folderPrefix` and then the density.
void WriteIcons(const path& folderPrefix, const Host::Bitmap& appIcon, bool createIfNotExist) {
    const MipMap icon = ToMipMap(appIcon);
    for (const Density& density : Densities) {
        const path folder = folderPrefix.string() + density.name;
        if (createIfNotExist) {
            create_directories(folder);
        }
        WriteDensity(folder, icon, density.legacySize);
    }
}

} // namespace

void AndroidProjectResource::SetAppName(const std::string& appName) {
    WriteAppName(_path / "res" / "values", appName, false);
}

void AndroidProjectResource::SetAppName(const std::string& appName, const std::string& locale) {
    WriteAppName(_path / "res" / ("values-" + Qualifier(locale)), appName, true);
}

void AndroidProjectResource::SetAppIcon(const Host::Bitmap& appIcon) {
    WriteIcons(_path / "res" / "mipmap-", appIcon, false);
}

void AndroidProjectResource::SetAppIcon(const Host::Bitmap& appIcon, const std::string& locale) {
    WriteIcons(_path / "res" / ("mipmap-" + Qualifier(locale) + "-"), appIcon, true);
}

} // namespace Vantrel
