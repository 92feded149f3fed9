// Every template the package ships reads the same with the template reader as with the
// reference (whole-document) reader: the same nodes, components and field values in the
// same order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine_template/ReferenceReader.h"

namespace {

namespace fs = std::filesystem;

// Binary mode hands both readers the bytes as they are on disk. A file that cannot be opened gives
// empty text, which the reference refuses.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns how many .json files were compared, 0 for a missing folder. Subfolders are not entered.
size_t CompareFolder(const fs::path& dir, bool scene) {
    size_t read = 0;
    if (!fs::is_directory(dir)) return 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        const std::string text = Read(e.path());
        const auto want = reference::DumpReference(text, scene);
        const auto got = reference::DumpCurrent(text, scene);
        // A refusal is a single line, while an accepted template has the roots line and at least
        // one node line.
        EXPECT_EQ(want.size() > 1, true) << "the reference refuses it: " << want[0];
        EXPECT_EQ(got.size(), want.size()) << got[0];
        // Stops at the first differing line, since one shifted index would make many later lines
        // differ too.
        for (size_t i = 0; i < want.size() && i < got.size(); ++i)
            if (got[i] != want[i]) {
                ADD_FAILURE() << "node line " << i << ":\n  got  " << got[i] << "\n  want " << want[i];
                break;
            }
        ++read;
    }
    return read;
}

TEST(PackagedTemplateSameness, EveryPanelTemplateAndSceneReadsAsTheReferenceReadsIt) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_TRUE(bin);
    const fs::path package = fs::path(bin) / "package";
    // The lower bounds keep an empty or missing folder from passing with nothing compared.
    EXPECT_GT(CompareFolder(package / "UIPrefabs", false), 100u);
    EXPECT_GT(CompareFolder(package / "scenes", true), 0u);
}

}  // namespace
