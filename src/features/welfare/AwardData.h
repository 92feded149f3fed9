#pragma once
// The welfare hall's data object: what the server last reported of the monthly sign-in, the
// online-time, level and login-days gifts and the resource retrieval, the red points of every
// tab derived from it, and the posts that tell the open page what changed. It decides no award:
// every change comes from a reply its handlers hand over.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/welfare/WelfareRecords.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadData_base.h"

struct T_base_common_reward;
struct T_base_instance;

// The welfare hall's messages (Pad_NewWellFare relays them to its pages).
enum class PadNewWellFareEvents : uint16_t {
    Initial = 40019,
    SetToggle = 40020,
    OpenRsgistPage = 40021,
    GetResgistAwd = 40022,
    RefreshDayReg = 40023,
    RefreshAllDayReg = 40024,
    OpenOnlinePage = 40025,
    GetOnlineState = 40026,
    GetOnlineGift = 40027,
    OpenLevelPage = 40028,
    SetLevelGiftState = 40029,
    GetLevelGift = 40030,
    OpenLoginPage = 40031,
    SetLoginState = 40032,
    GetLoginRes = 40033,
    OpenResource = 40034,
    OpenFreeBack = 40035,
    UpdateDailyTicket = 40036,
    OpenDailyTicket = 40037,
    GetResourceAwdRes = 40038,
    MaxValue = 40048,
};

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class WellfareResource;

// One row of the retrieval page (its steps are the page's, in panels/ResourceChild.cpp); its
// record sits here because the data object's red-dot walks build it too.
class ResourceChild : public engine::Behaviour {
public:
    struct ResourceInfo {
        std::string Name;
        std::vector<BagItemPtr> Rewards;
        int32_t GoldNum = 0;
        int32_t YbNum = 0;
        int32_t InstanceID = 0;
        int32_t RewardType = 0;
        int32_t EnterCnt = 0;
        int32_t TotalCnt = 0;

        ResourceInfo() = default;
        explicit ResourceInfo(const Com::Message::ResouseGetBackMsg* data);
        // withRewards false leaves Rewards as they are (the red-dot walks read counts and prices only).
        void UpdateInfo(const Com::Message::ResouseGetBackMsg& data, bool withRewards = true);
        static const T_base_common_reward* GetCommonReward(int32_t type);
    };

    void Init();
    void SetData(const Com::Message::ResouseGetBackMsg& refreshData);
    void ResFreshLeftCnt(const ResourceInfo& refreshData);
    void ResFreshLeftCnt(int32_t enter, int32_t maxCnt);
    void SetTiem(const std::vector<BagItemPtr>& items);
    void SetFindPrice();
    void SetRed();
    void SetBtn(bool show);
    void OnClickFind();

    engine::Ref<UILabel> ResourceName, LeftCnt;
    engine::Ref<UIButton> FindBtn;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UISprite> FindTypeSp;
    engine::Ref<UILabel> Num;
    engine::Ref<engine::GameObject> LimitObj;
    // Built on the first fill, updated in place after.
    std::optional<ResourceInfo> Data;
    engine::Ref<WellfareResource> Father;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UILabel> _btnLab;
    std::vector<engine::Ref<GuiBagItem>> _items;
    bool _first = true;
    bool _firstItem = true;
};

class AwardData : public PadData_base {
public:
    using IntList = std::vector<int32_t>;
    using LevelLeftMap = std::vector<Com::Message::IntIntMapMsg>;
    using ResourceList = std::vector<Com::Message::ResouseGetBackMsg>;

    AwardData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The game data manager's instance (set by the welfare panels' installer).
    static inline std::function<AwardData*()> Current;
    static AwardData* Get() {
        CORV_HOTFIX_HOOK(AwardData*, "__AwardData__Get_AwardData__Delegate", nullptr);
        return Current ? Current() : nullptr;
    }
    // The instance types shown without a mode, and the player's instance logs (the instance
    // data's; unset: none).
    static inline std::function<const std::vector<int32_t>*()> NoModeTypes;
    static inline std::function<const std::vector<Com::Message::PlayerInstanceLogMsg>*()> InstanceLogs;

    int32_t SendDay = -1;
    std::vector<::SignAwardConfig> _signAwardConfig;
    std::vector<::SignAwardConfig> _signTotalAwdConfig;
    std::shared_ptr<IntList> signInfoList;  // null until the first reply
    IntList signReward;
    IntList signAllReward;
    double LastSignTm = 0;
    int32_t canGetcnt = 0;
    IntList conditions;
    common::DateTime _lastDay;
    common::DateTime _nowData;
    int32_t Day = 0;
    int32_t Dt = 0;
    bool CanSign = false;
    std::vector<::SignAwardConfig> _onlineAwardConfig;
    std::shared_ptr<IntList> _onlineAwdList;
    std::vector<::SignAwardConfig> _levelAwardConfig;
    std::shared_ptr<IntList> _levelAndLoginAwdList;
    int32_t OpenType = 0;
    LevelLeftMap _hasLevelLeftMap;
    int32_t SendLevelAndLoginAwdId = 0;
    std::vector<::SignAwardConfig> _loginAwardConfig;
    std::shared_ptr<ResourceList> _levelListLeftCnt;
    int32_t lastDayLevel = 0;
    int32_t SendResourseType = 0;
    bool ShowYbConfirm = true;
    bool ShowGoldConfirm = true;
    // The divination rewards: the divination panel makes and fills the list (the lottery's
    // divination claim shows it); nothing here touches it.
    std::optional<std::vector<BagItemPtr>> DivineItems;
    std::optional<NewWareRed> Red;

    // Requests.
    void GetHallSignInfo();
    void SendRegist(int day);

    // Replies.
    void HallSignInfoResult(const Com::Message::S_WELFARE_HALL_SIGN_INFO& msg);
    void SendRegistResult(const Com::Message::S_WELFARE_HALL_SIGN& msg);
    void MendeRegistResult(const Com::Message::S_WELFARE_HALL_SIGN_REPLENISH& msg);
    void GetRegistAwardResult(const Com::Message::S_WELFARE_HALL_SIGN_RECEIVE& msg);
    void OnlineGiftStateRes(const Com::Message::S_GET_RECEIVED_ONLINE_TIME& msg);
    void OnlineGiftRes(const Com::Message::S_RECEIVE_ONLINE_TIME_REWARD& msg);
    void GetLoginRewardInfoHandler(const Com::Message::S_GET_LOGIN_AWARDED& msg);
    void ReceiveLoginRewardHandler(const Com::Message::S_GET_LOGIN_REWARD_BYID& msg);
    void OffLineResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_INFO& msg);
    void GetResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_GETBACK& msg);

    // Config lists, loaded on first use and kept.
    const std::vector<::SignAwardConfig>& SignAwardConfig();
    const std::vector<::SignAwardConfig>& SignTotalAwdConfig();
    const std::vector<::SignAwardConfig>& OnlineAwardConfig();
    const std::vector<::SignAwardConfig>& LevelAwardConfig();
    const std::vector<::SignAwardConfig>& LoginAwardConfig();
    static std::vector<::SignAwardConfig> GetAwdConfigByType(int type);

    const IntList& SignReward() const {
        CORV_HOTFIX_HOOK(const IntList&, "__AwardData__get_SignReward_List__Delegate", this);
        return signReward;
    }
    int SignRegistCount() const {
        CORV_HOTFIX_HOOK(int, "__AwardData__get_SignRegistCount_Int32__Delegate", this);
        return signInfoList ? int(signInfoList->size()) : 0;
    }
    bool CanGetSignDay(int day) const {
        CORV_HOTFIX_HOOK(bool, "__AwardData__CanGetSignDay_Int32_Boolean__Delegate", this, day);
        return day == 0 || day == SignRegistCount();
    }
    const IntList* LevelAndLoginAwdList() const {
        CORV_HOTFIX_HOOK(const IntList*, "__AwardData__get_LevelAndLoginAwdList_List__Delegate", this);
        return _levelAndLoginAwdList.get();
    }
    static bool IsShowMode(int type);

    // Tips.
    static void AwardUITips(int itemID);
    void OnlineGiftAwardUITips(int itemID);

    // Red points.
    bool CheckWellfareSimpleRed();
    void CheckAllRedPoint();
    bool CheckToggleShowIndex(int index);
    bool CheckResiger() const;
    bool CheckLogin();
    bool CheckLevel();
    bool CheckOnline();
    bool CheckDailyTicket() const;
    std::vector<bool> CheckAllLogin();
    static int GetGetCnt(const IntList* list);
    static bool Checklogingift(const ::SignAwardConfig& config, const IntList* awdList);
    static bool ChecklevelGift(const ::SignAwardConfig& config, const IntList* awdList);
    static bool CheckOnlineItem(const ::SignAwardConfig& config, const IntList* awdList);
    bool HaveOnlineRwardCanReceive() const;

    // Resource retrieval.
    const ResourceList* GetResourceBack() const {
        CORV_HOTFIX_HOOK(const ResourceList*, "__AwardData__GetResourceBack_List__Delegate", this);
        return _levelListLeftCnt.get();
    }
    const Com::Message::ResouseGetBackMsg* GetResourceBack(int type) const;
    void UpdateResourceBackLeftCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data);
    static bool CheckResouse(const ResourceChild::ResourceInfo* data);
    bool CheckResouseBack() const;
    std::map<int32_t, bool> CheckAllResource() const;
    static void GetLevelLeftCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* mm, int sendId,
                                int& enterCnt);
    std::vector<::SignAwardConfig> GetLevelResouseAwd();
    static double GetTimeBeforOneDay();
    static std::optional<::SignAwardConfig> GetSuitDiff(std::vector<::SignAwardConfig>& configs, int lastNow);
    bool HasTimeLeft(const T_base_instance& levelInstance, int& enterCnt) const;
    void GetTotalTimes(const T_base_instance& levelInstance, int& enterCnt) const;

private:
    void RebuildSignReward(int32_t reward);
    int RebuildAllReward(int32_t rewardAll);
    static int OnlineMinutes();
};
