#include "resources/update/UpdateStep_CheckVersionNum.h"

#include <cctype>
#include <charconv>

#include "engine/Log.h"
#include "engine/io/Files.h"

std::optional<int> UpdateStep_CheckVersionNum::ParseVersionText(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> UpdateStep_CheckVersionNum::ServerVersion(std::string_view text) {
    auto v = ParseVersionText(text);
    if (!v) engine::LogError("UpdateStep_CheckVersionNum: server version.txt is no number: \"" +
                             std::string(text.substr(0, 64)) + "\"");
    return v;
}

int UpdateStep_CheckVersionNum::LocalVersion(std::string_view text) {
    auto v = ParseVersionText(text);
    if (!v) {
        engine::LogWarning("UpdateStep_CheckVersionNum: local version text is no number: \"" +
                           std::string(text.substr(0, 64)) + "\"; read as 0");
        return 0;
    }
    return *v;
}

bool UpdateStep_CheckVersionNum::DeleteFolder(const std::filesystem::path& dir) {
    if (!engine::files::DirectoryExists(dir)) return true;
    if (engine::files::DeleteFilesKeepFolders(dir)) return true;
    engine::LogError("UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧资源异常==>deleteDirectory:" +
                     dir.string());
    return false;
}
