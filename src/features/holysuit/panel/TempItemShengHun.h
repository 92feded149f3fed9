#pragma once
// One holy-soul row of the holy-soul page: the item, how many the player owns, how many were
// used against the limit (text and bar), the attributes those uses gave and a use button that
// uses one from the bag. The row only asks; the new counts come back through the page.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;
class UIProgressBar;
class UISprite;
namespace engine {
class GameObject;
}

class TempItemShengHun : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<UISprite> Bg;
    engine::Ref<GuiBagItem> ItemBag;
    engine::Ref<UILabel> PopNum;
    engine::Ref<UIProgressBar> ProgressBar;
    engine::Ref<UILabel> ProgressNum;
    engine::Ref<UILabel> ProArrLab;
    engine::Ref<engine::GameObject> BtnObj;
    engine::Ref<UILabel> BtnName;

    // Base attributes of one item (attribute id -> value), in the item's PRO order.
    std::optional<std::vector<std::pair<int32_t, int32_t>>> ProArr;
    int32_t _itemId = 0;
    int32_t _itemMaxValue = 0;
    int32_t _curnItemNum = 0;

    void Start() override;
    // {item id, limit} as texts (not a number reads as 0).
    void SetData(const std::vector<std::string>& itemIds);
    // Takes the used count when the data object has one, then the attributes and the bar.
    void UpdateData();
    void UpdateItemNum();
    void SetProArr();
    // A limit below 1 shows an empty bar.
    void SetProgressValue();
    void OnClickBtn(engine::Ref<engine::GameObject> go);
};
