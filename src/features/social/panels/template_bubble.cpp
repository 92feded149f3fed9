/*
 * Presents a chat bubble style and lets the player use or buy it. SetInfo stores the config row
 * and derives the widgets from it together with ChatData, which holds the end times and the bubble
 * in use. The two buttons act on the stored config: one sends a use request, the other follows the
 * configured link. Ownership and remaining time are compared with server time, and nothing here
 * repaints the row when that time passes, so SetInfo has to run again.
 */
#include "features/social/panels/template_bubble.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_chatbubble.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/CServicesChat.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;

CORV_TYPE(template_bubble, engine::Behaviour, Field("Icon", &template_bubble::Icon),
          Field("AvoidTime", &template_bubble::AvoidTime), Field("Des", &template_bubble::Des), Field("Name", &template_bubble::Name),
          Field("BuyBtnLab", &template_bubble::BuyBtnLab), Field("UseBtnLab", &template_bubble::UseBtnLab),
          Field("have", &template_bubble::have), Field("nothave", &template_bubble::nothave),
          Field("FunBtn", &template_bubble::FunBtn), Field("BuyBtn", &template_bubble::BuyBtn));

namespace {

ChatData* Chat() { return PadDataManager::Get<ChatData>("chatData"); }
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
// The bubble's end time (server seconds, -1 for ever); none without an entry.
const int64_t* EndOf(int id) {
    ChatData* chat = Chat();
    if (!chat) return nullptr;
    // A lookup with find adds no entry for an unknown id. The result points into the map, so
    // callers read it at once and do not keep it.
    auto it = chat->BubbleValidTime.find(id);
    return it == chat->BubbleValidTime.end() ? nullptr : &it->second;
}

}  // namespace

void template_bubble::Awake() {
    CORV_HOTFIX_HOOK(void, "__template_bubble__Awake_Void__Delegate", this);
    if (BuyBtnLab) BuyBtnLab->SetText(common::GameTexts::Language("chat", "buy"));
    if (UseBtnLab) UseBtnLab->SetText(common::GameTexts::Language("chat", "funbtnlab"));
    engine::Ref<template_bubble> self(this);
    if (FunBtn)
        UIEventListener::Get(FunBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (template_bubble* b = self.get()) b->OnCLickFunBtn();
        };
    if (BuyBtn)
        UIEventListener::Get(BuyBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (template_bubble* b = self.get()) b->OnClickBuyBtn();
        };
}

bool template_bubble::HaveBubble() const {
    CORV_HOTFIX_HOOK(bool, "__template_bubble__HaveBubble_Boolean__Delegate", this);
    if (!Config) return false;
    const int64_t* end = EndOf(Config->BUBBLE_ID);
    // The end must lie strictly after now: with now at 1000, an end of 1001 is owned and 1000 is
    // expired. The -1 needs its own test, as it would otherwise look long expired.
    return end && (*end == -1 || *end > TimerManager::Main().GetServerSeconds());
}

bool template_bubble::IsUsing() const {
    CORV_HOTFIX_HOOK(bool, "__template_bubble__IsUsing_Boolean__Delegate", this);
    ChatData* chat = Chat();
    return Config && chat && Config->BUBBLE_ID == chat->CurBubbleID;
}

std::string template_bubble::GetLeftTime() const {
    CORV_HOTFIX_HOOK(std::string, "__template_bubble__GetLeftTime_String__Delegate", this);
    // An id without an entry gives an empty text, as does an expired one at the end of the method.
    const int64_t* end = Config ? EndOf(Config->BUBBLE_ID) : nullptr;
    if (!end) return {};
    const int64_t now = TimerManager::Main().GetServerSeconds();
    const std::string valid = common::GameTexts::Language("chat", "validtime");
    // Whole days plus one, so a started day counts in full: 3600 seconds left give 0 + 1 = 1 day,
    // 90000 give 1 + 1 = 2, and exactly 86400 also give 2.
    if (*end > now)
        return common::StringFormat::Format(valid, (*end - now) / 86400 + 1) + common::GameTexts::Language("common", "Day");
    // Permanent bubbles reach this test because -1 is never later than the server time.
    if (*end == -1) return common::StringFormat::Format(valid, common::GameTexts::Language("bubble", "unlimit"));
    return {};
}

void template_bubble::SetInfo(const T_base_chatbubble* data) {
    CORV_HOTFIX_HOOK(void, "__template_bubble__SetInfo_T_base_chatbubble_Void__Delegate", this, data);
    // Stored before the checks below, which read Config. The row does not own the entry, so it
    // must outlive this use. Null clears Config but leaves the widgets as they were; the queries
    // then answer false or empty and the buttons send nothing.
    Config = data;
    if (!data) return;
    const std::string id = std::to_string(data->BUBBLE_ID);
    if (Name) Name->SetText(common::GameTexts::Language("bubble", "name_" + id));
    if (Icon) {
        Icon->SetSpriteName(data->ICON);
        // Sized after the sprite name is set, because the size comes from the chosen sprite.
        Icon->MakePixelPerfect();
    }
    if (Des) Des->SetText(common::GameTexts::Language("bubble", "des_" + id));
    const bool owned = HaveBubble(), used = IsUsing();
    // One of the three states is shown: owned and in use, not owned, or owned but not in use,
    // where the use button appears.
    Show(have, owned && used);
    Show(nothave, !owned);
    Show(FunBtn, owned && !used);
    if (AvoidTime) AvoidTime->SetText(GetLeftTime());
    // Link 0 marks a style with no place to buy it. This must come after the ownership lines,
    // which would switch the object on again.
    if (data->LINK_ID == 0) Show(nothave, false);
}

void template_bubble::OnCLickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__template_bubble__OnCLickFunBtn_Void__Delegate", this);
    // Just a request: the bubble in use is not changed here, so IsUsing keeps its answer until
    // ChatData is updated.
    if (Config) CServicesChat::SendUseBubble(Config->BUBBLE_ID);
    ClickSound();
}

void template_bubble::OnClickBuyBtn() {
    CORV_HOTFIX_HOOK(void, "__template_bubble__OnClickBuyBtn_Void__Delegate", this);
    if (Config) UrlTrigger::Linkfun(Config->LINK_ID, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    ClickSound();
}
