#pragma once
// The fashion expiry tip of the tips layer: the player's character dressed in given fashion
// pieces, turned by dragging, with a close button and (unless shown model-only) a buy button
// that follows a fixed panel link.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/ModelEquipInfo.h"

class GuiModelBag;
class UIButton;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ToolFashionDue : public engine::Behaviour, public FashionDueTipCalls {
public:
    // Without show closes the tip; with it dresses the model in the pieces and shows the tip
    // (the buy part hidden when onlyModel).
    void ShowFahison(bool show, const std::vector<int>* fashionIds, bool onlyModel) override;
    // Wires the buttons and the drag area on the first showing.
    void Init();
    void SetFashion(const std::vector<int>& fashionId);
    void OnClickClose();
    void OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    void OnClickBuy();

    // The look of the main player with those pieces put on, by their fashion types; ids without
    // a row and types that show no part here change nothing.
    static ModelEquipInfo DressedLook(ModelEquipInfo look, const std::vector<int>& fashionIds);

    engine::Ref<engine::GameObject> Other;
    engine::Ref<UITexture> TitleTxt;
    engine::Ref<UIButton> Closebtn;
    engine::Ref<UIButton> BuyBtn;
    engine::Ref<UILabel> BuyLab;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> BgBoxCollider;
    engine::Ref<engine::Transform> _modelChild;
    bool _first = true;
};
