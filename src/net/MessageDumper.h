#pragma once
// Text form of a protocol message for logs, by reflection over its descriptor: every field
// in declaration order as "name_": value, lists in [ ], absent records and empty lists left
// out.
#include <string>

namespace google::protobuf {
class Message;
class FieldDescriptor;
}  // namespace google::protobuf

namespace NetSocket {

class MessageDumper {
public:
    // What handlers log: empty unless the hot-fix scripts replace it.
    static std::string Format(const google::protobuf::Message& msg);
    // The full text form; empty for no message.
    static std::string MessageToText(const google::protobuf::Message* msg);
    // One field ("\"name_\": text, "); empty when the field is left out.
    static std::string ObjectToText(const google::protobuf::Message& msg, const google::protobuf::FieldDescriptor& field);
    // A repeated field's list ("[ a, b, ]"); empty for an empty list.
    static std::string ArrayToText(const google::protobuf::Message& msg, const google::protobuf::FieldDescriptor& field);
    // The name of the field behind a property: Key -> key_, StrValue -> strValue_.
    static std::string BackingFieldName(const google::protobuf::FieldDescriptor& field);
};

}  // namespace NetSocket
