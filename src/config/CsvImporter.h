#pragma once
// Turns a CSV text into records of one type: the header's titles bind each declared field
// (ColumnMappingAttribute, in field order) to a column, and each data row fills one record.
// A record type lists its bindings once in a static Columns() table; GetFieldHandles gives a
// parse its own copies of them, each told its column by Init and storing its value into a
// record with ParseTo.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// The object kinds are filled with the asset (engine::AssetPtr) found in the package's
// resource folder under the value's path, or null.
enum class ColumnKind : uint8_t { Text, Boolean, Int32, Single, AudioClip, Texture, ObjectTemplate };

struct ColumnMappingAttribute {
    // Titles that may name the column, by preference (one for the database tables).
    std::initializer_list<const char*> m_header;
    const char* fieldName;
    ColumnKind kind;
    size_t offset;
    // Boolean fields: the text that stands for true (ignoring case); none when null. Object
    // fields: the path pattern the value fills at its "{0}"; the value alone when null.
    const char* ImportParam = nullptr;

    // Column index of the first title present in the header (or of the field's name when it
    // declares none); -1 when none is.
    int SearchHeadIndex(const std::vector<std::string>& headers) const;
    // Finds the binding's column in the header (once: a second call is a logic error).
    void Init(const std::vector<std::string>& headers);
    // Stores this row's value into the bound field of target; false when the row ends before a
    // text or object column (the rest of the row's bindings are then skipped).
    bool ParseTo(const std::vector<std::string>& row, void* target) const;

    int column = -1;
    bool isinited = false;
};

}  // namespace config

class CsvImporter {
public:
    // The records of the CSV text in row order; an empty text logs "data length = 0".
    template <class T>
    static std::vector<T> Parser(std::span<const uint8_t> data) {
        std::vector<T> out;
        ParseInto(data, T::Columns(), [&]() -> void* { return &out.emplace_back(); }, T::kTypeName);
        return out;
    }
    template <class T>
    static std::vector<T> Parser(std::string_view text) {
        return Parser<T>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // The bindings of a record type (its Columns() table), fresh for one parse.
    static std::vector<config::ColumnMappingAttribute> GetFieldHandles(
        std::span<const config::ColumnMappingAttribute> type);
    // The banned-word list: each value once, in order of first occurrence.
    static std::vector<std::string> ParserShieldStrings(std::span<const uint8_t> data);
    static std::vector<std::string> ParserShieldStrings(std::string_view text);

private:
    template <class F>
    static void ParseInto(std::span<const uint8_t> data, std::span<const config::ColumnMappingAttribute> cols, F add,
                          const char* typeName) {
        ParseImpl(data, cols, &Thunk<F>, &add, typeName);
    }
    template <class F>
    static void* Thunk(void* f) {
        return (*static_cast<F*>(f))();
    }
    static void ParseImpl(std::span<const uint8_t> data, std::span<const config::ColumnMappingAttribute> cols,
                          void* (*add)(void*), void* ctx, const char* typeName);
};
