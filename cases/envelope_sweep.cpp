// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/envelope_sweep.h"
#include "model/text_language.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "cases/load_case.h"

namespace {

// The cases in flight: which case the next thread takes, which case the
// fold waits for, and the fold itself. A thread that has computed case i
// waits until the cases before it are folded, folds its own and lets the
// next one in.
class CaseSweep {
public:
    explicit CaseSweep(const std::vector<std::string>& paths) : paths_(paths) {}

    void Work() {
        auto model = std::make_unique<WingModel>();
        for (;;) {
            const int index = Take();
            if (index < 0) return;
            const std::string failure = Compute(*model, paths_[static_cast<std::size_t>(index)]);
            std::unique_lock lock(mutex_);
            turn_.wait(lock, [&] { return folded_ == index; });
            if (result_.failedCase < 0) {
                if (failure.empty()) {
                    fold_.Add(index, *model);
                } else {
                    result_.failedCase = index;
                    result_.failure = failure;
                }
            }
            ++folded_;
            lock.unlock();
            turn_.notify_all();
        }
    }

    EnvelopeSweep Result() {
        result_.envelope = fold_.Result();
        return std::move(result_);
    }

private:
    // The next case to compute, or -1 once every case is taken or a case
    // before it has failed.
    int Take() {
        std::lock_guard lock(mutex_);
        if (next_ >= static_cast<int>(paths_.size()) || result_.failedCase >= 0) return -1;
        return next_++;
    }

    // The model is made new for every case, as each case of the load-cases
    // window starts from a new model.
    static std::string Compute(WingModel& model, const std::string& path) {
        try {
            std::destroy_at(&model);
            std::construct_at(&model);
            std::string failure = LoadInputsInto(model, path);
            if (failure.empty()) failure = ComputeInputsOf(model, CaseNameOfFile(path));
            return failure;
        } catch (const std::exception& e) {
            return std::string(e.what()) + Translate("Envelope", "\nФайл данных «") + path + "»";
        }
    }

    const std::vector<std::string>& paths_;
    std::mutex mutex_;
    std::condition_variable turn_;
    int next_ = 0;    // the next case to take
    int folded_ = 0;  // the cases folded (or passed after a failure)
    EnvelopeFold fold_;
    EnvelopeSweep result_;
};

}  // namespace

EnvelopeSweep SweepEnvelope(const std::vector<std::string>& paths, unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, paths.size())));
    auto sweep = std::make_unique<CaseSweep>(paths);
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back([&] { sweep->Work(); });
        sweep->Work();
    }
    return sweep->Result();
}
