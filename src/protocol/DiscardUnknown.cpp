#include "protocol/DiscardUnknown.h"

#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace Com::Message {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// Wire types.
constexpr uint8_t kVarint = 0, kFixed64 = 1, kLen = 2, kFixed32 = 5;

// What one class needs: its reflection and record fields for the walk, and for the scan the
// wire types each field number is read in (a bit per wire type) with the class of a record.
// Plans link to each other, so a walk or a scan looks up only its root.
struct Plan {
    const Reflection* reflection = nullptr;
    struct Record {
        const FieldDescriptor* field;
        const Plan* plan;
    };
    std::vector<Record> records;

    struct Wire {
        uint8_t accepted = 0;  // bit per wire type; 0: not a field of the class
        const Plan* record = nullptr;
    };
    std::vector<Wire> dense;  // by field number, for the numbers up to kDenseLimit
    std::unordered_map<uint32_t, Wire> sparse;
    static constexpr uint32_t kDenseLimit = 512;

    const Wire* Find(uint32_t number) const {
        if (number < dense.size()) return &dense[number];
        auto it = sparse.find(number);
        return it == sparse.end() ? nullptr : &it->second;
    }
};

uint8_t AcceptedWireTypes(const FieldDescriptor* f) {
    uint8_t scalar;
    switch (f->type()) {
        case FieldDescriptor::TYPE_MESSAGE:
        case FieldDescriptor::TYPE_STRING:
        case FieldDescriptor::TYPE_BYTES:
            return 1 << kLen;
        case FieldDescriptor::TYPE_GROUP:
            return 0;  // never in these messages; the walk deals with it
        case FieldDescriptor::TYPE_DOUBLE:
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64:
            scalar = 1 << kFixed64;
            break;
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32:
            scalar = 1 << kFixed32;
            break;
        default:
            scalar = 1 << kVarint;
            break;
    }
    // A repeated number is read packed and one by one.
    return f->is_repeated() ? uint8_t(scalar | (1 << kLen)) : scalar;
}

// Plans are made once per class and never freed; walks and scans run on the I/O threads, so
// the table is locked once per message, never per record.
class Plans {
public:
    const Plan* For(const google::protobuf::Message& msg) {
        const Descriptor* d = msg.GetDescriptor();
        std::lock_guard lock(mutex_);
        if (auto it = byType_.find(d); it != byType_.end()) return it->second;
        return Build(d, msg.GetReflection());
    }

private:
    const Plan* PlanOf(const Descriptor* d) {
        if (auto it = byType_.find(d); it != byType_.end()) return it->second;
        return Build(d, google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->GetReflection());
    }

    Plan* Build(const Descriptor* d, const Reflection* r) {
        Plan& p = store_.emplace_back();
        p.reflection = r;
        byType_.emplace(d, &p);
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            const Plan* record = f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE ? PlanOf(f->message_type()) : nullptr;
            if (record) p.records.push_back({f, record});
            const uint32_t number = static_cast<uint32_t>(f->number());
            const Plan::Wire wire{AcceptedWireTypes(f), record};
            if (number < Plan::kDenseLimit) {
                if (p.dense.size() <= number) p.dense.resize(number + 1);
                p.dense[number] = wire;
            } else {
                p.sparse.emplace(number, wire);
            }
        }
        return &p;
    }

    std::mutex mutex_;
    std::unordered_map<const Descriptor*, const Plan*> byType_;
    std::deque<Plan> store_;  // stable addresses
};

Plans& AllPlans() {
    // Never destroyed: the network thread may still be decoding a frame while the process runs
    // its exit handlers, after a local static made later than that thread would be gone.
    static Plans* const plans = new Plans;
    return *plans;
}

void Walk(google::protobuf::Message& msg, const Plan& plan) {
    const Reflection* r = plan.reflection;
    if (!r->GetUnknownFields(msg).empty()) r->MutableUnknownFields(&msg)->Clear();
    for (const Plan::Record& rec : plan.records) {
        if (rec.field->is_repeated()) {
            const int n = r->FieldSize(msg, rec.field);
            for (int i = 0; i < n; ++i) Walk(*r->MutableRepeatedMessage(&msg, rec.field, i), *rec.plan);
        } else if (r->HasField(msg, rec.field)) {
            Walk(*r->MutableMessage(&msg, rec.field), *rec.plan);
        }
    }
}

// Reads a varint of at most 10 bytes; false past the end or when it runs longer.
bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 70 && p < end; shift += 7) {
        const uint8_t b = *p++;
        v |= uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return true;
    }
    return false;
}

// True when the bytes hold a field the plan's class does not read, or do not fit.
bool Scan(const uint8_t* p, const uint8_t* end, const Plan& plan, int depth) {
    if (depth > 100) return true;
    while (p < end) {
        uint64_t tag;
        if (!ReadVarint(p, end, tag) || tag > 0xFFFFFFFFu) return true;
        const uint8_t wireType = tag & 7;
        const Plan::Wire* w = plan.Find(static_cast<uint32_t>(tag >> 3));
        if (!w || wireType > 7 || !(w->accepted & (1 << wireType))) return true;
        uint64_t len;
        switch (wireType) {
            case kVarint:
                if (!ReadVarint(p, end, len)) return true;
                break;
            case kFixed64:
                if (end - p < 8) return true;
                p += 8;
                break;
            case kFixed32:
                if (end - p < 4) return true;
                p += 4;
                break;
            case kLen:
                if (!ReadVarint(p, end, len) || len > uint64_t(end - p)) return true;
                if (w->record && Scan(p, p + len, *w->record, depth + 1)) return true;
                p += len;
                break;
            default:
                return true;
        }
    }
    return false;
}

}  // namespace

void DiscardUnknown(google::protobuf::Message& msg) { Walk(msg, *AllPlans().For(msg)); }

bool HasUnknownFields(const google::protobuf::Message& msg, std::span<const uint8_t> bytes) {
    return Scan(bytes.data(), bytes.data() + bytes.size(), *AllPlans().For(msg), 0);
}

void DiscardUnknown(google::protobuf::Message& msg, std::span<const uint8_t> parsedFrom) {
    const Plan& plan = *AllPlans().For(msg);
    if (Scan(parsedFrom.data(), parsedFrom.data() + parsedFrom.size(), plan, 0)) Walk(msg, plan);
}

}  // namespace Com::Message
