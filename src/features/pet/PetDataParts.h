#pragma once
// What the wash, skill, red-dot, help and expedition members of the pet data object name: the
// records they hold by value and the config rows and messages they take.
#include "features/pet/PetAtt.h"
#include "features/pet/PetRed.h"
#include "features/pet/PetSkillInfo.h"
#include "features/pet/SimplePetRed.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongPet.h"

struct skillsInfo;
struct T_base_other_skill;
struct T_base_pet_expedition;
struct T_base_pet_help;
struct T_base_pet_recombine;

namespace Com::Message {
class IntIntMapMsg;
class S_GET_SKILL_DATA;
class S_OTHER_SKILL_UPGRADE;
class S_PET_EXPEDITION;
class S_PET_RECOMBINE;
class S_PET_SKILL_INFO;
}  // namespace Com::Message
