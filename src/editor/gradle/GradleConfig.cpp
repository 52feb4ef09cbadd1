/*
 * Reads a Gradle script into a tree of nodes and turns the tree back into text. The constructor
 * parses the file up to its first NUL character and notes the line if more text follows. Print
 * walks the tree, and Save refuses to write when that remaining text would be lost.
 */
#include "editor/gradle/GradleConfig.h"

#include "editor/gradle/GradleParser.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel {
namespace {

void PrintNode(std::string& text, IGradleNode& node, std::size_t level) {
    // Level 2 gives a line break and two tabs.
    const std::string newLine = '\n' + std::string(level, '\t');
    text += node.GetOrigin().followsBrace ? " " : newLine;
    if (!IsBlock(node)) {
        // A node that is neither a block nor content is a comment, and gets back its slashes.
        text += (IsContent(node) ? "" : "//") + node.Name();
        return;
    }
    text += node.Name() + " {";
    for (const auto& child : node.Children()) {
        PrintNode(text, *child, level + 1);
    }
    text += newLine + '}';
}

} // namespace

GradleConfig::GradleConfig(std::filesystem::path filePath) : _filePath(std::move(filePath)) {
    const std::string content = Host::ReadFile(_filePath);
    // Going through c_str ends the view at the first NUL; the view points into content, which must
    // outlive the parsing.
    const std::string_view text = content.c_str();
    if (content.find_first_not_of('\0', text.size()) != std::string::npos) {
        _cutLine = std::ranges::count(text, '\n') + 1;
    }
    ParseGradle(text, _filePath.string(), *_root);
}

void GradleConfig::Save(const std::optional<std::filesystem::path>& path) const {
    if (_cutLine) {
        throw Host::FileError(_filePath.string(),
                              fmt::format("line {}: the text after a NUL character would be lost", *_cutLine));
    }
    Host::ReplaceFile(path.value_or(_filePath), Print());
}

std::string GradleConfig::Print() const {
    std::string text;
    for (const auto& child : _root->Children()) {
        PrintNode(text, *child, 0);
    }
    return text;
}

} // namespace Vantrel
