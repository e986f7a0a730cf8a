#include "services/files/ZipCompresser.h"

#include "engine/core/Log.h"
#include "engine/system/Gzip.h"
#include "engine/system/WebRequest.h"

namespace Marlo::Utilities::ZipCompresser {

using namespace Engine;

namespace {

std::shared_ptr<WebRequest> Fetch(const Path& file) { return WebRequest::ReadFile(file); }

void Unpack(const WebRequest& request, const Path& source, const Path& target, LogLevel failureLevel,
            const std::function<void(std::string)>& onUnpacked = {}) {
    std::string bytes;
    try {
        if (!request.Succeeded()) {
            throw std::runtime_error(request.Error());
        }
        bytes = Gzip::Decompress(request.Body());
    } catch (const std::exception& error) {
        Log::Write(failureLevel, fmt::format("Cannot unpack {}: {}", source.string(), error.what()));
        return;
    }
    try {
        Files::Replace(target, bytes);
    } catch (const std::system_error& error) {
        Log::Write(onUnpacked ? LogLevel::Warning : failureLevel,
                   fmt::format("Cannot unpack {}: {}", source.string(), error.what()));
    }
    if (onUnpacked) {
        onUnpacked(std::move(bytes));
    }
}

}  // namespace

Routine DecompressToFileAsync(Path compressFileName, Path decompressFileName,
                              std::function<void(std::string)> onUnpacked) {
    const auto request = Fetch(compressFileName);
    co_await request;
    Unpack(*request, compressFileName, decompressFileName, LogLevel::Error, onUnpacked);
}

void DecompressToFile(const Path& compressFileName, const Path& decompressFileName) {
    const auto request = Fetch(compressFileName);
    request->WaitUntilDone();
    Unpack(*request, compressFileName, decompressFileName, LogLevel::Warning);
}

void CompressToFile(const Path& compressFileName, const Path& sourceFilePath) {
    try {
        const std::optional<std::string> bytes = Files::Read(sourceFilePath);
        if (!bytes) {
            throw std::runtime_error("it cannot be read");
        }
        Files::Replace(compressFileName, Gzip::Compress(*bytes));
    } catch (const std::exception& error) {
        Log::Warning("Cannot pack {}: {}", sourceFilePath.string(), error.what());
    }
}

}  // namespace Marlo::Utilities::ZipCompresser
