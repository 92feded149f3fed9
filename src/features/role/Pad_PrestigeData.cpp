#include "features/role/Pad_PrestigeData.h"

#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_realm.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"

Pad_PrestigeData& Pad_PrestigeData::Instance() {
    static Pad_PrestigeData data;
    return data;
}

void Pad_PrestigeData::UpdatePrestigeDailyReceive(int32_t flag, bool refresh) {
    dailyRewardReceived = (flag & kDailyRewardBit) != 0;
    if (!refresh) return;
    for (uint16_t id : {kRefreshDailyReward, kRefreshPrestige}) {
        SingleMsg* m = SingleMsg::Allocate(id);
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
}

void Pad_PrestigeData::HandleGetShengWangDailyReward(const Com::Message::S_GET_SHENGWANG_DAILYREWARD& msg) {
    UpdatePrestigeDailyReceive(msg.flag(), true);
}

std::string Pad_PrestigeData::GetRealmStr(int32_t id) {
    const auto* table = LoadConfigManager::RealmContainer;
    const T_base_realm* row = table ? table->dict.Get(id) : nullptr;
    if (!row) return {};
    return common::GameTexts::Language("RealmName", row->NAME + "color") + "[" +
           common::GameTexts::Language("RealmName", row->NAME) + "][-]";
}

void Pad_PrestigeData::RefreshAllBed(int32_t bedId) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshAllBed_Int32_Void__Delegate", this, bedId);
    allBeds[bedId] = true;
}

void Pad_PrestigeData::RefreshShowBedTog(int32_t group, int32_t bedid) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshShowBedTog_Int32_Int32_Void__Delegate", this, group, bedid);
    const auto it = allBeds.find(bedid);
    bedTogLocked[group] = !(it != allBeds.end() && it->second);
}

void Pad_PrestigeData::RefreshShowBedTogData(int32_t bedId, int32_t groupId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshShowBedTogData_Int32_Int32_Int32_Void__Delegate", this, bedId,
                     groupId, type);
    const auto it = showBedGroups.find(groupId);
    if (it != showBedGroups.end() && bedId > it->second) it->second = bedId;
}
