#pragma once
// Skill kinds, skill pad slots and the out-of-fight delay shared by the skill code.
#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

struct SkillConst {
    // Language groups of the skill texts (the pages themselves look theirs up under "Skillpanel").
    static constexpr std::string_view SKILL_PANEL_GROUP = "skillpanel";
    static constexpr std::string_view SKILL_NAME_GROUP = "skillname";
    static constexpr std::string_view SKILL_DESC_GROUP = "skilldesc";
    static constexpr std::string_view SKILL_PARAM_DESC_GROUP = "skillParamDesc";
    static constexpr std::string_view Skill_EFFECT_GROUP = "skillEffect";
    static constexpr int ZD_SKILL_TYPE = 1;
    static constexpr int BD_SKILL_TYPE = 2;
    static constexpr int FZ_SKILL_TYPE = 3;
    static constexpr int COMB_SKILL_TYPE = 4;
    static constexpr int NEW_TYPE_CARRER = 1;
    static constexpr int NEW_TYPE_CRI = 2;
    static constexpr int NEW_TYPE_XIN = 3;
    static constexpr int NEW_TYPE_TALENT = 6;
    // Ordinary pad slots in search order, and the special (crit) slot.
    static constexpr std::array<int, 4> NORMAL_SKILL_POS = {1, 2, 3, 4};
    static constexpr int NORMAL_SKILL_CRI_POS = 5;
    // The show stage: its scene and the general-config key of its target model.
    static constexpr std::string_view SKILL_SCENE_NAME = "skillland";
    static constexpr std::string_view SHOW_TARGET_MODEL_ID = "showskillmodelid";
    // Colour of an unlit combo key (163/255 per channel).
    static constexpr float COMB_GREY_CHANNEL = 163.0f / 255.0f;
    static constexpr engine::Color COMB_GREY_COLOR{COMB_GREY_CHANNEL, COMB_GREY_CHANNEL, COMB_GREY_CHANNEL, 1.0f};
    static constexpr std::string_view COMB_ICON_NAME = "comdicon=";
    static constexpr std::string_view NOSKILL_ICON_NAME = "normal";
    // Sprites of the skill boxes and list entries.
    static constexpr std::string_view ADD_SP_NAME = "加号按钮2";
    static constexpr std::string_view MINUS_SP_NAME = "删除按钮2";
    static constexpr std::string_view GREY_BG_NAME = "侧标签_灰化";
    static constexpr std::string_view LIGHT_BG_NAME = "侧标签_未选中";
    static constexpr std::string_view SELECT_TOG_SP_NAME = "左标签大（选中）";
    static constexpr std::string_view NOT_SELECT_TOG_SP_NAME = "左标签大";
    static constexpr std::string_view SKILL_EQUIP_TEXRURE_NAME = "skill_equiped";
    // The upgrade page: page button sprites, title heights, cost cell steps, the money line.
    static constexpr std::string_view NORMAL_TITLE_BTN_SP_NAME = "切换按钮-正常";
    static constexpr std::string_view GREY_TITLE_BTN_SP_NAME = "切换按钮-灰化";
    static constexpr float TITLE_UP_POS_Y = 252.7f;
    static constexpr float TITLE_DOWN_POS_Y = 184.9f;
    static constexpr int ITEM_HORIZONTAL_SIZE = 120;
    static constexpr int ITEM_HORIZONTAL_SIZE2 = 60;
    static constexpr int ITEM_VERTICAL_SIZE = 58;
    static constexpr int COST_MONEY_UP_POS_Y = 70;
    // Seconds until the player counts as out of fight.
    static constexpr float OUT_FIGHT_ITME = 10.0f;
    // Where a hidden skill widget is parked.
    static constexpr engine::Vector3 SKILL_HIDE{75.0f, -55.0f, 0.0f};
    // The invincibility buff, which the combat code checks.
    static constexpr int WUDI_BUFF = 1501;
};
