#pragma once
// What the guide panel, the end panel and their pages share: the ids of the UI events they post,
// showing and labelling widgets that may be missing, language texts, the mid-screen tip and the
// reading of event payloads (a value, a pointer to it or a shared copy).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"

namespace guideui {

// The UI manager's, the main screen's and the end panel's events these panels post.
inline constexpr uint16_t kShowPadMainGui = 39003, kShowPadCopyGuide = 39052;
inline constexpr auto kSetLeftInfoActiveSelf = MainGuiEvents::SetLeftInfoActiveSelf;
inline constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;
inline constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
inline constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
inline constexpr auto kAutoGame = MainGuiEvents::AutoGame;
inline constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
inline constexpr auto kChangeTransferExpInstance = MainGuiEvents::ChangeTransferExpInstance;
inline constexpr auto kShowUpAppObj = MainGuiEvents::ShowUpAppObj;
inline constexpr auto kSetLeftAllInfo = MainGuiEvents::SetLeftAllInfo;
inline constexpr auto kSetLeftBackInfoShow = MainGuiEvents::SetLeftBackInfoShow;
inline constexpr auto kSetLeftBackInfoShowIndex = MainGuiEvents::SetLeftBackInfoShowIndex;
inline constexpr auto kAppExpand = MainGuiEvents::AppExpand;
inline constexpr auto kSetLoginGiftShow = MainGuiEvents::SetLoginGiftShow;
// The price of a second reward card.
inline constexpr int32_t kCardPriceKey = 1622;

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
template <class T>
void ShowPage(const engine::Ref<T>& page, bool on) {
    if (page) Show(page->gameObject(), on);
}
template <class T>
bool Active(const engine::Ref<T>& page) {
    return page && page->gameObject()->activeSelf();
}
inline void Text(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
inline std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
inline void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// A payload of one value: the value itself, a pointer to it, or a shared copy (the handlers
// that open the guide first keep the message alive that way).
template <class T>
const T* One(const CorvEventFrame::MsgBase& m) {
    if (auto* h = dynamic_cast<const MsgOneParam<T>*>(&m)) return &h->Data();
    if (auto* h = dynamic_cast<const MsgOneParam<const T*>*>(&m)) return h->Data();
    if (auto* h = dynamic_cast<const MsgOneParam<T*>*>(&m)) return h->Data();
    if (auto* h = dynamic_cast<const MsgOneParam<std::shared_ptr<const T>>*>(&m)) return h->Data().get();
    if (auto* h = dynamic_cast<const MsgOneParam<std::shared_ptr<T>>*>(&m)) return h->Data().get();
    return nullptr;
}
// One whole number in any of the integer holders the senders use.
inline std::optional<int32_t> Int(const CorvEventFrame::MsgBase& m) {
    if (auto* v = One<int32_t>(m)) return *v;
    if (auto* v = One<int16_t>(m)) return *v;
    if (auto* v = One<uint16_t>(m)) return *v;
    if (auto* v = One<uint32_t>(m)) return int32_t(*v);
    if (auto* v = One<int64_t>(m)) return int32_t(*v);
    return std::nullopt;
}
template <class... T>
const MsgParams<T...>* Many(const CorvEventFrame::MsgBase& m) {
    return dynamic_cast<const MsgParams<T...>*>(&m);
}
// A page's calls, or null (debug line) while no page of that kind is there.
template <class Calls, class T>
Calls* CallsOf(const engine::Ref<T>& page, const char* what) {
    auto* calls = page ? dynamic_cast<Calls*>(page.get()) : nullptr;
    if (!calls) engine::LogDebug(fmt::format("instance panels: no {} page takes the call", what));
    return calls;
}

}  // namespace guideui
