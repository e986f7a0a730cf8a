#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

struct HttpTransfer;

/// Carries out HTTP transfers on a thread of its own, so that name look-ups, handshakes and disk writes never
/// hold up a frame. Game code uses WebRequest.
class HttpTransport {
public:
    HttpTransport();
    /// Abandons what is still in flight.
    ~HttpTransport();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abort(HttpTransfer& transfer);

    /// Blocks until every transfer has finished, or for the time given.
    void WaitUntilIdle(std::chrono::duration<double> limit);

private:
    struct Session;

    void Run(std::stop_token stop);
    std::vector<std::shared_ptr<HttpTransfer>> TakeWaiting();
    void ReportIfIdle();

    std::unique_ptr<Session> m_session;
    std::mutex m_mutex;
    std::condition_variable m_becameIdle;
    std::vector<std::shared_ptr<HttpTransfer>> m_waiting;
    bool m_isIdle = true;
    std::jthread m_thread;
};

}  // namespace Engine
