// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cases/in_order.h"

namespace {

// Work whose length varies from item to item, so that the threads finish
// out of order.
double Work(std::size_t i) {
    double x = 0;
    for (std::size_t k = 0; k < (i * 7919) % 4000; ++k) x += std::sqrt(static_cast<double>(k + i));
    return x;
}

struct Shape {
    std::size_t count;
    unsigned threads;
    std::size_t ahead;
};

class RunInOrderShapes : public ::testing::TestWithParam<Shape> {};

// Every item is made once and taken once, in order, whatever the threads and
// the results allowed to wait; the results are movable-only values.
TEST_P(RunInOrderShapes, TakesEveryResultOnceInOrder) {
    const Shape shape = GetParam();
    std::vector<std::atomic<int>> made(shape.count);
    std::vector<std::size_t> order;
    const std::size_t taken = RunInOrder(
        shape.count,
        [&](std::size_t i) {
            ++made[i];
            Work(i);
            return std::make_unique<std::size_t>(i);
        },
        [&](std::size_t i, std::unique_ptr<std::size_t>&& result) {
            EXPECT_EQ(*result, i);
            order.push_back(i);
            return true;
        },
        shape.threads, shape.ahead);
    EXPECT_EQ(taken, shape.count);
    ASSERT_EQ(order.size(), shape.count);
    for (std::size_t i = 0; i < shape.count; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(made[i].load(), 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, RunInOrderShapes,
                         ::testing::Values(Shape{0, 4, 8}, Shape{1, 4, 8}, Shape{2, 2, 1}, Shape{500, 1, 8},
                                           Shape{500, 2, 1}, Shape{500, 4, 3}, Shape{500, 8, 64},
                                           Shape{3, 8, 64}));

// A take that says stop ends the work: nothing more is taken, and no item is
// made further ahead of the last one taken than the results allowed to wait.
TEST(RunInOrder, StopsWhenTakeSaysSoWithinTheResultsAllowedToWait) {
    constexpr std::size_t Count = 10000, Ahead = 4, StopAfter = 100;
    std::atomic<std::size_t> furthest = 0;
    std::size_t takes = 0;
    const std::size_t taken = RunInOrder(
        Count,
        [&](std::size_t i) {
            std::size_t seen = furthest.load();
            while (i > seen && !furthest.compare_exchange_weak(seen, i)) {
            }
            return i;
        },
        [&](std::size_t i, std::size_t) {
            ++takes;
            return i + 1 < StopAfter;
        },
        4, Ahead);
    EXPECT_EQ(taken, StopAfter);
    EXPECT_EQ(takes, StopAfter);
    EXPECT_LT(furthest.load(), StopAfter + Ahead);
}

// A failure to make an item comes out when that item's turn comes, after the
// results before it; a failure of take leaves at once. Either way every
// thread is joined (the test would hang or crash otherwise).
TEST(RunInOrder, FailuresComeOutInTheirTurn) {
    for (unsigned threads : {1u, 2u, 4u}) {
        std::vector<std::size_t> order;
        EXPECT_THROW(RunInOrder(
                         std::size_t{200},
                         [](std::size_t i) {
                             if (i == 37) throw std::runtime_error("item 37");
                             return Work(i);
                         },
                         [&](std::size_t i, double) {
                             order.push_back(i);
                             return true;
                         },
                         threads, 8),
                     std::runtime_error);
        ASSERT_EQ(order.size(), 37u) << threads;
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);

        std::size_t takes = 0;
        EXPECT_THROW(RunInOrder(
                         std::size_t{200}, [](std::size_t i) { return Work(i); },
                         [&](std::size_t i, double) {
                             ++takes;
                             if (i == 5) throw std::logic_error("take 5");
                             return true;
                         },
                         threads, 8),
                     std::logic_error);
        EXPECT_EQ(takes, 6u) << threads;
    }
}

}  // namespace
