// The one generic reader and writer of config rows.
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/NumberFormat.h"
#include "config/Bean.h"
#include "config/TextPieces.h"
#include "hotfix/Hook.h"

namespace config {

// Compares whole names case-sensitively and returns the first match. The result points into the
// fields array, so a caller can get the column index by subtracting fields from it, as
// WriteResFromCsv does.
const FieldDesc* RecordDesc::Find(const char* fieldName) const {
    CORV_HOTFIX_HOOK(const FieldDesc*, "__RecordDesc__Find_String_FieldDesc__Delegate", this, fieldName);
    for (uint32_t i = 0; i < fieldCount; ++i)
        if (std::strcmp(fields[i].name, fieldName) == 0) return &fields[i];
    return nullptr;
}

// Rows carry no tags, so the descriptor's order alone decides which bytes belong to which field.
// rec must already be a constructed record of the type desc describes, because string and list
// fields are assigned through their offsets as live objects. If a read throws, the fields before
// the failing one have already been overwritten.
void ReadRecord(ByteArray& buf, const RecordDesc& desc, void* rec) {
    char* base = static_cast<char*>(rec);
    // Declared outside the try so that the handler can still name the column where reading
    // stopped.
    uint32_t i = 0;
    try {
        for (; i < desc.fieldCount; ++i) {
            const FieldDesc& f = desc.fields[i];
            switch (f.kind) {
            case FieldKind::Int: {
                int32_t v = buf.ReadInt();
                std::memcpy(base + f.offset, &v, 4);
                break;
            }
            case FieldKind::String:
                buf.ReadUTFInto(*reinterpret_cast<std::string*>(base + f.offset));
                break;
            case FieldKind::Float: {
                float v = buf.ReadFloat();
                std::memcpy(base + f.offset, &v, 4);
                break;
            }
            case FieldKind::SkipInt:
                // The value is dropped, but its four bytes must still be consumed or every later
                // field would be read from the wrong place.
                buf.Skip(4);
                break;
            case FieldKind::SkipString: {
                std::string tmp;
                buf.ReadUTFInto(tmp);
                break;
            }
            case FieldKind::StringList: {
                std::string tmp;
                buf.ReadUTFInto(tmp);
                SplitKeep(tmp, ',', *reinterpret_cast<std::vector<std::string>*>(base + f.offset));
                break;
            }
            case FieldKind::Int64Text: {
                std::string tmp;
                buf.ReadUTFInto(tmp);
                int64_t v = common::NumberFormat::ParseInt64(tmp).value_or(0);
                std::memcpy(base + f.offset, &v, 8);
                break;
            }
            }
        }
    } catch (const ResReadError& e) {
        // The number is 1-based: a failure at i = 2 is reported as field 3, with its name.
        throw ResReadError(fmt::format("field {} ({}): {}", desc.fields[i].name, i + 1, e.what()));
    }
}

// Mirrors ReadRecord column for column, so the output has the layout the reader expects, though
// not necessarily the bytes once read.
void WriteRecord(ByteArray& buf, const RecordDesc& desc, const void* rec) {
    const char* base = static_cast<const char*>(rec);
    for (uint32_t i = 0; i < desc.fieldCount; ++i) {
        const FieldDesc& f = desc.fields[i];
        switch (f.kind) {
        case FieldKind::Int: {
            int32_t v;
            std::memcpy(&v, base + f.offset, 4);
            buf.WriteInt(v);
            break;
        }
        case FieldKind::String:
            buf.WriteUTF(*reinterpret_cast<const std::string*>(base + f.offset));
            break;
        case FieldKind::Float: {
            float v;
            std::memcpy(&v, base + f.offset, 4);
            buf.WriteFloat(v);
            break;
        }
        case FieldKind::SkipInt:
            // The record holds no value for a skipped column, so a placeholder keeps the following
            // columns aligned.
            buf.WriteInt(0);
            break;
        case FieldKind::SkipString:
            buf.WriteUTF("");
            break;
        case FieldKind::StringList: {
            const auto& parts = *reinterpret_cast<const std::vector<std::string>*>(base + f.offset);
            std::string joined;
            // The pieces a, empty and b become "a,,b". An empty list and a list of one empty piece
            // both write an empty string.
            for (size_t k = 0; k < parts.size(); ++k) {
                if (k) joined += ',';
                joined += parts[k];
            }
            buf.WriteUTF(joined);
            break;
        }
        case FieldKind::Int64Text: {
            int64_t v;
            std::memcpy(&v, base + f.offset, 8);
            // Writes the number's plain decimal form, so a column read as "007" goes out as "7".
            buf.WriteUTF(std::to_string(v));
            break;
        }
        }
    }
}

}  // namespace config
