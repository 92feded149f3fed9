#pragma once
// A scene trigger of a main-quest mission: the main player walking in loses his input, is walked
// to a fixed distance from the trigger's centre, and the trigger's cutscene starts; input comes
// back and the trigger's model goes.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class BaseController;
namespace engine {
class GameObject;
}

class TaskTimeLineTrigger : public engine::Behaviour {
public:
    int guid = 0;
    std::string timelineName;
    float pox_x = 0, pox_z = 0;
    engine::Ref<BaseController> mbc;
    engine::Ref<BaseController> bc;
    engine::Vector3 vec;
    bool isOne = true;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    // The point at distance dis from first on the line toward second.
    static engine::Vector2 GoalPoint(engine::Vector2 first, engine::Vector2 second, float dis);
    // Distance from the centre the player of a career is walked to.
    static float GoalDistance(int career) {
        CORV_HOTFIX_HOOK(float, "__TaskTimeLineTrigger__GoalDistance_Int32_Single__Delegate", nullptr, career);
        return career == 3 ? 2.4f : 3.0f;
    }
    void DestroyEvent();
    // Fills (or adds) the trigger of a loaded marker model.
    static void Fill(engine::Ref<engine::GameObject> model, int modelGuid, const std::string& timeline);

private:
    engine::Ref<BaseController> MainCharacterIn(engine::Collider& other) const;
    engine::Vector3 Centre() const;
};
