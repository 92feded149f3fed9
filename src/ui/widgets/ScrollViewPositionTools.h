#pragma once
// Carousel entries: an entry grows and is drawn in front while it passes the middle of the
// screen (horizontal), or grows and fades with its distance from the middle (vertical wheel of
// labels). ScrollViewPositionToolsNew does nothing.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIWidget;
class UILabel;
namespace engine {
class Transform;
}

class ScrollViewPositionTools : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> thisTrs;
    float CurrentX = 0;
    float LeftBound = -0.8f;
    float RightRound = 0.8f;
    float ScaleRate = 0.4f;
    engine::Vector3 Vec3{0.7f, 0.7f, 0.7f};
    float CurrentXCenter = 0;
    float HalfBound = 0;
    float RateChange = 0;
    std::vector<engine::Ref<UIWidget>> currentWidgets;
    std::vector<int> CurrentDepth;
};

class ScrollViewPositionToolsTeamLv : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> thisTrs;
    float CurrentX = 0;
    float LeftBound = -0.8f;
    float RightRound = 0.8f;
    float ScaleRate = 0.4f;
    engine::Vector3 Vec3{1, 1, 1};
    float CurrentXCenter = 0;
    float HalfBound = 0;
    float RateChange = 0;
    engine::Ref<UILabel> _thisTrsLab;
};

class ScrollViewPositionToolsNew : public engine::Behaviour {};
