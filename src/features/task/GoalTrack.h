#pragma once
// The track text the goal builders read: entries split at ';', fields at ',', empty pieces
// dropped (so the fields behind an empty one move forward). A field read beyond an entry's
// end, or a number that does not read, is a GoalTrackError the describer's dispatch logs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace goaltrack {

struct GoalTrackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t at = s.find(sep, start);
        const size_t end = at == std::string_view::npos ? s.size() : at;
        if (end > start) out.emplace_back(s.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

inline const std::string& Field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size())
        throw GoalTrackError("field " + std::to_string(i) + " of " + std::to_string(fields.size()));
    return fields[i];
}

int32_t Number(const std::string& text);

// The language text of a group's key (a number key as its decimal text).
std::string T(std::string_view group, std::string_view key);
inline std::string T(std::string_view group, int32_t key) { return T(group, std::to_string(key)); }

// A describer needs the task's record and its table row; either missing is a GoalTrackError.
template <class Row>
const Row& Need(const Row* row, const char* missing) {
    if (!row) throw GoalTrackError(missing);
    return *row;
}

}  // namespace goaltrack
