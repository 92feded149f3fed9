// The list reader's word-at-a-time scan gives the same pieces as a plain one: names with blanks
// and other low characters, fields at every offset of an eight-byte word, a text without a final
// line end, runs of separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

namespace {

// Cuts at each comma, CR or LF and drops empty pieces, so a run of separators counts as one:
// "a,,b\r\n" gives "a" and "b".
std::vector<std::string> Reference(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ',' || c == '\n' || c == '\r') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The leading line ends, 0 to 8 of them, shift the fields through all offsets of an eight-byte
// word; they add no piece of their own.
TEST(ListReaderScan, SameEntriesAsAPlainScanForAwkwardNames) {
    const std::vector<std::string> names = {"/a b!c.corvpak", "/x", "/#$%&'()*+.corvpak", "/long/name/with spaces/and-dashes_0123456789.corvpak",
                                            "/\xe4\xb8\xad\xe6\x96\x87.corvpak", "/q+r"};
    for (size_t pad = 0; pad < 9; ++pad) {
        std::string text = "filename,md5text,fileSize,priority\r\n";
        text += std::string(pad, '\n');
        // An entry is four pieces and not one line: the second reads "/x,,md51,7", a line end,
        // then ",1", so its last piece stands on the next line.
        for (size_t i = 0; i < names.size(); ++i)
            text += names[i] + ",,md5" + std::to_string(i) + "," + std::to_string(i * 7) + "\r\n," + std::to_string(i) + "\n";
        text.pop_back();  // no final line end
        const auto ref = Reference(text);
        const GameFileList got = UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::string_view(text), 0);
        // The header takes four pieces and the six entries 24, so 28 / 4 - 1 = 6 are expected; k +
        // 1 skips the header below.
        ASSERT_EQ(got.size(), ref.size() / 4 - 1) << pad;
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_TRUE(got[k]) << pad << " " << k;
            EXPECT_EQ(got[k]->filename, ref[(k + 1) * 4]) << pad;
            EXPECT_EQ(got[k]->md5text, ref[(k + 1) * 4 + 1]) << pad;
            EXPECT_EQ(got[k]->fileSize, std::stoi(ref[(k + 1) * 4 + 2])) << pad;
        }
    }
}

// Only /d differs, with digest 9 against 4; /b and /c merely swap places in the local list and
// must not count as changed.
TEST(ListReaderScan, ComparisonFindsFilesOutOfOrderAndInOrderAlike) {
    const std::string server = "h,h,h,h\n/a,1,1,0\n/b,2,1,0\n/c,3,1,0\n/d,9,1,0\n";
    const std::string local = "h,h,h,h\n/a,1,1,0\n/c,3,1,0\n/b,2,1,0\n/d,4,1,0\n";
    auto s = UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::string_view(server), 0);
    auto l = UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::string_view(local), 1);
    auto r = UpdateStep_CompareAndLoadFiles::Compare(s, l, 0);
    ASSERT_EQ(r.changed.size(), 1u);
    EXPECT_EQ(r.changed[0]->filename, "/d");
    EXPECT_EQ(r.writeLocal.size(), 4u);
}

}  // namespace
