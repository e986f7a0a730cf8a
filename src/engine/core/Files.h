#pragma once

#include <cstdint>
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

/// A file held open for reading. It keeps the bytes that it had when it was opened, even once it has been replaced,
/// so that it can be read later and on another thread.
class OpenFile {
public:
    /// None when it is not a file that can be read. A background write to it is waited for first.
    static std::optional<OpenFile> Open(const Path& file);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    std::uint64_t Size() const { return m_size; }
    /// The `count` bytes from `offset`, or none when they cannot all be read.
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const;
    std::optional<std::string> ReadAll() const { return Read(0, m_size); }

private:
    OpenFile(int number, std::uint64_t size) : m_number(number), m_size(size) {}

    int m_number = -1;
    std::uint64_t m_size = 0;
};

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
