/*
 * Keeps an ordered list of candidate folders and finds and saves files through it. A save first
 * tries to replace the copy that a lookup finds, then walks the candidates until one write
 * succeeds. Probing for a folder creates at most its last step and proves write access with a
 * small file. Callers must fill the list first, since an empty one finds and saves nothing.
 */
#include "framework/storage/DirectoryHelper.h"

#include <fstream>
#include <random>

#include "engine/system/Device.h"

namespace Orvin::DirectoryHelper {
namespace {

namespace fs = std::filesystem;

// One instance is shared through the runtime, so a folder that one caller adds is seen by the
// others.
struct Candidates {
    std::vector<Path> persistentDataPaths;
};

void EnsureFolder(const Path& folder) {
    if (!fs::exists(folder)) {
        Log::Info("creating directory: {}", folder.string());
        fs::create_directories(folder);
    }
}

bool TryWrite(const Path& file, std::string_view bytes) {
    try {
        // The relative path may hold subfolders of its own, so the file's direct parent is made,
        // not just the candidate folder.
        EnsureFolder(file.parent_path());
        Files::Replace(file, bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("couldn't save data to: {}", file.string());
        Log::Write(LogLevel::Error, error.what());
        return false;
    }
}

}  // namespace

std::vector<Path>& PersistentDataPaths() { return Runtime::Service<Candidates>().persistentDataPaths; }

std::optional<Path> PersistentDataPath() {
    return PersistentDataPaths().empty() ? std::nullopt : std::optional(PersistentDataPaths().front());
}

Path PersistentDataPathInternal() { return Files::DataFolder(); }

Path InternalDataPath() { return Files::DataFolder(); }

std::optional<Path> PersistentDataPathExternal() {
    if (!IsMobile(Device::Current().Platform())) {
        return std::nullopt;
    }
    using Place = std::pair<std::string_view, std::string_view>;
    // Tries /storage/sdcard0, /storage/sdcard1 and /mnt/sdcard in that order and stops at the
    // first that is writable.
    for (const auto& [mount, card] : {Place{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}}) {
        if (auto folder = GetPersistentDataPath({mount, card})) {
            return folder;
        }
    }
    return std::nullopt;
}

std::optional<Path> GetPersistentDataPath(std::initializer_list<std::string_view> components) {
    Path folder = "/";
    for (const std::string_view component : components) {
        // A component that begins with a slash would replace the path built so far, so each one
        // must be relative.
        folder /= component;
    }
    try {
        // For /mnt/sdcard the parent is /mnt. Without it nothing is created, and with it a missing
        // sdcard folder is made below.
        if (!fs::exists(folder.parent_path())) {
            return std::nullopt;
        }
        EnsureFolder(folder);
        if (IsDirectoryWritable(folder)) {
            return folder;
        }
        Log::Warning("persistent data path not writable: {}", folder.string());
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::Error, error.what());
    }
    return std::nullopt;
}

bool IsDirectoryWritable(const Path& folder) {
    // The random suffix makes a clash with an existing file unlikely, which matters because
    // opening the probe truncates a file of that name.
    const Path probe = folder / fmt::format("probe-{:08x}", std::random_device()());
    std::error_code error;
    // The folder passes only if the probe can be both created and removed. With the error code, a
    // failed removal gives false instead of an exception.
    return std::ofstream(probe).good() && fs::remove(probe, error);
}

std::optional<Path> GetPersistentFile(const Path& relativePath) {
    for (const Path& folder : PersistentDataPaths()) {
        if (FileExists(folder, relativePath)) {
            return folder / relativePath;
        }
    }
    return std::nullopt;
}

bool FileExists(const Path& folder, const Path& relativePath) {
    std::error_code error;
    return fs::is_regular_file(folder / relativePath, error);
}

bool SaveData(const Path& relativePath, std::string_view bytes) {
    const std::optional<Path> existing = GetPersistentFile(relativePath);
    // A copy in the second candidate is replaced there even though the first ranks higher. If that
    // write fails, the walk starts again from index 0.
    return (existing && TryWrite(*existing, bytes)) || SaveData(relativePath, bytes, 0);
}

bool SaveData(const Path& relativePath, std::string_view bytes, std::size_t firstIndex) {
    for (std::size_t index = firstIndex; index < PersistentDataPaths().size(); ++index) {
        if (TryWrite(PersistentDataPaths()[index] / relativePath, bytes)) {
            return true;
        }
    }
    // An empty list, or a first index past its end, also leads here.
    Log::Warning("couldn't save data to any persistent data path");
    return false;
}

}  // namespace Orvin::DirectoryHelper
