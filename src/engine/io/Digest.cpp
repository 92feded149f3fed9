/*
 * Computes MD5 digests as hex text and converts bytes to and from Base64 with OpenSSL's EVP
 * functions. The digest functions drive a short-lived Md5 object: construct it, feed it through
 * Update, take the text from Final once. A file is opened and handed to the stream version, which
 * hashes it in 64 KB pieces instead of loading it whole.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <istream>
#include <memory>

#include "engine/Log.h"

namespace engine::digest {
namespace {

struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxFree>;

std::string Hex(const unsigned char* d, unsigned n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (unsigned i = 0; i < n; ++i) {
        // High half first: byte 0x3c gives '3', then 'c'.
        out += kDigits[d[i] >> 4];
        out += kDigits[d[i] & 15];
    }
    return out;
}

class Md5 {
public:
    Md5() : ctx_(EVP_MD_CTX_new()) {
        // A null ctx_ marks a failed start: Update then returns false and Final logs and returns
        // nothing, so callers need no check after construction.
        if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1) ctx_.reset();
    }
    bool Update(const void* p, size_t n) { return ctx_ && EVP_DigestUpdate(ctx_.get(), p, n) == 1; }
    std::optional<std::string> Final() {
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned n = 0;
        if (!ctx_ || EVP_DigestFinal_ex(ctx_.get(), md, &n) != 1) {
            LogError("MD5 digest failed in the crypto library");
            return std::nullopt;
        }
        return Hex(md, n);
    }

private:
    Ctx ctx_;
};

}  // namespace

std::string Md5Hex(std::span<const uint8_t> data) {
    Md5 m;
    m.Update(data.data(), data.size());
    // A failure becomes an empty string, which its length tells apart from a digest.
    return m.Final().value_or(std::string());
}

std::string Md5Hex(std::string_view data) {
    return Md5Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::optional<std::string> Md5HexOfStream(std::istream& in) {
    Md5 m;
    char buf[65536];
    // The last, partial piece makes read fail but leaves gcount above zero, so the second test
    // still gets it hashed.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        if (!m.Update(buf, size_t(in.gcount()))) return std::nullopt;
    }
    if (in.bad()) {
        LogError("MD5: read of stream failed");
        return std::nullopt;
    }
    return m.Final();
}

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogErrorF("MD5: cannot open {}", file.string());
        return std::nullopt;
    }
    return Md5HexOfStream(in);
}

std::string Base64Encode(std::span<const uint8_t> data) {
    // A started group of 3 bytes takes 4 characters: 5 bytes give 4 * (7 / 3) = 8. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    int n = data.empty() ? 0 : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), int(data.size()));
    out.resize(size_t(n));
    return out;
}

std::string Base64Encode(std::string_view data) {
    return Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    if (clean.empty()) return std::vector<uint8_t>{};
    std::vector<uint8_t> out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), int(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes.
    size_t pad = 0;
    if (clean.back() == '=') ++pad;
    if (clean[clean.size() - 2] == '=') ++pad;
    // '=' may only appear as padding at the end.
    if (clean.find('=') < clean.size() - pad) return std::nullopt;
    // For "TQ==" n is 3 and pad is 2, so 1 byte remains.
    out.resize(size_t(n) - pad);
    return out;
}

}  // namespace engine::digest
