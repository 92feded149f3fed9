#pragma once
// One transformation button of the multiplayer battle page: the transformation's face, lit while
// a use is left and blue once spent; a tap asks the battle to transform.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UISprite;
struct T_base_transform;
namespace engine {
class GameObject;
}

class transformIconTeam : public engine::Behaviour {
public:
    void Start() override;
    void SetData(int32_t TranId);
    void SetCount(int32_t count);
    int32_t TranId() const {
        CORV_HOTFIX_HOOK(int32_t, "__transformIconTeam__TranId_Int32__Delegate", this);
        return _tempTranId;
    }
    void OnClickBianShen(engine::Ref<engine::GameObject> go);

    engine::Ref<UISprite> angrySlider;  // also the tap target
    engine::Ref<UISprite> angryBg1;
    engine::Ref<UISprite> angryBg2Face;
    engine::Ref<engine::GameObject> transformEffect;
    int32_t _tempTranId = 0;
    int32_t _count = 0;
    const T_base_transform* _cof = nullptr;

private:
    void SetIcon();
};
