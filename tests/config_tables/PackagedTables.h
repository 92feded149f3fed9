#pragma once
// The package's config tables (assets/config as the build packs them), loaded as the client loads
// them, for tests of a feature's demo rows: a fresh data folder per process, the package folder of
// the build, the loader run until it has every table. Construct it after the feature's fixture set
// up its state; destroying it removes the data folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/DownLoadFile.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "engine/Paths.h"

namespace config_tables_test {

class PackagedTables {
public:
    explicit PackagedTables(const std::string& tag)
        : data_(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(data_);
        engine::paths::SetDataFolder(data_);
        const char* bin = std::getenv("CORV_BINARY_DIR");
        engine::paths::SetPackageFolder(std::filesystem::path(bin ? bin : ".") / "package");
        manager_.SetFetcher(&fetcher_);
        manager_.LoadFromLocal();
        for (int i = 0; i < 200 && !manager_.isLoadComplate(); ++i) fetcher_.Update();
        EXPECT_TRUE(manager_.isLoadComplate());
    }
    ~PackagedTables() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    PackagedTables(const PackagedTables&) = delete;
    PackagedTables& operator=(const PackagedTables&) = delete;

    bool Loaded() { return manager_.isLoadComplate(); }

    // Every ";" entry of text is two numbers (an empty text is no list).
    static bool Pairs(std::string_view text) {
        if (text.empty()) return true;
        bool ok = true;
        config::ForEachPiece(text, ';', [&ok](std::string_view e) {
            const auto parts = config::SplitKeep(e, ',');
            ok = ok && parts.size() == 2 && !parts[0].empty() && !parts[1].empty() &&
                 parts[0].find_first_not_of("-0123456789") == std::string::npos &&
                 parts[1].find_first_not_of("-0123456789") == std::string::npos;
        });
        return ok;
    }

private:
    std::filesystem::path data_;
    config::ConfigFileFetcher fetcher_;
    LoadConfigManager manager_;
};

}  // namespace config_tables_test
