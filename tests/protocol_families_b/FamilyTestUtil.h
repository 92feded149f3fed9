#pragma once
// Shared helpers of the family tests: byte vectors, decoding, and the descriptors of every
// message file of these families.
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace familytest {

using Bytes = std::vector<uint8_t>;

inline Bytes Encode(const google::protobuf::Message& m) {
    const std::string s = m.SerializeAsString();
    return Bytes(s.begin(), s.end());
}

// Parses as the receive path does: merge, then drop what the class does not define.
inline bool Decode(const Bytes& b, google::protobuf::Message& m) {
    if (!m.ParseFromArray(b.data(), int(b.size()))) return false;
    m.DiscardUnknownFields();
    return true;
}

// One message of each .proto file of these families.
std::vector<const google::protobuf::FileDescriptor*> FamilyFiles();

}  // namespace familytest
