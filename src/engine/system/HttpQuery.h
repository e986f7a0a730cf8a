#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// What is asked of a server.
struct HttpQuery {
    /// Real seconds that a reply in memory, and a download, may take when the query gives no limit of its own.
    static constexpr float DEFAULT_TIMEOUT = 60;
    static constexpr float DEFAULT_DOWNLOAD_TIMEOUT = 3600;
    /// Enough for any table or page that the game reads into memory.
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 16 << 20;

    /// An http(s) address, or, with `MayReadFiles`, "file://" followed by a plain absolute path. A bare name is an
    /// error.
    std::string Url;
    std::optional<std::string> PostBody;  ///< None makes it a GET.
    std::map<std::string, std::string> Headers;
    float Timeout = 0;      ///< Real seconds for the whole exchange; 0 takes the default above.
    int StallTimeout = 30;  ///< Real seconds without progress.
    /// A reply kept in memory that would grow past this is refused as a connection error, before it takes the memory.
    /// A download goes to disk and has no such cap.
    std::size_t MaxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    /// Only for addresses that the game makes itself: one that comes from outside, from a server or a remote setting,
    /// must not reach the device's files.
    bool MayReadFiles = false;
    /// When set, the body goes to this file and not to memory. Only a whole, successful reply replaces the file.
    std::filesystem::path DownloadFile;
    /// Off for a query that carries a secret: a redirect then ends it as an error, so that what it sends goes to no
    /// server but the one it names.
    bool FollowsRedirects = true;

    /// The limit for the whole exchange, in real seconds.
    float Deadline() const {
        return Timeout > 0 ? Timeout : DownloadFile.empty() ? DEFAULT_TIMEOUT : DEFAULT_DOWNLOAD_TIMEOUT;
    }
};

}  // namespace Engine
