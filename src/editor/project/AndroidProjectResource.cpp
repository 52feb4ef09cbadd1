/*
 * Writes an application's name and launcher icons into an Android module's res folder. A name goes
 * into strings.xml as a text edit at offsets taken from the parsed document, which leaves the rest
 * of the file as it was written. An icon is reduced to a mipmap once, then rendered through a
 * snapshot camera for each density and icon kind and saved as PNG. The overloads with a locale put
 * a qualifier into the folder name and create what is missing; the others expect the folders and
 * the name to exist.
 */
#include "editor/project/AndroidProjectResource.h"

#include "editor/icons/AppIconView.h"
#include "editor/icons/MipMap.h"
#include "editor/icons/SnapshotCamera.h"
#include "editor/workspace/XmlText.h"
#include "host/core/Context.h"
#include "host/core/Files.h"
#include "host/scene/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

namespace Vantrel {
namespace {

using std::filesystem::path;

// A screen density: the suffix of its resource folder and the side of its square legacy icon.
struct Density {
    const char* name;
    /// In pixels.
    int legacySize;
};

// The sizes are 48 units at the scales 0.75, 1, 1.5, 2, 3 and 4.
constexpr std::array Densities{Density{"ldpi", 36},  Density{"mdpi", 48},    Density{"hdpi", 72},
                               Density{"xhdpi", 96}, Density{"xxhdpi", 144}, Density{"xxxhdpi", 192}};

// One picture per density folder: the view that draws it, its file name, and whether it needs the
// larger adaptive canvas.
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
    // The code becomes part of a folder name, so separators, dots and empty parts must not get
    // through; "pt_BR" is refused as well.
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
        // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from
        // passing for control characters.
        if (wouldCollapse || static_cast<unsigned char>(character) < ' ') {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        // A leading @ or ? would be read as a resource or theme reference; further on they are
        // ordinary characters.
        if (std::string_view(isFirst ? "\\'\"@?" : "\\'\"").find(character) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

/// Or the resource compiler takes a name with a `%` for a format string.
bool NeedsUnformatted(std::string_view appName) {
    return appName.find('%') != std::string_view::npos;
}

// The XML reader undoes its escapes first and the resource compiler its own afterwards, so they
// are applied in the reverse order.
std::string AppNameElement(std::string_view appName) {
    return fmt::format(R"(<string name="app_name"{}>{}</string>)",
                       NeedsUnformatted(appName) ? R"( formatted="false")" : "", XmlEscaped(Escaped(appName)));
}

// An existing formatted attribute is only changed when the new name has a %; otherwise it stays as
// it is.
void ReplaceAppName(XmlText& strings, const pugi::xml_node& element, std::string_view appName) {
    const XmlSpan span = strings.Span(element);
    if (NeedsUnformatted(appName)) {
        const auto formatted = std::ranges::find(span.values, "formatted", &XmlSpan::Value::attribute);
        if (formatted == span.values.end()) {
            strings.Replace(span.attributesEnd, span.attributesEnd, R"( formatted="false")");
        } else {
            strings.Replace(formatted->start, formatted->end, "false");
        }
    }
    const std::string text = XmlEscaped(Escaped(appName));
    // An element such as <string name="app_name"/> has no content to replace, so its "/>" gives
    // way to the text and an end tag.
    if (span.IsEmptyElementTag()) {
        strings.Replace(span.tagEnd, span.end, ">" + text + "</string>");
    } else {
        strings.Replace(span.contentStart, span.contentEnd, text);
    }
}

/// After the last element, and on a line of its own if that one is; on a line of its own in an element without any.
void AddAppName(XmlText& strings, const pugi::xml_node& resources, std::string_view appName) {
    const XmlSpan span = strings.Span(resources);
    if (span.IsEmptyElementTag()) {
        strings.Replace(span.tagEnd, span.end, fmt::format(">\n    {}\n</resources>", AppNameElement(appName)));
        return;
    }
    const std::string& text = strings.Text();
    // Just after the last character that isn't blank, so a comment behind the last element stays
    // ahead of the new one. If there are only blanks, the search stops at the start tag's '>' and
    // this is contentStart.
    const std::size_t end = std::max(span.contentStart, text.find_last_not_of(" \t\r\n", span.contentEnd - 1) + 1);
    pugi::xml_node last;
    for (const pugi::xml_node child : resources.children()) {
        last = child.type() == pugi::node_element ? child : last;
    }
    std::string indent = "\n    ";
    // Copies the white space in front of the last element: a line break and its indent, or nothing
    // if the elements share a line.
    if (last) {
        const std::size_t start = strings.Span(last).start;
        std::size_t from = start;
        while (from > span.contentStart && std::isspace(static_cast<unsigned char>(text[from - 1]))) {
            --from;
        }
        indent = text.substr(from, start - from);
    }
    std::string added = indent + AppNameElement(appName);
    // Without this, the end tag of an empty <resources></resources> would land on the same line as
    // the new element.
    if (!last && text.find('\n', end) >= span.contentEnd) {
        added += '\n';
    }
    strings.Replace(end, end, added);
}

void WriteAppName(const path& folder, const std::string& appName, bool createIfNotExist) {
    const path file = folder / "strings.xml";
    if (createIfNotExist && !exists(file)) {
        create_directories(folder);
        Host::ReplaceFile(file,
                          fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n    {}\n</resources>\n",
                                      AppNameElement(appName)));
        return;
    }
    XmlText strings(Host::ReadFile(file), file.string());
    const pugi::xml_node resources = strings.Document().child("resources");
    // A missing resources element gives a null node, on which pugixml lookups are harmless and
    // also give null, so that case ends in the error below.
    const pugi::xml_node name = resources.find_child_by_attribute("string", "name", "app_name");
    if (name) {
        ReplaceAppName(strings, name, appName);
    } else if (createIfNotExist && resources) {
        AddAppName(strings, resources, appName);
    } else {
        throw Host::FileError(file.string(), "there is no string app_name in a resources element");
    }
    Host::ReplaceFile(file, strings.Edited());
}

void WriteDensity(const path& folder, const MipMap& icon, int legacySize) {
    auto& resources = Host::Shared<Host::Resources>();
    const Host::Sprite sprite(icon.AtLeast(legacySize * Oversampling));
    SnapshotCamera& camera = SnapshotCamera::MakeSnapshotCamera(IconLayer);
    // Removes the camera's node on each way out, including an exception from a snapshot or a
    // write.
    const Host::ScopeExit removeCamera([&camera] { camera.GetNode().Destroy(); });
    for (const IconKind& kind : IconKinds) {
        // An adaptive layer is 108 units wide where a legacy icon is 48, a ratio of 2.25.
        // Multiplying first keeps the integer division exact: 48 gives 108, whereas 432 / 192
        // alone would be cut to 2.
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
        // Joined as text, since the density ends the folder's name: "mipmap-" and "hdpi" give
        // "mipmap-hdpi".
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

// Android wants the locale before the density in a folder name, as in "mipmap-b+pt+BR-hdpi".
void AndroidProjectResource::SetAppIcon(const Host::Bitmap& appIcon, const std::string& locale) {
    WriteIcons(_path / "res" / ("mipmap-" + Qualifier(locale) + "-"), appIcon, true);
}

} // namespace Vantrel
