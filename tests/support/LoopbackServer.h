#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A real HTTP server on a free loopback port, for as long as it lives. Unknown paths answer 404.
///
///     LoopbackServer server;
///     server.Serve("/login_verify", {.Body = R"({"content":""})"});
///     ... server.Url("/login_verify") ...
///     EXPECT_EQ(server.Requests().at(0).Body, "...");
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::string Target;  ///< The path and query as they were sent, still escaped.
        std::string ContentType;
        std::string Body;
        std::map<std::string, std::string> Fields;  ///< The query's and the form's values, unescaped.
    };

    struct Response {
        int Status = 200;
        std::string Body;
        std::map<std::string, std::string> Headers;
        bool IsCutShort = false;  ///< The connection drops half way through the body.
        /// In place of `Body`: this many bytes, made as they are sent under a "Content-Length" that says so. A
        /// negative number sends chunks without end, until the client goes away.
        std::int64_t MadeBytes = 0;
        /// When set, `Body` comes in chunks of two bytes, this many seconds apart, to the last.
        float DripInterval = 0;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = "") const;
    /// An address at which connections are refused.
    static std::string DeadUrl(const std::string& path = "");

    /// Answers GET and POST of a path; a later call for the same path replaces the answer.
    void Serve(const std::string& path, Response response);
    void Handle(const std::string& path, Handler handler);

    /// From now on, replies for the path stop half way through their body until Release.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    /// Everything received so far, oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace Engine
