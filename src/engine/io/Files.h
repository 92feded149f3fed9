#pragma once
// File helpers over std::filesystem. Every failure is logged with the path and reported
// through the result; nothing throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// True for an existing regular file (or a link to one).
bool Exists(const fs::path& file);
bool DirectoryExists(const fs::path& dir);
// Creates dir with its missing parents; true when it exists afterwards.
bool CreateDirectories(const fs::path& dir);

// Nothing (and logged) when the file is missing or unreadable.
std::optional<Bytes> ReadAllBytes(const fs::path& file);
std::optional<std::string> ReadAllText(const fs::path& file);

// Creates the parent folders, then replaces the file's content with exactly `data`.
bool WriteAllBytes(const fs::path& file, std::span<const uint8_t> data);
bool WriteAllText(const fs::path& file, std::string_view text);

// Writes a sibling temporary file, flushes it to disk and renames it over `file`, so the
// file holds either the old or the new content whatever happens in between.
bool WriteAtomically(const fs::path& file, std::span<const uint8_t> data);
bool WriteAtomically(const fs::path& file, std::string_view text);
// Name of the temporary file WriteAtomically uses for `file`.
fs::path AtomicTempPath(const fs::path& file);

// Creates the parent folders and the file when missing, then appends.
bool AppendText(const fs::path& file, std::string_view text);

// True when the file is gone afterwards (a missing file is not an error).
bool DeleteFile(const fs::path& file);
// Removes the folder and everything below it; true when it is gone afterwards.
bool DeleteFolder(const fs::path& dir);
// Removes every file below dir and keeps the folders themselves.
bool DeleteFilesKeepFolders(const fs::path& dir);

// Regular files in dir (below it too when recursive), sorted by path; empty when dir is missing.
std::vector<fs::path> ListFiles(const fs::path& dir, bool recursive = false);

}  // namespace engine::files
