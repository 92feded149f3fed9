// Fuzz target: the hot-fix script file. The first byte picks the form: even, the rest is the
// file as downloaded; odd, the rest is a bundle that this harness signs with the test key and
// encrypts first, so the bundle parser behind the signature check is reached too. Either way
// the client's own reader takes it; a file this harness did not sign is never accepted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "hotfix/HFFile.h"
#include "hotfix/HFManager.h"

namespace {

const std::string& PrivateKey() {
    static const std::string key = engine::files::ReadAllText(CORV_HF_FUZZ_PRIVATE_KEY).value_or("");
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool trusted = [] {
        ILH::SetTrustedPublicKey(engine::files::ReadAllText(CORV_HF_FUZZ_PUBLIC_KEY).value_or(""));
        return true;
    }();
    (void)trusted;
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    ILH::HFBytes file;
    if (data[0] & 1) {
        std::string error;
        file = ILH::SealHFFile(rest, PrivateKey(), ILH::HFManager::CryptKey(), error);
        if (file.empty()) return 0;
    } else {
        file.assign(rest.begin(), rest.end());
    }
    ILH::HFFileContent c = ILH::HFManager::OpenHFFile(file);
    if (c.status == ILH::HFFileContent::Status::Ok && (data[0] & 1) == 0) {
        // An unsigned file was taken: the signature check let it through.
        std::fprintf(stderr, "hot-fix file accepted without a valid signature\n");
        std::abort();
    }
    return 0;
}
