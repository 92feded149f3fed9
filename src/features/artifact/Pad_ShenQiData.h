#pragma once
// The artifact data. Partial: whether the player owns an artifact (the main screen's artifact
// button reads it); the artifact subsystem completes the rest and fills the id.
#include <cstdint>

struct T_base_login_reward;

class Pad_ShenQiData {
public:
    static Pad_ShenQiData& Instance();

    // The owned artifact's id, 0 for none.
    int32_t shenQiID = 0;
    bool IsHasShenQi() const { return shenQiID > 0; }

    // The login reward that gives the artifact, none when no row names it.
    const T_base_login_reward* ShenQi = nullptr;
    // The artifact's state as the server gives it: the owned id and the forging counts.
    struct JFInfoData {
        int32_t perfectNum = 0;
        int32_t JC_residue = 0;
    };
    struct ShenQiState {
        int32_t shenQiID = 0;
        JFInfoData JFInfo;
    };
    ShenQiState state;
    const ShenQiState& GetShenQiData() const { return state; }
    // The artifact forging purchases of the day (numbered properties 243 and 244).
    int32_t BuyJFCnt = 0, BuyJLCnt = 0;
};
