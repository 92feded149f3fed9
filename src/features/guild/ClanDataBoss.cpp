// The guild bosses: the temple floors, the fund boss state, the ancient bosses' hit points and the
// fund boss drop log.
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_task.pb.h"

// Copies the server's guild boss data into ClanData and, except for the fund boss numbers, posts
// the event that makes the views read it again. Floors are merged by their number, so a floor that
// an answer leaves out keeps its earlier record, while the hit point list and the drop log are
// rebuilt from nothing each time. The fund boss numbers live in the guild's own record, which
// other handlers share.
void ClanData::getClanBossInfo(const Com::Message::S_GET_SHENDIAN_FLOOR_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__getClanBossInfo_S_GET_SHENDIAN_FLOOR_INFO_Void__Delegate", this, &msg);
    // For a current floor of 4, curnBossFloor becomes 4 and passedBossFloor 5.
    passedBossFloor = msg.curfloor() + 1;
    curnBossFloor = msg.curfloor();
    for (const Com::Message::FloorInfoMsg& floor : msg.floorinfo())
        clanBossInfo.Set(floor.floor(), std::make_shared<Com::Message::FloorInfoMsg>(floor));
    PostUi(PadClanEvents::handleClanBossList);
}

void ClanData::UpDataBoss1Info(int32_t fund, int32_t count, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpDataBoss1Info_Int32_Int32_Int32_Void__Delegate", this, fund, count, state);
    // Without a guild the record is the empty one; the numbers land there all the same.
    if (!myGuild.baseData) myGuild.baseData = std::make_shared<Com::Message::GuildMsg>();
    // WhenGetGuildInfo replaces the whole record for a player with a guild, so these three values
    // last only until that answer.
    myGuild.baseData->set_fund(fund);
    myGuild.baseData->set_guildbossstate(state);
    myGuild.baseData->set_guildbossweeknum(count);
}

void ClanData::UpdateDataBossHp(const Com::Message::S_GET_GUILD_BOSS_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateDataBossHp_S_GET_GUILD_BOSS_INFO_Void__Delegate", this, &msg);
    // An answer without bosses leaves the list empty, and the event still goes out so that old
    // cards can disappear.
    yuanGuBossHpInfo.clear();
    for (const Com::Message::MonsterInfoMsg& boss : msg.guildbosshpinfo())
        yuanGuBossHpInfo.push_back(std::make_shared<Com::Message::MonsterInfoMsg>(boss));
    PostUi(PadClanEvents::UpDateBossCardData);
}

void ClanData::UpdateGuildDropItemLog(const Com::Message::S_GET_GUILD_DROP_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildDropItemLog_S_GET_GUILD_DROP_LOG_Void__Delegate", this, &msg);
    GuildDropItemLogMsg.clear();
    for (const Com::Message::DropLogMsg& line : msg.droplogmsg())
        GuildDropItemLogMsg.push_back(std::make_shared<Com::Message::DropLogMsg>(line));
    PostUi(PadClanEvents::Boss1DropLogItem);
}
