#pragma once
// Plain records of the older typed-package protocol: public fields, no behaviour.
#include <cstdint>
#include <string>
#include <vector>

struct msg_achives {
    uint32_t id = 0, tm = 0;
};
struct msg_atking {
    uint32_t tar_iid = 0;
};
struct msg_cost_itms {
    uint32_t id = 0, cnt = 0;
};
// The three market purchases share one shape.
struct msg_dmktitm_buy {
    uint32_t cnt = 0, item_id = 0;
};
struct msg_dmktitm_buy_hexp : msg_dmktitm_buy {};
struct msg_dmktitm_buy_lottery : msg_dmktitm_buy {};
// The five kinds of education lines share one shape.
struct msg_edu_equip {
    uint32_t id = 0, line = 0, line_lvl = 0;
    bool is_active = false;
};
struct msg_edu_baobao : msg_edu_equip {};
struct msg_edu_monster : msg_edu_equip {};
struct msg_edu_pet : msg_edu_equip {};
struct msg_edu_weapon : msg_edu_equip {};
struct msg_eqp_forge_addition_att {
    uint32_t att_id = 0, att_lvl = 0;
};
struct msg_eqp_forge_failed {
    int32_t flvl = 0, fp = 0, fpt = 0;
    bool bnd = false;
    int32_t fh = 0;
    msg_eqp_forge_addition_att addition_att;
};
// Flights, jumps and teleports share one shape.
struct msg_fly {
    uint32_t tm = 0, to_x = 0, to_y = 0;
};
struct msg_jump : msg_fly {};
struct msg_telep : msg_fly {};
struct msg_hpchange {
    int32_t dpadd = 0, hpadd = 0;
    bool die = false;
    uint32_t frm_iid = 0, sid = 0, hited = 0;
    std::vector<uint32_t> criatk;
    bool dobdmg = false;
};
// The last killer of one boss monster.
struct msg_k_boss {
    uint32_t monid = 0;
    uint32_t cid = 0;
    std::string name;
};
struct msg_lvlprize {
    uint32_t ltpid = 0, diff_lvl = 0;
};
struct msg_mount_quals {
    uint32_t lvl = 0, qual = 0;
};
struct msg_move_to {
    uint32_t to_x = 0, to_y = 0;
};
struct msg_moving : msg_move_to {
    uint32_t start_tm = 0;
};
struct msg_pet_breeder_awd {
    uint32_t level = 0, awd = 0;
};
struct msg_pvipinfo_board {
    uint32_t cid = 0, sideid = 0, kp = 0, dc = 0, pt = 0, idx = 0;
};
struct msg_quickbar {
    uint32_t pos = 0, linktp = 0, id = 0, tpid = 0;
};
struct msg_rmis_tar {
    uint32_t mistarid = 0, cnt_type = 0, cnt = 0, cnt_tar = 0, acpmis = 0, type = 0;
};
struct msg_skcds {
    uint32_t cdtp = 0, cdtm = 0, id = 0;
};
