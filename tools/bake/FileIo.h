#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Both throw when the file cannot be read or written.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below `folder`, sorted, without hidden ones. Empty when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace Bake
