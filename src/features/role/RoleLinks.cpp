// The hooks the role record provides: the player filter of derived reward lists, the role facts
// of item checks, tips and cost helpers, and the role's settings flags.
#include "features/role/RoleLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/ItemServices.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/role/LookInfoHandlers.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "world/entity/PlayerManager.h"

RoleLinks& RoleLinks::links() {
    CORV_HOTFIX_HOOK(RoleLinks&, "__RoleLinks__links_Object__Delegate", nullptr);
    static RoleLinks l;
    return l;
}

bool RoleLinks::SendEnterInstanceWaited(std::unique_ptr<InstanceEntryWait>& wait,
                                        const engine::Ref<engine::GameObject>& button, int32_t id, int32_t npc) {
    CORV_HOTFIX_HOOK(bool,
                     "__RoleLinks__SendEnterInstanceWaited_InstanceEntryWait_GameObject_Int32_Int32_Boolean__Delegate",
                     nullptr, wait, button, id, npc);
    const RoleLinks& l = links();
    if (!l.sendEnterInstance) {
        engine::LogErrorF("no instance entry is linked; instance {} is not entered", id);
        return false;
    }
    if (!wait && l.makeEnterInstanceWait) wait = l.makeEnterInstanceWait();
    if (wait && wait->Waiting()) return false;
    l.sendEnterInstance(id, npc);
    engine::Ref<engine::GameObject> shown = button;
    if (!shown && UIButton::current) shown = UIButton::current->gameObject();
    if (wait) wait->Start(shown);
    return true;
}

void InstallRoleLinks() {
    // The player-view request registers its reply callback with the reply's handler.
    CServicesPlayer::AddShowPlayerInfoAct = &NetSocket::Handler::SShowPlayerInfoHandler::AddAct;
    // Derived reward lists follow the main player's career, sex and camp.
    LoadConfigManager::currentPlayer = [] {
        LoadConfigManager::PlayerFilter f;
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            f.career = role->CAREER;
            f.sex = uint32_t(role->sex);
            f.camp = role->camp;
        }
        return f;
    };
    common::ItemServices::SetRole([]() -> std::optional<common::ItemServices::RoleFacts> {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return std::nullopt;
        common::ItemServices::RoleFacts f;
        f.sex = role->sex;
        f.CAREER = role->CAREER;
        f.camp = role->camp;
        f.playerid = role->playerid;
        f.ZzCAREER = role->ZzCAREER;
        f.gold = role->gold;
        f.bndyb = role->bndyb;
        f.yb = role->yb;
        f.redyb = role->redyb;
        return f;
    });
    // The growth guide's prestige score: the reached realm and the bed in use.
    Pad_StrongerData::SetScorerOf<Pad_PrestigeData>(Pad_StrongerData::StrongerType::Prestige,
                                                    [](auto& d) { return d.GetFightValue(); });
    Pad_SystemSetData::links().offlineSellEqp = [] { return PlayerManager::characterInfo && PlayerManager::characterInfo->OfflineSellEqp; };
    Pad_SystemSetData::links().setHaveCustomHead = [](bool on) {
        if (PlayerManager::characterInfo) PlayerManager::characterInfo->HaveCustomHead = on;
    };
    TipServices::Get().roleLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->level) : 0;
    };
    TipServices::Get().combatPower = []() -> int64_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->combpt : 0;
    };
    TipServices::Get().selfStateIds = [] {
        std::vector<int> ids;
        const RoleInfo* role = PlayerManager::characterInfo;
        if (role && role->_selfStates)
            for (const msg_state_par& st : *role->_selfStates) ids.push_back(int(st.id));
        return ids;
    };
    TipServices::Get().vipLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->viplvl) : 0;
    };
    TipServices::Get().roleFacts = [] {
        TipServices::RoleFacts f;
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            f.level = int(role->level);
            f.career = role->CAREER;
            f.zzCareer = role->ZzCAREER;
            f.sex = int(role->sex);
            f.vip = int(role->viplvl);
        }
        return f;
    };
    // The item tip reads another player's slot levels from the look-info record of the player
    // the look-info panel shows.
    TipServices::Get().lookedAtSlots = []() -> std::optional<TipServices::SlotLevelMap> {
        const std::unique_ptr<LookPlayerInfo> info =
            Pad_lookInfoData::Instance().GetCurQueryPlayerCid(Pad_LookPlayerInfo::playerID());
        if (!info) return std::nullopt;
        TipServices::SlotLevelMap slots;
        for (const auto& [pos, rec] : info->EquipmentPosInfo) slots[pos] = {rec.level(), rec.stronglevel()};
        return slots;
    };
    TipServices::Get().openServiceDays = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->OpenServiceDays) : 0;
    };
    UIUtilityHost::CreateRoleTime = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->CreateRoleTime : 0;
    };
    // The divination entry's red dot is the player-function data's rule.
    PadHost::GetCheckDivineRed = [] {
        PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
        return fun && fun->GetCheckDivineRed();
    };
    // rolepage: the panels' tab and red-dot conditions read the role's level, transfer level and
    // current mission; the reached task is the mission data's, which task submissions keep fresh
    // (the role record's copy is only the login snapshot).
    PadHost::ReadPlayer = [] {
        PadHost::PlayerFacts f;
        f.GameTaskID = int(MissionData::Instance().GameTaskID);
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            f.level = int(role->level);
            f.ZzLevel = role->ZzLevel;
            f.cur_mission_id = int(role->cur_mission_id);
            f.CAREER = role->CAREER;
            f.sex = int(role->sex);
        }
        return f;
    };
    // rolepage: the step-up task goal counts the worn equipment that meets an open, unlevelled
    // step's class-level-1 requirement.
    MissionLinks::StepUpEquipCount = [](int32_t stepId) -> int32_t {
        Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
        if (!data.myStepData || !data.StepsData) return 0;
        auto state = data.myStepData->find(stepId);
        auto rows = data.StepsData->find(stepId);
        if (state == data.myStepData->end() || state->second.level > 0 || state->second.isClockStep ||
            rows == data.StepsData->end() || !rows->second.contains(1))
            return 0;
        const T_base_character_class& first = rows->second.at(1);
        int32_t count = 0;
        for (const std::string& piece : ExtensionMethods::StringSplit(first.SUBTYPE, ",")) {
            const BagItemPtr item = data.GetEquipByPos(common::NumberFormat::ParseInt32(piece).value_or(0));
            if (item && item->ItemConfig && item->ItemConfig->LEVEL >= first.EQU_LEVEL &&
                item->ItemConfig->QUALITY >= first.EQU_QUALITAT)
                ++count;
        }
        return count;
    };
    UIUtilityHost::RoleEnergy = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int64_t(role->Energy) : int64_t(0);
    };
    // ---- rolejob ----
    // The team data's look answer for the player view waits here until the view takes it.
    Pad_TeamData::SetLookPlayerId = [](int32_t id) { Pad_lookInfoData::PlayerId = id; };
    // The growth guide's entries ask the role's limit list whether they take part.
    BeStrongRed::CheckStrongLimit = [](const std::string& sortIndex) {
        auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
        return role && role->CheckStrongLimit(sortIndex);
    };
    // The guide's daily dot is kept per role.
    Pad_StrongerData::RoleId = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? uint32_t(role->cid) : 0u;
    };
    // The team compares follow answers with the player's id and stores the hired robot count.
    Pad_TeamData::OwnPlayerId = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int32_t(role->cid) : 0;
    };
    Pad_TeamData::SetEmployCount = [](int32_t count) {
        if (RoleInfo* role = PlayerManager::characterInfo) role->employCount = count;
    };
}
