#pragma once
// The common part of every container's construction: version, row count, rows read in file
// order through the record's field list, and the key policies of the maps. Failures raise
// config::ResReadError naming the row (1-based) and the field.
#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/Bean.h"
#include "config/RowMap.h"

namespace config {

enum class KeyPolicy : uint8_t {
    Replace,  // a later row with the same key replaces the earlier
    Error,    // a repeated key is an error
    First,    // the first row with a key is kept
};

[[noreturn]] void ThrowRowError(size_t row, const char* what);
[[noreturn]] void ThrowRepeatedKey(size_t row, const std::string& key);

inline std::string DecKey(int32_t v) {
    char b[12];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}
inline std::string KeyText(int32_t v) { return DecKey(v); }
inline const std::string& KeyText(const std::string& v) { return v; }

// Columns in decimal joined with sep ("_" or nothing).
template <class... A>
std::string JoinKey(const char* sep, const A&... parts) {
    std::string out;
    bool first = true;
    ((out += (first ? "" : sep), out += KeyText(parts), first = false), ...);
    return out;
}

// a * 1000 + b with the game's wrapping int32 arithmetic.
inline int32_t Key1000(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * 1000u + static_cast<uint32_t>(b));
}

template <class R>
class TableReader {
public:
    TableReader(ByteArray& bytes, int32_t& version) : bytes_(bytes) {
        try {
            version = bytes.ReadInt();
            count_ = bytes.ReadInt();
        } catch (const ResReadError& e) {
            ThrowRowError(0, e.what());
        }
        if (count_ < 0) count_ = 0;
        // Every row takes at least MinRowBytes, so the bytes left bound the rows that can be
        // there; reserving no more keeps a lying count from allocating.
        size_t fit = bytes.Remaining() / R::Desc().MinRowBytes();
        capacity_ = std::min(static_cast<size_t>(count_), fit);
    }

    size_t Capacity() const { return capacity_; }
    bool HasNext() const { return row_ < static_cast<size_t>(count_); }
    size_t RowNumber() const { return row_; }

    // Reads the next row into list (whose capacity was reserved with Capacity(), so rows never
    // move) and returns it.
    R& ReadInto(std::vector<R>& list) {
        ++row_;
        if (list.size() < capacity_) {
            R& r = list.emplace_back();
            ReadOne(r);
            return r;
        }
        R spare;
        ReadOne(spare);  // the data cannot hold this row: this raises
        ThrowRowError(row_, "row count exceeds the data");
    }

    template <class K>
    void Index(RowMap<K, R>& map, const K& key, const R& row, KeyPolicy policy) {
        switch (policy) {
        case KeyPolicy::Replace:
            map.Set(key, &row);
            break;
        case KeyPolicy::Error:
            if (!map.TryAdd(key, &row)) ThrowRepeatedKey(row_, std::string(KeyText(key)));
            break;
        case KeyPolicy::First:
            map.TryAdd(key, &row);
            break;
        }
    }
    // A key rule with no map of its own (kept by a later derived map): only the repeat check.
    void Check(std::unordered_set<std::string>& seen, const std::string& key) {
        if (!seen.insert(key).second) ThrowRepeatedKey(row_, key);
    }

private:
    void ReadOne(R& r) {
        try {
            ReadRecord(bytes_, R::Desc(), &r);
        } catch (const ResReadError& e) {
            ThrowRowError(row_, e.what());
        }
    }

    ByteArray& bytes_;
    int32_t count_ = 0;
    size_t capacity_ = 0;
    size_t row_ = 0;
};

}  // namespace config
