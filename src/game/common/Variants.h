#pragma once

#include "game/common/Vocabulary.h"

#include <vector>

namespace App {

/// Nodes of which only those of one kind show at a time.
template <class Kind>
class Variants {
public:
    void Add(Kind kind, Node& node) { _nodes.emplace_back(kind, &node); }

    /// Hides them all when none is of that kind.
    void Show(Kind shown) const {
        for (const auto& [kind, node] : _nodes) {
            node->SetActive(kind == shown);
        }
    }

private:
    std::vector<std::pair<Kind, Node*>> _nodes;
};

} // namespace App
