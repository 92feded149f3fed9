#pragma once
// The patch-slot hook. Every patchable function starts with one line:
//
//   int Foo::Bar(int a, const std::string& b) {
//       CORV_HOTFIX_HOOK(int, "__Foo__Bar_Int32_String_Int32__Delegate", this, a, b);
//       ...compiled body...
//   }
//
// (nullptr in place of `this` for a static function; the replacement gets `this` of the
// class that declares the function, as void*). The slot is a static object defined
// by the macro, named literally and registered before main. When the slot holds a
// replacement, the function returns the replacement's result with the same arguments and
// none of its body runs; when it is empty, the cost is one atomic load and one branch.
// Replacements receive arguments by const reference, so they cannot write through a
// reference parameter.
// A function compiled in a .cpp file has its slot from start-up whether it runs or not;
// an inline function only where some file uses it.
// A result type with a comma needs an alias (the macro splits on commas). Not for
// templates: each instantiation would be a second function spelling the same name.
#include <cstddef>
#include <type_traits>

#include "hotfix/Slot.h"

namespace hotfix::detail {

template <class R, class... D>
struct Shape {
    using Target = TypedReplacement<R, D...>;
    static constexpr ShapeId id() { return ShapeOf<R, D...>(); }
};

// Only its type is used (decltype), so it is never defined.
template <class R, class... A>
Shape<R, std::decay_t<A>...> ShapeFromArgs(A&&...);

// One slot per hook site. The site is a class local to the patchable function, so two
// functions that spell the same name get two slots (and the second is refused), while
// the copies of an inline function in many files are one function and share one slot.
template <class Site, class S>
struct SlotAt {
    static inline Slot slot{Site::Name(), S::id(), Site::File(), Site::Line()};
};

inline void* AsInstance(std::nullptr_t) { return nullptr; }
template <class T>
void* AsInstance(T* p) {
    return const_cast<void*>(static_cast<const volatile void*>(p));
}

template <class S, class R, class... A>
[[gnu::noinline, gnu::cold]] R CallReplacement(const Replacement* r, void* instance, const A&... args) {
    return static_cast<const typename S::Target*>(r)->Invoke(instance, args...);
}

}  // namespace hotfix::detail

#define CORV_HOTFIX_HOOK(RESULT, NAME, INSTANCE, ...)                                                     \
    do {                                                                                                  \
        struct CorvHfSite_ {                                                                              \
            static constexpr const char* Name() { return NAME; }                                          \
            static constexpr const char* File() { return __FILE__; }                                      \
            static constexpr int Line() { return __LINE__; }                                              \
        };                                                                                                \
        using CorvHfShape_ = decltype(::hotfix::detail::ShapeFromArgs<RESULT>(__VA_ARGS__));             \
        using CorvHfSlot_ = ::hotfix::detail::SlotAt<CorvHfSite_, CorvHfShape_>;                         \
        if (const ::hotfix::Replacement* corvHfR_ = CorvHfSlot_::slot.Load(); corvHfR_ != nullptr)      \
            [[unlikely]] {                                                                                \
            return ::hotfix::detail::CallReplacement<CorvHfShape_, RESULT>(                               \
                corvHfR_, ::hotfix::detail::AsInstance(INSTANCE) __VA_OPT__(, ) __VA_ARGS__);             \
        }                                                                                                 \
    } while (0)
