/*
 * Queues horn lines and plays them from the per-frame update. Show only appends a line and
 * switches the banner on; Update takes the next line once the countdown has run out, fills the
 * widgets, counts down, and switches the banner off when queue and countdown are both used up.
 * Close just ends the countdown and leaves the rest to Update.
 */
#include "features/social/ToolKingdomHorn.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chat_notice.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(ToolKingdomHorn, engine::Behaviour, Field("Sender", &ToolKingdomHorn::Sender), Field("Content", &ToolKingdomHorn::Content),
          Field("Duration", &ToolKingdomHorn::Duration), Field("FrameBg", &ToolKingdomHorn::FrameBg),
          Field("FrameSp", &ToolKingdomHorn::FrameSp), Field("ScrollView", &ToolKingdomHorn::ScrollView),
          Field("CloseBtn", &ToolKingdomHorn::CloseBtn));

namespace {
constexpr int kHornSwitch = 3;  // the chat settings' key of the horn channel
}

void ToolKingdomHorn::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolKingdomHorn__Awake_Void__Delegate", this);
    if (!CloseBtn) return;
    // The callback keeps a Ref and tests it on each click, because the banner may be gone by then.
    engine::Ref<ToolKingdomHorn> self(this);
    UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (ToolKingdomHorn* h = self.get()) h->Close();
    };
}

void ToolKingdomHorn::Show(int chatid, const std::string& Name, const std::string& content) {
    CORV_HOTFIX_HOOK(void, "__ToolKingdomHorn__Show_Int32_String_String_Void__Delegate", this, chatid, Name, content);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (chat) {
        auto it = chat->ChannelSetting.find(kHornSwitch);
        // Only a stored "off" blocks the line. A channel without an entry, or missing chat data,
        // lets it through.
        if (it != chat->ChannelSetting.end() && !it->second) return;
    }
    gameObject()->SetActive(true);
    const auto* table = LoadConfigManager::ChatNoticeContainer;
    // Config is borrowed from the loaded table, so that table must outlive the waiting lines.
    HornDatas.push_back({chatid, Name, content, table ? table->dict.Get(std::to_string(chatid)) : nullptr});
}

void ToolKingdomHorn::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolKingdomHorn__Update_Void__Delegate", this);
    if (!HornDatas.empty() && lefttime <= 0) {
        HornData next = HornDatas.front();
        HornDatas.pop_front();
        if (ScrollView) ScrollView->ResetPosition();
        // lefttime is still not above 0 here, so the next frame tries the following line or hides
        // the banner.
        if (!next.Config) return;  // a line without a style is dropped unseen
        if (Sender) Sender->SetText(next.Sender);
        // The 0.01 keeps the first number right, as the label adds 1 before cutting: a TIME of 5
        // starts at 4.99 and shows int(5.99) = 5, where a full 5 could show 6.
        lefttime = float(next.Config->TIME) - 0.01f;
        if (Content) Content->SetText(next.Content);
        if (FrameBg) FrameBg->SetSpriteName(next.Config->ICON2);
        if (FrameSp) {
            FrameSp->SetSpriteName(next.Config->ICON1);
            FrameSp->MakePixelPerfect();
        }
    }
    if (lefttime > 0) {
        lefttime -= engine::Time().unscaledDeltaTime();
        // Shows started seconds: 0.5 left gives int(1.5) = 1.
        if (Duration) Duration->SetText(std::to_string(int(lefttime + 1)));
    } else if (HornDatas.empty() && gameObject()->activeSelf()) {
        if (Duration) Duration->SetText("");
        gameObject()->SetActive(false);
    }
}

void ToolKingdomHorn::Close() {
    CORV_HOTFIX_HOOK(void, "__ToolKingdomHorn__Close_Void__Delegate", this);
    // Ends the current line only. The queue is kept, so with two lines waiting the next Update
    // shows the first of them.
    lefttime = 0;
}
