#pragma once
// The guild panel's skill tab: the guild skills of the config in three tabs, each an icon at its
// learned level with a red mark when it can be raised now; for the selected skill its effect now
// and next, the level cap at the guild's level, the skill's top level and the next level's cost.
// The selection is kept across rebuilds and showings.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UIGrid;
class UILabel;
class UITexture;
class UIToggle;
class template_skill_icon;
struct T_base_guild_skill;
namespace engine {
class GameObject;
}

class Clan_Skill : public ClanPageBase {
public:
    static constexpr int kTabs = 3;
    // Layer of the skill icons (the tab grids' camera).
    static constexpr int kIconLayer = 23;
    using Icons = std::vector<engine::Ref<template_skill_icon>>;

    void Start() override;
    void OnEnable() override;

    void Init();
    void HandleClanSkill() override;
    void UpdateClanSkll(int type);
    void InitSkillItem(Icons& list, engine::Ref<UIGrid> grid, int num);
    void SetClickData(const T_base_guild_skill* data, int type);
    void UpdatePanel();
    int getMaxLevel(bool max);
    void ShowItems();
    void OnClickUpgrade();
    void OnToggleTabs();
    void OnClickClose();

    std::array<Icons, kTabs> skillAllItems;
    const T_base_guild_skill* currentData = nullptr;
    int _type = 0;
    int notEnoughItemId = 0;

    std::vector<engine::Ref<UIGrid>> skillGridParent;
    engine::Ref<engine::GameObject> template_icon;
    engine::Ref<UIGrid> NeedItemLis;
    engine::Ref<UILabel> skillname_name, skilldesc_info, skilllevel_num, skilluplevel_num, skilluplevel_numdes,
        skilleffect1_desc, skilleffect2_desc;
    engine::Ref<UITexture> titleTexture;
    // The fixed captions: the three tab titles, then the tip line, the description, learned
    // level, level cap, effect now, effect next and cost titles, and the upgrade button.
    std::vector<engine::Ref<UILabel>> tabTitles;
    // The tab toggles, in tab order: each shows its tab's grid while it is on.
    std::vector<engine::Ref<UIToggle>> tabToggles;
    engine::Ref<UILabel> tipslab, skillDesc, leartLevel, limitLevel, nowEffect, nextEffect, upgradeCost, upgradeText;

private:
    // The row of a skill at a level in a tab, or null.
    const T_base_guild_skill* Row(int tab, int32_t skillType, int32_t level);
    bool CanRaise(int tab, int32_t skillType, int32_t learned);
    void ShowTabGrids();
};
