#pragma once
// A UI event whose value types are declared once, with its id, in a header that every sender
// and the receiver include:
//
//     inline constexpr CorvEventFrame::UiEvent<39139, TipsIconType, int32_t> ShowBottomTip{};
//
// PostUi(ShowBottomTip, TipsIconType::Fashion, 0) posts the declared holder
// (MsgTwoParam<TipsIconType, int32_t>); a value that does not convert to its declared type, or
// converts only by narrowing, or a wrong count of values, does not compile. The receiver reads
// the same holder with ShowBottomTip.Of(msg). It compares equal to its id; where a bare number
// is wanted (registration lists, case labels) it is ShowBottomTip.id.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/SingleMsg.h"

namespace CorvEventFrame {

template <uint16_t Id, class... T>
struct UiEvent {
    static constexpr uint16_t id = Id;
    static constexpr size_t arity = sizeof...(T);
    // The holder a post of this event carries (SingleMsg for an event without values).
    using Holder = std::conditional_t<sizeof...(T) == 0, SingleMsg, MsgParams<T...>>;

    // The id itself only when asked for (`event.id`, `uint16_t(event)`): a function that takes
    // a bare id would post the values unchecked.
    explicit constexpr operator uint16_t() const { return Id; }
    friend constexpr bool operator==(UiEvent, uint16_t msgId) { return msgId == Id; }

    // msg as this event's holder; null for another id or a holder of other types.
    static const Holder* Of(const MsgBase& msg)
        requires(sizeof...(T) > 0)
    {
        return msg.msgId == Id ? dynamic_cast<const Holder*>(&msg) : nullptr;
    }
};

namespace uievent_detail {

// A value fits its declared type when it converts to it implicitly and, between numbers,
// without narrowing: an int64_t is not posted where an int32_t is declared. Only a bool fits a
// bool (not a number, nor a pointer).
template <class To, class From>
concept Fits = std::is_convertible_v<From, To> &&
               (!std::is_same_v<To, bool> || std::is_same_v<std::remove_cvref_t<From>, bool>) &&
               (!(std::is_arithmetic_v<std::remove_cvref_t<From>> && std::is_arithmetic_v<To>) ||
                requires(From&& v) { To{static_cast<From&&>(v)}; });

template <class E, class... V>
struct Postable : std::false_type {};
template <uint16_t Id, class... T, class... V>
    requires(sizeof...(T) == sizeof...(V))
struct Postable<UiEvent<Id, T...>, V...> : std::bool_constant<(Fits<T, V> && ...)> {};

}  // namespace uievent_detail

// Whether PostUi(event, values of types V...) compiles: one value for each declared type, each
// fitting it.
template <class E, class... V>
concept PostableAs = uievent_detail::Postable<E, V...>::value;

}  // namespace CorvEventFrame
