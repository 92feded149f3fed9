#pragma once
// AES-256 in ECB mode with PKCS7 padding, for the game's small local record files. ECB leaks
// equal blocks; it is kept because files already written on devices use it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::cipher {

// Nothing when the key is not 32 bytes.
std::optional<std::vector<uint8_t>> Aes256EcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
// Nothing when the key is not 32 bytes, the text is not whole blocks or the padding is wrong.
std::optional<std::vector<uint8_t>> Aes256EcbDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);

// Bytes from the system's entropy source; nothing when it fails.
std::optional<std::vector<uint8_t>> RandomBytes(size_t count);

}  // namespace engine::cipher
