#pragma once
// A drop-down on a button that chooses a text: every choice is the button's background sprite
// with a label over it, and the choice is written on the button's label.
#include "engine/math/Color.h"
#include "ui/widgets/UIPopupSpriteListBase.h"

class UIPopupSpriteLabelList : public UIPopupSpriteListBase {
public:
    // The list whose change callbacks are running.
    static UIPopupSpriteLabelList* current() { return static_cast<UIPopupSpriteLabelList*>(currentList); }
    static inline UIPopupSpriteListBase* currentList = nullptr;

    void SetValue(std::optional<std::string> v);
    void Start() override;
    void Select(engine::Ref<UISprite> sprite, bool instant);
    void UpdateGradient();

    engine::Ref<UILabel> currentLabel;
    bool useGradient = false;
    std::vector<engine::Color> itemsColorTop;
    std::vector<engine::Color> itemsColorBottom;
    std::vector<engine::Ref<UILabel>> mLabelList;
    std::function<void(const std::string&)> ActionString;

protected:
    UIPopupSpriteListBase*& Current() override;
    engine::Ref<UISprite> AddItem(int i, float bottom) override;
    std::string Shown() const override;
    void OnItemPress(engine::Ref<engine::GameObject> go, bool isPressed) override;
    void ClearLists() override {
        mSpriteList.clear();
        mLabelList.clear();
    }

private:
    void ApplyGradient(int index);
};
