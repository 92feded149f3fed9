#pragma once
// What the shared UI helpers read of the role, the set-equipment, tail and glove data and the
// guild's reward builder, which sit above this layer. Start-up installs them; until then each
// read gives 0 or does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "items/BagItemPtr.h"


struct UIUtilityHost {
    // RoleInfo.CreateRoleTime (seconds stamp).
    static inline std::function<int32_t()> CreateRoleTime;
    // RoleInfo.Energy.
    static inline std::function<int64_t()> RoleEnergy;
    // ShengYuanNum of the set-equipment data object.
    static inline std::function<int64_t()> ShengYuanNum;
    // ClanData.GetBagItem: one typed reward entry as a pooled bag item, or null.
    static inline std::function<BagItemPtr(const std::vector<std::string>& fields, bool needsex)> GetBagItem;
    // Pad_TailData.GetTailModel(level); Pad_GloveData.GetEquipRightModelID(glove id, level).
    static inline std::function<int32_t(int32_t level)> TailModel;
    static inline std::function<int32_t(int32_t gloveId, int32_t level)> GloveModel;
};
