/*
 * Checks the order in which three priority queues hand out their items, and what they do when
 * empty or misused. `Drain` empties a queue into a string, so a whole order can be compared at
 * once.
 */
#include "runtime/queues/HeapPriorityQueue.h"
#include "runtime/queues/IndexedPriorityQueue.h"
#include "runtime/queues/PriorityQueue.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

template <class Queue>
std::string Drain(Queue&& queue) {
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue();
    }
    return order;
}

TEST(HeapPriorityQueue, OrdersByTheLatestPriorityAndBreaksTiesAlike) {
    // Each pair of characters is an item and its priority.
    const std::pair<std::string_view, std::string_view> cases[] = {{"a3b1c2", "bca"},    {"a5b4a1", "ab"},
                                                                   {"a1b5c8a9", "bca"},  {"x1y1x1", "xy"},
                                                                   {"a1b1c1d1", "adcb"}, {"a1b2c2d3", "abcd"}};
    HeapPriorityQueue<char> queue;
    for (const auto& [script, order] : cases) {
        // Leaves something for `Clear` to forget, so an item left behind would disturb the first
        // cases.
        queue.Enqueue('a', 0);
        queue.Clear();
        for (std::size_t index = 0; index < script.size(); index += 2) {
            queue.Enqueue(script[index], script[index + 1]);
        }
        EXPECT_EQ(Drain(queue), order) << script;
    }
    EXPECT_THROW(queue.Dequeue(), Host::IndexOutOfRangeError);
}

TEST(PriorityQueue, SortsEitherWay) {
    const std::string_view items = "15392753";
    EXPECT_EQ(Drain(PriorityQueue<char>(items, false)), "12335579");
    EXPECT_EQ(Drain(PriorityQueue<char>(items, true)), "97553321");
    EXPECT_THAT([] { PriorityQueue<char>().Dequeue(); }, Testing::RaisesWith("Queue is empty."));
}

TEST(IndexedPriorityQueue, ChangesValuesInPlace) {
    IndexedPriorityQueue<int> queue(4);
    queue.Insert(2, 7);
    queue.Insert(0, 3);
    queue.Insert(3, 5);
    EXPECT_EQ(queue.Top(), 3);
    queue.Set(2, 1);
    EXPECT_EQ(queue.Pop(), 1);
    queue.Set(0, 6);
    // Index 3 holds 5 and index 0 now holds 6. The third `Pop` finds the queue empty and gives 0.
    // Braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::vector{queue.Pop(), queue.Pop(), queue.Pop()}), testing::ElementsAre(5, 6, 0));
}

TEST(IndexedPriorityQueue, RefusesWhatWouldBreakItsHeap) {
    IndexedPriorityQueue<int> queue(2);
    EXPECT_THROW(queue.Insert(2, 1), Host::IndexOutOfRangeError);
    EXPECT_THROW(queue.Set(-1, 1), Host::IndexOutOfRangeError);
    queue.Insert(0, 1);
    EXPECT_THROW(queue.Insert(0, 1), Host::InvalidOperationError);
    queue.Insert(1, 2);
    // The queue is full and index 1 is taken. The error shows that fullness is checked first.
    EXPECT_THROW(queue.Insert(1, 2), Host::IndexOutOfRangeError);
    queue.Pop();
    // `Pop` took index 0 out, and an index that is not queued cannot be changed.
    EXPECT_THROW(queue.Set(0, 0), Host::InvalidOperationError);
    EXPECT_EQ(queue.Top(), 2);
}

} // namespace
} // namespace Vantrel
