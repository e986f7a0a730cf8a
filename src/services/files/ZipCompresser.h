#pragma once

#include "engine/core/Files.h"
#include "engine/core/Routine.h"

/// Packs and unpacks gzip files. A failure is logged, and the target file then stays as it was.
namespace Marlo::Utilities::ZipCompresser {

/// Fetches the packed file through a web request, which also reaches into an app package, and then unpacks it within
/// one frame. `onUnpacked` is given the unpacked bytes, also when they cannot be written, which is then only a warning.
Engine::Routine DecompressToFileAsync(Engine::Path compressFileName, Engine::Path decompressFileName,
                                      std::function<void(std::string)> onUnpacked = {});

/// The same, blocking until it is done.
void DecompressToFile(const Engine::Path& compressFileName, const Engine::Path& decompressFileName);

/// Packs `sourceFilePath` into `compressFileName`.
void CompressToFile(const Engine::Path& compressFileName, const Engine::Path& sourceFilePath);

}  // namespace Marlo::Utilities::ZipCompresser
