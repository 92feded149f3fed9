#pragma once
// Two sprites a template shows grey from the start.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UISprite;

class setgrey : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<UISprite> a;
    engine::Ref<UISprite> c;
};
