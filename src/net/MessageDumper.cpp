/*
 * Turns a protobuf message into text by walking its descriptor. MessageToText passes each field to
 * ObjectToText, which treats it as a list, a nested record or a scalar; records, alone or in
 * lists, lead back to MessageToText, so the recursion is as deep as the message. An empty result
 * from the list step means the field is left out, name included. Format stands apart from this
 * chain and yields no text unless its hook supplies some.
 */
#include "net/MessageDumper.h"

#include <cctype>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "hotfix/Hook.h"

namespace NetSocket {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

// The index matters only for repeated fields. Strings are copied without quotes or escapes, and
// enums come out as their numbers.
std::string ScalarText(const Message& msg, const FieldDescriptor& f, int index) {
    const Reflection* r = msg.GetReflection();
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::to_string(rep ? r->GetRepeatedInt32(msg, &f, index) : r->GetInt32(msg, &f));
        case FieldDescriptor::CPPTYPE_INT64:
            return std::to_string(rep ? r->GetRepeatedInt64(msg, &f, index) : r->GetInt64(msg, &f));
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::to_string(rep ? r->GetRepeatedUInt32(msg, &f, index) : r->GetUInt32(msg, &f));
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::to_string(rep ? r->GetRepeatedUInt64(msg, &f, index) : r->GetUInt64(msg, &f));
        case FieldDescriptor::CPPTYPE_BOOL:
            return (rep ? r->GetRepeatedBool(msg, &f, index) : r->GetBool(msg, &f)) ? "True" : "False";
        case FieldDescriptor::CPPTYPE_STRING:
            return rep ? r->GetRepeatedString(msg, &f, index) : r->GetString(msg, &f);
        case FieldDescriptor::CPPTYPE_ENUM:
            return std::to_string(rep ? r->GetRepeatedEnumValue(msg, &f, index) : r->GetEnumValue(msg, &f));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return std::to_string(rep ? r->GetRepeatedFloat(msg, &f, index) : r->GetFloat(msg, &f));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return std::to_string(rep ? r->GetRepeatedDouble(msg, &f, index) : r->GetDouble(msg, &f));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // Records do not get here: both callers send them to MessageToText first.
            break;
    }
    return {};
}

std::string Named(const std::string& name, const std::string& text) {
    if (name.empty()) return text;
    return "\"" + name + "\": " + text + ", ";
}

}  // namespace

std::string MessageDumper::Format(const Message& msg) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_MessageDumper__Format_IMessage_String__Delegate", nullptr, &msg);
    return {};
}

std::string MessageDumper::BackingFieldName(const FieldDescriptor& field) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_MessageDumper__BackingFieldName_FieldDescriptor_String__Delegate",
                     nullptr, &field);
    std::string n = field.name();
    // Only the first letter changes, so user_id becomes user_id_. The cast is needed because
    // tolower is undefined for negative char values.
    if (!n.empty()) n[0] = char(std::tolower(static_cast<unsigned char>(n[0])));
    return n + "_";
}

std::string MessageDumper::MessageToText(const Message* msg) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_MessageDumper__MessageToText_IMessage_String__Delegate", nullptr, msg);
    if (!msg) return {};
    std::string out = "{ ";
    const auto* d = msg->GetDescriptor();
    // The separator after the last field stays: a single field Id holding 7 gives { "id_": 7, }.
    for (int i = 0; i < d->field_count(); ++i) out += ObjectToText(*msg, *d->field(i));
    out += "}";
    return out;
}

std::string MessageDumper::ObjectToText(const Message& msg, const FieldDescriptor& field) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_MessageDumper__ObjectToText_IMessage_FieldDescriptor_String__Delegate",
                     nullptr, &msg, &field);
    std::string text;
    if (field.is_repeated()) {
        text = ArrayToText(msg, field);
        // Empty text can only mean no elements, since even a list of one empty string gives "[ ,
        // ]".
        if (text.empty()) return {};
    } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // GetMessage on an unset field returns the default instance, so without this test absent
        // records would print as if present, and a record type that contains itself would recurse
        // without end.
        if (!msg.GetReflection()->HasField(msg, &field)) return {};
        text = MessageToText(&msg.GetReflection()->GetMessage(msg, &field));
    } else {
        // No presence test here: a scalar at its default value still prints, as 0 or False for
        // example.
        text = ScalarText(msg, field, 0);
    }
    return Named(BackingFieldName(field), text);
}

std::string MessageDumper::ArrayToText(const Message& msg, const FieldDescriptor& field) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_MessageDumper__ArrayToText_IMessage_FieldDescriptor_String__Delegate",
                     nullptr, &msg, &field);
    const Reflection* r = msg.GetReflection();
    const int n = r->FieldSize(msg, &field);
    if (n == 0) return {};
    std::string out = "[ ";
    for (int i = 0; i < n; ++i) {
        const std::string item = field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                                     ? MessageToText(&r->GetRepeatedMessage(msg, &field, i))
                                     : ScalarText(msg, field, i);
        out += item + ", ";
    }
    out += "]";
    return out;
}

}  // namespace NetSocket
