#pragma once
// File operations of the update texts, the legacy checker and the downloads. A whole file goes
// to a temporary name first and is renamed over the target, so a crash never leaves half a
// file under the real name.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class FileApp {
public:
    // Creates the folder (with its parents) when missing.
    static void CheckDirectory(const std::filesystem::path& path);
    // The file holds exactly these bytes or this text afterwards; false (logged) on an error.
    static bool WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content);
    static bool AppendTextToFile(const std::filesystem::path& path, std::string_view text);
    // The whole text; empty when the file does not exist (nothing is created). A file that is
    // there but cannot be read throws, as it does for ReadLocalFile.
    static std::string ReadLocalFileString(const std::filesystem::path& path);
    // The lines (ended by LF, CR or CR LF) joined with nothing between them; empty when missing.
    static std::string ReadLocalFile(const std::filesystem::path& path);
};
