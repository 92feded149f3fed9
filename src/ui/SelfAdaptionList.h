#pragma once
// A list background that grows with its row count: two values per row on the left, one
// label per value on the right.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UISprite;
namespace engine {
class GameObject;
}

class SelfAdaptionList : public engine::Behaviour {
public:
    void InitList(int count, int spacing);
    void SetBgList();
    void SetAddSprite();
    void SetLabelAcitve();

    engine::Ref<UISprite> Bg;
    engine::Ref<engine::GameObject> ListParent;
    engine::Ref<engine::GameObject> ValueParent;
    float Spacing = 43;
    int Count = 0;
};
