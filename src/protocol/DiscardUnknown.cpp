#include "protocol/DiscardUnknown.h"

#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace Com::Message {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// Record-typed fields per class, found once per thread (handlers are built on the I/O
// threads), so no lock is taken per record.
const std::vector<const FieldDescriptor*>& RecordFields(const Descriptor* d) {
    thread_local std::unordered_map<const Descriptor*, std::vector<const FieldDescriptor*>> cache;
    auto [it, added] = cache.try_emplace(d);
    if (added)
        for (int i = 0; i < d->field_count(); ++i)
            if (d->field(i)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) it->second.push_back(d->field(i));
    return it->second;
}

}  // namespace

void DiscardUnknown(google::protobuf::Message& msg) {
    const auto* r = msg.GetReflection();
    if (!r->GetUnknownFields(msg).empty()) r->MutableUnknownFields(&msg)->Clear();
    for (const FieldDescriptor* f : RecordFields(msg.GetDescriptor())) {
        if (f->is_repeated()) {
            for (auto& item : *r->MutableRepeatedPtrField<google::protobuf::Message>(&msg, f)) DiscardUnknown(item);
        } else if (r->HasField(msg, f)) {
            DiscardUnknown(*r->MutableMessage(&msg, f));
        }
    }
}

}  // namespace Com::Message
