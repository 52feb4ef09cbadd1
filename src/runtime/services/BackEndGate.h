#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Vantrel {

/// Holds calls back until a back end has said whether it works. After that they go straight through, or nowhere.
class BackEndGate {
public:
    void Pass(std::function<void()> call) {
        if (_state == State::Waiting) {
            _pending.push_back(std::move(call));
        } else if (_state == State::Ready) {
            call();
        }
    }

    void Answer(bool isReady) {
        _state = isReady ? State::Ready : State::Failed;
        for (auto& call : std::exchange(_pending, {})) {
            Pass(std::move(call));
        }
    }

private:
    enum class State { Waiting, Ready, Failed };

    State _state = State::Waiting;
    std::vector<std::function<void()>> _pending;
};

} // namespace Vantrel
