#pragma once
// MD5 as 32 lower-case hex digits, and Base64 (standard alphabet, padded).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::digest {

std::string Md5Hex(std::span<const uint8_t> data);
std::string Md5Hex(std::string_view data);
// Reads the stream to its end; nothing when it fails part way.
std::optional<std::string> Md5HexOfStream(std::istream& in);
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file);

std::string Base64Encode(std::span<const uint8_t> data);
std::string Base64Encode(std::string_view data);
// Nothing when the text is not valid Base64 (whitespace is ignored).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine::digest
