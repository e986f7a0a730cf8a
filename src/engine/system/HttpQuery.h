#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// What is asked of a server.
struct HttpQuery {
    /// An http(s) address, or "file://" followed by a plain absolute path. A bare name is an error.
    std::string Url;
    std::optional<std::string> PostBody;  ///< None makes it a GET.
    std::map<std::string, std::string> Headers;
    float Timeout = 0;      ///< Real seconds for the whole exchange; 0 means no limit.
    int StallTimeout = 30;  ///< Real seconds without progress.
    /// When set, the body goes to this file and not to memory. Only a whole, successful reply replaces the file.
    std::filesystem::path DownloadFile;
};

}  // namespace Engine
