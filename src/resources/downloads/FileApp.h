#pragma once
// File writes of the downloads: a whole file goes to a temporary name first and is renamed
// over the target, so a crash never leaves half a file under the real name.
#include <filesystem>
#include <span>
#include <string_view>

class FileApp {
public:
    static bool WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static bool AppendTextToFile(const std::filesystem::path& path, std::string_view text);
};
