#pragma once
// A refine detail row (its list object, name and text) of the set pages' templates; nothing
// fills it yet.
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

struct ShowWashDetail {
    engine::Ref<engine::GameObject> list;
    engine::Ref<UILabel> name;
    engine::Ref<UILabel> Label;
};
