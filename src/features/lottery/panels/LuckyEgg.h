#pragma once
// One egg of the lucky egg panel: its sprite by state, and a tap on an unbroken egg asks the
// panel to smash it (UI message SmashEgg with its type, its number and count 1).
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UISprite;

class LuckyEgg : public engine::Behaviour {
public:
    enum class EggType : int32_t { none = 0, normal = 1, golden = 2, normalBreak = 3, goldenBreak = 4 };

    void Init();
    void SetEgg(int32_t index, int32_t state);
    void OnClickEgg();

    EggType _eggType = EggType::none;
    int32_t Index = 0;
    engine::Ref<UISprite> EggSprite;
    engine::Ref<UIButton> EggBtn;
};
