/*
 * Feeds the config target with the built demo tables and a few CSV texts, each whole and in 24
 * altered forms, and in a second test with the saved corpus. Each seed starts with the two
 * selector bytes the target reads, so one list covers both the table and the CSV readers.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/TableRegistry.h"
#include "engine/Log.h"
#include "engine/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Seeds: the demo tables (with their registry index) and CSV texts.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    const char* bin = std::getenv("CORV_BINARY_DIR");
    fs::path dir = fs::path(bin ? bin : ".") / "package/assetbundles_android/svrconfig/res";
    auto tables = config::AllTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string file = std::string(tables[i].desc->name) + ".res";
        for (auto& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto bytes = engine::files::ReadAllBytes(dir / file);
        // Tables without a built file are skipped; the test's demand for more than 200 seeds
        // catches a missing package folder.
        if (!bytes) continue;
        // The 0 selects the table readers and i picks the table, as the target indexes the same
        // AllTables list.
        Bytes s = {0, static_cast<uint8_t>(i % 256)};
        // Indexes past 255 wrap; the seed still exercises some table's reader.
        s.insert(s.end(), bytes->begin(), bytes->end());
        seeds.push_back(std::move(s));
    }
    for (std::string csv : {std::string("id,key,val\ncommon,a,\"x,y\"\n"),
                            std::string("\xEF\xBB\xBF引导ID,引导步骤\n1,2\r\n\"3\",\"4\"\n"),
                            std::string("bad, word ,\"q\"?rest"), std::string("\"unterminated\n")}) {
        Bytes s = {1, 0};
        s.insert(s.end(), csv.begin(), csv.end());
        seeds.push_back(std::move(s));
    }
    return seeds;
}

void Feed(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

}  // namespace

TEST(ConfigFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    auto seeds = Seeds();
    ASSERT_GT(seeds.size(), 200u);
    // A fixed start makes each run repeat the same changes. It must not be zero, because xorshift
    // would then stay at zero.
    uint32_t state = 2463534242u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (const Bytes& seed : seeds) {
        Feed(seed);
        for (int m = 0; m < 24; ++m) {
            Bytes b = seed;
            switch (next() % 5) {
            case 0:  // flip a byte
                // The selector bytes are left alone, and a mask of 1 to 255 always changes the
                // byte.
                if (b.size() > 2) b[2 + next() % (b.size() - 2)] ^= static_cast<uint8_t>(1 + next() % 255);
                break;
            case 1:  // cut
                // The new length is 2 to b.size(), so the selectors survive and the target does
                // not return early.
                b.resize(2 + next() % (b.size() - 1));
                break;
            case 2:  // large or negative count words
                if (b.size() >= 10) {
                    // Picks a 4-byte word counted from the end of the selectors: with 10 bytes,
                    // offset 2 or 6. The value is then written high byte first.
                    size_t at = 2 + (next() % ((b.size() - 2) / 4)) * 4;
                    uint32_t v = (next() & 1) ? 0x7FFFFFFFu : 0x80000000u + next() % 16;
                    for (int k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
                }
                break;
            case 3:  // another table's reader over the same bytes
                b[1] = static_cast<uint8_t>(next());
                break;
            default:  // insert junk
                // The offset runs from 2 to b.size(), so the junk byte may also land at the very
                // end.
                b.insert(b.begin() + 2 + next() % (b.size() - 1), static_cast<uint8_t>(next()));
                break;
            }
            Feed(b);
        }
    }
}

// The saved corpus: seeds and the inputs of faults found by fuzzing (scripts/fuzz.sh).
TEST(ConfigFuzz, ReplaysTheSavedCorpus) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/config/corpus"), 0);
}
