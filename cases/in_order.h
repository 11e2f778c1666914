// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many independent items worked on by several threads, their results taken
// one by one in the items' order on the calling thread: make(i) runs on any
// thread, take(i, result) on the caller's only, for i = 0, 1, 2, ... So what
// take builds (a list, a fold, names made unique) is the same as with one
// thread, while the making is shared out. At most `ahead` results wait to be
// taken, which bounds the memory of results in flight. The calling thread
// makes items too whenever the next result is not ready.
//
// take returns false to stop: nothing more is made and the results not yet
// taken are dropped. An exception from make is thrown again from the call
// when its item's turn comes; one from take leaves the call at once. Either
// way the other threads finish the item in hand and are joined before the
// call returns.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

// Returns how many results were taken. `threads` counts the calling thread
// (0: one per processor core); `ahead` is at least 1.
template <class Make, class Take>
std::size_t RunInOrder(std::size_t count, const Make& make, const Take& take, unsigned threads = 0,
                       std::size_t ahead = 64) {
    using Result = std::invoke_result_t<const Make&, std::size_t>;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    ahead = std::max<std::size_t>(1, ahead);
    const std::size_t helperCount = std::min<std::size_t>(threads - 1, count > 0 ? count - 1 : 0);
    if (helperCount == 0) {
        for (std::size_t i = 0; i < count; ++i)
            if (!take(i, make(i))) return i + 1;
        return count;
    }

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
        bool made = false;
    };
    std::vector<Slot> waiting(std::min(ahead, count));
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;   // the next item to make
    std::size_t taken = 0;  // the results taken
    bool stop = false;

    // Claims the next item under the lock, if one is left within `ahead`.
    auto claim = [&]() -> std::optional<std::size_t> {
        if (stop || next >= count || next >= taken + waiting.size()) return std::nullopt;
        return next++;
    };
    auto produce = [&](std::size_t i) {
        std::optional<Result> result;
        std::exception_ptr failure;
        try {
            result.emplace(make(i));
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            Slot& slot = waiting[i % waiting.size()];
            slot.result = std::move(result);
            slot.failure = failure;
            slot.made = true;
        }
        changed.notify_all();
    };

    // Declared in this order so that the stop is signalled before the
    // helpers are joined, and both before the results waiting go.
    std::vector<std::jthread> helpers;
    struct StopOnExit {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        ~StopOnExit() {
            {
                std::lock_guard lock(mutex);
                stop = true;
            }
            changed.notify_all();
        }
    } stopOnExit{mutex, changed, stop};
    for (std::size_t h = 0; h < helperCount; ++h)
        helpers.emplace_back([&] {
            for (;;) {
                std::optional<std::size_t> item;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || next >= count || next < taken + waiting.size(); });
                    item = claim();
                }
                if (!item) return;
                produce(*item);
            }
        });

    for (std::size_t t = 0; t < count;) {
        std::unique_lock lock(mutex);
        Slot& slot = waiting[t % waiting.size()];
        if (slot.made) {
            std::optional<Result> result = std::move(slot.result);
            const std::exception_ptr failure = slot.failure;
            slot = Slot{};
            ++taken;
            lock.unlock();
            changed.notify_all();
            if (failure) std::rethrow_exception(failure);
            if (!take(t, std::move(*result))) return t + 1;
            ++t;
            continue;
        }
        // The next result is being made by a helper: make a later one meanwhile.
        if (const std::optional<std::size_t> item = claim()) {
            lock.unlock();
            produce(*item);
            continue;
        }
        changed.wait(lock);
    }
    return count;
}
