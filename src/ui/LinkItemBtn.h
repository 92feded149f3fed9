#pragma once
// One button of the link-function tip.
#include "engine/object/Ref.h"

class UIButton;
class UILabel;

struct LinkItemBtn {
    engine::Ref<UIButton> LinkBtn;
    engine::Ref<UILabel> LinkText;
};
