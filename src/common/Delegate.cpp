#include "common/Delegate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace common::detail {

const void* NextAnonymousKey() {
    // Distinct odd values never collide with the address of a tag object.
    static std::atomic<uintptr_t> next{1};
    return reinterpret_cast<const void*>(next.fetch_add(2));
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    if (status != 0 || !p) return mangled;
    std::string s = p.get();
    if (s.rfind("std::__cxx11::basic_string<char", 0) == 0) return "std::string";
    return s;
}

}  // namespace common::detail
