#include "hotfix/HFFile.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

#include "engine/Log.h"
#include "engine/asset/Asset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"

namespace ILH {
namespace {

const char kBuiltInPublicKey[] =
#include "hotfix/TrustedKey.inc"
    ;

std::string& TrustedKeyStore() {
    static std::string key = kBuiltInPublicKey;
    return key;
}

std::string OpenSslError() {
    unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e) return "unknown error";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

// Single DES lives in the legacy provider; a context of its own leaves the process default alone.
OSSL_LIB_CTX* DesContext() {
    static OSSL_LIB_CTX* ctx = [] {
        OSSL_LIB_CTX* c = OSSL_LIB_CTX_new();
        if (c) {
            OSSL_PROVIDER_load(c, "legacy");
            OSSL_PROVIDER_load(c, "default");
        }
        return c;
    }();
    return ctx;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};

std::unique_ptr<EVP_PKEY, PkeyFree> ReadKey(std::string_view pem, bool isPrivate) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    if (!bio) return nullptr;
    EVP_PKEY* k = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                            : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (k && EVP_PKEY_get_base_id(k) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(k);
        return nullptr;
    }
    return std::unique_ptr<EVP_PKEY, PkeyFree>(k);
}

bool Verify(std::span<const std::uint8_t> data, std::span<const std::uint8_t> sig, std::string_view pem,
            std::string& why) {
    auto key = ReadKey(pem, false);
    if (!key) {
        why = "the trusted key is no Ed25519 public key";
        ERR_clear_error();
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> md(EVP_MD_CTX_new());
    bool ok = md && EVP_DigestVerifyInit(md.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestVerify(md.get(), sig.data(), sig.size(), data.data(), data.size()) == 1;
    ERR_clear_error();
    if (!ok) why = "signature does not verify";
    return ok;
}

}  // namespace

HFBytes DesCrypt(std::span<const std::uint8_t> input, std::string_view key, bool encrypt) {
    auto fail = [](const std::string& why) {
        // Nothing stays queued for the thread's next OpenSSL call (a bad padding queues one).
        ERR_clear_error();
        engine::LogErrorF("CryptBytes error - {}", why);
        return HFBytes{};
    };
    if (key.size() != 8) return fail("Specified key is not a valid size for this algorithm.");
    std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(DesContext(), "DES-CBC", nullptr));
    if (!cipher) return fail("DES is not available: " + OpenSslError());
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher.get(), k, k, encrypt ? 1 : 0, nullptr) != 1)
        return fail(OpenSslError());
    HFBytes out(input.size() + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), int(input.size())) != 1)
        return fail(OpenSslError());
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return fail("Padding is invalid and cannot be removed.");
    out.resize(std::size_t(n + tail));
    return out;
}

HFFileContent ReadHFFile(std::span<const std::uint8_t> file, std::string_view cryptKey, std::string_view trustedPem) {
    HFFileContent r;
    HFBytes plain = DesCrypt(file, cryptKey, false);
    if (plain.empty()) {
        r.status = HFFileContent::Status::CryptFailed;
        return r;
    }
    r.status = HFFileContent::Status::FileError;
    const std::size_t head = kHFMagic.size() + kHFSignatureSize;
    if (plain.size() <= head || std::string_view(reinterpret_cast<const char*>(plain.data()), kHFMagic.size()) != kHFMagic) {
        r.detail = "no signed script file";
        return r;
    }
    std::span<const std::uint8_t> sig(plain.data() + kHFMagic.size(), kHFSignatureSize);
    std::span<const std::uint8_t> bundleBytes(plain.data() + head, plain.size() - head);
    if (!Verify(bundleBytes, sig, trustedPem, r.detail)) return r;

    std::string error;
    auto data = std::make_shared<const engine::AssetBundle::Bytes>(bundleBytes.begin(), bundleBytes.end());
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Parse(data, "hf.corvpak", error);
    if (!bundle || bundle->mainAssetName().empty()) {
        r.detail = bundle ? "no main object" : error;
        return r;
    }
    const engine::AssetBundle::AssetInfo* main = nullptr;
    for (const auto& a : bundle->assets())
        if (a.name == bundle->mainAssetName()) main = &a;
    if (!main) {
        r.detail = "no main object";
        return r;
    }
    if (main->kind != engine::AssetKind::Text) {
        r.status = HFFileContent::Status::DataError;
        r.detail = "main object is no text asset";
        return r;
    }
    engine::AssetPtr asset = bundle->LoadAsset(main->name, engine::AssetKind::Text);
    if (!asset) {
        r.detail = "main object cannot be read";
        return r;
    }
    r.assembly.assign(asset->bytes().begin(), asset->bytes().end());
    r.status = HFFileContent::Status::Ok;
    return r;
}

HFBytes SealHFFile(std::span<const std::uint8_t> bundle, std::string_view privatePem, std::string_view cryptKey,
                   std::string& error) {
    auto key = ReadKey(privatePem, true);
    if (!key) {
        error = "no Ed25519 private key";
        ERR_clear_error();
        return {};
    }
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> md(EVP_MD_CTX_new());
    unsigned char sig[kHFSignatureSize];
    size_t sigLen = sizeof sig;
    if (!md || EVP_DigestSignInit(md.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(md.get(), sig, &sigLen, bundle.data(), bundle.size()) != 1 || sigLen != sizeof sig) {
        error = "signing failed: " + OpenSslError();
        return {};
    }
    HFBytes plain(kHFMagic.begin(), kHFMagic.end());
    plain.insert(plain.end(), sig, sig + sizeof sig);
    plain.insert(plain.end(), bundle.begin(), bundle.end());
    HFBytes out = DesCrypt(plain, cryptKey, true);
    if (out.empty()) error = "encryption failed (the key must be 8 characters)";
    return out;
}

HFBytes PackHFBundle(std::span<const std::uint8_t> assembly, std::string& error) {
    engine::BundleWriter writer("texture/hf.corvpak");
    if (!writer.Add("hf.bytes", engine::AssetKind::Text, HFBytes(assembly.begin(), assembly.end()), "hf", error))
        return {};
    writer.SetMainAsset("hf");
    auto bytes = writer.Finish(error);
    return bytes ? std::move(*bytes) : HFBytes{};
}

bool IsHFPublicKey(std::string_view pem) {
    bool ok = ReadKey(pem, false) != nullptr;
    ERR_clear_error();
    return ok;
}

const std::string& TrustedPublicKey() { return TrustedKeyStore(); }
void SetTrustedPublicKey(std::string pem) { TrustedKeyStore() = std::move(pem); }

}  // namespace ILH
