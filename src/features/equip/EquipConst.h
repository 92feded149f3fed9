#pragma once
// Equipment slot numbers: the server positions of item sub types, and the bag page's slots.
// Partial: the forging feature completes it with the position constants.
class EquipConst {
public:
    // The server position of a main-body sub type; 0 for a sub type worn nowhere.
    static int GetEquipSvrPosBySubType(int subType);
    // The server position of a set piece (20001-20010) or signet (11001-11011); 0 otherwise.
    static int GetSuitEquipSvrPosBySubType(int subType);
    // The bag page's slot (1-15) of a server position; 0 for a position without a slot.
    static int GetEquipPosBySvrPos(int svrPos);
    // The server position of a bag-page slot; 0 beyond slot 15.
    static int GetEquipByIndex(int slot);
};
