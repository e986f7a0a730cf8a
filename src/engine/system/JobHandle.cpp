/*
 * Runs a chunked loop on TBB behind a handle. The constructor starts Job::Run in a task group;
 * that spreads the chunks with parallel_for and keeps an exception for Complete to rethrow.
 * Destroying the handle without Complete waits as well, but drops the exception.
 */
#include "engine/system/JobHandle.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <atomic>
#include <exception>

namespace Engine {

struct JobHandle::Job {
    ~Job() noexcept { Group.wait(); }

    void Run() noexcept {
        using Range = tbb::blocked_range<std::size_t>;
        try {
            tbb::parallel_for(Range(0, Count), [this](const Range& chunk) { RunChunk(chunk.begin(), chunk.end()); });
        } catch (...) {
            Failure = std::current_exception();
        }
        // Set last, and also after a failure, so whoever sees it true finds Failure already
        // stored.
        IsDone = true;
    }

    std::size_t Count = 0;
    std::function<void(std::size_t, std::size_t)> RunChunk;
    std::exception_ptr Failure;
    std::atomic<bool> IsDone = false;
    tbb::task_group Group;
};

JobHandle::JobHandle() = default;
JobHandle::JobHandle(JobHandle&&) noexcept = default;
JobHandle& JobHandle::operator=(JobHandle&&) noexcept = default;
JobHandle::~JobHandle() = default;

JobHandle::JobHandle(std::size_t count, std::function<void(std::size_t, std::size_t)> runChunk) {
    if (count == 0) {
        return;
    }
    m_job = std::make_unique<Job>();
    m_job->Count = count;
    m_job->RunChunk = std::move(runChunk);
    // The task holds the Job's heap address, which stays the same when the handle is moved.
    m_job->Group.run([job = m_job.get()] { job->Run(); });
}

bool JobHandle::IsCompleted() const { return !m_job || m_job->IsDone; }

void JobHandle::Complete() {
    // Emptied first, so a second call does nothing, even when this one throws.
    const std::unique_ptr<Job> job = std::move(m_job);
    if (!job) {
        return;
    }
    job->Group.wait();
    if (job->Failure) {
        std::rethrow_exception(job->Failure);
    }
}

}  // namespace Engine
