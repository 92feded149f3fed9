#pragma once
// Filling and clearing slots from C++ (tests, tools). The script bridge fills slots with
// its own Replacement types; this is the typed C++ form of the same thing.
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "hotfix/Slot.h"

namespace hotfix {

namespace detail {

template <class Sig>
struct ReplacementSig;
template <class R, class... P>
struct ReplacementSig<R(void*, P...)> {
    using Target = TypedReplacement<R, std::decay_t<P>...>;
};

template <class R, class... P>
class FunctionReplacement final : public TypedReplacement<R, std::decay_t<P>...> {
    static_assert(((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>) && ...),
                  "replacements receive arguments by value or const reference");

public:
    explicit FunctionReplacement(std::function<R(void*, P...)> fn) : fn_(std::move(fn)) {}
    R Invoke(void* instance, const std::decay_t<P>&... args) const override { return fn_(instance, args...); }

private:
    std::function<R(void*, P...)> fn_;
};

// Looks the slot up (logging an unknown name) and publishes r.
bool PublishByName(std::string_view name, const Replacement* r);

}  // namespace detail

// Fills the slot named `name` with fn, which receives the instance (null for a static
// function) and the arguments. Refused with a logged error when no slot has that name or
// fn's signature is not the function's.
template <class R, class... P>
bool FillSlot(std::string_view name, std::function<R(void*, P...)> fn) {
    if (!fn) return detail::PublishByName(name, nullptr);
    return detail::PublishByName(name, new detail::FunctionReplacement<R, P...>(std::move(fn)));
}

// Same, with the signature spelled out: FillSlot<int(void*, int)>(name, lambda).
template <class Sig, class F>
    requires(!std::is_same_v<std::decay_t<F>, std::nullptr_t>)
bool FillSlot(std::string_view name, F&& fn) {
    return FillSlot(name, std::function<Sig>(std::forward<F>(fn)));
}

// Empties the slot: the function's own body runs from the next call on.
bool ClearSlot(std::string_view name);

}  // namespace hotfix
