#pragma once

#include <filesystem>
#include <functional>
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

/// The whole file, or none when it cannot be read. A background write to it is waited for.
std::optional<std::string> Read(const Path& file);

/// The one way to write a file: beside it, flushed to disk, then renamed over it. Makes missing folders.
/// Throws `std::system_error` on failure, and the old file is then still whole.
void Replace(const Path& file, std::string_view bytes);

/// Renames a file that cannot be understood to "NAME.bad", or "NAME.bad2" and so on, never over an earlier one,
/// and returns the new name. Throws `std::system_error` when it cannot, and the file then stays where it was.
Path MoveAside(const Path& file);

/// `Replace` on another thread, with the bytes that `bytes` makes there, for a file too slow to make in a frame.
/// Such writes reach the disk in the order in which they were asked for, and all have by the end of the run. A
/// failure is logged in a later frame. Main thread only.
void ReplaceInBackground(const Path& file, std::function<std::string()> bytes);
/// Waits until the background writes to this file are on disk; from any thread.
void AwaitWrites(const Path& file);
/// Waits until every background write is on disk, so that a file written next cannot get there before them.
void AwaitWrites();

}  // namespace Files
}  // namespace Engine
