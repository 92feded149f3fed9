/*
 * Holds value-only structs without methods, so a copy of a record is a full and independent one.
 * clan_base_info is the centre: it embeds the day record, donations, costs, donater and shop
 * entries, and self_clan_infoC extends it with the player's own figures. The log, member, request
 * and donation records stand apart and refer to players by cid. Numbers start at 0 except where a
 * comment below says otherwise.
 */
#pragma once
// Plain summary records of a guild and of the player's standing in it. Nothing in the client
// fills them; they are kept for the script layer.
#include <cstdint>
#include <string>
#include <vector>

struct day_recordC {
    uint32_t mon = 0, d = 0, yb = 0, gold = 0, yb_mis = 0, gold_mis = 0;
};

struct itms_donateC {
    uint32_t tpid = 0, cnt = 0;
};

struct clanconC {
    uint32_t id = 0, congld = 0, conyb = 0;
};

struct conqclanC {
    uint32_t id = 0, lvl = 0, congld = 0, conyb = 0;
    std::string clname;
};

struct donaterC {
    uint32_t cid = 0;
    std::string name;
};

// One shop entry of the guild's summary (filled by the script layer only).
struct msg_clan_shop {
    uint32_t tpid = 0, daycanbuy = 0;
};

// The small structs above must stay defined before this one, because it holds some of them
// directly as members.
struct clan_base_info {
    uint32_t id = 0, lvl = 0, yb = 0, gold = 0, clan_pt = 0, pcid = 0, plycnt = 0, rankidx = 0, combpt = 0;
    std::string name, clname, slogen, board;
    // Starts at 2, so a record that was never filled reads as neither 0 nor 1.
    uint32_t direct_join = 2;
    day_recordC day_record;
    std::vector<itms_donateC> itms_donate;
    uint32_t acptm = 0;
    clanconC clancon;
    conqclanC conqclan;
    std::vector<itms_donateC> cost_itms;
    uint32_t depd = 0;
    donaterC donater;
    uint32_t camp = 0, suplyfetch = 0, errchk = 0;
    // Signed and far from 0, so a result of 0 can be told from one that was never set.
    int32_t res = -9999999;
    uint32_t supclid = 0, rmis_id = 0, rmv_cqclan_id = 0;
    std::vector<msg_clan_shop> clan_shop;
};

struct self_clan_infoC : clan_base_info {
    uint32_t clana = 0, clanayb = 0, clanagld = 0, clang = 0, clanid = 0;
    int32_t clanc = 0;
    uint32_t cur_clanagld = 0, cur_clanayb = 0, cur_clang = 0;
};

struct clan_logsC {
    uint32_t logtp = 0, tm = 0, cid = 0, oldclanc = 0, clanc = 0;
    std::string name;
    uint32_t lvl = 0, id = 0, techproc = 0, gold = 0, yb = 0, itmtpid = 0, chl = 0;
    std::string clname;
    // As with direct_join, the start value 2 keeps an unfilled win apart from 0 and 1.
    uint32_t win = 2, conqtp = 0;
    std::string o_clname;
    uint32_t clteid = 0, atk = 0, atp = 0;
};

struct clan_plysC {
    uint32_t cid = 0, clanc = 0, carr = 0, carrlvl = 0, lvl = 0, clana = 0, clanayb = 0, clanagld = 0, lastlogoff = 0;
    std::string name;
    uint32_t lastlogin = 0;
};

struct clan_reqsC {
    uint32_t cid = 0, carr = 0, sex = 0, lvl = 0;
    std::string name;
    uint32_t tm = 0, carrlvl = 0, camp = 0;
};

struct clanaitmC {
    uint32_t tpid = 0, cnt = 0;
};

struct clan_donatesC {
    uint32_t cid = 0, clanc = 0, clanayb = 0, clanagld = 0, tm = 0;
    std::string name;
    std::vector<clanaitmC> clanaitm;
};
