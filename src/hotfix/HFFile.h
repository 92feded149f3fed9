#pragma once
// The hot-fix script file: DES-CBC (PKCS#7) over "CORVHF01" || Ed25519 signature || bundle,
// where the signature covers the bundle bytes and the bundle's main object is a text asset
// holding the script assembly. Reading checks everything before the bundle is parsed.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ILH {

using HFBytes = std::vector<std::uint8_t>;

inline constexpr std::string_view kHFMagic = "CORVHF01";
inline constexpr std::size_t kHFSignatureSize = 64;

// DES-CBC with PKCS#7 padding, key and IV both the key's 8 ASCII bytes. Empty (logged
// "CryptBytes error - ...") for a key that is not 8 bytes, damaged padding or other failures.
HFBytes DesCrypt(std::span<const std::uint8_t> input, std::string_view key, bool encrypt);

struct HFFileContent {
    enum class Status {
        Ok,
        CryptFailed,  // logged by the decryption, no further message
        FileError,    // "ilh file error": not signed by the trusted key, no bundle, no main object
        DataError,    // "ilh data error": the main object is no text asset
    };
    Status status = Status::FileError;
    HFBytes assembly;
    std::string detail;  // why, for the log (never the key)
};

// Decrypts, checks the header and the signature against trustedPublicPem (an Ed25519 public
// key in PEM), then opens the bundle from memory and takes its main text asset.
HFFileContent ReadHFFile(std::span<const std::uint8_t> file, std::string_view cryptKey, std::string_view trustedPublicPem);

// Build side (tools, tests): signs bundle with an Ed25519 private key (PEM) and encrypts.
// Empty with error on a bad key.
HFBytes SealHFFile(std::span<const std::uint8_t> bundle, std::string_view privatePem, std::string_view cryptKey,
                   std::string& error);
// A bundle named "hf" whose main object is the text asset "hf" holding assembly.
HFBytes PackHFBundle(std::span<const std::uint8_t> assembly, std::string& error);

// The public key the client trusts: the one built in, unless replaced at start-up
// (--hotfix-public-key). Never read from the settings store or the data folder.
const std::string& TrustedPublicKey();
// Whether pem holds an Ed25519 public key.
bool IsHFPublicKey(std::string_view pem);
void SetTrustedPublicKey(std::string pem);

}  // namespace ILH
