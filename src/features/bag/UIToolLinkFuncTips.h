#pragma once
// The item source tip: one button per way of getting an item, each running a text link.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/LinkItemBtn.h"
#include "ui/tips/FeatureTipCalls.h"

class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class UIToolLinkFuncTips : public engine::Behaviour, public LinkFuncTipCalls {
public:
    void Show(bool isShow, int ItemID) override;
    void AddBtnItem(int num);
    void SetLinkItemsInfo(const std::vector<std::string>& ids, int itemID);
    void OnLinkItemBtnClick(UILabel& label);

    engine::Ref<UIGrid> BtnGrid;
    engine::Ref<engine::GameObject> linkItem;
    std::vector<LinkItemBtn> LinkItemList;
    int currentCount = 0;
    engine::Ref<UISprite> Bg;
};
