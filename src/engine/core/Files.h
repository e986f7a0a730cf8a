#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Path = std::filesystem::path;

namespace Files {

/// Where the player's files are kept. It exists once this returns.
const Path& DataFolder();
/// The baked content that ships with the program.
const Path& AssetsFolder();
/// The `assets` folder beside the folder of the running program.
Path DefaultAssetsFolder();

/// Whether a name from outside stays below the folder that it is joined to: it is not absolute, and none of its
/// steps is empty, "." or "..".
bool IsSafeRelativePath(std::string_view name);

/// The whole file, or none when it cannot be read.
std::optional<std::string> Read(const Path& file);

/// The one way to write a file: beside it, flushed to disk, then renamed over it. Makes missing folders.
/// Throws `std::system_error` on failure, and the old file is then still whole.
void Replace(const Path& file, std::string_view bytes);

}  // namespace Files
}  // namespace Engine
