#include "engine/core/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Files {
namespace {

/// A variable of the environment that names a folder from the root; an empty or relative one counts as unset.
std::optional<Path> FolderOf(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !Path(value).is_absolute()) {
        return std::nullopt;
    }
    return Path(value);
}

Path UserDataFolder() {
    const std::string none = "There is no folder for the player's data: ";
    std::optional<Path> base = FolderOf("XDG_DATA_HOME");
    if (const std::optional<Path> home = FolderOf("HOME"); !base && home) {
        base = *home / ".local" / "share";
    }
    if (!base) {
        throw std::runtime_error(none + "neither XDG_DATA_HOME nor HOME names a folder");
    }
    Path folder = (*base / "marlo").lexically_normal();
    if (const std::optional<std::string> problem = CheckWritableFolder(folder)) {
        throw std::runtime_error(none + *problem);
    }
    return folder;
}

struct Folders : System {
    Folders() {
        std::error_code ignored;  // Whoever writes there reports the failure.
        std::filesystem::create_directories(data, ignored);
    }
    ~Folders() override {
        if (lock >= 0) {
            close(lock);
        }
    }

    Path data = Runtime::Options().dataFolder.empty() ? UserDataFolder()
                                                      : std::filesystem::absolute(Runtime::Options().dataFolder);
    int lock = -1;  ///< Held while the run has the data folder to itself.
};

thread_local int syncsOnThisThread = 0;

class Descriptor {
public:
    /// Never waits on a pipe, and refuses what is not a file.
    Descriptor(const Path& path, int flags)
        : m_path(path), m_number(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {
        Check(m_number >= 0);
        struct stat status {};
        if (fstat(m_number, &status) == 0 && !S_ISREG(status.st_mode)) {
            close(m_number);
            throw std::system_error(EINVAL, std::generic_category(),
                                    "Cannot write " + m_path.string() + ", which is no file");
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(m_number); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_number, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }
    void Flush() const {
        ++syncsOnThisThread;
        Check(fsync(m_number) == 0);
    }

private:
    void Check(bool isOk) const {
        if (!isOk) {
            throw std::system_error(errno, std::generic_category(), "Cannot write " + m_path.string());
        }
    }

    Path m_path;
    int m_number;
};

/// The files being written in the background. Readers on any thread wait here, so they never see a file that is
/// under way, and the clock of a replay cannot change what they read.
class PendingWrites {
public:
    static PendingWrites& Get() {
        static PendingWrites pending;
        return pending;
    }

    void Add(const Path& file) {
        const std::scoped_lock lock(m_mutex);
        m_files.insert(Key(file));
    }
    void Finish(const Path& file, std::optional<std::string> failure) {
        {
            const std::scoped_lock lock(m_mutex);
            m_files.erase(m_files.find(Key(file)));
            if (failure) {
                m_failures.push_back(std::move(*failure));
            }
        }
        m_finished.notify_all();
    }
    void Await(const std::optional<Path>& file) {
        std::unique_lock lock(m_mutex);
        if (file) {
            m_finished.wait(lock, [&, key = Key(*file)] { return !m_files.contains(key); });
        } else {
            m_finished.wait(lock, [&] { return m_files.empty(); });
        }
    }
    std::vector<std::string> TakeFailures() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_failures, {});
    }

private:
    static Path Key(const Path& file) { return std::filesystem::absolute(file).lexically_normal(); }

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::multiset<Path> m_files;
    std::vector<std::string> m_failures;
};

/// Starts the background writes one after another, logs their failures, and lets the run end only once they are done.
struct BackgroundWriter : System {
    void OnPhase(Phase phase) override {
        if (phase == Phase::Background) {
            ReportFailures();
        }
    }
    void OnShutdown() override {
        AwaitWrites();
        ReportFailures();
    }
    ~BackgroundWriter() override { AwaitWrites(); }

    static void ReportFailures() {
        for (const std::string& failure : PendingWrites::Get().TakeFailures()) {
            Log::Error("{}", failure);
        }
    }

    std::shared_future<bool> Start(const Path& file, std::function<std::string()> bytes) {
        PendingWrites::Get().Add(file);
        last = Background::Run([previous = std::move(last), file, bytes = std::move(bytes)] {
                   if (previous.valid()) {
                       previous.wait();
                   }
                   std::optional<std::string> failure;
                   try {
                       Replace(file, bytes());
                   } catch (const std::exception& error) {
                       failure = fmt::format("{} is not written: {}", file.string(), error.what());
                   }
                   const bool isOk = !failure;
                   PendingWrites::Get().Finish(file, std::move(failure));
                   return isOk;
               }).share();
        return last;
    }

    std::shared_future<bool> last;  ///< Whether the last write asked for holds its bytes, once it is over.
};

}  // namespace

const Path& DataFolder() { return Runtime::Service<Folders>().data; }

void HoldDataFolder() {
    Folders& folders = Runtime::Service<Folders>();
    if (folders.lock >= 0) {
        return;
    }
    const Path file = folders.data / ".lock";
    const int number = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (number >= 0 && flock(number, LOCK_EX | LOCK_NB) == 0) {
        folders.lock = number;
        return;
    }
    const int error = errno;
    if (number >= 0) {
        close(number);
    }
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("The data folder {} is in use by another copy of the game. Close that "
                        "copy, or give this one another folder with --data-dir.",
                        folders.data.string()));
    }
    // A file system that keeps no locks must not keep the player from playing.
    Log::Warning("The data folder {} cannot be held against a second copy of the game: {}", folders.data.string(),
                 std::strerror(error));
}

std::optional<std::string> CheckWritableFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(std::filesystem::status(folder, error))) {
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
            return fmt::format("\"{}\" is not a folder", folder.string());
        }
        return fmt::format("the folder \"{}\" cannot be made", folder.string());
    }
    const Path probe = folder / fmt::format(".marlo-write-test-{}", getpid());
    const int number = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0600);
    if (number < 0) {
        return fmt::format("the folder \"{}\" cannot be written in", folder.string());
    }
    close(number);
    unlink(probe.c_str());
    return std::nullopt;
}

const Path& AssetsFolder() { return Runtime::Options().assetFolders.back(); }

Path DefaultAssetsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    return (Path(programFolder ? programFolder.get() : ".") / ".." / "assets").lexically_normal();
}

bool IsSafeRelativePath(std::string_view name) {
    const std::string framed = "/" + std::string(name) + "/";
    const auto holds = [&](std::string_view part) { return framed.find(part) != std::string::npos; };
    return !holds("//") && !holds("/./") && !holds("/../") && !holds({"\0", 1});
}

std::optional<std::string> Read(const Path& file) {
    const std::optional<OpenFile> opened = OpenFile::Open(file);
    return opened ? opened->ReadAll() : std::nullopt;
}

std::optional<OpenFile> OpenFile::Open(const Path& file) {
    AwaitWrites(file);
    const int number = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (number < 0 || fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (number >= 0) {
            close(number);
        }
        return std::nullopt;
    }
    return OpenFile(number, static_cast<std::uint64_t>(status.st_size));
}

bool IsForbidden(const Path& file) {
    const int number = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (number >= 0) {
        close(number);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : m_number(std::exchange(other.m_number, -1)), m_size(std::exchange(other.m_size, 0)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    std::swap(m_number, other.m_number);  // The other closes this one's file when it goes.
    std::swap(m_size, other.m_size);
    return *this;
}

OpenFile::~OpenFile() {
    if (m_number >= 0) {
        close(m_number);
    }
}

std::optional<std::string> OpenFile::Read(std::uint64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        const ssize_t got = pread(m_number, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (got == 0 || (got < 0 && errno != EINTR)) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    return bytes;
}

namespace {

Path DraftOf(const Path& file) { return file.string() + ".tmp"; }

/// Writes the bytes beside the file, where `Put` and `PutWithoutReplacing` rename them from; a draft that cannot be
/// written whole is removed.
Path WriteDraft(const Path& file, std::string_view bytes, bool isFlushed) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Path draft = DraftOf(file);
    try {
        const Descriptor descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC);
        descriptor.Write(bytes);
        if (isFlushed) {
            descriptor.Flush();
        }
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    return draft;
}

/// Writes beside the file and renames over it, so that a reader finds the old bytes or the new, never part of them.
void Put(const Path& file, std::string_view bytes, bool isFlushed) {
    const Path draft = WriteDraft(file, bytes, isFlushed);
    try {
        std::filesystem::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

/// Writes beside the file, removes the file and renames the draft to its name, so that the rename replaces nothing: a
/// file system that flushes a file renamed over another (ext4 does) would otherwise have the writer wait for the disk
/// whenever another thread or program syncs while the disk is busy, up to a second. A reader that finds no file takes
/// the draft, which is whole once it is written; the draft of a write that failed is removed, and the file stands.
void PutWithoutReplacing(const Path& file, std::string_view bytes) {
    const Path draft = WriteDraft(file, bytes, false);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::rename(draft, file);
}

}  // namespace

void Replace(const Path& file, std::string_view bytes) { Put(file, bytes, true); }

void Append(const Path& file, std::string_view bytes) {
    constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW;
    try {
        Descriptor(file, FLAGS).Write(bytes);
        return;
    } catch (const std::system_error&) {
        std::error_code ignored;
        const std::filesystem::file_status status = std::filesystem::symlink_status(file, ignored);
        if (std::filesystem::is_symlink(status)) {
            Replace(file, Read(file).value_or(std::string()));
        } else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            Log::Warning("{} is no file, and is kept as {}", file.string(), MoveAside(file).string());
        } else {
            throw;
        }
    }
    Descriptor(file, FLAGS).Write(bytes);
}

Path MoveAside(const Path& file) {
    Path aside = file.string() + ".bad";
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.bad{}", file.string(), number);
    }
    std::filesystem::rename(file, aside);
    return aside;
}

std::shared_future<bool> ReplaceInBackground(const Path& file, std::function<std::string()> bytes) {
    return Runtime::Service<BackgroundWriter>().Start(file, std::move(bytes));
}

void AwaitWrites(const Path& file) { PendingWrites::Get().Await(file); }

void AwaitWrites() { PendingWrites::Get().Await(std::nullopt); }

int SyncsOnThisThread() { return syncsOnThisThread; }

bool DurableFile::Exists() const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(m_file, ignored)) || HasFreshCopy();
}

bool DurableFile::HasFreshCopy() const {
    std::error_code ignored;
    return std::ranges::any_of(std::array{Fresh(), DraftOf(Fresh())}, [&](const Path& copy) {
        return std::filesystem::exists(std::filesystem::symlink_status(copy, ignored));
    });
}

std::optional<std::string> DurableFile::Read(const std::function<bool(std::string_view)>& isWhole) {
    std::error_code ignored;
    // A draft of the fresh copy is newer than the fresh copy: the run was killed before the draft took its name.
    for (const Path& copy : {DraftOf(Fresh()), Fresh()}) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy, ignored))) {
            continue;
        }
        if (std::optional<std::string> fresh = Files::Read(copy); fresh && isWhole(*fresh)) {
            m_unsynced = fresh;
            StartSync();
            return fresh;
        }
        Log::Warning("{} was cut short and is passed over", copy.string());
        std::filesystem::remove(copy, ignored);
    }
    return Files::Read(m_file);
}

void DurableFile::Write(std::string bytes) {
    PutWithoutReplacing(Fresh(), bytes);
    m_unsynced = std::move(bytes);
    if (!m_syncing.valid()) {
        StartSync();
    }
}

void DurableFile::Step() {
    // On the engine's clock the sync is taken in at its frame, waited for if need be, so that a replay tells of a
    // failure in the same frame on any machine. On the real clock a sync that a disk far behind holds up (seconds,
    // while it writes back gigabytes) is taken in once it is done, and the frames meanwhile do not wait for it.
    if (m_syncing.valid() && ++m_framesSyncing >= FRAMES_TO_SYNC &&
        (Time::IsSimulated() || m_syncing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        TakeInSync();
    }
    if (m_unsynced && !m_syncing.valid()) {
        StartSync();
    }
}

void DurableFile::Flush() {
    if (m_syncing.valid()) {
        TakeInSync();
    }
    if (m_unsynced) {
        StartSync();
        TakeInSync();
    }
}

Path DurableFile::MoveAside() {
    Flush();
    const Path aside = Files::MoveAside(m_file);
    RemoveFresh();
    return aside;
}

void DurableFile::StartSync() {
    m_framesSyncing = 0;
    // On a worker of its own, so that a sync never queues behind the pictures of a room being decoded.
    m_syncing = Background::RunAlone([file = m_file, bytes = *std::exchange(m_unsynced, std::nullopt)] {
        try {
            Replace(file, bytes);
            return std::optional<std::string>();
        } catch (const std::system_error& error) {
            return std::optional<std::string>(error.what());
        }
    });
}

void DurableFile::TakeInSync() {
    m_syncFailure = m_syncing.get();
    m_syncing = {};
    if (!m_syncFailure && !m_unsynced) {
        // The file holds what the fresh copy does, and is on disk.
        RemoveFresh();
    }
}

void DurableFile::RemoveFresh() const {
    std::error_code ignored;
    std::filesystem::remove(Fresh(), ignored);
    std::filesystem::remove(DraftOf(Fresh()), ignored);
}

}  // namespace Engine::Files
