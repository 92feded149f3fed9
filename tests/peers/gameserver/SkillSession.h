#pragma once
// The game server's side of the player's skills for the end-to-end tests and the demo: the
// role's career's learned skills (its active skills and its career passive) and pad slots (rows
// of assets/config), the upgrades (a skill not learned yet learned at its first row, a learned
// one taken to the next row of the same skill, its cost taken; a skill at its top level refused
// with an error notice) and the slot changes. The career is the one the role was created with
// in the session, else the options' (the login data's). It records the skill requests it
// receives. Install() after LoginSession: it follows the role creation's request.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class SkillSession {
public:
    // A career's active skills as the skill table holds them: the normal attack (the client's
    // row career x 100, never sent) and the four pad skills with the levels opening their slots
    // (the demo's "skilllearnlevel"); every role knows its first two from level 1.
    struct SlotSkill {
        int32_t pos, level, skill;
    };
    struct CareerSkills {
        int32_t career, normalAttack;
        SlotSkill slots[4];
    };
    static constexpr CareerSkills kCareers[] = {
        {1, 100, {{1, 1, 1001}, {2, 10, 1101}, {3, 20, 1501}, {4, 30, 1601}}},
        {2, 200, {{1, 1, 2201}, {2, 10, 2301}, {3, 20, 2501}, {4, 30, 2601}}},
        {3, 300, {{1, 1, 3501}, {2, 10, 3601}, {3, 20, 3701}, {4, 30, 3901}}},
        {4, 400, {{1, 1, 4701}, {2, 10, 4801}, {3, 20, 4901}, {4, 30, 4001}}},
    };
    // The career's skills (career 1's for a career without rows).
    static const CareerSkills& SkillsOf(int32_t career);

    // The demo role (career 1) knows these active skills at level 1; the first sits on slot 1.
    static constexpr int32_t kLearned[] = {1001, 1101};
    static constexpr int32_t kSlot1Skill = 1001;
    // Upgrades go to the next row id while it belongs to the same skill (ids below).
    static constexpr int32_t kRows[] = {1001, 1002, 1003, 1101, 1102, 1201, 1202, 1501, 1502, 1503, 1601, 1602, 1603,
                                        2201, 2202, 2203, 2301, 2302, 2501, 2502, 2503, 2601, 2602, 2603,
                                        3501, 3502, 3503, 3601, 3602, 3701, 3702, 3703, 3901, 3902, 3903,
                                        4701, 4702, 4703, 4801, 4802, 4901, 4902, 4903, 4001, 4002, 4003};
    // An upgrade of a skill at its top level (no next row) is refused with this error notice.
    static constexpr int32_t kAtTopLevel = 6310;
    // The career's own passive skill (assets/config t_base_bd_skill.csv, category 1) and the
    // level it is learned at: the server teaches it to every role of the career from that level.
    struct CareerPassive {
        int32_t career, skill, level;
    };
    static constexpr CareerPassive kCareerPassives[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}};

    struct Request {
        int32_t id = 0;     // message id
        int32_t a = 0, b = 0, c = 0;  // the fields in field-number order
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // With passives the skill-data answer also carries one skill per other owner of that
    // answer: a card skill and a gauntlet talent (passive rows), a transformation's skill (on
    // transformation 101), and a pet's and a mount's skill (the other-skill list).
    struct Options {
        bool passives = false;
        // The role's level (0: the level-1 role above). At each slot-opening level the server
        // has taught the career's skill of that slot and put it there, as it does on the
        // level-up: slot 1 at 1, 2 at 10, 3 at 20, 4 at 30.
        int32_t roleLevel = 0;
        // The career of the login data's role (a role created in the session has its own).
        int32_t career = 1;
        // The role's fly levels, one record per base skill (rows of t_base_skill_ambit: the
        // ambit, its base skill and the level reached), sent with the skill data.
        struct Fly {
            int32_t ambit, baseSkill, level;
        };
        std::vector<Fly> fly;
    };
    static constexpr int32_t kCardSkill = 4101, kGloveTalent = 5101, kTransformSkill = 10101, kTransform = 101;
    static constexpr int32_t kPetSkill = 900101, kMountSkill = 910101;

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);
};

}  // namespace peers
