#include "engine/core/Background.h"

#include <pthread.h>
#include <sched.h>
#include <tbb/info.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Background {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{2};
/// Two, so that a long piece of work (a whole sound) never holds up all the others on a small machine.
constexpr int FEWEST_WORKERS = 2;

/// Whether each pool of workers has gone with the program's other statics. Work that starts after its pool, as a flush
/// of the save by an exit handler that runs later, is done on the thread that starts it. Plain flags, which outlive
/// every destructor.
constinit std::atomic<bool> isPoolGone = false;
constinit std::atomic<bool> isAloneGone = false;
/// Whether this process is a child of `fork`, as the tests make to kill a writer. It has none of the workers, only
/// copies of their locks, which a worker may have held at that moment, and of their queues: its work is done on the
/// thread that starts it, and the pools are left alone as it ends.
constinit std::atomic<bool> isForkedChild = false;

void HearFork() {
    isForkedChild = true;
    isPoolGone = true;
    isAloneGone = true;
    Running() = 0;  // What the parent had under way never ends here.
}

[[maybe_unused]] const bool IS_FORK_HEARD = pthread_atfork(nullptr, nullptr, HearFork) == 0;

/// The workers, started with the first piece of work. They finish what is queued before the program ends.
class Workers {
public:
    Workers(int count, bool isCounted, std::atomic<bool>& isGone) : m_isCounted(isCounted), m_isGone(isGone) {
        for (int worker = 0; worker < count; ++worker) {
            m_threads.emplace_back([this] { Work(); });
        }
    }

    ~Workers() {
        m_isGone = true;
        {
            const std::scoped_lock lock(m_mutex);
            m_isEnding = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    void Add(std::shared_ptr<Detail::Job> job) {
        {
            const std::scoped_lock lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void Work() {
        // A worker woken for new work would otherwise take the core of the main thread that woke it, on a busy
        // machine, for as long as a picture takes to decode.
        const sched_param parameters{};
        sched_setscheduler(0, SCHED_BATCH, &parameters);
        for (;;) {
            std::shared_ptr<Detail::Job> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_isEnding || !m_jobs.empty(); });
                if (m_jobs.empty()) {
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job->RunOnce();
            job.reset();
            if (m_isCounted) {
                Running().fetch_sub(1);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Detail::Job>> m_jobs;
    bool m_isCounted;
    std::atomic<bool>& m_isGone;
    bool m_isEnding = false;
    std::vector<std::thread> m_threads;  ///< Last, so that they start once the rest is made.
};

/// A pool of workers, which goes with the program's other statics. In a child of `fork` it is left as it is: the
/// threads are not the child's to join, and a lock or condition that a worker held or waited on cannot be destroyed.
class Pool {
public:
    Pool(int count, bool isCounted, std::atomic<bool>& isGone) : m_workers(new Workers(count, isCounted, isGone)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        if (!isForkedChild) {
            delete m_workers;
        }
    }

    void Add(std::shared_ptr<Detail::Job> job) { m_workers->Add(std::move(job)); }

private:
    Workers* m_workers;
};

}  // namespace

std::atomic<int>& Running() {
    static std::atomic<int> running{0};
    return running;
}

int WorkerCount() {
    static const int count = std::max(FEWEST_WORKERS, tbb::info::default_concurrency());
    return count;
}

void Detail::Start(std::shared_ptr<Job> job) {
    if (isPoolGone) {
        job->RunOnce();
        Running().fetch_sub(1);
        return;
    }
    static Pool workers(WorkerCount(), true, isPoolGone);
    workers.Add(std::move(job));
}

void Detail::StartAlone(std::shared_ptr<Job> job) {
    if (isAloneGone) {
        job->RunOnce();
        return;
    }
    static Pool alone(1, false, isAloneGone);
    alone.Add(std::move(job));
}

bool AwaitQuiet(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running().load() > 0) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

}  // namespace Engine::Background
