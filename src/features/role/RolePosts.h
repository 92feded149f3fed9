#pragma once
// What the role record and its syncs share: posting a UI message with or without one value
// (pooled holders, given back after sending) and the gain font's bonus text of experience.
#include <cstdint>
#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/NumberFormat.h"
#include "common/SingleMsg.h"

namespace RolePosts {

inline void Post(uint16_t id) {
    SingleMsg* m = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

template <class T>
void PostOne(uint16_t id, T value) {
    auto* m = MsgOneParam<T>::Allocate(id, std::move(value));
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<T>::Release(m);
}

// " +" then "g" before each character of ExpAdd x 0.1 in its default text, then "%" (ExpAdd is
// in tenths of a percent: 15 gives " +g1g.g5%"); empty below 1.
inline std::string BonusText(int32_t expAdd) {
    if (expAdd < 1) return {};
    const std::string pct = common::NumberFormat::ToString(static_cast<float>(expAdd) * 0.1f);
    std::string out = " +";
    for (char c : pct) {
        out += 'g';
        out += c;
    }
    return out + '%';
}

}  // namespace RolePosts
