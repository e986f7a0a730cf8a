#pragma once

#include "framework/Orvin.h"

/// Finds writable data folders and writes files below them. Failures are logged, never thrown.
namespace Orvin::DirectoryHelper {

/// The candidate folders, best first. Empty until a caller adds to it.
std::vector<Path>& PersistentDataPaths();
/// The first candidate.
std::optional<Path> PersistentDataPath();

/// Both are the engine's data folder.
Path PersistentDataPathInternal();
Path InternalDataPath();
/// A phone's memory card, if it has a writable one. None on a desktop, whose `/mnt` belongs to the system: looking
/// for a card there would make `/mnt/sdcard` for a game run as root.
std::optional<Path> PersistentDataPathExternal();

/// The absolute folder with these components, made if only its last step is missing. None unless it is writable.
std::optional<Path> GetPersistentDataPath(std::initializer_list<std::string_view> components);
bool IsDirectoryWritable(const Path& folder);

/// The file in the first candidate folder that has it.
std::optional<Path> GetPersistentFile(const Path& relativePath);
bool FileExists(const Path& folder, const Path& relativePath);

/// Replaces the file where it is, or else writes it to the first candidate that takes it.
bool SaveData(const Path& relativePath, std::string_view bytes);
/// Tries the candidates from `firstIndex` on.
bool SaveData(const Path& relativePath, std::string_view bytes, std::size_t firstIndex);

}  // namespace Orvin::DirectoryHelper
