#pragma once
// The function-open presentation: a card with the feature's icon, name and description grows
// in, then (after 2 s or a tap) flies to the feature's icon on the main screen, optionally
// followed by a short label of the feature at the icon; then the caller's done action runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TweenPosition;
class TweenScale;
class UIAtlas;
class UILabel;
class UISprite;
struct T_base_menu_authority;

class UIToolOpenFunction : public engine::Behaviour {
public:
    // Three integers "x,y,z"; any other number of parts gives zero.
    static engine::Vector3 GetPosition(const std::string& vec);

    void Start() override;
    void PlayEffect(const T_base_menu_authority& data, engine::Ref<engine::Transform> target, std::function<void()> action);
    void OnClickMask(engine::Ref<engine::GameObject> go);
    // The flight to the target (the timer's and the tap's).
    void PlayAnimPos();

    std::vector<std::shared_ptr<UIAtlas>> Atlas;
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> Des;
    engine::Ref<UISprite> Icon;
    engine::Ref<engine::Transform> tempTrans;
    engine::Ref<TweenScale> AnimScale;
    engine::Ref<TweenPosition> AnimPos;
    engine::Ref<engine::GameObject> Mask;
    bool ClickMask = false;
    engine::Ref<engine::GameObject> Star;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<engine::Transform> Effect;
    engine::Ref<engine::Transform> Target;
    std::function<void()> Done;
    const T_base_menu_authority* FlyData = nullptr;
    engine::Ref<TweenScale> AppAnim;
    engine::Ref<UISprite> TempSp;
    engine::Ref<UILabel> TempLab;

private:
    void OnFlown();
    void PlayAppAnim();
    void Finish();
    uint32_t flyTimer_ = 0;
};
