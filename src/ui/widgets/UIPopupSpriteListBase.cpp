/*
 * Opens and closes the drop-down column and reports value changes. OnClick creates mChild beside
 * the button, has the derived class's AddItem fill it from top to bottom, then animates and places
 * it; a further click or loss of selection leads to Close. mChild doubles as the open state.
 */
#include "ui/widgets/UIPopupSpriteListBase.h"

#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "uikit/TweenColor.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIPlaySound.h"
#include "uikit/UICamera.h"
#include "uikit/UIKeyNavigation.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"

using engine::Ref;

// Event handling is the inverse of key navigation being enabled; without that component it is
// always on and the setter does nothing.
bool UIPopupSpriteListBase::handleEvents() const {
    auto nav = gameObject()->GetComponent<UIKeyNavigation>();
    return !nav || !nav->enabled();
}

void UIPopupSpriteListBase::SetHandleEvents(bool on) {
    if (auto nav = gameObject()->GetComponent<UIKeyNavigation>()) nav->SetEnabled(!on);
}

// The guard stops a callback that changes this list's value from triggering itself again. The
// previous list is put back afterwards, so callbacks of two lists of one class can nest. The
// receiver gets its message only when there is no valid delegate.
void UIPopupSpriteListBase::TriggerCallbacks() {
    UIPopupSpriteListBase*& current = Current();
    if (current == this) return;
    UIPopupSpriteListBase* old = current;
    current = this;
    if (EventDelegate::IsValid(onSelectionChange)) {
        EventDelegate::Execute(onSelectionChange);
    } else if (eventReceiver && !functionName.empty()) {
        engine::SendMessage(eventReceiver, functionName, std::any(mSelectedItem),
                            engine::SendMessageOptions::DontRequireReceiver);
    }
    Current() = old;
}

void UIPopupSpriteListBase::OnSelect(bool selected) {
    if (!selected) Close();
}

// The present colour is the tween's goal, so set the final colour before calling.
void UIPopupSpriteListBase::AnimateColor(UIWidget& w) {
    const engine::Color c = w.color();
    w.SetColor(engine::Color(c.r, c.g, c.b, 0));
    TweenColor::Begin(w.gameObject(), animSpeed, c)->method = UITweener::Method::EaseOut;
}

void UIPopupSpriteListBase::AnimatePosition(UIWidget& w, bool placeAbove, float bottom) {
    const engine::Vector3 target = w.transform()->localPosition();
    w.transform()->SetLocalPosition(placeAbove ? engine::Vector3{target.x, bottom, target.z}
                                               : engine::Vector3{target.x, 0, target.z});
    TweenPosition::Begin(w.gameObject(), animSpeed, target)->method = UITweener::Method::EaseOut;
}

void UIPopupSpriteListBase::AnimateScale(UIWidget& w, bool placeAbove, float bottom) {
    (void)bottom;
    const float height = float(w.height());
    // With border 5 and height 40 the widget starts at scale 0.25; the test avoids dividing by
    // zero.
    w.transform()->SetLocalScale({1, height != 0 ? mBgBorder * 2 / height : 0, 1});
    TweenScale::Begin(w.gameObject(), animSpeed, {1, 1, 1})->method = UITweener::Method::EaseOut;
    if (placeAbove) {
        const engine::Vector3 pos = w.transform()->localPosition();
        w.transform()->SetLocalPosition({pos.x, pos.y - height + mBgBorder * 2, pos.z});
        TweenPosition::Begin(w.gameObject(), animSpeed, pos)->method = UITweener::Method::EaseOut;
    }
}

void UIPopupSpriteListBase::Animate(UIWidget& w, bool placeAbove, float bottom) {
    AnimateColor(w);
    AnimatePosition(w, placeAbove, bottom);
}

void UIPopupSpriteListBase::PlayClickSounds() {
    for (const auto& s : gameObject()->GetComponents<UIPlaySound>())
        if (s->trigger == UIPlaySound::Trigger::OnClick) UITools::PlaySound(s->audioClip, s->volume, 1);
}

// A click on an open list closes it, and so does one on a list that is disabled, inactive or
// without atlas or items.
void UIPopupSpriteListBase::OnClick() {
    if (!enabled() || !gameObject()->activeInHierarchy() || isOpen() || !atlas || items.empty()) {
        Close();
        return;
    }
    ClearLists();
    opened_.clear();
    if (!mPanel) {
        mPanel = UITools::FindInParents<UIPanel>(gameObject());
        if (!mPanel) return;
    }
    SetHandleEvents(true);
    // The box is measured in the parent's space because the column becomes the parent's child, not
    // the button's.
    auto parent = transform()->parent();
    const engine::Bounds box = UIMath::CalculateRelativeWidgetBounds(parent ? parent.get() : transform().get(),
                                                                     transform().get());
    mChild = engine::GameObject::Create("Drop-down List", parent);
    mChild->SetLayer(gameObject()->layer());
    mChild->transform()->SetLocalPosition(box.min());
    mChild->transform()->SetLocalRotation(engine::Quaternion::identity());
    mChild->transform()->SetLocalScale(engine::Vector3::one());

    const float h = currentSprite ? float(currentSprite->height()) : 0;
    const std::string sel = currentSprite ? Shown() : std::string();
    const int n = int(items.size());
    // Counts the gaps between items, one fewer when the selected item is hidden, so bottom ends at
    // the last item rather than past it. Three items of height 30 without padding, under a sprite
    // of height 40, sit at -20, -50 and -80.
    int steps = showSelf ? n - 1 : n - 2;
    float bottom = -padding.y - h / 2;
    for (int i = 0; i < n; ++i) {
        if (!showSelf && items[size_t(i)] == sel) continue;
        Ref<UISprite> s = AddItem(i, bottom);
        if (steps > 0) {
            --steps;
            bottom -= float(s->height()) + everyItemPadding.y;
        }
    }
    bool placeAbove = position == Position::Above;
    // A button in the lower half of the view opens upwards; without a camera the list opens
    // downwards.
    if (position == Position::Auto)
        if (auto cam = UICamera::FindCameraForLayer(gameObject()->layer()))
            placeAbove = cam->WorldToViewportPoint(transform()->position()).y < 0.5f;
    if (isAnimated)
        for (const auto& w : opened_) {
            AnimateColor(*w);
            AnimatePosition(*w, placeAbove, bottom);
        }
    // Needs the final bottom, so it follows the loop. With bottom -80, h 40, no padding and box
    // top 20 the column moves to 120, which puts the last item at 40, half a sprite above the box.
    if (placeAbove)
        mChild->transform()->SetLocalPosition({box.min().x, padding.y + h / 2 + (box.max().y - bottom), box.min().z});
    if (onClickCompleted) onClickCompleted(true);
}

// The callback gets false on every call, even when nothing was open.
void UIPopupSpriteListBase::Close() {
    if (mChild) {
        ClearLists();
        opened_.clear();
        SetHandleEvents(false);
        if (isAnimated) {
            for (const auto& w : mChild->GetComponentsInChildren<UIWidget>(false)) {
                const engine::Color c = w->color();
                TweenColor::Begin(w->gameObject(), animSpeed, engine::Color(c.r, c.g, c.b, 0))->method =
                    UITweener::Method::EaseOut;
            }
            // The column outlives this call by animSpeed while it fades, so its colliders are
            // switched off to keep fading items from being clicked.
            for (const auto& c : mChild->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
            engine::Destroy(mChild.get(), animSpeed);
        } else {
            engine::Destroy(mChild.get());
        }
        // Cleared at once, so isOpen is false during the fade and a new click can build a fresh
        // column.
        mChild = {};
    }
    if (onClickCompleted) onClickCompleted(false);
}
