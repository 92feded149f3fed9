#pragma once
// Base of every config record: R derives from Bean<R> and lists its fields once
// (R::Desc()); read fills them in file order through the generic reader. Records never write
// themselves (write is a no-op returning true); tools use the generic writer instead.
#include <optional>
#include <string>
#include <string_view>

#include "config/ByteArray.h"
#include "config/RecordDesc.h"

namespace config {
// Reads one row of `desc` into rec; raises ResReadError naming the field.
void ReadRecord(ByteArray& buf, const RecordDesc& desc, void* rec);
// Writes every field of rec in file order (skipped columns as 0 or "").
void WriteRecord(ByteArray& buf, const RecordDesc& desc, const void* rec);
}  // namespace config

template <class T>
class Bean {
public:
    bool read(ByteArray& buf) {
        config::ReadRecord(buf, T::Desc(), static_cast<T*>(this));
        return true;
    }
    bool write(ByteArray&) { return true; }

    static int32_t readInt(ByteArray& b) { return b.ReadInt(); }
    static std::string readString(ByteArray& b) { return b.ReadUTF(); }
    static int16_t readShort(ByteArray& b) { return b.ReadShort(); }
    static int64_t readLong(ByteArray& b) { return b.ReadLong(); }
    static uint8_t readByte(ByteArray& b) { return b.ReadByte(); }
    static float readFloat(ByteArray& b) { return b.ReadFloat(); }
    static double readDouble(ByteArray& b) { return b.ReadDouble(); }
    // A nested record read inline; false (cursor where the failure left it) on a read error.
    template <class R>
    static bool readBean(ByteArray& b, R& record) {
        try {
            return record.read(b);
        } catch (const config::ResReadError&) {
            return false;
        }
    }

    static void writeInt(ByteArray& b, int32_t v) { b.WriteInt(v); }
    static void writeLong(ByteArray& b, int64_t v) { b.WriteLong(v); }
    static void writeFloat(ByteArray& b, float v) { b.WriteFloat(v); }
    static void writeDouble(ByteArray& b, double v) { b.WriteDouble(v); }
    static void writeByte(ByteArray& b, uint8_t v) { b.WriteByte(v); }
    static void writeShort(ByteArray& b, int32_t v) { b.WriteShort(v); }
    // An absent text is written as the empty string.
    static void writeString(ByteArray& b, const std::optional<std::string_view>& s) { b.WriteUTF(s.value_or("")); }
    template <class R>
    static void writeBean(ByteArray& b, R& record) {
        record.write(b);
    }

protected:
    Bean() = default;
};
