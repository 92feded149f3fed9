/*
 * Converts tables between CSV text and the binary row layout, with a RecordDesc deciding the order
 * and type of the columns in both directions. Reading takes the version and row count, then turns
 * each row into texts; writing maps CSV header names to descriptor columns and emits the same
 * layout. Neither direction builds a record object, so columns that records skip are kept here as
 * well. Errors gain their field and row on the way out as ResReadError is caught and rethrown.
 */
#include "config/ResWriter.h"

#include <fmt/core.h>

#include "common/NumberFormat.h"
#include "config/CsvReader.h"
#include "config/TableReader.h"

namespace config {

// Works on the raw columns instead of a record: lists are not split and Int64Text is not parsed,
// so a cell such as "007" stays "007", where ReadRecord would keep 7.
std::vector<std::string> ReadRowTexts(ByteArray& buf, const RecordDesc& desc) {
    std::vector<std::string> out;
    out.reserve(desc.fieldCount);
    uint32_t i = 0;
    try {
        for (; i < desc.fieldCount; ++i) {
            switch (desc.fields[i].kind) {
            case FieldKind::Int:
            case FieldKind::SkipInt:
                out.push_back(DecKey(buf.ReadInt()));
                break;
            case FieldKind::Float:
                out.push_back(common::NumberFormat::ToString(buf.ReadFloat()));
                break;
            case FieldKind::String:
            case FieldKind::SkipString:
            case FieldKind::StringList:
            case FieldKind::Int64Text:
                out.push_back(buf.ReadUTF());
                break;
            }
        }
    } catch (const ResReadError& e) {
        throw ResReadError(fmt::format("field {} ({}): {}", desc.fields[i].name, i + 1, e.what()));
    }
    return out;
}

ResTable ReadResRows(ByteArray& bytes, const RecordDesc& desc) {
    ResTable t;
    int32_t count = 0;
    try {
        t.version = bytes.ReadInt();
        count = bytes.ReadInt();
    } catch (const ResReadError& e) {
        // Row 0 stands for the version and count ahead of the data, since data rows are numbered
        // from 1.
        ThrowRowError(0, e.what());
    }
    // A count of zero or less gives a table with a version and no rows.
    for (int32_t r = 0; r < count; ++r) {
        try {
            t.rows.push_back(ReadRowTexts(bytes, desc));
        } catch (const ResReadError& e) {
            ThrowRowError(static_cast<size_t>(r) + 1, e.what());
        }
    }
    return t;
}

// The first record may set the version, the next is the header and the rest are data. Input
// without a header still yields a valid table with zero rows.
std::vector<uint8_t> WriteResFromCsv(const RecordDesc& desc, std::string_view csv, int32_t defaultVersion) {
    auto records = CsvReader::ReadAll(csv);
    int32_t version = defaultVersion;
    size_t first = 0;
    if (!records.empty() && !records[0].empty() && records[0][0] == "#version") {
        if (records[0].size() < 2 || !common::NumberFormat::ParseInt32(records[0][1]))
            throw ResReadError("#version needs an int32 value");
        version = *common::NumberFormat::ParseInt32(records[0][1]);
        first = 1;
    }
    // Maps each descriptor column to its CSV column, with -1 for one the header leaves out. With
    // fields A, B, C and the header "C,A" it becomes {1, -1, 0}.
    std::vector<int> column(desc.fieldCount, -1);
    if (first < records.size()) {
        const auto& header = records[first];
        for (size_t c = 0; c < header.size(); ++c) {
            const FieldDesc* f = desc.Find(header[c].c_str());
            // An unknown name stops the conversion, so a misspelt header cannot silently turn a
            // column into defaults.
            if (!f) throw ResReadError(fmt::format("header: {} has no field {}", desc.name, header[c]));
            column[static_cast<size_t>(f - desc.fields)] = static_cast<int>(c);
        }
        ++first;
    }
    ByteArray out;
    out.WriteInt(version);
    // The count leaves out the version and header records: five records with both present give
    // first = 2 and a count of 3. The min keeps the unsigned subtraction from wrapping.
    out.WriteInt(static_cast<int32_t>(records.size() - std::min(first, records.size())));
    for (size_t r = first; r < records.size(); ++r) {
        const auto& row = records[r];
        for (uint32_t i = 0; i < desc.fieldCount; ++i) {
            const FieldDesc& f = desc.fields[i];
            int c = column[i];
            // A column missing from the header and a row too short to reach it both end up as an
            // empty cell.
            std::string_view cell = (c >= 0 && static_cast<size_t>(c) < row.size()) ? std::string_view(row[c]) : "";
            // Always throws, so the dereferences of v after a failed parse are never reached.
            auto fail = [&](const char* what) {
                throw ResReadError(fmt::format("row {}: field {} ({}): {}: {}", r - first + 1, f.name, i + 1, what, cell));
            };
            switch (f.kind) {
            case FieldKind::Int:
            case FieldKind::SkipInt: {
                if (cell.empty()) {
                    out.WriteInt(0);
                    break;
                }
                auto v = common::NumberFormat::ParseInt32(cell);
                if (!v) fail("not an int32");
                out.WriteInt(*v);
                break;
            }
            case FieldKind::Float: {
                if (cell.empty()) {
                    out.WriteFloat(0.0f);
                    break;
                }
                auto v = common::NumberFormat::ParseFloat(cell);
                if (!v) fail("not a number");
                out.WriteFloat(*v);
                break;
            }
            default:
                // The remaining kinds are all stored as strings, so the cell is written as given,
                // without splitting or number parsing.
                if (!ByteArray::IsValidUtf8(reinterpret_cast<const uint8_t*>(cell.data()), cell.size()))
                    fail("not UTF-8");
                out.WriteUTF(cell);
                break;
            }
        }
    }
    // The bytes are copied out because the span only views the local ByteArray.
    auto span = out.buffer();
    return std::vector<uint8_t>(span.begin(), span.end());
}

}  // namespace config
