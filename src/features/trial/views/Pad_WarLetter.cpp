/*
 * Shows a letter from an NPC and lets the player answer it with one button. A GetAwdRes message
 * brings the letter to ProcessEvent, and SetLetter keeps its pointer and fills the name, model,
 * text, button and reward cells from it. OnClickOk later combines that letter with the two flags
 * stored by SetBtn to claim the reward or walk to the NPC, once the role meets the requirements.
 * InitGameObject has to run before a letter arrives, because it finds the button label and the
 * cells that are filled later.
 */
#include "features/trial/views/Pad_WarLetter.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_npc.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesWarLetter.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/effects/headwords/WordAppearEffect.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using Letter = Pad_WarLetterData::WarLetter;

// The strings are the registered names of the template's fields, so they have to stay in step with
// it. No callbacks are listed, as InitUiEvents wires both buttons in code.
CORV_TYPE(Pad_WarLetter, PadBase, Field("Bg", &Pad_WarLetter::Bg), Field("ModelParent", &Pad_WarLetter::ModelParent),
          Field("CloseButton", &Pad_WarLetter::CloseButton), Field("ClickBtn", &Pad_WarLetter::ClickBtn),
          Field("NpcName", &Pad_WarLetter::NpcName), Field("MyName", &Pad_WarLetter::MyName),
          Field("Content", &Pad_WarLetter::Content), Field("AwdLab", &Pad_WarLetter::AwdLab),
          Field("Grid", &Pad_WarLetter::Grid), Field("WordEffect", &Pad_WarLetter::WordEffect),
          Field("Words", &Pad_WarLetter::Words));

using namespace trialviews;

namespace {

std::string LetterText(std::string_view key) { return common::GameTexts::Language("WarLetter", key); }

// A requirement part: colour by the role's value against the minimum, then its words.
std::string Part(int64_t own, int32_t need, const std::string& words) {
    // The closing "[-]" ends the colour, so a part shown as unmet does not tint the one joined on
    // after it.
    return UIUtility::GetColor(int32_t(own), need) + words + "[-]";
}

// Assigning onClick replaces an earlier handler, so wiring a button twice does not run its action
// twice. The lambda holds a Ref to the panel and tests it before the call.
void Tap(const Ref<UIButton>& b, Ref<Pad_WarLetter> self, void (Pad_WarLetter::*fn)()) {
    if (!b) return;
    UIEventListener::Get(b->gameObject())->onClick = [self, fn](Ref<engine::GameObject>) {
        if (self) (self.get()->*fn)();
    };
}

}  // namespace

// Plain text insertion: "Need %s now" with "Lv30" becomes "Need Lv30 now". The inserted text is
// not searched again, and a text without the marker is returned as it is.
std::string Pad_WarLetter::FillContent(const std::string& text, const std::string& requirements) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_WarLetter__FillContent_String_String_String__Delegate", nullptr, text,
                     requirements);
    const size_t at = text.find("%s");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + requirements + text.substr(at + 2);
}

void Pad_WarLetter::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // The label is the button's first child, so the order of children in the template matters.
    // Without one, _okBtnLab stays empty and SetBtn leaves the text alone.
    if (ClickBtn && ClickBtn->transform()->childCount() > 0)
        _okBtnLab = ClickBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
    // The cells are collected once; SetItem only reuses them, so the template's cell count is the
    // most rewards a letter can show.
    if (Grid) _items = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void Pad_WarLetter::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    Ref<Pad_WarLetter> self(this);
    Tap(CloseButton, self, &Pad_WarLetter::OnClickClose);
    Tap(ClickBtn, self, &Pad_WarLetter::OnClickOk);
}

void Pad_WarLetter::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetMyName();
    if (AwdLab) AwdLab->SetText(LetterText("ShowAwd"));
}

void Pad_WarLetter::SetMyName() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetMyName_Void__Delegate", this);
    if (const RoleInfo* role = PlayerManager::characterInfo; role && MyName) MyName->SetText(role->name);
}

void Pad_WarLetter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadWarLetterEvents>();
    LoadWords();
}

void Pad_WarLetter::HandleDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__HandleDestroy_Void__Delegate", this);
    PadBase::HandleDestroy();
    UnloadWords();
}

void Pad_WarLetter::LoadWords() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__LoadWords_Void__Delegate", this);
    Pad_WarLetterData* data = Pad_WarLetterData::Get();
    if (!WordEffect) return;
    // The word effect plays on the first opening only. The flag lives in the shared data, not in
    // the panel, so a new panel instance does not replay it; it is cleared only after Show has
    // been called.
    if (data && data->IsFirstOpen) {
        WordEffect->Show({});
        data->IsFirstOpen = false;
    } else {
        WordEffect->Stop();
    }
}

void Pad_WarLetter::UnloadWords() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__UnloadWords_Void__Delegate", this);
    if (WordEffect) WordEffect->Stop();
}

void Pad_WarLetter::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // A letter that arrives while the panel is inactive is dropped, not kept for later. The cast
    // then guards the payload type, as the id alone does not prove it.
    if (!gameObject()->activeInHierarchy() || msg.msgId != uint16_t(PadWarLetterEvents::GetAwdRes)) return;
    if (auto* m = dynamic_cast<MsgOneParam<const Letter*>*>(&msg)) SetLetter(m->Data());
}

void Pad_WarLetter::SetLetter(const Letter* letter) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetLetter_WarLetter_Void__Delegate", this, letter);
    if (!letter) return;
    // Must come before SetContent, which reads the requirements from _letterData. The panel does
    // not own the letter, so it has to stay alive while the panel may still use it.
    _letterData = letter;
    SetNpcInfo(letter->NpcId);
    SetContent(letter->Content);
    SetBtn(*letter);
    SetItem(&letter->ShowItems);
}

void Pad_WarLetter::SetNpcInfo(int32_t npcId) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetNpcInfo_Int32_Void__Delegate", this, npcId);
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* row = npcs ? npcs->dict.Get(npcId) : nullptr;
    if (!row) return;
    SetNpcName(common::GameTexts::Language("NpcName", std::to_string(row->NPC_ID)));
    // STYLE is a key into the model-show table; SetModel spawns nothing when that row is missing.
    SetModel(row->STYLE);
}

void Pad_WarLetter::SetNpcName(const std::string& npcName) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetNpcName_String_Void__Delegate", this, npcName);
    if (NpcName) NpcName->SetText(npcName);
}

void Pad_WarLetter::SetModel(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetModel_Int32_Void__Delegate", this, modelId);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->dic.Get(modelId) : nullptr;
    if (row && ModelParent) ModelParent->SpawnNuiModel(*row, 0, {});
}

void Pad_WarLetter::SetContent(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetContent_String_Void__Delegate", this, key);
    if (!_letterData) return;
    const Letter& l = *_letterData;
    const Pad_WarLetterData::RoleValue r =
        Pad_WarLetterData::RoleValues ? Pad_WarLetterData::RoleValues() : Pad_WarLetterData::RoleValue{};
    const auto lang = [](std::string_view k) { return common::GameTexts::Language("common", k); };
    std::string req;
    // Only requirements above 0 are listed, each coloured by the role's own value and joined
    // without a separator. With level 30, combat 0 and prestige 2, the text gets the level and
    // prestige parts.
    if (l.MinEnterLevel > 0) req += Part(r.level, l.MinEnterLevel, std::to_string(l.MinEnterLevel) + lang("level"));
    if (l.MinEnterCombt > 0) req += Part(r.combpt, l.MinEnterCombt, lang("Compt") + std::to_string(l.MinEnterCombt));
    if (l.MinEnterPrestige > 0)
        req += Part(r.wuxunId, l.MinEnterPrestige, lang("Prestige") + std::to_string(l.MinEnterPrestige));
    if (Content) Content->SetText(FillContent(LetterText(key), req));
}

// Stores the claim state for OnClickOk as well as naming the button, so label and action agree
// until the next letter. "GetAwd" needs a reward that can be claimed and has not been; without
// data both flags are false and the label is "Challenge".
void Pad_WarLetter::SetBtn(const Letter& letter) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetBtn_Object_Void__Delegate", this, &letter);
    const Pad_WarLetterData* data = Pad_WarLetterData::Get();
    awdIsGet = data && data->IsGetAwd(letter.ChallengeId);
    awdCanGet = data && data->CanGetAwd(letter.ChallengeId);
    if (_okBtnLab) _okBtnLab->SetText(LetterText(!awdIsGet && awdCanGet ? "GetAwd" : "Challenge"));
}

void Pad_WarLetter::SetItem(const std::vector<std::shared_ptr<BagItem>>* bagitems) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SetItem_List_Void__Delegate", this, bagitems);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i]) continue;
        // A null item hides its cell just as a missing one does: with 5 cells and items {A, null,
        // B}, cells 0 and 2 are shown.
        const bool shown = bagitems && i < bagitems->size() && (*bagitems)[i];
        _items[i]->gameObject()->SetActive(shown);
        if (shown) _items[i]->SetValue(GuiBagItem::Value((*bagitems)[i]), false);
    }
    if (Grid) Grid->Reposition();
}

void Pad_WarLetter::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_WarLetter::OnClickOk() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__OnClickOk_Void__Delegate", this);
    if (!_letterData) return;
    const Letter& l = *_letterData;
    const Pad_WarLetterData::RoleValue r =
        Pad_WarLetterData::RoleValues ? Pad_WarLetterData::RoleValues() : Pad_WarLetterData::RoleValue{};
    const bool levelOk = r.level >= int64_t(l.MinEnterLevel);
    // The requirements are tested before either action, so they apply to claiming the reward as
    // well as to walking. Values equal to the minimum pass.
    if (levelOk && r.combpt >= l.MinEnterCombt && r.wuxunId >= l.MinEnterPrestige) {
        // Exactly the opposite of the condition for the "GetAwd" label. Claiming leaves the panel
        // open, while GoToNpc closes it.
        if (awdIsGet || !awdCanGet) GoToNpc();
        else CServicesWarLetter::SendGetChallengeAwdMsg(l.ChallengeId);
        return;
    }
    // A failed level is reported first and names the level needed; the general text is used when
    // the level is met but another value falls short.
    const std::string text = levelOk ? LetterText("NoEngough") : FillContent(LetterText("NoEnoughLevel"), std::to_string(l.MinEnterLevel));
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Pad_WarLetter::GoToNpc() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__GoToNpc_Void__Delegate", this);
    if (!_letterData) return;
    const std::string url = "MoveToNpc_" + std::to_string(_letterData->NpcId) + "_" + std::to_string(_letterData->MapId);
    // The callback captures its own copy of the link and nothing of the panel, so it does not
    // depend on the panel that is closed right after. NPC 12 on map 3 gives "MoveToNpc_12_3".
    UrlTrigger::StartMoveToNpcLinkfun(url, _letterData->NpcId, [url] {
        UrlTrigger::Linkfun(url, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    });
    OnClickClose();
}

void Pad_WarLetter::SendOpenMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetter__SendOpenMsg_Void__Delegate", this);
}
