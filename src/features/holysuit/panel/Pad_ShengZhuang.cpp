/*
 * Runs a two-tab panel in which one sub-page is shown while the other is hidden. A tab change
 * comes from a toggle callback, from SetCurrentToggle or from a message, and ends in ShowTab,
 * which stores the tab index and shows or hides the pages. UI messages enter at ProcessEvent,
 * which first brings the red dots up to date where the message can change them, then offers the
 * message to the suit page and after it to the signet page. The dots come from flags the shared
 * data object recomputes in CheckSingleRed, so that call has to precede reading them.
 */
#include "features/holysuit/panel/Pad_ShengZhuang.h"

#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "features/holysuit/panel/ShengZhuang.h"
#include "features/holysuit/panel/ShengZhuangStrengthen.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/signet/FuYinStrengthen.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using Ev = PadShengZhuangEvents;

CORV_TYPE(Pad_ShengZhuang, PadBase, Field("ShengZhuangClass", &Pad_ShengZhuang::ShengZhuangClass),
          Field("FuYinClass", &Pad_ShengZhuang::FuYinClass), Field("btn_close", &Pad_ShengZhuang::btn_close),
          Method("OnToggleChanged", &Pad_ShengZhuang::OnToggleChanged), Method("OnClose", &Pad_ShengZhuang::OnClose));

namespace {
// The position in this list is the tab index and must agree with ForgeEnum: "ShengZhuang" is 0,
// "FuYin" is 1. The texts must equal the names of the toggles' game objects, since OnToggleChanged
// compares them, and the length is the upper bound in SetCurrentToggle.
constexpr const char* kTabNames[] = {"ShengZhuang", "FuYin"};

// Null when the message is not a MsgOneParam of exactly T, so callers must test the result before
// using it. The pointer refers to the message's data: use it while the message is being handled
// and don't store it.
template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<T>*>(&msg);
    return m ? &m->Data() : nullptr;
}

}  // namespace

void Pad_ShengZhuang::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    if (ShengZhuang* page = ShengZhuangClass.get()) page->InitPage();
    if (FuYin* page = FuYinClass.get()) page->InitPage();
    FillRedObjs();
}

// Maps tabs to dots by position. A template with one dot gives an entry for tab 0 alone;
// CheckThisRedPoint looks tabs up with find, so the absent one is passed over. Clearing first lets
// the method run again without keeping old objects.
void Pad_ShengZhuang::FillRedObjs() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__FillRedObjs_Void__Delegate", this);
    _redObjs.clear();
    if (LeftReds.size() > 0) _redObjs[ForgeEnum::EquipShengZhuang] = LeftReds[0];
    if (LeftReds.size() > 1) _redObjs[ForgeEnum::FuYin] = LeftReds[1];
}

void Pad_ShengZhuang::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
}

void Pad_ShengZhuang::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__Start_Void__Delegate", this);
    PadBase::Start();
}

void Pad_ShengZhuang::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        // The tab's label is its third child.
        engine::Ref<engine::Transform> ts = Toggles[i]->transform();
        // GetChild(2) needs at least three children; a toggle built differently keeps the text it
        // has. The text key follows the toggle's position, so Toggles[1] takes "togglename_1".
        if (!ts || ts->childCount() < 3) continue;
        engine::Ref<engine::Transform> child = ts->GetChild(2);
        if (engine::Ref<UILabel> label = child ? child->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>())
            label->SetText(common::GameTexts::Language("ShengZhuang", "togglename_" + std::to_string(i)));
    }
}

std::string Pad_ShengZhuang::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ShengZhuang__GetCallBackUrl_String__Delegate", this);
    // The address carries the open tab, for example "openui_shengzhuang_1" on the signet page, and
    // is also left in the needCallBackUrl member.
    needCallBackUrl = "openui_shengzhuang_" + std::to_string(CurrentToggleIndex);
    return needCallBackUrl;
}

void Pad_ShengZhuang::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (CurrentToggleIndex != int32_t(ForgeEnum::EquipShengZhuang)) return;
    if (ShengZhuang* page = ShengZhuangClass.get()) page->RefreshGoldAndItem();
}

void Pad_ShengZhuang::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadShengZhuangEvents>();
    // Item changes made while the panel was disabled may not have passed through ProcessEvent, so
    // the dots are recomputed here.
    CheckThisRedPoint();
}

void Pad_ShengZhuang::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    if (FuYin* page = FuYinClass.get()) page->DisableEffObj();
}

bool Pad_ShengZhuang::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuang__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_ShengZhuang::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    SetMask(isShow);
    // Hiding stops at the base call and the mask. Showing goes through ShowTab again for the
    // stored tab, so the page is refreshed even if the tab has not changed, and the dots are set
    // after it.
    if (isShow) {
        if (btn_close) LoadTextrue("closebg", btn_close, true);
        UpdateCurrentData();
        CheckThisRedPoint();
    }
}

void Pad_ShengZhuang::UpdateCurrentData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__UpdateCurrentData_Void__Delegate", this);
    // ShowTab takes any index other than 1 as the suit page, so this test keeps an unset or
    // foreign index, such as -1, from opening it.
    if (CurrentToggleIndex == int32_t(ForgeEnum::EquipShengZhuang) || CurrentToggleIndex == int32_t(ForgeEnum::FuYin))
        ShowTab(CurrentToggleIndex);
}

void Pad_ShengZhuang::SetCurrentToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__SetCurrentToggle_Int32_Void__Delegate", this, index);
    // Valid indexes are 0 and 1. A request for 2 is logged and the open tab stays as it was.
    if (index < 0 || index >= int(std::size(kTabNames))) {
        engine::LogErrorF("Pad_ShengZhuang: no tab {}, ignored", index);
        return;
    }
    // This may already switch the page: if it flips a toggle, OnToggleChanged runs ShowTab and
    // stores the index, and the comparison below then avoids showing the page twice.
    PadBase::SetCurrentToggle(index);
    // Without its toggles the template still follows the asked page.
    if (CurrentToggleIndex != index) ShowTab(index);
}

void Pad_ShengZhuang::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnToggleChanged_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A switch of tabs can report both the toggle going off and the one going on; acting on the
    // one that is on keeps the page being left from being shown again.
    if (!t || !t->value()) return;
    const std::string& name = t->gameObject()->name();
    // Starts from the open tab, so a toggle whose name is not in kTabNames shows the current page
    // again instead of jumping to another.
    int32_t tab = CurrentToggleIndex;
    for (int32_t i = 0; i < int32_t(std::size(kTabNames)); ++i)
        if (name == kTabNames[i]) tab = i;
    ExtensionMethods::SetLabelColor(Toggles);
    ShowTab(tab);
}

void Pad_ShengZhuang::ShowTab(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__ShowTab_Int32_Void__Delegate", this, index);
    CurrentToggleIndex = index;
    SetChildPanel(index);
    ShengZhuang* suitPage = ShengZhuangClass.get();
    FuYin* page = FuYinClass.get();
    if (index != int32_t(ForgeEnum::FuYin)) {
        if (page) page->ShowPad(false);
        if (suitPage) suitPage->ShowPad(true);
        return;
    }
    // The suit page is hidden before the signet page starts loading, so the two don't overlap once
    // the load ends.
    if (suitPage) suitPage->ShowPad(false);
    if (!page) return;
    // The page builds itself on its first show (the sub-page framework's load), then shows.
    engine::Ref<FuYin> ref = FuYinClass;
    // The callback may run after this method has returned, so it holds a Ref and tests it rather
    // than capturing the raw page pointer, which could be stale by then.
    page->LoadResource([ref] {
        if (ref) ref->ShowPad(true);
    });
}

void Pad_ShengZhuang::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_ShengZhuang::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__CheckThisRedPoint_Void__Delegate", this);
    auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    // The flags below hold the result of the last check, so it must run first. Without the data
    // object both sums are false and the tab dots go off.
    if (data) data->CheckSingleRed();
    // The signet bag's overflow is shown by the signet page alone, not by its tab.
    const bool suit = data && (data->checkEqpStrengthen || data->checkBagEqp || data->checkZhanHun);
    const bool signet = data && (data->checkSignetBagEqp || data->checkSignetEqpStrengthen || data->checkShengHun);
    // Shown before its resources finished loading (and so before its objects were set up), the
    // panel takes its tabs' dots from the template.
    if (_redObjs.empty()) FillRedObjs();
    // A tab's dot is the OR of its three flags: checkZhanHun alone lights tab 0 and turns tab 1
    // off. SetActive gets false too, which is how a dot disappears.
    for (const auto& [tab, on] : {std::pair{ForgeEnum::EquipShengZhuang, suit}, std::pair{ForgeEnum::FuYin, signet}})
        if (auto it = _redObjs.find(tab); it != _redObjs.end() && it->second) it->second->SetActive(on);
    if (ShengZhuang* page = ShengZhuangClass.get()) page->CheckThisRedPoint();
    if (FuYin* page = FuYinClass.get()) page->CheckThisRedPoint();
}

void Pad_ShengZhuang::RouteToSuitPage(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__RouteToSuitPage_MsgBase_Void__Delegate", this, &msg);
    ShengZhuang* page = ShengZhuangClass.get();
    if (!page) return;
    // Receives signet messages as well, because ProcessEvent passes on whatever it doesn't consume
    // itself; those fall to the default and do nothing here.
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::OnPutOnEquipment:
            if (auto* two = dynamic_cast<MsgTwoParam<BagItemPtr, int32_t>*>(&msg)) {
                page->OnPutOnEquipment(two->Data(), two->DataTwo());
                page->UpdateCurnSuitData();
            } else {
                engine::LogError("Pad_ShengZhuang: OnPutOnEquipment without its item and slot, ignored");
            }
            break;
        case Ev::UpdateCurnSuitData: page->UpdateCurnSuitData(); break;
        case Ev::UpdateFasionState: page->UpdateFasionState(); break;
        case Ev::UpdateStrongEquip:
            // The strengthen view is optional: without it the message has nothing to refresh on
            // this page.
            if (page->Strengthen) page->Strengthen->SetCurrnItemPosData();
            break;
        case Ev::OpenStrengthen:
            if (const int32_t* pos = Payload<int32_t>(msg))
                page->OpenStrengthen(*pos);
            else
                engine::LogError("Pad_ShengZhuang: OpenStrengthen without its slot, ignored");
            break;
        case Ev::UpdateBagItems: page->UpdateBagItems(); break;
        default: break;
    }
}

void Pad_ShengZhuang::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    const auto id = static_cast<Ev>(msg.msgId);
    // Consumed by the panel itself: it returns before the dots and the pages, since ShowTab does
    // the page work.
    if (id == Ev::SetCurrentToggle) {
        if (const int32_t* page = Payload<int32_t>(msg))
            SetCurrentToggle(*page);
        else
            engine::LogError("Pad_ShengZhuang: SetCurrentToggle without its page, ignored");
        return;
    }
    // Messages that can change what is worn, owned or strengthened recompute the dots once, before
    // the pages react. The Open... messages only bring up a view, so they skip the seven checks.
    switch (id) {
        case Ev::OnPutOnEquipment: case Ev::OnPutOnSignetEquipment: case Ev::UpdateCurnSuitData:
        case Ev::UpdateFasionState: case Ev::UpdateStrongEquip: case Ev::UpdateFenJieBagData:
        case Ev::UpdateShengHunData: case Ev::UpdateItemNum: case Ev::UpdateStrongSignetEquip:
        case Ev::UpdateSignetBagItems: case Ev::UpdateBagItems:
            CheckThisRedPoint();
            break;
        default: break;
    }
    // Must stay ahead of the signet page's null test, or a panel without that page would stop
    // serving the suit page too.
    RouteToSuitPage(msg);
    FuYin* page = FuYinClass.get();
    if (!page) return;
    switch (id) {
        case Ev::OnPutOnSignetEquipment:
            if (auto* two = dynamic_cast<MsgTwoParam<BagItemPtr, int32_t>*>(&msg)) {
                page->OnPutOnEquipment(two->Data(), two->DataTwo());
                page->UpdateCurnSuitData();
            } else {
                engine::LogError("Pad_ShengZhuang: OnPutOnSignetEquipment without its item and slot, ignored");
            }
            break;
        case Ev::UpdateFenJieBagData: page->UpdateFenJieBagData(); page->SetShenYuanNum(); break;
        case Ev::UpdateShengHunData: page->UpdateShengHunData(); page->SetComptData(); break;
        case Ev::UpdateItemNum: page->UpdateItemNum(); break;
        case Ev::UpdateStrongSignetEquip: {
            // Every strengthen reply comes here, failures and equipment ones too: the success
            // effect is for the one that raised the shown signet's level.
            const bool rose = page->Strengthen && page->Strengthen->ShownLevelRose();
            // Comes after the level test above, because reloading the shown signet may replace the
            // level that test compares with. The effect plays last, over the refreshed view.
            if (page->Strengthen) page->Strengthen->SetCurrnItemPosData();
            if (rose) page->PlayStrengthenSuccEff();
            break;
        }
        case Ev::OpenFuYinStrengthen:
            if (const int32_t* pos = Payload<int32_t>(msg))
                page->OpenStrengthen(*pos);
            else
                engine::LogError("Pad_ShengZhuang: OpenFuYinStrengthen without its slot, ignored");
            break;
        case Ev::OpenFenJie: page->OnClickOpenFenJie(); break;
        case Ev::OpenShengHun: page->OpenShengHun(); break;
        case Ev::UpdateSignetBagItems: page->OnSignetBagChanged(); break;
        default: break;
    }
}
