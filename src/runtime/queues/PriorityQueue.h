#pragma once

#include "host/core/Errors.h"

#include <span>
#include <utility>
#include <vector>

namespace Vantrel {

/// A binary heap ordered by the items' own `<`. Unlike the standard one, it hands out equal items in the same
/// order on every platform.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(bool isDescending = false) : _isDescending(isDescending) {}

    PriorityQueue(std::size_t capacity, bool isDescending) : _isDescending(isDescending) { _items.reserve(capacity); }

    PriorityQueue(std::span<const T> items, bool isDescending) : PriorityQueue(items.size(), isDescending) {
        for (const T& item : items) {
            Enqueue(item);
        }
    }

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }

    void Enqueue(T item) {
        _items.push_back(std::move(item));
        for (int index = Count() - 1; index > 0 && Precedes(index, (index - 1) / 2); index = (index - 1) / 2) {
            std::swap(_items[index], _items[(index - 1) / 2]);
        }
    }

    /// Raises on an empty queue.
    T Dequeue() {
        T top = Peek();
        std::swap(_items.front(), _items.back());
        _items.pop_back();
        for (int index = 0, child = 1; child < Count(); index = child, child = 2 * child + 1) {
            if (child + 1 < Count() && Precedes(child + 1, child)) {
                ++child;
            }
            if (!Precedes(child, index)) {
                break;
            }
            std::swap(_items[index], _items[child]);
        }
        return top;
    }

    /// Raises on an empty queue.
    const T& Peek() const {
        if (_items.empty()) {
            throw Host::InvalidOperationError("Queue is empty.");
        }
        return _items.front();
    }

private:
    bool Precedes(int a, int b) const { return _isDescending ? _items[b] < _items[a] : _items[a] < _items[b]; }

    std::vector<T> _items;
    bool _isDescending;
};

} // namespace Vantrel
