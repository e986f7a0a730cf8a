#pragma once

#include <string>
#include <string_view>

/// Small values by key that outlive the run, kept in "preferences.json" in the data folder.
/// A key that is missing, or holds another kind of value, reads as the fallback.
namespace Engine::Preferences {

std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes changes to disk now; otherwise that happens at the end of their frame. A failure is logged.
void Save();

/// Starts reading the file on a worker, so that the first use, which waits for it, need not read it in its frame.
/// A file far larger than the game ever writes is kept aside as damaged, unread.
void ReadAhead();

}  // namespace Engine::Preferences
