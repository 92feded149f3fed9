#pragma once
// The plain records of the team: a member or applicant, a team of the map, and a candidate of
// an invitation list. Every field public, no behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RoleInfo;

struct team_teammate {
    uint32_t cid = 0;  // player id; a robot's is its table id plus the team data's offset
    bool havecustomhead = false;
    int32_t headicon = 0, headframe = 0;
    uint32_t carr = 0, vip = 0, sex = 0, camp = 0, level = 0;
    std::string name;
    int32_t marryId = 0;
    std::vector<std::shared_ptr<RoleInfo>> playerFacadeList;
    int32_t combat = 0;
    int32_t online = 0;  // 1 = online
    uint32_t carrlvl = 0;
    bool isFaraway = false;
    int32_t idx = 0;
    std::string FighterId;  // empty for robots and applicants
    int32_t hp = 0, maxHp = 0;
    bool isRobot = false;
    int32_t robotStyle = 0;  // the robot's model show row
};

struct team_info {
    uint32_t tid = 0, curcnt = 0, maxcnt = 0, lsex = 0, lvip = 0, lcarr = 0, llevel = 0, ltpid = 0, ldiff = 0;
    std::string lname, teaminfo;
    int32_t PlayerId = 0;
    int32_t lSrcMinlevel = 0, lSrcMaxlevel = 0;
    bool IsCustom = false;
    int32_t HeadID = 0, FrameID = 0;
};

struct team_join_reqs {
    uint32_t cid = 0, carr = 0, vip = 0, sex = 0, level = 0;
    int32_t compt = 0;
    std::string name;
    int32_t online = 0;
    bool IsCustom = false;
    int32_t HeadID = 0, FrameID = 0;
    uint32_t type = 0;  // a friend's relation type; 2 nearby; 0 a guild member
    uint32_t carrlvl = 0, camp = 0;
    int32_t sameteam = 0;  // 1 = has a team, 2 = none
    int32_t warId = 0;
};
