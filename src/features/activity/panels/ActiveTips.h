/*
 * Declares a behaviour whose shown values sit in three fields: ShowPad writes them and SetData
 * reads them back, so SetData called alone repeats the last activity. The reward text is not kept;
 * it goes straight to the grid.
 */
#pragma once
// The activity tip box of the liveness panel: one activity's name, icon, data text and rewards.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ActiveTips : public engine::Behaviour {
public:
    void Start() override;
    void ShowPad(bool isShow, const std::string& name, int icon, const std::string& activeData, const std::string& rewd);
    void SetData();
    void Close();

    engine::Ref<UISprite> ActiveIcon;
    engine::Ref<GuiBagItem> ActiveBagIcon;
    engine::Ref<UILabel> ActiveName;
    engine::Ref<UILabel> LeftDes;
    engine::Ref<UILabel> LeftData;
    engine::Ref<UILabel> RewdTitle;
    engine::Ref<UILabel> DiaoLuoTiteledes;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> BagItem;
    std::string _aName;
    // Turned into the cell's value by SetData; 0 until the first ShowPad(true).
    int32_t _aIcon = 0;
    std::string _aActiveData;
};
