#pragma once
// One row of the G-hua page's material list: a point item with its name, point value and owned
// count; a tap hands the row to the page.
#include <cstdint>
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UILabel;
namespace engine {
class GameObject;
}

class tempGhuaItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ItemBtn;
    engine::Ref<UILabel> NameLab;
    engine::Ref<UILabel> ProLab;
    engine::Ref<GuiBagItem> _item;
    std::function<void(tempGhuaItem&)> ActionOnClick;
    // The item id shown (0 before the first SetData with a known item).
    int32_t ItemId = 0;

    engine::Ref<GuiBagItem> BagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__tempGhuaItem__BagItem_GuiBagItem__Delegate", this);
        return _item;
    }

    void Start() override;
    void SetData(int32_t gemid, int32_t num);
    void SetOnClickAction(std::function<void(tempGhuaItem&)> action);
    void OnClickItem();
};
