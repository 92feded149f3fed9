#pragma once
// One marriage title row: its icon, the lock-stage and closeness requirements coloured by whether
// they are met, and the progress towards them.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_title;
class PadBase;
class UILabel;
class UIProgressBar;
class UISprite;

class MarryTitle : public engine::Behaviour {
public:
    void Init(const T_base_title& title);
    void SetInfo(const T_base_title& title, int32_t upstage, int32_t loveValue);
    // The progress of a row: each requirement, capped at its value, counts for half.
    static float Progress(int32_t upstage, int32_t lockNeed, int32_t loveValue, int32_t loveNeed);

    engine::Ref<PadBase> Father;
    engine::Ref<UISprite> TitleBg;
    engine::Ref<UILabel> Desc;
    engine::Ref<UIProgressBar> Slider;
    engine::Ref<UILabel> SliderLab;
    bool _first = true;
};
