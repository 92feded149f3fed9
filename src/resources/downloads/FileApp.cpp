#include "resources/downloads/FileApp.h"

#include "engine/Log.h"
#include "engine/io/Files.h"

bool FileApp::WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (engine::files::WriteAtomically(path, bytes)) return true;
    engine::LogError("write failed: " + path.string());
    return false;
}

bool FileApp::AppendTextToFile(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (engine::files::AppendText(path, text)) return true;
    engine::LogError("append failed: " + path.string());
    return false;
}
