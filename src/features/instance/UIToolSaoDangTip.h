#pragma once
// The sweep result tip: one row per swept run (or one for a tower sweep), scrolled upward by
// itself; the confirm button closes it and runs the close action once. The tips layer reaches it
// through ui/tips/FeatureTipCalls.h.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/SaoDangData.h"
#include "ui/tips/FeatureTipCalls.h"

class ItemsPanle;
class TweenPosition;
class UIGrid;
class UILabel;
namespace engine {
class Transform;
}

class UIToolSaoDangTip : public engine::Behaviour, public SaoDangTipCalls {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> buttonLab;
    engine::Ref<ItemsPanle> tempItem;
    engine::Ref<engine::Transform> award_items_parent;
    engine::Ref<UIGrid> items_Grid;

    engine::Ref<TweenPosition> tweenPos;
    // A copy: a caller's list may be a local of its own (the tower sweep's is).
    std::vector<SaoDangData> CacheAwards;
    std::function<void()> OnPanelCloseAc;
    std::vector<engine::Ref<ItemsPanle>> award_items;

    void Awake() override;
    // One row per run of awards; closeAc, when set, runs at the close.
    void ShowAwardItemWindow(const std::vector<SaoDangData>* awards, std::function<void()> closeAc) override;
    void Show(bool isShow) override;
    engine::Ref<ItemsPanle> CreateItem(engine::Ref<engine::Transform> parent);
    void OnClickClose();
};
