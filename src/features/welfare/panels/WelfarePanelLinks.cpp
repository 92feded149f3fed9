/*
 * Connects the welfare data classes to the role, artifact, instance and award data by assigning
 * callbacks. The callbacks capture nothing and look up their source at each call, so installing
 * them before a role exists is fine, and a later role is picked up without installing again.
 */
#include "features/welfare/panels/WelfarePanelLinks.h"

#include "core/data/GameDataManager.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/WelfareRole.h"
#include "world/entity/PlayerManager.h"

void InstallWelfarePanelLinks() {
    // Returns a copied snapshot, or nullopt without a role; changes to it reach the role only
    // through Write.
    WelfareRole::Read = []() -> std::optional<WelfareRoleValues> {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return std::nullopt;
        WelfareRoleValues v;
        v.viplvl = role->viplvl;
        v.LoginDay = role->LoginDay;
        v.onlineSeconds = role->setOnlineTime();
        v.gold = role->gold;
        v.bndyb = role->bndyb;
        v.worldlvl = role->worldlvl;
        v.useOffineTm = role->useOffineTm;
        v.SumExitTime = role->SumExitTime;
        v.OfflineTime = role->OfflineTime;
        v.OfflineSellEqp = role->OfflineSellEqp;
        return v;
    };
    // Stores six fields at once, so start from a fresh Read or the untouched ones are overwritten
    // with stale values. Changes to viplvl, gold, bndyb and worldlvl are not carried back.
    WelfareRole::Write = [](const WelfareRoleValues& v) {
        RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        role->LoginDay = v.LoginDay;
        role->setOnlineTime(v.onlineSeconds);
        role->useOffineTm = v.useOffineTm;
        role->SumExitTime = v.SumExitTime;
        role->OfflineTime = v.OfflineTime;
        role->OfflineSellEqp = v.OfflineSellEqp;
    };
    Pad_LoginGiftData::ReadShenQi = []() -> std::optional<Pad_LoginGiftData::ShenQiFacts> {
        Pad_ShenQiData* shenQi = Pad_ShenQiData::Current();
        if (!shenQi) return std::nullopt;
        return Pad_LoginGiftData::ShenQiFacts{shenQi->GetJFBaseInfo().JC_residue, shenQi->IsHasShenQi()};
    };
    Pad_LoginGiftData::SetShenQiRow = [](const T_base_login_reward* row) {
        if (Pad_ShenQiData* shenQi = Pad_ShenQiData::Current()) shenQi->ShenQi = row;
    };
    AwardData::NoModeTypes = [] { return &CopyMapData::NOMODE_TYPE; };
    AwardData::InstanceLogs = [] { return &CopyMapData::Instance().CopyData; };
    // Hands out a plain pointer that GameDataManager still owns; fetch it anew instead of keeping
    // it.
    AwardData::Current = [] { return GameDataManager::awardData.get(); };
    OlAwardData::Current = [] { return GameDataManager::olAwardData.get(); };
    // Points into undo_data_ itself, so use the result before that list changes. No role and an
    // empty list both give null.
    OlAwardData::FirstUndoData = []() -> const msg_data_lst* {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role && !role->undo_data_.empty() ? &role->undo_data_.front() : nullptr;
    };
}
