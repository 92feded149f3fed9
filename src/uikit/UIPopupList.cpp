/*
 * Holds a list of texts with one selected, and shows it as a column of clickable labels built on
 * demand. A click toggles between Show and Close; a row's click goes through SetSelectedIndex,
 * which stores the choice and calls Notify, and then closes the column. child_ is the column's
 * root and doubles as the open flag. The selected text is the authority, while selectedIndex_ is a
 * hint that tells equal texts apart and is checked again on reading. Losing the selection just
 * raises closeNextFrame_, which Update acts on.
 */
#include "uikit/UIPopupList.h"

#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIFont.h"
#include "uikit/UIKeyNavigation.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"

using namespace engine;

CORV_TYPE(UIPopupList, UIWidgetContainer, Field("items", &UIPopupList::items), Field("atlas", &UIPopupList::atlas),
          Field("bitmapFont", &UIPopupList::bitmapFont), Field("trueTypeFont", &UIPopupList::trueTypeFont),
          Field("fontSize", &UIPopupList::fontSize), Field("backgroundSprite", &UIPopupList::backgroundSprite),
          Field("highlightSprite", &UIPopupList::highlightSprite), Field("position", &UIPopupList::position),
          Field("textColor", &UIPopupList::textColor), Field("padding", &UIPopupList::padding),
          Field("isAnimated", &UIPopupList::isAnimated), Field("textLabel", &UIPopupList::textLabel),
          Field("onChange", &UIPopupList::onChange), Field("eventReceiver", &UIPopupList::eventReceiver),
          Field("functionName", &UIPopupList::functionName), Field("mSelectedItem", &UIPopupList::mSelectedItem));

UIPopupList* UIPopupList::current = nullptr;

// A text that is not among the items is still accepted and announced; the index is then size_t(-1)
// and data() is empty. Among equal texts the first one is taken.
void UIPopupList::SetValue(std::string v) {
    if (v == mSelectedItem) return;
    mSelectedItem = std::move(v);
    selectedIndex_ = size_t(-1);
    for (size_t i = 0; i < items.size() && selectedIndex_ == size_t(-1); ++i)
        if (items[i] == mSelectedItem) selectedIndex_ = i;
    Notify();
}

void UIPopupList::SetSelectedIndex(size_t i) {
    if (i >= items.size()) return;
    // Both text and index must match to skip the notice. With items A, B, A and index 0 selected,
    // choosing index 2 has the same text but still notifies.
    if (items[i] == mSelectedItem && selectedIndex() == i) return;
    mSelectedItem = items[i];
    selectedIndex_ = i;
    Notify();
}

size_t UIPopupList::selectedIndex() const {
    // The stored index counts only while it is in range and its item still has the selected text,
    // as items may have changed since. Otherwise the first match is searched for, which also
    // serves Start, where only the text is set.
    if (selectedIndex_ < items.size() && items[selectedIndex_] == mSelectedItem) return selectedIndex_;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == mSelectedItem) return i;
    return size_t(-1);
}

void UIPopupList::Notify() {
    // The label is updated first, so onChange listeners already find the new text there.
    if (auto l = textLabel.get()) l->SetText(mSelectedItem);
    UIPopupList* prev = current;
    current = this;
    EventDelegate::Execute(onChange);
    if (eventReceiver && !functionName.empty())
        SendMessage(eventReceiver, functionName, mSelectedItem, SendMessageOptions::DontRequireReceiver);
    current = prev;
}

std::any UIPopupList::data() const {
    const size_t i = selectedIndex();
    // itemData may be shorter than items, and size_t(-1) for no match fails the same test.
    return i < itemData.size() ? itemData[i] : std::any();
}

bool UIPopupList::isOpen() const { return bool(child_); }

void UIPopupList::AddItem(std::string text, std::any d) {
    items.push_back(std::move(text));
    // Keeps data aligned with its item: if three items exist without data, adding a fourth pads
    // itemData to three empty entries, then puts the new one at index 3.
    itemData.resize(items.size() - 1);
    itemData.push_back(std::move(d));
}

void UIPopupList::RemoveItem(const std::string& text) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) {
            items.erase(items.begin() + long(i));
            if (i < itemData.size()) itemData.erase(itemData.begin() + long(i));
            // A selection behind the removed item moves down, so 3 becomes 2 when item 1 goes. If
            // the selected item itself goes, its text stays selected and selectedIndex() looks it
            // up anew.
            if (selectedIndex_ != size_t(-1) && selectedIndex_ > i) --selectedIndex_;
            return;
        }
}

void UIPopupList::Clear() {
    items.clear();
    itemData.clear();
    selectedIndex_ = size_t(-1);
}

void UIPopupList::Show() {
    if (!isActiveAndEnabled() || items.empty()) return;
    // Must precede SetHandleEvents(true), because closing an open column switches event handling
    // off again.
    Close();
    SetHandleEvents(true);
    Ref<GameObject> col = GameObject::Create("Drop-down List", owner()->transform());
    col->SetLayer(owner()->layer());
    child_ = col;
    int lineH = fontSize + int(padding.y) * 2;
    int depth = UITools::CalculateNextDepth(gameObject());
    // With font size 20, padding.y 4 and three items, lineH is 28: Above places rows at 84, 56 and
    // 28, other positions at -14, -42 and -70.
    float y = position == Position::Above ? float(lineH * int(items.size())) : -float(lineH) * 0.5f;
    for (size_t i = 0; i < items.size(); ++i) {
        Ref<GameObject> row = GameObject::Create(items[i], col->transform());
        row->SetLayer(owner()->layer());
        row->transformRef().SetLocalPosition(Vector3(0, y - float(lineH) * float(i), 0));
        auto label = row->AddComponent<UILabel>();
        label->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        label->SetBitmapFont(bitmapFont);
        if (!bitmapFont) label->SetTrueTypeFont(trueTypeFont);
        label->SetFontSize(fontSize);
        label->SetColor(textColor);
        label->SetDepth(depth + 1);
        label->SetText(items[i]);
        UITools::AddWidgetCollider(row);
        auto self = RefOf(this);
        // The row captures its index, not its text, so that equal items stay distinct.
        UIEventListener::Get(row)->onClick = [self, i](Ref<GameObject>) {
            if (!self) return;
            self->SetSelectedIndex(i);
            self->Close();
        };
    }
}

void UIPopupList::Close() {
    closeNextFrame_ = false;
    bool wasOpen = bool(child_);
    if (child_) DestroyImmediate(child_);
    child_ = {};
    // Key navigation is touched only if a column was open, so closing a closed list, as OnDisable
    // may do, leaves its enabled state alone.
    if (wasOpen) SetHandleEvents(false);
}

bool UIPopupList::handleEvents() const {
    auto nav = owner()->GetComponent<UIKeyNavigation>();
    return !nav || !nav->enabled();
}

// The list and the key navigation on the same object take turns: navigation is disabled while the
// column is open.
void UIPopupList::SetHandleEvents(bool on) {
    if (auto nav = owner()->GetComponent<UIKeyNavigation>()) nav->SetEnabled(!on);
}

Ref<GameObject> UIPopupList::ItemObject(const std::string& text) const {
    if (!child_) return {};
    // Works because Show names each row object after its item's text.
    auto t = child_->transformRef().Find(text);
    return t ? t->gameObject() : Ref<GameObject>();
}

void UIPopupList::OnClick() {
    if (isOpen())
        Close();
    else
        Show();
}

void UIPopupList::OnSelect(bool selected) {
    // Closing right here would destroy a pressed row before its click arrives.
    if (!selected && isOpen()) closeNextFrame_ = true;
}

void UIPopupList::Start() {
    // The default choice is set silently: the label shows it, but onChange does not run.
    if (mSelectedItem.empty() && !items.empty()) mSelectedItem = items.front();
    if (auto l = textLabel.get()) l->SetText(mSelectedItem);
}

void UIPopupList::Update() {
    if (!closeNextFrame_) return;
    // A finger pressing one of the rows took the selection from the list: the column stays
    // until that press ends in the row's click, or the selection moves elsewhere.
    Ref<GameObject> selected = UICamera::selectedObject();
    // The flag stays set on this return, so the test repeats at the next Update.
    if (selected && child_ && selected->transformRef().IsChildOf(child_->transformRef())) return;
    Close();
}

void UIPopupList::OnDisable() { Close(); }
