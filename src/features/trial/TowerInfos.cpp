/*
 * Turns a tower-data reply into the player's tower standing and answers position queries on it.
 * InitData copies the reply, derives the ready gifts through SetNeedRewadData and looks up the
 * current floor's table row; GetRewadIndex and GetNowIndex read the state it leaves, so it has to
 * run first. Positions are zero-based places in the table list, not floor ids.
 */
#include "features/trial/TowerInfos.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_jct.h"
#include "hotfix/Hook.h"

namespace {

// The tower position of a floor id (its place in the table's file order); -1 when absent.
int32_t TowerIndexOf(int32_t jctId) {
    const auto* table = LoadConfigManager::JctContainer;
    if (!table) return -1;
    for (size_t i = 0; i < table->list.size(); ++i)
        if (table->list[i].JCT_ID == jctId) return int32_t(i);
    return -1;
}

}  // namespace

void TowerInfos::InitData(const Com::Message::S_REQ_JCT_DATA& data) {
    CORV_HOTFIX_HOOK(void, "__TowerInfos__InitData_S_REQ_JCT_DATA_Void__Delegate", this, &data);
    id = data.jctid();
    finishedId = data.finishjctid();
    nextJctId = data.nextjctid();
    quickTime = data.usetime();
    slowTime = data.lasttime();
    SdJctNum = data.sdjctnum();
    SdJctBuyNum = data.buyjctnum();
    quickNames = data.quickname();
    slowName = data.lastname();
    firstName = data.fristname();
    FirstPlayerId = data.fristid();
    cardNum = data.sdnum();
    stepGift = data.isholdreward();
    monsterGift.clear();
    for (const auto& e : data.holdmonsterreward()) monsterGift[e.key()] = e.value();
    // Has to follow the loop above, since the ready set is built from monsterGift.
    SetNeedRewadData();
    if (id != 0) {
        if (const int32_t at = TowerIndexOf(id); at >= 0) {
            const T_base_jct& row = LoadConfigManager::JctContainer->list[size_t(at)];
            // Points into the table's own list, so it is valid only while that list is neither
            // reloaded nor resized.
            curConfig = &row;
            floor = row.FLOOR;
            step = row.STEP;
            index = at;
        }
    } else {
        step = 1;
        floor = 0;
        index = 0;
    }
    sweepState = data.sdstate();
}

void TowerInfos::SetNeedRewadData() {
    CORV_HOTFIX_HOOK(void, "__TowerInfos__SetNeedRewadData_Void__Delegate", this);
    needRewad.clear();
    for (const auto& [jct, state] : monsterGift)
        if (state == 1) needRewad[jct] = 1;
}

int32_t TowerInfos::GetRewadIndex() const {
    CORV_HOTFIX_HOOK(int32_t, "__TowerInfos__GetRewadIndex_Int32__Delegate", this);
    // The map is ordered by floor id, so begin() is the lowest ready one: gift states 12:2, 15:1,
    // 18:1 leave 15 and 18, and the position of 15 is returned.
    if (needRewad.empty()) return index;
    const int32_t at = TowerIndexOf(needRewad.begin()->first);
    return at >= 0 ? at : index;
}

int32_t TowerInfos::GetNowIndex() const {
    CORV_HOTFIX_HOOK(int32_t, "__TowerInfos__GetNowIndex_Int32__Delegate", this);
    const int32_t at = TowerIndexOf(nextJctId);
    return at >= 0 ? at : 0;
}
