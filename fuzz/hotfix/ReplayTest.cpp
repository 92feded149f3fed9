#include <gtest/gtest.h>

#include <openssl/err.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "hotfix/HFFile.h"
#include "hotfix/HFManager.h"

TEST(HotfixFileFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/hotfix/corpus"), 0);
}

TEST(HotfixFileFuzz, TheSignedSeedReachesTheBundle) {
    // The odd-form seed, sealed as the harness does, is a file the reader accepts.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>("\x01"), 1);  // sets the trusted key
    auto seed = engine::files::ReadAllBytes(std::string(std::getenv("CORV_SOURCE_DIR")) + "/fuzz/hotfix/corpus/signed_bundle");
    ASSERT_TRUE(seed && seed->size() > 1);
    std::string error;
    auto key = engine::files::ReadAllText(CORV_HF_FUZZ_PRIVATE_KEY);
    ASSERT_TRUE(key);
    ILH::HFBytes file = ILH::SealHFFile(std::span<const uint8_t>(seed->data() + 1, seed->size() - 1), *key,
                                        ILH::HFManager::CryptKey(), error);
    ASSERT_FALSE(file.empty()) << error;
    ILH::HFFileContent c = ILH::HFManager::OpenHFFile(file);
    EXPECT_EQ(c.status, ILH::HFFileContent::Status::Ok) << c.detail;
    EXPECT_EQ(std::string(c.assembly.begin(), c.assembly.begin() + 2), "MZ");
}

// A file refused by its decryption (a bad padding among them) leaves nothing queued in the
// thread's OpenSSL errors: the next OpenSSL call sees no stale error, and a fuzz input leaves no
// memory behind.
TEST(HotfixFileFuzz, ARefusedFileLeavesNoOpenSslErrorQueued) {
    engine::LogCapture quiet;
    ERR_clear_error();
    const struct {
        const char* what;
        ILH::HFBytes file;
    } cases[] = {
        {"bad padding", ILH::HFBytes(16, 0x5a)},
        {"not a whole block", ILH::HFBytes(13, 0x11)},
        {"empty", ILH::HFBytes{}},
    };
    for (const auto& c : cases) {
        const ILH::HFFileContent content = ILH::HFManager::OpenHFFile(c.file);
        EXPECT_NE(content.status, ILH::HFFileContent::Status::Ok) << c.what;
        EXPECT_EQ(ERR_peek_error(), 0ul) << c.what;
    }
}
