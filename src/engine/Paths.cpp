/*
 * Holds the data and package folders in function-local statics and judges names and paths by their
 * text, without asking the disk whether anything exists. The setters store absolute paths, so a
 * later change of working directory does not move them. Confine joins a name to a base only once
 * IsSafeRelativeName accepts it, while IsInside compares two whole paths.
 */
#include "engine/Paths.h"

#include "engine/Log.h"

namespace engine::paths {
namespace {
std::filesystem::path& DataSlot() {
    static std::filesystem::path p = std::filesystem::absolute("data");
    return p;
}
std::filesystem::path& PackageSlot() {
    static std::filesystem::path p = std::filesystem::absolute("package");
    return p;
}
}  // namespace

void SetDataFolder(const std::filesystem::path& dir) { DataSlot() = std::filesystem::absolute(dir).lexically_normal(); }
void SetPackageFolder(const std::filesystem::path& dir) {
    PackageSlot() = std::filesystem::absolute(dir).lexically_normal();
}
const std::filesystem::path& DataFolder() { return DataSlot(); }
const std::filesystem::path& PackageFolder() { return PackageSlot(); }

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.front() == '/') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letter
    size_t start = 0;
    // Checks the pieces between slashes one by one: "a/../b" is refused at its second piece, while
    // "a..b" passes, since only a piece equal to ".." counts.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Confine(const std::filesystem::path& base, std::string_view name) {
    if (!IsSafeRelativeName(name)) {
        LogErrorF("refused file name outside its folder: \"{}\"", name);
        return std::nullopt;
    }
    return base / std::filesystem::path(std::string(name));
}

bool IsInside(const std::filesystem::path& p, const std::filesystem::path& dir) {
    auto a = std::filesystem::absolute(p).lexically_normal();
    auto b = std::filesystem::absolute(dir).lexically_normal();
    auto rel = a.lexically_relative(b);
    // Empty means there is no relative form, as between two drives. A path equal to dir gives "."
    // and counts as inside; /data2 against /data gives "../data2" and does not.
    if (rel.empty()) return false;
    auto first = *rel.begin();
    return first != ".." && !rel.is_absolute();
}

}  // namespace engine::paths
