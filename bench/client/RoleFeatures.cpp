/*
 * Compares what the client's feature stores hold with what the constants of LongRoleSession say
 * was sent, and puts any shortfall into words. Each check takes no arguments, finds its data
 * through global accessors and returns an empty string when satisfied, so all fit one function
 * pointer type and sit in one table. FeaturesNotLanded walks the session's feeders, finds the
 * check of the same name and joins the failures into a text. Most checks end in Count, after tests
 * for absent objects or wrong single values. They look at the stores as they are at the moment of
 * the call, so the session's messages must have been handled before.
 */
#include "RoleFeatures.h"

#include <cstring>
#include <iterator>

#include "core/data/GameDataManager.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/activity/BackStageAppData.h"
#include "features/bag/BagPacks.h"
#include "features/bag/ItemData.h"
#include "features/boss/Pad_BossData.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/guild/ClanData.h"
#include "features/instance/CopyMapData.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/mount/Pad_MountData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/pet/PetData.h"
#include "features/pvp/PvpData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ExchangeData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/social/MailData.h"
#include "features/social/SocialData.h"
#include "features/tutorial/DMissionData.h"
#include "features/welfare/AwardData.h"
#include "features/wing/Pad_WingData.h"
#include "peers/gameserver/LongRoleSession.h"
#include "peers/gameserver/PvpSession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace bench_client {

namespace {

using Role = peers::LongRoleSession;

// "" when have reaches want, else what was found against what was sent.
std::string Count(const char* what, size_t have, size_t want) {
    // A lower bound, not an equality: 6 found of 5 sent passes, while Count("pets", 2, 5) gives
    // "pets: 2 of 5".
    if (have >= want) return {};
    return std::string(what) + ": " + std::to_string(have) + " of " + std::to_string(want);
}

std::string Worn() {
    return Count("worn pieces", BagPacks::Instance().EquipmentPackIndexs.Count(), std::size(Role::kWorn));
}

std::string Forged() {
    const Pad_BuildEquipData* d = Pad_BuildEquipData::Instance();
    if (!d) return "no forging data object";
    size_t forged = 0;
    // A slot counts when it has a record at exactly kStrongLevel; an absent record or another
    // level, even a higher one, leaves it out of the sum.
    for (int32_t pos : Role::kForgedSlots)
        if (const auto* rec = d->FindPosInfo(pos); rec && rec->stronglevel() == Role::kStrongLevel) ++forged;
    return Count("forged slots", forged, std::size(Role::kForgedSlots));
}

std::string Bag() { return Count("bag items", BagPacks::Instance().BagItemPackIndexs.Count(), Role::kBagItems); }

std::string Warehouse() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // The size is tested before the items so that a storage that was never enlarged is named as
    // the cause instead of showing up as a low item count. A null role gives the same message.
    if (!role || role->StorageSize < Role::kWareItems) return "warehouse size not set";
    return Count("warehouse items", ItemData::Instance().StorageList().size(), Role::kWareItems);
}

std::string Pets() {
    const PetData* d = PetData::Get();
    return d ? Count("pets", d->PetInfos.size(), Role::kPets) : "no pet data object";
}

std::string Mounts() {
    const Pad_MountData* d = Pad_MountData::Get();
    // The list is itself a pointer and may be unset on an existing object, so both are tested
    // before size() is called.
    if (!d || !d->MountInfos) return "no mount list";
    return Count("mounts", d->MountInfos->size(), Role::kMounts);
}

std::string Wings() {
    const auto* d = PadDataManager::Get<Pad_WingData>("WingData");
    if (!d) return "no wing data object";
    // The level must match exactly, and the message gives the level found. The orb test below is
    // reached only with the right level.
    if (d->CurWingLevel != Role::kWingLevel) return "wing level " + std::to_string(d->CurWingLevel);
    // The target is three levels for each of kBallCount orbs. It is compared with the total, so a
    // higher orb can make up for a lower one.
    return Count("orb levels", size_t(d->GetTotalBallLevel()), size_t(3 * Pad_WingData::kBallCount));
}

std::string Fashion() {
    const auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    return d ? Count("fashions", d->PFdata.PFashion.size(), Role::kFashions) : "no fashion data object";
}

std::string Guild() {
    const ClanData* d = GameDataManager::clanData.get();
    if (!d) return "no guild data object";
    const RoleInfo* role = PlayerManager::characterInfo;
    // Membership is read from the role and the member list from the guild data; both must have
    // arrived. The role is tested first, so a member list without the matching guild id still
    // fails.
    if (!role || role->ClanId() != uint32_t(Role::kGuildId)) return "the role is in no guild";
    return Count("guild members", d->myGuildPlayers.size(), Role::kGuildMembers);
}

// Shared by Friends and Chats, which both test the result for null.
const SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

std::string Friends() {
    const SocialData* d = Social();
    return d ? Count("friends", d->buddy_friend_list.size(), Role::kFriends) : "no social data object";
}

std::string Chats() {
    const SocialData* d = Social();
    if (!d) return "no social data object";
    size_t spoken = 0;
    // The friends spoken to have consecutive ids from kFirstFriend on. Each comparison adds 1 when
    // a chat time above zero is stored for that id, otherwise 0.
    for (int32_t i = 0; i < Role::kChats; ++i) spoken += d->GetSaveChatTime(Role::kFirstFriend + i) > 0;
    return Count("private chats", spoken, Role::kChats);
}

std::string Mail() {
    const MailData* d = GameDataManager::mailData.get();
    return d ? Count("mails", d->mailInbox_List.Count(), Role::kMails) : "no mail data object";
}

std::string Titles() {
    const Pad_RoleInfoData& d = Pad_RoleInfoData::Instance();
    // The number of open slots must be exact; the titles owned need only reach their target.
    if (d.titleOpened != Role::kTitleSlots) return "title slots " + std::to_string(d.titleOpened);
    return Count("titles", d.TitleOwnedList().Count(), Role::kTitles);
}

std::string Lottery() {
    const Pad_LotteryNormalData* d = Pad_LotteryNormalData::Get();
    if (!d) return "no server lottery data";
    // Any state other than 1 is reported by its value, and the draw count is then not looked at.
    if (d->FreeLotteryTm != 1) return "free draw state " + std::to_string(d->FreeLotteryTm);
    return Count("server lottery draws", size_t(d->LotteryCnt), size_t(Role::kLotteryDraws));
}

std::string Instances() {
    const CopyMapData* d = CopyMapData::Get();
    if (!d) return "no instance data object";
    const size_t want = size_t(Role::kInstanceTypes);
    // Records and entry counts are two containers measured against the same number of instance
    // types. The first shortfall is returned, so the second is seen only once the records are
    // complete.
    if (std::string m = Count("instance records", d->CopyData.size(), want); !m.empty()) return m;
    return Count("instance entry counts", d->CopyTimes.size(), want);
}

std::string Arena() {
    const PvpData& d = PvpData::Instance();
    // The arena record is tested for presence alone; the rank and the opponents are read from the
    // object that holds it.
    if (!d.PlayerAllPvpData || !d.PlayerAllPvpData->PlayerArenaInfo) return "no ladder arena record";
    if (d.PlayerAllPvpData->SelfIdx != peers::PvpSession::kSelfIdx)
        return "arena rank " + std::to_string(d.PlayerAllPvpData->SelfIdx);
    return Count("arena opponents", d.PlayerAllPvpData->ArenaList.size(), std::size(peers::PvpSession::kOpponents));
}

std::string Shops() {
    const PlayerFunData* fun = GameDataManager::playerFunData.get();
    // A null fun yields a null store, so the single test below covers a missing data object as
    // well as a missing log.
    const auto* store = fun ? fun->_itemCanBuyData.get() : nullptr;
    if (!store || !store->bndsell || !store->sell) return "no purchase log";
    // From here on the steps run in order and the first shortfall ends the check. One message
    // therefore does not mean that the later parts are complete.
    if (std::string m = Count("bound-diamond purchases", store->bndsell->size(), Role::kShopBought); !m.empty()) return m;
    if (std::string m = Count("diamond purchases", store->sell->size(), Role::kDiamondShopBought); !m.empty()) return m;
    const Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
    if (!shop) return "no shop data object";
    if (std::string m = Count("recharge counts", shop->_chargeTimes.size(), Role::kChargeProducts); !m.empty()) return m;
    // The wanted number is the VIP level itself: a level of 5 would ask for five entries.
    if (std::string m = Count("VIP boxes", shop->_haveBuyVipReward.size(), Role::kVipLevel); !m.empty()) return m;
    const Pad_ExchangeData* exchange = Pad_ExchangeData::Get();
    return exchange ? Count("exchange rows used", exchange->ShopNum().size(), Role::kExchangeRows)
                    : "no exchange data object";
}

std::string Bosses() {
    return Count("boss death times", Pad_BossData::Instance().BossDeadTime.size(), std::size(Role::kBossDeaths));
}

std::string OperatorApps() {
    const BackStageAppData* d = BackStageAppData::Get();
    return d ? Count("operator activities", d->CacheAppMsg().size(), std::size(Role::kOperatorApps))
             : "no operator activity data object";
}

std::string Achievements() {
    const auto* data = PadDataManager::Get<Pad_AchievementData>("AchievementData");
    return data ? Count("achievement entries", data->achievementList.size(), std::size(Role::kAchievements))
                : "no achievement data object";
}

std::string Liveness() {
    // Current is a callable that may be unset, so it is tested before the call, and the object it
    // returns is tested after it.
    const DMissionData* d = DMissionData::Current ? DMissionData::Current() : nullptr;
    if (!d) return "no liveness data object";
    if (d->CurrentActive != Role::kActivePoints) return "liveness points " + std::to_string(d->CurrentActive);
    if (std::string m = Count("daily activities in progress", d->processData.size(), std::size(Role::kDailyActivities));
        !m.empty())
        return m;
    return Count("liveness target states", d->awardStatus.size(), std::size(Role::kActivityTargets));
}

std::string WelfareHall() {
    const AwardData* d = AwardData::Get();
    if (!d) return "no welfare award data object";
    if (std::string m = Count("signed days", size_t(d->SignRegistCount()), Role::kSignedDays); !m.empty()) return m;
    // A list that was never created counts as zero entries, so it is reported as "0 of N" instead
    // of being dereferenced. The two lists below are treated alike.
    if (std::string m = Count("online gifts taken", d->_onlineAwdList ? d->_onlineAwdList->size() : 0,
                              std::size(Role::kOnlineTaken));
        !m.empty())
        return m;
    if (std::string m = Count("login gifts taken", d->_levelAndLoginAwdList ? d->_levelAndLoginAwdList->size() : 0,
                              std::size(Role::kLoginTaken));
        !m.empty())
        return m;
    return Count("instances to buy back", d->_levelListLeftCnt ? d->_levelListLeftCnt->size() : 0,
                 std::size(Role::kResourceTypes));
}

std::string NewServer() {
    const Pad_NewServerData& d = Pad_NewServerData::Instance();
    size_t held = 0;
    int32_t n = 0;
    // The expected value depends on the place in kOpenActivities: the first id must hold 10, the
    // second 20, the third 30. n rises on each pass whether or not the value matched, so one wrong
    // value does not shift the others. Reordering the array changes what is expected.
    for (int32_t id : Role::kOpenActivities) held += d.GetActivityValue(id) == 10 * ++n;
    return Count("new-server activity values", held, std::size(Role::kOpenActivities));
}

std::string RedPackets() {
    const Pad_RedPacketData* d = Pad_RedPacketData::Get();
    if (!d) return "no red packet data object";
    if (std::string m = Count("world red packets", d->PacketInfoList.size(), Role::kWorldPackets); !m.empty()) return m;
    return Count("guild red packets", d->ClanPacketInfoList.size(), Role::kGuildPackets);
}

// One row a feeder of LongRoleSession, by its name.
constexpr FeatureCheck kChecks[] = {
    {"equipment", &Worn}, {"forging", &Forged}, {"bag", &Bag},         {"warehouse", &Warehouse},
    {"pets", &Pets},      {"mounts", &Mounts},  {"wings", &Wings},     {"fashion", &Fashion},
    {"guild", &Guild},    {"friends", &Friends}, {"private chats", &Chats}, {"mail", &Mail},
    {"titles", &Titles},  {"server lottery", &Lottery}, {"instances", &Instances},
    {"ladder arena", &Arena}, {"open shops", &Shops}, {"boss deaths", &Bosses},
    {"achievements", &Achievements}, {"operator activities", &OperatorApps},
    {"liveness", &Liveness}, {"welfare hall", &WelfareHall}, {"new-server activities", &NewServer},
    {"red packets", &RedPackets},
};

}  // namespace

// The span refers to a constant array of static storage, so callers may keep it.
std::span<const FeatureCheck> FeatureChecks() { return kChecks; }

// The feeders drive the loop, not the table, so a check whose name matches no feeder is never run.
std::string FeaturesNotLanded() {
    std::string out;
    for (const Role::Feeder& f : Role::Feeders()) {
        const FeatureCheck* check = nullptr;
        // Names are compared by content and must be spelled alike on both sides. The loop does not
        // stop at a match, so with duplicate names the last row would win.
        for (const FeatureCheck& c : kChecks)
            if (std::strcmp(c.feature, f.feature) == 0) check = &c;
        // A feeder without a check is reported as a failure, so a newly added feeder cannot pass
        // unnoticed.
        const std::string missing = check ? check->missing() : std::string("no check of its data in the bench");
        // The feature name goes in front of the check's own text: the feeder "pets" with 2 of 5
        // gives the line "pets: pets: 2 of 5".
        if (!missing.empty()) out += std::string(f.feature) + ": " + missing + "\n";
    }
    return out;
}

}  // namespace bench_client
