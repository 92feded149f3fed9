#pragma once
// The small records of the role data: advancement steps, prestige sub-type groups, the
// server's older per-role records and the bits of the day's flag word. Plain holders; every
// field starts at zero, false or empty unless its comment says otherwise.
#include <cstdint>
#include <string>
#include <vector>

// One advancement step (role panel steps, equipment upgrade result, the role's advancedData).
struct StepLvData {
    int32_t step = 0;
    int32_t level = 0;
    int32_t exp = 0;
    bool isClockStep = false;
};

// A sub-type group of the prestige data: the realm rows of one sub type.
struct SubTypedData {
    int32_t Id = 0;
    std::vector<int32_t> IdList;
};

// Element of RoleInfo.pvipinfo.
struct msg_pvipinfo {
    std::string pf;
    uint32_t pvip = 0;
    uint32_t ypvip = 0;
    uint32_t platvip = 0;
    uint32_t platyvip = 0;
};

// Element of RoleInfo.clanstat.
struct msg_clanstat {
    uint32_t id = 0;
    uint32_t lvl = 0;
    uint32_t end_tm = 0;
};

// Element of RoleInfo.clanskill.
struct msg_clanskill {
    uint32_t skid = 0;
    uint32_t sklvl = 0;
};

// Element of RoleInfo.merge_rate.
struct msg_merge_rate {
    uint32_t id = 0;
    uint32_t succ_subrate = 0;
    uint32_t fail_addrate = 0;
};

// Type of RoleInfo.olawd.
struct msg_olawd {
    uint32_t aid = 0;
    uint32_t gid = 0;
    uint32_t tmleft = 0;
};

// Element of RoleInfo.lvlshare.
struct msg_lvlshare {
    // No purchase cost known yet.
    static constexpr int32_t kNoCost = -9999999;
    uint32_t tp = 0;
    uint32_t cntleft = 0;
    uint32_t buycnt = 0;
    int32_t costbuycnt = kNoCost;
};

// Element of msg_data_lst.can_get_lst.
struct msg_can_get_lst {
    uint32_t tp = 0;
    uint32_t cnt = 0;
};

// Element of RoleInfo.undo_data_.
struct msg_data_lst {
    std::string day;
    std::vector<msg_can_get_lst> can_get_lst;
};

// The remote-player record's current pet.
struct msg_curpet {
    uint32_t petid = 0;
    uint32_t tpid = 0;
    uint32_t qual = 0;
    uint32_t lvl = 0;
    uint32_t attper = 0;
    uint32_t exp = 0;
    uint32_t actp = 0;
    std::string name;
};

// The remote-player record's mount.
struct msg_mount {
    uint32_t lvl = 0;
    uint32_t qual = 0;
    uint32_t exp = 0;
    bool ride = false;
};

// Bit positions (from 1) of the day's flag word, PlayerDailyDataMsg.flag.
struct PlayerDailyConstant {
    static constexpr int32_t DAILY_FLAG_GUILD_SALARY = 1;
    // The instance data's free sweep count.
    static constexpr int32_t DAILY_FLAG_2 = 2;
    static constexpr int32_t DAILY_MARRY_QS = 3;
    static constexpr int32_t DAILY_MARRY_YB = 4;
    static constexpr int32_t DAILY_MARRY_QW = 5;
    static constexpr int32_t DAILY_FLAG_DAY_SUM_PAY = 6;
};
