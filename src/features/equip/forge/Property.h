#pragma once
// One attribute row of a forging page: the attribute's icon and name, its value now and after the
// operation, and the arrow between the two columns. The pages hold lists of them, filled from
// their templates.
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

struct Property {
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<UISprite> ProIcon;
    engine::Ref<UILabel> ProName;
    engine::Ref<UILabel> ProNum;
    engine::Ref<UILabel> ProNextName;
    engine::Ref<UILabel> ProNextNum;
    engine::Ref<engine::GameObject> Arrw;
};

CORV_STRUCT(Property, engine::Member("Obj", &Property::Obj), engine::Member("ProIcon", &Property::ProIcon),
            engine::Member("ProName", &Property::ProName), engine::Member("ProNum", &Property::ProNum),
            engine::Member("ProNextName", &Property::ProNextName), engine::Member("ProNextNum", &Property::ProNextNum),
            engine::Member("Arrw", &Property::Arrw));
