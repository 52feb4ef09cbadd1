#pragma once

#include "host/core/Errors.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel {

/// Hands out its items by rising priority. An item is queued at most once.
template <class T>
class IPriorityQueue {
public:
    virtual ~IPriorityQueue() = default;

    virtual int Count() const = 0;
    virtual void Clear() = 0;
    /// Gives an item that is queued already its new priority.
    virtual void Enqueue(const T& item, float priority) = 0;
    /// Both raise on an empty queue.
    virtual T Dequeue() = 0;
    virtual const T& Peek() const = 0;
};

/// Where an item stands in its heap.
struct HeapPosition {
    int index = -1;
};

/// A binary heap that knows where each item stands. The order in which it hands out equal priorities
/// decides between equally good paths, so it must not change.
///
/// `Positions` is a map whose values stay at their addresses; it decides which items are equal.
template <class T, class Positions = std::unordered_map<T, HeapPosition>>
class HeapPriorityQueue final : public IPriorityQueue<T> {
public:
    explicit HeapPriorityQueue(std::size_t capacity = 0) { _heap.reserve(capacity); }
    HeapPriorityQueue(const HeapPriorityQueue&) = delete;
    HeapPriorityQueue& operator=(const HeapPriorityQueue&) = delete;

    int Count() const override { return static_cast<int>(_heap.size()); }

    void Clear() override {
        _itemToIndex.clear();
        _heap.clear();
    }

    void Enqueue(const T& item, float priority) override {
        HeapPosition& position = _itemToIndex[item];
        if (position.index < 0) {
            _heap.push_back({item, priority, &position});
            SiftUp(Count() - 1);
        } else if (priority < std::exchange(_heap[position.index].priority, priority)) {
            SiftUp(position.index);
        } else {
            SiftDown(position.index);
        }
    }

    T Dequeue() override {
        T top = Peek();
        std::swap(_heap.front(), _heap.back());
        _heap.pop_back();
        _itemToIndex.erase(top);
        if (!_heap.empty()) {
            SiftDown(0);
        }
        return top;
    }

    const T& Peek() const override {
        if (_heap.empty()) {
            throw Host::IndexOutOfRangeError("The queue is empty");
        }
        return _heap.front().item;
    }

private:
    struct Entry {
        T item;
        float priority;
        /// The item's value in the map, so that moving an entry needs no look-up.
        HeapPosition* position;
    };

    static int Parent(int index) { return (index - 1) / 2; }
    static int FirstChild(int index) { return 2 * index + 1; }

    void SiftUp(int index) {
        Entry entry = std::move(_heap[index]);
        for (; index > 0 && _heap[Parent(index)].priority > entry.priority; index = Parent(index)) {
            Place(index, std::move(_heap[Parent(index)]));
        }
        Place(index, std::move(entry));
    }

    void SiftDown(int index) {
        Entry entry = std::move(_heap[index]);
        const int count = Count();
        for (int child = FirstChild(index); child < count; child = FirstChild(index)) {
            if (child + 1 < count && _heap[child + 1].priority < _heap[child].priority) {
                ++child;
            }
            if (entry.priority <= _heap[child].priority) {
                break;
            }
            Place(index, std::move(_heap[child]));
            index = child;
        }
        Place(index, std::move(entry));
    }

    void Place(int index, Entry&& entry) {
        entry.position->index = index;
        _heap[index] = std::move(entry);
    }

    Positions _itemToIndex;
    std::vector<Entry> _heap;
};

} // namespace Vantrel
