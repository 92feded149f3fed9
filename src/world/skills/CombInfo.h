/*
 * Plain data of one combo, filled from its table row or left at the defaults; the text getters are
 * not const, so a const CombInfo offers only IsActive and its fields.
 */
#pragma once
// One combo of the player's career (a combo table row) and its texts.
#include <cstdint>
#include <string>
#include <vector>

#include "world/skills/SkillRecords.h"

struct T_base_combo_skill_client;

class CombInfo {
public:
    CombInfo() = default;
    explicit CombInfo(const T_base_combo_skill_client* row);

    int32_t Id = 0;
    std::string Icon;
    // The leading :: is needed because the member takes the type's own name.
    std::vector<::CombSkillInfo> CombSkillInfo;
    std::string Word;
    int32_t openLevel = 0;
    int32_t openZzLevel = 0;
    std::string openConditon;
    std::string CombName;
    int32_t CombShowLevel = 0;
    std::string CombLevel;
    std::string cmd;

    bool IsActive() const;
    const std::string& GetCombName();
    const std::string& GetCombLevel();
    const std::string& GetCombCmd();
    const std::string& GetCombOpenCon();
};
