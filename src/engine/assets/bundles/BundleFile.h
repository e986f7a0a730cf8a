#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A bundle as it is stored: baked files under one name.
///
/// The bytes are a line "MARLO BUNDLE 1 " with the CRC-32 of all that follows it in eight hexadecimal digits, a line
/// of JSON with the name and each file's path and size, and then the files.
struct BundleFile {
    struct Entry {
        std::string path;  ///< With its ending, as in the assets folder.
        std::string bytes;
    };

    std::string name;
    std::vector<Entry> entries;

    std::string Encode() const;
    /// None when the bytes are cut short or changed, or a path would lead out of the bundle.
    static std::optional<BundleFile> Decode(std::string_view bytes);
};

}  // namespace Engine
