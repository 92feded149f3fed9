/*
 * Fills typed records from CSV rows through a table of field bindings. ParseImpl has CsvReader
 * split the text, lets each binding look up its column in the first record, then asks the add
 * callback for a new record per further row and runs the bindings over it in order. Bindings write
 * through raw offsets, so a table must match its record type exactly. Object columns go through
 * LoadResource, which turns the value into a decoded asset from the package folder. The
 * banned-word functions use a separate reader and only drop repeats.
 */
#include "config/CsvImporter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>
#include <optional>
#include <unordered_set>

#include "common/NumberFormat.h"
#include "config/CsvReader.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/io/Files.h"
#include "hotfix/Hook.h"

namespace config {

// Titles are compared exactly, including case. The order of m_header outranks the order of the
// columns: with titles {"id", "ID"} and a header "ID,id" the result is 1. If a title occurs twice
// in the header, the leftmost column wins.
int ColumnMappingAttribute::SearchHeadIndex(const std::vector<std::string>& headers) const {
    CORV_HOTFIX_HOOK(int, "__ColumnMappingAttribute__SearchHeadIndex_List_Int32__Delegate", this, headers);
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
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimWs(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    return v;
}

// The package's resource folder, where object columns find what they name.
constexpr std::string_view kResourceFolder = "resources";

// The asset of an object column: the value (put into the pattern at "{0}" when there is one)
// is a path below the resource folder without its ending; the first file of the kind's endings
// is decoded. Null for an empty value, an unsafe path or no such file.
engine::AssetPtr LoadResource(config::ColumnKind kind, std::string_view value, const char* pattern) {
    if (value.empty()) return nullptr;
    std::string path(value);
    if (pattern) {
        path = pattern;
        // Just the first "{0}" is replaced: "icons/{0}" with the value "sword" gives
        // "icons/sword". A pattern without the mark names the same path for every non-empty value.
        if (const size_t at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, value);
    }
    // Tested after the value is put in, so the check covers the complete path and not the pattern
    // alone.
    if (!engine::paths::IsSafeRelativeName(path)) {
        engine::LogError("csv: the resource path \"" + path + "\" is refused");
        return nullptr;
    }
    static constexpr std::array<std::string_view, 3> kAudio{".ogg", ".wav", ".mp3"};
    static constexpr std::array<std::string_view, 3> kTexture{".png", ".jpg", ".jpeg"};
    static constexpr std::array<std::string_view, 1> kTemplate{".prefab.json"};
    // The template settings are the default, and the branches below replace both variables
    // together for audio and textures.
    engine::AssetKind assetKind = engine::AssetKind::Template;
    std::span<const std::string_view> endings = kTemplate;
    if (kind == config::ColumnKind::AudioClip) {
        assetKind = engine::AssetKind::Audio;
        endings = kAudio;
    } else if (kind == config::ColumnKind::Texture) {
        assetKind = engine::AssetKind::Texture;
        endings = kTexture;
    }
    const std::filesystem::path base = engine::paths::PackageFolder() / kResourceFolder;
    // The order of the endings decides when several files exist: "hit.ogg" is taken before
    // "hit.wav".
    for (std::string_view ending : endings) {
        // The ending is appended as text, so a dot in the name survives: "v1.2" becomes
        // "v1.2.png".
        const std::filesystem::path file = base / (path + std::string(ending));
        if (!engine::files::Exists(file)) continue;
        std::optional<std::vector<uint8_t>> bytes = engine::files::ReadAllBytes(file);
        // A file that cannot be read lets the next ending have a try, whereas one that is read but
        // does not decode ends the search with null.
        if (!bytes) continue;
        std::string error;
        engine::AssetPtr asset = engine::assets::Decode(assetKind, std::filesystem::path(path).filename().string(),
                                                        std::move(*bytes), error);
        if (!asset) engine::LogError("csv: the resource \"" + path + "\" does not load: " + error);
        return asset;
    }
    return nullptr;
}

}  // namespace

void config::ColumnMappingAttribute::Init(const std::vector<std::string>& headers) {
    CORV_HOTFIX_HOOK(void, "__ColumnMappingAttribute__Init_List_Void__Delegate", this, headers);
    // A binding keeps the column of one header, so each parse needs fresh copies from
    // GetFieldHandles.
    if (isinited) throw std::logic_error(std::string("the binding of ") + fieldName + " is initialised twice");
    column = SearchHeadIndex(headers);
    isinited = true;
}

bool config::ColumnMappingAttribute::ParseTo(const std::vector<std::string>& row, void* target) const {
    CORV_HOTFIX_HOOK(bool, "__ColumnMappingAttribute__ParseTo_List_Object_Boolean__Delegate", this, row, target);
    // A title absent from the header and a row that is too short are different cases: the first
    // stores the kind's empty value and carries on, while the second can end the row.
    const bool missing = column < 0;
    const bool past = !missing && static_cast<size_t>(column) >= row.size();
    // A text or object field past the row's end stops filling this row, as the import does.
    if (past && kind != config::ColumnKind::Int32 && kind != config::ColumnKind::Single && kind != config::ColumnKind::Boolean) return false;
    const std::string_view v = (missing || past) ? std::string_view() : std::string_view(row[size_t(column)]);
    // The casts below trust offset and kind. A binding whose kind differs from the field's real
    // type would write over memory of the wrong type.
    void* dst = static_cast<char*>(target) + offset;
    switch (kind) {
    case config::ColumnKind::Text:
        *static_cast<std::string*>(dst) = std::string(v);
        break;
    // Text that does not parse as a number is stored as 0, the same as an absent value.
    case config::ColumnKind::Int32:
        *static_cast<int32_t*>(dst) = (missing || past) ? 0 : common::NumberFormat::ParseInt32(v).value_or(0);
        break;
    case config::ColumnKind::Single:
        *static_cast<float*>(dst) = (missing || past) ? 0.0f : common::NumberFormat::ParseFloat(v).value_or(0.0f);
        break;
    case config::ColumnKind::Boolean: {
        bool b = false;
        // With an ImportParam the value is compared untrimmed: for "1", the value " 1" is false.
        // The plain "true" form ignores surrounding white space.
        if (!missing && !past) b = ImportParam ? EqualsNoCase(v, ImportParam) : EqualsNoCase(TrimWs(v), "true");
        *static_cast<bool*>(dst) = b;
        break;
    }
    case config::ColumnKind::AudioClip:
    case config::ColumnKind::Texture:
    case config::ColumnKind::ObjectTemplate:
        *static_cast<engine::AssetPtr*>(dst) = (missing || past) ? nullptr : LoadResource(kind, v, ImportParam);
        break;
    }
    return true;
}

std::vector<config::ColumnMappingAttribute> CsvImporter::GetFieldHandles(
    std::span<const config::ColumnMappingAttribute> type) {
    CORV_HOTFIX_HOOK(std::vector<config::ColumnMappingAttribute>, "__CsvImporter__GetFieldHandles_Type_ColumnMappingAttribute_arr___Delegate",
                     nullptr, type);
    // Init changes column and isinited, so it must work on copies; on the shared static table a
    // second parse would throw.
    return {type.begin(), type.end()};
}


void CsvImporter::ParseImpl(std::span<const uint8_t> data, std::span<const config::ColumnMappingAttribute> cols,
                            void* (*add)(void*), void* ctx, const char*) {
    using config::ColumnKind;
    if (data.empty()) {
        engine::LogError("data length = 0");
        return;
    }
    auto records = config::CsvReader::ReadAll(data);
    // A text with nothing but line breaks has no records, and records[0] below needs one.
    if (records.empty()) return;
    std::vector<config::ColumnMappingAttribute> bindings = GetFieldHandles(cols);
    for (config::ColumnMappingAttribute& b : bindings) b.Init(records[0]);
    for (size_t r = 1; r < records.size(); ++r) {
        // The record exists before any field is read, so a row cut short still yields one, with
        // its remaining fields as constructed. The pointer is good for this row only, since the
        // next add may make the vector behind Parser reallocate.
        void* rec = add(ctx);
        for (const config::ColumnMappingAttribute& b : bindings)
            if (!b.ParseTo(records[r], rec)) break;
    }
}

std::vector<std::string> CsvImporter::ParserShieldStrings(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__CsvImporter__ParserShieldStrings_String_List__Delegate", nullptr,
                     text);
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (auto& v : config::CsvReader::ReadShieldRecord(text))
        if (seen.insert(v).second) out.push_back(std::move(v));
    return out;
}

std::vector<std::string> CsvImporter::ParserShieldStrings(std::span<const uint8_t> data) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__CsvImporter__ParserShieldStrings_Byte_arr__List__Delegate", nullptr,
                     data);
    return ParserShieldStrings(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}
