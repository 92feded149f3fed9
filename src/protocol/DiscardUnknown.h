#pragma once
// Drops the unknown fields of a parsed message and of every record inside it. Same result as
// Message::DiscardUnknownFields, but walks only the record-typed fields of each class (found
// once per class), so large records with many scalar fields cost little.
#include <cstdint>
#include <span>

namespace google::protobuf {
class Message;
}

namespace Com::Message {

void DiscardUnknown(google::protobuf::Message& msg);

// The same for a message just parsed from bytes: the bytes are scanned first against the
// field tables of the classes (no reflection per record), and the walk runs only when they
// hold a field that the classes do not know (or a known one in a form they do not read).
void DiscardUnknown(google::protobuf::Message& msg, std::span<const uint8_t> parsedFrom);

// Whether bytes that parse as the class of msg hold a field that it or its records do not
// know; malformed bytes count as holding one.
bool HasUnknownFields(const google::protobuf::Message& msg, std::span<const uint8_t> bytes);

}  // namespace Com::Message
