#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>
#include <variant>

namespace Vantrel {

/// Holds back the additions to and removals from a collection while its owner walks it. An addition and a
/// removal of one key that are both still pending cancel each other.
template <class Key, class Data = std::monostate>
class LazyArray {
public:
    /// Locks the array for a scope. Like `Unlock`, its end applies nothing: the owner calls `Process`.
    class ScopedLock {
    public:
        explicit ScopedLock(LazyArray& array) : _array(array) { _array.Lock(); }
        ~ScopedLock() { _array.Unlock(); }
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;

    private:
        LazyArray& _array;
    };

    LazyArray(std::function<void(Key, Data)> adder, std::function<void(Key)> remover)
        : _adder(std::move(adder)), _remover(std::move(remover)) {}

    bool IsLocked() const { return _locker > 0; }
    void Lock() { ++_locker; }
    void Unlock() { --_locker; }

    void Add(Key key, Data data = {}) {
        if (_removingItems.erase(key) == 0) {
            _addingItems.insert(key);
            _commands.push_back({key, std::move(data)});
            Process();
        }
    }

    void Remove(Key key) {
        if (_addingItems.erase(key) == 0) {
            _removingItems.insert(key);
            _commands.push_back({key, std::nullopt});
            Process();
        }
    }

    /// Drops the pending additions; pending removals stay in force.
    void Clear() { _addingItems.clear(); }

    /// Applies the pending changes in the order they were asked for, unless the array is locked.
    void Process() {
        while (!_commands.empty() && !IsLocked()) {
            Command command = std::move(_commands.front());
            _commands.pop_front();
            const ScopedLock lock(*this);
            if (command.addedData && _addingItems.erase(command.key) > 0) {
                _adder(command.key, std::move(*command.addedData));
            } else if (!command.addedData && _removingItems.erase(command.key) > 0) {
                _remover(command.key);
            }
        }
    }

private:
    struct Command {
        Key key;
        /// Empty for a removal.
        std::optional<Data> addedData;
    };

    std::function<void(Key, Data)> _adder;
    std::function<void(Key)> _remover;
    std::unordered_set<Key> _addingItems;
    std::unordered_set<Key> _removingItems;
    std::deque<Command> _commands;
    int _locker = 0;
};

} // namespace Vantrel
