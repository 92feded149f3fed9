/*
 * Works a drop-down list whose labels are cloned from tempLab and reused from one opening to the
 * next. Entries are collected as text by AddItem and reach the labels in Show, so changes made
 * while the list is open appear at the next opening. A tap on a label goes through value(), which
 * runs OnChange while the static current still points at this list.
 */
#include "features/shop/panels/NewPopList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(NewPopList, engine::Behaviour, Field("Mask", &NewPopList::Mask), Field("Droplist", &NewPopList::Droplist),
          Field("Bg", &NewPopList::Bg), Field("tempLab", &NewPopList::tempLab), Field("Grid", &NewPopList::Grid));

void NewPopList::Awake() {
    CORV_HOTFIX_HOOK(void, "__NewPopList__Awake_Void__Delegate", this);
    InitData();
}

void NewPopList::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__NewPopList__OnDestroy_Void__Delegate", this);
    // Drops the shared pointer only if it is this list; another list may have become current
    // since.
    if (current == this) current = nullptr;
}

void NewPopList::value(const std::string& v) {
    CORV_HOTFIX_HOOK(void, "__NewPopList__set_value_String_Void__Delegate", this, v);
    // Picking the text that is already set ends here, so OnChange does not run.
    if (v == _value) return;
    // Set before OnChange, so the callback can tell through current which list changed.
    current = this;
    _value = v;
    if (OnChange) OnChange();
}

void NewPopList::Clear() {
    CORV_HOTFIX_HOOK(void, "__NewPopList__Clear_Void__Delegate", this);
    // Only the texts go; the cloned labels and the chosen value stay.
    _list.clear();
}

void NewPopList::AddItem(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__NewPopList__AddItem_String_Void__Delegate", this, text);
    _list.push_back(text);
}

void NewPopList::InitData() {
    CORV_HOTFIX_HOOK(void, "__NewPopList__InitData_Void__Delegate", this);
    UIEventListener::Get(gameObject())->onClick = [this](Ref<engine::GameObject>) { Show(); };
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [this](Ref<engine::GameObject>) { shoppanels::SetShown(Droplist, false); };
}

int NewPopList::BgHeight(size_t shown) const {
    CORV_HOTFIX_HOOK(int, "__NewPopList__BgHeight_Int32_Int32__Delegate", this, shown);
    const float cell = Grid ? Grid->cellHeight : 0;
    // With a cell height of 30, three entries give 3 * 30 + 18 = 108; a fraction is cut off.
    return int(float(shown) * cell + 18);
}

void NewPopList::Show() {
    CORV_HOTFIX_HOOK(void, "__NewPopList__Show_Void__Delegate", this);
    shoppanels::SetShown(Droplist, true);
    if (Grid && tempLab) {
        while (_tempList.size() < _list.size()) {
            Ref<engine::GameObject> go = engine::Instantiate(tempLab->gameObject(), Grid->transform());
            // Without this exit a failed clone would repeat the loop forever, as _tempList would
            // not grow.
            if (!go) break;
            _tempList.push_back(go->GetComponent<UILabel>());
        }
    }
    for (size_t i = 0; i < _tempList.size(); ++i) {
        const Ref<UILabel>& lab = _tempList[i];
        if (!lab) continue;
        // Labels beyond the entries are hidden, not destroyed: with 6 labels and 4 entries, labels
        // 4 and 5 go off.
        const bool on = i < _list.size();
        lab->gameObject()->SetActive(on);
        if (!on) continue;
        lab->SetText(_list[i]);
        UIEventListener::Get(lab->gameObject())->onClick = [this](Ref<engine::GameObject> go) { OnClickChangeValue(go); };
    }
    if (Grid) Grid->Reposition();
    // Sized for every object under the grid, hidden ones included: after a longer list the
    // background keeps that list's height.
    if (Bg && Grid) Bg->SetHeight(BgHeight(size_t(Grid->transform()->childCount())));
    shoppanels::ClickSound();
}

void NewPopList::OnClickChangeValue(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__NewPopList__OnClickChangeValue_GameObject_Void__Delegate", this, go);
    if (Ref<UILabel> lab = go ? go->GetComponent<UILabel>() : Ref<UILabel>()) {
        value(std::string(lab->text()));
        shoppanels::SetShown(Droplist, false);
        // Cleared only after value() has returned, when OnChange has already run.
        current = nullptr;
    }
    shoppanels::ClickSound();
}
