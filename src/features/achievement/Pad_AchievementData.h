#pragma once
// The achievement data object (registry field "AchievementData"): the player's achievement
// entries as the server reports them, the current row of each chain of rows, and the red-dot
// tree of the achievement panel (category, sub-type, achievement). An entry is claimable when its
// progress (last TrackInfo value) reached its target (the value before) and it is unclaimed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/OrderedMap.h"
#include "protocol/proto/achievement.pb.h"
#include "ui/PadData_base.h"

struct T_base_achievement;

class Pad_AchievementData : public PadData_base {
public:
    struct AchivementRed {
        int32_t AimId = 0;
        bool CanGet = false;
    };
    struct AchivementLeftTypeRed {
        int32_t Gategory = 0;
        common::OrderedMap<int32_t, AchivementRed> Reds;
        bool CanRed() const;
    };
    struct AchivementTypeRed {
        int32_t LargeType = 0;
        common::OrderedMap<int32_t, AchivementLeftTypeRed> LeftTypeReds;
        bool CanRed() const;
    };

    Pad_AchievementData(std::string padName, std::string padMemu);
    ~Pad_AchievementData() override;

    void OnGetAchievementData(const Com::Message::S_GET_ACHIEVEMENT_DATA& msg);
    void OnGetAchievementAward(const Com::Message::S_RECEIVE_ACHIEVEMENT_REWARD& msg);
    // The chain pass: a claimed row's chain moves on to its next row in file order.
    void UpdateTypeList(const Com::Message::achievementMsg& entry);
    bool HaveCompleteAchivement(int32_t id) const;
    bool CheckSingleRed() override;
    void CheckAllRedPoint();
    // The entry's row is the current row of its chain (or in no chain).
    bool CheckAchivementIsShow(const Com::Message::achievementMsg& entry) const;
    const T_base_achievement* GetAchievementData(int32_t id) const;

    // The held entry of an id; null when none.
    const Com::Message::achievementMsg* Find(int32_t aimId) const;
    // Progress reached the target and unclaimed; an entry with fewer than two values never is.
    static bool IsClaimable(const Com::Message::achievementMsg& entry);

    // Entries stay at one address once held (a later reply refills them in place).
    common::OrderedMap<int32_t, std::unique_ptr<Com::Message::achievementMsg>> achievementList;
    common::OrderedMap<int32_t, int32_t> achievementTypeList;
    bool isFirst = true;
    bool isAllNotCombine = false;
    std::optional<common::OrderedMap<int32_t, AchivementTypeRed>> Red;

private:
    bool CanGet(int32_t aimId) const;
};
