#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Background {

/// How many pieces of work started by `Run` have not ended yet, in the whole process.
std::atomic<int>& Running();

/// How many workers run them: as many as the machine runs threads at once, as for the parallel loops.
int WorkerCount();

namespace Detail {

/// A piece of work that runs once: on a worker, or on the first thread that waits for it before a worker takes it.
class Job {
public:
    explicit Job(std::function<void()> work) : m_work(std::move(work)) {}
    void RunOnce() {
        if (!m_isTaken.exchange(true)) {
            std::exchange(m_work, nullptr)();  // Its own state (a file's bytes) goes as soon as it is done.
        }
    }
    /// Unless it has been taken, it never runs.
    void Drop() {
        if (!m_isTaken.exchange(true)) {
            m_work = nullptr;
        }
    }

private:
    std::atomic<bool> m_isTaken = false;
    std::function<void()> m_work;
};

/// Queues the job for the workers.
void Start(std::shared_ptr<Job> job);
/// Queues the job for the one worker that runs only work that `RunAlone` starts.
void StartAlone(std::shared_ptr<Job> job);

template <class Work>
using ResultOf = std::invoke_result_t<std::decay_t<Work>&>;

/// The job that does the work and the result that it gives.
template <class Work>
std::pair<std::shared_ptr<Job>, std::future<ResultOf<Work>>> Make(Work&& work) {
    auto task = std::make_shared<std::packaged_task<ResultOf<Work>()>>(std::forward<Work>(work));
    std::future<ResultOf<Work>> result = task->get_future();
    return {std::make_shared<Job>([task = std::move(task)] { (*task)(); }), std::move(result)};
}

}  // namespace Detail

/// The result of a piece of work. Waiting for it runs the work on the waiting thread if no worker has started it yet,
/// so a wait never queues behind other work, and a worker that waits for work of its own never waits for ever. It
/// waits for the work when it goes or is replaced, so work that reads its owner's members never outlives them.
template <class Result>
class Future : public std::future<Result> {
public:
    Future() = default;
    Future(std::future<Result>&& future, std::shared_ptr<Detail::Job> job)
        : std::future<Result>(std::move(future)), m_job(std::move(job)) {}
    Future(Future&&) noexcept = default;
    Future& operator=(Future&& other) noexcept {
        Settle();
        std::future<Result>::operator=(std::move(other));
        m_job = std::move(other.m_job);
        return *this;
    }
    ~Future() { Settle(); }

    Result get() {
        Help();
        return std::future<Result>::get();
    }
    void wait() const {
        Help();
        std::future<Result>::wait();
    }
    /// Runs the work on this thread if no worker has started it yet, and otherwise returns at once, for a waiter that
    /// needs only a part of what the work hands over as it goes.
    void RunHereIfUntaken() const { Help(); }
    /// Lets go of the result: work that no worker has taken yet is never done, and work under way is waited for.
    void Drop() {
        if (m_job) {
            m_job->Drop();
        }
        *this = {};
    }

private:
    void Help() const {
        if (m_job) {
            m_job->RunOnce();
        }
    }
    void Settle() {
        if (this->valid()) {
            wait();
        }
    }

    std::shared_ptr<Detail::Job> m_job;
};

/// Starts `work` on one of the workers, first come first served, and counts it while it waits and runs, so that a
/// measure of the process's memory can wait for a quiet moment instead of reading a picture or a sound half decoded.
/// A room starts some thirty pictures at once: a fixed number of workers saves a thread for each.
template <class Work>
[[nodiscard]] Future<Detail::ResultOf<Work>> Run(Work&& work) {
    auto [job, result] = Detail::Make(std::forward<Work>(work));
    Running().fetch_add(1);
    Detail::Start(job);
    return Future<Detail::ResultOf<Work>>(std::move(result), std::move(job));
}

/// Starts `work` on a worker of its own, which runs only such work, one piece after another, for work that must
/// not wait behind the others, such as a sync of the save. It is not counted, since it holds no memory to speak of.
template <class Work>
[[nodiscard]] Future<Detail::ResultOf<Work>> RunAlone(Work&& work) {
    auto [job, result] = Detail::Make(std::forward<Work>(work));
    Detail::StartAlone(job);
    return Future<Detail::ResultOf<Work>>(std::move(result), std::move(job));
}

/// Starts `work` on one of the workers as `Run` does, for work whose end nothing waits for, such as freeing a large
/// block of memory: it only has to be done by the time the process's memory is measured.
template <class Work>
void RunUnawaited(Work&& work) {
    Running().fetch_add(1);
    Detail::Start(std::make_shared<Detail::Job>(std::forward<Work>(work)));
}

/// Waits until no such work runs, at most `limit`; gives whether that moment came.
bool AwaitQuiet(std::chrono::milliseconds limit);

}  // namespace Engine::Background
