#pragma once
// One active-skill cell of the model view: the skill icon and an arrow when the next level can
// be bought now; a tap opens the active-skill upgrade popup.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Transform;
class UISprite;
struct T_base_transform_skill;

class tempTransformZDSkill : public engine::Behaviour {
public:
    void Init();
    void SetInfo(const T_base_transform_skill* row);
    // The next level's row: the row right after row's in file order when of the same base skill.
    static const T_base_transform_skill* GetNextConfig(const T_base_transform_skill* row);
    void UpdateState();

    // --- bound in the template ---
    engine::Ref<Pad_Transform> Parent;
    engine::Ref<UISprite> Icon;
    engine::Ref<engine::GameObject> Up;

    // --- state ---
    const T_base_transform_skill* Config = nullptr;
    const T_base_transform_skill* NextConfig = nullptr;
    bool _firstSet = true;

private:
    void OnTap();
};
