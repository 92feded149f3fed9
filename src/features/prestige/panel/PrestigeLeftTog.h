#pragma once
// One realm group as a collapsible header with one row per sub-realm: the group's lock, its
// rows marked active or current, and the expansion of the row block.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class BoxCollider;
}
class TweenScale;
class UIButton;
class UILabel;
class UIPlayTween;
class UISprite;
struct PrestigeGroupData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PrestigeLeftTog : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> LockName;
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<engine::GameObject> NotSelectObj;
    engine::Ref<engine::GameObject> LockGameobject;
    engine::Ref<engine::GameObject> Child;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<UISprite> Bg;
    engine::Ref<TweenScale> ChildScale;
    engine::Ref<UIPlayTween> Tween;
    engine::Ref<UIButton> LockBtn;
    engine::Ref<engine::BoxCollider> TweenBoxCollider;

    float _height = 48;
    bool _showChild = false;
    bool _firstSet = true;

    void SetLeftTog(const PrestigeGroupData& data, bool reset, int idx);
    void InitEvent();
    void SetLock(bool locked);
    void SetBg(int count);
    engine::Ref<engine::GameObject> GenerateObj();
    void OnClickTog();
    void OnClickLock();
};
