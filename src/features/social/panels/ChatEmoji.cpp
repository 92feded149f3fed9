/*
 * Builds a tab per emoji set from ChatData's EmotionData and shows the cells of the selected set.
 * Object names carry the data: a tab is named by its set id and a cell by its sprite, and the
 * toggle and tap handlers read those names back. UpdateEmoji is the centre of it, reached from
 * OnEnable and from a tab change; it redraws the cells and then reports how long the set is owned
 * or how to get it. AddEmoji appends the tapped cell's code to target_ if ShowFor set one, else to
 * Input, and closes the picker.
 */
#include "features/social/panels/ChatEmoji.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"

using engine::Field;

CORV_TYPE(ChatEmoji, engine::Behaviour, Field("Input", &ChatEmoji::Input), Field("UpGrid", &ChatEmoji::UpGrid),
          Field("EmojiGrid", &ChatEmoji::EmojiGrid), Field("tempEmojiSuit", &ChatEmoji::tempEmojiSuit),
          Field("tempEmoji", &ChatEmoji::tempEmoji), Field("LeftTime", &ChatEmoji::LeftTime), Field("Mask", &ChatEmoji::Mask),
          engine::Method("OnChangeUpToggleValue", &ChatEmoji::OnChangeUpToggleValue));

namespace {

constexpr int kSuitToggleGroup = 120;
constexpr int kForEver = -999;

ChatData* Chat() { return PadDataManager::Get<ChatData>("chatData"); }
std::string ChatText(std::string_view key) { return common::GameTexts::Language("chat", key); }
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace

// Pads with zeros to three digits and leaves longer ids whole: 7 gives f007 and 1234 gives f1234.
// AddEmoji puts this name into the message after "@e", and the horn composer searches for "@ef"
// plus three digits, so a change of format here has to be matched there.
std::string ChatEmoji::CellName(int id) {
    CORV_HOTFIX_HOOK(std::string, "__ChatEmoji__CellName_Int32_String__Delegate", nullptr, id);
    std::string digits = std::to_string(id);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "f" + digits;
}

void ChatEmoji::Start() {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__Start_Void__Delegate", this);
    UpdateEmojiSuit();
    if (Mask) {
        engine::Ref<engine::GameObject> self = gameObject();
        UIEventListener::Get(Mask)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->SetActive(false);
        };
    }
}

// CurType outlives closing, so the picker reopens on the set chosen last. UpdateEmoji also handles
// ownership, so reopening on a set that is not owned raises its tip or dialog again.
void ChatEmoji::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__OnEnable_Void__Delegate", this);
    UpdateEmoji(CurType);
}

void ChatEmoji::Show(PadConst::OpenUiType type) {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__Show_OpenUiType_Void__Delegate", this, type);
    _openType = type;
    // Drops the target of an earlier ShowFor, so that picks go into the picker's own Input again.
    target_ = {};
    gameObject()->SetActive(true);
}

void ChatEmoji::ShowFor(PadConst::OpenUiType type, engine::Ref<UIInput> target) {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__ShowFor_OpenUiType_UIInput_Void__Delegate", this, type, target);
    Show(type);
    // Has to come after Show, which clears target_.
    target_ = target;
}

void ChatEmoji::UpdateEmojiSuit() {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__UpdateEmojiSuit_Void__Delegate", this);
    ChatData* chat = Chat();
    if (!chat || !UpGrid || !tempEmojiSuit) return;
    // Tabs are reused between calls; new ones are made just for the shortfall, and the loop at the
    // end hides the surplus.
    while (SuitList.size() < chat->EmotionData.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(UpGrid->gameObject(), tempEmojiSuit->gameObject());
        SuitList.push_back(go->GetComponent<UISprite>());
    }
    size_t i = 0;
    bool first = true;
    for (const auto& [type, ids] : chat->EmotionData) {
        engine::Ref<UISprite> tab = SuitList[i++];
        if (!tab) continue;
        tab->gameObject()->SetActive(true);
        tab->SetSpriteName("suit" + std::to_string(type));
        // The name must be set before the toggle below is switched on, because
        // OnChangeUpToggleValue parses it as the set id.
        tab->gameObject()->SetName(std::to_string(type));
        // The first set is selected through its toggle, so that tab and cells agree. A tab without
        // a toggle has its cells filled directly.
        if (first) {
            first = false;
            if (engine::Ref<UIToggle> t = tab->gameObject()->GetComponentInChildren<UIToggle>(true)) t->Set(true, true);
            else UpdateEmoji(type);
        }
    }
    for (; i < SuitList.size(); ++i)
        if (SuitList[i]) SuitList[i]->gameObject()->SetActive(false);
    UpGrid->Reposition();
}

void ChatEmoji::OnChangeUpToggleValue() {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__OnChangeUpToggleValue_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A change of tab also concerns the toggle being switched off; only the one that is now on,
    // and in the tab group, selects a set.
    if (!t || !t->value() || t->group != kSuitToggleGroup) return;
    // The toggle sits on the tab itself or on a child of it: the tab's name is the set id.
    engine::Ref<engine::GameObject> tab = t->gameObject();
    if (!tempEmojiSuit || !tab->GetComponent<UISprite>()) tab = tab->transform()->parent()->gameObject();
    // std::stoi throws on a name that is no number or is out of range; the error is logged and the
    // current set stays.
    try {
        UpdateEmoji(std::stoi(tab->name()));
    } catch (...) {
        engine::LogError("ChatEmoji: a set tab is not named by its set id");
    }
}

void ChatEmoji::UpdateEmoji(int index) {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__UpdateEmoji_Int32_Void__Delegate", this, index);
    // Set before the lookup, so CurType takes the new id even if EmotionData has no such set.
    // AddEmoji tests ownership against this value.
    CurType = index;
    ChatData* chat = Chat();
    if (!chat) return;
    auto it = chat->EmotionData.find(index);
    if (it == chat->EmotionData.end()) return;
    const std::vector<int>& ids = it->second;
    if (EmojiGrid && tempEmoji) {
        engine::Ref<ChatEmoji> self(this);
        // The tap handler is attached once, when a cell is created. It reads the cell's name at
        // the time of the tap, so a reused cell needs just a new name and sprite to stand for
        // another emoji.
        while (Emojis.size() < ids.size()) {
            engine::Ref<engine::GameObject> go = UITools::AddChild(EmojiGrid->gameObject(), tempEmoji->gameObject());
            UIEventListener::Get(go)->onClick = [self](engine::Ref<engine::GameObject> g) {
                if (ChatEmoji* e = self.get()) e->AddEmoji(g);
            };
            Emojis.push_back(go->GetComponent<UISprite>());
        }
        for (size_t i = 0; i < Emojis.size(); ++i) {
            if (!Emojis[i]) continue;
            Emojis[i]->gameObject()->SetActive(i < ids.size());
            if (i >= ids.size()) continue;
            Emojis[i]->SetSpriteName(CellName(ids[i]));
            Emojis[i]->gameObject()->SetName(CellName(ids[i]));
        }
        EmojiGrid->Reposition();
    }
    const int t = chat->GetEmojiLeftTime(index);
    if (t >= 1) {
        // The remaining seconds become started days: 1 and 86399 both show 1, while 86400 shows 2.
        if (LeftTime) LeftTime->SetText(common::StringFormat::Format(ChatText("emojitime3"), t / 86400 + 1));
        return;
    }
    // The mark for a set owned for good is negative, so it has to be sorted out before everything
    // below 1 is treated as not owned.
    if (t == kForEver) {
        if (LeftTime) LeftTime->SetText(ChatText("emojitime1"));
        return;
    }
    if (LeftTime) LeftTime->SetText(ChatText("emojitime2"));
    const int shop = ChatData::GetEmojiShopID(index);
    // No shop sells this set, so the player is told about the task instead of being offered a
    // purchase.
    if (shop < 1) {
        Tip(ChatText("dotask"));
        return;
    }
    const auto* shops = LoadConfigManager::ShopContainer;
    if (!shops || !shops->dict.Get(std::to_string(shop))) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Copied to a local because the dialog's confirm runs later, when _openType may have been
    // changed by another Show.
    const PadConst::OpenUiType type = _openType;
    tips->ShowDialogTip(
        ChatText("noemoji"),
        [shop, type] { UrlTrigger::Linkfun("openui_shop_0_4_" + std::to_string(shop), {}, type); }, [] {});
}

void ChatEmoji::AddEmoji(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ChatEmoji__AddEmoji_GameObject_Void__Delegate", this, go);
    ChatData* chat = Chat();
    if (!go) return;
    // Sets that are not owned can still be browsed; ownership is enforced here, at the tap. On
    // refusal, or without chat data, the picker stays open.
    if (chat && chat->EmojiIsActive(CurType)) {
        const engine::Ref<UIInput>& into = target_ ? target_ : Input;
        // The cell f007 is appended at the end of the line as @ef007.
        if (into) into->SetValue(into->value() + "@e" + go->name());
        gameObject()->SetActive(false);
    } else {
        Tip(ChatText("activetip"));
    }
}
