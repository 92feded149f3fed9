#include "engine/io/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

#include "engine/Log.h"

namespace engine::cipher {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// One pass of the cipher; OpenSSL's own padding is PKCS7.
std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> in) {
    if (key.size() != 32) {
        LogError("AES-256: the key must be 32 bytes");
        return std::nullopt;
    }
    if (in.size() > size_t(INT_MAX) - 32) {
        LogError("AES-256: input too large");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::vector<uint8_t> out(in.size() + 32);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), int(in.size())) != 1) return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(size_t(n + tail));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes256EcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain) {
    return Run(true, key, plain);
}

std::optional<std::vector<uint8_t>> Aes256EcbDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    if (data.empty() || data.size() % 16 != 0) return std::nullopt;
    return Run(false, key, data);
}

std::optional<std::vector<uint8_t>> RandomBytes(size_t count) {
    std::vector<uint8_t> out(count);
    if (count > size_t(INT_MAX) || RAND_bytes(out.data(), int(count)) != 1) {
        LogError("no entropy from the system");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::cipher
