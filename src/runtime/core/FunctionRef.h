#pragma once

#include <concepts>
#include <utility>

namespace Vantrel {

template <class Signature>
class FunctionRef;

/// A callback that is only used during the call it is passed to, and so needs no allocation.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <std::invocable<Arguments...> Callable>
    FunctionRef(const Callable& callable)
        : _callable(&callable), _invoke([](const void* target, Arguments... arguments) {
              return static_cast<Result>(
                  (*static_cast<const Callable*>(target))(std::forward<Arguments>(arguments)...));
          }) {}

    Result operator()(Arguments... arguments) const {
        return _invoke(_callable, std::forward<Arguments>(arguments)...);
    }

private:
    const void* _callable;
    Result (*_invoke)(const void*, Arguments...);
};

} // namespace Vantrel
