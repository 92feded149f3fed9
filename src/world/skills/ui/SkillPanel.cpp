// The skill panel, its group list, show area and upgrade page.
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UITexture.h"
#include "uikit/UIScrollView.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIGrid.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/CombInfo.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/SkillRecords.h"
#include "world/skills/skillsInfo.h"
#include "world/skills/ui/Pad_NewSkill.h"
#include "world/skills/ui/SkillPages.h"
#include "world/skills/ui/SkillUiHelpers.h"
#include "world/skills/ui/SkillBox.h"
#include "ui/utility/UIConst.h"
#include "common/ExtensionMethods.h"
#include "world/skills/ui/TalentSkillControl.h"

using engine::Field;
using engine::Method;

// The strings here are the names under which fields and handlers are known outside the C++ code.
// Handlers that EventDelegate is given by name further down, such as "OnClickSelect" for an
// entry's button, appear here as Method entries, so renaming one means changing the registration
// and the EventDelegate call together.
CORV_TYPE(SkillDetail, engine::Behaviour, Field("Bg", &SkillDetail::Bg), Field("Box", &SkillDetail::Box),
          Field("NameLab", &SkillDetail::NameLab), Field("LevelLab", &SkillDetail::LevelLab),
          Field("SkilLevelObj", &SkillDetail::SkilLevelObj), Field("IsEqipObj", &SkillDetail::IsEqipObj),
          Field("FlyLevel", &SkillDetail::FlyLevel), Field("SkillType", &SkillDetail::SkillType),
          Field("Red", &SkillDetail::Red), Field("SelectSp", &SkillDetail::SelectSp),
          Method("OnClickSelect", &SkillDetail::OnClickSelect));
// Two handlers of a group are reached by name: OnClickTitle from the title button that
// RightSkillControl::GetSkillTog wires, and TweenFinishFun from the tween player that InitEvent
// wires.
CORV_TYPE(SkillTog, engine::Behaviour, Field("TitleName", &SkillTog::TitleName), Field("Red", &SkillTog::Red),
          Field("TwenButton", &SkillTog::TwenButton), Field("TtileSprite", &SkillTog::TtileSprite),
          Field("PlayTween", &SkillTog::PlayTween), Field("OpenArrow", &SkillTog::OpenArrow),
          Field("CloseArrow", &SkillTog::CloseArrow), Field("ChildPrefab", &SkillTog::ChildPrefab),
          Field("ChildList", &SkillTog::ChildList), Field("ChilePanel", &SkillTog::ChilePanel),
          Field("ChildAlpa", &SkillTog::ChildAlpa), Field("Grid", &SkillTog::Grid),
          Field("ScrollView", &SkillTog::ScrollView),
          Method("OnClickTitle", &SkillTog::OnClickTitle), Method("TweenFinishFun", &SkillTog::TweenFinishFun));
CORV_TYPE(RightSkillControl, PageBase, Field("TogPrefab", &RightSkillControl::TogPrefab),
          Field("Table", &RightSkillControl::Table), Field("XinSkillHelpLab", &RightSkillControl::XinSkillHelpLab));
CORV_TYPE(LeftSkillShowControl, PageBase, Field("UpSkill", &LeftSkillShowControl::UpSkill),
          Field("EquipSkill", &LeftSkillShowControl::EquipSkill), Field("CombSkill", &LeftSkillShowControl::CombSkill),
          Field("EquipLab", &LeftSkillShowControl::EquipLab));
CORV_TYPE(CombSkillControl, PageBase, Field("CombNameLabel", &CombSkillControl::CombNameLabel),
          Field("CmdStr", &CombSkillControl::CmdStr), Field("Word", &CombSkillControl::Word),
          Field("OpenContition", &CombSkillControl::OpenContition), Field("ASD", &CombSkillControl::ASD));
CORV_TYPE(EquipSkillControl, PageBase, Field("CriTitle", &EquipSkillControl::CriTitle),
          Field("CarrTitle", &EquipSkillControl::CarrTitle), Field("XinTitle", &EquipSkillControl::XinTitle),
          Field("AtkIcon", &EquipSkillControl::AtkIcon), Field("CrtSkill", &EquipSkillControl::CrtSkill),
          Field("CarrSkills", &EquipSkillControl::CarrSkills), Field("XinSkills", &EquipSkillControl::XinSkills));
CORV_TYPE(Pad_NewSkill, PadBase, Field("CloseButton", &Pad_NewSkill::CloseButton),
          Field("CloseTexture", &Pad_NewSkill::CloseTexture),
          Field("PlaySkillPreview", &Pad_NewSkill::PlaySkillPreview),
          Field("SkillTogControl", &Pad_NewSkill::SkillTogControl),
          Field("ShowSkillControl", &Pad_NewSkill::ShowSkillControl), Field("TalentSkill", &Pad_NewSkill::TalentSkill),
          Field("SkillObj", &Pad_NewSkill::SkillObj), Field("SkSceneManager", &Pad_NewSkill::SkSceneManager),
          Method("Close", &Pad_NewSkill::Close),
          Method("LeftTogValueChange", &Pad_NewSkill::LeftTogValueChange),
          Method("PlayerSkill", &Pad_NewSkill::PlayerSkill));

namespace {

using Tab = Pad_NewSkill::NewSkillEnum;

// Set by Awake and handed out by Instance. Entries and groups reach the open tab, the show area
// and the SetSelectDetail flag through it, and they test it for null because it is empty until a
// panel has run Awake.
engine::Ref<Pad_NewSkill> s_pad;

// LeftTogValueChange drops changes from toggles of another group, so the left tabs must carry this
// group number to open pages.
constexpr int kTabGroup = 3;

// Ties a tab to the object name of its toggle and to the text key of its label. The numeric value
// of the tab matters as well: InitGameObject uses it as the index into Toggles and LeftReds.
struct TabRow {
    Tab tab;
    // Compared with the toggle's GameObject name in LeftTogValueChange, so renaming the object in
    // the prefab without changing this string leaves the tab unable to open its page.
    const char* toggle;
    const char* labelKey;
};
constexpr TabRow kTabs[] = {{Tab::NORMAL_SKILL, "NormalTog", "Skill"},
                            {Tab::XIN_SKILL, "XinSkillTog", "XinSkill"},
                            {Tab::EQUIP_SKILL, "EquipSkillTog", "EquipSkill"},
                            {Tab::COMB_SKILL, "CombTog", "CombSkill"},
                            {Tab::TALENT_SKILL, "TalentTog", "Talent"}};

using skillui::ClickSound;
using skillui::LevelLine;
using skillui::PopTip;
using skillui::Replace1;
using skillui::Role;
using skillui::SetActive;
using skillui::SetText;
using skillui::SkillName;
using skillui::Text;

// Accepts null, because the xinfa tab's red data is held by pointer and may not exist yet. A
// missing record counts as no red dot.
bool TypeCanRed(const SkillTypeTog* t) { return t && t->CanRed(); }

}  // namespace

// ---- the panel ----

Pad_NewSkill* Pad_NewSkill::Instance() {
    CORV_HOTFIX_HOOK(Pad_NewSkill*, "__Pad_NewSkill__get_Instance_Object__Delegate", nullptr);
    return s_pad.get();
}

// Tab 0 gives the bare "openui_skill"; another tab appends its number, so tab 2 gives
// "openui_skill_2". SetBackUrl checks the 0 to 4 range before calling, this method does not.
std::string Pad_NewSkill::BackUrlOf(int32_t tab) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_NewSkill__BackUrlOf_Int32_String__Delegate", nullptr, tab);
    return tab == 0 ? std::string("openui_skill") : "openui_skill_" + std::to_string(tab);
}

// The url set here is the one for tab 0. OnDisable replaces it with the url of the tab that was
// open.
void Pad_NewSkill::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__Awake_Void__Delegate", this);
    PadBase::Awake();
    s_pad = engine::Ref<Pad_NewSkill>(this);
    needCallBackUrl = "openui_skill";
}

// Fills the maps that the other methods look tabs up in, then starts the two halves of the panel.
// A tab whose number lies past the end of Toggles or LeftReds gets no map entry, which is why
// later lookups go through find and test the result.
void Pad_NewSkill::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    for (const TabRow& row : kTabs) {
        const auto i = static_cast<size_t>(row.tab);
        if (i < Toggles.size()) _leftUiToggles[row.tab] = Toggles[i];
        if (i < LeftReds.size()) _redObjs[row.tab] = LeftReds[i];
    }
    if (SkillTogControl) {
        // The back reference is set before InitPage so that it is already there while the page
        // initialises. The upgrade page below gets its own for the same reason, since
        // ShowSkillControl->InitPage runs UpSkill->InitPage too.
        SkillTogControl->Father = engine::Ref<Pad_NewSkill>(this);
        SkillTogControl->InitPage();
    }
    if (ShowSkillControl) {
        ShowSkillControl->Father = engine::Ref<Pad_NewSkill>(this);
        if (ShowSkillControl->UpSkill) ShowSkillControl->UpSkill->Father = engine::Ref<Pad_NewSkill>(this);
        ShowSkillControl->InitPage();
    }
}

// Runs over the map built by InitGameObject, so that has to come first, or no tab gets its text.
void Pad_NewSkill::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (const TabRow& row : kTabs) {
        auto it = _leftUiToggles.find(row.tab);
        if (it == _leftUiToggles.end() || !it->second) continue;
        auto t = it->second->transform();
        // A toggle can carry its caption twice, as the first child of its first and of its second
        // child. Both get the same text, and a child without children of its own or without a
        // label there is passed over.
        for (int c = 0; c < 2 && c < t->childCount(); ++c) {
            auto first = t->GetChild(c);
            if (first->childCount() == 0) continue;
            if (auto lab = first->GetChild(0)->gameObject()->GetComponent<UILabel>()) lab->SetText(Text(row.labelKey));
        }
    }
}

// The tab toggles share a single handler, which finds out from UIToggle::current which of them
// changed. The loop goes over _leftUiToggles, so it needs InitGameObject to have filled that map.
void Pad_NewSkill::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    if (PlaySkillPreview) EventDelegate::Set(PlaySkillPreview->onClick, EventDelegate(self, "PlayerSkill"));
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate(self, "LeftTogValueChange"));
}

void Pad_NewSkill::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Every member, MaxValue included.
    if (const auto* r = CorvEventFrame::FindMsgIdRange("PadNewSkillEvents")) RegistMsgId(*r);
    if (CloseTexture) LoadTextrue("closebg", CloseTexture, true);
    // Without a scene loader (a panel opened outside the world) the panel goes without its stage.
    if (SkSceneManager && !UiSceneManagerBase::LoadUIScene) engine::LogDebug("skill stage not opened: no scene loader");
    else if (SkSceneManager) {
        engine::Ref<Pad_NewSkill> self(this);
        // isLoadSucceed turns true in this callback and not when OpenScene returns. Until then
        // UpSkillRes drops upgrade results, and if the panel runs without a stage the flag stays
        // false here. The panel is captured as a Ref and tested again, because the scene may
        // finish loading later.
        SkSceneManager->OpenScene(std::string(SkillConst::SKILL_SCENE_NAME), true, [self] {
            if (self) self->isLoadSucceed = true;
        });
    }
}

// SetBackUrl has to run before ResetTog: ResetTog puts _curTogEnum back to the normal tab, and
// after that the url would name that tab in place of the one the player left. Closing on tab 3,
// for instance, stores "openui_skill_3".
void Pad_NewSkill::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    SetBackUrl();
    isLoadSucceed = false;
    if (SkSceneManager) SkSceneManager->Disable();
    ResetTog();
}

// Messages are handled while the pad shows and are otherwise ignored. A message that carries data
// is cast to its exact payload type first, so a sender that uses another type for the same id, say
// int64_t for int32_t, has no effect and raises no error.
void Pad_NewSkill::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!IsShow()) return;
    switch (msg.msgId) {
        case PadNewSkillEvents::UpSkillRes:
            if (auto* m = dynamic_cast<MsgOneParam<AllSkillInfo*>*>(&msg)) UpSkillRes(m->Data());
            break;
        case PadNewSkillEvents::RepleaseSkillEqp:
            if (auto* m = dynamic_cast<MsgOneParam<const skillsInfo*>*>(&msg)) SetRepleaseSkill(m->Data());
            break;
        case PadNewSkillEvents::RefreshEqpSkill: RefreshEqpSkill(); break;
        case PadNewSkillEvents::SetCurrentToggle:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        case PadNewSkillEvents::SetChildToggle:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) {
                // The index and the list reference are copied out here because the action runs 0.1
                // seconds later, when the message can no longer be relied on. The list is tested
                // again at that time.
                const int32_t index = m->Data();
                engine::Ref<RightSkillControl> list = SkillTogControl;
                DelayActionSeconds(0.1f, [list, index] {
                    if (list) list->SetChildToggle(index);
                });
            }
            break;
        case PadNewSkillEvents::RefreshXinSkillPoint:
            if (ShowSkillControl) ShowSkillControl->RefreshXinFa();
            break;
        case PadNewSkillEvents::RefreshTalentSkill:
            if (auto* m = dynamic_cast<MsgOneParam<const skillsInfo*>*>(&msg)) {
                // The dots are recomputed before the talent page is touched, so the tab's dot is
                // up to date even when there is no TalentSkill page to refresh.
                CheckThisRedPoint();
                if (TalentSkill) {
                    TalentSkill->RefreshSelectInfo(m->Data());
                    TalentSkill->SetLeftPoint();
                }
            }
            break;
        case PadNewSkillEvents::ResetTalentSkill:
            CheckThisRedPoint();
            if (TalentSkill) TalentSkill->ReSetInfo();
            break;
        default: break;
    }
}

// Switches the tab by way of the toggles. They are first put off without notification, then the
// wanted one is put on with notification, and its change handler opens the page. An index outside
// Toggles leaves the current tab alone.
void Pad_NewSkill::SetCurrentToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__SetCurrentToggle_Int32_Void__Delegate", this, index);
    if (index < 0 || static_cast<size_t>(index) >= Toggles.size()) return;
    for (auto& t : Toggles)
        if (t) t->Set(false, false);
    if (Toggles[static_cast<size_t>(index)]) Toggles[static_cast<size_t>(index)]->Set(true, true);
}

// Both showing and hiding put the current tab back to the normal one, so the panel starts there
// whatever was open before.
void Pad_NewSkill::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    _curTogEnum = Tab::NORMAL_SKILL;
    if (!isShow) return;
    CheckThisRedPoint();
    if (auto it = _leftUiToggles.find(Tab::NORMAL_SKILL); it != _leftUiToggles.end() && it->second)
        it->second->Set(true, true);
    // Opened directly as well as through the toggle above, so the first page is filled even if
    // that toggle is missing or was already on and reports no change.
    OpenPage(Tab::NORMAL_SKILL);
}

void Pad_NewSkill::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__Close_Void__Delegate", this);
    ShowPad(false);
}

// Sets what belongs to the tab around the page first, then fills the list on the right and the
// show area on the left. The visibility part runs even without skill data; the fill needs the
// data, the list and the show area together, and that holds for the talent tab too.
void Pad_NewSkill::OpenPage(NewSkillEnum tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__OpenPage_NewSkillEnum_Void__Delegate", this, static_cast<int32_t>(tab));
    _curTogEnum = tab;
    if (PlaySkillPreview)
        PlaySkillPreview->gameObject()->SetActive(tab != Tab::EQUIP_SKILL && tab != Tab::TALENT_SKILL);
    SetActive(SkillObj, tab != Tab::TALENT_SKILL);
    if (TalentSkill && tab != Tab::TALENT_SKILL) TalentSkill->ShowPage(false);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data || !SkillTogControl || !ShowSkillControl) return;
    switch (tab) {
        case Tab::NORMAL_SKILL:
        case Tab::XIN_SKILL: {
            const bool xin = tab == Tab::XIN_SKILL;
            auto groups = xin ? data->GetXinSkill() : data->GetNormalSkill();
            if (!groups) return;
            // Arms the preselection: the first entry filled after this takes the flag down again
            // and, except on the equip tab, shows its selection frame. It must be set before
            // SetRightPanel, otherwise the new list opens with no entry framed.
            SetSelectDetail = true;
            SkillTogControl->SetRightPanel(*groups, true, xin ? 1 : 0);
            SkillTogControl->SetXinSkillDesc(xin);
            const int32_t first = xin ? SkillConst::NEW_TYPE_XIN : SkillConst::NEW_TYPE_CARRER;
            // Opening the first group may already have shown an entry, but SkillDetail::ShowSkill
            // returns early when that skill matches the remembered one, as on coming back from the
            // equip tab. Setting the show area here brings the upgrade page back in that case too.
            // An empty or absent group leaves the show area as it is.
            if (const auto* list = groups->Find(first); list && !list->empty()) ShowSkillControl->SetSkillInfo(list->front());
            break;
        }
        case Tab::EQUIP_SKILL: {
            auto groups = data->GetShowSkillInfo();
            if (!groups) return;
            SetSelectDetail = true;
            // Red tab 2 matches neither of the two sets SetRed knows, so the group titles and
            // entries lose their red dots on the equip tab.
            SkillTogControl->SetRightPanel(*groups, true, 2);
            SkillTogControl->SetXinSkillDesc(false);
            ShowSkillControl->SetEquipInfo();
            break;
        }
        case Tab::COMB_SKILL:
            SetSelectDetail = true;
            SkillTogControl->SetCombRightPanel();
            SkillTogControl->SetCombSkillDesc(true);
            // Needed although the list may have shown its first combo: ShowCombSkill does nothing
            // when that combo's id is still remembered from an earlier visit, and then the combo
            // page would stay hidden. With a null combo the page opens on the one shown last.
            ShowSkillControl->SetSkillInfo(data->GetFirstCombInfo());
            break;
        case Tab::TALENT_SKILL:
            if (TalentSkill) TalentSkill->ShowPage(true);
            break;
    }
}

// A tab change reports both the toggle that goes off and the one that goes on; testing value()
// lets just the second open a page. That also lets ResetTog switch the toggles off with
// notification without opening anything. An unlisted object name reopens the current tab.
void Pad_NewSkill::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kTabGroup) return;
    const std::string& name = t->gameObject()->name();
    Tab tab = _curTogEnum;
    for (const TabRow& row : kTabs)
        if (name == row.toggle) tab = row.tab;
    OpenPage(tab);
    ClickSound();
}

// Replays what the show area holds, by sending its skill id or its combo as a game event. The
// xinfa tab keeps the button visible, but sends no event from here; the click sound plays in
// either case.
void Pad_NewSkill::PlayerSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__PlayerSkill_Void__Delegate", this);
    int32_t skillId = 0;
    CombInfo* combo = nullptr;
    if (_curTogEnum == Tab::NORMAL_SKILL && ShowSkillControl && ShowSkillControl->IsCanShowSkill(skillId))
        GameEvents::TriggerCheckEvent<int32_t>(eGameEventTypes::UseSkill, skillId);
    else if (_curTogEnum == Tab::COMB_SKILL && ShowSkillControl && ShowSkillControl->IsCanShowComb(combo))
        GameEvents::TriggerCheckEvent<CombInfo*>(eGameEventTypes::UseCombSkill, combo);
    ClickSound();
}

// The red data is recomputed first and read afterwards, so the dots reflect the current state. The
// combo tab gets no dot here.
void Pad_NewSkill::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__CheckThisRedPoint_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data) return;
    data->CheckAllRedPoint();
    const SkillRed& red = data->Red;
    auto show = [this](Tab tab, bool on) {
        if (auto it = _redObjs.find(tab); it != _redObjs.end()) SetActive(it->second, on);
    };
    show(Tab::NORMAL_SKILL, TypeCanRed(&red.NormalTog));
    show(Tab::XIN_SKILL, red.XinTog && TypeCanRed(red.XinTog.get()));
    show(Tab::EQUIP_SKILL, red.GetCanEqp());
    show(Tab::TALENT_SKILL, red.Talent.CanRed());
}

// Costs are shown on the upgrade page, which belongs to the normal and xinfa tabs. On the other
// tabs a change of money or items needs no redraw here.
void Pad_NewSkill::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if ((_curTogEnum == Tab::NORMAL_SKILL || _curTogEnum == Tab::XIN_SKILL) && ShowSkillControl)
        ShowSkillControl->RefreshGoldAndItem();
}

void Pad_NewSkill::UpSkillRes(AllSkillInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__UpSkillRes_AllSkillInfo_Void__Delegate", this, info);
    // Results that come before the stage has loaded are not shown.
    if (!isLoadSucceed || !info || !info->Skinfo) return;
    CheckThisRedPoint();
    // The list goes first: RefreshUpSkill refills the matching entry, and that entry may already
    // pass the skill to the show area. The call after it redraws the upgrade page when the shown
    // record is this very object, compared by address and not by id.
    if (SkillTogControl) SkillTogControl->RefreshUpSkill(info);
    if (ShowSkillControl && ShowSkillControl->_curSkill.get() == info) ShowSkillControl->SetSkillInfo(ShowSkillControl->_curSkill);
}

void Pad_NewSkill::SetRepleaseSkill(const skillsInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__SetRepleaseSkill_Object_Void__Delegate", this, info);
    if (info && ShowSkillControl) ShowSkillControl->SetRepleaseSkill(info);
}

// Works while the show area is visible in the hierarchy. The equip page is refilled there and the
// red dots follow, since a change in what is equipped can change whether something can still be
// equipped.
void Pad_NewSkill::RefreshEqpSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__RefreshEqpSkill_Void__Delegate", this);
    if (!ShowSkillControl || !ShowSkillControl->gameObject()->activeInHierarchy()) return;
    ShowSkillControl->RefreshEqpSkill();
    CheckThisRedPoint();
}

// The show area is reset first and the toggles go off after it. Their notifications reach
// LeftTogValueChange, which ignores toggles that are off, so no page opens as a side effect.
void Pad_NewSkill::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__ResetTog_Void__Delegate", this);
    if (ShowSkillControl) ShowSkillControl->Disable();
    _curTogEnum = Tab::NORMAL_SKILL;
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) toggle->Set(false, true);
}

// ResetTog leaves _curTogEnum on the normal tab, so the toggle switched on here is the normal one,
// and its change handler fills that page anew.
void Pad_NewSkill::ResetAllSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__ResetAllSkill_Void__Delegate", this);
    ResetTog();
    if (auto it = _leftUiToggles.find(_curTogEnum); it != _leftUiToggles.end() && it->second) it->second->Set(true, true);
}

void Pad_NewSkill::SetBackUrl() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewSkill__SetBackUrl_Void__Delegate", this);
    const auto tab = static_cast<int32_t>(_curTogEnum);
    if (tab < 0 || tab > 4) return;
    needCallBackUrl = BackUrlOf(tab);
}

// ---- the group list ----

engine::Ref<SkillTog> RightSkillControl::GetSkillTog(int32_t index) {
    CORV_HOTFIX_HOOK(engine::Ref<SkillTog>, "__RightSkillControl__GetSkillTog_Int32_Object__Delegate", this, index);
    if (index < 0) return {};
    const size_t i = size_t(index);
    // Missing toggles are made one after another up to the index, so asking for index 2 on an
    // empty list makes 0, 1 and 2. Position in _togs and object name therefore agree, and the
    // vector can be indexed by group.
    while (_togs.size() <= i) {
        if (!TogPrefab || !Table) return {};
        auto go = engine::Instantiate(TogPrefab->gameObject(), Table->transform());
        go->SetName(std::to_string(_togs.size()));
        // The copy takes the template's own transform with it, so position and scale are set back
        // before the table lays it out.
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        auto tog = go->GetComponent<SkillTog>();
        tog->Father = engine::Ref<RightSkillControl>(this);
        if (auto title = go->transform()->Find("Title"))
            if (auto b = title->gameObject()->GetComponent<UIButton>())
                EventDelegate::Set(b->onClick, EventDelegate(engine::Ref<engine::Behaviour>(tog.get()), "OnClickTitle"));
        _togs.push_back(tog);
    }
    // A toggle a shorter list put away comes back.
    if (_togs[i] && !_togs[i]->gameObject()->activeSelf()) _togs[i]->gameObject()->SetActive(true);
    return _togs[i];
}

// Group toggles are pooled: the surplus ones are hidden first, then the needed ones are fetched,
// which shows them again if a shorter list had hidden them. The groups are taken in the map's
// order, and SetRed relies on that position.
void RightSkillControl::SetRightPanel(const common::OrderedMap<int32_t, std::vector<std::shared_ptr<AllSkillInfo>>>& groups,
                                      bool reset, int32_t redTab) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetRightPanel_Dictionary_Boolean_Int32_Void__Delegate", this, &groups,
                     reset, redTab);
    CloseUnUseObj(int32_t(groups.size()));
    size_t i = 0;
    for (const auto& [type, list] : groups) {
        auto tog = GetSkillTog(static_cast<int32_t>(i));
        if (!tog) return;
        tog->SetTitle(type);
        // The position is passed on because it decides the open state: with reset, group 0 opens
        // and the later groups start closed.
        tog->SetChild(list, static_cast<int32_t>(i), reset);
        ++i;
    }
    SetRed(redTab);
}

// Counts down from the end, so with five toggles and a count of 3 it hides 4 and then 3. A
// negative count is taken as 0 and hides the whole list. Nothing is destroyed; GetSkillTog shows a
// toggle again when it is needed.
void RightSkillControl::CloseUnUseObj(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__CloseUnUseObj_Int32_Void__Delegate", this, count);
    for (size_t k = _togs.size(); k > size_t(std::max(count, 0)); --k)
        if (_togs[k - 1]) _togs[k - 1]->gameObject()->SetActive(false);
}

// The combos share one group, so they go into toggle 0 and the toggles behind it are hidden. The
// reused toggle loses its former title dot in SetChild, because SetRed is not run for this tab.
void RightSkillControl::SetCombRightPanel() {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetCombRightPanel_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data) return;
    std::vector<std::shared_ptr<CombInfo>> combos;
    for (const auto& kv : data->CombInfos) combos.push_back(kv.second);
    auto tog = GetSkillTog(0);
    if (!tog) return;
    tog->SetTitle(SkillConst::COMB_SKILL_TYPE);
    tog->SetChild(combos, true);
    CloseUnUseObj(1);
}

// Red data is matched by position: group i takes TypeTogs[i], so both sides must list the groups
// in the same order. Tab 0 reads the normal set and tab 1 the xinfa set; another number, or a
// group past the end of the data, clears the dots.
void RightSkillControl::SetRed(int32_t redTab) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetRed_Int32_Void__Delegate", this, redTab);
    NewSkillsData* data = NewSkillsData::Instance();
    const SkillTypeTog* tog = nullptr;
    if (data && redTab == 0) tog = &data->Red.NormalTog;
    if (data && redTab == 1) tog = data->Red.XinTog.get();
    for (size_t i = 0; i < _togs.size(); ++i) {
        if (!_togs[i]) continue;
        if (tog && i < tog->TypeTogs.size()) {
            _togs[i]->SetTitleRed(tog->TypeTogs[i].CanRed());
            _togs[i]->SetChildRed(&tog->TypeTogs[i].BaseReds);
        } else {
            _togs[i]->SetTitleRed(false);
            _togs[i]->SetChildRed(nullptr);
        }
    }
}

// Refills the entry that holds the upgraded skill in each visible group. Passing true makes the
// entry push the skill to the show area, where ShowSkill lets it through because the level no
// longer equals the remembered one. The red dots follow, chosen by the open tab.
void RightSkillControl::RefreshUpSkill(AllSkillInfo* info) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__RefreshUpSkill_AllSkillInfo_Void__Delegate", this, info);
    for (auto& tog : _togs) {
        if (!tog || !tog->gameObject()->activeSelf()) continue;
        if (auto entry = tog->GetUpSkillDetail(info)) entry->SetSkillBox(entry->_skill, true);
    }
    if (Father) SetRed(static_cast<int32_t>(Father->CurTogEnum()));
}

// Despite the name this also selects: in each group the entry with this id gets its frame and the
// other visible ones lose theirs.
void RightSkillControl::CloseOtherSelect(int32_t baseId) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__CloseOtherSelect_Int32_Void__Delegate", this, baseId);
    for (auto& tog : _togs)
        if (tog) tog->CloseOtherSelect(baseId);
}

void RightSkillControl::CloseOtherCombSelect(int32_t combId) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__CloseOtherCombSelect_Int32_Void__Delegate", this, combId);
    for (auto& tog : _togs)
        if (tog) tog->CloseOtherCombSelect(combId);
}

// This and SetCombSkillDesc write the same label, so the later call wins. Opening the normal or
// equip tab passes false and thereby clears the combo help as well.
void RightSkillControl::SetXinSkillDesc(bool show) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetXinSkillDesc_Boolean_Void__Delegate", this, show);
    SetText(XinSkillHelpLab, show ? Text("XinSkillHelpTip") : "");
}

void RightSkillControl::SetCombSkillDesc(bool show) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetCombSkillDesc_Boolean_Void__Delegate", this, show);
    SetText(XinSkillHelpLab, show ? Text("CombSkillHelpTip") : "");
}

// Opens the group at this position and closes the others, as a click on its title would, but
// without the locked check that OnClickTitle makes. The index is held against the pooled toggles,
// so a hidden one passes too.
void RightSkillControl::SetChildToggle(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__SetChildToggle_Int32_Void__Delegate", this, index);
    if (index < 0 || static_cast<size_t>(index) >= _togs.size()) {
        engine::LogWarningF("skill list has no group {}", index);
        return;
    }
    CloseOtherTog(_togs[static_cast<size_t>(index)].get());
}

// The given group opens and the other visible groups close, so at most one stays open. It does not
// toggle: the title of an open group leaves that group open. Hidden pooled toggles are skipped.
void RightSkillControl::CloseOtherTog(SkillTog* tog) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__CloseOtherTog_Object_Void__Delegate", this, tog);
    for (auto& other : _togs) {
        if (!other || !other->gameObject()->activeSelf()) continue;
        if (other.get() == tog) other->OpenSelfTween();
        else other->CloseSelfTween();
    }
}

// SkillTog asks for a delay of one frame after its own grid has been repositioned. The delay runs
// on the panel, so without a Father the layout happens at once. The action holds the table and not
// this page, and tests it again when it runs.
void RightSkillControl::ResetTable(int32_t delayFrames) {
    CORV_HOTFIX_HOOK(void, "__RightSkillControl__ResetTable_Int32_Void__Delegate", this, delayFrames);
    auto relay = [table = Table] {
        if (!table) return;
        if (auto t = table->GetComponent<UITable>()) t->Reposition();
    };
    if (delayFrames > 0 && Father) Father->DelayAction(delayFrames, relay);
    else relay();
}

// ---- a group ----

void SkillTog::SetTitle(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetTitle_Int32_Void__Delegate", this, type);
    Type = type;
    SetText(TitleName, Text("SkillNewType" + std::to_string(type)));
    const GameConst* gc = GameServices::GameConst;
    if (type == SkillConst::NEW_TYPE_CRI && gc) {
        SetOpenLevel(!NewSkillsData::LevelReached(gc->UnlockCriSkill()), gc->UnlockCriSkill());
    } else if (type == SkillConst::NEW_TYPE_XIN && gc && !gc->UnlockXinSkillLevel().empty()) {
        const int32_t level = gc->UnlockXinSkillLevel().front();
        SetOpenLevel(!NewSkillsData::LevelReached(level), level);
    } else {
        SetOpenLevel(false, 0);
    }
}

// Grey and OpenLevel are kept for OnClickTitle, which names the level in its tip. Since toggles
// are pooled and change type, the call with false matters too: it takes the grey off arrows, title
// and font left by a former locked group.
void SkillTog::SetOpenLevel(bool grey, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetOpenLevel_Boolean_Int32_Void__Delegate", this, grey, level);
    Grey = grey;
    OpenLevel = level;
    for (const auto& arrow : {OpenArrow, CloseArrow})
        if (arrow)
            if (auto sp = arrow->GetComponent<UISprite>()) ExtensionMethods::SetGray(engine::Ref<UIWidget>(sp.get()), grey);
    if (PlayTween) PlayTween->SetEnabled(!grey);
    if (TtileSprite) ExtensionMethods::SetGray(engine::Ref<UIWidget>(TtileSprite.get()), grey);
    if (TitleName) skillui::ApplyFont(*TitleName, grey ? UIConst::Font_M19() : UIConst::Font_M18());
}

void SkillTog::OnClickTitle() {
    CORV_HOTFIX_HOOK(void, "__SkillTog__OnClickTitle_Void__Delegate", this);
    if (Grey) PopTip(Replace1(Text("OpenLevel"), std::to_string(OpenLevel)));
    else if (Father) Father->CloseOtherTog(this);
    ClickSound();
}

// The open state is not stored anywhere else. Without a panel this gives 0, so such a group counts
// as closed.
float SkillTog::Alpha() const {
    CORV_HOTFIX_HOOK(float, "__SkillTog__Alpha_Single__Delegate", this);
    return ChilePanel ? ChilePanel->alpha() : 0.0f;
}

// SetChild calls this on each fill, and the _first flag lets the set-up run once per toggle.
void SkillTog::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__SkillTog__InitEvent_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    if (!PlayTween) return;
    // The tween player opens the entries' panel when it plays forward and hides it after playing back.
    PlayTween->trigger = UIPlayTween::Trigger::Manual;
    if (ChilePanel) PlayTween->tweenTarget = ChilePanel->gameObject();
    PlayTween->ifDisabledOnPlay = UIPlayTween::EnableCondition::EnableThenPlay;
    PlayTween->disableWhenFinished = UIPlayTween::DisableCondition::DisableAfterReverse;
    EventDelegate::Add(PlayTween->onFinished, EventDelegate(engine::Ref<engine::Behaviour>(this), "TweenFinishFun"));
}

// Sets the open state after a refill. Groups other than the first are closed at once, with the
// tween wound back to its start so that the next opening fades in from there. The first group
// opens if it is closed and keeps its state if it is already open.
void SkillTog::SetChilScale(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetChilScale_Int32_Void__Delegate", this, index);
    if (index != 0) {
        if (ChilePanel) ChilePanel->gameObject()->SetActive(false);
        if (ChildAlpa) {
            ChildAlpa->ResetToBeginning();
            ChildAlpa->SetValue(ChildAlpa->from);
        }
    } else if (Alpha() <= 0.1f) {
        if (ChilePanel) ChilePanel->gameObject()->SetActive(true);
        if (ChildAlpa) {
            ChildAlpa->ResetToBeginning();
            ChildAlpa->PlayForward();
        } else if (ChilePanel) {
            ChilePanel->SetAlpha(1);
        }
    }
    TweenFinishFun();
}

// Brings the look in line with the panel's alpha: above 0.1 the group counts as open for arrow and
// title sprite. Runs when the tween player finishes and also directly after a change made without
// it.
void SkillTog::TweenFinishFun() {
    CORV_HOTFIX_HOOK(void, "__SkillTog__TweenFinishFun_Void__Delegate", this);
    const float a = Alpha();
    SetActive(OpenArrow, a > 0.1f);
    SetActive(CloseArrow, a <= 0.1f);
    if (TtileSprite)
        TtileSprite->SetSpriteName(std::string(a > 0.1f ? SkillConst::SELECT_TOG_SP_NAME : SkillConst::NOT_SELECT_TOG_SP_NAME));
    // The group's own grid is laid out before the table around the groups, which follows a frame
    // later, because the table has to place the next title below the new height of this group.
    if (Grid) Grid->Reposition();
    if (Father) Father->ResetTable(1);
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    // Entries are pooled: a hidden first entry is a leftover of an earlier fill or a skill this
    // role's line does not list, never one to preview.
    if (pad && pad->CurTogEnum() != Pad_NewSkill::NewSkillEnum::EQUIP_SKILL && a > 0.5f)
        if (auto first = GetOldSkillTog(0); first && first->gameObject()->activeSelf()) first->ShowCurrent(true);
}

// Plays only from below 0.2, so a group that is already open is not faded in again. Without a
// tween player the panel is switched straight to full alpha, and TweenFinishFun is called by hand
// because no player will report an end.
void SkillTog::OpenSelfTween() {
    CORV_HOTFIX_HOOK(void, "__SkillTog__OpenSelfTween_Void__Delegate", this);
    if (PlayTween && Alpha() < 0.2f) PlayTween->Play(true);
    else if (!PlayTween && ChilePanel) {
        ChilePanel->gameObject()->SetActive(true);
        ChilePanel->SetAlpha(1);
        TweenFinishFun();
    }
}

// The counterpart of OpenSelfTween with the same 0.2 limit: a group at alpha 1 fades out, one at 0
// is left alone. CloseOtherTog can therefore call it on groups that are closed already.
void SkillTog::CloseSelfTween() {
    CORV_HOTFIX_HOOK(void, "__SkillTog__CloseSelfTween_Void__Delegate", this);
    if (PlayTween && Alpha() > 0.2f) PlayTween->Play(false);
    else if (!PlayTween && ChilePanel && Alpha() > 0.2f) {
        ChilePanel->SetAlpha(0);
        ChilePanel->gameObject()->SetActive(false);
        TweenFinishFun();
    }
}

void SkillTog::SetTitleRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetTitleRed_Boolean_Void__Delegate", this, show);
    SetActive(Red, show);
}

// Entry i takes reds[i], so the red data must be in the order the entries were filled in. Hidden
// pooled entries are visited too, and entries past the end of the data, or a null list, get their
// dot cleared.
void SkillTog::SetChildRed(const std::vector<SkillBaseRed>* reds) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetChildRed_List_Void__Delegate", this, reds);
    if (!ChildList) return;
    const int n = ChildList->transform()->childCount();
    for (int i = 0; i < n; ++i) {
        auto entry = GetOldSkillTog(i);
        if (!entry) continue;
        entry->ShowRed(reds && static_cast<size_t>(i) < reds->size() ? &(*reds)[static_cast<size_t>(i)] : nullptr);
    }
}

// Fills the pooled entries in list order: leftovers are hidden first, then each skill gets the
// entry at its position. With reset false, open state and scroll position stay as the player left
// them.
void SkillTog::SetChild(const std::vector<std::shared_ptr<AllSkillInfo>>& skills, int32_t index, bool reset) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetChild_List_Int32_Boolean_Void__Delegate", this, skills, index, reset);
    InitEvent();
    CheckChild(static_cast<int32_t>(skills.size()));
    for (size_t i = 0; i < skills.size(); ++i) {
        auto entry = GetSkillTog(static_cast<int32_t>(i));
        if (!entry) return;
        entry->Father = engine::Ref<SkillTog>(this);
        entry->SetSkillBox(skills[i], false);
        // Has to come after SetSkillBox, as it judges the skill that the entry now holds. A hidden
        // entry still keeps its position, so positions go on matching the skill list and the red
        // data.
        HideUnShowSkill(*entry);
    }
    if (!reset) return;
    SetChilScale(index);
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

// The combo counterpart of the skill fill. It takes no group position, because the combos sit in
// one group that opens on reset, and it clears the title dot that an earlier tab may have left on
// this toggle.
void SkillTog::SetChild(const std::vector<std::shared_ptr<CombInfo>>& combos, bool reset) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__SetChild_Dictionary_Boolean_Void__Delegate", this, combos, reset);
    InitEvent();
    CheckChild(static_cast<int32_t>(combos.size()));
    SetActive(Red, false);
    for (size_t i = 0; i < combos.size(); ++i) {
        auto entry = GetSkillTog(static_cast<int32_t>(i));
        if (!entry) return;
        entry->Father = engine::Ref<SkillTog>(this);
        entry->SetSkillBox(combos[i], false);
    }
    if (!reset) return;
    SetChilScale(0);
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

// Hides the children from length on: with eight children and five skills it hides 5, 6 and 7. They
// stay in the list for a longer fill later, so childCount is the size of the pool and not the
// number of skills shown.
void SkillTog::CheckChild(int32_t length) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__CheckChild_Int32_Void__Delegate", this, length);
    if (!ChildList) return;
    const int n = ChildList->transform()->childCount();
    for (int i = length; i < n; ++i) ChildList->transform()->GetChild(i)->gameObject()->SetActive(false);
}

engine::Ref<SkillDetail> SkillTog::GetSkillTog(int32_t index) {
    CORV_HOTFIX_HOOK(engine::Ref<SkillDetail>, "__SkillTog__GetSkillTog_Int32_Object__Delegate", this, index);
    if (!ChildList) return {};
    // Makes at most one entry per call, so it returns the right one when indexes are asked for in
    // ascending order from 0, as both SetChild versions do. A jump past the end would give an
    // entry at a lower position.
    if (ChildList->transform()->childCount() < index + 1) return GeneratePrefab();
    auto go = ChildList->transform()->GetChild(index)->gameObject();
    // Undoes the hiding by CheckChild or HideUnShowSkill from an earlier fill. HideUnShowSkill may
    // hide the entry again once its new skill is set.
    if (!go->activeSelf()) go->SetActive(true);
    return go->GetComponent<SkillDetail>();
}

// Looks without changing anything: it makes no entry and shows none again, so callers that care
// must test activeSelf themselves. An index past the pool gives an empty reference.
engine::Ref<SkillDetail> SkillTog::GetOldSkillTog(int32_t index) {
    CORV_HOTFIX_HOOK(engine::Ref<SkillDetail>, "__SkillTog__GetOldSkillTog_Int32_Object__Delegate", this, index);
    if (!ChildList || index >= ChildList->transform()->childCount()) return {};
    return ChildList->transform()->GetChild(index)->gameObject()->GetComponent<SkillDetail>();
}

engine::Ref<SkillDetail> SkillTog::GeneratePrefab() {
    CORV_HOTFIX_HOOK(engine::Ref<SkillDetail>, "__SkillTog__GeneratePrefab_Object__Delegate", this);
    if (!ChildPrefab || !ChildList) return {};
    auto go = engine::Instantiate(ChildPrefab->gameObject(), ChildList->transform());
    go->SetActive(true);
    // At the list's origin until the grid lays it out, not where the template was drawn.
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    go->SetName(std::to_string(_nameIndex++));
    auto entry = go->GetComponent<SkillDetail>();
    // The click is wired once, when the entry is made. It stays right through later refills
    // because OnClickSelect reads whatever skill or combo the entry holds at that time.
    if (auto b = go->GetComponent<UIButton>())
        EventDelegate::Set(b->onClick, EventDelegate(engine::Ref<engine::Behaviour>(entry.get()), "OnClickSelect"));
    return entry;
}

// Hides a skill with a ZzLevel of its own when it belongs to another ZzCareer or lies above the
// role's ZzLevel: one that asks for 3 is hidden from a role at 2. ZzCareer 0 fits any role, and
// ZzLevel 0 exempts a skill from the check. Without role data the entry stays visible.
void SkillTog::HideUnShowSkill(SkillDetail& entry) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__HideUnShowSkill_SkillDetail_Void__Delegate", this, &entry);
    const skillsInfo* s = entry._skill ? entry._skill->Skinfo.get() : nullptr;
    const RoleInfo* role = Role();
    if (!s || s->ZzLevel == 0 || !role) return;
    if ((s->ZzCareer != 0 && s->ZzCareer != role->ZzCAREER) || s->ZzLevel > role->ZzLevel)
        entry.gameObject()->SetActive(false);
}

// Matches by base skill id and not by record, so an entry is found whatever level it showed
// before. Hidden entries are skipped, because a pooled leftover may still carry the same id from
// an earlier fill.
engine::Ref<SkillDetail> SkillTog::GetUpSkillDetail(const AllSkillInfo* info) {
    CORV_HOTFIX_HOOK(engine::Ref<SkillDetail>, "__SkillTog__GetUpSkillDetail_AllSkillInfo_Object__Delegate", this,
                     info);
    if (!info || !info->Skinfo || !ChildList) return {};
    const int n = ChildList->transform()->childCount();
    for (int i = 0; i < n; ++i) {
        auto entry = GetOldSkillTog(i);
        if (entry && entry->gameObject()->activeSelf() && entry->SkillBaseId == info->Skinfo->BaseSkillId) return entry;
    }
    return {};
}

void SkillTog::CloseOtherSelect(int32_t baseId) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__CloseOtherSelect_Int32_Void__Delegate", this, baseId);
    if (!ChildList) return;
    const int n = ChildList->transform()->childCount();
    for (int i = 0; i < n; ++i)
        if (auto entry = GetOldSkillTog(i); entry && entry->gameObject()->activeSelf())
            entry->ShowSelect(entry->SkillBaseId == baseId);
}

// Entries that hold a skill have CombId 0, so a real combo id also takes the frame from them.
void SkillTog::CloseOtherCombSelect(int32_t combId) {
    CORV_HOTFIX_HOOK(void, "__SkillTog__CloseOtherCombSelect_Int32_Void__Delegate", this, combId);
    if (!ChildList) return;
    const int n = ChildList->transform()->childCount();
    for (int i = 0; i < n; ++i)
        if (auto entry = GetOldSkillTog(i); entry && entry->gameObject()->activeSelf())
            entry->ShowSelect(entry->CombId == combId);
}

// ---- an entry ----

namespace {

// Two separate lists are asked, the equipped skills and the equipped xinfa skills, so callers need
// not know which kind they hold. Without skill data nothing counts as equipped.
bool Equipped(const skillsInfo& s) {
    NewSkillsData* data = NewSkillsData::Instance();
    return data && (data->SkillIsEqp(s.SkId) || data->IsEqupXinSkill(static_cast<int32_t>(s.SkId)));
}

bool OnEquipTab() {
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    return pad && pad->CurTogEnum() == Pad_NewSkill::NewSkillEnum::EQUIP_SKILL;
}

void ApplyPreset(const engine::Ref<UILabel>& label, const FontParm& font) {
    if (label) skillui::ApplyFont(*label, font);
}

}  // namespace

// A learned skill shows its level. An unlearned one uses the fly level label to say what activates
// it, in the red colour code; types other than career get the plain inactive text without a
// requirement.
void SkillDetail::SetLevel(bool learned, const skillsInfo& s) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__SetLevel_Boolean_Object_Void__Delegate", this, learned, &s);
    SetActive(SkilLevelObj, learned);
    // Cleared on both paths because the entry is reused. SetFlyLevel returns without writing when
    // there is no fly level, and would leave the text of the previous skill standing.
    SetText(FlyLevel, "");
    if (learned) {
        SetText(LevelLab, "Lv." + std::to_string(s.SkLvl));
        return;
    }
    ApplyPreset(FlyLevel, UIConst::Font_C1_WHITE());
    const std::string red(UIConst::Font_C17);
    if (s.NewType != SkillConst::NEW_TYPE_CARRER) {
        SetText(FlyLevel, red + Text("NotAcitve"));
        return;
    }
    // The last requirement that applies is the one shown.
    std::string need;
    // A skill with StudyLevel 30, ZzLevel 2 and ZzCareer 0 ends up with the ZzLevel text: the
    // second test overwrites the first, and the third does not apply.
    if (s.StudyLevel > 0) need = Replace1(Text("ActiveLevel"), std::to_string(s.StudyLevel));
    if (s.ZzLevel > 0) need = Replace1(Text("ActiveZzLevel"), std::to_string(s.ZzLevel));
    if (s.ZzCareer > 0) need = Replace1(Text("ActiveZzCarrer"), ExtensionMethods::GetZzCareer(s.ZzCareer, s.ZzLevel));
    SetText(FlyLevel, red + need);
}

// Runs after SetLevel and takes over the label it left empty or filled with a requirement. Xinfa
// skills, skills without a fly record and fly level 0 keep what SetLevel wrote.
void SkillDetail::SetFlyLevel() {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__SetFlyLevel_Void__Delegate", this);
    const skillsInfo* s = _skill ? _skill->Skinfo.get() : nullptr;
    if (!s || s->NewType == SkillConst::NEW_TYPE_XIN || !_skill->FlySkInfo || _skill->FlySkInfo->Level <= 0) return;
    ApplyPreset(FlyLevel, UIConst::Font_A19());
    SetText(FlyLevel, Replace1(Text("FlyLevel"), std::to_string(_skill->FlySkInfo->Level)));
}

void SkillDetail::SetType(bool learned, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__SetType_Boolean_Int32_Void__Delegate", this, learned, type);
    SetText(SkillType, Text("SkillType") + Text("SkillType" + std::to_string(type)));
    if (!SkillType) return;
    // The unlearned look comes before the type colours, so an entry that is not learned is grey
    // whatever its type.
    if (!learned) ApplyPreset(SkillType, UIConst::Grey_Skill_Fount());
    else if (type == SkillConst::ZD_SKILL_TYPE || type == SkillConst::COMB_SKILL_TYPE)
        ApplyPreset(SkillType, UIConst::Initiative_Skill_Fount());
    else if (type == SkillConst::FZ_SKILL_TYPE) ApplyPreset(SkillType, UIConst::Font_A17());
    else ApplyPreset(SkillType, UIConst::Font_A1());
}

// The first entry filled after OpenPage armed SetSelectDetail takes the preselection and clears
// the flag, so the ones after it drop their frames. With refreshLeft the skill goes to the show
// area without being played, and the frame is then left to ShowSkill.
void SkillDetail::Selection(bool refreshLeft) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__Selection_Boolean_Void__Delegate", this, refreshLeft);
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    if (pad && pad->SetSelectDetail) {
        if (!OnEquipTab()) ShowSelect(true);
        pad->SetSelectDetail = false;
        if (refreshLeft) ShowSkill(_skill, false);
    } else if (refreshLeft) {
        ShowSkill(_skill, false);
    } else {
        ShowSelect(false);
    }
}

void SkillDetail::SetSkillBox(std::shared_ptr<AllSkillInfo> skill, bool refreshLeft) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__SetSkillBox_AllSkillInfo_Boolean_Void__Delegate", this, skill.get(), refreshLeft);
    _skill = std::move(skill);
    // An entry holds either a skill or a combo. ShowCurrent and the select loops depend on that,
    // so each SetSkillBox version clears what the other one sets.
    _comb.reset();
    CombId = 0;
    const skillsInfo* s = _skill ? _skill->Skinfo.get() : nullptr;
    SkillBaseId = s ? s->BaseSkillId : 0;
    // An entry without a record keeps its old look but has its ids at 0, so it no longer matches
    // the skill it showed before.
    if (!s) return;
    const bool learned = s->SkLvl != 0;
    SetActive(IsEqipObj, Equipped(*s));
    SetLevel(learned, *s);
    SetFlyLevel();
    if (Bg) Bg->SetSpriteName(std::string(learned ? SkillConst::LIGHT_BG_NAME : SkillConst::GREY_BG_NAME));
    SetText(NameLab, std::string(learned ? UIConst::Font_C3 : UIConst::Font_C4) + SkillName(*s));
    SetType(learned, s->ShowSkillType);
    if (Box) {
        Box->SetSkillBox(SkillBoxSize::SMALL, std::to_string(s->BaseSkillId));
        // Comes after the box set-up, which enables the icon button again. The grey state below
        // has the same need, as the set-up also clears it.
        Box->CloseClickBtn(true);  // the entry's own button takes the touches
        Box->SetGrey(!learned);
    }
    // Follows the box set-up because that removes the corner button. On tabs other than the equip
    // tab this call adds none.
    ShowEquip(OnEquipTab());
    Selection(refreshLeft);
}

void SkillDetail::SetSkillBox(std::shared_ptr<CombInfo> comb, bool refreshLeft) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__SetSkillBox_CombInfo_Boolean_Void__Delegate", this, comb.get(), refreshLeft);
    _comb = std::move(comb);
    _skill.reset();
    SkillBaseId = 0;
    CombId = _comb ? _comb->Id : 0;
    // As with a missing skill, the ids are already cleared here, so an entry without a combo
    // matches no combo id in use.
    if (!_comb) return;
    const bool active = _comb->IsActive();
    if (Bg) Bg->SetSpriteName(std::string(active ? SkillConst::LIGHT_BG_NAME : SkillConst::GREY_BG_NAME));
    SetText(NameLab, std::string(active ? UIConst::Font_C3 : UIConst::Font_C4) + _comb->GetCombLevel());
    SetType(active, SkillConst::COMB_SKILL_TYPE);
    SetActive(IsEqipObj, false);
    SetActive(Red, false);
    SetActive(SkilLevelObj, false);
    SetText(LevelLab, "");
    SetText(FlyLevel, "");
    if (Box) {
        Box->SetSkillBox(SkillBoxSize::XINFA, _comb->Icon);
        Box->CloseClickBtn(true);
        Box->SetGrey(!active);
    }
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    // The same preselection as in Selection, without the equip tab test, since combos are listed
    // on their own tab.
    if (pad && pad->SetSelectDetail) {
        ShowSelect(true);
        pad->SetSelectDetail = false;
    } else {
        ShowSelect(false);
    }
    if (refreshLeft) ShowCombSkill(_comb, false);
}

// Decides whether the entry offers its equip button: it needs a learned skill that is not yet
// equipped and whose group is unlocked. The button is removed first, so each early return leaves
// the entry without one.
void SkillDetail::ShowEquip(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowEquip_Boolean_Void__Delegate", this, show);
    if (Box) Box->SetMinus(nullptr);
    const skillsInfo* s = _skill ? _skill->Skinfo.get() : nullptr;
    if (!show || !s || Equipped(*s) || s->SkLvl == 0) return;
    const GameConst* gc = GameServices::GameConst;
    if (!gc) return;
    auto first = [](const std::vector<int32_t>& list) { return list.empty() ? -1 : list.front(); };
    // Each of the three conditions is true for skills it does not concern, so they can simply be
    // joined. A critical skill, for example, passes xinOk by its type and is held to its own
    // unlock level by criOk. An empty level list passes -1 on to LevelReached.
    const bool xinOk = s->NewType != SkillConst::NEW_TYPE_XIN || NewSkillsData::LevelReached(first(gc->UnlockXinSkillLevel()));
    const bool activeSkill = s->SkillType == SkillConst::ZD_SKILL_TYPE && s->NewType != SkillConst::NEW_TYPE_XIN &&
                             s->ShowSkillType != SkillConst::BD_SKILL_TYPE;
    const bool activeOk = !activeSkill || NewSkillsData::LevelReached(first(gc->AutoLearnSkillLevel()));
    const bool criOk = s->NewType != SkillConst::NEW_TYPE_CRI || NewSkillsData::LevelReached(gc->UnlockCriSkill());
    if (!(xinOk && activeOk && criOk) || !Box) return;
    // The button keeps a weak reference, so it does not hold the skill record alive. If the record
    // is gone by the time of the tap, the tap does nothing.
    std::weak_ptr<skillsInfo> weak = _skill->Skinfo;
    Box->SetSkillAdd(std::string(SkillConst::ADD_SP_NAME), [weak] {
        if (auto sk = weak.lock()) NewSkillsData::EqpSkill(sk.get(), true);
    });
}

void SkillDetail::ShowRed(const SkillBaseRed* red) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowRed_SkillBaseRed_Void__Delegate", this, red);
    SetActive(Red, red && red->CanRed());
}

void SkillDetail::ShowSelect(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowSelect_Boolean_Void__Delegate", this, show);
    SetActive(SelectSp, show);
}

void SkillDetail::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__OnClickSelect_Void__Delegate", this);
    ShowCurrent(true);
    ClickSound();
}

namespace {
int32_t FlyLevelOf(const AllSkillInfo& s) { return s.FlySkInfo ? s.FlySkInfo->Level : 0; }
}  // namespace

// The group toggle that holds this entry: entry -> list -> panel -> toggle.
engine::Ref<SkillTog> SkillDetail::OwnGroup() const {
    CORV_HOTFIX_HOOK(engine::Ref<SkillTog>, "__SkillDetail__OwnGroup_Object__Delegate", this);
    engine::Transform* t = transform().get();
    for (int up = 0; up < 3 && t; ++up) t = t->parent().get();
    return t ? t->gameObject()->GetComponent<SkillTog>() : engine::Ref<SkillTog>{};
}

void SkillDetail::ShowCurrent(bool play) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowCurrent_Boolean_Void__Delegate", this, play);
    if (_skill && _skill->Skinfo)
        ShowSkill(_skill, play);
    else if (_comb)
        ShowCombSkill(_comb, play);
}

void SkillDetail::ShowSkill(std::shared_ptr<AllSkillInfo> skill, bool play) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowSkill_AllSkillInfo_Boolean_Void__Delegate", this, skill, play);
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    if (!pad || !pad->ShowSkillControl || !skill || !skill->Skinfo) return;
    if (pad->CurTogEnum() == Pad_NewSkill::NewSkillEnum::EQUIP_SKILL) return;
    const LeftSkillShowControl& left = *pad->ShowSkillControl;
    const skillsInfo& s = *skill->Skinfo;
    // Nothing happens when the show area already has this skill at this level. The remembered
    // numbers are copies, so a shared record that rose from level 3 to 4 still counts as
    // different. The fly level is compared when the skill has a fly record; a skill that shows fly
    // level 1 where 0 is remembered passes.
    if (left.SkId == static_cast<int32_t>(s.SkId) && left.SkLvl == static_cast<int32_t>(s.SkLvl) &&
        (!skill->FlySkInfo || FlyLevelOf(*skill) == left.Flylvl))
        return;
    // Only this entry's own group changes its selection; the other groups keep theirs.
    pad->ShowSkillControl->SetSkillInfo(skill);
    if (engine::Ref<SkillTog> group = OwnGroup()) group->CloseOtherSelect(SkillBaseId);
    if (play) GameEvents::TriggerCheckEvent<int32_t>(eGameEventTypes::UseSkill, static_cast<int32_t>(s.SkId));
}

void SkillDetail::ShowCombSkill(std::shared_ptr<CombInfo> combo, bool play) {
    CORV_HOTFIX_HOOK(void, "__SkillDetail__ShowCombSkill_CombInfo_Boolean_Void__Delegate", this, combo, play);
    Pad_NewSkill* pad = Pad_NewSkill::Instance();
    if (!pad || !pad->ShowSkillControl || !combo) return;
    // The combo id alone decides, as combos have no level to compare here. A tap on the shown
    // combo therefore neither redraws nor replays it; the preview button does that through
    // PlayerSkill.
    if (pad->CurTogEnum() == Pad_NewSkill::NewSkillEnum::EQUIP_SKILL || pad->ShowSkillControl->combId == combo->Id)
        return;
    pad->ShowSkillControl->SetSkillInfo(combo);
    if (engine::Ref<SkillTog> group = OwnGroup()) group->CloseOtherCombSelect(combo->Id);
    if (play) GameEvents::TriggerCheckEvent<CombInfo*>(eGameEventTypes::UseCombSkill, combo.get());
}

// ---- the show area ----

void LeftSkillShowControl::SetSkillInfo(std::shared_ptr<AllSkillInfo> skill) {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__SetSkillInfo_AllSkillInfo_Void__Delegate", this, skill.get());
    _curSkill = std::move(skill);
    // Without a record the remembered numbers keep their former values, while _curSkill itself is
    // replaced and handed on to the upgrade page.
    if (_curSkill && _curSkill->Skinfo) {
        SkId = static_cast<int32_t>(_curSkill->Skinfo->SkId);
        SkLvl = static_cast<int32_t>(_curSkill->Skinfo->SkLvl);
        Flylvl = FlyLevelOf(*_curSkill);
    }
    SetText(EquipLab, "");
    if (EquipSkill) EquipSkill->ShowPage(false);
    if (CombSkill) CombSkill->ShowPage(false);
    if (UpSkill) {
        // Shown before it is filled, because SetSkillInfo of the combo or SetEquipInfo may have
        // switched the page off. The pages share the area, so the other two are hidden first.
        UpSkill->gameObject()->SetActive(true);
        UpSkill->SetSkillInfo(_curSkill);
    }
}

void LeftSkillShowControl::SetSkillInfo(std::shared_ptr<CombInfo> comb) {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__SetSkillInfo_CombInfo_Void__Delegate", this, comb);
    // A null combo keeps the previous one, and the page then shows that again. The id is read
    // through _curComb because comb has been moved from by then.
    if (comb) {
        _curComb = std::move(comb);
        combId = _curComb->Id;
    }
    if (UpSkill) UpSkill->gameObject()->SetActive(false);
    if (EquipSkill) EquipSkill->ShowPage(false);
    if (CombSkill) {
        CombSkill->ShowPage(true);
        if (_curComb) CombSkill->SetSkillInfo(_curComb.get());
    }
}

// ShowPage(true) also refills the slots, so RefreshEqpSkill can use this method as its redraw.
void LeftSkillShowControl::SetEquipInfo() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__SetEquipInfo_Void__Delegate", this);
    if (UpSkill) UpSkill->gameObject()->SetActive(false);
    SetText(EquipLab, "");
    if (CombSkill) CombSkill->ShowPage(false);
    if (EquipSkill) EquipSkill->ShowPage(true);
}

void LeftSkillShowControl::RefreshEqpSkill() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__RefreshEqpSkill_Void__Delegate", this);
    if (EquipSkill && EquipSkill->gameObject()->activeSelf()) SetEquipInfo();
}

// Entered with the skill that wants a slot. It has an effect while the equip page is open, since
// the slots to choose from are drawn there.
void LeftSkillShowControl::SetRepleaseSkill(const skillsInfo* info) {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__SetRepleaseSkill_Object_Void__Delegate", this, info);
    if (EquipSkill && EquipSkill->gameObject()->activeSelf()) EquipSkill->SetRepleaseSkill(info);
}

bool LeftSkillShowControl::IsCanShowSkill(int32_t& skillId) const {
    CORV_HOTFIX_HOOK(bool, "__LeftSkillShowControl__IsCanShowSkill_Int32_Boolean__Delegate", this, skillId);
    // Reset first, so the caller gets 0 when there is no upgrade page to ask.
    skillId = 0;
    return UpSkill && UpSkill->IsCanShowSkill(skillId);
}

bool LeftSkillShowControl::IsCanShowComb(CombInfo*& combo) const {
    CORV_HOTFIX_HOOK(bool, "__LeftSkillShowControl__IsCanShowComb_CombInfo_Boolean__Delegate", this, &combo);
    combo = _curComb.get();
    return combo != nullptr;
}

void LeftSkillShowControl::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__RefreshGoldAndItem_Void__Delegate", this);
    // Only an upgrade page that shows refreshes its costs.
    if (UpSkill && UpSkill->gameObject()->activeSelf()) UpSkill->RefreshGoldAndItem();
}

void LeftSkillShowControl::RefreshXinFa() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__RefreshXinFa_Void__Delegate", this);
    if (UpSkill && UpSkill->gameObject()->activeSelf()) UpSkill->RefreshXinFa();
}

void LeftSkillShowControl::InitPage() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__InitPage_Void__Delegate", this);
    PageBase::InitPage();
    // The show area owns its two pages.
    if (UpSkill) UpSkill->InitPage();
    if (EquipSkill) EquipSkill->InitPage();
}

// Resets the tabs of the upgrade page and leaves SkId, SkLvl, Flylvl and combId as they are. That
// is why OpenPage sets the show area itself and does not count on an entry to do so.
void LeftSkillShowControl::Disable() {
    CORV_HOTFIX_HOOK(void, "__LeftSkillShowControl__Disable_Void__Delegate", this);
    PageBase::Disable();
    if (UpSkill) UpSkill->ResetTog();
}

// ---- the equip page ----

namespace {

// A box holding an equipped skill: its base skill and a take-off button.
void ShowEquipped(SkillBox& box, SkillBoxSize size, const std::shared_ptr<skillsInfo>& skill) {
    box.SetSkillBox(size, std::to_string(skill->BaseSkillId));
    std::weak_ptr<skillsInfo> weak = skill;
    box.SetMinus([weak] {
        if (auto s = weak.lock()) NewSkillsData::EqpSkill(s.get(), false);
    });
}

void ShowEmpty(SkillBox& box, SkillBoxSize size) {
    box.SetSkillBox(size, std::string(SkillConst::NOSKILL_ICON_NAME));
    box.SetMinus(nullptr);
}

// The lock is put on after the set-up, which unlocks the box. IsLocked then keeps the box out of
// the replacement choice in SetRepleaseSkill.
void ShowLocked(SkillBox& box, SkillBoxSize size) {
    box.SetSkillBox(size, "");
    box.SetLock(true);
}

}  // namespace

void EquipSkillControl::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
}

void EquipSkillControl::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
}

void EquipSkillControl::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(CriTitle, Text("SkillNewType2"));
    SetText(CarrTitle, Text("SkillNewType1"));
    SetText(XinTitle, Text("SkillNewType3"));
}

// Opening the page refills its slots each time, so changes made while it was hidden are picked up
// here.
void EquipSkillControl::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) InitSkill();
}

void EquipSkillControl::InitSkill() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__InitSkill_Void__Delegate", this);
    SetCriSkill();
    SetCarrSkill();
    SetXinSkill();
    SetAtkIcon();
}

void EquipSkillControl::SetCriSkill() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetCriSkill_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!CrtSkill || !data) return;
    skillsInfo* cri = nullptr;
    // The lock is tested before the equipped skill, so a role below the unlock level sees the lock
    // whatever the data holds. The cri argument is filled by the query but not used; the shared
    // pointer comes from the slot dictionary because ShowEquipped needs one.
    if (!NewSkillsData::CriUnlocked())
        ShowLocked(*CrtSkill, SkillBoxSize::SMALL);
    else if (data->IsEquipCriSkill(cri))
        ShowEquipped(*CrtSkill, SkillBoxSize::SMALL, data->EqpSkillDic[SkillConst::NORMAL_SKILL_CRI_POS]);
    else
        ShowEmpty(*CrtSkill, SkillBoxSize::SMALL);
}

void EquipSkillControl::SetCarrSkill() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetCarrSkill_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    const GameConst* gc = GameServices::GameConst;
    if (!data || !gc) return;
    const auto& levels = gc->AutoLearnSkillLevel();
    for (size_t i = 0; i < CarrSkills.size(); ++i) {
        if (!CarrSkills[i]) continue;
        SkillBox& box = *CarrSkills[i];
        for (size_t k = i; k < levels.size(); ++k) {
            if (!NewSkillsData::LevelReached(levels[k])) {
                ShowLocked(box, SkillBoxSize::NORMAL);
                continue;
            }
            // The level list and the position table are separate, so an index past the table is
            // turned into "not found" and shows the empty slot. An entry that exists but holds no
            // skill is treated in the same way.
            auto it = k < SkillConst::NORMAL_SKILL_POS.size() ? data->EqpSkillDic.find(SkillConst::NORMAL_SKILL_POS[k])
                                                                : data->EqpSkillDic.end();
            if (it != data->EqpSkillDic.end() && it->second)
                ShowEquipped(box, SkillBoxSize::NORMAL, it->second);
            else
                ShowEmpty(box, SkillBoxSize::NORMAL);
            break;
        }
    }
}

// Equipped xinfa skills fill the boxes from the front without gaps, open boxes follow, the rest is
// locked. With four boxes, three open and two skills, boxes 0 and 1 hold skills, 2 is empty and 3
// is locked. An open count of 0 locks them all.
void EquipSkillControl::SetXinSkill() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetXinSkill_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data) return;
    const int32_t open = data->GetOpenXinSkillOpenBoxCount();
    for (size_t i = 0; i < XinSkills.size(); ++i) {
        if (!XinSkills[i]) continue;
        SkillBox& box = *XinSkills[i];
        if (open == 0) {
            ShowLocked(box, SkillBoxSize::SMALL);
        } else if (i < data->EqpXinSkillList.size()) {
            if (auto s = data->GetSkillPtr(data->EqpXinSkillList[i])) ShowEquipped(box, SkillBoxSize::SMALL, s);
        } else if (static_cast<int32_t>(i) < open) {
            ShowEmpty(box, SkillBoxSize::SMALL);
        } else {
            ShowLocked(box, SkillBoxSize::SMALL);
        }
    }
}

// The equipped skills are not read: the box shows only its lock or the empty slot.
void EquipSkillControl::SetFzBox(int32_t fzskillUnlockLevel, const std::map<int32_t, std::shared_ptr<skillsInfo>>& equipSkills,
                                 SkillBox& box) {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetFzBox_Int32_Dictionary_Object_Void__Delegate", this, fzskillUnlockLevel,
                     &equipSkills, &box);
    if (!NewSkillsData::LevelReached(fzskillUnlockLevel)) ShowLocked(box, SkillBoxSize::NORMAL);
    else box.SetSkillBox(SkillBoxSize::NORMAL, std::string(SkillConst::NOSKILL_ICON_NAME));
}

void EquipSkillControl::SetAtkIcon() {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetAtkIcon_Void__Delegate", this);
    const RoleInfo* role = Role();
    // The sprite name is built from the career number, so career 3 gives "sk_3"; without role data
    // it is "sk_0".
    if (AtkIcon) AtkIcon->SetSpriteName("sk_" + std::to_string(role ? role->CAREER : 0));
}

// Puts the row that fits the skill into selection, so that the next tap names the slot to give up.
// Career skills use the career row unless they are of the auxiliary show type, xinfa skills use
// theirs, and other types start nothing. Locked boxes are left out.
void EquipSkillControl::SetRepleaseSkill(const skillsInfo* skill) {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__SetRepleaseSkill_skillsInfo_Void__Delegate", this, skill);
    if (!skill) return;
    const bool career = skill->NewType == SkillConst::NEW_TYPE_CARRER && skill->ShowSkillType != SkillConst::FZ_SKILL_TYPE;
    const bool xin = skill->NewType == SkillConst::NEW_TYPE_XIN;
    if (!career && !xin) return;
    const auto id = static_cast<int32_t>(skill->SkId);
    std::vector<engine::Ref<SkillBox>>& row = career ? CarrSkills : XinSkills;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i] || row[i]->IsLocked) continue;
        engine::Ref<EquipSkillControl> self(this);
        const int index = static_cast<int>(i);
        // The action keeps the slot position and the skill id as plain values, so it does not
        // depend on the skill record still existing when the player taps.
        row[i]->Select(true, [self, index, id, career] {
            if (!self) return;
            if (career)
                self->RepleaceCarrerSkillAct(index, id);
            else
                self->ReplaceXinSkillAct(index, id);
        });
    }
}

void EquipSkillControl::RepleaceCarrerSkillAct(int index, int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__RepleaceCarrerSkillAct_Int32_Int32_Void__Delegate", this, index,
                     skillId);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data || index < 0) return;
    // A tap on an empty slot replaces nothing and leaves the rest of the row selecting.
    const auto i = static_cast<size_t>(index);
    // Turns the box position into the slot number the server call uses. A position past the table
    // becomes 0, and the lookup that follows then decides whether such a slot holds anything.
    const int32_t pos = i < SkillConst::NORMAL_SKILL_POS.size() ? SkillConst::NORMAL_SKILL_POS[i] : 0;
    if (!data->EqpSkillDic.count(pos)) return;
    CServicesSkill::SendPutOnSkillPos(pos, skillId, SkillConst::ZD_SKILL_TYPE);
    // Ends the selection on the whole row, as one tap settles the choice. The new skill is not
    // drawn here; the boxes change when the equip page is refilled.
    for (auto& other : CarrSkills)
        if (other && !other->IsLocked) other->DoSelectFin();
}

// Xinfa places have no slot numbers: the request names the new skill and the one it replaces,
// taken from the equipped list at the tapped position. A tap on an open but empty box lies past
// that list, sends nothing and leaves the row selecting.
void EquipSkillControl::ReplaceXinSkillAct(int index, int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__EquipSkillControl__ReplaceXinSkillAct_Int32_Int32_Void__Delegate", this, index, skillId);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data || index < 0 || static_cast<size_t>(index) >= data->EqpXinSkillList.size()) return;
    CServicesSkill::SendPutOnBdSkil(skillId, data->EqpXinSkillList[static_cast<size_t>(index)], 1);
    for (auto& other : XinSkills)
        if (other && !other->IsLocked) other->DoSelectFin();
}

// ---- the combo page ----

void CombSkillControl::SetSkillInfo(CombInfo* combo) {
    CORV_HOTFIX_HOOK(void, "__CombSkillControl__SetSkillInfo_CombInfo_Void__Delegate", this, combo);
    if (!combo) return;
    SetText(CombNameLabel, combo->GetCombName());
    SetText(CmdStr, combo->GetCombCmd());
    SetText(Word, combo->Word);
    SetText(OpenContition, combo->GetCombOpenCon());
}

// Only notes the key and its time; the colour changes in the next Update. Keys other than A, D and
// S are ignored.
void CombSkillControl::SetCombSkillBtnState(std::string key, float seconds) {
    CORV_HOTFIX_HOOK(void, "__CombSkillControl__SetCombSkillBtnState_String_Single_Void__Delegate", this, key, seconds);
    if (key == "A") {
        casteTmA = seconds;
        ligtA = true;
    } else if (key == "D") {
        casteTmD = seconds;
        ligtD = true;
    } else if (key == "S") {
        casteTmS = seconds;
        ligtS = true;
    }
}

// The callback is kept in a member so that OnDisable can remove the same one it added. It listens
// while the page is enabled, so key events sent while the page is hidden light nothing.
void CombSkillControl::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CombSkillControl__OnEnable_Void__Delegate", this);
    PageBase::OnEnable();
    engine::Ref<CombSkillControl> self(this);
    onShowCombBtn_ = GameCallBack<std::string, float>([self](std::string key, float seconds) {
        if (self) self->SetCombSkillBtnState(std::move(key), seconds);
    });
    GameEvents::AddGameEvent(eGameEventTypes::ShowCombBtn, onShowCombBtn_);
}

void CombSkillControl::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__CombSkillControl__OnDisable_Void__Delegate", this);
    if (onShowCombBtn_) GameEvents::RemoveGameEvent(eGameEventTypes::ShowCombBtn, onShowCombBtn_);
    PageBase::OnDisable();
}

void CombSkillControl::Update() {
    CORV_HOTFIX_HOOK(void, "__CombSkillControl__Update_Void__Delegate", this);
    // Holds references, so the loops below change the page's own members. Copies would lose the
    // timers at the end of each call. The rows are in the order A, D, S, which must match the
    // order of the ASD sprites.
    struct Key {
        bool& lit;
        float& lightTime;
        float& timer;
        float& cast;
    };
    Key keys[] = {{ligtA, ligtATm, tmA, casteTmA}, {ligtD, ligtDTM, tmD, casteTmD}, {ligtS, ligtSTm, tmS, casteTmS}};
    for (size_t i = 0; i < 3; ++i) {
        // First pass: a key noted by the event turns white and takes over its cast time. The mark
        // is cleared right away, so one event lights the key once.
        if (!keys[i].lit) continue;
        if (i < ASD.size() && ASD[i]) ASD[i]->SetColor(engine::Color::white());
        keys[i].lightTime = keys[i].cast;
        keys[i].lit = false;
    }
    const float step = engine::Time().fixedDeltaTime();
    for (size_t i = 0; i < 3; ++i) {
        if (keys[i].lightTime <= 0) continue;
        // Second pass: each call adds one fixed step to the timer. With a step of 0.02 and a cast
        // time of 0.5 the key turns grey after about 25 calls.
        keys[i].timer += step;
        if (keys[i].timer < keys[i].lightTime) continue;
        if (i < ASD.size() && ASD[i]) ASD[i]->SetColor(SkillConst::COMB_GREY_COLOR);
        // The timer goes back to 0 together with the light time, so the next press counts from the
        // start; a light time of 0 is also what makes the loop skip an idle key.
        keys[i].lightTime = keys[i].timer = keys[i].cast = 0;
    }
}
