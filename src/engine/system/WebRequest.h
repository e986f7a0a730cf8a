#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/system/HttpQuery.h"

namespace Engine {

struct HttpTransfer;

enum class WebResult {
    InProgress,
    Success,
    /// No whole reply came: no route, a time-out, a bad certificate, a missing file, an abort, or a reply too large.
    ConnectionError,
    ProtocolError,  ///< The server answered with a status of 400 or more, or with a redirect that is not followed.
};

/// An HTTP request on its way. It never blocks a frame, and ends at the start of a later one.
/// A routine or a task can `co_await` it. Letting go of the last pointer to it aborts it.
///
///     const auto request = WebRequest::Get(url);
///     co_await request;
///     if (request->Succeeded()) { Use(request->Body()); }
///
/// TLS is verified, and redirects are followed to http(s) only, unless the query follows none. Every request ends
/// within its deadline, and a reply in memory within its size (`HttpQuery`). On the simulated clock a frame waits up to
/// its own length for requests in flight, so that game time does not run away from a server that is about to answer.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    [[nodiscard]] static std::shared_ptr<WebRequest> Send(HttpQuery query);
    /// These three fetch http(s) addresses only, so they may take one from outside. A timeout of 0 takes the default.
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url, float timeout = 0);
    [[nodiscard]] static std::shared_ptr<WebRequest> PostJson(std::string url, std::string json, float timeout = 0);
    [[nodiscard]] static std::shared_ptr<WebRequest> PostForm(std::string url, const Form& form, float timeout = 0);
    /// Also from "file://", for addresses that the game makes itself.
    [[nodiscard]] static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path file);
    /// A local file, read off the frame, as a shipped file is.
    [[nodiscard]] static std::shared_ptr<WebRequest> ReadFile(const std::filesystem::path& file);

    /// Percent-encodes a value for a place in an address.
    static std::string Escape(std::string_view text);

    /// For `Send`.
    explicit WebRequest(std::shared_ptr<HttpTransfer> transfer) : m_transfer(std::move(transfer)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { Abort(); }

    bool IsDone() const { return m_result != WebResult::InProgress; }
    WebResult Result() const { return m_result; }
    bool Succeeded() const { return m_result == WebResult::Success; }
    /// Empty unless it failed. It never holds the address, which may carry a secret.
    const std::string& Error() const { return m_error; }
    /// 0 until it is done, and when no server answered.
    int Status() const { return m_status; }
    /// The reply was refused, as a connection error, for being larger than the query allows.
    bool IsTooLarge() const { return m_isTooLarge; }
    /// Also for an error status; empty after a connection error and for a download.
    const std::string& Body() const { return m_body; }

    /// The share of the body that has arrived: 0 while its size is unknown, 1 once done.
    float Progress() const;
    std::int64_t ReceivedBytes() const;

    /// Ends it now as a connection error, without raising `Completed`. Does nothing once it is done.
    void Abort();
    /// Blocks the frame until it is done. For tools and shipped files, not for servers.
    void WaitUntilDone();

    Event<> Completed;

private:
    friend class WebSystem;

    /// Takes the outcome over if the transfer has finished.
    void Deliver();

    std::shared_ptr<HttpTransfer> m_transfer;
    WebResult m_result = WebResult::InProgress;
    int m_status = 0;
    bool m_isTooLarge = false;
    std::string m_error;
    std::string m_body;
};

}  // namespace Engine
