#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// A for-loop that runs on the worker threads. Destroying or replacing the handle waits for the loop.
///
///     JobHandle::Schedule(pixels.size(), [&](std::size_t index) { job.Execute(index); }).Complete();
///
/// The body may run for many indices at once, so it must write only its own slots and never touch the scene.
class JobHandle {
public:
    /// No job: it counts as completed.
    JobHandle();
    JobHandle(JobHandle&& other) noexcept;
    JobHandle& operator=(JobHandle&& other) noexcept;
    ~JobHandle();

    /// Starts `body(index)` for every index below `count`. The engine picks the chunk sizes.
    template <class Body>
    [[nodiscard]] static JobHandle Schedule(std::size_t count, Body body) {
        return JobHandle(count, [body = std::move(body)](std::size_t begin, std::size_t end) mutable {
            for (std::size_t index = begin; index != end; ++index) {
                body(index);
            }
        });
    }

    bool IsCompleted() const;

    /// Helps with the remaining work, waits for it, and rethrows what the body threw.
    void Complete();

private:
    struct Job;

    JobHandle(std::size_t count, std::function<void(std::size_t begin, std::size_t end)> runChunk);

    std::unique_ptr<Job> m_job;
};

}  // namespace Engine
