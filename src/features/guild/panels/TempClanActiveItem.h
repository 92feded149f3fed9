#pragma once
// One row of the guild's welfare and activity lists: an entry of the guild-list table with its
// icon, name, description, rewards, opening level or "go" button and red dot.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_guildlist;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class TempClanActiveItem : public engine::Behaviour {
public:
    void Start() override;

    // Fills the row from its table entry (999 in LINK: an entry still to come).
    void SetData(const T_base_guildlist* cof);
    // Locked (LEVEL >= 0 above the role's level): the opening level; open: the "go" button.
    void UpdataState();
    void CheckRed(bool show);
    const T_base_guildlist* Cof() const {
        CORV_HOTFIX_HOOK(const T_base_guildlist*, "__TempClanActiveItem__Cof_Object__Delegate", this);
        return cof;
    }

    engine::Ref<engine::GameObject> ActiveInfoObj, NoOpenInfoObj, GoToBtnObj;
    engine::Ref<UILabel> OpenLevelObj;
    engine::Ref<UISprite> IconBg;
    engine::Ref<UILabel> ActiveName, ActiveDes;
    engine::Ref<UIGrid> RewardTrans;
    engine::Ref<engine::GameObject> BagItem;  // the reward cell template
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<UILabel> RewardDes, ButtonName;
    engine::Ref<engine::GameObject> RedObj;
    engine::Ref<UILabel> QiDaiDes;

    // A row of the guild-list table, which lives as long as the tables.
    const T_base_guildlist* cof = nullptr;
};
