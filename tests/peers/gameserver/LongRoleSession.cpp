#include "peers/gameserver/LongRoleSession.h"

#include <iterator>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/PvpSession.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/fashion.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_records.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/vip.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace peers {

namespace {

using Role = LongRoleSession;

constexpr int32_t kBackPackList = 6002, kStorageList = 6106, kStorageBuy = 6110, kEquipmentList = 6202,
                  kPlayerPosInfo = 6960, kPetInit = 11451, kMountInit = 11210, kSynPropertyNew = 4004,
                  kFashionList = 6502, kGuildInfo = 8102, kGuildMembers = 8110, kRelationList = 8702,
                  kRelationChat = 8713, kInboxPage = 8303, kTitleData = 7421, kServerLuckDrawInfo = 3271;
// The records below take 32-bit player ids, so the login session's 64-bit id is narrowed once
// here; 9001 fits.
constexpr int32_t kRoleId = int32_t(LoginSession::kPlayerId);

// Items of the demo item table that a bag holds (no money kinds): potions, packs, gems,
// materials, pieces, pet eggs, cards.
constexpr int32_t kBagItemIds[] = {
    1001,   1002,   1003,   1005,   1006,   1010,   9101,   5010,   6101,   140101, 140102, 140103, 140104,
    140105, 140201, 140202, 140203, 140204, 140205, 140301, 140302, 140303, 140304, 140305, 142111, 142130,
    142140, 142141, 160901, 160902, 160903, 160904, 160905, 160906, 160911, 160912, 160913, 160914, 160915,
    142150, 180101, 180201, 180301, 180401, 500501, 500502, 181301, 135001, 135002, 135003, 135010, 136001,
    136002, 136003, 136004, 136005, 136006, 136007, 142171, 142172, 1101,   220101, 220102, 220201, 260401,
    260301, 260302, 2001};
// Stacks in the bag, the warehouse and on the body count up from bases 100,000 apart, so their ids
// cannot meet while each list stays below that many entries.
constexpr int32_t kBagIdBase = 100000, kWareIdBase = 200000, kWornIdBase = 300000;
// The gems set into each forged slot's holes.
constexpr const char* kBeset = "140105,1,0;140205,1,0;140305,1,0";
// Pet kinds of the pet order rows: pet id, base id, star row.
struct PetKind {
    // A starId of 0 means the kind has no star row; SendPets then sends star level 0 as well.
    int32_t petId, baseId, starId;
};
constexpr PetKind kPetKinds[] = {{40100, 401, 40101}, {10101, 101, 0}, {20100, 201, 0}, {30100, 301, 0}};
constexpr int32_t kMountIds[] = {1, 2, 3};
constexpr int32_t kFashionIds[] = {1, 2, 3, 4, 21, 22, 23, 24};
// The counts are declared in the class and the ids listed here. Adding an id without raising its
// count stops the build, so code that relies on the count cannot drift from what is sent.
static_assert(std::size(kMountIds) == size_t(Role::kMounts) && std::size(kFashionIds) == size_t(Role::kFashions));
// Property keys of the wings and balls. The first carries its level as a number, the other two
// carry text and a number of 0.
constexpr int32_t kWingLevelKey = 58, kBallLevelKey = 59, kBallBlessKey = 60;
// Every title of the demo title table; the first two worn, every third one for a few days more.
constexpr int32_t kTitleIds[] = {1, 2, 3, 7, 301, 305, 401, 402, 403, 404, 9101, 9102, 9103, 9104};
// Ties the title list to the declared count, as for mounts and fashions above.
static_assert(std::size(kTitleIds) == size_t(Role::kTitles));

std::string S(int32_t v) { return std::to_string(v); }

// Wraps round the 68 ids, so a list may be longer than the table: index 67 gives 2001, index 68
// starts again at 1001, and index 70 gives 1003. Past 68 entries the same item therefore shows up
// in several stacks.
int32_t BagItemAt(int32_t i) { return kBagItemIds[size_t(i) % std::size(kBagItemIds)]; }

// The fields that worn pieces, bag stacks and warehouse stacks have in common; callers add what is
// special to their list, such as the strengthening level or the location.
void FillStack(Com::Message::PlayerBackpackMsg& rec, int32_t backpackId, int32_t itemId, int32_t index, int32_t num) {
    rec.set_playerbackpackid(backpackId);
    rec.set_playerid(kRoleId);
    rec.set_itemid(itemId);
    rec.set_itemindex(index);
    rec.set_num(num);
}

// ---- the feeders, one a feature ----

void SendWorn(GameServerStandIn& s, int64_t) {
    // Worn pieces are sent as backpack records whose item index is the slot they are worn in. The
    // id is raised before use, so the first piece is 300001.
    Com::Message::S_EQUIPMENT_GET_LIST list;
    int32_t id = kWornIdBase;
    for (const Role::Worn& w : Role::kWorn) {
        Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
        FillStack(*rec, ++id, w.itemId, w.slot, 1);
        rec->set_stronglevel(Role::kStrongLevel);
    }
    s.SendMessage(kEquipmentList, list);
}

// Sends the state of the slots themselves, apart from the pieces worn in them. Each forged slot
// gets the same level, holes and gems, and its strengthening level is the constant SendWorn gives
// the pieces, so both views agree.
void SendForging(GameServerStandIn& s, int64_t) {
    Com::Message::S_GET_PLAYERPOS_INFO list;
    for (int32_t pos : Role::kForgedSlots) {
        Com::Message::playerPosInfoMsg* rec = list.add_playerposinfomsglist();
        rec->set_pos(pos);
        rec->set_level(Role::kForgeLevel);
        rec->set_stronglevel(Role::kStrongLevel);
        rec->set_strongnum(Role::kStrongLevel);
        rec->set_holenum(Role::kHoles);
        rec->set_beset(kBeset);
        rec->set_posstate(1);
        rec->set_isputon(1);
    }
    s.SendMessage(kPlayerPosInfo, list);
}

void SendBag(GameServerStandIn& s, int64_t) {
    Com::Message::S_GET_BACKPACK_LIST list;
    // The size equals the number of stacks sent, so the bag is exactly full.
    list.set_backpacksize(Role::kBagItems);
    for (int32_t i = 0; i < Role::kBagItems; ++i) {
        Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
        // Indexes start at 0 here. The amount runs from 1 to 20 and starts over: stack 0 holds 1,
        // stack 19 holds 20, stack 20 holds 1 again.
        FillStack(*rec, kBagIdBase + i, BagItemAt(i), i, 1 + i % 20);
        rec->set_location(1);
    }
    s.SendMessage(kBackPackList, list);
}

// Sends the size first and the contents after it, so the cells are announced before the stacks
// that fill them. The count of stacks equals that size, which leaves no free cell.
void SendWarehouse(GameServerStandIn& s, int64_t) {
    Com::Message::S_STORAGE_BUY size;
    size.set_storagesize(Role::kWareItems);
    s.SendMessage(kStorageBuy, size);
    Com::Message::S_STORAGE_GET_BACKPACK_LIST list;
    // Steps through the item table by 7 from entry 3, so the warehouse has a different order from
    // the bag: stack 0 is item 1005, stack 1 is 140102, stack 2 is 140204. As 7 and 68 share no
    // factor, 68 stacks pass before an item repeats. Indexes start at 1 here, not at 0 as in the
    // bag.
    for (int32_t i = 0; i < Role::kWareItems; ++i)
        FillStack(*list.add_backpacklist(), kWareIdBase + i, BagItemAt(i * 7 + 3), i + 1, 1 + i % 10);
    s.SendMessage(kStorageList, list);
}

void SendPets(GameServerStandIn& s, int64_t) {
    Com::Message::S_PET_INIT init;
    for (int32_t i = 0; i < Role::kPets; ++i) {
        // The four kinds take turns. Pet 5, for example, is kind 1 (pet 10101, base 101), at level
        // 1 + 5 % 3 = 3 and without a star.
        const PetKind& k = kPetKinds[size_t(i) % std::size(kPetKinds)];
        Com::Message::PlayerPetMessage* pet = init.add_playerpetlist();
        // Ids run up from kFightingPet, so the first pet is the one RoleExtras names as fighting.
        // Starting the count elsewhere would leave the login data pointing at a pet that is not in
        // the list.
        pet->set_id(Role::kFightingPet + i);
        pet->set_playerid(kRoleId);
        pet->set_petid(k.petId);
        pet->set_petbaseid(k.baseId);
        pet->set_level(1 + i % 3);
        pet->set_orderlevel(1);
        pet->set_starid(k.starId);
        pet->set_starlevel(k.starId ? 1 : 0);
    }
    s.SendMessage(kPetInit, init);
}

void SendMounts(GameServerStandIn& s, int64_t) {
    Com::Message::S_MOUNT_INIT init;
    int32_t id = 20;
    for (int32_t mountId : kMountIds) {
        Com::Message::PlayerMountMessage* m = init.add_playermountlist();
        // Raised before use, so the records are 21, 22 and 23. This id is the owned mount's
        // record, separate from the mount kind set below it.
        m->set_id(++id);
        m->set_playerid(kRoleId);
        m->set_mountid(mountId);
        m->set_starlevel(2);
        m->set_reclevel(1);
    }
    s.SendMessage(kMountInit, init);
}

// Wings and balls have no list of their own here; their state goes out as three entries of the
// property sync. Each entry has a number and a text, and the one that does not apply is sent as 0
// or as an empty text.
void SendWings(GameServerStandIn& s, int64_t) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    auto add = [&sync](int32_t key, int32_t value, const char* text) {
        Com::Message::IntIntStringMsg* e = sync.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(text);
    };
    add(kWingLevelKey, Role::kWingLevel, "");
    add(kBallLevelKey, 0, Role::kBallLevels);
    add(kBallBlessKey, 0, Role::kBallBless);
    s.SendMessage(kSynPropertyNew, sync);
}

void SendFashion(GameServerStandIn& s, int64_t) {
    Com::Message::S_FASHION_GET_LIST list;
    int32_t id = 600;
    for (int32_t fashionId : kFashionIds) {
        Com::Message::PlayerFashionMsg* f = list.add_playerfashionmsg();
        // The eight owned fashions get the record ids 601 to 608, apart from the fashion kind in
        // the next field.
        f->set_playerfashionid(++id);
        f->set_fashionid(fashionId);
        f->set_level(1);
        f->set_state(1);
    }
    s.SendMessage(kFashionList, list);
}

// Builds guild member i from the index alone, so that calls with the same index and time give
// equal records. Member 0 is the role itself; the others have ids from 40001 up.
void FillMember(Com::Message::GuildPlayerMsg& m, int32_t i, int64_t nowMs) {
    const bool self = i == 0;
    m.set_playerid(self ? kRoleId : 40000 + i);
    m.set_guildid(Role::kGuildId);
    // The role gets position 1, members 1 to 3 get position 2 and the rest position 4.
    m.set_position(self ? 1 : (i < 4 ? 2 : 4));
    m.set_contribution(100 * (i % 30));
    m.set_totalcontribution(1000 + 100 * i);
    m.set_playerlevel(40 + i % 50);
    m.set_playername(self ? "英雄" : "帮众" + S(i));
    // Members whose index divides by 3 get 0, the role among them. The others get a moment in
    // seconds some hours back: member 5 five hours, member 49 one hour, since 49 % 48 is 1.
    m.set_onlinetime(i % 3 == 0 ? 0 : nowMs / 1000 - 3600 * (i % 48));
    m.set_career(1 + i % 3);
    m.set_combat(10000 + 37 * i);
    m.set_camp(1);
    m.set_sex(i % 2);
    m.set_weekactive(i % 70);
}

// Sends the guild's info and then its member list. Both messages carry the members, and the info
// also has the role's own record, which is member 0 again. The guild's id and name are the
// constants RoleExtras puts into the login data.
void SendGuild(GameServerStandIn& s, int64_t nowMs) {
    Com::Message::S_GUILD_GET_INFO info;
    Com::Message::GuildMsg* g = info.mutable_guild();
    g->set_guildid(Role::kGuildId);
    g->set_guildname(Role::kGuildName);
    g->set_level(5);
    g->set_populationnum(Role::kGuildMembers);
    // The same number as the members present, so the guild is full.
    g->set_populationmax(Role::kGuildMembers);
    g->set_guildwealth(50000);
    g->set_guildnotice("今晚八点帮会活动");
    g->set_chairmanid(kRoleId);
    g->set_chairmanname("英雄");
    g->set_camp(1);
    g->set_fund(20000);
    Com::Message::S_GUILD_GET_MEMEBER_LIST members;
    members.set_size(Role::kGuildMembers);
    for (int32_t i = 0; i < Role::kGuildMembers; ++i) {
        // Both lists are filled in one loop from the same index and time, which keeps them equal
        // member by member.
        FillMember(*info.add_guildplayerlist(), i, nowMs);
        FillMember(*members.add_guildplayerlist(), i, nowMs);
    }
    FillMember(*info.mutable_playermsg(), 0, nowMs);
    info.set_size(Role::kGuildMembers);
    s.SendMessage(kGuildInfo, info);
    s.SendMessage(kGuildMembers, members);
}

// The public data of friend i, used for the friend list and for the sender of a private chat.
// Sharing it means a chat shows the same id, name and level as the list.
void FillPlayer(Com::Message::BasePlayerMsg& p, int32_t i) {
    p.set_playerid(Role::kFirstFriend + i);
    p.set_name("好友" + S(i));
    p.set_level(30 + i % 50);
    p.set_career(1 + i % 3);
    p.set_gender(i % 2);
    p.set_camp(1);
    p.set_combat(5000 + 100 * i);
    p.set_online(i % 2);
}

void SendFriends(GameServerStandIn& s, int64_t nowMs) {
    const int32_t now = int32_t(nowMs / 1000);
    Com::Message::S_RELATION_GET_LIST list;
    for (int32_t i = 0; i < Role::kFriends; ++i) {
        Com::Message::PlayerRelationMsg* r = list.add_msglist();
        FillPlayer(*r->mutable_playermsg(), i);
        r->set_type(1);
        r->set_online(i % 2);
        // Friends who also write in SendChats have a last contact, one minute further back for
        // each: friend 0 now, friend 3 three minutes ago. The others get 0.
        r->set_contact(i < Role::kChats ? now - 60 * i : 0);
        // Friend 0 was added one day ago, friend 1 two days ago, and so on.
        r->set_addrelationtime(now - 86400 * (1 + i));
        r->set_love(10 * i);
        r->set_flag(1);
    }
    s.SendMessage(kRelationList, list);
}

// Sends one message from each of the first kChats friends. The senders are on the friend list as
// long as kChats is not above kFriends.
void SendChats(GameServerStandIn& s, int64_t) {
    for (int32_t i = 0; i < Role::kChats; ++i) {
        Com::Message::S_RELATION_CHAT chat;
        chat.set_content("在吗？今晚一起打副本" + S(i));
        chat.set_sendplayerid(Role::kFirstFriend + i);
        chat.set_receiveplayerid(kRoleId);
        FillPlayer(*chat.mutable_playermsg(), i);
        chat.set_online(1);
        s.SendMessage(kRelationChat, chat);
    }
}

// Sends the inbox as a single page, with the total equal to the mails on it. Mail ids start at 1
// while the loop starts at 0, so mail id 1 is the newest and each later one is an hour older.
void SendMail(GameServerStandIn& s, int64_t nowMs) {
    Com::Message::S_GET_INBOX_PAGE_LIST page;
    for (int32_t i = 0; i < Role::kMails; ++i) {
        Com::Message::MailInboxMsg* m = page.add_inboxpagelist();
        m->set_mailinboxid(1 + i);
        m->set_sendername(i % 3 == 0 ? "公会" : "系统");
        m->set_receiverid(kRoleId);
        m->set_theme("奖励通知" + S(i));
        m->set_content("恭喜获得奖励");
        // Every fourth mail carries items and money; the first ten are unread.
        m->set_attachment(i % 4 == 0 ? "6,140101,2,1;2,300" : "");
        m->set_state(i < 10 ? 0 : 1);
        m->set_remainday(7);
        m->set_sendertime(nowMs / 1000 - 3600 * i);
    }
    page.set_inboxmailnum(Role::kMails);
    s.SendMessage(kInboxPage, page);
}

void SendTitles(GameServerStandIn& s, int64_t nowMs) {
    const int32_t now = int32_t(nowMs / 1000);
    Com::Message::S_GET_TITLE_DATA titles;
    int32_t i = 0;
    for (int32_t id : kTitleIds) {
        Com::Message::PlayerTitleMsg* t = titles.add_titlemsg();
        t->set_titleid(id);
        t->set_state(i < 2 ? 1 : 0);
        // The first title dates from 30 days ago and each next one is a day younger; the last, at
        // index 13, is 17 days old.
        t->set_createtime(now - 86400 * (30 - i));
        // Indexes 2, 5, 8 and 11 (titles 3, 305, 403 and 9102) end after as many days as their
        // index; the others carry 0.
        t->set_avoidtime(i % 3 == 2 ? now + 86400 * i : 0);
        ++i;
    }
    titles.set_titlecnt(Role::kTitleSlots);
    s.SendMessage(kTitleData, titles);
}

void SendLottery(GameServerStandIn& s, int64_t) {
    Com::Message::S_GET_SERVER_LUCK_DRAW_INFO info;
    info.set_type(1);
    info.set_allluckdrawcnt(Role::kLotteryDraws);
    info.set_luckdrawfree(1);
    // Two entries, for 10 and for 50 draws, both marked with 1.
    for (int32_t cnt : {10, 50}) {
        auto* e = info.add_luckdrawcntawdmap();
        e->set_key(cnt);
        e->set_value(1);
    }
    // Pairs an exchange row with the number of times it was used: row 1 ten times, row 2 three
    // times, row 3 a hundred and fifty times.
    for (const auto& [id, used] : {std::pair{1, 10}, std::pair{2, 3}, std::pair{3, 150}}) {
        auto* e = info.add_luckdrawexchangemap();
        e->set_key(id);
        e->set_value(used);
    }
    s.SendMessage(kServerLuckDrawInfo, info);
}

// Gives each type from 1 up to kInstanceTypes one logged instance and one entry used. The instance
// id comes from the type: type 1 gives 101, type 2 gives 201.
void SendInstances(GameServerStandIn& s, int64_t) {
    Com::Message::S_REQ_INSTANCE_DATA data;
    for (int32_t type = 1; type <= Role::kInstanceTypes; ++type) {
        auto* log = data.add_inslogmsg();
        log->set_instanceid(type * 100 + 1);
        log->set_type(type);
        log->set_valuation(3);
        auto* times = data.add_pitmsg();
        times->set_type(type);
        times->set_times(1);
    }
    s.SendMessage(3202, data);
}

// The bosses' death times, an hour ago.
void SendBossDeaths(GameServerStandIn& s, int64_t now) {
    Com::Message::S_MONSTER_DEAD_TIME msg;
    for (int32_t id : Role::kBossDeaths) {
        auto* e = msg.add_bossdeadtimelist();
        e->set_scenemonsterid(id);
        // The clock's milliseconds are turned into seconds before the hour is taken off and the
        // result narrowed to the 32-bit field.
        e->set_deadtime(int32_t(now / 1000 - 3600));
    }
    s.SendMessage(3009, msg);
}

// The achievements: the first reached and unclaimed, the second claimed, the rest on their way.
void SendAchievements(GameServerStandIn& s, int64_t) {
    Com::Message::S_GET_ACHIEVEMENT_DATA msg;
    for (size_t i = 0; i < std::size(Role::kAchievements); ++i) {
        auto* e = msg.add_achievementmsglist();
        e->set_aimid(Role::kAchievements[i]);
        e->add_trackinfo(10);
        // Two numbers are added for each achievement, in this order: 10 and 10 for the first two,
        // 10 and 3 for the rest. The award state is then the one thing that sets the second
        // achievement apart from the first.
        e->add_trackinfo(i < 2 ? 10 : 3);
        e->set_awardstate(i == 1 ? 1 : 0);
    }
    s.SendMessage(4419, msg);
}

// The open shops: the day's purchase log of both shops, the VIP info with the recharge counts,
// the bought VIP boxes and the NPC exchange log.
void SendShops(GameServerStandIn& s, int64_t) {
    // Takes any repeated field whose entries have a key and a value, so one helper fills lists of
    // different message types. Add appends an empty entry and returns a pointer to it.
    const auto add = [](auto* list, int32_t key, int32_t value) {
        auto* e = list->Add();
        e->set_key(key);
        e->set_value(value);
    };
    Com::Message::S_SHOP_BUY_LOG log;
    // Shop rows count up from 500000 and diamond shop rows from 600000, with amounts repeating 1
    // to 5 and 1 to 3.
    for (int32_t i = 0; i < Role::kShopBought; ++i) add(log.mutable_logmsg(), 500000 + i, 1 + i % 5);
    for (int32_t i = 0; i < Role::kDiamondShopBought; ++i) add(log.mutable_diamandshopmsg(), 600000 + i, 1 + i % 3);
    s.SendMessage(7552, log);
    Com::Message::S_VIP_INFO vip;
    vip.set_viplevel(Role::kVipLevel);
    // Keys are multiples of 60: product 1 is keyed 60 with count 1, product 2 is keyed 120 with
    // count 2.
    for (int32_t i = 1; i <= Role::kChargeProducts; ++i) add(vip.mutable_vipmap(), i * 60, i);
    s.SendMessage(8860, vip);
    Com::Message::S_BUY_VIP_BOX boxes;
    // Boxes are listed from level 1 up to the role's own VIP level, so none of those it has
    // reached is left to buy.
    for (int32_t lvl = 1; lvl <= Role::kVipLevel; ++lvl) boxes.add_viplevel(lvl);
    s.SendMessage(8862, boxes);
    Com::Message::S_SHOP_GET_EXCHANGE_LOG exchange;
    exchange.set_type(8);
    for (int32_t i = 0; i < Role::kExchangeRows; ++i) add(exchange.mutable_logmsg(), 2001 + i, 1);
    s.SendMessage(8202, exchange);
}

// The ladder arena: the full info of the PvP session (three opponents, the own record).
void SendArena(GameServerStandIn& s, int64_t) { PvpSession::SendFullArenaInfo(s); }

// Liveness: the day's progress in every daily activity, the points, the targets' states (the
// first claimed, the others open).
void SendLiveness(GameServerStandIn& s, int64_t) {
    Com::Message::S_ACTIVE_INFO info;
    const auto add = [](auto* list, int32_t key, int32_t value) {
        auto* e = list->Add();
        e->set_key(key);
        e->set_value(value);
    };
    int32_t n = 0;
    // The day's progress repeats 1, 2, 3 along the activities, while the week's is 5 for all of
    // them. Both lists have to be complete before the targets below, which look their progress up
    // in this same message.
    for (int32_t id : Role::kDailyActivities) add(info.mutable_processlist(), id, 1 + n++ % 3);
    for (int32_t id : Role::kDailyActivities) add(info.mutable_weekprosslist(), id, 5);
    for (const Role::Target& t : Role::kActivityTargets) {
        int32_t done = 0;
        // Searches the week's or the day's list for the target's activity. If the id is not there,
        // done stays 0.
        for (const auto& e : t.weekly ? info.weekprosslist() : info.processlist())
            if (e.key() == t.id) done = e.value();
        // State 2 is claimed, 1 is reached and 0 is open. A claimed target is 2 whatever its
        // progress; otherwise a weekly target that requires 5 is reached with progress 5, and one
        // that requires 6 stays at 0.
        add(info.mutable_rewardstate(), t.id, t.claimed ? 2 : done >= t.require ? 1 : 0);
    }
    add(info.mutable_daynumlist(), 1, 1);
    add(info.mutable_numlist(), 1, 0);
    info.set_active(Role::kActivePoints);
    info.set_weekactive(Role::kWeekActivePoints);
    s.SendMessage(9902, info);
}

// The welfare hall: the month's sign-in, the online and login gifts, the missed runs to buy back.
void SendWelfareHall(GameServerStandIn& s, int64_t now) {
    Com::Message::S_WELFARE_HALL_SIGN_INFO sign;
    // One bit for each signed day, from the lowest up: 5 days give 32 - 1 = 31, binary 11111. The
    // shift is done in a 32-bit int, so kSignedDays has to stay at 30 or below.
    sign.set_sign((1 << Role::kSignedDays) - 1);
    sign.set_reward(0b1);
    // The last sign-in is dated a day before now.
    sign.set_signtime(int32_t(now / 1000 - 86400));
    s.SendMessage(9502, sign);
    Com::Message::S_GET_RECEIVED_ONLINE_TIME online;
    for (int32_t id : Role::kOnlineTaken) online.add_rewardid(id);
    online.set_time(Role::kOnlineSeconds);
    s.SendMessage(8417, online);
    Com::Message::S_GET_LOGIN_AWARDED login;
    login.set_loginday(Role::kLoginDays);
    for (int32_t id : Role::kLoginTaken) login.add_hasawarded(id);
    s.SendMessage(11502, login);
    Com::Message::S_WELFARE_HALL_RESOURCE_INFO resource;
    // Each type reports one run entered out of three.
    for (int32_t type : Role::kResourceTypes) {
        auto* e = resource.add_instancedaytimes();
        e->set_type(type);
        e->set_enternum(1);
        e->set_totalnum(3);
    }
    resource.set_dailyactivitylevel(Role::kLevel);
    s.SendMessage(9706, resource);
}

// The new-server activities: every row's state (a third claimable) and value.
void SendNewServer(GameServerStandIn& s, int64_t) {
    Com::Message::S_GET_OPEN_ACT_DATA data;
    int32_t n = 0;
    for (int32_t id : Role::kOpenActivities) {
        Com::Message::OpenActivityMsg* e = data.add_openactivitymsg();
        e->set_openactivityid(id);
        // The state uses the counter before the next line raises it, so these two lines must keep
        // their order. Row 1 gets state 0 and value 10, row 2 state 1 and value 20, row 3 state 2
        // and value 30, and row 4 is back at state 0 with value 40.
        e->set_state(n % 3);
        e->set_value(10 * ++n);
    }
    s.SendMessage(4402, data);
}

// Red packets: the world list, a third of it grabbed, and the guild's.
void SendRedPackets(GameServerStandIn& s, int64_t) {
    // Fills one list for a given type. Packets 0, 3, 6 and so on go to the grabbed part and the
    // rest to the other, so a count of 7 gives three grabbed and four open.
    const auto fill = [](Com::Message::S_SHOW_REDPACKET_INFO& list, int32_t type, int32_t count) {
        list.set_type(type);
        for (int32_t i = 0; i < count; ++i) {
            Com::Message::hongbaoInfoMsg* e = i % 3 == 0 ? list.add_hongbaogot() : list.add_hongbaonotgot();
            // The type is part of the id: world packets start at 4001 and guild packets at 3001.
            // They stay apart as long as the guild list has no more than 1000.
            e->set_id(type * 1000 + i + 1);
            e->set_packetid(1);
            e->set_boss("发包人" + std::to_string(i + 1));
        }
    };
    Com::Message::S_SHOW_REDPACKET_INFO world;
    fill(world, 4, Role::kWorldPackets);
    s.SendMessage(12003, world);
    Com::Message::S_SHOW_REDPACKET_INFO guild;
    fill(guild, 3, Role::kGuildPackets);
    // Both lists go out under the same message id; the type inside tells them apart.
    s.SendMessage(12003, guild);
}

// ---- The feature table: one feeder a feature, sent in this order after the map entry. ----
// A feature that lands later adds its feeder here and the check of its data in the bench's
// table (bench/client/RoleFeatures.cpp, same name). Still to come, their handlers keeping only
// their patch slots today: the market (8504 market list), the activity calendar's server red
// points (9908).
// The operator activities' list (the reply to 3074), each running a day around now.
void SendOperatorApps(GameServerStandIn& s, int64_t now) {
    Com::Message::S_GET_APP_TIMES list;
    list.set_type(1);
    for (int32_t app : Role::kOperatorApps) {
        Com::Message::AppTimesMsg* e = list.add_apptimesarray();
        e->set_type(1);
        e->set_appid(app);
        e->set_icon(1);
        // Started an hour ago and ends 24 hours ahead, so the activities are open for a day after
        // the feeders run.
        e->set_start(int32_t(now / 1000 - 3600));
        e->set_end(int32_t(now / 1000 + 86400));
        e->set_value(1);
    }
    s.SendMessage(3075, list);
}

// Every feeder has the same signature, which is why those that need no time still take it,
// unnamed. Entries are sent from first to last: the friend list goes out before the private chats
// whose senders it describes.
constexpr Role::Feeder kFeeders[] = {
    {"equipment", &SendWorn},   {"forging", &SendForging}, {"bag", &SendBag},         {"warehouse", &SendWarehouse},
    {"pets", &SendPets},        {"mounts", &SendMounts},   {"wings", &SendWings},     {"fashion", &SendFashion},
    {"guild", &SendGuild},      {"friends", &SendFriends}, {"private chats", &SendChats}, {"mail", &SendMail},
    {"titles", &SendTitles},    {"server lottery", &SendLottery}, {"instances", &SendInstances},
    {"ladder arena", &SendArena}, {"open shops", &SendShops}, {"boss deaths", &SendBossDeaths},
    {"achievements", &SendAchievements}, {"operator activities", &SendOperatorApps},
    {"liveness", &SendLiveness}, {"welfare hall", &SendWelfareHall}, {"new-server activities", &SendNewServer},
    {"red packets", &SendRedPackets},
};

}  // namespace

// A view of the table SendAll walks, letting a caller send a single feature or go through the
// names. The table is static, so the span stays valid for the whole run.
std::span<const LongRoleSession::Feeder> LongRoleSession::Feeders() { return kFeeders; }

void LongRoleSession::SendAll(GameServerStandIn& server, const ServerClock& clock) {
    // The clock is read once and the same moment goes to each feeder, so times in different
    // messages agree however long the sending takes. The clock must be set: calling an empty
    // std::function throws.
    const int64_t now = clock();
    for (const Feeder& f : kFeeders) f.send(server, now);
}

// The login data that goes with the feeders, meant for LoginSession::Install, which moves the gold
// and bound diamonds into the bag session's record. Level, VIP level, guild and fighting pet come
// from the constants the feeders use, so the role's data and the lists that follow describe the
// same role.
LoginRoleExtras LongRoleSession::RoleExtras() {
    LoginRoleExtras role;
    role.level = kLevel;
    role.vipLevel = kVipLevel;
    role.guildId = kGuildId;
    role.guildName = kGuildName;
    role.money = 2000000;
    role.energy = 500;
    role.boundDiamonds = 8000;
    role.petUseId = kFightingPet;
    role.useMountId = kRiddenMount;
    // Has Install stamp the clock's time into each login data reply, so the client has a server
    // time to set against the feeders' dates before the first heartbeat answer.
    role.withServerTime = true;
    return role;
}

}  // namespace peers
