/*
 * Points the prestige data's FindAchievement hook at the achievement data object, looked up on
 * each call; the hook gives null while that object does not exist.
 */
#include "features/achievement/AchievementLinks.h"

#include "features/achievement/Pad_AchievementData.h"
#include "features/role/Pad_PrestigeData.h"
#include "ui/PadDataManager.h"

void InstallAchievementLinks() {
    Pad_PrestigeData::FindAchievement = [](int32_t aimId) -> const Com::Message::achievementMsg* {
        auto* data = PadDataManager::Get<Pad_AchievementData>("AchievementData");
        return data ? data->Find(aimId) : nullptr;
    };
}
