#pragma once
// The ranking list's wrap list hook: rows coming into view are filled by the ranking page.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIWrapContent;

class PvpRankWrap : public engine::Behaviour {
public:
    engine::Ref<UIWrapContent> Warp;

    void Start() override;
    // Left to the hot-fix layer.
    void Update() override;
    // A recycled row came into view at realIndex (0, -1, -2, ...): the ladder row |realIndex|.
    void DragItem(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex);
};
