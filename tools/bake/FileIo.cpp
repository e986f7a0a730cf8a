/*
 * Reads and writes whole files as bytes, and lists a folder tree in a fixed order.
 */
#include "bake/FileIo.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which does no harm: the result is an empty
    // string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // The write may only have reached the stream's buffer, so a full disk can first show here.
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order. Sorting gives planning the same sequence on each run.
    std::ranges::sort(files);
    return files;
}

}  // namespace Bake
