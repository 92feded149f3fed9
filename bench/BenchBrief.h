#pragma once
// The sanitizer build's brief run of a benchmark program looks for faults, not figures: its
// test sets CORV_BENCH_BRIEF=1, and a large workload then takes its brief size, which runs the
// same code on fewer items or for fewer rounds.
#include <cstdlib>

namespace bench_brief {

inline bool Brief() {
    static const bool brief = [] {
        const char* v = std::getenv("CORV_BENCH_BRIEF");
        return v != nullptr && v[0] == '1' && v[1] == '\0';
    }();
    return brief;
}

// full in a measuring run, brief in the brief one.
template <class N>
N Size(N full, N brief) {
    return Brief() ? brief : full;
}

}  // namespace bench_brief
