/*
 * Drives a panel with one tab and passes data messages on to its page. Enabling the panel
 * registers the PadHolyEquipEvents ids, has the data object recheck its red state, then copies
 * that state to the first tab dot. A toggle change selects the child panel and restyles the tab
 * labels to match. ProcessEvent forwards each known message to the page or its open pop-up, and
 * the panel itself keeps no copy of the data.
 */
#include "features/holyequip/panel/Pad_HolyEquip.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/holyequip/PadHolyEquipEvents.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "features/holyequip/panel/HolyEquip_Fenjie.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using Ev = PadHolyEquipEvents;

CORV_TYPE(Pad_HolyEquip, PadBase, Field("Bg", &Pad_HolyEquip::Bg), Field("HolyEquip", &Pad_HolyEquip::HolyEquip),
          Field("TogLab", &Pad_HolyEquip::TogLab), Method("OnChangeToggleValue", &Pad_HolyEquip::OnChangeToggleValue),
          Method("OnClickClose", &Pad_HolyEquip::OnClickClose));

namespace {
// OnChangeToggleValue ignores toggles of other groups, so this must equal the group set on the tab
// toggles.
constexpr int32_t kTabGroup = 55;
}

void Pad_HolyEquip::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__Start_Void__Delegate", this);
    PadBase::Start();
    if (Bg) {
        std::vector<engine::Ref<UIWidget>> list{engine::Ref<UIWidget>(Bg)};
        UIUtility::AdjustBg(Bg->gameObject()->GetComponentInParent<UIRoot>(), &list);
    }
}

void Pad_HolyEquip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadHolyEquipEvents>();
    // Has to run before UpdateRed, which only reads the stored HolyEquipRed flag and would
    // otherwise show the result of an earlier check.
    Pad_HolyEquipData::Instance()->CheckSingleRed();
    UpdateRed();
}

void Pad_HolyEquip::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < TogLab.size(); ++i)
        if (TogLab[i]) TogLab[i]->SetText(common::GameTexts::Language("HolyEquip", "TogLab" + std::to_string(i)));
}

void Pad_HolyEquip::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__UpdateRed_Void__Delegate", this);
    if (!LeftReds.empty() && LeftReds[0]) LeftReds[0]->SetActive(Pad_HolyEquipData::Instance()->HolyEquipRed);
}

void Pad_HolyEquip::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Switching tabs can report the toggle going off as well as the one going on; only the latter
    // may select a page.
    if (!t || !t->value() || t->group != kTabGroup) return;
    // A toggle with another name leaves the index alone, so the page selected last is set again.
    if (t->gameObject()->name() == "holyequip") CurrentToggleIndex = 0;
    SetChildPanel(CurrentToggleIndex);
    for (size_t i = 0; i < TogLab.size(); ++i)
        if (TogLab[i]) UIUtility::ChangeFontStyle(*TogLab[i], int32_t(i) == CurrentToggleIndex ? "m3" : "m4");
}

void Pad_HolyEquip::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    ::HolyEquip* page = HolyEquip.get();
    // Messages that arrive while the page is hidden are dropped here, not queued for later.
    if (!page || !page->gameObject()->activeInHierarchy()) return;
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::UpdateEquipData: page->UpdateChildData(); break;
        case Ev::UpdateEquipCost: page->UpdateCost(); break;
        case Ev::UpdateEquipBag:
            if (page->Fenjie && page->Fenjie->gameObject()->activeSelf()) page->Fenjie->UpdateData();
            break;
        default: break;
    }
}

void Pad_HolyEquip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquip__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
