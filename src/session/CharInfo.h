#pragma once
// One role of the account on the entered server, as the role list shows it.
#include <cstdint>
#include <string>
#include <vector>

struct CharInfo {
    int32_t sex = 0;  // 0 male, 1 female
    int32_t cid = 0;  // role id (the server's player id)
    std::string name;
    uint16_t carr = 0;  // career
    int32_t lvl = 0;
    int32_t mpid = 0;
    uint32_t camp = 0;
    uint32_t last = 0;  // server time in seconds of the last update while playing
    uint32_t crtm = 0;  // creation time
    uint32_t letm = 0;
    uint32_t clvl = 0;  // transfer level
    int32_t RightWeapon = 0;
    int32_t Cloth = 0;
    int32_t LeftWeapon = 0;
    int32_t Toufa = 0;
    int32_t userId = 0;
    std::vector<int32_t> FashionIDList;
    int32_t tailLevel = 0;
    int32_t gloveID = 0;
    int32_t wingID = 0;
};
