/*
 * Stores ranking replies and tells the ranking panel about them. A typical result method copies
 * the player's own rank and value, refills the list's container, sets the shared page count and
 * then calls its Update method, which posts those stored fields. Because Update reads only
 * members, it can be called again later to repost the same data without a new reply. The realm and
 * marriage results only store, and two Update methods hold nothing but their hook. The small
 * templates at the top do the refilling and posting for all the lists.
 */
#include "features/rank/RankData.h"

#include <cmath>

#include "common/CorvEventFrame/PostUi.h"
#include "features/rank/PadRankEvents.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {

// No other code here refers to this object: its constructor, run during static initialization, is
// its whole purpose. The string is the key of the data object in the registry, so it has to agree
// with the name used to look it up.
const PadDataManager::Registration<RankData> kRegistration("_rankData");

// Replaces the content of one list while the vector object itself stays where it is. Row and Rows
// are separate parameters because the source is a protobuf repeated field and not a vector; it
// only needs begin() and end().
template <class Row, class Rows>
void Refill(std::vector<Row>& list, const Rows& rows) {
    // Old rows are dropped, not appended to, so an empty reply leaves an empty list. The
    // assignment may reallocate: a pointer to the vector survives it, but pointers or iterators to
    // single rows do not.
    list.assign(rows.begin(), rows.end());
}

// The list under the key is refilled in place; a new key gets its list.
template <class Row, class Rows>
void Refill(std::map<int32_t, std::vector<Row>>& map, int32_t key, const Rows& rows) {
    // operator[] creates an empty list for a key not seen before, then the two-argument overload
    // fills it. Inserting into a std::map does not move its other elements, so the lists of other
    // keys keep both their rows and their addresses.
    Refill(map[key], rows);
}

// The panel reads the container it is given while it handles the message; it is not copied.
template <class Container>
void Post(PadRankEvents id, int32_t ownRank, int32_t ownValue, const Container& container) {
    // The template arguments are spelled out, which fixes the posted types as two ints and a
    // pointer to a const container. Turning a list from RankMap into RankList therefore changes
    // the pointer type its message carries, and the receiver has to change with it. The cast is
    // needed because a scoped enum does not convert to its number implicitly.
    PostUi<int32_t, int32_t, const Container*>(uint16_t(id), ownRank, ownValue, &container);
}

}  // namespace

// Both strings are taken by value and moved on to the base; the data members start from the
// defaults in the header.
RankData::RankData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

RankData::~RankData() = default;

int32_t RankData::PageCount(int32_t rankNum) {
    CORV_HOTFIX_HOOK(int32_t, "__RankData__PageCount_Int32_Int32__Delegate", nullptr, rankNum);
    // The division must be done in floating point, since an integer division would drop the
    // remainder before ceil could round it up. With 20 rows a page, 40 entries give 2.0 and 2
    // pages, 41 give 2.05 and 3 pages, and 0 entries give 0 pages, so callers must expect a count
    // of zero.
    return int32_t(std::ceil(float(rankNum) / pagMaxNum));
}

// The pattern for the lists kept per career. A reply with career 2, 20 rows and ranknum 45
// replaces battleRankList[2] only, leaves the other careers' rows alone and sets allPage to
// ceil(45 / 20) = 3. The post comes last so that rank, value, rows and page count already belong
// to the same reply when the panel handles it.
void RankData::BattleRankResult(const Com::Message::S_GET_BATTLE_VALUE_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__BattleRankResult_S_GET_BATTLE_VALUE_RANK_Void__Delegate", this, msg);
    PlayerBattleRank = msg.playerrank();
    BattleValue = msg.rankvalue();
    Refill(battleRankList, msg.career(), msg.ranklist());
    // ranknum is the size of the whole ranking, not the number of rows in this reply; the row
    // count of one page would not yield the number of pages.
    allPage = PageCount(msg.ranknum());
    UpdateBattleRank();
}

// Posts the whole map, not just the list refilled last, and the message does not say which career
// changed: the receiver has to pick the key itself. Before the first reply it posts zeros and an
// empty map.
void RankData::UpdateBattleRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateBattleRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshBattleRankData, PlayerBattleRank, BattleValue, battleRankList);
}

void RankData::LevelRankResult(const Com::Message::S_GET_PLAYER_LEVEL_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__LevelRankResult_S_GET_PLAYER_LEVEL_RANK_Void__Delegate", this, msg);
    levelPlayerRank = msg.playerrank();
    levelRankValue = msg.rankvalue();
    Refill(levelRankList, msg.career(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateLevelRank();
}

void RankData::UpdateLevelRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateLevelRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshLevelRankData, levelPlayerRank, levelRankValue, levelRankList);
}

void RankData::ShengZhuangRankResult(const Com::Message::S_GET_SHENGZHUANG_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__ShengZhuangRankResult_S_GET_SHENGZHUANG_RANK_Void__Delegate", this, msg);
    ShengZhuangRank = msg.playerrank();
    ShengZhuangRankValue = msg.rankvalue();
    // This list is requested without a career, so its rows sit under the constant key 0. The
    // container is still a map, and a reader has to look under 0 to find them.
    Refill(ShengZhuangRankList, 0, msg.shengzhuanglist());
    allPage = PageCount(msg.ranknum());
    UpdateShengZhuangRank();
}

void RankData::UpdateShengZhuangRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateShengZhuangRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshShengZhuangRankData, ShengZhuangRank, ShengZhuangRankValue, ShengZhuangRankList);
}

// The rows are keyed by the reply's career alone. Two replies for the same career, asked for with
// different genders, share one slot, and the later one is what remains.
void RankData::PlayerCharmRankResult(const Com::Message::S_GET_CHARM_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__PlayerCharmRankResult_S_GET_CHARM_RANK_Void__Delegate", this, msg);
    charmPlayerRank = msg.playerrank();
    charmRankValue = msg.rankvalue();
    Refill(charmlRankList, msg.career(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateCharm();
}

void RankData::UpdateCharm() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateCharm_Void__Delegate", this);
    Post(PadRankEvents::RefreshCharmData, charmPlayerRank, charmRankValue, charmlRankList);
}

// Only stores: there is no own rank or value to keep and no Update call, so the panel gets no
// message from here. The shared page count changes all the same.
void RankData::WuXunRankResult(const Com::Message::S_GET_REALM_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__WuXunRankResult_S_GET_REALM_RANK_Void__Delegate", this, msg);
    Refill(realmRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
}

void RankData::JctRankResult(const Com::Message::S_GET_JCT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__JctRankResult_S_GET_JCT_RANK_Void__Delegate", this, msg);
    JctPlayerRank = msg.playerrank();
    // The player's own value in this list is an id, read from jctid, where the other player lists
    // read rankvalue.
    JctRankValue = msg.jctid();
    Refill(jctRankList, msg.ranklist());
    // The page count changes after the post: the panel sees the previous count meanwhile.
    UpdateJctRank();
    allPage = PageCount(msg.ranknum());
}

// The posted container is a plain vector, so its receiver handles a pointer to a list and has no
// career key to look up.
void RankData::UpdateJctRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateJctRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshJctRankData, JctPlayerRank, JctRankValue, jctRankList);
}

// Like the realm result, it stores rows and page count without posting; whoever shows this list
// has to read marryRankList directly.
void RankData::MarryRankResult(const Com::Message::S_GET_MARRY_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__MarryRankResult_S_GET_MARRY_RANK_Void__Delegate", this, msg);
    Refill(marryRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
}

void RankData::EquipRankResult(const Com::Message::S_GET_EQUIP_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__EquipRankResult_S_GET_EQUIP_RANK_Void__Delegate", this, msg);
    equipPlayerRank = msg.playerrank();
    equipPlayerRankValue = msg.rankvalue();
    // The key is the reply's career field, the same field in which SendGetEquipRank places its
    // type argument. Rows of several types can thus be held side by side.
    Refill(equipRankList, msg.career(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateEquipRank();
}

void RankData::UpdateEquipRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateEquipRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshEquipRankData, equipPlayerRank, equipPlayerRankValue, equipRankList);
}

void RankData::MountRankResult(const Com::Message::S_GET_MOUNT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__MountRankResult_S_GET_MOUNT_RANK_Void__Delegate", this, msg);
    MountPlayerRank = msg.playerrank();
    MountPlayerRankValue = msg.rankvalue();
    // The repeated field is named differently from message to message, here mountlist and
    // elsewhere ranklist, petlist or pointlist. Refill works for each of them because it depends
    // only on the iterators.
    Refill(MountRankList, msg.career(), msg.mountlist());
    allPage = PageCount(msg.ranknum());
    UpdateMountRank();
}

void RankData::UpdateMountRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateMountRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshMountRankData, MountPlayerRank, MountPlayerRankValue, MountRankList);
}

void RankData::AchievementRankResult(const Com::Message::S_GET_ACHIEVEMENT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__AchievementRankResult_S_GET_ACHIEVEMENT_RANK_Void__Delegate", this, msg);
    AchievementPlayerRank = msg.playerrank();
    AchievementPlayerRankValue = msg.rankvalue();
    // The request for this list carries only a page, yet the reply brings a key of its own in
    // carrer, and the rows are filed under that and not under the constant 0.
    Refill(AchievementRankList, msg.carrer(), msg.achievementlist());
    allPage = PageCount(msg.ranknum());
    UpdateAchievementRank();
}

void RankData::UpdateAchievementRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateAchievementRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshAchievementRankData, AchievementPlayerRank, AchievementPlayerRankValue, AchievementRankList);
}

void RankData::BattleSpeedRankResult(const Com::Message::S_GET_SPEED_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__BattleSpeedRankResult_S_GET_SPEED_RANK_Void__Delegate", this, msg);
    BattleSpeedtPlayerRank = msg.playerrank();
    BattleSpeedPlayerRankValue = msg.rankvalue();
    // Row type and key match those of the battle value list, but the container is separate, so a
    // speed reply never overwrites battle value rows.
    Refill(BattleSpeedRankList, msg.career(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateBattleSpeedRank();
}

void RankData::UpdateBattleSpeedRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateBattleSpeedRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshBattleSpeedRankData, BattleSpeedtPlayerRank, BattleSpeedPlayerRankValue, BattleSpeedRankList);
}

void RankData::HuoBanRankResult(const Com::Message::S_GET_PARTNER_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__HuoBanRankResult_S_GET_PARTNER_RANK_Void__Delegate", this, msg);
    // Stored under key 0, as the request has no career. The reply's own rank and value are not
    // read here; only the rows and the page count are kept.
    Refill(huoBanRankList, 0, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateHuoBanRank();
}

// Without the hook this call has no effect: no message is posted, although the rows are already
// stored when HuoBanRankResult calls it.
void RankData::UpdateHuoBanRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateHuoBanRank_Void__Delegate", this);
    // The script layer supplies what this list shows.
}

// Handles the JINJIE reply under the name upgrade, and UpdateUpgradeRank posts it as
// RefreshJinJieRankData. All three names belong to the same list.
void RankData::UpgradeRankResult(const Com::Message::S_GET_JINJIE_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__UpgradeRankResult_S_GET_JINJIE_RANK_Void__Delegate", this, msg);
    upgradePlayerRank = msg.playerrank();
    upgradePlayerRankValue = msg.rankvalue();
    Refill(upgradeRankList, 0, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateUpgradeRank();
}

void RankData::UpdateUpgradeRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateUpgradeRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshJinJieRankData, upgradePlayerRank, upgradePlayerRankValue, upgradeRankList);
}

void RankData::FashionRankResult(const Com::Message::S_GET_FASHION_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__FashionRankResult_S_GET_FASHION_RANK_Void__Delegate", this, msg);
    FashionPlayerRank = msg.playerrank();
    FashionPlayerRankValue = msg.rankvalue();
    Refill(FashionRankList, msg.career(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateFashionRank();
}

void RankData::UpdateFashionRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateFashionRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshFashionRankData, FashionPlayerRank, FashionPlayerRankValue, FashionRankList);
}

void RankData::GuildActivityRankResult(const Com::Message::S_GET_GUILDVITALITY_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__GuildActivityRankResult_S_GET_GUILDVITALITY_RANK_Void__Delegate", this, msg);
    // Rows go under key 0 here too, while the other two guild lists are plain vectors. Code that
    // treats the guild lists alike has to allow for this difference.
    Refill(guildActivityRankList, 0, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateguildActivityRank();
}

void RankData::UpdateguildActivityRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateguildActivityRank_Void__Delegate", this);
    // The script layer supplies what this list shows.
}

void RankData::GuildCombatRankResult(const Com::Message::S_GET_GUILDCOMBAT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__GuildCombatRankResult_S_GET_GUILDCOMBAT_RANK_Void__Delegate", this, msg);
    // Guild lists rank guilds, so the stored place comes from guildrank and the value from combat,
    // even though the members are named after the player.
    guildCombatPlayerRank = msg.guildrank();
    guildCombatPlayerRankValue = msg.combat();
    Refill(guildCombatRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateguildCombatRank();
}

void RankData::UpdateguildCombatRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateguildCombatRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshGuidCombatRankData, guildCombatPlayerRank, guildCombatPlayerRankValue, guildCombatRankList);
}

void RankData::GuildLevelRankResult(const Com::Message::S_GET_GUILDLEVEL_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__GuildLevelRankResult_S_GET_GUILDLEVEL_RANK_Void__Delegate", this, msg);
    guildLevelPlayerRank = msg.guildrank();
    // The own value in this list is the guild's level, so it is not comparable with the combat
    // value stored for the guild combat list.
    guildLevelPlayerRankValue = msg.level();
    Refill(guildLevelRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateguildLevelRank();
}

void RankData::UpdateguildLevelRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateguildLevelRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshGuidLevelRankData, guildLevelPlayerRank, guildLevelPlayerRankValue, guildLevelRankList);
}

void RankData::FishingRankResult(const Com::Message::S_GET_FISHING_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__FishingRankResult_S_GET_FISHING_RANK_Void__Delegate", this, msg);
    Refill(fishingRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateFishingRank();
}

// Fills the three fishPT members, which are exactly the ones UpdateFishingRank posts, so this
// reply reaches the panel with its own rows, rank and value.
void RankData::FishPTRankResult(const Com::Message::S_GET_FISHPT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__FishPTRankResult_S_GET_FISHPT_RANK_Void__Delegate", this, msg);
    fishPTPlayerRank = msg.playerrank();
    fishPTPlayerRankValue = msg.rankvalue();
    Refill(fishPTRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateFishingRank();
}

void RankData::UpdateFishingRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateFishingRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshFishingRankData, fishPTPlayerRank, fishPTPlayerRankValue, fishPTRankList);
}

void RankData::TailRankResult(const Com::Message::S_GET_TAIL_VALUE_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__TailRankResult_S_GET_TAIL_VALUE_RANK_Void__Delegate", this, msg);
    tailPlayerRank = msg.playerrank();
    tailPlayerRankValue = msg.rankvalue();
    // A flat list although SendGetTailRank names a career: a reply for career 1 followed by one
    // for career 2 leaves only the rows of career 2.
    Refill(tailRankList, msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateTailRank();
}

void RankData::UpdateTailRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateTailRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshTailRankData, tailPlayerRank, tailPlayerRankValue, tailRankList);
}

void RankData::HpRankResult(const Com::Message::S_GET_HP_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__HpRankResult_S_GET_HP_RANK_Void__Delegate", this, msg);
    hpPlayerRank = msg.playerrank();
    hpPlayerRankValue = msg.rankvalue();
    // The key accessor is carrer because the message field is spelled that way. The attack and
    // defence replies share the spelling, while most keyed replies here use career.
    Refill(hpRankList, msg.carrer(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateHpRank();
}

void RankData::UpdateHpRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateHpRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshHpRankData, hpPlayerRank, hpPlayerRankValue, hpRankList);
}

// Same shape and row type as the HP list, but with its own map, rank and value. The three
// attribute lists can be loaded one after another without disturbing each other, apart from the
// shared allPage.
void RankData::AttackRankResult(const Com::Message::S_GET_ATTACK_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__AttackRankResult_S_GET_ATTACK_RANK_Void__Delegate", this, msg);
    attackPlayerRank = msg.playerrank();
    attackPlayerRankValue = msg.rankvalue();
    Refill(attackRankList, msg.carrer(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateAttackRank();
}

void RankData::UpdateAttackRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateAttackRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshAttackRankData, attackPlayerRank, attackPlayerRankValue, attackRankList);
}

void RankData::DefRankResult(const Com::Message::S_GET_DEF_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__DefRankResult_S_GET_DEF_RANK_Void__Delegate", this, msg);
    defPlayerRank = msg.playerrank();
    defPlayerRankValue = msg.rankvalue();
    Refill(defRankList, msg.carrer(), msg.ranklist());
    allPage = PageCount(msg.ranknum());
    UpdateDefRank();
}

void RankData::UpdateDefRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateDefRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshDefRankData, defPlayerRank, defPlayerRankValue, defRankList);
}

void RankData::RedPacketRankResult(const Com::Message::S_GET_REDPACKET_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__RedPacketRankResult_S_GET_REDPACKET_RANK_Void__Delegate", this, msg);
    RedPacketPlayerRank = msg.playerrank();
    RedPacketPlayerRankValue = msg.rankvalue();
    // One list for everyone: neither the request nor the stored container has a career, so each
    // new page replaces the one before it.
    Refill(RedPacketRankList, msg.redpacklist());
    allPage = PageCount(msg.ranknum());
    UpdateRedPacketRank();
}

void RankData::UpdateRedPacketRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateRedPacketRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshRedPacketRankData, RedPacketPlayerRank, RedPacketPlayerRankValue, RedPacketRankList);
}

// Despite the prefix in its name, this handles the stone level reply and has nothing to do with
// the red packet list; it fills the StoneLevel members only.
void RankData::RedStoneLevelRankResult(const Com::Message::S_GET_STONELEVEL_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__RedStoneLevelRankResult_S_GET_STONELEVEL_RANK_Void__Delegate", this, msg);
    StoneLevelPlayerRank = msg.playerrank();
    StoneLevelPlayerRankValue = msg.rankvalue();
    Refill(StoneLevelRankList, msg.career(), msg.stonelevellist());
    allPage = PageCount(msg.ranknum());
    UpdateStoneLevelRank();
}

void RankData::UpdateStoneLevelRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateStoneLevelRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshStoneLevelRankData, StoneLevelPlayerRank, StoneLevelPlayerRankValue, StoneLevelRankList);
}

void RankData::BianShenRankResult(const Com::Message::S_GET_BIANSHEN_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__BianShenRankResult_S_GET_BIANSHEN_RANK_Void__Delegate", this, msg);
    BianShenPlayerRank = msg.playerrank();
    BianShenPlayerRankValue = msg.rankvalue();
    // Keyed by the reply's career field, in which SendBianShenRank places its type. A refill for
    // one key leaves the rows of other types available to the panel.
    Refill(BianShenRankList, msg.career(), msg.bianshenlist());
    allPage = PageCount(msg.ranknum());
    UpdateBianShenRank();
}

void RankData::UpdateBianShenRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdateBianShenRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshBianShenRankData, BianShenPlayerRank, BianShenPlayerRankValue, BianShenRankList);
}

void RankData::PointRankResult(const Com::Message::S_GET_POINT_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__PointRankResult_S_GET_POINT_RANK_Void__Delegate", this, msg);
    PointPlayerRank = msg.playerrank();
    PointPlayerRankValue = msg.rankvalue();
    // Unkeyed like the red packet list, so moving to another page overwrites the rows of the page
    // shown before.
    Refill(PointRankList, msg.pointlist());
    allPage = PageCount(msg.ranknum());
    UpdatePointRank();
}

void RankData::UpdatePointRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdatePointRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshPointRankData, PointPlayerRank, PointPlayerRankValue, PointRankList);
}

void RankData::PetRankResult(const Com::Message::S_GET_PET_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__RankData__PetRankResult_S_GET_PET_RANK_Void__Delegate", this, msg);
    petPlayerRank = msg.playerrank();
    petPlayerRankValue = msg.rankvalue();
    // The request names a career, but the rows go into one flat list that holds only the latest
    // reply. Code that switches careers has to request the list again to get the earlier rows
    // back.
    Refill(petRankList, msg.petlist());
    allPage = PageCount(msg.ranknum());
    UpdatePetRank();
}

void RankData::UpdatePetRank() {
    CORV_HOTFIX_HOOK(void, "__RankData__UpdatePetRank_Void__Delegate", this);
    Post(PadRankEvents::RefreshPetRankData, petPlayerRank, petPlayerRankValue, petRankList);
}
