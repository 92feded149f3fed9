#pragma once
// The fountain's sound volume of a map scene: while something stands in the trigger volume on
// this object the looping "fountain" sound plays under its own usage key. Entering again
// before leaving keeps the sound that plays; the first exit stops it (no count is kept).
#include "engine/object/Behaviour.h"

class BoxColliderTrigger : public engine::Behaviour {
public:
    static constexpr const char* kUsage = "Fountain";
    static constexpr const char* kAudioName = "fountain";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
