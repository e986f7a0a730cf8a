#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Background.h"

namespace Engine {

using Path = std::filesystem::path;

namespace Files {

/// Where the player's files are kept: the run's own folder, or else "marlo" in the user's data folder, which is
/// `XDG_DATA_HOME` when that names a folder from the root, or else "~/.local/share". It exists once this returns;
/// throws, saying why, when the user has no data folder that the game can write in.
const Path& DataFolder();
/// Holds the data folder for this run, so that a second copy of the game on it is refused. The system lets go of it
/// when the run ends, however it ends. Throws, saying so, when another copy holds it.
void HoldDataFolder();
/// Makes the folder when it is missing; why the game cannot keep files in it, or none when it can.
std::optional<std::string> CheckWritableFolder(const Path& folder);
/// The baked content that ships with the program.
const Path& AssetsFolder();
/// The `assets` folder beside the folder of the running program.
Path DefaultAssetsFolder();

/// Whether a name from outside stays below the folder that it is joined to: it is not absolute, and none of its
/// steps is empty, "." or "..".
bool IsSafeRelativePath(std::string_view name);

/// The whole file, or none when it cannot be read. A background write to it is waited for. What is not a file, such
/// as a pipe, reads as none without waiting.
std::optional<std::string> Read(const Path& file);
/// Whether there is a file that this user may not open, such as one whose mode lets only another user read it. What it
/// holds may be whole, so it is not damage.
bool IsForbidden(const Path& file);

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

/// Adds the bytes at the end of the file, which is made when missing. A link in its place is first replaced by a file
/// that holds what the link led to, so nothing is written through it, and anything else that is not a file is moved
/// aside as `MoveAside` does. Throws `std::system_error` on failure.
void Append(const Path& file, std::string_view bytes);

/// Renames a file that cannot be understood to "NAME.bad", or "NAME.bad2" and so on, never over an earlier one,
/// and returns the new name. Throws `std::system_error` when it cannot, and the file then stays where it was.
Path MoveAside(const Path& file);

/// `Replace` on another thread, with the bytes that `bytes` makes there, for a file too slow to make in a frame.
/// Such writes reach the disk in the order in which they were asked for, and all have by the end of the run. A
/// failure is logged in a later frame. The result tells, once the write is over, whether the file holds the bytes.
/// Main thread only.
std::shared_future<bool> ReplaceInBackground(const Path& file, std::function<std::string()> bytes);
/// Waits until the background writes to this file are on disk; from any thread.
void AwaitWrites(const Path& file);
/// Waits until every background write is on disk, so that a file written next cannot get there before them.
void AwaitWrites();

/// How many files this thread has flushed to disk, which can take a frame's time on a busy disk.
int SyncsOnThisThread();

/// A small file that the player must not lose, such as the save. `Write` puts the whole of it down at once, beside the
/// file as "NAME.new" and unflushed, which is all that a killed process needs (drafted as "NAME.new.tmp", which takes
/// that name once the last fresh copy is gone, so that no write in a frame replaces a file); a thread of their own then
/// makes it durable with `Replace`, so the file itself is replaced only by bytes that are on disk. On the engine's
/// clock that thread is waited for `FRAMES_TO_SYNC` frames later, at `Step`, so what it did is known in the same frame
/// on any machine; on the real clock it is taken in at the first `Step` from then on that finds it done. Writes made in
/// the meantime go on disk together, in the next sync. Main thread only.
class DurableFile {
public:
    /// Half a second to a second of play, which a sync on a busy disk seldom takes.
    static constexpr int FRAMES_TO_SYNC = 30;

    explicit DurableFile(Path file) : m_file(std::move(file)) {}
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;
    ~DurableFile() { Flush(); }

    const Path& File() const { return m_file; }
    /// Where a write goes first.
    Path Fresh() const { return m_file.string() + ".new"; }
    bool Exists() const;
    /// Whether a killed run left a copy that is newer than the file.
    bool HasFreshCopy() const;
    /// What was last written: a whole fresh copy that a killed run left, which then goes on disk as the file, or else
    /// the file. `isWhole` tells a whole copy from one that a machine's crash cut short, which is passed over.
    std::optional<std::string> Read(const std::function<bool(std::string_view)>& isWhole);
    /// Throws `std::system_error` when the bytes cannot be put down, and what was written before is then still whole.
    void Write(std::string bytes);
    /// Once a frame: takes in the sync that has had its frames, and starts the next.
    void Step();
    /// Waits until everything written is on disk, making it so on this thread if need be.
    void Flush();
    /// Why the last sync that was taken in failed; none once one works.
    const std::optional<std::string>& SyncFailure() const { return m_syncFailure; }
    /// Renames the file aside as `MoveAside` does, once what was written is on disk; the fresh copy goes too.
    Path MoveAside();

private:
    void StartSync();
    void TakeInSync();
    void RemoveFresh() const;

    Path m_file;
    std::optional<std::string> m_unsynced;  ///< What the fresh copy holds and no sync has taken yet.
    Background::Future<std::optional<std::string>> m_syncing;
    int m_framesSyncing = 0;
    std::optional<std::string> m_syncFailure;
};

}  // namespace Files
}  // namespace Engine
