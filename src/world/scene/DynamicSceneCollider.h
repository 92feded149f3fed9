#pragma once
// The trigger collider of a map trigger: marks the trigger as passed and changes the camera
// view for the trigger kinds that ask for it.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/object/Behaviour.h"

struct T_base_map_trigger;

class DynamicSceneCollider : public engine::Behaviour {
public:
    int32_t DymicSceneTriggerID = 0;
    const T_base_map_trigger* trigger = nullptr;
    // Whether each trigger counts as passed; kept for the process.
    inline static std::map<int32_t, bool> TriggerStateDic;

    // The camera change the trigger asks for (the camera rig applies it).
    struct ChangeView {
        float x = 0, y = 0, distance = 0, time = 0;
    };
    inline static std::function<void(const ChangeView&)> changeView;
    inline static std::function<void(float time)> smoothToDefault;

    void Init(int32_t dynamicTriggerId);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    bool PredecessorPassed() const;
};
