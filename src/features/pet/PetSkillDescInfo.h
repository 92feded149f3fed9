#pragma once
// One skill of the skill list, learned or not, with what its next step needs.
#include <cstdint>
#include <memory>
#include <string>

#include "features/pet/PetRecordTypes.h"

class PetSkillDescInfo {
public:
    int32_t BaseSkillId = 0;
    bool IsMax = false;
    int32_t SkillId = 0;
    std::string IocnAtlas = "AllIcon_Atlas";
    std::string SkillIcon;
    std::string SkillName;
    int32_t SkillLevel = 0;
    int32_t SkillIsType = 0;
    int32_t OtherParam = 0;
    std::string SkillTypeName;
    std::string CurSkillDesc;
    std::string NextSkillDesc;
    bool IsActive = false;
    std::string OriginTxt;
    std::string SkillTip;
    pet::ItemList UpGradeCostItems;
    std::unique_ptr<BaseItemInfo> NeedActiveItems;
    int32_t StduyLevel = 0;
    int32_t Carr = 0;
    int32_t Zzlevel = 0;
    int32_t Money = 0;
};
