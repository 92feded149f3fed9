#include "resources/downloads/FileApp.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/io/Files.h"

void FileApp::CheckDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) std::filesystem::create_directories(path, ec);
    if (ec) engine::LogError("cannot create the folder " + path.string() + ": " + ec.message());
}

bool FileApp::WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    if (path.has_parent_path()) CheckDirectory(path.parent_path());
    if (engine::files::WriteAtomically(path, bytes)) return true;
    engine::LogError("write failed: " + path.string());
    return false;
}

bool FileApp::WriteFileToDisk(const std::filesystem::path& path, std::string_view content) {
    return WriteFileToDisk(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

bool FileApp::AppendTextToFile(const std::filesystem::path& path, std::string_view text) {
    if (path.has_parent_path()) CheckDirectory(path.parent_path());
    if (engine::files::AppendText(path, text)) return true;
    engine::LogError("append failed: " + path.string());
    return false;
}

std::string FileApp::ReadLocalFileString(const std::filesystem::path& path) {
    if (!engine::files::Exists(path)) return {};
    auto text = engine::files::ReadAllText(path);
    if (!text) engine::LogError("cannot read " + path.string());
    return text ? *text : std::string();
}

std::string FileApp::ReadLocalFile(const std::filesystem::path& path) {
    if (!engine::files::Exists(path)) return {};
    std::ifstream in(path, std::ios::binary);
    std::string out, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out += line;
    }
    return out;
}
