#pragma once

#include "runtime/core/Vocabulary.h"

#include <functional>

namespace Vantrel {

/// A call that destroys the node, unless it has gone already.
inline std::function<void()> DestroyerOf(Node& node) {
    return [node = Handle(&node)] {
        if (node) {
            node->Destroy();
        }
    };
}

} // namespace Vantrel
