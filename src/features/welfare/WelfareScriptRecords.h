#pragma once
// Plain records of the welfare and operator activities that only the downloaded scripts fill and
// read (the ranked operator activities); the program provides their shapes, registered for
// script code in WelfareScriptRecords.cpp. Only first_mode's constructor sets its texts (to
// empty text); the other records' texts start null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tar {
    uint32_t tid = 0;
    uint32_t leftcnt = 0;
    bool selfgot = false;
    uint32_t monid = 0;
    uint32_t cnt = 0;
    bool can_get_awd = false;
};

struct awdacts {
    uint32_t id = 0;
    std::vector<::tar> tar;
};

struct first_mode {
    uint32_t tid = 0;
    bool selfgot = false;
    uint32_t left_cnt = 0;
    uint32_t mon_cnt = 0;
    bool canGet = false;
    uint32_t actid = 0;
    uint32_t awdid = 0;
    uint32_t rnk = 0;
    bool isCanGet = false;
    bool isFin = false;
    std::string left_cnt_str;
    std::string mon_cnt_str;
    std::string type;
};

struct top {
    uint32_t cid = 0;
    uint32_t rnkv = 0;
    std::optional<std::string> name;
};

struct third_mode {
    bool act_over = false;
    std::vector<first_mode> encAwdState;
    uint32_t expire_tm = 0;
    std::vector<first_mode> finAwdState;
    uint32_t ractid = 0;
    uint32_t recrnkv = 0;
    uint32_t rnkv = 0;
    uint32_t rnkvdist = 0;
    uint32_t self_idx = 0;
    std::vector<::top> top;
    uint32_t total_cnt = 0;
    uint32_t tp = 0;
    uint32_t fget = 0;
};

struct rnkary {
    uint32_t ybs = 0;
    std::optional<std::string> name;
    uint32_t cid = 0;
    uint32_t carr = 0;
};

struct ybract {
    uint32_t expire_tm = 0;
    bool act_over = false;
    bool gotawd = false;
    std::vector<rnkary> _rnkary;
    uint32_t self_idx = 0;
    uint32_t ractid = 0;
    std::vector<uint32_t> gotawdValue;
    std::vector<first_mode> finAwdState;
    std::vector<first_mode> encAwdState;
};
