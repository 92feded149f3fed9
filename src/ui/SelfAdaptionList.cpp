/*
 * Sizes a list background and shows as many rows and labels as a count asks for. InitList stores
 * the count and spacing, then SetBgList sets the height and runs the two activation steps, which
 * read the same Count field. Children are switched on and off, not created, so the template must
 * hold enough of them.
 */
#include "ui/SelfAdaptionList.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"

CORV_TYPE(SelfAdaptionList, engine::Behaviour, engine::Field("Bg", &SelfAdaptionList::Bg),
          engine::Field("ListParent", &SelfAdaptionList::ListParent),
          engine::Field("ValueParent", &SelfAdaptionList::ValueParent),
          engine::Field("Spacing", &SelfAdaptionList::Spacing), engine::Field("Count", &SelfAdaptionList::Count));

namespace {
// Child i is active exactly when i < n; then the grid lays out what is left.
void ActivateFirst(engine::GameObject* parent, int n) {
    if (!parent) return;
    engine::Transform& t = parent->transformRef();
    // A count above childCount shows them all; zero or less hides them all.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(i < n);
    if (engine::Ref<UIGrid> grid = parent->GetComponent<UIGrid>()) grid->Reposition();
}
}  // namespace

void SelfAdaptionList::InitList(int count, int spacing) {
    CORV_HOTFIX_HOOK(void, "__SelfAdaptionList__InitList_Int32_Int32_Void__Delegate", this, count, spacing);
    Spacing = float(spacing);
    Count = count;
    SetBgList();
}

void SelfAdaptionList::SetBgList() {
    CORV_HOTFIX_HOOK(void, "__SelfAdaptionList__SetBgList_Void__Delegate", this);
    // Five values at spacing 43 give a height of 215; a fraction in Spacing is cut before the
    // multiplication.
    if (UISprite* bg = Bg.get()) bg->SetHeight(Count * int(Spacing));
    SetAddSprite();
    SetLabelAcitve();
}

void SelfAdaptionList::SetAddSprite() {
    CORV_HOTFIX_HOOK(void, "__SelfAdaptionList__SetAddSprite_Void__Delegate", this);
    // Rounded up, so an odd last value keeps its row: 5 values need 3 rows, 4 need 2.
    ActivateFirst(ListParent.get(), (Count + 1) / 2);
}

void SelfAdaptionList::SetLabelAcitve() {
    CORV_HOTFIX_HOOK(void, "__SelfAdaptionList__SetLabelAcitve_Void__Delegate", this);
    ActivateFirst(ValueParent.get(), Count);
}
