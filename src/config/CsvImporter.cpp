#include "config/CsvImporter.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "common/NumberFormat.h"
#include "config/CsvReader.h"
#include "engine/Log.h"

namespace config {

int ColumnMappingAttribute::SearchHeadIndex(const std::vector<std::string>& headers) const {
    auto find = [&](std::string_view title) -> int {
        for (size_t i = 0; i < headers.size(); ++i)
            if (headers[i] == title) return static_cast<int>(i);
        return -1;
    };
    if (m_header.size() == 0) return find(fieldName);
    for (const char* t : m_header)
        if (int i = find(t); i >= 0) return i;
    return -1;
}

}  // namespace config

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimWs(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    return v;
}

}  // namespace

void CsvImporter::ParseImpl(std::span<const uint8_t> data, std::span<const config::ColumnMappingAttribute> cols,
                            void* (*add)(void*), void* ctx, const char*) {
    using config::ColumnKind;
    if (data.empty()) {
        engine::LogError("data length = 0");
        return;
    }
    auto records = config::CsvReader::ReadAll(data);
    if (records.empty()) return;
    const auto& header = records[0];
    std::vector<int> index(cols.size());
    for (size_t c = 0; c < cols.size(); ++c) index[c] = cols[c].SearchHeadIndex(header);

    for (size_t r = 1; r < records.size(); ++r) {
        const auto& row = records[r];
        char* rec = static_cast<char*>(add(ctx));
        for (size_t c = 0; c < cols.size(); ++c) {
            const auto& col = cols[c];
            int i = index[c];
            bool missing = i < 0;
            bool past = !missing && static_cast<size_t>(i) >= row.size();
            // A text field past the row's end stops filling this row, as the import does.
            if (past && col.kind == ColumnKind::Text) break;
            std::string_view v = (missing || past) ? std::string_view() : std::string_view(row[i]);
            void* dst = rec + col.offset;
            switch (col.kind) {
            case ColumnKind::Text:
                *static_cast<std::string*>(dst) = std::string(v);
                break;
            case ColumnKind::Int32:
                *static_cast<int32_t*>(dst) =
                    (missing || past) ? 0 : common::NumberFormat::ParseInt32(v).value_or(0);
                break;
            case ColumnKind::Single:
                *static_cast<float*>(dst) = (missing || past) ? 0.0f : common::NumberFormat::ParseFloat(v).value_or(0.0f);
                break;
            case ColumnKind::Boolean: {
                bool b = false;
                if (!missing && !past) {
                    if (col.ImportParam) {
                        b = EqualsNoCase(v, col.ImportParam);
                    } else {
                        auto t = TrimWs(v);
                        b = EqualsNoCase(t, "true");
                    }
                }
                *static_cast<bool*>(dst) = b;
                break;
            }
            }
        }
    }
}

std::vector<std::string> CsvImporter::ParserShieldStrings(std::string_view text) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (auto& v : config::CsvReader::ReadShieldRecord(text))
        if (seen.insert(v).second) out.push_back(std::move(v));
    return out;
}

std::vector<std::string> CsvImporter::ParserShieldStrings(std::span<const uint8_t> data) {
    return ParserShieldStrings(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}
