#pragma once
// One level tier of the investment page: the amount the plan pays back at that level, the level
// condition, and the claim button by the tier's state in the hub's data.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UILabel;
struct T_base_level_invest;
namespace engine {
class GameObject;
}

class tempLvlInvest : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const T_base_level_invest& data);
    void UpdateState();
    void OnClickFunBtn();

    engine::Ref<engine::GameObject> LvlLab;
    engine::Ref<UILabel> ExtLab;
    engine::Ref<UILabel> LimitLab;
    engine::Ref<UILabel> DesLab;
    engine::Ref<UILabel> MoneyLab;
    engine::Ref<UILabel> ExtMoneyLab;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<engine::GameObject> HaveReceive;
    engine::Ref<UILabel> FunBtnLab;
    const T_base_level_invest* Config = nullptr;
};
