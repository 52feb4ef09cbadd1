#pragma once

#include "host/core/ScopeExit.h"
#include "runtime/core/Vocabulary.h"

#include <functional>

namespace Vantrel {

/// An overlay above every canvas that takes all presses.
class BlockDialog final : public Component {
public:
    static constexpr std::string_view Path = "VX/Prefabs/Auxiliary/BlockDialog";

    static BlockDialog& Show();
    void Hide() { GetNode().Destroy(); }

    /// Keeps an overlay up while the action runs, however that ends.
    template <class T>
    static Task<T> Block(std::function<Task<T>()> action) {
        const auto overlay = ShowForScope();
        co_return co_await action();
    }

    template <class T>
    static T BlockCall(const std::function<T()>& action) {
        const auto overlay = ShowForScope();
        return action();
    }

private:
    static Host::ScopeExit<std::function<void()>> ShowForScope();
};

} // namespace Vantrel
