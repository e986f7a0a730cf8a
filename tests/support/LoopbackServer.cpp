/*
 * Answers HTTP requests on a background thread pool while the test's thread sets up replies and
 * reads what came in. A request is recorded, its handler is looked up by path, and the resulting
 * response picks one of several ways to send the body. Both sides share `State`, whose mutex
 * guards the handlers, held paths, stop flag and recorded requests. Replies that wait do so on one
 * condition variable, which the destructor must wake before the server can finish.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace Engine {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr int NOT_FOUND = 404;
constexpr std::size_t THREAD_COUNT = 12;  ///< Each held reply occupies one.
constexpr std::size_t MADE_CHUNK_BYTES = 64 << 10;
constexpr std::size_t DRIP_BYTES = 2;

}  // namespace

// Lives behind a pointer, so the address that the server's callbacks keep stays the same.
struct LoopbackServer::State {
    void Answer(const httplib::Request& received, httplib::Response& reply) {
        const Request request{received.method, received.path,
                              received.target, received.get_header_value("Content-Type"),
                              received.body,   {received.params.begin(), received.params.end()}};
        // The handler comes back as a copy and runs without the lock, so it may itself call
        // `Serve` or `Hold` without a deadlock.
        const Handler handler = Record(request);
        const Response response = handler ? handler(request) : Response{.Status = NOT_FOUND};

        reply.status = response.Status;
        reply.headers.insert(response.Headers.begin(), response.Headers.end());
        // Made bytes take precedence over a drip, and a drip over a plain body. Neither of the
        // first two looks at held paths.
        if (response.MadeBytes != 0) {
            MakeBody(response.MadeBytes, reply);
            return;
        }
        if (response.DripInterval > 0) {
            Drip(response.Body, response.DripInterval, reply);
            return;
        }
        // An empty body has no half way, so a held path waits here, before the reply is sent at
        // all. Unknown paths also come this way with their 404.
        if (response.Body.empty()) {
            WaitWhileHeld(request.Path);
            return;
        }
        // The provider runs after `Answer` has returned, so it keeps copies of the path and the
        // response. The length announced is that of the whole body, which lets the client notice a
        // cut.
        reply.set_content_provider(
            response.Body.size(), "application/octet-stream",
            [this, path = request.Path, response](std::size_t, std::size_t, httplib::DataSink& sink) {
                const std::string& body = response.Body;
                const std::size_t half = body.size() / 2;
                sink.write(body.data(), half);
                WaitWhileHeld(path);
                // Returning false makes the server give up the connection. A body of 5 bytes sends
                // 2, waits while held, then sends the other 3 unless it is cut short.
                return !response.IsCutShort && sink.write(body.data() + half, body.size() - half);
            });
    }

    static void MakeBody(std::int64_t size, httplib::Response& reply) {
        static const std::string CHUNK(MADE_CHUNK_BYTES, 'x');
        if (size < 0) {
            reply.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(CHUNK.data(), CHUNK.size());
            });
            return;
        }
        reply.set_content_provider(static_cast<std::size_t>(size), "application/octet-stream",
                                   [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                       // Called again until the whole size is sent: 100000 bytes
                                       // go out as 65536 and then 34464.
                                       return sink.write(CHUNK.data(), std::min(length, CHUNK.size()));
                                   });
    }

    // Waits before each chunk: 5 bytes at 0.1 seconds go out as 2, 2 and 1 over about 0.3 seconds.
    // The next call finds the offset at the end and closes the body.
    void Drip(const std::string& body, float interval, httplib::Response& reply) {
        reply.set_chunked_content_provider(
            "application/json", [this, body, interval](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                std::unique_lock lock(Mutex);
                // A timed wait and not a sleep, so the destructor can end it early. A wake from
                // `Release` leaves the predicate false, and the wait goes on.
                const bool isStopping =
                    Released.wait_for(lock, std::chrono::duration<float>(interval), [this] { return IsStopping; });
                // Unlocked before writing, or a slow client would block the other requests and the
                // test.
                lock.unlock();
                return !isStopping && sink.write(body.data() + offset, std::min(DRIP_BYTES, body.size() - offset));
            });
    }

    Handler Record(const Request& request) {
        const std::scoped_lock lock(Mutex);
        // Recorded before any waiting, so a test can see a request whose reply is still held.
        Received.push_back(request);
        // An unknown path gets an empty handler inserted here, which the caller tests for.
        return Handlers[request.Path];
    }

    void WaitWhileHeld(const std::string& path) {
        std::unique_lock lock(Mutex);
        // Every waiting reply wakes when any path is released, so each looks again for its own.
        Released.wait(lock, [&] { return !HeldPaths.contains(path); });
    }

    std::mutex Mutex;
    std::condition_variable Released;
    std::map<std::string, Handler> Handlers;
    std::set<std::string> HeldPaths;
    bool IsStopping = false;  ///< Ends the drips.
    std::vector<Request> Received;
    httplib::Server Server;
    int Port = 0;
    // Declared last and so destroyed first: it joins the listening thread while the server and the
    // mutex still exist.
    std::jthread Thread;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
    setenv("no_proxy", HOST, true);  // A developer's proxy could not reach this server.

    httplib::Server& server = m_state->Server;
    const auto answer = [state = m_state.get()](const httplib::Request& request, httplib::Response& reply) {
        state->Answer(request, reply);
    };
    server.Get(".*", answer).Post(".*", answer);
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
    // The server takes ownership of the raw pointer and deletes the pool itself.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };

    // Binding happens on this thread, so the port is known before `Url` can be called.
    m_state->Port = server.bind_to_any_port(HOST);
    if (m_state->Port < 0) {
        throw std::runtime_error("No loopback port is free");
    }
    m_state->Thread = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet, and the join would then never
    // end.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(m_state->Mutex);
        // Held replies must be let go before the stop, since the pool's threads are joined and
        // would otherwise wait forever.
        m_state->HeldPaths.clear();
        m_state->IsStopping = true;
    }
    m_state->Released.notify_all();
    m_state->Server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + HOST + ":" + std::to_string(m_state->Port) + path;
}

// The temporary server is gone when this returns, so its port was free a moment ago and now has no
// listener.
std::string LoopbackServer::DeadUrl(const std::string& path) { return LoopbackServer().Url(path); }

void LoopbackServer::Serve(const std::string& path, Response response) {
    Handle(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_state->Mutex);
    m_state->Handlers[path] = std::move(handler);
}

void LoopbackServer::Hold(const std::string& path) {
    const std::scoped_lock lock(m_state->Mutex);
    // A reply already past its half-way wait is not stopped by this.
    m_state->HeldPaths.insert(path);
}

void LoopbackServer::Release(const std::string& path) {
    const std::scoped_lock lock(m_state->Mutex);
    m_state->HeldPaths.erase(path);
    m_state->Released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_state->Mutex);
    return m_state->Received;
}

}  // namespace Engine
