/*
 * Switches the gauntlet panel between the activation page and the tabbed pages, and passes
 * refreshes and messages on to the page concerned. CurSelectGlove says which gauntlet the pages
 * show and CurrentToggleIndex which tab is refreshed. SetActive changes the visibility first,
 * because UpdateData reads it to choose its branch. UpdateData then refreshes the page, lets the
 * gauntlet data recheck its red flags and ends with UpdateRed, which copies the flags to the dots;
 * a dot set before the check would show the old state.
 */
#include "features/glove/panel/Pad_Glove.h"

#include <any>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/Extensions.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/Glove_Active.h"
#include "features/glove/panel/Glove_Forge.h"
#include "features/glove/panel/Glove_Upgrade.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadGloveEvents;
using Kit = GlovePageKit;

// OnChangeLeftToggles and ReturnToActive are registered so that they can be called by name; their
// strings must stay in step with the template. CurSelectGlove is run-time state and is not
// registered.
CORV_TYPE(Pad_Glove, PadBase, Field("Tex", &Pad_Glove::Tex), Field("Bg", &Pad_Glove::Bg),
          Field("Glove_Active", &Pad_Glove::Glove_Active), Field("Glove_Upgrade", &Pad_Glove::Glove_Upgrade),
          Field("Glove_Forge", &Pad_Glove::Glove_Forge), Field("Glove_Talent", &Pad_Glove::Glove_Talent),
          Field("Glove_Rune", &Pad_Glove::Glove_Rune), Field("tempPro", &Pad_Glove::tempPro),
          Field("TogLab", &Pad_Glove::TogLab), Method("OnChangeLeftToggles", &Pad_Glove::OnChangeLeftToggles),
          Method("ReturnToActive", &Pad_Glove::ReturnToActive));

namespace {

// Tab index by left toggle name.
constexpr std::pair<std::string_view, int> kTabs[] = {{"upgrade", 0}, {"forge", 1}, {"talent", 2}, {"rune", 3}};

// The talent and rune pages are reached by their registered method names, so the panel does not
// depend on their classes.
void Tell(const Ref<engine::GameObject>& page, std::string_view method, const std::any& arg = {}) {
    // A page without the named method is passed over silently, so a mistyped or renamed method
    // shows as a page that no longer reacts, not as an error. The argument's type must be the one
    // the method expects.
    if (page) engine::SendMessage(page, method, arg, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

// ---------------------------------------------------------------- attribute row

Pad_Glove::TempPro::TempPro(Ref<engine::GameObject> go) : Go(std::move(go)) {
    // Without an object all widget references stay empty.
    if (!Go) return;
    // The icon is on the row object itself, while the labels are found by child name; a missing
    // child leaves its reference empty.
    Icon = Go->GetComponent<UISprite>();
    auto child = [this](std::string_view name) {
        Ref<engine::GameObject> c = Extensions::FindChildByName(Go, name);
        return c ? c->GetComponent<UILabel>() : Ref<UILabel>();
    };
    Name = child("name");
    Value = child("value");
    Plus = child("plus");
}

// The third number is the gain, not the next level's value. The current value is formatted by
// attribute, whereas the plus label shows the plain sum.
void Pad_Glove::TempPro::SetInfo(int32_t proid, int32_t value, int32_t plus) {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove_TempPro__SetInfo_Int32_Int32_Int32_Void__Delegate", this, proid, value, plus);
    const std::string id = std::to_string(proid);
    if (Icon) Icon->SetSpriteName("pro_" + id);
    Kit::SetText(Name, Kit::Text("AttName", id) + ":");
    Kit::SetText(Value, UIUtility::GetAttStrByKey(proid, float(value)));
    if (!Plus) return;
    Plus->gameObject()->SetActive(plus >= 1);
    // The sum is widened to 64 bits first: 2000000000 + 500000000 would not fit in int32_t.
    if (plus >= 1) Plus->SetText(std::to_string(int64_t(value) + plus));
}

// ---------------------------------------------------------------- panel

void Pad_Glove::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    if (Tex) {
        const std::vector<Ref<UIWidget>> bg{Ref<UIWidget>(Tex)};
        UIUtility::AdjustBg({}, &bg);
    }
}

void Pad_Glove::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadGloveEvents>();
    // CheckActive comes first because it selects the worn gauntlet, whose flags UpdateRed reads.
    // The closing UpdateRed is needed even so: with no gauntlet worn, CheckActive does not reach
    // UpdateData, and the flags are rechecked only after it.
    CheckActive();
    if (Pad_GloveData* data = Kit::Data()) data->CheckSingleRed();
    UpdateRed();
}

void Pad_Glove::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__InitLanguage_Void__Delegate", this);
    // The text keys count from 1 and the labels from 0, so TogLab[0] takes "toglab1".
    for (size_t k = 1; k <= TogLab.size(); ++k) Kit::SetText(TogLab[k - 1], Kit::Text("glove", "toglab" + std::to_string(k)));
}

std::string Pad_Glove::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Glove__GetCallBackUrl_String__Delegate", this);
    // The address ends in the current tab's index, so the forging tab gives "openui_glove_1".
    needCallBackUrl = "openui_glove_" + std::to_string(CurrentToggleIndex);
    return needCallBackUrl;
}

void Pad_Glove::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // Only the forging tab, index 1, is refreshed here.
    if (CurrentToggleIndex != 1) return;
    if (Glove_Forge) Glove_Forge->RefreshGoldAndItem();
    if (Pad_GloveData* data = Kit::Data()) {
        data->CheckForgeRed();
        data->CheckActiveRed();
    }
}

// Messages with a payload are checked by dynamic_cast before use, so one of the wrong type is
// logged and dropped instead of being misread. Ids without a case are ignored.
void Pad_Glove::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::SetActive:
            if (auto* one = dynamic_cast<MsgOneParam<bool>*>(&msg))
                SetActive(one->Data());
            else
                engine::LogError("Pad_Glove: the view switch came without its flag");
            break;
        case Ev::RuneComposeFinish: Tell(Glove_Rune, "RuneComposeFinish"); break;
        case Ev::SetRuneTog:
        case Ev::EquipRune:
            // Both rune messages carry one int32_t and differ only in the method called:
            // SetRuneTog passes a tab, EquipRune a backpack id.
            if (auto* one = dynamic_cast<MsgOneParam<int32_t>*>(&msg))
                Tell(Glove_Rune, msg.msgId == uint16_t(Ev::SetRuneTog) ? "SetTog" : "ShowEquipPanel", one->Data());
            else
                engine::LogErrorF("Pad_Glove: message {} came without its number", int(msg.msgId));
            break;
        case Ev::UnEquipRune: Tell(Glove_Rune, "UnEquipRune"); break;
        case Ev::UpdateActivePanel:
            if (Glove_Active) Glove_Active->UpdateActivePanel();
            break;
        case Ev::UpdateData: UpdateData(); break;
        default: break;
    }
}

void Pad_Glove::CheckActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__CheckActive_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    const int32_t worn = data ? data->CurEquipID : 0;
    // The selection is set before SetActive, which refreshes the tab page for that id. With
    // gauntlet 2 worn, 2 is selected and the tabs appear; with none worn, the earlier selection
    // stays and the activation page appears.
    if (worn > 0) CurSelectGlove = worn;
    SetActive(worn < 1);
}

// The flag speaks of the activation page, not of the panel: true shows that page and hides Bg,
// false does the reverse and refreshes the current tab.
void Pad_Glove::SetActive(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__SetActive_Boolean_Void__Delegate", this, show);
    if (Glove_Active) Glove_Active->gameObject()->SetActive(show);
    if (Bg) Bg->SetActive(!show);
    if (!show) UpdateData();
}

void Pad_Glove::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__UpdateData_Void__Delegate", this);
    Pad_GloveData* data = Kit::Data();
    // Without an activation page the tab branch is taken.
    if (Glove_Active && Glove_Active->gameObject()->activeSelf()) {
        Glove_Active->UpdateData();
        if (data) {
            data->CheckForgeRed();
            data->CheckActiveRed();
        }
    } else {
        switch (CurrentToggleIndex) {
            case 0:
                // The page is refreshed in place, so the model is kept; Glove_Upgrade rebuilds it
                // in its own OnEnable.
                if (Glove_Upgrade) Glove_Upgrade->UpdateData(false);
                if (data) data->CheckUpgradeRed();
                break;
            case 1:
                if (Glove_Forge) Glove_Forge->UpdateData(true);
                if (data) {
                    data->CheckForgeRed();
                    data->CheckActiveRed();
                }
                break;
            case 2:
                Tell(Glove_Talent, "UpdateData");
                if (data) data->CheckTalentRed();
                break;
            case 3:
                Tell(Glove_Rune, "UpdateData");
                if (data) data->CheckRuneRed();
                break;
            default: break;
        }
    }
    UpdateRed();
}

void Pad_Glove::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__UpdateRed_Void__Delegate", this);
    if (Glove_Active) Glove_Active->UpdateRed();
    Tell(Glove_Rune, "UpdateRed");
    const Pad_GloveData* data = Kit::Data();
    // The position in LeftReds is passed on as the page number, so the dots must stand in the
    // order GetGloveRed counts. Without gauntlet data all of them are hidden.
    for (size_t p = 0; p < LeftReds.size(); ++p)
        if (LeftReds[p]) LeftReds[p]->SetActive(data && data->GetGloveRed(CurSelectGlove, int32_t(p)));
}

void Pad_Glove::OnChangeLeftToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__OnChangeLeftToggles_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A tab switch also reports the toggle that goes off. Only the one now on, and in the tab
    // group, is handled, so a switch is not processed twice.
    if (!t || !t->value() || t->group != kTabGroup) return;
    const std::string& name = t->gameObject()->name();
    // A toggle name missing from kTabs leaves the index as it was.
    for (const auto& [tab, index] : kTabs)
        if (name == tab) CurrentToggleIndex = index;
    // All tabs are restyled, not just the new one, so that the tab left behind goes back to "m4".
    for (const Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        if (Ref<UILabel> lab = tog->gameObject()->GetComponentInChildren<UILabel>(true))
            UIUtility::ChangeFontStyle(*lab, tog->value() ? "m3" : "m4");
    }
    SetChildPanel();
    Kit::PlayClick();
}

void Pad_Glove::ReturnToActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_Glove__ReturnToActive_Void__Delegate", this);
    // The selected gauntlet and the tab index are kept, so SetActive(false) later refreshes the
    // same tab.
    SetActive(true);
    Kit::PlayClick();
}
