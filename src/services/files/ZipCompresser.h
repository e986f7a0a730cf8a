#pragma once

#include "engine/core/Files.h"
#include "engine/core/Routine.h"

/// Packs and unpacks gzip files. A failure is logged, and the target file then stays as it was.
namespace Marlo::Utilities::ZipCompresser {

/// Fetches the packed file through a web request, which also reaches into an app package, and then unpacks it within
/// one frame. `onUnpacked` is given the unpacked bytes, also when they cannot be written, which is then only a warning.
/// `isUnpackedAhead` is asked first, with the fetched bytes, whether a worker has already unpacked those very bytes;
/// when it says so, nothing more is done here, and the routine still ends in the frame in which it would have.
Engine::Routine DecompressToFileAsync(Engine::Path compressFileName, Engine::Path decompressFileName,
                                      std::function<void(std::string)> onUnpacked = {},
                                      std::function<bool(std::string_view)> isUnpackedAhead = {});

/// What UnpackToFile made of the packed bytes.
struct Unpacked {
    std::string bytes;
    std::string writeFailure;  ///< Why the file could not be written, as the warning to log; empty when it was.
};

/// Unpacks gzip bytes, from `compressFileName`, into `decompressFileName` without logging anything, so that a worker
/// can do it ahead of the routine. Throws std::runtime_error for bytes that are no gzip data.
Unpacked UnpackToFile(std::string_view packed, const Engine::Path& compressFileName,
                      const Engine::Path& decompressFileName);

/// The same, blocking until it is done.
void DecompressToFile(const Engine::Path& compressFileName, const Engine::Path& decompressFileName);

/// Packs `sourceFilePath` into `compressFileName`.
void CompressToFile(const Engine::Path& compressFileName, const Engine::Path& sourceFilePath);

}  // namespace Marlo::Utilities::ZipCompresser
