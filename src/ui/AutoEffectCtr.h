#pragma once
// The animated "auto-play" label: cycles its dots while enabled.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class AutoEffectCtr : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<UILabel> lab;
    bool run = false;
    float waitTime = 0.4f;
    float currentTime = 0;
    int index = 0;
};
