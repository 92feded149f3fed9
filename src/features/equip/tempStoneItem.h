#pragma once
// One row of the inlay page's list of gems that fit the chosen hole: the gem, its attribute
// lines and how many the player holds; a touch inlays it.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;

class tempStoneItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab;
    engine::Ref<UILabel> ProLab;
    engine::Ref<GuiBagItem> item;
    int32_t _pos = 0;
    int32_t _index = 0;
    int32_t _gemid = 0;
    int32_t _backPackId = 0;

    // Nothing changes for a gem the item table lacks.
    void SetData(int32_t pos, int32_t index, int32_t gemid, int32_t num);
    // Asks the server to put the gem's first stack into the hole.
    void OnClick();
};
