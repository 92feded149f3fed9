#include "resources/downloads/FileApp.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/io/Files.h"

void FileApp::CheckDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) std::filesystem::create_directories(path, ec);
    if (ec) engine::LogError("cannot create the folder " + path.string() + ": " + ec.message());
}

// A failed write is logged and answered false rather than thrown: the download loops that call it
// count the file as failed and go on with the next one, where an exception would end their
// routine and leave the download waiting for good.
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
    // A file that is there but cannot be read is no missing file: the caller hears of it.
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return *text;
}

std::string FileApp::ReadLocalFile(const std::filesystem::path& path) {
    if (!engine::files::Exists(path)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    // Lines end at LF, CR or CR LF; the breaks are dropped.
    std::string out;
    out.reserve(raw.size());
    for (char c : raw)
        if (c != '\r' && c != '\n') out += c;
    return out;
}
