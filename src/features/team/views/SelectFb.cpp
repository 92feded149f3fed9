/*
 * Lets the player pick a team target and a level range, and sends them only once confirmed.
 * Showing the window builds or refreshes the target groups; a toggle then leads through
 * SetCurnSelectToggle or LeftItemToggleChanged to SelectNowFbTeamList, which reads the target's
 * level area and fills the two wheels. The choice stays in the TempNow fields until Confirm copies
 * it to the NowSelect fields and sends it. Target ids and levels travel as object names read by
 * NameId, so renaming a toggle or wheel entry changes what gets selected.
 */
#include "features/team/views/SelectFb.h"

#include <string>

#include "common/OrderedMap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamViewTools.h"
#include "features/team/views/ToggleContainerItem.h"
#include "hotfix/Hook.h"
#include "uikit/TweenScale.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

// The TempNow and NowSelect values are not registered, so only the widget references and
// OnClickCloseBtn can be found by name through this table.
CORV_TYPE(SelectFb, engine::Behaviour, Field("tfListFather", &SelectFb::tfListFather),
          Field("tfCenterLeft", &SelectFb::tfCenterLeft), Field("tfCenterRight", &SelectFb::tfCenterRight),
          Field("Container", &SelectFb::Container), Field("ContainerItem", &SelectFb::ContainerItem),
          Field("CloseBtn", &SelectFb::CloseBtn), Field("EnterBtn", &SelectFb::EnterBtn),
          Field("TempItem", &SelectFb::TempItem), Field("svCenterLeft", &SelectFb::svCenterLeft),
          Field("svCenterRight", &SelectFb::svCenterRight), Field("ButtonName", &SelectFb::ButtonName),
          Method("OnClickCloseBtn", &SelectFb::OnClickCloseBtn));

namespace {

// Empty, non-numeric and out-of-range text all make stoi throw and give 0. Trailing characters do
// not: "80x" gives 80.
int32_t ToInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

void Reposition(const engine::Ref<engine::Transform>& t) {
    if (!t) return;
    if (engine::Ref<UITable> table = t->gameObject()->GetComponent<UITable>()) table->Reposition();
}

}  // namespace

// Each handler captures a Ref and tests it before use, rather than holding a bare this, because a
// button or wheel may call back later than this object lives.
void SelectFb::Start() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__Start_Void__Delegate", this);
    engine::Ref<SelectFb> self(this);
    if (tfCenterLeft)
        tfCenterLeft->onCenter = [self](engine::Ref<engine::GameObject> go) {
            if (self && go) self->TempNowSelectLvMin = NameId(go);
        };
    if (tfCenterRight)
        tfCenterRight->onCenter = [self](engine::Ref<engine::GameObject> go) {
            if (self && go) self->TempNowSelectLvMax = NameId(go);
        };
    if (EnterBtn)
        UIEventListener::Get(EnterBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickEnterBtn(go);
        };
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickCloseBtn(go);
        };
    SetLabel(ButtonName, Text("common", "confirm"));
}

void SelectFb::ShowSelectFb(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__ShowSelectFb_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (isShow) InitPanel();
}

// Groups are created on the first show only; later shows refresh the existing ones, as creating
// them again would list each target twice.
void SelectFb::InitPanel() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__InitPanel_Void__Delegate", this);
    Pad_TeamData& data = Data();
    if (_isFirstOpen) {
        _isFirstOpen = false;
        if (data.teamConfig)
            for (const auto& [type, rows] : *data.teamConfig) crateContainer(type, rows);
        Reposition(tfListFather);
    } else {
        UpdataCardData();
    }
    // Only a player with a team has a current target to preselect; without one the selection is
    // left as the toggles have it.
    if (!data.SelfHasTeam() || !tfListFather) return;
    const int32_t target = data.TeamMuBiaoId;
    for (int i = 0; i < tfListFather->childCount(); ++i) {
        engine::Ref<ToggleContainer> group = tfListFather->GetChild(i)->gameObject()->GetComponent<ToggleContainer>();
        if (!group || !group->gameObject()->activeSelf()) continue;
        // A group with entries is matched by the names of its entries; a group without any is
        // itself the target and is matched by its own name.
        if (!group->ItemToggles().empty()) {
            for (const auto& entry : group->ItemToggles()) {
                if (!entry || NameId(entry->gameObject()) != target) continue;
                // The group goes first: if this reports a change, LeftOptionValueChanged makes the
                // group current and picks its first entry, so the wanted entry must be set
                // afterwards to win.
                if (engine::Ref<UIToggle> t = group->Toggle()) t->Set(true);
                entry->Set(true);
                SetCurnSelectToggle(entry);
            }
        } else if (NameId(group->gameObject()) == target) {
            if (engine::Ref<UIToggle> t = group->Toggle()) {
                t->Set(true);
                SetCurnSelectToggle(t);
            }
        }
    }
}

void SelectFb::UpdataCardData() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__UpdataCardData_Void__Delegate", this);
    if (!tfListFather) return;
    for (int i = 0; i < tfListFather->childCount(); ++i)
        if (auto g = tfListFather->GetChild(i)->gameObject()->GetComponent<ToggleContainer>()) g->UpdataCardData();
}

void SelectFb::crateContainer(int32_t id, const std::vector<const T_base_team_src*>& items) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__crateContainer_Int32_List_Void__Delegate", this, id, items);
    if (!Container || !tfListFather) {
        engine::LogError("SelectFb: no group template or group parent; the chooser lists no targets");
        return;
    }
    engine::Ref<engine::GameObject> go = UITools::AddChild(tfListFather->gameObject(), Container->gameObject());
    go->transformRef().SetLocalPosition({0, 0, 0});
    go->transformRef().SetLocalScale({1, 1, 1});
    engine::Ref<ToggleContainer> group = go->GetComponent<ToggleContainer>();
    if (!group) return;
    // The owner is set before the data, so anything the group reports while it is being filled
    // already has a receiver.
    group->Owner = engine::Ref<engine::Behaviour>(this);
    group->SetData(id, items);
    go->SetActive(true);
    // The layout comes last, when the entries exist and the group is active.
    Reposition(group->LineParent);
}

// Turning a group on opens it and selects its first entry; turning it off only folds it.
// CurrnSelectContainer is not cleared then and keeps pointing to the old group until another one
// turns on.
void SelectFb::LeftOptionValueChanged(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__LeftOptionValueChanged_ToggleContainer_TweenScale_Void__Delegate", this,
                     toggle, tw);
    if (!toggle) return;
    engine::Ref<UIToggle> t = toggle->Toggle();
    if (t && t->value()) {
        // Must precede SetCurnSelectToggle, which recolours the entries of the current group; set
        // later, the previous group would be recoloured instead.
        CurrnSelectContainer = toggle;
        if (tw) tw->PlayForward();
        toggle->SetArrow(true);
        if (toggle->ItemToggles().empty()) SetCurnSelectToggle(t);
        else SetCurnSelectToggle(toggle->ItemToggles().front());
    } else {
        if (tw) tw->PlayReverse();
        toggle->SetArrow(false);
    }
}

// Folds or unfolds a group on a click without touching the selected target.
void SelectFb::OnClickLeft(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__OnClickLeft_ToggleContainer_TweenScale_Void__Delegate", this, toggle, tw);
    if (!toggle || !tw) return;
    // Only a scale of exactly 1 counts as open. A group caught halfway, say at 0.6, counts as
    // closed and is played forward.
    const bool open = tw->transform()->localScale().y == 1.0f;
    if (!open) tw->PlayForward();
    else tw->PlayReverse();
    toggle->SetArrow(!open);
}

void SelectFb::LeftItemToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__LeftItemToggleChanged_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // UIToggle::current is meaningful only during a toggle callback. Switching entries also
    // reports the one turned off, which is ignored here so that only the new entry selects.
    if (!t || !t->value()) return;
    TempNowSelectFbID = NameId(t->gameObject());
    if (CurrnSelectContainer) CurrnSelectContainer->SetSelectItemTextColor();
    SelectNowFbTeamList(TempNowSelectFbID);
}

void SelectFb::SetCurnSelectToggle(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__SetCurnSelectToggle_UIToggle_Void__Delegate", this, toggle);
    if (!toggle) return;
    // The steps below run here as well as in LeftItemToggleChanged, so the target is also applied
    // when the toggle was already on and has no change to report.
    toggle->Set(true);
    TempNowSelectFbID = NameId(toggle->gameObject());
    if (CurrnSelectContainer) CurrnSelectContainer->SetSelectItemTextColor();
    SelectNowFbTeamList(TempNowSelectFbID);
}

void SelectFb::SelectNowFbTeamList(int32_t srcid) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__SelectNowFbTeamList_Int32_Void__Delegate", this, srcid);
    const auto* table = LoadConfigManager::TeamSrcContainer;
    const T_base_team_src* row = table ? table->dict.Get(srcid) : nullptr;
    if (!row) {
        engine::LogErrorF("SelectFb: target {} is not in the target table; the wheels keep their levels", srcid);
        return;
    }
    LvArr.clear();
    std::string part;
    // The appended comma closes the last part, which would otherwise be lost. "10,20,50,60" gives
    // four parts, and an empty area gives one empty part, which the size check below turns away.
    for (char c : row->LEVEL_AREA + ",") {
        if (c != ',') {
            part += c;
            continue;
        }
        LvArr.push_back(part);
        part.clear();
    }
    if (LvArr.size() < 4) {
        engine::LogErrorF("SelectFb: the level area \"{}\" of target {} has fewer than four levels", row->LEVEL_AREA,
                          srcid);
    } else {
        // The area alternates between the wheels: with 10,20,50,60 the left one runs from 10 to 50
        // and the right one from 20 to 60. Parts after the fourth are ignored.
        SetSrcLevel(ToInt(LvArr[0]), ToInt(LvArr[1]), ToInt(LvArr[2]), ToInt(LvArr[3]));
    }
    PlayClick();
}

// Reuses the wheel's existing children in steps of ten levels and hides the rest. From 10 to 50,
// last is 4 and children 0 to 4 show 10, 20, 30, 40 and 50; a bound of 55 gives the same five, as
// 45 / 10 is 4.
void SelectFb::FillWheel(const engine::Ref<UICenterOnChild>& wheel, int32_t first, int32_t bound) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__FillWheel_Object_Int32_Int32_Void__Delegate", this, wheel, first, bound);
    if (!wheel) return;
    engine::Ref<engine::Transform> t = wheel->transform();
    // The division rounds toward zero: a bound less than ten below first still gives 0 and one
    // entry, while a bound lower than that gives a negative index and hides all children.
    const int32_t last = (bound - first) / 10;
    const int children = t->childCount();
    // Too few children is reported but not fatal; with three children the levels 10 to 50 stop at
    // 30.
    if (last + 1 > children)
        engine::LogErrorF("SelectFb: a wheel of {} entries cannot offer levels {} to {}", children, first, bound);
    for (int i = 0; i < children; ++i) {
        engine::Ref<engine::GameObject> go = t->GetChild(i)->gameObject();
        if (i <= last) {
            const std::string level = std::to_string(first + 10 * i);
            // The name is what the onCenter handlers read back as the chosen level, so it must
            // match the shown text.
            go->SetName(level);
            if (engine::Ref<UILabel> lab = go->GetComponent<UILabel>()) lab->SetText(level);
            go->SetActive(true);
        } else {
            go->SetActive(false);
        }
    }
    if (children > 0 && last >= 0) wheel->CenterOn(t->GetChild(0));
}

void SelectFb::SetSrcLevel(int32_t leftMin, int32_t rightMin, int32_t leftMax, int32_t rightMax) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__SetSrcLevel_Int32_Int32_Int32_Int32_Void__Delegate", this, leftMin, rightMin,
                     leftMax, rightMax);
    FillWheel(tfCenterLeft, leftMin, leftMax);
    FillWheel(tfCenterRight, rightMin, rightMax);
    // The centred entries are the tentative levels, also before the wheels report them.
    TempNowSelectLvMin = leftMin;
    TempNowSelectLvMax = rightMin;
}

// Replaces all entries of both wheels with fifty fresh copies. Their names 0 to 49 are
// placeholders until FillWheel writes real levels, so run it before filling, not after.
void SelectFb::InitialSrcLevel() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__InitialSrcLevel_Void__Delegate", this);
    if (!TempItem) {
        engine::LogError(" The TempItem is null");
        return;
    }
    for (const auto& wheel : {tfCenterLeft, tfCenterRight}) {
        if (!wheel) continue;
        // The loop below needs immediate destruction: with a deferred one childCount would not
        // drop and the loop would not end.
        engine::Ref<engine::Transform> t = wheel->transform();
        while (t->childCount() > 0) engine::DestroyImmediate(t->GetChild(0)->gameObject());
        for (int i = 0; i < 50; ++i) {
            engine::Ref<engine::GameObject> go = UITools::AddChild(t->gameObject(), TempItem);
            go->transformRef().SetLocalPosition({0, 0, 0});
            go->transformRef().SetLocalScale({1, 1, 1});
            go->SetName(std::to_string(i));
        }
    }
}

void SelectFb::OnClickEnterBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__OnClickEnterBtn_GameObject_Void__Delegate", this, go);
    Pad_TeamData& data = Data();
    // With fewer than two team records nobody else is affected and the choice is sent at once; in
    // a larger team a changed target has to be agreed to in a dialog first.
    if (data.ListTeamdata().size() < 2) {
        Confirm();
    } else if (TempNowSelectFbID != data.TeamMuBiaoId) {
        // The window is hidden below whatever the dialog's answer is, so the callback holds its
        // own Ref. Confirm reads the TempNow values when it runs, not when the dialog opens.
        engine::Ref<SelectFb> self(this);
        Dialog(TeamText("teamtips2"), [self] {
            if (self) self->Confirm();
        });
    }
    ShowSelectFb(false);
}

void SelectFb::Confirm() {
    CORV_HOTFIX_HOOK(void, "__SelectFb__Confirm_Void__Delegate", this);
    NowSelectFbID = TempNowSelectFbID;
    NowSelectLvMax = TempNowSelectLvMax;
    NowSelectLvMin = TempNowSelectLvMin;
    CServicesTeam::SendTeamToMate(0);
    // The maximum goes before the minimum. Both are int32_t, so swapping them would compile
    // without a warning.
    CServicesTeam::SendChangeTeamInfo(NowSelectFbID, NowSelectLvMax, NowSelectLvMin);
}

// Closing sends nothing and leaves the NowSelect values as they were, since Confirm is what writes
// them.
void SelectFb::OnClickCloseBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__SelectFb__OnClickCloseBtn_GameObject_Void__Delegate", this, go);
    ShowSelectFb(false);
}
