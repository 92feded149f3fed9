#pragma once
// Helpers of the family tests: messages named by their class, written as text, compared as bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

namespace familya {

using Bytes = std::vector<uint8_t>;

// "0A 03 65" -> {0x0A, 0x03, 0x65}.
Bytes Hex(std::string_view text);
std::string ToHex(const Bytes& bytes);

// A fresh instance of Com.Message.<name>; null when no such class is compiled in.
std::unique_ptr<google::protobuf::Message> New(std::string_view name);
// The class filled from protobuf text format; fails the current test when the text is bad.
std::unique_ptr<google::protobuf::Message> FromText(std::string_view name, const std::string& text);

Bytes Encode(const google::protobuf::Message& msg);

// The families this binary covers (file names below protocol/proto/, without extension).
const std::vector<std::string>& FamilyFiles();

}  // namespace familya
