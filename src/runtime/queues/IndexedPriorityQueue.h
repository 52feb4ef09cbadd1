#pragma once

#include "host/core/Errors.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vantrel {

/// A binary heap over a fixed number of numbered slots, whose values can be changed in place. The smallest
/// value is on top. A slot number that is out of range raises.
template <class T, class Less = std::less<T>>
class IndexedPriorityQueue {
public:
    explicit IndexedPriorityQueue(int maxSize, Less comparer = {}) : _comparer(std::move(comparer)) { Resize(maxSize); }

    int Count() const { return _count; }
    /// The slots keep their values.
    void Clear() { _count = 0; }

    /// Drops the contents.
    void Resize(int maxSize) {
        if (maxSize < 0) {
            throw Host::ArgumentOutOfRangeError("maxSize");
        }
        _objects.assign(maxSize, T{});
        _heapInverse.assign(maxSize, 0);
        _heap.assign(_objects.size() + 1, 0);
        _count = 0;
    }

    /// Raises if the slot is queued already.
    void Insert(int index, T value) {
        if (_count == std::ssize(_objects)) {
            throw Host::IndexOutOfRangeError("The queue is full");
        }
        if (IsQueued(index)) {
            throw Host::InvalidOperationError("The slot is queued already");
        }
        _objects[index] = std::move(value);
        _heap[++_count] = index;
        _heapInverse[index] = _count;
        SortHeapUpward(_count);
    }

    /// Of an empty queue, whatever was left on top.
    const T& Top() const { return (*this)[_objects.empty() ? 0 : _heap[1]]; }

    /// Of an empty queue, the default value.
    T Pop() {
        if (_count == 0) {
            return T{};
        }
        Swap(1, _count--);
        SortHeapDownward(1);
        return _objects[_heap[_count + 1]];
    }

    const T& operator[](int index) const { return _objects[Checked(index)]; }

    /// These three raise unless the slot is queued.
    void Set(int index, T value) {
        if (_comparer((*this)[index], value)) {
            IncreaseIndex(index, std::move(value));
        } else {
            DecreaseIndex(index, std::move(value));
        }
    }
    void DecreaseIndex(int index, T value) { SortHeapUpward(Store(index, std::move(value))); }
    void IncreaseIndex(int index, T value) { SortHeapDownward(Store(index, std::move(value))); }

private:
    int Checked(int index) const {
        if (index < 0 || index >= std::ssize(_objects)) {
            throw Host::IndexOutOfRangeError("The queue has no such slot");
        }
        return index;
    }

    bool IsQueued(int index) const {
        const int position = _heapInverse[Checked(index)];
        return position >= 1 && position <= _count && _heap[position] == index;
    }

    /// Gives the slot's position in the heap.
    int Store(int index, T value) {
        if (!IsQueued(index)) {
            throw Host::InvalidOperationError("The slot is not queued");
        }
        _objects[index] = std::move(value);
        return _heapInverse[index];
    }

    bool Precedes(int a, int b) const { return _comparer(_objects[_heap[a]], _objects[_heap[b]]); }

    void SortHeapUpward(int position) {
        for (; position > 1 && Precedes(position, position / 2); position /= 2) {
            Swap(position, position / 2);
        }
    }

    void SortHeapDownward(int position) {
        for (int child = 2 * position; child <= _count; position = child, child *= 2) {
            if (child < _count && Precedes(child + 1, child)) {
                ++child;
            }
            if (!Precedes(child, position)) {
                break;
            }
            Swap(child, position);
        }
    }

    void Swap(int a, int b) {
        std::swap(_heap[a], _heap[b]);
        _heapInverse[_heap[a]] = a;
        _heapInverse[_heap[b]] = b;
    }

    Less _comparer;
    int _count = 0;
    std::vector<T> _objects;
    /// Slot numbers; the top is at position 1.
    std::vector<int> _heap;
    std::vector<int> _heapInverse;
};

} // namespace Vantrel
