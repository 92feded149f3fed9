#pragma once
// The partner records: one PartnerDataExtend per partner of the partner table, shared by the
// data object's maps, the partner page and the UI messages (hence held by shared pointer).
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigStringDataBase.h"
#include "hotfix/Hook.h"

struct T_base_partner;

// Value of the partner table's SUB_TYPE column (the game's spellings kept).
enum class PartnerSubType : int32_t { man = 0, wonman = 1, other = 2 };
// Value of the partner table's TYPE column; only FairyPet rows become partner records.
enum class PartnerType : int32_t { FairyPet = 1, Other = 2 };

// One skill of a partner's SKILLLIST: state 0 not learned, 1 learned.
struct SkillList {
    int32_t SkillID = 0;
    int32_t state = 0;
};

struct PartnerDataExtend {
    int32_t SolePartnerID = 0;  // the server's instance id, 0 until activated
    int32_t PartnerID = 0;      // config id (PARTNER_ID)
    int32_t Level = 0;
    int32_t exp = 0;
    int32_t state = -1;  // -1 not activated, 0 resting, 1 fighting
    // The config row; the table outlives every record (records are rebuilt when it reloads).
    const T_base_partner* partnerData = nullptr;
    int32_t ZdSkill = 0;  // the active skill once known, else 0
    int32_t DefaultSkill = 0;
    std::vector<SkillList> allSkillList;
    int32_t MaxLevel = 0;
};

// The one result object of NewPartnerData::CheckIsActive.
struct PartnerActiveInfo {
    bool CanAcitve = false;
    int32_t Stage = 0;
    int32_t Level = 0;
    // The row's activation cost groups, nullptr for none (owned by the partner table).
    const std::vector<ConfigStringDataBase>* ItemStr = nullptr;
    std::string ErrTip;

    void Clear() {
        CORV_HOTFIX_HOOK(void, "__PartnerActiveInfo__Clear_Void__Delegate", this);
        *this = PartnerActiveInfo{};
    }
};
