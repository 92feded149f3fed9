// The guild red dots: ten conditions on the guild data, the panel's record of them, the main
// screen's combined answer and the two seen-today marks.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/DateTime.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_skill.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "session/LoginSession.h"
#include "world/entity/PlayerManager.h"

namespace {

// These are the storage keys of the seen-today marks; renaming one orphans the saved stamp.
constexpr const char* kDonationMark = "ClanDonationRed";
constexpr const char* kShopMark = "ClanShopRed";
// The guild-list entries whose opening level gates a dot (type 2 rows by LINK).
constexpr int32_t kActivityList = 2, kBossLink = 2, kTaskLink = 5;

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Reads as 0 without a role, which keeps any gate with a positive opening level shut.
int32_t RoleLevel() {
    const RoleInfo* r = Role();
    return r ? int32_t(r->level) : 0;
}

bool HasClan() {
    const RoleInfo* r = Role();
    return r && r->ClanId() != 0;
}

// Bag counts asked once per item within one pass: the bag does not change during it. The first
// few items are kept in place (a pass allocates nothing); later ones are asked each time.
class BagCounts {
public:
    bool Holds(int32_t itemId, int32_t count) {
        CORV_HOTFIX_HOOK(bool, "__BagCounts__Holds_Int32_Int32_Boolean__Delegate", this, itemId, count);
        return Count(itemId) >= count;
    }

private:
    int32_t Count(int32_t itemId) {
        CORV_HOTFIX_HOOK(int32_t, "__BagCounts__Count_Int32_Int32__Delegate", this, itemId);
        for (size_t i = 0; i < seen_; ++i)
            if (counts_[i].first == itemId) return counts_[i].second;
        const int32_t n = BagPacks::Instance().GetItemCount(itemId);
        // With all eight places taken, a ninth distinct item is counted from the bag on every
        // request; the answer is the same and just costs another lookup.
        if (seen_ < counts_.size()) counts_[seen_++] = {itemId, n};
        return n;
    }
    // Entries are not refreshed, so an instance must live no longer than one check; CheckUpgrade
    // and CheckSkill each make their own.
    std::array<std::pair<int32_t, int32_t>, 8> counts_{};
    size_t seen_ = 0;
};

// One "item,count" cost; none (logged) for a malformed entry.
std::optional<std::pair<int32_t, int32_t>> CostEntry(std::string_view entry, std::string_view table) {
    // Reads the first two comma-separated fields and ignores the rest, so "301,5,9" gives item 301
    // and count 5.
    const size_t comma = entry.find(',');
    if (comma != std::string_view::npos) {
        const auto id = common::NumberFormat::ParseInt32(entry.substr(0, comma));
        std::string_view rest = entry.substr(comma + 1);
        rest = rest.substr(0, rest.find(','));
        const auto count = common::NumberFormat::ParseInt32(rest);
        if (id && count) return std::pair{*id, *count};
    }
    engine::LogErrorF("{} COST_ITEM entry '{}' is not an item and a count; skipped", table, entry);
    return std::nullopt;
}

// Every entry of a ";"-joined cost list is held; an empty list costs nothing.
bool HoldsAll(std::string_view cost, std::string_view table, BagCounts& bag) {
    // Walks the list without copying it: "301,5;302,2" tests "301,5", drops six characters and
    // then tests "302,2". Empty pieces, as after a trailing semicolon, are passed over, and a
    // malformed entry is logged and does not block.
    while (!cost.empty()) {
        const size_t semi = cost.find(';');
        const std::string_view entry = cost.substr(0, semi);
        if (!entry.empty()) {
            const auto c = CostEntry(entry, table);
            if (c && !bag.Holds(c->first, c->second)) return false;
        }
        // The last entry must leave the loop here: npos + 1 wraps to 0, so remove_prefix would
        // drop nothing and the loop would not end.
        if (semi == std::string_view::npos) break;
        cost.remove_prefix(semi + 1);
    }
    return true;
}

// Level 0 stands for guild base data that has not been set.
int32_t GuildLevel(const GuildInfoData& g) { return g.baseData ? g.baseData->level() : 0; }

}  // namespace

// Joins sid, the role's cid and the local day of the year, so sid 3, cid 1001 and day 45 give
// "3_1001_45". A change in any of the three makes a saved mark stale, and no reset is needed at
// the day's end.
std::string ClanData::RedDayStamp() {
    CORV_HOTFIX_HOOK(std::string, "__ClanData__RedDayStamp_String__Delegate", nullptr);
    const RoleInfo* r = Role();
    return fmt::format("{}_{}_{}", LoginSession::sid, r ? r->cid : 0u, common::DateTime::LocalNow().DayOfYear());
}

// The dot is due while the saved stamp differs from the current one, which covers both another day
// and another role.
bool ClanData::firstDonationRed() const {
    CORV_HOTFIX_HOOK(bool, "__ClanData__get_firstDonationRed_Boolean__Delegate", this);
    return engine::Settings::GetString(kDonationMark) != RedDayStamp();
}
// Saving the current stamp turns the getter false until the stamp changes.
void ClanData::firstDonationRed(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__ClanData__firstDonationRed_Boolean_Void__Delegate", this, arg0);
    engine::Settings::SetString(kDonationMark, RedDayStamp());
}
bool ClanData::firstShopRed() const {
    CORV_HOTFIX_HOOK(bool, "__ClanData__get_firstShopRed_Boolean__Delegate", this);
    return engine::Settings::GetString(kShopMark) != RedDayStamp();
}
// Works as the donation mark does, under its own key, so seeing the shop leaves the donation dot
// alone.
void ClanData::firstShopRed(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__ClanData__firstShopRed_Boolean_Void__Delegate", this, arg0);
    engine::Settings::SetString(kShopMark, RedDayStamp());
}

bool ClanData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckSingleRed_Boolean__Delegate", this);
    return CheckSimpleRed();
}

bool ClanData::CheckSimpleRed() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckSimpleRed_Boolean__Delegate", this);
    // This gate matters because several checks below, such as CheckWellfare, CheckTask and
    // CheckShop, do not test for a guild themselves. The chain then stops at the first true
    // condition and leaves the Red record untouched.
    if (!CheckRedCanShow() || !HasClan()) return false;
    // Donation and the two aid counts stay on the panel.
    return CheckUpgrade() || CheckApplyList() || CheckWellfare() || CheckShop() || CheckYuanGuBoss() || CheckTask() ||
           CheckSkill();
}

// Needs a position value no greater than PRESBYTER, a next guild row, the item cost in the bag,
// enough contribution and a level still under the cap.
bool ClanData::CheckUpgrade() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckUpgrade_Boolean__Delegate", this);
    if (!HasClan() || myGuild.position > PRESBYTER) return false;
    const T_base_guild* next = GetUpgradeGuildLevelNeed();
    if (!next) return false;
    BagCounts bag;
    if (!next->COST_ITEM.empty()) {
        // One item and its count.
        const auto c = CostEntry(next->COST_ITEM, "T_base_guild");
        // A cost that could not be read has been logged and does not hold the dot back; the
        // contribution and level tests still decide.
        if (c && !bag.Holds(c->first, c->second)) return false;
    }
    // The constant is an exclusive cap: if it were 10, a guild at level 9 could pass and one at
    // level 10 could not.
    return myGuild.currentContribution >= next->CONTRIBUTION &&
           GuildLevel(myGuild) < LoadConfigManager::GetCommonConstant("2448");
}

bool ClanData::CheckApplyList() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckApplyList_Boolean__Delegate", this);
    return HasClan() && myGuild.position <= PRESBYTER && hasApplyList;
}

bool ClanData::CheckWellfare() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckWellfare_Boolean__Delegate", this);
    // Without welfare data there is nothing to show. Otherwise status 0 lights the dot by itself,
    // and any other status needs at least one gift state equal to 1.
    if (!welfareData) return false;
    if (welfareData->status == 0) return true;
    for (const auto& [box, state] : welfareData->giftstates)
        if (state == 1) return true;
    return false;
}

bool ClanData::CheckShop() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckShop_Boolean__Delegate", this);
    return firstShopRed();
}

bool ClanData::CheckDonate() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckDonate_Boolean__Delegate", this);
    return firstDonationRed();
}

bool ClanData::CheckYuanGuBoss() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckYuanGuBoss_Boolean__Delegate", this);
    const RoleInfo* r = Role();
    const int32_t used = r ? r->guildBossNum : 0;
    // At least one try must remain: with a constant of 3, guildBossNum 2 goes on to the level test
    // and 3 ends here.
    if (LoadConfigManager::GetCommonConstant("2386") - used < 1) return false;
    const int32_t open = GetActiveLevelBy(kActivityList, kBossLink);
    // A negative opening level counts as no gate. With an opening level of 30, a role at 29 is
    // refused and one at 30 passes.
    return open < 0 || RoleLevel() >= open;
}

bool ClanData::CheckTask() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckTask_Boolean__Delegate", this);
    // The same two steps as for the boss: finished tasks are taken from the limit first, then the
    // role level is held against the list entry.
    if (LoadConfigManager::GetCommonConstant("1441") - ClanTaskFinshTimes < 1) return false;
    const int32_t open = GetActiveLevelBy(kActivityList, kTaskLink);
    return open < 0 || RoleLevel() >= open;
}

bool ClanData::CheckQiuZhu() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckQiuZhu_Boolean__Delegate", this);
    // A count at or beyond the limit leaves zero or less, so the dot goes out; CheckBangZhu works
    // alike with its own limit and counter.
    return LoadConfigManager::GetCommonConstant("1401") - qiuZhuTimes > 0;
}

bool ClanData::CheckBangZhu() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckBangZhu_Boolean__Delegate", this);
    return LoadConfigManager::GetCommonConstant("1402") - helpTimes > 0;
}

// Looks for one skill type whose next level the guild level allows and the bag can pay for, and
// stops at the first.
bool ClanData::CheckSkill() {
    CORV_HOTFIX_HOOK(bool, "__ClanData__CheckSkill_Boolean__Delegate", this);
    const auto* skills = LoadConfigManager::GuildSkillContainer;
    if (!skills) return false;
    const int32_t guildLevel = GuildLevel(myGuild);
    // Shared by all skill types in this pass, so an item that several of them cost is counted in
    // the bag once.
    BagCounts bag;
    // The next level of a skill type depends on the type alone: each type is costed once.
    std::vector<int32_t> costed;
    std::string key;
    for (const T_base_guild_skill& row : skills->list) {
        const int32_t type = row.TYPE;
        int32_t learned = 0;
        // A type absent from the log counts as level 0 and aims at level 1. For a logged type,
        // only the row of the learned level goes on, so MAX_LEVEL is read from that row.
        if (const int32_t* n = guildSkillLog.Find(type)) {
            learned = *n;
            if (learned != row.SKILL_LEVEL || learned >= row.MAX_LEVEL) continue;
        }
        if (std::find(costed.begin(), costed.end(), type) != costed.end()) continue;
        // Recorded before the lookup, so a type that fails below is not tried again on its other
        // rows.
        costed.push_back(type);
        // Type 2 learned to level 3 looks up "2_4".
        key = fmt::format("{}_{}", type, learned + 1);
        const T_base_guild_skill* next = skills->dict.Get(key);
        if (!next || guildLevel < next->LEVEL) continue;
        if (HoldsAll(next->COST_ITEM, "T_base_guild_skill", bag)) return true;
    }
    return false;
}

// Works out all ten conditions without stopping at the first true one. Unlike CheckSimpleRed it
// does not ask CheckRedCanShow or test for a guild up front, so a dot that depends on neither can
// be set here.
void ClanData::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__ClanData__CheckAllRed_Void__Delegate", this);
    // Starts from a fresh record so nothing from the previous pass survives.
    Red = ClanRed{};
    Red.DonationRed = CheckDonate();
    Red.WellfareRed = CheckWellfare();
    Red.TaskRed = CheckTask();
    Red.UpgradeRed = CheckUpgrade();
    Red.QiuZhuRed = CheckQiuZhu();
    Red.BangZhuRed = CheckBangZhu();
    Red.ApplyListRed = CheckApplyList();
    Red.YuanGuBossRed = CheckYuanGuBoss();
    Red.SkillRed = CheckSkill();
    Red.ShopRed = CheckShop();
}
