#pragma once
// The game server's side of the bag for the end-to-end tests and the demo (the item rows of
// assets/config): the bag list after the map entry (60 open cells; stack 301 holds item 1001
// x 3), the worn list (the sword 1002 under bag id 401 in slot 1, expired one second before
// the server's clock when the list goes out), the expiry answer to every C_EQUIPMENT_DUE, and
// the scripted pushes of bag and equipment changes. It records the bag requests it receives.
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace peers {

class GameServerStandIn;

class BagSession {
public:
    // Milliseconds since the epoch, the same clock as the heartbeat replies.
    using ServerClock = std::function<int64_t()>;

    struct Stack {
        int32_t backpackId, itemId, num;
        int32_t petId;  // the pet a pet-carrying piece holds (0, left out: none)
    };
    static constexpr int32_t kBagSize = 60;
    static constexpr Stack kStacks[] = {{301, 1001, 3}};
    static constexpr Stack kWorn{401, 1002, 1};
    static constexpr int32_t kWornSlot = 1;
    // The clothes worn in slot 2, without expiry.
    static constexpr Stack kWornClothes{402, 1005, 1};
    static constexpr int32_t kWornClothesSlot = 2;
    // Seconds by which the worn item's AvoidTime lies before the clock of the worn list.
    static constexpr int32_t kWornExpiredBy = 1;

    static constexpr int32_t kGetBackPackList = 6001, kBackPackList = 6002, kUseBackPackItem = 6009,
                             kUseBackPackItemReply = 6010, kSynBackPack = 6011, kSynBackPackDelete = 6014,
                             kSynBackPackPart = 6021, kGetEquipmentList = 6201, kEquipmentList = 6202,
                             kSynPlayerEquip = 6205, kEquipmentDue = 6207, kEquipmentDueReply = 6208;
    static constexpr int32_t kTailUpgrade = 5301, kBlacksmithCompose = 6401, kBlacksmithComposeReply = 6402,
                             kSynComposeLevel = 6403, kBlacksmithDecompose = 6405, kBlacksmithDecomposeReply = 6406,
                             kBuyComposeEnergy = 6407, kBuyComposeEnergyReply = 6408;
    // The compose level after a composition, its experience per composition, and the energy one
    // purchase adds (constant "1817" of the demo rows).
    static constexpr int32_t kComposeLevel = 1, kComposeExpPerUse = 10, kEnergyPerPurchase = 50;
    // The warehouse: its open cells (the buy answer adds to them, up to the most) and its content
    // at start (one stack of item 1001 x 2 in cell 1). Moves in and out answer with the bag part
    // update of operation kToWareHouse or kFromWareHouse; list and tidy answer with the content.
    static constexpr int32_t kStorageSize = 40, kStorageMax = 120;
    static constexpr Stack kWareStacks[] = {{501, 1001, 2}};
    static constexpr int32_t kMoveBagToStorage = 6101, kMoveStorageToBag = 6102, kTidyStorage = 6103,
                             kTidyStorageReply = 6104, kStorageGetList = 6105, kStorageList = 6106,
                             kStorageBuy = 6109, kStorageBuyReply = 6110;
    static constexpr int32_t kToWareHouse = 113, kFromWareHouse = 114;
    // The lucky treasury's store of won items: its slots at start (slot id, item id, count); the
    // list answers with them, a take-out (slot id, 0 = all) drops them and answers with the slot
    // id, the tidy answers with the slots ordered by item id.
    struct LuckySlot {
        int32_t storageId, itemId, num;
    };
    static constexpr LuckySlot kLuckySlots[] = {{11, 1002, 1}, {12, 1001, 2}, {13, 1001, 5}};
    static constexpr int32_t kGetLuckyStore = 4503, kLuckyStore = 4504, kTakeLuckyItem = 4507,
                             kTakeLuckyItemReply = 4508, kTidyLuckyStore = 4509, kTidyLuckyStoreReply = 4510;
    // A monster drop picked up: the gain shows as the item pop.
    static constexpr int32_t kFromMonsterDrop = 133;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };
    // A push of the script: sent right after the answer to the afterDue-th C_EQUIPMENT_DUE.
    struct Push {
        int32_t afterDue = 0;
        int32_t id = 0;
        std::shared_ptr<const google::protobuf::Message> msg;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock,
                                           std::vector<Push> script = DemoScript());
    // The bag the list answer gives: its open cells and stacks (index = position in the list).
    struct Layout {
        int32_t bagSize = kBagSize;
        std::vector<Stack> stacks{std::begin(kStacks), std::end(kStacks)};
        // The signet bag (location kSignetLocation, after the bag's stacks in the list) and the
        // worn pieces the worn list names after its own two (signets, in their slots).
        std::vector<Stack> signetStacks;
        struct WornPiece {
            Stack stack;
            int32_t slot;
        };
        std::vector<WornPiece> worn;
        // The holy-suit bag (location kSuitLocation) and the holy-equipment bag (location
        // kHolyEquipLocation), listed after the signet bag, each numbered from 0.
        std::vector<Stack> suitStacks;
        std::vector<Stack> holyEquipStacks;
    };
    static constexpr int32_t kBagLocation = 1, kSignetLocation = 8;
    static constexpr int32_t kSuitLocation = 7, kHolyEquipLocation = 9;
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock, Layout layout,
                                           std::vector<Push> script);
    // The cell purchase (C_OPEN_BACKPACK_GRID) is answered with the open count raised by OpenNum.
    static constexpr int32_t kOpenBackPackGrid = 6007, kOpenBackPackGridReply = 6008;

    // The use of a stack (C_USE_BACKPACK_ITEM) is answered with the part update of operation
    // kFromUseItem at the stack's new count; the put-on (C_EQUIPMENT_PUT_ON) with the put-on
    // answer naming the piece the slot held and the part update of operation kFromPutOn that
    // takes the piece out of the bag. Stacks of the layout and those the script's gains add are
    // known.
    static constexpr int32_t kEquipmentPutOn = 6203, kEquipmentPutOnReply = 6206, kFromUseItem = 127, kFromPutOn = 115;

    // The sale (C_SELL_BACKPACK_ITEM) of held stacks: they leave the bag and the gold they fetch
    // is paid onto the role's (the demo role's kGold at start, pushed as S_SYN_PROPERTY); a sale
    // the server refuses gets the error notice kCannotSell.
    static constexpr int32_t kSellBackPackItem = 6005, kSynProperty = 4002, kCannotSell = 6006;
    static constexpr int64_t kGold = 8888;

    // A revival on the spot (C_PLAYER_REVIVAL of kReviveHere) takes one revive stone out of the
    // bag, as a part update (a delete for the last one), before the revival's own answer.
    static constexpr int32_t kPlayerRevival = 3020, kReviveHere = 1, kReviveStone = 145010;

    // The reward text of the scripted use answer: item 1003 x 1.
    static constexpr const char* kUseReward = "1,1003,1";
    // The bag tests' script: after the second expiry answer, stack 301 is raised to 5 by a
    // monster drop; after the third, a use answer rewards kUseReward (a reward window for the
    // tests of its tip, though no use asked for it).
    static std::vector<Push> DemoScript();
    // What a server pushes by itself of that script: the monster drop's gain alone (the demo's
    // world, where a use answer comes only for a use).
    static std::vector<Push> WorldScript();

    // The role's bag and money as the server keeps them: one record per server, which the bag's
    // own answers (put-on, put-down, sale, tidy, use) and every session that moves items or money
    // (trade, mail, shops, upgrades, task rewards, donations) change through Charge, Credit and
    // Money below, so what one moves the others see and every answer names the amount held.
    struct Held {
        struct Entry {
            int32_t itemId = 0, num = 0, index = 0;
            int32_t location = kBagLocation;
        };
        std::mutex lock;
        // Bag id -> stack, in every bag location.
        std::map<int32_t, Entry> byId;
        // Server slot -> the piece worn there (its bag id and item).
        std::map<int32_t, Stack> worn{{kWornSlot, kWorn}, {kWornClothesSlot, kWornClothes}};
        // The role's money: gold (property key 1), bound diamonds (14), diamonds (15).
        int64_t gold = kGold, bound = 100, diamonds = 50;
        // The bag id the next new stack gets.
        int32_t nextId = 9001;
    };
    static std::shared_ptr<Held> Of(GameServerStandIn& server);
    // Property keys of the money.
    static constexpr int32_t kKeyGold = 1, kKeyExp = 2, kKeyBound = 14, kKeyDiamonds = 15;
    // The held stack of a bag id (ordinary bag or any other location), if any.
    static std::optional<Stack> Find(GameServerStandIn& server, int32_t backpackId);
    // Items come into the bag: onto the held stack of the item in the ordinary bag, else as a new
    // stack in the first free cell; pushed as S_SYN_PLAYER_BACKPACK of `from`. Returns the stack.
    static Stack Receive(GameServerStandIn& server, int32_t itemId, int32_t num, int32_t from);
    // A stack of a given bag id comes in whole (a trade partner's piece).
    static void ReceiveStack(GameServerStandIn& server, const Stack& stack, int32_t from);
    // Stacks leave the bag whole (pushed as S_SYN_PLAYER_BACKPACK_DELETE).
    static void Remove(GameServerStandIn& server, const std::vector<int32_t>& ids);
    // `num` pieces of an item leave the ordinary bag (part updates, a delete for an emptied
    // stack); false, and nothing taken, when the bag holds fewer.
    static bool Spend(GameServerStandIn& server, int32_t itemId, int32_t num, int32_t from = 0);
    // Money: a charge the role cannot pay is false and changes nothing; either pushes the new
    // amount of that key as S_SYN_PROPERTY.
    static bool Charge(GameServerStandIn& server, int32_t key, int64_t amount);
    // Credit returns the amount held after it.
    static int64_t Credit(GameServerStandIn& server, int32_t key, int64_t amount);
    static int64_t Money(GameServerStandIn& server, int32_t key);
    // The role's gold, bound diamonds and diamonds in one S_SYN_PROPERTY.
    static void SendMoney(GameServerStandIn& server);
    // The take-off (C_EQUIPMENT_PUT_DOWN): the worn piece goes to the first free cell of the bag
    // (the part update of kFromTakeOff); the tidy (C_TIDY_BACKPACK of location 1) answers with the
    // bag ordered by item id in cells from 0.
    static constexpr int32_t kEquipmentPutDown = 6204, kFromTakeOff = 116, kTidyBackpack = 6003,
                             kTidyBackpackReply = 6004;

    // The messages a script pushes.
    static std::shared_ptr<google::protobuf::Message> Gain(int32_t from, const Stack& stack, int32_t itemIndex = 0);
    static std::shared_ptr<google::protobuf::Message> Part(int32_t from, int32_t backpackId, int32_t itemIndex,
                                                           int32_t num, int32_t location = kBagLocation);
    static std::shared_ptr<google::protobuf::Message> Delete(std::vector<int32_t> ids);
    static std::shared_ptr<google::protobuf::Message> EquipSync(const Stack& worn, int32_t slot, int32_t avoidTime);
    static std::shared_ptr<google::protobuf::Message> UseReply(int32_t itemId, const char* items);
};

}  // namespace peers
