#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

class GradleContentNode;

/// A piece of a build script. It owns its children.
class IGradleNode {
public:
    using List = std::vector<std::unique_ptr<IGradleNode>>;

    /// Where a node was read from.
    struct Origin {
        /// From 1; 0 for a node that an edit has added.
        int line = 0;
        /// It goes on after a closing brace, as in `} else {`, and is printed there again.
        bool followsBrace = false;
    };

    virtual ~IGradleNode() = default;

    virtual const std::string& Name() const = 0;
    /// Null for the root.
    virtual IGradleNode* Parent() const = 0;
    virtual List& Children() = 0;
    virtual Origin GetOrigin() const = 0;
};

/// A block, named by the text before its brace, and the base of the two kinds of leaf.
class GradleNode : public IGradleNode {
public:
    GradleNode(std::string name, IGradleNode* parent, Origin origin = {})
        : _name(std::move(name)), _parent(parent), _origin(origin) {}

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    IGradleNode* Parent() const override { return _parent; }
    List& Children() override { return _children; }
    Origin GetOrigin() const override { return _origin; }

    /// Replaces nothing, and says so.
    bool ReplaceContentStartsWith(std::string_view /*pattern*/, std::string_view /*value*/) { return false; }
    /// Only ever adds, as `AppendContentNode` does.
    GradleContentNode* ReplaceContentOrAddStartsWith(std::string_view pattern, std::string value);

private:
    std::string _name;
    IGradleNode* _parent;
    Origin _origin;
    List _children;
};

/// One statement line, trimmed.
class GradleContentNode final : public GradleNode {
public:
    using GradleNode::GradleNode;

    void SetContent(std::string content) { SetName(std::move(content)); }
};

/// What follows `//` on a line, untrimmed.
class GradleCommentNode final : public GradleNode {
public:
    using GradleNode::GradleNode;

    const std::string& GetComment() const { return Name(); }
};

bool IsBlock(const IGradleNode& node);
bool IsContent(const IGradleNode& node);

/// Parents before their children.
void Each(IGradleNode& node, const std::function<void(IGradleNode&)>& action);
/// The child must have been made with `node` as its parent.
IGradleNode& AppendChildNode(IGradleNode& node, std::unique_ptr<IGradleNode> child);
/// The first block of exactly that name; null if there is none.
IGradleNode* FindChildNodeByName(IGradleNode& node, std::string_view name);
/// The block at a path such as "android/defaultConfig"; null, and logged, if there is none.
IGradleNode* TryGetNode(IGradleNode& node, std::string_view path);
/// Null, and logged, if an equal line is there already.
GradleContentNode* AppendContentNode(IGradleNode& node, std::string content);
/// The last line that contains the pattern; the end of the children if there is none.
IGradleNode::List::iterator FindLastContentNode(IGradleNode& node, std::string_view contentPattern);
/// Removes the last line that contains the pattern.
bool RemoveContentNode(IGradleNode& node, std::string_view contentPattern);

} // namespace Vantrel
