#pragma once
// Parsing of server payloads that keeps a text field whose bytes are not valid UTF-8. The
// server's texts are read as the game's own runtime reads them: each malformed byte sequence
// becomes U+FFFD, the rest of the message is kept. A strict parse refuses such a text and
// would cost the whole frame and the link with it.
#include <cstdint>
#include <span>
#include <string>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace Com::Message {

// Parses bytes into msg (cleared first). True when they parse, with malformed texts replaced;
// false when the wire form itself is broken (a field cut short, a bad varint).
bool ParseTolerant(google::protobuf::Message& msg, std::span<const uint8_t> bytes);

// The payload with every text field of the class (and of its records) made valid UTF-8;
// false when the wire form is broken.
bool RepairTexts(const google::protobuf::Descriptor& type, std::span<const uint8_t> bytes, std::string& out);

// Text with each malformed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace Com::Message
