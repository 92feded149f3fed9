#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(MediaAssetFuzz, ReplaysCorpus) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    std::filesystem::path dir = std::filesystem::path(src) / "fuzz/engine_media/corpus";
    engine::LogCapture quiet;
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
}
