/*
 * Hosts the hub's tabs and loads a tab's page when it is first needed. A selected toggle sets
 * CurrentToggleIndex and goes through SendOpenMsg to LoadPageAsync; PageArrived stores the page in
 * its slot, hides the others and shows it once its resources are loaded. One tab index addresses
 * toggles, labels, page names and page slots alike, so these lists must keep the same order.
 * ProcessEvent passes data changes on to the loaded pages and refreshes the red dots from
 * Pad_HaoliData. InitGameObject must have sized the slots before a tab can open.
 */
#include "features/haoli/pages/Pad_Haoli.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/haoli/CardData.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/Haoli_baoxiang.h"
#include "features/haoli/pages/Haoli_chaozhilibao.h"
#include "features/haoli/pages/Haoli_chongzhi.h"
#include "features/haoli/pages/Haoli_hongli.h"
#include "features/haoli/pages/Haoli_leichong.h"
#include "features/haoli/pages/Haoli_lianxuchongzhi.h"
#include "features/haoli/pages/Haoli_liulang.h"
#include "features/haoli/pages/Haoli_lunpan.h"
#include "features/haoli/pages/Haoli_maxituan.h"
#include "features/haoli/pages/Haoli_qiri.h"
#include "features/haoli/pages/Haoli_qishi.h"
#include "features/haoli/pages/Haoli_shouchong.h"
#include "features/haoli/pages/Haoli_touzi.h"
#include "features/haoli/pages/Haoli_xiaohao.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadHost.h"
#include "ui/PageBase.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Pad_Haoli, PadBase, Field("CloseTexute", &Pad_Haoli::CloseTexute), Field("Bg", &Pad_Haoli::Bg),
          Field("TogGrid", &Pad_Haoli::TogGrid), Field("ParentPage", &Pad_Haoli::ParentPage),
          Field("PlayCrapsBtn", &Pad_Haoli::PlayCrapsBtn), Field("PlayCrapsLabel", &Pad_Haoli::PlayCrapsLabel),
          Field("PlayCrapsRed", &Pad_Haoli::PlayCrapsRed),
          Field("LeftTogLab", &Pad_Haoli::LeftTogLab), Method("OnClickCloseBtn", &Pad_Haoli::OnClickCloseBtn),
          Method("OnChangeToggleValue", &Pad_Haoli::OnChangeToggleValue));

namespace {

using Ev = PadHaoliEvents;
constexpr int kTabs = int(kHaoliTabNames.size());

// Tabs that report an event point when selected.
struct TabEvent {
    int tab;
    const char* key;
};
constexpr TabEvent kTabEvents[] = {{0, "check_recharge_benefit"}, {1, "check_super_pack"}, {8, "check_hot"}};

}  // namespace

// Only capacity is set here. Both lists stay empty until InitGameObject fills them, and until then
// SendOpenMsg refuses every tab.
Pad_Haoli::Pad_Haoli() {
    _childNames.reserve(100);
    _childPages.reserve(100);
}

Pad_Haoli::~Pad_Haoli() = default;

void Pad_Haoli::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_haoli";
}

void Pad_Haoli::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // Built once: the loaded pages stay in their slots.
    if (built_) return;
    built_ = true;
    const auto roots = UIRoot::list();
    if (Bg && !roots.empty()) {
        std::vector<engine::Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
    // The dots are keyed by tab name because CheckThisRedPoint looks them up with the keys of
    // Pad_HaoliData's Reds. The loop ends at the shorter of the two lists.
    _reds.Clear();
    for (int i = 0; i < kTabs && i < int(LeftReds.size()); ++i)
        _reds.Set(std::string(kHaoliTabNames[size_t(i)]), LeftReds[size_t(i)]);
    if (Pad_HaoliData* data = Data()) data->FirstShow = false;
    _childNames.clear();
    for (std::string_view n : kHaoliTabNames) _childNames.emplace_back(n);
    _childPages.clear();
    _childPages.resize(Toggles.size());
}

void Pad_Haoli::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__InitLanguage_Void__Delegate", this);
    // The number is part of the text key: the label at index 3 uses LeftTog3. Key LeftTog15 below
    // belongs to the craps button, which follows a link and opens no page in the hub.
    for (size_t i = 0; i < LeftTogLab.size(); ++i) SetLabel(LeftTogLab[i], HaoliText("LeftTog" + std::to_string(i)));
    SetLabel(PlayCrapsLabel, HaoliText("LeftTog15"));
}

void Pad_Haoli::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__InitUiEvents_Void__Delegate", this);
    // A second pass would add the handlers again, and one selection would then be handled twice.
    if (eventsBound_) return;
    eventsBound_ = true;
    PadBase::InitUiEvents();
    engine::Ref<Pad_Haoli> self(this);
    OnClick(PlayCrapsBtn, self, [](Pad_Haoli& p) { p.OnClickPlayCraps(); });
    for (const engine::Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        EventDelegate::Add(tog->onChange, EventDelegate([self] { if (self) self->OnChangeToggleValue(); }, this,
                                                        "OnChangeToggleValue"));
    }
}

void Pad_Haoli::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadHaoliEvents>();
    SetToggleEnable();
    if (CloseTexute && !CloseTexute->mainTexture()) LoadTextrue("closebg", CloseTexute, true);
    // Counting starts again with each showing; OnDisable reports the number, and only when it is
    // above zero.
    _clickChargeTimes = 0;
    // The card activities' totals and tiers come from the web service, fetched afresh whenever
    // the hub is shown.
    if (CardData* cards = CardData::Current ? CardData::Current() : nullptr) cards->refresh_tcyb();
}

void Pad_Haoli::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    if (Pad_HaoliData* data = Data()) data->WriteToPlayerpre();
    if (_clickChargeTimes > 0) CServicesBackStageApp::SendCountPanelInfo(kCountType, kCountParam, _clickChargeTimes, "");
}

void Pad_Haoli::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OnClickCloseBtn_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Haoli::OnClickPlayCraps() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OnClickPlayCraps_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_playcraps_needback", {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// The calls below pass fixed tabs from 2 to 14; one beyond the toggles present is ignored.
void Pad_Haoli::ShowToggle(int tab, bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__ShowToggle_Int32_Boolean_Void__Delegate", this, tab, show);
    if (tab < int(Toggles.size()) && Toggles[size_t(tab)]) Toggles[size_t(tab)]->gameObject()->SetActive(show);
}

// Decides which tabs are on offer from the event times and receipts in Pad_HaoliData. Tabs it does
// not name, such as 0 and 1, keep the state they have, and without hub data nothing changes at
// all.
void Pad_Haoli::SetToggleEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__SetToggleEnable_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return;
    ShowToggle(2, data->CheckChargeTime() && data->CheckChargeReceive(3));
    const bool seven = data->CheckSevenDay();
    // The seven-day tab goes away early only when the reward was received and SevenReceivePassDay
    // is set as well; received alone leaves it visible while CheckSevenDay holds.
    ShowToggle(4, seven && !(data->HaveReceiveSevenReward() && data->SevenReceivePassDay));
    ShowToggle(6, data->CheckRoveTime());
    ShowToggle(7, data->CheckCircusTime());
    ShowToggle(9, data->CheckLastChargeTime());
    const bool a = data->CheckTotalChargeTime(0), b = data->CheckTotalChargeTime(1);
    ShowToggle(11, a);
    ShowToggle(12, b);
    ShowToggle(13, data->CheckFirstChargeOpen());
    ShowToggle(14, data->CheckCostTime() && data->CheckChargeReceive(4));
    // The day picks the text key: when it is 3, tab 11 uses TotalChargeOne3 and tab 12 uses
    // TotalChargeTwo3.
    const std::string day = std::to_string(data->GetCurCreateDay());
    if (a && LeftTogLab.size() > 11) SetLabel(LeftTogLab[11], HaoliText("TotalChargeOne" + day));
    if (b && LeftTogLab.size() > 12) SetLabel(LeftTogLab[12], HaoliText("TotalChargeTwo" + day));
    const GameConst* consts = GameConst::Current();
    Show(PlayCrapsBtn, consts && UIUtility::GetCurCreateDay() >= consts->PlayCrapsOpenDay());
    // Laid out once, after the last toggle has been switched.
    if (TogGrid) TogGrid->Reposition();
}

void Pad_Haoli::ChangeToggleLab(const engine::Ref<UILabel>& label, bool active) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__ChangeToggleLab_Object_Boolean_Void__Delegate", nullptr, label, active);
    if (!label) return;
    if (active) {
        label->SetColor(engine::Color::FromBytes(218, 107, 40, 255));
        label->SetEffectStyle(UILabel::Effect::Outline);
        label->SetEffectColor(engine::Color::FromBytes(255, 255, 255, 255));
    } else {
        label->SetColor(engine::Color::FromBytes(224, 239, 255, 255));
        label->SetEffectStyle(UILabel::Effect::None);
    }
}

void Pad_Haoli::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A change is reported by the toggle switched off as well as the one switched on; the value
    // test keeps the latter, and the group test keeps out toggles that do not belong to the hub's
    // tabs.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    for (const engine::Ref<UILabel>& lab : LeftTogLab) ChangeToggleLab(lab, false);
    const std::string name = tog->gameObject()->name();
    // A name HaoliTypeOf does not know gives a negative result and leaves CurrentToggleIndex
    // alone, so the tab selected before is the one opened below.
    if (const int tab = HaoliTypeOf(name); tab >= 0) CurrentToggleIndex = tab;
    for (const TabEvent& e : kTabEvents)
        if (e.tab == CurrentToggleIndex) PlatformSdkManager::SDKEventPoint("custom_recharge_check", e.key, "1");
    Pad_HaoliData* data = Data();
    if (CurrentToggleIndex == int(HaoliType::chongzhi)) {
        if (data) data->FirstOpenCharge = false;
        ++_clickChargeTimes;
    }
    // The flag is cleared before CheckThisRedPoint runs, because that call copies the flags onto
    // the dots.
    if (data) data->SetReds(name, false);
    CheckThisRedPoint();
    if (CurrentToggleIndex < int(LeftTogLab.size())) ChangeToggleLab(LeftTogLab[size_t(CurrentToggleIndex)], true);
    SendOpenMsg(CurrentToggleIndex);
    ClickSound();
}

// Opens the page of a selected tab. It passes showAll as false, so a page that becomes ready after
// the player has moved on is not shown.
void Pad_Haoli::SendOpenMsg(int tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__SendOpenMsg_Int32_Void__Delegate", this, tab);
    if (tab < 0 || tab >= int(_childNames.size()) || tab >= int(_childPages.size())) {
        engine::LogErrorF("Pad_Haoli: no page slot for tab {}", tab);
        return;
    }
    engine::Ref<Pad_Haoli> self(this);
    LoadPageAsync<PageBase>(_childNames[size_t(tab)], _childPages[size_t(tab)], ParentPage, gameObject()->name(),
                            [self, tab](engine::Ref<PageBase> page) {
                                if (self) self->PageArrived(tab, page, false);
                            });
}

// Opens a page whatever tab is selected: showAll is true and CurrentToggleIndex is not changed. A
// page already in its slot skips the loading and goes straight to PageArrived.
void Pad_Haoli::OpenPage(int tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__OpenPage_Int32_Void__Delegate", this, tab);
    if (tab < 0 || tab >= int(_childPages.size())) return;
    if (_childPages[size_t(tab)]) {
        PageArrived(tab, _childPages[size_t(tab)], true);
        return;
    }
    engine::Ref<Pad_Haoli> self(this);
    LoadPageAsync<PageBase>(_childNames[size_t(tab)], _childPages[size_t(tab)], ParentPage, gameObject()->name(),
                            [self, tab](engine::Ref<PageBase> page) {
                                if (self) self->PageArrived(tab, page, true);
                            });
}

// Takes over a page just loaded or already held. The index must be a valid slot, which both
// callers check beforehand.
void Pad_Haoli::PageArrived(int tab, engine::Ref<PageBase> page, bool showAll) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__PageArrived_Int32_Object_Boolean_Void__Delegate", this, tab, page, showAll);
    if (!page) return;
    _childPages[size_t(tab)] = page;
    engine::Ref<Pad_Haoli> self(this);
    for (size_t i = 0; i < _childPages.size(); ++i) {
        PageBase* p = _childPages[i].get();
        if (!p) continue;
        if (int(i) != tab) {
            p->ShowPage(false);
            continue;
        }
        // The callback keeps its own references to hub and page and tests both, since either may
        // be gone when the resources arrive.
        engine::Ref<PageBase> shown = _childPages[i];
        p->LoadResource([self, shown, tab, showAll] {
            if (!self || !shown) return;
            // If tab 6 is still loading its resources when the player selects tab 7, the index is
            // 7 here and page 6 is not shown.
            if (showAll || tab == self->CurrentToggleIndex) shown->ShowPage(true);
        });
    }
}

void Pad_Haoli::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__CheckThisRedPoint_Void__Delegate", this);
    if (Pad_HaoliData* data = Data()) {
        // Runs before the loop, so any flag it changes shows at once. A flag whose key has no dot
        // is passed over.
        data->CheckSingleRed();
        for (const auto& [key, red] : data->Reds)
            if (const engine::Ref<engine::GameObject>* dot = _reds.Find(key)) Show(*dot, red);
    }
    // The craps dot is not among the keyed ones: it asks playCrapsRed, stays off while that link
    // is unset, and is refreshed even without hub data.
    const auto& crapsRed = HaoliLinks::links().playCrapsRed;
    Show(PlayCrapsRed, crapsRed && crapsRed());
}

// Lets each message through; an answer of false would end ProcessEvent once the base class has
// handled the message.
bool Pad_Haoli::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Haoli__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// For a page not yet loaded, only the hub's own part of the work is done. Nothing is queued for
// it, as pages such as Haoli_touzi and Haoli_xiaohao read the stored data when they are enabled.
// Message ids outside the switch are ignored here.
void Pad_Haoli::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Haoli__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (Ev(msg.msgId)) {
        case Ev::UpdateCharge:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_chongzhi>(int(HaoliType::chongzhi))) p->UpdateCharge();
            return;
        case Ev::UpdateBaoxiang:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_baoxiang>(int(HaoliType::baoxiang))) p->UpdateBaoxiang();
            return;
        case Ev::UpdateCard:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_qishi>(int(HaoliType::qishi))) p->UpdateCard();
            return;
        case Ev::UpdateHongliFunBtnlab:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_hongli>(int(HaoliType::hongli))) p->UpdateHongliFunBtnlab();
            return;
        case Ev::UpdateCost:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_xiaohao>(int(HaoliType::xiaohao))) p->UpdateCost();
            return;
        case Ev::UpdateLastCharge:
            if (auto* p = PageOf<Haoli_lianxuchongzhi>(int(HaoliType::lianxuchongzhi))) p->UpdateLastCharge();
            CheckThisRedPoint();
            return;
        case Ev::UpdateRove:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_liulang>(int(HaoliType::liulang))) p->UpdateRove();
            return;
        case Ev::UpdateCircus:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_maxituan>(int(HaoliType::maxituan))) p->UpdateCircus();
            return;
        case Ev::UpdateInvest:
            CheckThisRedPoint();
            // A purchase shows in two places, the chosen plan's button and rows and the overview
            // strip, so both have to be redrawn.
            if (auto* p = PageOf<Haoli_touzi>(int(HaoliType::touzi))) {
                p->UpdateInvest();
                p->UpdateInvestIns();
            }
            return;
        case Ev::UpdateSevenDay:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_qiri>(int(HaoliType::qiri))) p->UpdateSevenDay();
            return;
        case Ev::UpdateGiftPack:
            if (auto* p = PageOf<Haoli_chaozhilibao>(int(HaoliType::chaozhilibao))) p->UpdateGiftPack();
            CheckThisRedPoint();
            return;
        case Ev::UpdateEgg:
            CheckThisRedPoint();
            if (auto* p = PageOf<Haoli_lunpan>(int(HaoliType::lunpan))) p->UpdateEgg();
            return;
        case Ev::UpdateRed: CheckThisRedPoint(); return;
        case Ev::UpdateTotalCharge: {
            // Only the selected one of the twin pages refreshes.
            const int tab = CurrentToggleIndex;
            // One class serves both twins, so the selected index picks the instance; with any
            // other tab selected only the dots are refreshed.
            if (tab == int(HaoliType::leichongA) || tab == int(HaoliType::leichongB))
                if (auto* p = PageOf<Haoli_leichong>(tab)) p->UpdateTotalCharge();
            CheckThisRedPoint();
            return;
        }
        case Ev::UpdateFirstCharge:
            if (auto* p = PageOf<Haoli_shouchong>(int(HaoliType::shouchong))) p->UpdateFirstCharge();
            return;
        case Ev::SetToggleEnable: SetToggleEnable(); return;
        case Ev::SetToggle: {
            // The id alone does not prove the payload's type. The checked cast gives null for a
            // message that is not a MsgOneParam of int32_t, which is then logged and dropped
            // instead of misread.
            auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg);
            if (!m) {
                engine::LogError("Pad_Haoli: SetToggle carries no tab index");
                return;
            }
            SetCurrentToggle(m->Data());
            return;
        }
        default: return;
    }
}
