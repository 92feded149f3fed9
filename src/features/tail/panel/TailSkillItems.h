#pragma once
// Key and value of one refined-skill record, whichever record form the tail data keeps.
#include <cstdint>

namespace tail_panel {

template <class R>
int32_t KeyOf(const R& r) {
    if constexpr (requires { r.first; }) return int32_t(r.first);
    else if constexpr (requires { r.Key; }) return int32_t(r.Key);
    else return int32_t(r.key());
}
template <class R>
int32_t ValueOf(const R& r) {
    if constexpr (requires { r.second; }) return int32_t(r.second);
    else if constexpr (requires { r.Value; }) return int32_t(r.Value);
    else return int32_t(r.value());
}

}  // namespace tail_panel
