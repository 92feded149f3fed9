#pragma once
// The chooser of the three allocation plans: hovering over a plan selects it, a tap on the
// selected plan asks the server to switch to it, a tap beside the list closes it.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class AddPointPlan;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class AddPointPlanControl : public engine::Behaviour {
public:
    void Awake() override;

    void SetBg(int32_t count, int32_t openCount);
    void SetSelectType(int32_t type);
    void OnHowver(engine::Ref<engine::GameObject> plan, bool state);
    void OnClick(engine::Ref<engine::GameObject> plan);
    void Close(engine::Ref<engine::GameObject> go);

    std::vector<engine::Ref<AddPointPlan>> Plans;
    engine::Ref<UILabel> CurPlanLabel;
    int32_t EachHeight = 35;
    engine::Ref<UISprite> Bg;
    engine::Ref<engine::GameObject> BoxGameObject;

private:
    AddPointPlan* PlanOf(const engine::Ref<engine::GameObject>& go) const;
};
