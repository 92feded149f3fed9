#pragma once
// The game server's side of the player's skills for the end-to-end tests and the demo: the
// demo career's learned skills and pad slots (rows of assets/config), the upgrades (the next
// row of the same skill) and the slot changes. It records the skill requests it receives.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class SkillSession {
public:
    // The demo role (career 1) knows these active skills at level 1; the first sits on slot 1.
    static constexpr int32_t kLearned[] = {1001, 1101};
    static constexpr int32_t kSlot1Skill = 1001;
    // Upgrades go to the next row id while it belongs to the same skill (ids below).
    static constexpr int32_t kRows[] = {1001, 1002, 1003, 1101, 1102, 1201, 1202};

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
        // The role's level (0: the level-1 role above). At each slot-opening level of the demo's
        // "skilllearnlevel" the server has taught the career's skill of that slot and put it
        // there, as it does on the level-up: slot 1 at 1, 2 at 10, 3 at 20, 4 at 30.
        int32_t roleLevel = 0;
    };
    struct SlotSkill {
        int32_t pos, level, skill;
    };
    static constexpr SlotSkill kSlotSkills[] = {{1, 1, 1001}, {2, 10, 1101}, {3, 20, 1501}, {4, 30, 1601}};
    static constexpr int32_t kCardSkill = 4101, kGloveTalent = 5101, kTransformSkill = 10101, kTransform = 101;
    static constexpr int32_t kPetSkill = 900101, kMountSkill = 910101;

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);
};

}  // namespace peers
