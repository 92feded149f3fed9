#pragma once
// Equipment slot numbers: item kinds, the body-equipment display positions (1-15), server slots
// and sub types, the holy-suit and signet slots, and the questions asked of the worn pack.
// The two enumerations are the one source of these numbers.
#include <cstdint>

class EquipConst {
public:
    enum class EquipType : int32_t {
        // Item kinds (the TYPE column of the item table).
        EQUIP_TYPE_COMMON = 6000,
        EQUIP_TYPE_MILITARY = 750,
        EQUIP_TYPE_SIGNET = 11000,
        EQUIP_TYPE_MAGICARRAY = 6200,
        EQUIP_TYPE_FASHION_SHOW = 8100,
        EQUIP_TYPE_FASHION = 9000,
        // Display positions.
        EQUIP_POS_RIGHT_WEAPON = 1,
        EQUIP_POS_HEADHAT = 2,
        EQUIP_POS_CLOTHES = 3,
        EQUIP_POS_LEGGUARD = 4,
        EQUIP_POS_SHOES = 5,
        EQUIP_POS_TAIL = 6,
        EQUIP_POS_WING = 7,
        EQUIP_POS_FIGHT_PET = 8,
        EQUIP_POS_NEW_PET = 9,
        EQUIP_POS_BRACERS = 10,
        EQUIP_POS_EARRINGS = 11,
        EQUIP_POS_BRACELET = 12,
        EQUIP_POS_RING = 13,
        EQUIP_POS_NECKLACE = 14,
        EQUIP_POS_LEFT_WEAPON = 15,
        // Server slots.
        EQUIP_SVR_POS_RIGHT_WEAPON = 1,
        EQUIP_SVR_POS_HEADHAT = 11,
        EQUIP_SVR_POS_CLOTHES = 2,
        EQUIP_SVR_POS_LEGGUARD = 4,
        EQUIP_SVR_POS_SHOES = 5,
        EQUIP_SVR_POS_TAIL = 6,
        EQUIP_SVR_POS_WING = 13,
        EQUIP_SVR_POS_FIGHT_PET = 110,
        EQUIP_SVR_POS_NEW_PET = 18,
        EQUIP_SVR_POS_BRACERS = 3,
        EQUIP_SVR_POS_EARRINGS = 7,
        EQUIP_SVR_POS_BRACELET = 10,
        EQUIP_SVR_POS_RING = 9,
        EQUIP_SVR_POS_NECKLACE = 14,
        EQUIP_SVR_POS_LEFT_WEAPON = 17,
        // Sub types.
        EQUIP_RIGHT_WEAPON = 100,
        EQUIP_SUBTYPE_HELMET = 1500,
        EQUIP_SUBTYPE_CLOTHES = 200,
        EQUIP_SUBTYPE_LEGGUARD = 310,
        EQUIP_SUBTYPE_SHOES = 400,
        EQUIP_SUBTYPE_TAIL = 500,
        EQUIP_SUBTYPE_WING = 1900,
        EQUIP_SUBTYPE_FIGHT_PET = 2600,
        EQUIP_SUBTYPE_PET = 1800,
        EQUIP_SUBTYPE_NEW_PET = 1801,
        EQUIP_SUBTYPE_BRACERS = 300,
        EQUIP_SUBTYPE_EARRING = 700,
        EQUIP_SUBTYPE_BRACELET = 610,
        EQUIP_SUBTYPE_RING = 600,
        EQUIP_SUBTYPE_NECKLACE = 2000,
        EQUIP_LEFT_WEAPON = 110,
        EQUIP_LEFT_WEAPON_OTHER = 111,
        EQUIP_SUBTYPE_ARMOUR = 1600,
        EQUIP_SUBTYPE_MOUNT = 1700,
    };

    enum class SuitEquipType : int32_t {
        SIGNET_SUBTYPE_WEAPON = 11001,
        SIGNET_SUBTYPE_HEADHAT = 11002,
        SIGNET_SUBTYPE_CLOTHES = 11003,
        SIGNET_SUBTYPE_DUNPAI = 11004,
        SIGNET_SUBTYPE_LEGGUARD = 11005,
        SIGNET_SUBTYPE_SHOES = 11006,
        SIGNET_SUBTYPE_WING = 11007,
        SIGNET_SUBTYPE_NECKLACE = 11008,
        SIGNET_SUBTYPE_RING = 11009,
        SIGNET_SUBTYPE_TAIL = 11010,
        SIGNET_SUBTYPE_BRACERS = 11011,
        SIGNET_SVR_POS_WEAPON = 120,
        SIGNET_SVR_POS_HEADHAT = 121,
        SIGNET_SVR_POS_CLOTHES = 122,
        SIGNET_SVR_POS_DUNPAI = 123,
        SIGNET_SVR_POS_LEGGUARD = 124,
        SIGNET_SVR_POS_SHOES = 125,
        SIGNET_SVR_POS_WING = 130,
        SIGNET_SVR_POS_NECKLACE = 127,
        SIGNET_SVR_POS_RING = 128,
        SIGNET_SVR_POS_TAIL = 129,
        SIGNET_SVR_POS_BRACERS = 126,
        SUITEQUIT_SUBTYPE_WEAPON = 20001,
        SUITEQUIT_SUBTYPE_DUNPAI = 20002,
        SUITEQUIT_SUBTYPE_CLOTHES = 20003,
        SUITEQUIT_SUBTYPE_LEGGUARD = 20004,
        SUITEQUIT_SUBTYPE_SHOES = 20005,
        SUITEQUIT_SUBTYPE_HEADHAT = 20006,
        SUITEQUIT_SUBTYPE_RING = 20007,
        SUITEQUIT_SUBTYPE_WING = 20008,
        SUITEQUIT_SUBTYPE_NECKLACE = 20009,
        SUITEQUIT_SUBTYPE_BRACERS = 20010,
        SUITEQUIT_SVR_POS_WEAPON = 40,
        SUITEQUIT_SVR_POS_DUNPAI = 41,
        SUITEQUIT_SVR_POS_CLOTHES = 42,
        SUITEQUIT_SVR_POS_LEGGUARD = 43,
        SUITEQUIT_SVR_POS_SHOES = 44,
        SUITEQUIT_SVR_POS_HEADHAT = 45,
        SUITEQUIT_SVR_POS_RING = 46,
        SUITEQUIT_SVR_POS_WING = 47,
        SUITEQUIT_SVR_POS_NECKLACE = 48,
        SUITEQUIT_SVR_POS_BRACERS = 49,
    };

    static constexpr int32_t V(EquipType t) { return static_cast<int32_t>(t); }
    static constexpr int32_t V(SuitEquipType t) { return static_cast<int32_t>(t); }

    // Display position -> server slot; 0 for any other value.
    static int GetEquipByIndex(int slot);
    // Body sub type -> display position (score is not read); 0 otherwise, 1801 included.
    static int GetEquipPosBySubType(int score, int type);
    // Body sub type -> server slot; 0 for a sub type worn nowhere.
    static int GetEquipSvrPosBySubType(int subType);
    // Server slot -> display position; 0 for a slot without one (8, 12, 15, 16 ...).
    static int GetEquipPosBySvrPos(int svrPos);
    // Server slot -> its one sub type (17 gives 111, 18 gives 1801); 0 otherwise.
    static int GetEquipSubTypeBySvrPos(int svrPos);
    // Holy-suit (20001-20010) or signet (11001-11011) sub type -> its server slot; 0 otherwise.
    static int GetSuitEquipSvrPosBySubType(int subType);
    // 3 for the signet head, clothes, shoes, necklace and tail; 2 for anything else.
    static int GetSignetStrengthenTypeBySubType(int subType);
    // Worn pieces of the sub type.
    static int GetHaveEquip(int type);
    // Some worn piece sits at that item index.
    static bool GetHaveEquipByPos(int pos);
    // The item index of the worn piece of the sub type a piece of that score would replace; -1.
    static int GetReplaceEquip(int score, int type);
    // The free partner index (70-79); -1, with a tip when ten partners are worn.
    static int getPartner();
};
