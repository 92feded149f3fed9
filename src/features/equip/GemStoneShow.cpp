/*
 * Collects the widgets of one gem row into a plain value object. The button comes from the row
 * itself, the rest from named children, each looked up once.
 */
#include "features/equip/GemStoneShow.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

namespace {

template <class T>
engine::Ref<T> ChildComponent(const engine::Ref<engine::GameObject>& row, std::string_view name) {
    // The row must not be null here; FromRow returns early for that. A missing child gives an
    // empty reference, not an error.
    engine::Ref<engine::Transform> child = row->transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : engine::Ref<T>{};
}

}  // namespace

GemStoneShow GemStoneShow::FromRow(engine::Ref<engine::GameObject> row) {
    CORV_HOTFIX_HOOK(GemStoneShow, "__GemStoneShow__FromRow_GameObject_GemStoneShow__Delegate", nullptr, row);
    GemStoneShow show;
    if (!row) return show;
    show.GemStoneItemBtn = row->GetComponent<UIButton>();
    show.item = ChildComponent<GuiBagItem>(row, "GemItem");
    show.GemStoneName = ChildComponent<UILabel>(row, "name");
    show.Addition = ChildComponent<UILabel>(row, "Addition");
    return show;
}
