/*
 * Composes a horn message: the style toggles on the right pick a T_base_chat_notice row, the
 * toggles on the left pick the reach, and sending needs enough of the horn item for the chosen
 * row. Build runs once, on the first enable, and creates a toggle per table row; each toggle
 * object is named by its index, which is also its place in HornSelect. OnChangeRightToggle turns
 * that name back into a row and passes it to UpdateDetail, which stores SelectNoticeID for
 * OnClickSendBtn. Sending strips emoji that are not active, checks length and stock, and then
 * clears the line.
 */
#include "features/social/panels/KingdomHorn.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chat_notice.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/social/ChatData.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/Pad_Chat.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

// The two toggle handlers are registered by name here, whereas Build attaches the handlers of the
// three buttons itself. Both rely on UIToggle::current to learn which toggle changed.
CORV_TYPE(KingdomHorn, engine::Behaviour, Field("Parent", &KingdomHorn::Parent), Field("Tex", &KingdomHorn::Tex),
          Field("tempSelect", &KingdomHorn::tempSelect), Field("RightGrid", &KingdomHorn::RightGrid),
          Field("Title", &KingdomHorn::Title), Field("Sender", &KingdomHorn::Sender), Field("Content", &KingdomHorn::Content),
          Field("Duration", &KingdomHorn::Duration), Field("Price", &KingdomHorn::Price), Field("FrameBg", &KingdomHorn::FrameBg),
          Field("FrameSp", &KingdomHorn::FrameSp), Field("Input", &KingdomHorn::Input), Field("ChatEmoji", &KingdomHorn::ChatEmoji),
          Field("LeftTog", &KingdomHorn::LeftTog), Field("DurationLab", &KingdomHorn::DurationLab),
          Field("PriceLab", &KingdomHorn::PriceLab), Field("InputLab", &KingdomHorn::InputLab),
          Field("SendBtnLab", &KingdomHorn::SendBtnLab), Field("SendBtn", &KingdomHorn::SendBtn),
          Field("EmojiBtn", &KingdomHorn::EmojiBtn), Field("AddBtn", &KingdomHorn::AddBtn),
          engine::Method("OnChangeLeftToggle", &KingdomHorn::OnChangeLeftToggle),
          engine::Method("OnChangeRightToggle", &KingdomHorn::OnChangeRightToggle));

namespace {

constexpr int kReachGroup = 100;
constexpr int kStyleGroup = 110;
constexpr int kHornGetLink = 410;
constexpr const char* kBackground = "hornbg";

std::string HornText(std::string_view key) { return common::GameTexts::Language("horn", key); }
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
int VipLevel() { return PlayerManager::characterInfo ? PlayerManager::characterInfo->viplvl : 0; }

}  // namespace

// ---------------------------------------------------------------- style toggles

void KingdomHorn::tempHornSelect::SetInfo(const T_base_chat_notice* row) {
    Config = row;
    if (TogLab && row) TogLab->SetText(row->NAME);
    if (Lock) {
        // The handler captures the row and not this: Build calls SetInfo on a local tempHornSelect
        // and then copies it into HornSelect, so a captured this would dangle.
        const T_base_chat_notice* r = row;
        UIEventListener::Get(Lock)->onClick = [r](engine::Ref<engine::GameObject>) {
            if (r) Tip(common::StringFormat::Format(HornText("lessvip"), r->VIP_LEVEL));
        };
    }
    UpdateLab();
    UpdateLock();
}

void KingdomHorn::tempHornSelect::UpdateLock() {
    // The lock shows below the required level and goes away on reaching it: for VIP_LEVEL 3 it is
    // shown at 2 and hidden at 3. Without character info the level counts as 0.
    if (Lock && Config) Lock->SetActive(VipLevel() < Config->VIP_LEVEL);
}

void KingdomHorn::tempHornSelect::UpdateLab() {
    if (!TogLab) return;
    TogLab->SetEffectStyle(UILabel::Effect::Outline);
    // The outline colour marks the selected style; an entry without a toggle is drawn as not
    // selected.
    const bool on = Tog && Tog->value();
    TogLab->SetEffectColor(on ? engine::Color(201 / 255.f, 130 / 255.f, 23 / 255.f, 1) : engine::Color(62 / 255.f, 128 / 255.f, 199 / 255.f, 1));
}

void KingdomHorn::tempHornSelect::OnClickLock(engine::Ref<engine::GameObject>) {
    if (Config) Tip(common::StringFormat::Format(HornText("lessvip"), Config->VIP_LEVEL));
}

// ---------------------------------------------------------------- composer

void KingdomHorn::Build() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__Build_Void__Delegate", this);
    HornSelect.clear();
    const auto* table = LoadConfigManager::ChatNoticeContainer;
    if (table && tempSelect && RightGrid) {
        for (size_t i = 0; i < table->list.size(); ++i) {
            engine::Ref<engine::GameObject> go = UITools::AddChild(RightGrid->gameObject(), tempSelect);
            go->SetActive(true);
            // OnChangeRightToggle parses this name, so the objects, the table rows and HornSelect
            // must keep the same order.
            go->SetName(std::to_string(i));
            tempHornSelect s;
            s.Tog = go->GetComponent<UIToggle>();
            s.TogLab = go->GetComponentInChildren<UILabel>(true);
            if (engine::Ref<engine::Transform> lock = go->transform()->Find("lock")) s.Lock = lock->gameObject();
            s.SetInfo(&table->list[i]);
            HornSelect.push_back(s);
        }
        // Selects the first style after the loop, because the change handler rejects an index that
        // HornSelect does not hold yet.
        if (!HornSelect.empty() && HornSelect[0].Tog) HornSelect[0].Tog->Set(true, true);
        RightGrid->Reposition();
    }
    // If the constant is missing, HornCost keeps the value it already has.
    if (config::GeneralValues::HasCommonConstant(1481)) HornCost = config::GeneralValues::GetCommonConstant(1481);
    // The caption keys follow the position in LeftTog: LeftTog0, LeftTog1 and so on.
    for (size_t i = 0; i < LeftTog.size(); ++i)
        if (LeftTog[i]) LeftTog[i]->SetText(HornText("LeftTog" + std::to_string(i)));
    const std::pair<engine::Ref<UILabel>, const char*> captions[] = {
        {DurationLab, "DurationLab"}, {PriceLab, "PriceLab"}, {SendBtnLab, "SendBtnLab"}, {InputLab, "InputLab"}};
    for (const auto& [label, key] : captions)
        if (label) label->SetText(HornText(key));
    engine::Ref<KingdomHorn> self(this);
    using Click = void (KingdomHorn::*)();
    // One loop wires all three buttons through member pointers; a button that is not bound is
    // skipped.
    const std::pair<engine::Ref<engine::GameObject>, Click> clicks[] = {
        {SendBtn, &KingdomHorn::OnClickSendBtn}, {EmojiBtn, &KingdomHorn::OnClickEmoji}, {AddBtn, &KingdomHorn::OnClickAddBtn}};
    for (const auto& [go, fn] : clicks)
        if (go)
            UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
                if (KingdomHorn* h = self.get()) (h->*fn)();
            };
}

void KingdomHorn::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnEnable_Void__Delegate", this);
    DynamicUIManager::LoadTexture(kBackground, Tex, {}, true, {});
    // On the first enable HornSelect is still empty, so this loop and the detail below do nothing
    // and Build sets everything up. On later enables they bring the locks up to the current VIP
    // level and the price line up to the current stock.
    for (tempHornSelect& s : HornSelect) s.UpdateLock();
    if (!HornSelect.empty() && CurSelectFrame < int(HornSelect.size()) && HornSelect[size_t(CurSelectFrame)].Config)
        UpdateDetail(*HornSelect[size_t(CurSelectFrame)].Config);
    if (!_built) {
        _built = true;
        Build();
    }
}

void KingdomHorn::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnDisable_Void__Delegate", this);
    // Releases the background that OnEnable loads, so the two calls must keep using the same name.
    DynamicUIManager::UnLoadDynamicUI(kBackground, eUnLoadSource::PanelClose);
}

void KingdomHorn::Close() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void KingdomHorn::OnChangeLeftToggle() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnChangeLeftToggle_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kReachGroup) return;
    // The reach is told by the object's name: local gives 0 and world gives 1. Any other name
    // leaves HornType as it was.
    if (t->gameObject()->name() == "local") HornType = 0;
    if (t->gameObject()->name() == "world") HornType = 1;
}

void KingdomHorn::OnChangeRightToggle() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnChangeRightToggle_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kStyleGroup) return;
    int index = -1;
    try {
        index = std::stoi(t->gameObject()->name());
    } catch (...) {
        return;
    }
    // Guards the indexing below; a name that is no number has already returned through the catch.
    if (index < 0 || index >= int(HornSelect.size())) return;
    // All labels are redrawn, not just the new one, so that the style selected before loses its
    // highlight.
    for (tempHornSelect& s : HornSelect) s.UpdateLab();
    if (HornSelect[size_t(index)].Config) UpdateDetail(*HornSelect[size_t(index)].Config);
    CurSelectFrame = index;
}

void KingdomHorn::UpdateDetail(const T_base_chat_notice& row) {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__UpdateDetail_T_base_chat_notice_Void__Delegate", this, &row);
    SelectNoticeID = row.ID;
    if (Title) Title->SetText(row.NAME);
    if (Sender && PlayerManager::characterInfo) Sender->SetText(PlayerManager::characterInfo->name);
    if (Duration) Duration->SetText(std::to_string(row.TIME) + common::GameTexts::Language("common", "Second"));
    // Set before UpdateHornNum, which prints it as the second number: 12 horns held and a cost of
    // 1 read 12/1.
    hornCostOnce = row.NUM;
    UpdateHornNum();
    if (FrameBg) FrameBg->SetSpriteName(row.ICON2);
    if (FrameSp) {
        FrameSp->SetSpriteName(row.ICON1);
        FrameSp->MakePixelPerfect();
    }
}

void KingdomHorn::UpdateHornNum() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__UpdateHornNum_Void__Delegate", this);
    if (Price) Price->SetText(std::to_string(BagPacks::Instance().GetItemNum(HornCost)) + "/" + std::to_string(hornCostOnce));
}

// Returns the text without the codes of emoji the player cannot use. With emoji 7 not active,
// "a@ef007b" becomes "ab"; active ones and anything that is not "@ef" plus three digits stay.
std::string KingdomHorn::CheckEmojiActive(const std::string& text) {
    CORV_HOTFIX_HOOK(std::string, "__KingdomHorn__CheckEmojiActive_String_String__Delegate", nullptr, text);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat) return text;
    // The split ignores letter case; a piece shorter than an id is left alone.
    std::string lower = text;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string out = text;
    // The scan walks a lower-case copy of the original text while erasing happens in out, so the
    // positions stay valid. Lowering works byte by byte and keeps the length, so an index into
    // lower also fits text.
    for (size_t at = lower.find("@ef"); at != std::string::npos; at = lower.find("@ef", at + 3)) {
        // Fewer than three characters follow the marker, so no complete id can come here or later.
        if (at + 6 > text.size()) break;
        const std::string id = text.substr(at + 3, 3);
        // The digit check comes first, so std::stoi sees exactly three digits and cannot throw.
        if (id.find_first_not_of("0123456789") != std::string::npos || chat->EmojiIsActiveByID(std::stoi(id))) continue;
        std::string outLower = out;
        for (char& c : outLower) c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::string token = "@ef" + id;
        // Each search starts from the beginning again, so a code formed by the removal itself goes
        // too: "@ef@ef007007" first becomes "@ef007" and then empty. Both strings are cut alike,
        // which keeps their indices equal.
        for (size_t p = outLower.find(token); p != std::string::npos; p = outLower.find(token)) {
            out.erase(p, token.size());
            outLower.erase(p, token.size());
        }
    }
    return out;
}

void KingdomHorn::OnClickSendBtn() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnClickSendBtn_Void__Delegate", this);
    // A SelectNoticeID of 0 means no style has been chosen yet.
    if (SelectNoticeID == 0 || !Input) return;
    const std::string text = CheckEmojiActive(Input->value());
    // The stripped text is written back before the checks, so the player sees what would be sent,
    // and the length check applies to that text.
    Input->SetValue(text);
    // The limit counts UTF-16 units, not bytes: a Chinese character of three UTF-8 bytes usually
    // counts as 1. Exactly kMaxLength units still pass.
    if (common::Utf16::Length(text) > size_t(kMaxLength)) {
        Tip(HornText("overlength"));
        return;
    }
    const auto* table = LoadConfigManager::ChatNoticeContainer;
    const T_base_chat_notice* row = table ? table->dict.Get(std::to_string(SelectNoticeID)) : nullptr;
    // Holding exactly NUM horns is enough. A row that cannot be found ends in the same tip as too
    // few horns, and in both cases the text stays in the input for another try.
    if (row && BagPacks::Instance().GetItemNum(HornCost) >= row->NUM) {
        CServicesChat::SendChatWithCheck(ChatData::Horn, text, 0, 0, 0, SelectNoticeID, HornType);
        Input->SetValue("");
    } else {
        Tip(common::GameTexts::Language("textmsg", "text36"));
    }
}

void KingdomHorn::OnClickEmoji() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnClickEmoji_Void__Delegate", this);
    // The chat panel's picker, told to write the pick into the horn's line.
    if (ChatEmoji) ChatEmoji->ShowFor(PadConst::OpenUiType::OPENTYPE_DEFAULT, Input);
}

void KingdomHorn::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__KingdomHorn__OnClickAddBtn_Void__Delegate", this);
    UrlTrigger::Linkfun(kHornGetLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
