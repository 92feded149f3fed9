// The "openui" action: the tab gate (systemopen groups), back links, the menu gate (menu
// authority rows) with its message, then the panel's opener; and the look at another player.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"
#include "engine/Log.h"
#include "features/guild/Pad_GuildFreightData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "ui/PadBase.h"
#include "ui/links/UrlTrigger.h"
#include "world/entity/PlayerManager.h"
#include "world/player/AutoGameManager.h"

namespace {

constexpr int kCheckTipFrom = 102;
constexpr int kFollowUpMs = 1000;
constexpr float kDayMs = 86400000.0f;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void Refuse(const char* key, int value) {
    UrlTrigger::ShowMidMessage(common::StringFormat::Format(common::GameTexts::Language("textmsg", key), value));
}

int CurrentTask(const RoleInfo& role) {
    return role.cur_mission_id != 0 ? role.cur_mission_id : MissionData::Instance().GameTaskID;
}

// Whole days since the server opened, counted as the game does: single precision, rounded up.
int ServerDay() {
    const TimerManager& t = TimerManager::Main();
    const float ms = float(t.GetServerMilliseconds() - t.ServerOpenTime);
    return int(std::ceil(ms / kDayMs));
}

// The menu-authority row that decides a panel key: the first shown row naming it.
const T_base_menu_authority* MenuRow(const std::string& padName) {
    const auto* table = LoadConfigManager::MenuAuthorityContainer;
    if (!table) return nullptr;
    for (const auto& r : table->list)
        if (r.IS_APPEAR != 1 && r.PAD_MENU == padName) return &r;
    return nullptr;
}

void PushAutoCommand(eAutoGameCommandType type) {
    GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand, type);
}

void SkillFollowUp() {
    // A shown guide owns the skill panel; the auto-run driver must not press on it.
    if (Pad_Tutorial::Current && Pad_Tutorial::Current->IsShow()) return;
    PushAutoCommand(eAutoGameCommandType::SkillUpgrade);
}

void CopyMapFollowUp() { PushAutoCommand(eAutoGameCommandType::CopyMapTalk); }

}  // namespace

void UrlTrigger::OpenuiFun(const std::string& url, Action action, OpenUiType isFromHeadMenu, const Pieces& splitStr) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenuiFun_String_Action_OpenUiType_String_arr__Void__Delegate", nullptr, url,
                     action, isFromHeadMenu, splitStr);
    if (splitStr.size() < 2) {
        Abandon("text link " + url + ": no panel key; the link is abandoned");
        return;
    }
    const std::string key = splitStr[1];
    if (CheckCanOpen(splitStr, key)) return;
    Pieces pieces = splitStr;
    bool needBack = false;
    if (IsNeedBack(splitStr)) {
        pieces = Split(GetCallBackLink(url));
        PadBase::HasCallBack = true;
        needBack = true;
    }
    if (ShowOpenCondition(action, key)) return;
    if (ExtarlOpenuiFun(url, action, isFromHeadMenu, pieces)) return;
    if (key == "checkTip") {
        CheckTip(pieces);
        return;
    }
    if (!OpenPanel(key, isFromHeadMenu, pieces, needBack)) {
        Abandon("text link " + url + ": no panel opens for the key \"" + key + "\"");
        return;
    }
    if (key == "skill" || key == "newskill")
        TimerManager::Main().doOnce(kFollowUpMs, common::Action::Static<&SkillFollowUp>());
    else if (key == "copymap")
        TimerManager::Main().doOnce(kFollowUpMs, common::Action::Static<&CopyMapFollowUp>());
}

bool UrlTrigger::CheckCanOpen(const Pieces& splitStr, const std::string& padName) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__CheckCanOpen_String_arr__String_Boolean__Delegate", nullptr, splitStr, padName);
    if (splitStr.size() < 3) return false;
    const int index = LenientInt(splitStr, 2);
    const auto* table = LoadConfigManager::systemOpenContainer;
    if (!table || !table->SplitData) return false;
    const ConfigStringDataBase* group = table->SplitData->GetSplitData(Lower("Pad_" + padName), index);
    if (!group) return false;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return false;
    if (group->data.size() < 3) {
        engine::LogError("systemopen Pad_" + padName + " group " + std::to_string(index) +
                         " holds fewer than three numbers; the tab opens");
        return false;
    }
    const std::vector<int>& v = group->data;
    if (v[0] >= 0 && int(role->level) < v[0]) {
        Refuse("text37", v[0]);
        return true;
    }
    if (role->ZzLevel < v[1]) {
        Refuse("text41", v[1]);
        return true;
    }
    if (role->cur_mission_id >= v[2] && MissionData::Instance().GameTaskID >= v[2]) return false;
    Refuse("text40", v[2]);
    return true;
}

UrlTrigger::PanelOpenLimit UrlTrigger::CheckOpenCondition(const std::string& PadName) {
    CORV_HOTFIX_HOOK(PanelOpenLimit, "__UrlTrigger__CheckOpenCondition_String_PanelOpenLimit__Delegate", nullptr,
                     PadName);
    openLimit = PanelOpenLimit{};
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_menu_authority* row = role ? MenuRow(PadName) : nullptr;
    if (!row) return openLimit;
    const int task = CurrentTask(*role);
    const bool levelBlocks = row->SHOW_LEVEL >= 0 && int64_t(role->level) < row->SHOW_LEVEL;
    const bool zzBlocks = role->ZzLevel < row->ZZ_LEVEL;
    bool taskBlocks = false;
    if (!row->TASK_ID.empty()) {
        // A task id that is not a number compares as 0, as the game reads it.
        int need = 0;
        const auto [p, ec] = std::from_chars(row->TASK_ID.data(), row->TASK_ID.data() + row->TASK_ID.size(), need);
        if (ec != std::errc()) need = 0;
        taskBlocks = task < need || (task == need && row->OPEN_WAY != 1);
    }
    const bool dayBlocks = row->OPEN_DAY != 0 && ServerDay() < row->OPEN_DAY;
    bool guideBlocks = false;
    if (const size_t comma = row->GUIDE_ID.find(','); comma != std::string::npos &&
                                                      row->GUIDE_ID.find(',', comma + 1) == std::string::npos)
        guideBlocks = Pad_Tutorial::GetGuildID() < LenientInt(Pieces{row->GUIDE_ID.substr(0, comma)}, 0);
    if (!levelBlocks && !zzBlocks && !taskBlocks && !dayBlocks && !guideBlocks) return openLimit;
    openLimit = PanelOpenLimit{row->SHOW_LEVEL, row->ZZ_LEVEL};
    if (levelBlocks) openLimit.zzLevel = -1;
    else if (zzBlocks) openLimit.level = -1;
    return openLimit;
}

bool UrlTrigger::ShowOpenCondition(const Action& action, const std::string& padName) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__ShowOpenCondition_Action_String_Boolean__Delegate", nullptr, action,
                     padName);
    const PanelOpenLimit limit = CheckOpenCondition(padName);
    if (limit.level < 1 && limit.zzLevel < 1) {
        if (action) action();
        return false;
    }
    // The record keeps both table values for a row blocked only by its day, task or guide (the
    // red-dot checks read it so), so it cannot tell the reason: the level and transfer level
    // are asked again, and a row they do not block tells its own "coming" text. Reading the
    // record alone told a level-50 role "level 30 opens it" for a feature closed until a day.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (limit.level >= 1 && (!role || int64_t(role->level) < limit.level)) {
        Refuse("text37", limit.level);
        return true;
    }
    if (limit.zzLevel >= 1 && (!role || role->ZzLevel < limit.zzLevel)) {
        Refuse("text41", limit.zzLevel);
        return true;
    }
    const T_base_menu_authority* row = MenuRow(padName);
    // A refusal always tells: without a text of its own the row's opening level says it.
    if (row && !row->COMING_DES.empty())
        ShowMidMessage(row->COMING_DES);
    else if (limit.level >= 1)
        Refuse("text37", limit.level);
    else
        Refuse("text41", limit.zzLevel);
    return true;
}

bool UrlTrigger::IsNeedBack(const Pieces& splitStr) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__IsNeedBack_String_arr__Boolean__Delegate", nullptr, splitStr);
    return !splitStr.empty() && splitStr.back() == "needback";
}

std::string UrlTrigger::GetCallBackLink(const std::string& url) {
    CORV_HOTFIX_HOOK(std::string, "__UrlTrigger__GetCallBackLink_String_String__Delegate", nullptr, url);
    static constexpr std::string_view kMark = "_needback";
    std::string out = url;
    for (size_t at = out.find(kMark); at != std::string::npos; at = out.find(kMark, at)) out.erase(at, kMark.size());
    return out;
}

bool UrlTrigger::ExtarlOpenuiFun(const std::string& url, const Action& action, OpenUiType isFromHeadMenu,
                                 const Pieces& splitStr) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__ExtarlOpenuiFun_String_Action_OpenUiType_String_arr__Boolean__Delegate",
                     nullptr, url, action, isFromHeadMenu, splitStr);
    // The links no panel key names, which a downloaded script would open: this build ships none,
    // so without these two a player's tap on a freight or a recharge link would do nothing.
    // "openui_GuildFreight_<role id>": the freight of that guild member (the own id: the own one).
    if (splitStr.size() >= 2 && splitStr[1] == "GuildFreight") {
        uint32_t cid = 0;
        const std::string& id = splitStr.size() >= 3 ? splitStr[2] : std::string();
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), cid);
        if (id.empty() || ec != std::errc() || end != id.data() + id.size()) {
            engine::LogError("text link " + url + ": no role id of a guild freight");
            return true;
        }
        if (Pad_GuildFreightData* freight = Pad_GuildFreightData::Get()) freight->InitGuildFreightInfo(cid);
        return true;
    }
    // "openui_charge[_...]": the recharge panel, which is the mall on its recharge tab (4).
    if (splitStr.size() >= 2 && splitStr[1] == "charge") {
        OpenPanel("shop", isFromHeadMenu, Pieces{"openui", "shop", "4"}, false);
        return true;
    }
    return false;
}

void UrlTrigger::CheckTip(const Pieces& splitStr) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__CheckTip_String_arr__Void__Delegate", nullptr, splitStr);
    if (splitStr.size() < 3) return;
    const int id = LenientInt(splitStr, 2);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && id == role->playerid) return;
    CServicesPlayer::SendSelectBasePlayer(id, kCheckTipFrom);
}
