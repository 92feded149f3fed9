#pragma once
// What the hand-written members of the containers (CONTAINER.inc beside this file) need in
// their declarations: the insertion-ordered map and the parsed forms of config texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"

// Parsed-data objects of other subsystems that containers fill from their rows.
class SystemOpenData;
class SkillXinFaData;
class BossSpeakData;
class ChallengeData;
class StrongConstData;
class BesetData;
class StoneCuiQuUpData;
class StoneLevelUpData;
class LevelupConstData;
class PetHandBookData;
class PetLevelData;
class PetOrderData;
class PetStarData;
class MountData;
class MountRecombineData;
class MountStarData;
class TransformData;
class TransformUpData;
class TransferData;
class TranferStarData;
class RealmData;
class BedData;

namespace config {

// Group index of a parsed text; nullptr for no text or an index outside it.
inline const ConfigStringDataBase* GroupAt(const std::vector<ConfigStringDataBase>* groups, int32_t index) {
    if (!groups || index < 0 || static_cast<size_t>(index) >= groups->size()) return nullptr;
    return &(*groups)[static_cast<size_t>(index)];
}

}  // namespace config
