// Every message and record of these families, with every field set, reads back unchanged and
// reports the byte count it writes.
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "WireCases.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Values away from the defaults: negative int32 (ten bytes), int64 beyond 32 bits, empty and
// non-empty texts in repeated fields, nested records two levels deep.
void Fill(Message& m, int depth) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Two elements show that a repeated field keeps its count and order, which one could not.
        const int n = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            const bool rep = f->is_repeated();
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // In a repeated field the second element is 0: unlike a single field at its
                // default, it must still be written and come back.
                rep ? r->AddInt32(&m, f, k ? 0 : -7) : r->SetInt32(&m, f, -7);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                rep ? r->AddInt64(&m, f, int64_t(1) << 40) : r->SetInt64(&m, f, int64_t(1) << 40);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                // 300 needs two varint bytes (0xAC, 0x02), so a reader that stops after one byte
                // is caught.
                rep ? r->AddUInt32(&m, f, 300) : r->SetUInt32(&m, f, 300);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                rep ? r->AddUInt64(&m, f, 300) : r->SetUInt64(&m, f, 300);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                // The non-empty element is one three-byte UTF-8 character, so its length in bytes
                // differs from its length in characters.
                rep ? r->AddString(&m, f, k ? "" : "\xe4\xb8\xad") : r->SetString(&m, f, "id-1");
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // The depth limit ends the recursion for records that contain themselves. The
                // message is depth 0 and records are filled at depths 1 and 2; below that,
                // repeated records are left out.
                if (depth < 2) Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1);
                else if (!rep) r->MutableMessage(&m, f);  // present but empty
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace

TEST(FamilyARoundTrip, EveryClassReadsBackWithAllFieldsSet) {
    int classes = 0;
    for (const std::string& file : familya::FamilyFiles()) {
        const auto* fd =
            google::protobuf::DescriptorPool::generated_pool()->FindFileByName("protocol/proto/" + file + ".proto");
        ASSERT_NE(fd, nullptr) << file;
        EXPECT_EQ(fd->package(), "Com.Message") << file;
        for (int i = 0; i < fd->message_type_count(); ++i) {
            const std::string name = fd->message_type(i)->name();
            SCOPED_TRACE(name);
            auto msg = familya::New(name);
            ASSERT_NE(msg, nullptr);
            Fill(*msg, 0);
            const familya::Bytes bytes = familya::Encode(*msg);
            // Compares the size computed in advance with the bytes really produced.
            EXPECT_EQ(msg->ByteSizeLong(), bytes.size());
            auto back = familya::New(name);
            // Fatal, because comparing a half-read message would only add noise.
            ASSERT_TRUE(back->ParseFromArray(bytes.data(), int(bytes.size())));
            EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*back, *msg));
            // A fresh instance writes nothing.
            EXPECT_EQ(familya::New(name)->ByteSizeLong(), 0u);
            ++classes;
        }
    }
    // A lower bound that keeps the test from passing when the file list shrinks or comes back
    // empty.
    EXPECT_GT(classes, 800);
}
