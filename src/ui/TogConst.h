/*
 * Gives the toggle groups of panels their numbers as compile-time constants; the values here all
 * differ, and a new one must differ too, or toggles of two tab sets would count as one group.
 */
#pragma once
// Ids of the toggle groups (tab sets) of panels.
struct TogConst {
    // The name endings vary, so compare a new id by value, not by name; the numbers have gaps.
    static constexpr int SKILL_TOGGID = 3;
    static constexpr int WELLFARE_LEFT_TOGID = 15;
    static constexpr int WELLFARE_LOGIN_TOGID = 16;
    static constexpr int WELLFARE_QUESTION_SELECT_TOGID = 18;
    static constexpr int WELLFARE_BACK_TPGID = 19;
    static constexpr int WELLFARE_RESOURCE_TPGID = 20;
    static constexpr int SKILL_TPGID = 21;
    static constexpr int TRANS_TPGID = 35;
    static constexpr int MARRY_TPGID = 36;
    static constexpr int COMPOSE_TPGID = 37;
    static constexpr int RECHARGE_RANK_TOGID = 38;
    static constexpr int LUCKY_EGG_TOGID = 39;
    static constexpr int BAG_SELECT_ITEM_QUAL__TOGID = 40;
    static constexpr int LUCKY_EGG_AWD_TOGID = 41;
    static constexpr int TALENT_SKILL_TOGGID = 42;
    static constexpr int FESTIVAL_TOGID = 43;
    static constexpr int COMPOSE_RIGHT_TPGID = 44;
    static constexpr int PET_HELP_TOGGID = 199;
    static constexpr int HAOLLI_SHOUCHONG_TOGGID = 350;
};
