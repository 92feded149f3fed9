// The file helpers: a shorter write leaves exactly the new bytes, lines are read joined, a
// missing file reads empty and is not created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "resources/downloads/FileApp.h"

namespace {

namespace fs = std::filesystem;

TEST(FileApp, WritesReadsAndLeavesMissingFilesAlone) {
    char tmpl[] = "/tmp/corv_fileapp_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    const fs::path f = dir / "sub" / "a.txt";
    ASSERT_TRUE(FileApp::WriteFileToDisk(f, std::string_view("a longer first text")));
    ASSERT_TRUE(FileApp::WriteFileToDisk(f, std::string_view("short")));
    EXPECT_EQ(FileApp::ReadLocalFileString(f), "short");
    ASSERT_TRUE(FileApp::WriteFileToDisk(f, std::string_view("12\n34\r\n")));
    EXPECT_EQ(FileApp::ReadLocalFile(f), "1234");
    ASSERT_TRUE(FileApp::WriteFileToDisk(f, std::string_view("12\r34\r")));
    EXPECT_EQ(FileApp::ReadLocalFile(f), "1234") << "a lone CR ends a line too";
    ASSERT_TRUE(FileApp::AppendTextToFile(dir / "new" / "log.txt", "x"));
    ASSERT_TRUE(FileApp::AppendTextToFile(dir / "new" / "log.txt", "y"));
    EXPECT_EQ(FileApp::ReadLocalFileString(dir / "new" / "log.txt"), "xy");
    EXPECT_EQ(FileApp::ReadLocalFileString(dir / "missing.txt"), "");
    EXPECT_EQ(FileApp::ReadLocalFile(dir / "missing.txt"), "");
    EXPECT_FALSE(fs::exists(dir / "missing.txt"));
    FileApp::CheckDirectory(dir / "x" / "y");
    EXPECT_TRUE(fs::is_directory(dir / "x" / "y"));
    // A file that is there but cannot be read (this process's memory file fails at offset 0)
    // is not a missing file: the caller hears of it.
    EXPECT_ANY_THROW(FileApp::ReadLocalFileString("/proc/self/mem"));
    EXPECT_ANY_THROW(FileApp::ReadLocalFile("/proc/self/mem"));
    fs::remove_all(dir);
}

}  // namespace
