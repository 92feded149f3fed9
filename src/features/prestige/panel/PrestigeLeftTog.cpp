/*
 * Fills one collapsible realm group: a header with its lock, and one row per sub-realm inside a
 * block that scales open and shut. SetLeftTog does the work. Its first call wires the events and
 * instantiates the rows, and later calls reuse those rows by child position, with _firstSet
 * telling the two apart. The fill sets _showChild when a row is the current realm, and OnClickTog
 * flips it after the header's tween has finished.
 */
#include "features/prestige/panel/PrestigeLeftTog.h"

#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace prestigepanel;

// The method names are repeated as strings in InitEvent, so renaming a handler means changing both
// places.
CORV_TYPE(PrestigeLeftTog, engine::Behaviour, Field("Title", &PrestigeLeftTog::Title),
          Field("LockName", &PrestigeLeftTog::LockName), Field("SelectObj", &PrestigeLeftTog::SelectObj),
          Field("NotSelectObj", &PrestigeLeftTog::NotSelectObj),
          Field("LockGameobject", &PrestigeLeftTog::LockGameobject), Field("Child", &PrestigeLeftTog::Child),
          Field("Parent", &PrestigeLeftTog::Parent), Field("Bg", &PrestigeLeftTog::Bg),
          Field("ChildScale", &PrestigeLeftTog::ChildScale), Field("Tween", &PrestigeLeftTog::Tween),
          Field("LockBtn", &PrestigeLeftTog::LockBtn), Field("TweenBoxCollider", &PrestigeLeftTog::TweenBoxCollider),
          Method("OnClickTog", &PrestigeLeftTog::OnClickTog), Method("OnClickLock", &PrestigeLeftTog::OnClickLock));

// Called on every fill but acts only on the first, while _firstSet still holds. OnClickTog hangs
// on the tween's end rather than on the press, so the header art changes once the block has moved.
void PrestigeLeftTog::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__InitEvent_Void__Delegate", this);
    if (!_firstSet) return;
    engine::Ref<engine::Behaviour> self(this);
    if (Tween) EventDelegate::Set(Tween->onFinished, EventDelegate(self, "OnClickTog"));
    if (LockBtn) EventDelegate::Set(LockBtn->onClick, EventDelegate(self, "OnClickLock"));
}

void PrestigeLeftTog::SetLock(bool locked) {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__SetLock_Boolean_Void__Delegate", this, locked);
    SetVisible(LockGameobject, locked);
    // A locked group loses its header collider, so it can't be unfolded by a tap.
    if (TweenBoxCollider) TweenBoxCollider->SetEnabled(!locked);
}

void PrestigeLeftTog::SetBg(int count) {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__SetBg_Int32_Void__Delegate", this, count);
    // The row height is cut to a whole number before multiplying: three rows at 48 give 144, and
    // an empty group gives 0.
    if (Bg) Bg->SetHeight(count * int(_height));
}

engine::Ref<engine::GameObject> PrestigeLeftTog::GenerateObj() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__PrestigeLeftTog__GenerateObj_GameObject__Delegate", this);
    // The empty result makes SetLeftTog log and skip the row.
    if (!Child || !Parent) return {};
    engine::Ref<engine::GameObject> go = engine::Instantiate(Child, Parent, false);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return go;
}

void PrestigeLeftTog::SetLeftTog(const PrestigeGroupData& data, bool reset, int idx) {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__SetLeftTog_PrestigeGroupData_Boolean_Int32_Void__Delegate", this,
                     &data, reset, idx);
    InitEvent();
    // The first group is open to everyone, learned or not.
    SetLock(idx != 0 && !data.IsLearn);
    SetLabel(LockName, data.GroupName);
    SetBg(int(data.Child.size()));
    // Worked out afresh on every fill, so a refresh drops a manual fold or unfold and opens only
    // the group holding the current realm.
    _showChild = false;
    const Pad_PrestigeData* prestige = Data();
    const RoleInfo* role = Role();
    const int32_t wuxunId = role ? role->wuxunId : 0;
    int r = 0;
    const int last = int(data.Child.size()) - 1;
    for (const auto& [subType, sub] : data.Child) {
        // A row stands for a whole list of realm ids. The one picked here becomes the row's name
        // and the key for its text and mark.
        const int v = ShownRealm(sub.IdList, wuxunId);
        engine::Ref<engine::GameObject> row;
        // Later fills find a row by position alone, so Parent's children must stay in the order in
        // which data.Child is walked.
        if (_firstSet) row = GenerateObj();
        else if (Parent && r < Parent->childCount()) row = Parent->GetChild(r)->gameObject();
        if (!row) {
            engine::LogError("PrestigeLeftTog: no row for a sub-realm");
            // Counting the missing row keeps the following ones matched to their own child index.
            ++r;
            continue;
        }
        row->SetActive(true);
        row->SetName(std::to_string(v));
        const PrestigeDetialData* entry = prestige ? prestige->AllPrestigData.Find(v) : nullptr;
        engine::Ref<engine::Transform> t = row->transform();
        if (t->childCount() > 0)
            if (auto lab = t->GetChild(0)->gameObject()->GetComponent<UILabel>())
                lab->SetText(entry ? entry->PrestingName : std::string());
        if (t->childCount() > 1) {
            engine::Ref<engine::Transform> mark = t->GetChild(1);
            engine::Ref<UISprite> sprite = mark->gameObject()->GetComponent<UISprite>();
            engine::Ref<UILabel> lab = mark->childCount() > 0 ? mark->GetChild(0)->gameObject()->GetComponent<UILabel>()
                                                              : engine::Ref<UILabel>();
            // Current wins over active, and a realm without an entry ends with its mark hidden.
            if (entry && entry->IsCurSelect) {
                _showChild = true;
                SetLabel(lab, Text("Prestige", "Select"));
                SetStyle(lab, "c17");
                if (sprite) sprite->SetSpriteName("激活底1");
                mark->gameObject()->SetActive(true);
            } else {
                SetLabel(lab, Text("Prestige", "HaveActive"));
                SetStyle(lab, "c1");
                if (sprite) sprite->SetSpriteName("激活底");
                mark->gameObject()->SetActive(entry && entry->IsActive);
            }
        }
        if (t->childCount() > 3) t->GetChild(3)->gameObject()->SetActive(false);
        // Child 2 goes only on the last row. Nothing here shows it again, so the same row has to
        // remain last.
        if (r == last && t->childCount() > 2) t->GetChild(2)->gameObject()->SetActive(false);
        ++r;
    }
    if (data.IsLearn || idx == 0) {
        SetLabel(Title, data.GroupName);
        SetVisible(NotSelectObj, !_showChild);
        SetVisible(SelectObj, _showChild);
    } else {
        // While locked, LockName carries the group's name, so the title is blanked and both header
        // states are hidden.
        SetLabel(Title, "");
        SetVisible(NotSelectObj, false);
        SetVisible(SelectObj, false);
    }
    // Must come after the loop, because InitEvent and the row lookup both read it.
    _firstSet = false;
    (void)reset;
    if (!ChildScale) return;
    // Only a folded block is opened. One already at scale 1 is left alone, while the 0.01 set
    // below counts as folded.
    if (_showChild && ChildScale->transform()->localScale().y <= 0.1f) {
        ChildScale->ResetToBeginning();
        ChildScale->PlayForward();
        // Setting full scale and switching the tween off opens the block at once, without playing
        // the animation.
        ChildScale->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        ChildScale->SetEnabled(false);
        ChildScale->gameObject()->SetActive(true);
    } else if (!_showChild) {
        ChildScale->SetEnabled(false);
        ChildScale->transform()->SetLocalScale(engine::Vector3(1, 0.01f, 1));
        ChildScale->gameObject()->SetActive(false);
        ChildScale->ResetToBeginning();
    }
}

void PrestigeLeftTog::OnClickTog() {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__OnClickTog_Void__Delegate", this);
    // The block itself was already moved by the tween. This only swaps the header art: from open,
    // NotSelectObj appears and SelectObj goes.
    const bool old = _showChild;
    _showChild = !_showChild;
    SetVisible(NotSelectObj, old);
    SetVisible(SelectObj, _showChild);
}

void PrestigeLeftTog::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__PrestigeLeftTog__OnClickLock_Void__Delegate", this);
    Float(Text("Prestige", "LockedTip"));
}
