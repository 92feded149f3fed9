#pragma once
// What the picture and the text drop-downs share: the button's sprite, the atlas, the items,
// the value with its change callbacks or receiver message, the open column and its closing.
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIWidgetContainer.h"

class UIAtlas;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
namespace engine {
class GameObject;
}

class UIPopupSpriteListBase : public UIWidgetContainer, public UIEventReceiver {
public:
    enum class Position { Auto = 0, Above = 1, Below = 2 };
    using OnClickCompleted = std::function<void(bool isOpen)>;

    const std::string& value() const { return mSelectedItem; }
    const std::string& selection() const { return mSelectedItem; }
    bool isOpen() const { return bool(mChild); }
    bool handleEvents() const;
    void SetHandleEvents(bool on);
    void Close();
    void OnSelect(bool selected) override;
    void OnClick() override;
    void AnimateColor(UIWidget& w);
    void AnimatePosition(UIWidget& w, bool placeAbove, float bottom);
    // Grows w from the border's height; bottom is not used (opening does not use this one).
    void AnimateScale(UIWidget& w, bool placeAbove, float bottom);
    void Animate(UIWidget& w, bool placeAbove, float bottom);

    engine::Ref<UISprite> currentSprite;
    float animSpeed = 0.15f;
    std::shared_ptr<UIAtlas> atlas;
    bool showSelf = true;
    Position position = Position::Auto;
    std::vector<std::string> items;
    engine::Vector2 padding{0, 0};
    engine::Vector2 everyItemPadding{0, 0};
    bool isAnimated = true;
    std::vector<EventDelegate> onSelectionChange;
    std::string mSelectedItem;
    engine::Ref<UIPanel> mPanel;
    engine::Ref<engine::GameObject> mChild;
    std::vector<engine::Ref<UISprite>> mSpriteList;
    float mBgBorder = 0;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string functionName = "OnSelectionChange";
    OnClickCompleted onClickCompleted;

protected:
    // The click sounds of the list's object, each at its own volume and pitch 1.
    void PlayClickSounds();
    // The list whose change callbacks are running (per class).
    virtual UIPopupSpriteListBase*& Current() = 0;
    void TriggerCallbacks();
    // Adds item i's widgets at (padding.x, bottom, -1) and returns the sprite.
    virtual engine::Ref<UISprite> AddItem(int i, float bottom) = 0;
    // The value as the button shows it.
    virtual std::string Shown() const = 0;
    virtual void OnItemPress(engine::Ref<engine::GameObject> go, bool isPressed) = 0;
    virtual void ClearLists() { mSpriteList.clear(); }
    std::vector<engine::Ref<UIWidget>> opened_;
};
