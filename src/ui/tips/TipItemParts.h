#pragma once
// Small parts of the item tip and the NPC dialog: the two row templates of the item tip's
// attribute tables, the item tip's shared layout references and one NPC function entry.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class ItemTable;
class UIEventListener;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TipItem_lableTemp : public engine::Behaviour {
public:
    engine::Ref<UILabel> ProTitleName;
    engine::Ref<UILabel> ProLab;
    engine::Ref<UILabel> ProMid;
    void SetData(const std::string& titleInfo, const std::string& prodata, const std::string& mid);
};

class TipItem_lableTemp2 : public engine::Behaviour {
public:
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UILabel> OtherInfoLab;
    void SetData(const std::string& title, const std::string& OtherData);
};

class TipItemReference : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> Owner;  // the item tip (its class belongs to the item feature)
    engine::Ref<UILabel> IsMine;
    engine::Ref<UIEventListener> mask;
    engine::Ref<engine::GameObject> BtnList;
    engine::Ref<ItemTable> mainTable;
    engine::Ref<ItemTable> bottomTable;
    engine::Ref<engine::GameObject> LinkObj;
    engine::Ref<engine::GameObject> BottomLine;
    engine::Ref<engine::Transform> CenterPanelScrollView;
    void InitReferenceData(BagItemPtr bagItem);
};

// One function of an NPC as the NPC dialog lists it.
struct npcFunctionItem {
    npcFunctionItem() = default;
    npcFunctionItem(std::string name_, std::function<void()> actionOnClick)
        : name(std::move(name_)), ActionOnClick(std::move(actionOnClick)) {}
    std::string name;
    std::function<void()> ActionOnClick;
};

class ItemNpcInfo : public engine::Behaviour {
public:
    std::vector<std::function<void()>> ActionOnClick;
    void show(const npcFunctionItem* info);
    void OnClickDoAction();
};
