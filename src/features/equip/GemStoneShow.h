#pragma once
// The widgets of one gem row of a selection list: the row's button, the item view of its child
// "GemItem" and the labels of its children "name" and "Addition".
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class GemStoneShow {
public:
    // Takes the widgets of a row made from the list's row template; missing parts stay empty.
    static GemStoneShow FromRow(engine::Ref<engine::GameObject> row);

    engine::Ref<GuiBagItem> item;
    engine::Ref<UIButton> GemStoneItemBtn;
    engine::Ref<UILabel> GemStoneName;
    engine::Ref<UILabel> Addition;
};
