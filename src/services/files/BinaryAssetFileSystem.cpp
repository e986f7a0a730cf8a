/*
 * Loads an object file whole and parses it into a graph.
 */
#include "services/files/BinaryAssetFileSystem.h"

#include <system_error>

namespace Marlo::Utilities::BinaryAssetFileSystem {

ObjectGraph ReadGraph(const Engine::Path& path) {
    // The size is tested before anything is loaded. For a missing file, file_size itself throws a
    // filesystem_error, which is a std::system_error.
    if (std::filesystem::file_size(path) > MAX_FILE_SIZE) {
        throw SerializationError("The object file is too large: " + path.string());
    }
    const std::optional<std::string> bytes = Engine::Files::Read(path);
    if (!bytes) {
        throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + path.string());
    }
    return Nrbf::Read(*bytes);
}

}  // namespace Marlo::Utilities::BinaryAssetFileSystem
