#pragma once
// The second welfare data object (the game data manager's olAwardData): the retrieval configs by
// daily-activity type and the types already retrieved, the offline experience offers, and the
// level packs already received, from which it sets two red flags of the welfare panel data.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

struct T_base_common_reward;
struct msg_data_lst;

struct OffLineResConfig {
    int32_t type = 0;
    int32_t num = 0;
    std::string name;
    int32_t yb = 0;
    int32_t ActivityID = 0;
    std::vector<const T_base_common_reward*> rewards;
};

struct OffLineExpAndYB {
    OffLineExpAndYB(int32_t exp_, int32_t yb_) : exp(exp_), yb(yb_) {}
    int32_t exp = 0;
    int32_t yb = 0;
};

struct olAwardInfoC {
    int32_t res = -9999999;
    uint32_t gid = 0;
    uint32_t tmleft = 0;
    int32_t starttime = 0;
    uint32_t aid = 0;
};

class OlAwardData {
public:
    // The game data manager's instance (set by the welfare panels' installer).
    static inline std::function<OlAwardData*()> Current;
    static OlAwardData* Get() {
        CORV_HOTFIX_HOOK(OlAwardData*, "__OlAwardData__Get_Object__Delegate", nullptr);
        return Current ? Current() : nullptr;
    }
    // The first of the role's undone-activity days (the role's list lives above this layer; set
    // by the welfare panels' installer); none without a role or with an empty list.
    static inline std::function<const msg_data_lst*()> FirstUndoData;
    // Read by scripts only.
    const msg_data_lst* undo_data() const {
        CORV_HOTFIX_HOOK(const msg_data_lst*, "__OlAwardData__get_undo_data_Object__Delegate", this);
        return FirstUndoData ? FirstUndoData() : nullptr;
    }

    const common::OrderedMap<int32_t, OffLineResConfig>& ResConfig();
    void SetResConfig();
    const std::map<int32_t, int32_t>& HaseGetRes() const {
        using Result = const std::map<int32_t, int32_t>&;
        CORV_HOTFIX_HOOK(Result, "__OlAwardData__get_HaseGetRes_Dictionary__Delegate", this);
        return haseGetRes;
    }
    void OffLineResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_INFO& msg);
    void GetAllResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_ONEKEY& msg);
    void HandleOffLineResData(int activityTimes);
    void GetOffLineExpResult(const Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK& msg);
    void CalculateOffLineExp();
    static int GetLatestInt(float num);
    static std::string GetTimeDayString(int time);
    void setLvlUpGiftState(const Com::Message::S_GET_RECEIVED_FC_LEVEL& msg);
    void lvlUpGiftRes(const Com::Message::S_RECEIVE_FC_LEVEL_REWARD& msg);
    bool HaveUpgradePacksCanReceive() const;
    bool HaveOnlineRwardCanReceive() const;

    std::optional<common::OrderedMap<int32_t, OffLineResConfig>> offLineResConfigs;
    std::map<int32_t, OffLineExpAndYB> expAndyb;
    int32_t exitSecond = 0;
    std::map<int32_t, int32_t> haseGetRes;
    std::vector<int32_t> ReceivedLevelPackList;
    std::vector<int32_t> ReceivedOnlineRewardList;
    olAwardInfoC _olAwardInfo;
};
