#pragma once
// A row of the awakening list that the set pages' templates carry; nothing fills it yet.
#include <cstdint>

#include "engine/object/Ref.h"

class UILabel;
class UISprite;

struct ShowAwaking {
    int32_t Level = 0;
    engine::Ref<UILabel> AddtionLevel;
    engine::Ref<UILabel> AddtionName;
    engine::Ref<UILabel> AddtionValue;
    engine::Ref<UISprite> LockSprite;
};
