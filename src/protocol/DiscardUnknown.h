#pragma once
// Drops the unknown fields of a parsed message and of every record inside it. Same result as
// Message::DiscardUnknownFields, but walks only the record-typed fields of each class (found
// once per class), so large records with many scalar fields cost little.
namespace google::protobuf {
class Message;
}

namespace Com::Message {

void DiscardUnknown(google::protobuf::Message& msg);

}  // namespace Com::Message
