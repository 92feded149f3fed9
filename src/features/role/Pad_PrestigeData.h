#pragma once
// The prestige feature's data object ("PadPrestigeData"): the realm ladder and the beds as the
// panel, its pages, the fight value and the red dots read them, built on demand from the realm
// and bed tables and the role's realm and bed list; the daily reward flag; the replies' refreshers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "features/role/RoleRecords.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_GET_SHENGWANG_DAILYREWARD;
class achievementMsg;
}  // namespace Com::Message
struct T_base_realm;
struct T_base_bed;
class StrongPrestige;

// The prestige panel's UI messages.
enum class PadPrestigeEvents : uint16_t {
    RefreshPrestige = 39738,
    ShowPrestigeUpLvLEffect = 39739,  // two ints: kind (1 realm, 2 bed), realm or bed id
    UpdateRed = 39740,
    OnClickPresitgeRewardPanel = 39741,
    RefreshBed = 39742,  // one int: bed id
};

using PrestigeAttMap = common::OrderedMap<int32_t, float>;

// One realm step; the entry under key 0 stands for the role before its first realm.
struct PrestigeDetialData {
    int32_t PrestigId = 0;
    int32_t GroupId = 0;  // the row's sub-realm
    std::string PrestingName;
    std::string PrestingColor;
    int32_t Combpt = 0;
    int32_t CurLevel = 0;
    PrestigeAttMap CurAtt;
    bool IsActive = false;
    bool IsCurSelect = false;
    bool ShowActive = false;
    int32_t NextPrestigId = 0;
    int32_t MaxLevel = 0;
    int32_t Privilege = 0;
    int32_t NeedAchivement = 0;
    // None when there is no next realm.
    std::optional<PrestigeAttMap> NextExtraAddAtt;
    int32_t NeedPrestigeValue = 0;
    int32_t NeedGold = 0;
    int32_t NeedLevel = 0;
    int32_t NeedExp = 0;
};

struct PrestigeGroupData {
    int32_t GroupId = 0;
    std::string GroupName;
    bool IsLearn = false;
    // Sub-realms by SUB_TYPE: the role's realm when each was made, its realm ids in table order.
    common::OrderedMap<int32_t, SubTypedData> Child;
};

struct PrestigeBedDetailData {
    int32_t BedId = 0;
    int32_t BedLevel = 0;
    int32_t GroupId = 0;
    std::string BedName;
    PrestigeAttMap Att;
    int32_t NeedLevel = 0;
    int32_t NeedGold = 0;
    int32_t CostItem = 0;
    int32_t CostNum = 0;
    int32_t NeedPrestige = 0;
    int32_t NeedItem = 0;
    int32_t NeedCount = 0;
    int32_t NeedPrestigeId = 0;
    bool IsLearn = false;
    int32_t ModelBedID = 0;
    bool Max = false;
};

struct PrestigeBedGooup {
    int32_t BedGroupId = 0;
    std::string BedGroupName;
    bool IsLock = false;
    int32_t UnlockprestigeId = 0;
    std::string UnlockCondition;
    int32_t CurBedId = 0;
    std::vector<int32_t> ChildIds;
    PrestigeBedDetailData UnActiveData;
};

class Pad_PrestigeData : public PadData_base {
public:
    // Bit 17 of the daily flag word marks today's reward as taken.
    static constexpr int32_t kDailyRewardBit = 1 << 17;
    static constexpr uint16_t kRefreshPrestige = uint16_t(PadPrestigeEvents::RefreshPrestige),
                              kShowPrestigeUpLvLEffect = uint16_t(PadPrestigeEvents::ShowPrestigeUpLvLEffect),
                              kUpdateRed = uint16_t(PadPrestigeEvents::UpdateRed),
                              kRefreshDailyReward = uint16_t(PadPrestigeEvents::OnClickPresitgeRewardPanel),
                              kRefreshBed = uint16_t(PadPrestigeEvents::RefreshBed);

    explicit Pad_PrestigeData(std::string padName = "Pad_Prestige", std::string padMemu = "prestige");

    // The registry's object ("PadPrestigeData").
    static Pad_PrestigeData& Instance();

    // The achievement of an id in the achievement data's list; null when missing (the
    // achievement home sets it; unset, a realm asking for an achievement is not reachable).
    static inline std::function<const Com::Message::achievementMsg*(int32_t aimId)> FindAchievement;

    common::OrderedMap<int32_t, PrestigeDetialData> AllPrestigData;
    common::OrderedMap<int32_t, PrestigeGroupData> ShowPrestigData;
    common::OrderedMap<int32_t, PrestigeBedDetailData> AllBedData;
    common::OrderedMap<int32_t, PrestigeBedGooup> ShowBedData;
    // The rows of the sub-realm of the entry built last.
    std::vector<const T_base_realm*> tempRealmCof;
    std::shared_ptr<StrongPrestige> _strong;
    // After CheckAllRedPoint: the realm tab's and the bed tab's red marks.
    std::vector<bool> Reds;
    bool PrestigeDailyReceive = false;

    // --- Tables ---------------------------------------------------------------------------
    void InitPrestogeData();
    // Builds the realm tables while they are empty.
    void PrestogeData();
    // Null gives the entry of the role before its first realm.
    PrestigeDetialData TransferData(const T_base_realm* item);
    // The coloured realm text of a realm id (the head plates' prefix); empty for an unknown id.
    static std::string GetRealmStr(int32_t id);
    // The same line written into out (emptied first), keeping out's room.
    static void GetRealmStr(int32_t id, std::string& out);
    // Builds the bed tables when empty, else refreshes the groups from the role's bed list.
    void InitBedData();
    PrestigeBedDetailData TransferBedData(const T_base_bed& item);
    // The bed the role's list holds for the group (the earliest pair); 0 when none.
    int32_t GetHasId(int32_t baseId) const;
    bool IsBedActive(int32_t bedid) const;
    // The group's row at level + 1; null when none.
    const T_base_bed* GetNextIdData(int32_t subtp, int32_t level) const;

    // The realm page's progress toward the next realm: exp / needExp, 0 when needExp is not
    // above 0 (a next realm asking no experience shows 0%, never a division by zero).
    static float RealmExpProgress(int32_t exp, int32_t needExp);

    // --- Progress -------------------------------------------------------------------------
    void RefreshShowTogData(int32_t id);
    void RefreshAll(int32_t id);
    // The group's shown bed rises to bedId when that is higher; type is not used.
    void RefreshShowBedTogData(int32_t bedId, int32_t groupId, int32_t type);
    void RefreshShowBedTog(int32_t group, int32_t bedid);
    void RefreshAllBed(int32_t bedId);
    // With refresh the prestige panels are told (39741, then 39740).
    void UpdatePrestigeDailyReceive(int32_t flag, bool refresh);
    void HandleGetShengWangDailyReward(const Com::Message::S_GET_SHENGWANG_DAILYREWARD& msg);

    // --- Fight value and red dots ---------------------------------------------------------
    int32_t GetFightValue();
    int32_t GetPrestigeFightValue() const;
    int32_t GetBedFightValue() const;
    bool CheckSingleRed() override;
    void CheckAllRedPoint();
    bool CheckPrestige();
    bool CheckPrestigeBox() const;
    bool CheckBed() const;
    bool CheckBed(const PrestigeBedDetailData& data) const;
};
