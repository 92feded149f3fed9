/*
 * Sends the game log into an empty folder named after the running test and reads back what was
 * written there. The constructor and destructor both flush the logger, switch the data folder and
 * then renew the log writer, in that order.
 */
#pragma once
// The game log's day files, written into a folder of the running test's own while it lives.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "common/LoggerHelper.h"
#include "engine/Paths.h"

namespace test_support {

class GameLogFile {
public:
    GameLogFile()
        : dir_(std::filesystem::temp_directory_path() /
               ("corv_gamelog_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          prev_(engine::paths::DataFolder()) {
        // Clears what an aborted earlier run of the same test may have left, which Text() would
        // otherwise return too.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Tavik::Util::LoggerHelper::Flush();
        engine::paths::SetDataFolder(dir_);
        Tavik::Util::LoggerHelper::Newm_logWriter();
    }
    ~GameLogFile() {
        Tavik::Util::LoggerHelper::Flush();
        engine::paths::SetDataFolder(prev_);
        Tavik::Util::LoggerHelper::Newm_logWriter();
        std::filesystem::remove_all(dir_);
    }
    GameLogFile(const GameLogFile&) = delete;
    GameLogFile& operator=(const GameLogFile&) = delete;
    // Every line written so far, of every day file.
    std::string Text() const {
        Tavik::Util::LoggerHelper::Flush();
        std::string text;
        std::error_code ec;
        // With an error_code, a missing log folder gives an empty range instead of an exception,
        // so the text is then empty.
        for (const auto& f : std::filesystem::directory_iterator(dir_ / "log", ec)) {
            std::ifstream in(f.path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), {});
        }
        return text;
    }

private:
    std::filesystem::path dir_, prev_;
};

}  // namespace test_support
