#pragma once
// A drop-down on a button that chooses a picture: each item is a sprite name of one atlas and
// the choice goes onto the button's sprite.
#include "ui/widgets/UIPopupSpriteListBase.h"

class UIPopupSpriteList : public UIPopupSpriteListBase {
public:
    // The list whose change callbacks are running.
    static UIPopupSpriteList* current() { return static_cast<UIPopupSpriteList*>(currentList); }
    static inline UIPopupSpriteListBase* currentList = nullptr;

    void SetValue(std::optional<std::string> v);
    void Start() override;
    void Select(engine::Ref<UISprite> sprite, bool instant);
    void Select(engine::Ref<UILabel> label, bool instant);

protected:
    UIPopupSpriteListBase*& Current() override;
    engine::Ref<UISprite> AddItem(int i, float bottom) override;
    std::string Shown() const override;
    void OnItemPress(engine::Ref<engine::GameObject> go, bool isPressed) override;
};
