// The guild's level, buildings and guild skills as the player's data holds them.
#include "features/guild/ClanData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_skill.h"
#include "features/guild/CServicesGuild.h"
#include "features/role/RoleLinks.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/guild.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

// Keeps the guild's level, buildings and skill levels, and answers questions about them from the
// config tables. The server's answers change myGuild, guildSkillLog and _Builddata; the getters
// combine these with table rows that are borrowed by pointer and never copied. The skill tree is
// built on first use and then kept, while costs and combat points are worked out on every call.
constexpr uint16_t kHandleClanInfo = uint16_t(PadClanEvents::handleClanInfo),
                   kHandleClanSkill = uint16_t(PadClanEvents::handleClanSkill);

}  // namespace

void ClanData::RequierClanSkill() {
    CORV_HOTFIX_HOOK(void, "__ClanData__RequierClanSkill_Void__Delegate", this);
    CServicesGuild::SendGuildSkill();
}

const ClanData::SkillTabs& ClanData::GuildSkillData() {
    CORV_HOTFIX_HOOK(const ClanData::SkillTabs&, "__ClanData__get_GuildSkillData_Dictionary__Delegate", this);
    // Builds on the first call only, so the reference returned here stays usable for as long as
    // the built tree is kept.
    InitGuildSkillData();
    return *_GuildSkillData;
}

void ClanData::InitGuildSkillData() {
    CORV_HOTFIX_HOOK(void, "__ClanData__InitGuildSkillData_Void__Delegate", this);
    if (_GuildSkillData) return;
    // The tree is created before the table is checked, so the skill table must be loaded before
    // the first call: a later call stops at the guard above and does not fill it.
    _GuildSkillData = std::make_unique<SkillTabs>();
    const auto* skills = LoadConfigManager::GuildSkillContainer;
    if (!skills) return;
    // Grouped by ORDER, then TYPE, then SKILL_LEVEL. The leaves point into the table's own list,
    // so the tree is valid only while that list stays in place.
    for (const T_base_guild_skill& row : skills->list)
        _GuildSkillData->GetOrAdd(row.ORDER).GetOrAdd(row.TYPE).Set(row.SKILL_LEVEL, &row);
}

const T_base_guild* ClanData::GetUpgradeGuildLevelNeed() {
    CORV_HOTFIX_HOOK(const T_base_guild*, "__ClanData__GetUpgradeGuildLevelNeed_T_base_guild__Delegate", this);
    const auto* levels = LoadConfigManager::GuildContainer;
    if (!levels) return nullptr;
    const int32_t level = myGuild.baseData ? myGuild.baseData->level() : 0;
    // The next level's row holds the need. At level 3 row 4 is returned, and if the table ends at
    // 3, row 3. Without a guild record the level counts as 0, so row 1 is asked for first. The
    // result is null when neither row exists.
    if (const T_base_guild* next = levels->dict.Get(config::DecKey(level + 1))) return next;
    return levels->dict.Get(config::DecKey(level));
}

int32_t ClanData::GetAllTotalContribution() {
    CORV_HOTFIX_HOOK(int32_t, "__ClanData__GetAllTotalContribution_Int32__Delegate", this);
    return myGuild.baseData ? myGuild.baseData->guildtotalcontribution() : 0;
}

void ClanData::UpgradeResult(const Com::Message::S_GUILD_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpgradeResult_S_GUILD_UPLEVEL_Void__Delegate", this, &msg);
    // The level is stored only in an existing record; the tip, the chat line and the event follow
    // in either case.
    if (myGuild.baseData) myGuild.baseData->set_level(msg.level());
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("guild", "guildUpgradeSuccess"),
                                PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    if (const auto& chat = RoleLinks::links().chatSendMsg) {
        // Without a guild record the line is still shown, with an empty guild name.
        const std::string name = myGuild.baseData ? myGuild.baseData->guildname() : std::string();
        // Channel 0, the system's, shown here only.
        chat(0, DebugTrace::Printf(common::GameTexts::Language("guild", "guildUpgradeMsg"),
                                           ExtensionMethods::GetClanJob(msg.position()), name,
                                   std::to_string(msg.level())),
             false, false);
    }
    PostUi(kHandleClanInfo);
    // EventPoints reports "1" or "2" under the same clan_change name, so "3" keeps level-ups apart
    // from members coming and going.
    PlatformSdkManager::SDKEventPoint("custom_social", "clan_change", "3");
}

void ClanData::GuildSkillResult(const Com::Message::S_GUILD_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildSkillResult_S_GUILD_SKILL_Void__Delegate", this, &msg);
    // This answer is the full list, so a skill it does not name must disappear; UpgradeSkillResult
    // changes a single entry instead.
    guildSkillLog.Clear();
    for (const auto& e : msg.skillmsg()) guildSkillLog.Set(e.key(), e.value());
    PostUi(kHandleClanSkill);
}

void ClanData::UpgradeSkillResult(const Com::Message::S_GUILD_SKILL_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpgradeSkillResult_S_GUILD_SKILL_UPLEVEL_Void__Delegate", this, &msg);
    // The upgrade's answer carries the player's contribution as it now stands, so it is taken over
    // and not calculated here.
    myGuild.currentContribution = msg.contribution();
    guildSkillLog.Set(msg.type(), msg.level());
    PostUi(kHandleClanSkill);
}

void ClanData::HandleUplevelMsg(const Com::Message::S_GUILD_JIANZHU_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleUplevelMsg_S_GUILD_JIANZHU_UPLEVEL_Void__Delegate", this, &msg);
    // UpdateData supplies the building list. Before that there is nothing to raise, and a building
    // that is not in the list is not added.
    if (!_Builddata) return;
    for (const auto& b : *_Builddata)
        if (b && b->key() == msg.type()) b->set_value(msg.level());
}

int32_t ClanData::GetAllSkillCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__ClanData__GetAllSkillCombpt_Int32__Delegate", this);
    const auto* skills = LoadConfigManager::GuildSkillContainer;
    if (guildSkillLog.empty() || !skills) return 0;
    int32_t sum = 0;
    for (const auto& [type, level] : guildSkillLog) {
        // The table's key is the type and the level joined by an underscore: type 2 at level 5
        // looks up "2_5". A level without a row adds nothing to the sum.
        const T_base_guild_skill* row = skills->dict.Get(std::to_string(type) + "_" + std::to_string(level));
        if (row) sum += UtilityTools::GetEquipScore(row->PRO, 1.0f, &config::GeneralValues::BattleRate);
    }
    return sum;
}
