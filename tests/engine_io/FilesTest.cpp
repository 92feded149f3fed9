/*
 * Exercises reading, writing, listing and deleting files in a real folder on disk. The fixture
 * gives each test its own temporary folder, so paths don't collide and leftovers go away with it.
 * Failures come back as false or an empty optional, and some tests capture the log to check that
 * an error was reported as well.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "TempDir.h"

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(FilesTest, WriteCreatesFoldersAndReplacesWholeContent) {
    const fs::path f = dir / "a/b/c.bin";
    ASSERT_TRUE(files::WriteAllText(f, "a much longer first content"));
    // Four bytes replace 27 characters, so a leftover tail of the first text would show in the
    // comparison. The zero in the middle checks that the length isn't taken from a terminator.
    ASSERT_TRUE(files::WriteAllBytes(f, files::Bytes{1, 2, 0, 3}));
    EXPECT_EQ(files::ReadAllBytes(f), (files::Bytes{1, 2, 0, 3}));
    ASSERT_TRUE(files::WriteAllText(f, ""));
    // An empty file reads as an empty string, which is not the same as the empty optional of a
    // missing file.
    EXPECT_EQ(files::ReadAllText(f), std::string());
}

TEST_F(FilesTest, AppendCreatesTheFileAndKeepsWhatIsThere) {
    const fs::path f = dir / "logs/CurDownLoad.txt";
    ASSERT_TRUE(files::AppendText(f, "12\n"));
    ASSERT_TRUE(files::AppendText(f, "中文\n"));
    EXPECT_EQ(files::ReadAllText(f), std::string("12\n中文\n"));
}

TEST_F(FilesTest, MissingFileReadsAsNothingWithoutCreatingIt) {
    engine::LogCapture log;
    const fs::path f = dir / "missing.txt";
    EXPECT_FALSE(files::Exists(f));
    EXPECT_FALSE(files::ReadAllText(f).has_value());
    EXPECT_FALSE(files::ReadAllBytes(f).has_value());
    EXPECT_FALSE(fs::exists(f));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "missing.txt"));
    EXPECT_TRUE(files::DeleteFile(f));  // already gone is fine
}

TEST_F(FilesTest, WriteIntoAFileInPlaceOfAFolderFails) {
    engine::LogCapture log;
    ASSERT_TRUE(files::WriteAllText(dir / "plain", "x"));
    // "plain" is a file, so it can't serve as the parent folder of the child; both ways of writing
    // must notice this and log it.
    EXPECT_FALSE(files::WriteAllText(dir / "plain/child.txt", "y"));
    EXPECT_FALSE(files::WriteAtomically(dir / "plain/child.txt", "y"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    const fs::path f = dir / "s/settings.json";
    ASSERT_TRUE(files::WriteAtomically(f, "old"));
    ASSERT_TRUE(files::WriteAtomically(f, "new"));
    EXPECT_EQ(files::ReadAllText(f), std::string("new"));
    EXPECT_FALSE(fs::exists(files::AtomicTempPath(f)));
}

TEST_F(FilesTest, DeleteAndList) {
    for (const char* n : {"r/b.txt", "r/a.txt", "r/sub/c.txt", "r/sub/deeper/d.txt"}) {
        ASSERT_TRUE(files::WriteAllText(dir / n, n));
    }
    // b.txt was written before a.txt, so this equality also needs a sorted result. Without the
    // recursive flag the two files in subfolders are left out.
    EXPECT_EQ(files::ListFiles(dir / "r"), (std::vector<fs::path>{dir / "r/a.txt", dir / "r/b.txt"}));
    EXPECT_EQ(files::ListFiles(dir / "r", true).size(), 4u);
    EXPECT_TRUE(files::ListFiles(dir / "nothing", true).empty());

    ASSERT_TRUE(files::DeleteFilesKeepFolders(dir / "r"));
    EXPECT_TRUE(files::ListFiles(dir / "r", true).empty());
    EXPECT_TRUE(files::DirectoryExists(dir / "r/sub/deeper"));

    EXPECT_FALSE(files::DeleteFile(dir / "r/sub"));  // a folder is not deleted as a file
    ASSERT_TRUE(files::DeleteFolder(dir / "r"));
    EXPECT_FALSE(files::DirectoryExists(dir / "r"));
    // Deleting a folder that is already gone counts as success.
    EXPECT_TRUE(files::DeleteFolder(dir / "r"));
}

}  // namespace
