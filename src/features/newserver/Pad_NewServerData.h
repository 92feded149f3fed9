#pragma once
// The new-server activities of a server's first days (registry field "NewServerData"): the
// rows of the opening-activity table grouped by category and type, the server's records, level
// times, gift states and rankings, each activity's window, the red dots, and whether the main
// screen shows the new-server entry and the zero-price offer.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "common/TimeData.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "ui/CheckRedCalls.h"
#include "ui/PadData_base.h"

struct T_base_open_activity;
struct Rechargeinfo;
namespace Com::Message {
class S_GET_RANK;
}

// UI messages of the new-server panel.
enum class PadNewServerEvents : uint16_t {
    Initial = 40119,
    SetCurTog = 40120,
    SetCurSubTog = 40121,
    ChoseZeroBuy = 40122,
    UpdateData = 40123,
    ShowChargeRank = 40124,
    UpdateCollectItemNum = 40125,
    UpdateRankInfo = 40126,
    MaxValue = 40131,
};

class Pad_NewServerData : public PadData_base, public NewServerRedCalls {
public:
    // Special activity types.
    static constexpr int32_t kGiftTypeA = 400, kGiftTypeB = 560, kKingCardType = 550, kDiscountType = 410;
    // An argument of GetLeftTime standing for the row's own value.
    static constexpr int32_t kOwnValue = -9999;

    class NewServerActivity {
    public:
        explicit NewServerActivity(const T_base_open_activity& row);
        const T_base_open_activity* Config = nullptr;
        int32_t ReqValue = 0;
        int32_t Value1 = 0;
        int32_t Value2 = 0;
        std::vector<BagItemPtr> Rewards;

        // The window's time left; none once it is over (or, level-counted, with no level time);
        // a zero duration before it begins.
        std::optional<TimeData> GetLeftTime(int32_t open, int32_t days) const;
        // Selector 0: the main window; any other: the listing window.
        bool IsShow(int32_t selector) const;
        int32_t GetSortIndex() const;
    };
    using Group = std::vector<std::shared_ptr<NewServerActivity>>;
    // Types in the order of their first row in the table.
    using GroupMap = common::OrderedMap<int32_t, Group>;

    Pad_NewServerData(std::string padName, std::string padMemu);
    ~Pad_NewServerData() override;
    // The registry's current object.
    static Pad_NewServerData& Instance();

    void InitData();
    const GroupMap& GetActivityData() const {
        CORV_HOTFIX_HOOK(const GroupMap&, "__Pad_NewServerData__GetActivityData_Dictionary__Delegate", this);
        return _newServerData;
    }
    const Group* GetActivityData(int32_t type) const;
    const GroupMap& GetPopularData() const {
        CORV_HOTFIX_HOOK(const GroupMap&, "__Pad_NewServerData__GetPopularData_Dictionary__Delegate", this);
        return _popularData;
    }
    const Group* GetPopularData(int32_t type) const;
    const GroupMap& GetAdvantureData() const {
        CORV_HOTFIX_HOOK(const GroupMap&, "__Pad_NewServerData__GetAdvantureData_Dictionary__Delegate", this);
        return _advantrueData;
    }
    const Group* GetAdvantureData(int32_t type) const;
    const Group* GetOtherActivityData(int32_t type) const;
    const NewServerActivity* GetOtherActivityData(int32_t type, int32_t rewardId) const;
    const Com::Message::OpenActRankDataMsg* GetRankData(int32_t type) const;
    const Com::Message::RankMsg* GetRankMsgData(int32_t rank) const;
    int32_t GetActivityState(int32_t activityId) const;
    int32_t GetActivityValue(int32_t activityId) const;
    int32_t GetLevelTime(int32_t level) const;
    void SetLevelTime(int32_t level, int32_t time);
    int32_t GetGiftState(int32_t type) const;
    void UpdateGiftState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& states);
    const std::vector<int32_t>& ZeroBuyList();
    void ClickType(int32_t type);

    bool ServerAllOver() const;
    void CheckAppShow();
    void CheckZeroBuyShow();
    bool CheckActivityShow(int32_t page, int32_t type) const;
    bool CheckTogShow(int32_t page) const;
    bool CheckActivityRed(int32_t type);
    void InitRedFlags();
    bool CheckSingleRed() override;
    void ClearRedFlag(int32_t type);
    void WriteRedFlags();
    bool HasActivityData() const override {
        CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__HasActivityData_Boolean__Delegate", this);
        return !_activityData.empty();
    }

    void HandleGetOpenActData(const Com::Message::S_GET_OPEN_ACT_DATA& msg);
    void HandleReceiveOpenActReward(const Com::Message::S_RECEIVE_OPEN_ACT_REWARD& msg);
    void HandleReceiveGift(const Com::Message::S_RECEIVE_GIFT& msg);
    void HandleGetUpLevel(const Com::Message::S_GET_UP_LEVEL& msg);
    void HandleGetOpenActRankData(const Com::Message::S_GET_OPEN_ACT_RANK_DATA& msg);
    void HandleGetPayRank(const Com::Message::S_GET_RANK& msg);
    void UpdateActivityData(const google::protobuf::RepeatedPtrField<Com::Message::OpenActivityMsg>& list);

    // The three new-server recharge offers (empty slots stay null).
    using ChargeInfo = std::array<const Rechargeinfo*, 3>;
    ChargeInfo GetChargeInfo() const;
    const std::array<bool, 6>& GetChargeState() const {
        using Result = const std::array<bool, 6>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_NewServerData__GetChargeState_List__Delegate", this);
        return _chargeState;
    }
    void UpdateChargeState(int32_t flag, bool post);

    // Epoch milliseconds of a server-day (UTC+8) date and time.
    int64_t EpochMillis(const common::DateTime& t) const {
        CORV_HOTFIX_HOOK(int64_t, "__Pad_NewServerData__EpochMillis_DateTime_Int64__Delegate", this, &t);
        return t.WallMillis() - dateTime.WallMillis();
    }

    GroupMap _newServerData;
    std::map<int32_t, Com::Message::OpenActRankDataMsg> _rankData;
    common::DateTime dateTime;
    common::DateTime opentime;
    std::map<int32_t, Com::Message::RankMsg> _rankMsgData;
    std::vector<int32_t> CreateType;
    std::map<int32_t, bool> Reds;
    int32_t ShowApp = -1;
    int32_t ShowZeroBuy = -1;
    std::optional<std::vector<int32_t>> _zerobuylist;
    GroupMap _popularData;
    GroupMap _advantrueData;
    std::map<int32_t, Com::Message::OpenActivityMsg> _activityData;
    std::vector<int32_t> _clickType;
    std::map<int32_t, int32_t> _levelTime;
    std::map<int32_t, int32_t> _giftState;
    int32_t KingCardState = 0;
    std::array<bool, 6> _chargeState{};

private:
    // The first row of a group, null for none or an empty group.
    static const NewServerActivity* First(const Group* group);
    void ShowRewardOf(const std::string& commonReward) const;
};
