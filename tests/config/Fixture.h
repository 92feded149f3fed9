#pragma once
// Table bytes built by hand, independent of the project's own writer, so that a wrong field
// order in a record description fails the tests.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/ByteArray.h"
#include "config/RecordDesc.h"

namespace config_test {

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& i32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(u >> s));
        return *this;
    }
    Bytes& str(std::string_view s) {
        i32(static_cast<int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(std::initializer_list<uint8_t> bytes) {
        b.insert(b.end(), bytes);
        return *this;
    }
    // A row: ints and strings in the order given.
    Bytes& row(std::initializer_list<std::variant<int32_t, std::string_view>> fields) {
        for (auto& f : fields) {
            if (auto* i = std::get_if<int32_t>(&f)) i32(*i);
            else str(std::get<std::string_view>(f));
        }
        return *this;
    }
};

// One row of `d` with the named columns set and every other column 0 or "".
inline Bytes& Fill(Bytes& b, const config::RecordDesc& d,
                   const std::map<std::string, std::variant<int32_t, std::string>>& values) {
    for (uint32_t i = 0; i < d.fieldCount; ++i) {
        auto it = values.find(d.fields[i].name);
        bool isInt = d.fields[i].kind == config::FieldKind::Int || d.fields[i].kind == config::FieldKind::SkipInt;
        if (it != values.end()) {
            if (auto* v = std::get_if<int32_t>(&it->second)) b.i32(*v);
            else b.str(std::get<std::string>(it->second));
        } else if (isInt) {
            b.i32(0);
        } else {
            b.str("");
        }
    }
    return b;
}

inline Bytes Table(int32_t version, int32_t count) {
    Bytes t;
    t.i32(version).i32(count);
    return t;
}

// A container of a table filled by hand: the rows first, then the lookup, so no row moves.
template <class C, class R, class K>
void Fill(std::unique_ptr<C>& table, std::vector<std::pair<K, R>> rows) {
    Bytes b = Table(1, 0);
    ByteArray a(b.b);
    table = std::make_unique<C>(a);
    table->list.reserve(rows.size());
    for (auto& [k, r] : rows) table->list.push_back(r);
    for (size_t i = 0; i < rows.size(); ++i) table->dict.Set(rows[i].first, &table->list[i]);
}

}  // namespace config_test
