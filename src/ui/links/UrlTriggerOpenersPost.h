#pragma once
// What the openers share: reading a link's values, posting the UI manager's show requests in
// their shapes (the holder types the manager reads) and the panels' follow-up messages, and
// showing a refusal.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"

namespace UrlTriggerPost {

using Act = std::function<void()>;
using OpenUiType = PadConst::OpenUiType;
using Pieces = std::vector<std::string>;

// Holders of the show requests, one per shape.
using OneShow = MsgOneParam<bool>;
using ThreeShow = MsgThreeParam<bool, bool, Act>;
using FourShow = MsgFourParam<bool, bool, Act, OpenUiType>;
using FiveShowInt = MsgFiveParam<bool, int, bool, int, OpenUiType>;
using FiveShowAct = MsgFiveParam<bool, int, bool, Act, OpenUiType>;
using MainGuiParts = MsgTwoParam<bool, const std::vector<int>*>;

inline void PostFour(uint16_t id, bool needBack, Act doneAct, OpenUiType openType) {
    PostUi<FourShow>(id, true, needBack, std::move(doneAct), openType);
}
inline void PostThree(uint16_t id, bool needBack, Act doneAct) {
    PostUi<ThreeShow>(id, true, needBack, std::move(doneAct));
}

// Follow-up messages of the opened panel.
inline void Send(uint16_t id) { PostUi(id); }
inline void Send(uint16_t id, int32_t a) { PostUi(id, a); }
inline void Send(uint16_t id, int32_t a, int32_t b) { PostUi(id, a, b); }
inline void Send(uint16_t id, int32_t a, int32_t b, int32_t c) { PostUi(id, a, b, c); }
inline void SendBool(uint16_t id, bool v) { PostUi(id, v); }
// The main screen hides every part not in the list (an empty list hides them all).
inline void HideMainGuiParts(const std::vector<int>* keep) {
    constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
    PostUi<MainGuiParts>(kShowMainGuiParts, false, keep);
}

// Piece n exists when the link has more than n pieces.
inline bool Has(const Pieces& pieces, size_t n) { return pieces.size() > n; }
// Piece n as a lenient number (0 when it is no number), or the default when it is missing.
inline int32_t Value(const Pieces& pieces, size_t n, int32_t def = 0) {
    return Has(pieces, n) ? ExtensionMethods::ToInt(pieces[n]) : def;
}
// True when the text is a whole decimal number (the shop's sub-tab and shop id must be).
bool IsNumber(std::string_view text);

inline std::string Text(std::string_view group, std::string_view key) {
    return common::GameTexts::Language(group, key);
}
// A refusal: the floating mid-screen message.
inline void Refuse(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

}  // namespace UrlTriggerPost
