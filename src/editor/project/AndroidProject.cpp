/*
 * Edits build.gradle through a parsed tree: each method loads the script, finds the block it
 * needs, changes nodes in memory and saves at the end. Leaving early, by return or by exception,
 * therefore keeps the file on disk as it was. The name and icon calls don't pass through here but
 * go to the resource object held by the base class.
 */
#include "editor/project/AndroidProject.h"

#include "editor/gradle/GradleConfig.h"
#include "host/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <regex>

namespace Vantrel {
namespace {

constexpr std::string_view MultidexOff = "multiDexEnabled false";

constexpr std::array Exclusions{
    "exclude 'META-INF/kotlinx_coroutines_core.version'",
    "exclude 'META-INF/kotlinx-serialization-core.kotlin_module'",
    "exclude 'META-INF/kotlinx-serialization-json.kotlin_module'",
    "exclude 'META-INF/okio.kotlin_module'",
};

/// Whether the line can go without taking other code along, or leaving a condition to the next statement.
bool StandsAlone(IGradleNode& block, IGradleNode::List::iterator line) {
    // Walks backwards from the line to the nearest statement or block, passing over other kinds of
    // node.
    const auto previous = std::find_if(std::reverse_iterator(line), block.Children().rend(),
                                       [](const auto& node) { return IsContent(*node) || IsBlock(*node); });
    // A bare "if (x)" or "else" governs whatever statement follows, so removing its line would put
    // the next one under the condition.
    const bool isConditional = previous != block.Children().rend() && IsContent(**previous) &&
                               std::regex_match((*previous)->Name(), std::regex(R"(else|(else +)?if *\(.*\))"));
    // Only semicolons, spaces and one block comment may follow: "multiDexEnabled false;" passes,
    // "multiDexEnabled false; minSdk 21" does not.
    return !isConditional &&
           std::regex_match((*line)->Name(), std::regex(R"(multiDexEnabled false[ ;]*(/\*[^*]*\*/)?)"));
}

} // namespace

void AndroidProject::EnableMultidex() {
    GradleConfig config(_script);
    IGradleNode* defaults = TryGetNode(config.Root(), "android/defaultConfig");
    if (!defaults) {
        return;
    }
    // Checked before the first change, so a refusal leaves nothing half edited.
    const auto line = FindLastContentNode(*defaults, MultidexOff);
    if (line != defaults->Children().end() && !StandsAlone(*defaults, line)) {
        throw Host::FileError(_script.string(), fmt::format("line {}: '{}' is not a statement of its own",
                                                            (*line)->GetOrigin().line, MultidexOff));
    }
    RemoveContentNode(*defaults, MultidexOff);
    AppendContentNode(*defaults, "multiDexEnabled true");
    config.Save();
}

void AndroidProject::FixPackageOptions() {
    GradleConfig config(_script);
    IGradleNode* android = TryGetNode(config.Root(), "android");
    if (!android) {
        return;
    }
    IGradleNode* options = FindChildNodeByName(*android, "packagingOptions");
    if (!options) {
        options = &AppendChildNode(*android, std::make_unique<GradleNode>("packagingOptions", android));
    }
    for (const char* exclusion : Exclusions) {
        AppendContentNode(*options, exclusion);
    }
    config.Save();
}

} // namespace Vantrel
