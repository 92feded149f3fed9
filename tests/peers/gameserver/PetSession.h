#pragma once
// The game server's side of pets for the end-to-end tests and the demo (the pet rows of
// assets/config): the pet init answer with the demo pets (the fighting pet 7 of kind 401, pet 8
// of kind 101, pet 9 of kind 401 placed in a home under bag id 601, pet 10 of kind 401 whose
// expedition 31 ended a minute before the server's clock), the collect answer naming every
// ended run once, the gained-pet push on its cue, the help-pet queues (asked and changed), and
// every pet request recorded with its bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class PetSession {
public:
    // Milliseconds since the epoch, the same clock as the heartbeat replies.
    using ServerClock = std::function<int64_t()>;

    static constexpr int32_t kPetExpedition = 11444, kPetExpeditionReply = 11445, kPetInit = 11450,
                             kPetInitReply = 11451, kPetSyn = 11468, kPetPlay = 11446, kPetPlayReply = 11447;
    // The client's pet requests that are only recorded.
    static constexpr int32_t kRecordedOnly[] = {11448, 11462};
    // The help queue the role starts with for the instances of help type 1, in its order: pet 9
    // (kind 401, grade 4) and pet 8 (kind 101, grade 1: too low to stand beside the player).
    static constexpr int32_t kHelpType = 1;
    static constexpr int32_t kHelpQueue[] = {9, 8};

    struct Pet {
        int32_t id, petId, baseId, level, starId, starLevel;
    };
    static constexpr Pet kPets[] = {
        {7, 40100, 401, 1, 40101, 1}, {8, 10101, 101, 1, 0, 0}, {9, 40100, 401, 2, 40100, 0}, {10, 40100, 401, 1, 0, 0}};
    // The role's fighting pet (the login data's PetUseId).
    static constexpr int32_t kFightingPet = 7;
    // The home pet's item: bag id, item id and the pet it carries.
    static constexpr int32_t kHomeBackpackId = 601, kHomeItemId = 180401, kHomePet = 9;
    // The ended expedition: run id, map row, pet, and how long ago (seconds) it ended.
    static constexpr int32_t kExpeditionRun = 31, kExpeditionRow = 101, kExpeditionPet = 10, kEndedAgo = 60;
    // The pet the gained-pet push brings: a new pet 11 of kind 201 (order row 20100).
    static constexpr Pet kGained{11, 20100, 201, 1, 0, 0};

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };
    struct Options {
        // The gained-pet push follows the answer to this collect request (counting from 1; 0: none).
        int32_t synAfterCollect = 1;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock, Options options);

    // The gained-pet push of a pet (type 1).
    static void SendSyn(GameServerStandIn& server, const Pet& pet);
};

}  // namespace peers
