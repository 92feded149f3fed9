#pragma once
// The writable data folder and the read-only package folder, and confinement of names
// that come from servers or config to a folder.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::paths {

// Set from the command line (--data, --package); defaults: ./data and ./package.
void SetDataFolder(const std::filesystem::path& dir);
void SetPackageFolder(const std::filesystem::path& dir);
const std::filesystem::path& DataFolder();
const std::filesystem::path& PackageFolder();

// True when name is a relative path that stays inside its folder: no "..", no absolute
// path, no drive letter, no backslash, no NUL, not empty.
bool IsSafeRelativeName(std::string_view name);

// base / name when name is safe, nothing otherwise (and logs the refusal).
std::optional<std::filesystem::path> Confine(const std::filesystem::path& base, std::string_view name);

// True when p (after normalising . and ..) lies inside dir.
bool IsInside(const std::filesystem::path& p, const std::filesystem::path& dir);

}  // namespace engine::paths
