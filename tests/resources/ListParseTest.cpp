// Resource-list lines.
#include <gtest/gtest.h>

#include "resources/downloads/GameFileVersionConfig.h"

// Feeds one text of good and bad lines to ParseFileList. Three or four fields with a numeric size
// make an entry, a missing priority reads 0, and an empty name, a climbing path or a fifth field
// costs only that line.
TEST(FileList, LinesFieldsAndRefusals) {
    auto list = resources::ParseFileList(
        "filename,md5text,fileSize\n/a.corvpak,abc,10,2\r\n/b.corvpak,def,5\n,x,1\n/c.corvpak,m,notnum\n/../up,m,1\n"
        "/d.corvpak,m,1,2,3\n",
        0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].filename, "/a.corvpak");
    EXPECT_EQ(list[0].md5text, "abc");
    EXPECT_EQ(list[0].fileSize, 10);
    EXPECT_EQ(list[0].priority, 2);
    EXPECT_EQ(list[0].useLocal, 0);
    EXPECT_EQ(list[0].Key(), "a.corvpak");
    EXPECT_EQ(list[1].priority, 0);
    EXPECT_EQ(resources::ParseFileList("/a,b,1\n", 1, 0).size(), 0u);
}
