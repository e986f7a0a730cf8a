/*
 * Runs all transfers on one thread with a curl multi handle. Start queues a transfer and wakes the
 * thread; Run moves the queue into the session, drives the exchanges, reports when nothing is left
 * and sleeps in curl_multi_poll. Once the thread runs, it alone works on the exchanges, while the
 * queue and the idle flag are shared under the mutex.
 */
#include "engine/system/HttpTransport.h"

#include <algorithm>
#include <list>
#include <utility>

#include "engine/system/CurlExchange.h"
#include "engine/system/HttpTransfer.h"

namespace Engine {
namespace {

constexpr int POLL_MILLISECONDS = 1000;  ///< An upper bound: sockets, time-outs and wake-ups end the wait sooner.

}  // namespace

struct HttpTransport::Session {
    /// Moves every exchange on, and drops those that are over.
    void Perform() {
        int count = 0;
        curl_multi_perform(Multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi.get(), &count)) {
            std::ranges::find_if(Exchanges, [message](const CurlExchange& exchange) {
                return exchange.Uses(message->easy_handle);
            })->Finish(message->data.result);
        }
        Exchanges.remove_if([](const CurlExchange& exchange) { return exchange.IsOver(); });
    }

    // Declared before Exchanges, so that the exchanges are destroyed first, while the multi handle
    // still exists.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> Multi{curl_multi_init(), curl_multi_cleanup};
    std::list<CurlExchange> Exchanges;
};

HttpTransport::HttpTransport() {
    static std::once_flag initialised;
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
    // Must exist before the thread starts, as Run uses it at once.
    m_session = std::make_unique<Session>();
    m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

HttpTransport::~HttpTransport() {
    m_thread.request_stop();
    // Ends a poll that could otherwise last up to 1000 ms. As the last member, m_thread is then
    // joined before the session goes.
    curl_multi_wakeup(m_session->Multi.get());
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(transfer));
    // Cleared under the same lock as the push, so a WaitUntilIdle right after Start waits for this
    // transfer.
    m_isIdle = false;
    curl_multi_wakeup(m_session->Multi.get());
}

void HttpTransport::Abort(HttpTransfer& transfer) {
    transfer.IsAborted = true;
    curl_multi_wakeup(m_session->Multi.get());
}

void HttpTransport::WaitUntilIdle(std::chrono::duration<double> limit) {
    std::unique_lock lock(m_mutex);
    m_becameIdle.wait_for(lock, limit, [this] { return m_isIdle; });
}

void HttpTransport::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        for (std::shared_ptr<HttpTransfer>& transfer : TakeWaiting()) {
            m_session->Exchanges.emplace_back(m_session->Multi.get(), std::move(transfer));
        }
        m_session->Perform();
        ReportIfIdle();
        curl_multi_poll(m_session->Multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

std::vector<std::shared_ptr<HttpTransfer>> HttpTransport::TakeWaiting() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_waiting, {});
}

void HttpTransport::ReportIfIdle() {
    const std::scoped_lock lock(m_mutex);
    // The queue counts too: a transfer started since TakeWaiting is not yet an exchange.
    m_isIdle = m_waiting.empty() && m_session->Exchanges.empty();
    if (m_isIdle) {
        m_becameIdle.notify_all();
    }
}

}  // namespace Engine
