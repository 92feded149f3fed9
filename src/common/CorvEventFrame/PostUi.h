#pragma once
// Posting a UI message in one call: a holder is taken from its pool (SingleMsg without values,
// MsgParams of the values with them), delivered to the receivers of the id, which handle it
// before the call returns, and given back. Nothing is allocated while the pool has a free
// holder, and each post takes its own, so a post made while another is delivered is safe.
//
// A receiver reads the values by casting the message to its exact holder type, so the types
// must be those it expects: by default each value's own type (decayed: a `const Foo&` posts a
// Foo). Name them where they differ, `PostUi<int32_t>(id, aShort)`,
// `PostUi<bool, std::function<void()>>(id, true, [] { ... })`, or name the holder,
// `PostUi<MsgOneParam<int32_t>>(id, v)`. A character string is always named
// (`PostUi<std::string>(id, "text")`): a deduced `const char*` is refused. The id is a number or
// a member of a panel's message enumeration (`PostUi(PadTailEvents::UpdateData)`).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"

namespace CorvEventFrame::postui_detail {

// The holder of explicitly named types, or the named holder itself.
template <class... T>
struct Named {
    using type = MsgParams<T...>;
};
template <class... T>
struct Named<MsgParams<T...>> {
    using type = MsgParams<T...>;
};

template <class V>
inline constexpr bool kCharText = std::is_same_v<V, const char*> || std::is_same_v<V, char*>;

// The holder of the values' own types.
template <class... V>
struct Deduced {
    static_assert(!(kCharText<V> || ...), "PostUi: name the type of a character string (PostUi<std::string>)");
    using type = MsgParams<V...>;
};

// A message id: a number, or a member of an enumeration of ids.
template <class Id>
concept MsgId = std::is_integral_v<Id> || std::is_enum_v<Id>;

template <class H>
struct Arity;
template <class... T>
struct Arity<MsgParams<T...>> : std::integral_constant<size_t, sizeof...(T)> {};

}  // namespace CorvEventFrame::postui_detail

// The message of an id alone.
inline void PostUi(uint16_t id) {
    SingleMsg* held = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*held);
    SingleMsg::Release(held);
}
template <class E>
    requires std::is_enum_v<E>
void PostUi(E id) {
    PostUi(uint16_t(id));
}

// The message of an id and its values; T names the holder's value types (or the holder).
template <class... T, CorvEventFrame::postui_detail::MsgId Id, class... V>
    requires(sizeof...(V) > 0)
void PostUi(Id id, V&&... values) {
    namespace d = CorvEventFrame::postui_detail;
    using Holder =
        typename std::conditional_t<sizeof...(T) == 0, d::Deduced<std::decay_t<V>...>, d::Named<T...>>::type;
    static_assert(d::Arity<Holder>::value == sizeof...(V), "PostUi: one value for each type of the holder");
    Holder* held = Holder::Allocate(uint16_t(id), std::forward<V>(values)...);
    CorvEventFrame::UIBase::SendMsg(*held);
    Holder::Release(held);
}
