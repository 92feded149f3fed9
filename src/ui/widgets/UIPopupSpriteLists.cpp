// The picture and the text drop-downs.
#include <algorithm>
#include <any>
#include <optional>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "ui/widgets/UIPopupSpriteLabelList.h"
#include "ui/widgets/UIPopupSpriteList.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"

// Fields shared by both lists are registered on the base type; the two entries below name it as
// their parent and list only what they add. The registered names are strings separate from the
// member pointers, so renaming a member does not rename its registered field.
CORV_TYPE(UIPopupSpriteListBase, UIWidgetContainer, engine::Field("currentSprite", &UIPopupSpriteListBase::currentSprite),
          engine::Field("animSpeed", &UIPopupSpriteListBase::animSpeed), engine::Field("atlas", &UIPopupSpriteListBase::atlas),
          engine::Field("showSelf", &UIPopupSpriteListBase::showSelf),
          engine::Field("position", &UIPopupSpriteListBase::position), engine::Field("items", &UIPopupSpriteListBase::items),
          engine::Field("padding", &UIPopupSpriteListBase::padding),
          engine::Field("everyItemPadding", &UIPopupSpriteListBase::everyItemPadding),
          engine::Field("isAnimated", &UIPopupSpriteListBase::isAnimated),
          engine::Field("onSelectionChange", &UIPopupSpriteListBase::onSelectionChange),
          engine::Field("mSelectedItem", &UIPopupSpriteListBase::mSelectedItem),
          engine::Field("eventReceiver", &UIPopupSpriteListBase::eventReceiver),
          engine::Field("functionName", &UIPopupSpriteListBase::functionName));
CORV_TYPE(UIPopupSpriteList, UIPopupSpriteListBase);
CORV_TYPE(UIPopupSpriteLabelList, UIPopupSpriteListBase, engine::Field("currentLabel", &UIPopupSpriteLabelList::currentLabel),
          engine::Field("useGradient", &UIPopupSpriteLabelList::useGradient),
          engine::Field("itemsColorTop", &UIPopupSpriteLabelList::itemsColorTop),
          engine::Field("itemsColorBottom", &UIPopupSpriteLabelList::itemsColorBottom));

using engine::Ref;

namespace {
Ref<UISprite> ItemSprite(Ref<engine::GameObject> parent, std::shared_ptr<UIAtlas> atlas, const std::string& name,
                         float x, float bottom) {
    auto s = UITools::AddWidget<UISprite>(parent);
    s->SetPivot(UIWidget::Pivot::Left);
    s->SetAtlas(std::move(atlas));
    s->SetSpriteName(name);
    // Atlas and name go in before this call, so that it works on the picture the row will show.
    // The label list reads the sprite's width afterwards to centre its text.
    s->MakePixelPerfect();
    s->transform()->SetLocalPosition({x, bottom, -1});
    return s;
}
}  // namespace

// --- pictures --------------------------------------------------------------------------

UIPopupSpriteListBase*& UIPopupSpriteList::Current() { return currentList; }

// No value clears the selection and returns before TriggerCallbacks, so that change is silent. An
// empty string is still a value and does fire the callbacks, as does setting the same name twice,
// since nothing is compared.
void UIPopupSpriteList::SetValue(std::optional<std::string> v) {
    if (!v) {
        mSelectedItem.clear();
        return;
    }
    mSelectedItem = *v;
    TriggerCallbacks();
}

void UIPopupSpriteList::Start() {
    // The button's picture wins over a stored selection: with "silver" stored and "gold" on the
    // button, the list starts at "gold".
    if (currentSprite) mSelectedItem = currentSprite->spriteName();
    if (EventDelegate::IsValid(onSelectionChange)) {
        eventReceiver = {};
        functionName.clear();
    }
    // An empty name on the button also ends up here and falls back to the first item. With no
    // items, Start returns without firing callbacks.
    if (mSelectedItem.empty()) {
        if (items.empty()) return;
        mSelectedItem = items[0];
    }
    TriggerCallbacks();
}

std::string UIPopupSpriteList::Shown() const { return currentSprite ? currentSprite->spriteName() : std::string(); }

// Expects 0 <= i < items.size(); the index is not checked. The row's name travels in the
// listener's parameter, and Select reads it back from there, so the type stored here and the type
// cast there must change together.
Ref<UISprite> UIPopupSpriteList::AddItem(int i, float bottom) {
    auto s = ItemSprite(mChild, atlas, items[size_t(i)], padding.x, bottom);
    auto l = UIEventListener::Get(s->gameObject());
    // The lambda holds a plain this pointer, so the row's listener must not fire after the list is
    // gone.
    l->onPress = [this](Ref<engine::GameObject> go, bool pressed) { OnItemPress(go, pressed); };
    l->parameter = items[size_t(i)];
    UITools::AddWidgetCollider(s->gameObject());
    mSpriteList.push_back(s);
    opened_.push_back(s);
    return s;
}

// Selection happens on the press itself; the release arrives here too and is ignored.
void UIPopupSpriteList::OnItemPress(Ref<engine::GameObject> go, bool isPressed) {
    if (isPressed && go) Select(go->GetComponent<UISprite>(), false);
}

void UIPopupSpriteList::Select(Ref<UISprite> sprite, bool instant) {
    (void)instant;
    if (!sprite) return;
    auto l = sprite->gameObject()->GetComponent<UIEventListener>();
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type. A missing listener and a wrong type thus both count as no choice and clear the
    // selection.
    const std::string* name = l ? std::any_cast<std::string>(&l->parameter) : nullptr;
    SetValue(name ? std::optional<std::string>(*name) : std::nullopt);
    // The button shows the chosen picture; with no choice, none (not the earlier one).
    if (currentSprite) {
        currentSprite->SetSpriteName(name ? *name : std::string());
        currentSprite->MakePixelPerfect();
    }
}

// Unlike the sprite overload, this one leaves the button's picture alone when the row carries no
// name, though the selection is still cleared.
void UIPopupSpriteList::Select(Ref<UILabel> label, bool instant) {
    (void)instant;
    if (!label) return;
    auto l = label->gameObject()->GetComponent<UIEventListener>();
    const std::string* name = l ? std::any_cast<std::string>(&l->parameter) : nullptr;
    SetValue(name ? std::optional<std::string>(*name) : std::nullopt);
    if (name && currentSprite) {
        currentSprite->SetSpriteName(*name);
        currentSprite->MakePixelPerfect();
    }
    PlayClickSounds();
}

// --- texts -----------------------------------------------------------------------------

UIPopupSpriteListBase*& UIPopupSpriteLabelList::Current() { return currentList; }

void UIPopupSpriteLabelList::ApplyGradient(int index) {
    if (!useGradient || !currentLabel) return;
    // The index must exist in both colour lists. With three top and two bottom colours, index 2 is
    // logged and the label keeps the gradient it had.
    if (index < 0 || size_t(index) >= itemsColorTop.size() || size_t(index) >= itemsColorBottom.size()) {
        engine::LogErrorF("sprite label list: no gradient colours for item {}", index);
        return;
    }
    currentLabel->SetApplyGradient(true);
    currentLabel->SetGradientTop(itemsColorTop[size_t(index)]);
    currentLabel->SetGradientBottom(itemsColorBottom[size_t(index)]);
}

// Looks the selection up by text, so duplicates share the colours of the first: in {"A", "B", "A"}
// the last "A" gets index 0. A text that is not in the list becomes -1, which ApplyGradient logs
// and skips.
void UIPopupSpriteLabelList::UpdateGradient() {
    auto it = std::find(items.begin(), items.end(), mSelectedItem);
    if (useGradient) ApplyGradient(it == items.end() ? -1 : int(it - items.begin()));
}

// No value leaves the selection as it is, where the picture list would clear it. The label gets
// its text and gradient before the callbacks run, so a listener that reads the label sees the new
// choice.
void UIPopupSpriteLabelList::SetValue(std::optional<std::string> v) {
    if (!v) return;
    mSelectedItem = *v;
    if (currentLabel) {
        currentLabel->SetText(mSelectedItem);
        UpdateGradient();
    }
    TriggerCallbacks();
}

// A stored selection wins over the label's text here, the reverse of the picture list. Callbacks
// fire only by way of SetValue, so falling back to items[0] is silent. Without a label the
// selection is not touched at all.
void UIPopupSpriteLabelList::Start() {
    if (currentLabel) {
        if (mSelectedItem.empty()) mSelectedItem = currentLabel->text();
        if (!mSelectedItem.empty()) SetValue(mSelectedItem);
        else if (!items.empty()) mSelectedItem = items[0];
        UpdateGradient();
    }
    if (EventDelegate::IsValid(onSelectionChange)) {
        eventReceiver = {};
        functionName.clear();
    }
}

std::string UIPopupSpriteLabelList::Shown() const { return currentLabel ? currentLabel->text() : std::string(); }

Ref<UISprite> UIPopupSpriteLabelList::AddItem(int i, float bottom) {
    // The button's own picture serves as the background of the row; the item itself appears only
    // as text.
    auto s = ItemSprite(mChild, atlas, currentSprite ? currentSprite->spriteName() : std::string(), padding.x, bottom);
    auto lab = UITools::AddWidget<UILabel>(mChild);
    lab->SetPivot(UIWidget::Pivot::Center);
    if (currentLabel) {
        lab->SetBitmapFont(currentLabel->bitmapFont());
        lab->SetFontSize(currentLabel->fontSize());
        // Colour and distance matter only with an effect, so they are copied just when the
        // button's label has one.
        if (currentLabel->effectStyle() != UILabel::Effect::None) {
            lab->SetEffectStyle(currentLabel->effectStyle());
            lab->SetEffectColor(currentLabel->effectColor());
            lab->SetEffectDistance(currentLabel->effectDistance());
        }
    }
    // Sprite and label are siblings under mChild, so the label's place is worked out from the
    // sprite's. The sprite's pivot is its left edge and the label's its centre: at x 4 and width
    // 100 the label goes to x 54, one unit further along negative z.
    lab->transform()->SetLocalPosition(s->transform()->localPosition() + engine::Vector3{float(s->width()) / 2, 0, -1});
    lab->SetText(items[size_t(i)]);
    if (useGradient) {
        // Too few colours cost the row only its gradient; it is logged and still added.
        if (size_t(i) < itemsColorTop.size() && size_t(i) < itemsColorBottom.size()) {
            lab->SetApplyGradient(true);
            lab->SetGradientTop(itemsColorTop[size_t(i)]);
            lab->SetGradientBottom(itemsColorBottom[size_t(i)]);
        } else {
            engine::LogErrorF("sprite label list: no gradient colours for item {}", i);
        }
    }
    auto l = UIEventListener::Get(s->gameObject());
    l->onPress = [this](Ref<engine::GameObject> go, bool pressed) { OnItemPress(go, pressed); };
    // The row carries its index as an int, not its text, and Select casts to exactly that type.
    l->parameter = i;
    UITools::AddWidgetCollider(s->gameObject());
    // Sprite and label are appended together, so equal positions in the two lists belong to the
    // same row.
    mSpriteList.push_back(s);
    mLabelList.push_back(lab);
    opened_.push_back(s);
    opened_.push_back(lab);
    return s;
}

void UIPopupSpriteLabelList::OnItemPress(Ref<engine::GameObject> go, bool isPressed) {
    if (isPressed && go) Select(go->GetComponent<UISprite>(), false);
}

void UIPopupSpriteLabelList::Select(Ref<UISprite> sprite, bool instant) {
    (void)instant;
    if (!sprite) return;
    auto l = sprite->gameObject()->GetComponent<UIEventListener>();
    const int* index = l ? std::any_cast<int>(&l->parameter) : nullptr;
    // The index dates from when the row was built, so it is checked against the items of now:
    // index 4 with three items left is ignored, and the list stays open.
    if (!index || *index < 0 || size_t(*index) >= items.size()) return;
    SetValue(items[size_t(*index)]);
    if (ActionString) ActionString(mSelectedItem);
    PlayClickSounds();
    // The callbacks above may have closed the list already, hence the test.
    if (isOpen()) Close();
}
