/*
 * Carries the shared behaviour of a gift row: finding its parts, filling its reward cells,
 * switching its button and ordering it among the other rows. The methods that change the button
 * also write the sort letter, and CustomSort reads that letter, so what a row shows and where it
 * stands come from the same calls. A changed letter moves nothing by itself; the grid has to be
 * repositioned afterwards.
 */
#include "features/welfare/panels/WellfareGiftRow.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "ui/PageBase.h"

CORV_TYPE(WellfareGiftRow, engine::Behaviour, Field("TitleLab", &WellfareGiftRow::TitleLab),
          Field("Grid", &WellfareGiftRow::Grid), Field("GetBtn", &WellfareGiftRow::GetBtn),
          Field("Texture", &WellfareGiftRow::Texture));

// The parts are looked up first because the two calls at the end use them. Both are virtual, so a
// derived row's own versions run from here.
void WellfareGiftRow::Init() {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__Init_Void__Delegate", this);
    if (GetBtn) {
        if (GetBtn->transform()->childCount() > 0)
            _getBtnLab = GetBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
        _btnCollider = GetBtn->gameObject()->GetComponent<engine::BoxCollider>();
    }
    if (Grid) _items = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    InitLanguage();
    InitUiEvents();
}

void WellfareGiftRow::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__InitLanguage_Void__Delegate", this);
    if (_getBtnLab) _getBtnLab->SetText(welfarepage::Text("Wellfare", "GetBtn"));
}

void WellfareGiftRow::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__InitUiEvents_Void__Delegate", this);
    if (!GetBtn) return;
    const engine::Ref<WellfareGiftRow> self(this);
    UIEventListener::Get(GetBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (WellfareGiftRow* row = self.get()) row->OnClickGetItem();
    };
}

void WellfareGiftRow::SetItem(const std::vector<BagItemPtr>& items, bool showEveryEntry) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__SetItem_List_Boolean_Void__Delegate", this, items, showEveryEntry);
    for (size_t i = 0; i < _items.size(); ++i) {
        // With showEveryEntry false a null entry hides its cell: the items {A, null, B} on four
        // cells give shown, hidden, shown, hidden. With it true only the list's length decides.
        const bool shown = i < items.size() && (showEveryEntry || items[i]);
        _items[i]->gameObject()->SetActive(shown);
        if (shown) _items[i]->SetValue(GuiBagItem::Value(items[i]), false);
    }
    if (Grid) Grid->Reposition();
}

void WellfareGiftRow::ShowBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__ShowBtn_Boolean_Void__Delegate", this, show);
    // Only hiding sets a letter. Showing the button leaves the old one in place, so ShowBtn(true)
    // has to be followed by SetBtn, which picks "A" or "B".
    if (!show) order = "C";
    if (GetBtn) GetBtn->gameObject()->SetActive(show);
    if (Texture) Texture->SetActive(!show);
}

// Calling this on a received row would replace its "C" and sort it among the open ones, so callers
// use it only after ShowBtn(true).
void WellfareGiftRow::SetBtn(bool can) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__SetBtn_Boolean_Void__Delegate", this, can);
    order = can ? "A" : "B";
    if (_btnCollider) _btnCollider->SetEnabled(can);
    if (GetBtn) GetBtn->SetState(can ? UIButtonColor::State::Normal : UIButtonColor::State::Disabled, true);
}

void WellfareGiftRow::RefreshGet(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__RefreshGet_Int32_Void__Delegate", this, id);
    if (RewardId == id) ShowBtn(false);
}

bool WellfareGiftRow::IsGet(const IntList* received) const {
    CORV_HOTFIX_HOOK(bool, "__WellfareGiftRow__IsGet_List_Boolean__Delegate", this, received);
    // A null list counts as nothing received.
    return received && std::find(received->begin(), received->end(), RewardId) != received->end();
}

int WellfareGiftRow::CustomSort(engine::Transform* a, engine::Transform* b) {
    CORV_HOTFIX_HOOK(int, "__WellfareGiftRow__CustomSort_Object_Object_Int32__Delegate", nullptr, a, b);
    const WellfareGiftRow* ra = a ? a->gameObject()->GetComponent<WellfareGiftRow>().get() : nullptr;
    const WellfareGiftRow* rb = b ? b->gameObject()->GetComponent<WellfareGiftRow>().get() : nullptr;
    // A named string lets both arms of the conditionals below be lvalues of one type, so the
    // references bind without copying.
    const std::string none;
    const std::string& oa = ra ? ra->order : none;
    const std::string& ob = rb ? rb->order : none;
    // The empty letter needs its own test: in plain string order it would come before "A" and put
    // rows without a state first.
    if (oa.empty() != ob.empty()) return oa.empty() ? 1 : -1;
    // Rows A/30, C/5, B/40 and A/10 end up as A/10, A/30, B/40, C/5. The threshold counts only
    // between equal letters.
    if (oa == ob) {
        const int32_t va = ra ? ra->SortValue() : 0, vb = rb ? rb->SortValue() : 0;
        return va < vb ? -1 : va > vb ? 1 : 0;
    }
    return oa < ob ? -1 : 1;
}

void WellfareGiftRow::UseRowOrder(UIGrid* grid) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__UseRowOrder_Object_Void__Delegate", nullptr, grid);
    if (!grid) return;
    grid->sorting = UIGrid::Sorting::Custom;
    grid->onCustomSort = &WellfareGiftRow::CustomSort;
}

void WellfareGiftRow::ShowRows(PageBase& page, bool isShow, UIScrollView* scroll) {
    CORV_HOTFIX_HOOK(void, "__WellfareGiftRow__ShowRows_Object_Boolean_Object_Void__Delegate", nullptr, &page, isShow,
                     scroll);
    // The qualified name bypasses virtual dispatch. A page's ShowPage override calls this method,
    // so a plain page.ShowPage(isShow) would call the override again without end.
    page.PageBase::ShowPage(isShow);
    if (isShow && scroll) scroll->ResetPosition();
}
