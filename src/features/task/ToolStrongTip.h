#pragma once
// The tip of the ways to become stronger: one button per current growth suggestion of the role,
// each running the suggestion's link and closing the tips layer. The tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class IStrong;
class UIButton;
class UIGrid;
class UIScrollView;
class UISprite;
class UIToolTipManager;
namespace engine {
class GameObject;
}

class ToolStrongTip : public engine::Behaviour, public StrongTipCalls {
public:
    // Above this many suggestions the list scrolls and the background stops growing.
    static constexpr int32_t kShownRows = 3;
    static constexpr int32_t kRowHeight = 70, kBgEdge = 28, kBgMax = 263;

    engine::Ref<UIToolTipManager> Father;
    engine::Ref<engine::GameObject> BtnObj;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UISprite> Bg;
    engine::Ref<UIScrollView> ScrollView;
    std::vector<engine::Ref<UIButton>> Btns;
    int32_t TestCount = 0;

    // A show takes the role's suggestion list and lays out one button per suggestion.
    void ShowStrongTip(bool show) override;
    void SetBtn(int32_t count);
    void SetBg(int32_t count);
    void SetData(const std::vector<std::shared_ptr<IStrong>>* list);
    void Test();
};
