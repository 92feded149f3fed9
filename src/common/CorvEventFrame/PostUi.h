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
// a member of a panel's message enumeration (`PostUi(PadTailEvents::UpdateData)`), or an event
// declared with its value types (UiEvent.h), whose post takes the declared types and does not
// compile with values that do not fit them.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/CorvEventFrame/UiEvent.h"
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

// The message of a declared event and its values, built as the declared holder. Types named
// (`PostUi<bool, int32_t>(event, ...)`, or the holder) must be the declared ones; the values
// then convert to them as they would to a named holder's. Without them each value must fit its
// declared type (UiEvent.h).
template <class... Named, uint16_t Id, class... T, class... V>
void PostUi(CorvEventFrame::UiEvent<Id, T...>, V&&... values) {
    static_assert(sizeof...(V) == sizeof...(T), "PostUi: one value for each declared type of the event");
    if constexpr (sizeof...(T) == 0) {
        static_assert(sizeof...(Named) == 0, "PostUi: the event is declared without values");
        PostUi(Id);
    } else {
        using Holder = MsgParams<T...>;
        if constexpr (sizeof...(Named) > 0)
            static_assert(std::is_same_v<typename CorvEventFrame::postui_detail::Named<Named...>::type, Holder>,
                          "PostUi: the types named are not the event's declared ones");
        else
            static_assert(CorvEventFrame::PostableAs<CorvEventFrame::UiEvent<Id, T...>, V&&...>,
                          "PostUi: a value does not fit its declared type in the event");
        Holder* held = Holder::Allocate(Id, std::forward<V>(values)...);
        CorvEventFrame::UIBase::SendMsg(*held);
        Holder::Release(held);
    }
}
