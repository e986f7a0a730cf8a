/*
 * Unpacks gzip data into files and packs files into gzip. Both ways of decompressing fetch the
 * packed file as a web request and hand it to Unpack; they differ in whether they suspend or
 * block, and in the log level of a failure. UnpackToFile does the work without logging, and Unpack
 * turns its exception or its failure text into a log line.
 */
#include "services/files/ZipCompresser.h"

#include "engine/core/Log.h"
#include "engine/system/Gzip.h"
#include "engine/system/WebRequest.h"

namespace Marlo::Utilities::ZipCompresser {

using namespace Engine;

namespace {

std::shared_ptr<WebRequest> Fetch(const Path& file) { return WebRequest::ReadFile(file); }

std::string UnpackFailure(const Path& source, const std::exception& error) {
    return fmt::format("Cannot unpack {}: {}", source.string(), error.what());
}

void Unpack(const WebRequest& request, const Path& source, const Path& target, LogLevel failureLevel,
            const std::function<void(std::string)>& onUnpacked = {}) {
    Unpacked unpacked;
    try {
        if (!request.Succeeded()) {
            // Thrown into the catch below, so that a failed fetch and damaged data are logged in
            // the same way.
            throw std::runtime_error(request.Error());
        }
        unpacked = UnpackToFile(request.Body(), source, target);
    } catch (const std::exception& error) {
        Log::Write(failureLevel, UnpackFailure(source, error));
        return;
    }
    if (!unpacked.writeFailure.empty()) {
        // With a callback the caller still gets the bytes, so the failed write costs less and is
        // only a warning.
        Log::Write(onUnpacked ? LogLevel::Warning : failureLevel, unpacked.writeFailure);
    }
    if (onUnpacked) {
        onUnpacked(std::move(unpacked.bytes));
    }
}

}  // namespace

Unpacked UnpackToFile(std::string_view packed, const Path& compressFileName, const Path& decompressFileName) {
    // Decompressing comes before the write, so damaged data throws while the target is still
    // untouched.
    Unpacked unpacked{Gzip::Decompress(packed), {}};
    try {
        Files::Replace(decompressFileName, unpacked.bytes);
    } catch (const std::system_error& error) {
        unpacked.writeFailure = UnpackFailure(compressFileName, error);
    }
    return unpacked;
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended.
Routine DecompressToFileAsync(Path compressFileName, Path decompressFileName,
                              std::function<void(std::string)> onUnpacked,
                              std::function<bool(std::string_view)> isUnpackedAhead) {
    const auto request = Fetch(compressFileName);
    co_await request;
    // The body is offered only after a successful fetch. A failed one falls through to Unpack,
    // which logs it.
    if (isUnpackedAhead && request->Succeeded() && isUnpackedAhead(request->Body())) {
        co_return;
    }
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
        // The packed bytes are complete before Replace is called, so a failure to compress leaves
        // the target alone.
        Files::Replace(compressFileName, Gzip::Compress(*bytes));
    } catch (const std::exception& error) {
        Log::Warning("Cannot pack {}: {}", sourceFilePath.string(), error.what());
    }
}

}  // namespace Marlo::Utilities::ZipCompresser
