/*
 * Searches and edits the tree of a build script through free functions that tell blocks, statement
 * lines and comments apart by their dynamic type. Paths are resolved one block at a time by exact
 * name, while statement lines are compared whole when one is added and by substring when one is
 * removed. Each parent owns its children, so erasing a line destroys its node.
 */
#include "editor/gradle/GradleNode.h"

#include "host/core/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel {

GradleContentNode* GradleNode::ReplaceContentOrAddStartsWith(std::string_view /*pattern*/, std::string value) {
    return AppendContentNode(*this, std::move(value));
}

bool IsBlock(const IGradleNode& node) {
    return !IsContent(node) && !dynamic_cast<const GradleCommentNode*>(&node);
}

bool IsContent(const IGradleNode& node) {
    return dynamic_cast<const GradleContentNode*>(&node) != nullptr;
}

// The action may change the children of the node it is given, since the loop over them starts
// afterwards, but not the list that holds that node, which is still being walked.
void Each(IGradleNode& node, const std::function<void(IGradleNode&)>& action) {
    action(node);
    for (const auto& child : node.Children()) {
        Each(*child, action);
    }
}

IGradleNode& AppendChildNode(IGradleNode& node, std::unique_ptr<IGradleNode> child) {
    return *node.Children().emplace_back(std::move(child));
}

IGradleNode* FindChildNodeByName(IGradleNode& node, std::string_view name) {
    const auto found = std::ranges::find_if(
        node.Children(), [name](const auto& child) { return IsBlock(*child) && child->Name() == name; });
    return found == node.Children().end() ? nullptr : found->get();
}

IGradleNode* TryGetNode(IGradleNode& node, std::string_view path) {
    const std::size_t start = path.find_first_not_of('/');
    // An empty path, or one of slashes alone, is the node itself; this ends the recursion and lets
    // a path end in a slash.
    if (start == std::string_view::npos) {
        return &node;
    }
    // For "android/defaultConfig" the name is "android" and "/defaultConfig" goes to the next
    // call, which skips its slash.
    const std::string_view name = path.substr(start, path.find('/', start) - start);
    IGradleNode* child = FindChildNodeByName(node, name);
    if (!child) {
        Host::Log::Info(fmt::format("Can't find Node:{}", name));
        return nullptr;
    }
    return TryGetNode(*child, path.substr(start + name.size()));
}

GradleContentNode* AppendContentNode(IGradleNode& node, std::string content) {
    if (std::ranges::any_of(node.Children(),
                            [&content](const auto& child) { return IsContent(*child) && child->Name() == content; })) {
        Host::Log::Info(fmt::format("GradleContentNode with {} already exists!", content));
        return nullptr;
    }
    return &static_cast<GradleContentNode&>(
        AppendChildNode(node, std::make_unique<GradleContentNode>(std::move(content), &node)));
}

IGradleNode::List::iterator FindLastContentNode(IGradleNode& node, std::string_view contentPattern) {
    IGradleNode::List& children = node.Children();
    const auto found = std::find_if(children.rbegin(), children.rend(), [contentPattern](const auto& child) {
        return IsContent(*child) && child->Name().find(contentPattern) != std::string::npos;
    });
    // The base of a reverse iterator lies one past its element: if the second of three children
    // matches, it points at the third, hence the step back.
    return found == children.rend() ? children.end() : std::prev(found.base());
}

bool RemoveContentNode(IGradleNode& node, std::string_view contentPattern) {
    const auto found = FindLastContentNode(node, contentPattern);
    if (found == node.Children().end()) {
        return false;
    }
    node.Children().erase(found);
    return true;
}

} // namespace Vantrel
