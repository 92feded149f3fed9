#pragma once
// A comparison row (attribute, value now, value next, up or down mark) of the set pages'
// templates; nothing fills it yet.
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

struct ShowEachDetails {
    engine::Ref<UILabel> Addtionname;
    engine::Ref<UILabel> NowEquipAddtionInfo;
    engine::Ref<UILabel> NextEquipAddtionInfo;
    engine::Ref<UISprite> upOrDown;
};
