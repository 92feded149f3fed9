// The package's panel templates are written compact: each holds the same document as its source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PackagedTemplates, EachIsItsSourcesDocumentInFewerBytes) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    // The sources the build gathers: the ui/ folders under src/ and the placeholders of assets/.
    std::map<std::string, fs::path> sources;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(src) / "src")) {
        const fs::path& p = e.path();
        if (p.extension() == ".json" && p.parent_path().filename() == "ui" &&
            p.filename().string().find(".prefab.") == std::string::npos)
            sources[p.filename().string()] = p;
    }
    // (The placeholders' folder is gone once every panel class has its own template.)
    const fs::path placeholders = fs::path(src) / "assets" / "ui" / "UIPrefabs";
    if (fs::is_directory(placeholders))
        for (const auto& e : fs::directory_iterator(placeholders))
            if (e.path().extension() == ".json") sources[e.path().filename().string()] = e.path();
    ASSERT_GT(sources.size(), 100u);
    size_t sourceBytes = 0, packagedBytes = 0;
    for (const auto& [name, source] : sources) {
        const fs::path packaged = fs::path(bin) / "package" / "UIPrefabs" / name;
        ASSERT_TRUE(fs::exists(packaged)) << name;
        const std::string a = Read(source), b = Read(packaged);
        EXPECT_EQ(nlohmann::json::parse(a), nlohmann::json::parse(b)) << name;
        EXPECT_EQ(b.find('\n'), std::string::npos) << name << " is written compact";
        sourceBytes += a.size();
        packagedBytes += b.size();
    }
    EXPECT_LT(packagedBytes * 10, sourceBytes * 7) << "the package's templates take well under the sources' bytes";
}

}  // namespace
