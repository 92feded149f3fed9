/*
 * Fills, sizes and wires a drop-down list whose rows are the children of a grid.
 * SetPopupListControl runs the whole setup: rows first, then the background, then the row
 * handlers, since handlers can only be attached to rows that exist. Childs is rebuilt from the
 * grid on each setup, and the row text and name setters index it, so call those afterwards. The
 * close button and a row click both end in OnClickClosePop.
 */
#include "features/pet/PopupListControl.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"

// Childs and the cached sizes are not registered, because the code fills them at run time.
CORV_TYPE(PopupListControl, engine::Behaviour, engine::Field("Panel", &PopupListControl::Panel),
          engine::Field("TitleLab", &PopupListControl::TitleLab),
          engine::Field("CloseBtn", &PopupListControl::CloseBtn), engine::Field("Bg", &PopupListControl::Bg),
          engine::Field("Grid", &PopupListControl::Grid), engine::Field("Child", &PopupListControl::Child),
          engine::Field("PlayTween", &PopupListControl::PlayTween),
          engine::Method("OnClickClosePop", &PopupListControl::OnClickClosePop));

namespace {
// Space the background keeps around the rows.
constexpr int kBgExtraWidth = 23;
constexpr int kBgExtraHeight = 20;
}  // namespace

void PopupListControl::SetPopupListControl(int32_t cnt, DragAct dragAct, ClickAct clickAct) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__SetPopupListControl_Int32_Action_Action_Void__Delegate", this, cnt,
                     dragAct, clickAct);
    if (CloseBtn) {
        // Clearing first keeps repeated setups from stacking handlers on the button.
        CloseBtn->onClick.clear();
        engine::Ref<PopupListControl> self(this);
        CloseBtn->onClick.push_back(EventDelegate(
            [self] {
                if (self) self->OnClickClosePop();
            },
            this));
    }
    InitChild(cnt);
    InitBg(cnt);
    InitChildClickAct(std::move(dragAct), std::move(clickAct));
}

void PopupListControl::InitChild(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__InitChild_Int32_Void__Delegate", this, count);
    if (!Grid) {
        engine::LogError("popup list: no grid for its rows");
        return;
    }
    engine::Ref<engine::Transform> parent = Grid->transform();
    // Childs still lists the rows of the previous setup here, so generation is skipped only when
    // that list is longer than count.
    if (int32_t(Childs.size()) <= count) UIUtility::GeneratePrefab(count, Child, parent, Grid.get(), true);
    // Rows an earlier, smaller count hid come back when the list grows again.
    const int32_t rows = parent->childCount();
    for (int32_t i = 0; i < rows; ++i) {
        engine::Ref<engine::GameObject> row = parent->GetChild(i)->gameObject();
        const bool show = i < count;
        // With five rows and a count of 3, rows 0 to 2 are shown and rows 3 and 4 hidden; rows
        // already in the right state are left alone.
        if (row->activeSelf() != show) row->SetActive(show);
    }
    // Hidden rows are listed too, so the size of Childs can exceed count, while its index still
    // matches the child order.
    Childs.clear();
    for (int32_t i = 0; i < rows; ++i) Childs.push_back(parent->GetChild(i)->gameObject());
    // Runs after rows are shown or hidden, so the grid lays out the final set.
    Grid->Reposition();
}

void PopupListControl::InitBg(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__InitBg_Int32_Void__Delegate", this, count);
    if (!Child || !Grid) return;
    const engine::Ref<UIWidget> rowWidget = Child->GetComponent<UIWidget>();
    const float w = rowWidget ? float(rowWidget->width()) : 0.0f;
    const float h = Grid->cellHeight;
    // Compares whole units, the same truncation SetDimensions gets, so a change in the fraction
    // alone does not resize the background.
    if (count == _cnt && int32_t(h) == int32_t(_height) && int32_t(w) == int32_t(_width)) return;
    // Five rows 200 wide with a cell height of 30 give 223 by 170.
    if (Bg) Bg->SetDimensions(int32_t(w) + kBgExtraWidth, count * int32_t(h) + kBgExtraHeight);
    _cnt = count;
    _width = w;
    _height = h;
}

void PopupListControl::InitChildClickAct(DragAct dragAct, ClickAct clickAct) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__InitChildClickAct_Action_Action_Void__Delegate", this, dragAct,
                     clickAct);
    if (!Grid) return;
    engine::Ref<engine::Transform> parent = Grid->transform();
    engine::Ref<PopupListControl> self(this);
    // Covers hidden rows as well. Assigning the handlers, rather than adding them, replaces the
    // actions of the previous setup.
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        engine::Ref<UIEventListener> listener = UIEventListener::Get(parent->GetChild(i)->gameObject());
        // The owner's action runs before the list closes, and self is tested after it because the
        // action may have removed the list.
        listener->onClick = [self, clickAct](engine::Ref<engine::GameObject> row) {
            if (clickAct) clickAct(row);
            if (self) self->OnClickClosePop();
        };
        listener->onHover = [dragAct](engine::Ref<engine::GameObject> row, bool hover) {
            if (dragAct) dragAct(row, hover);
        };
    }
}

void PopupListControl::SetSelectTitle(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__SetSelectTitle_String_Void__Delegate", this, text);
    if (TitleLab) TitleLab->SetText(text);
}

// Text i goes to child i of the row. A row with fewer children than texts is left wholly
// unchanged, and a child without a label is passed over.
void PopupListControl::SetChildTitle(int32_t row, const std::vector<std::string>& texts) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__SetChildTitle_Int32_String_arr__Void__Delegate", this, row, texts);
    if (row < 0 || row >= int32_t(Childs.size()) || !Childs[size_t(row)]) return;
    engine::Ref<engine::Transform> t = Childs[size_t(row)]->transform();
    if (t->childCount() < int32_t(texts.size())) return;
    for (size_t i = 0; i < texts.size(); ++i)
        if (engine::Ref<UILabel> lab = t->GetChild(int32_t(i))->gameObject()->GetComponent<UILabel>())
            lab->SetText(texts[i]);
}

void PopupListControl::SetChildName(int32_t row, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__SetChildName_Int32_String_Void__Delegate", this, row, name);
    if (row < 0 || row >= int32_t(Childs.size()) || !Childs[size_t(row)]) return;
    Childs[size_t(row)]->SetName(name);
}

// Playing with false runs the tween in reverse.
void PopupListControl::OnClickClosePop() {
    CORV_HOTFIX_HOOK(void, "__PopupListControl__OnClickClosePop_Void__Delegate", this);
    if (PlayTween) PlayTween->Play(false);
}
