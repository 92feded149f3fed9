/*
 * Answers role requests with scripted replies, keeping small pieces of state in shared pointers
 * captured by the handlers. The title-list request drives the start of a session: its reply is
 * followed by a burst of property syncs, whose content depends on whether a role was created
 * earlier. Job change, title page and attribute points each hold their own state, created anew at
 * installation and reached only from their handlers. Money comes from BagSession and known players
 * from SocialSession, so these answers agree with the ones those sessions give.
 */
#include "peers/gameserver/RoleSession.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSession.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"

namespace peers {

namespace {

// Message ids come in request and reply pairs; the kSyn ids are pushed by the server without a
// request of their own.
constexpr int32_t kGetTitleData = 7420, kGetTitleDataReply = 7421;
constexpr int32_t kLoseTitle = 7418, kLoseTitleReply = 7426;
constexpr int32_t kSynFighterProperty = 4001, kSynProperty = 4002, kSynPropertyNew = 4004;
constexpr int32_t kShowPlayerInfo = 8422, kShowPlayerInfoReply = 8423;
constexpr int32_t kSelectFacade = 4015, kSelectFacadeReply = 4016;
constexpr int32_t kModifyName = 7428, kModifyNameReply = 7429;
constexpr int32_t kPutOnTitle = 7422, kPutOnTitleReply = 7423, kPutDownTitle = 7424, kPutDownTitleReply = 7425;
constexpr int32_t kBuyTitleCnt = 7430, kBuyTitleCntReply = 7431;
constexpr int32_t kDoAttributePoint = 3055, kDoAttributePointReply = 3056;
// Property keys of the burst.
constexpr int32_t kKeyMoney = 1, kKeyLevel = 21, kKeyPower = 99, kKeyWingEnergy = 61;

// Every handler returns without a reply when this fails. Protobuf takes the length as an int,
// hence the cast.
template <class M>
bool Parse(const GameServerStandIn::Frame& f, M& m) {
    return m.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The burst levels the account's role; a role created in the session keeps its first level.
void SendBurst(GameServerStandIn& s, bool created) {
    Com::Message::S_SYN_PROPERTY property;
    auto* money = property.add_mapmsg();
    money->set_key(kKeyMoney);
    {
        // The gold is read from the bag's own record, under its lock, so the sync shows the
        // current amount. The braces release the lock before anything is sent.
        std::shared_ptr<BagSession::Held> held = BagSession::Of(s);
        std::lock_guard<std::mutex> g(held->lock);
        money->set_intvalue(held->gold);
    }
    // Leaving the key out, rather than sending level 1, means the client gets no level change at
    // all for a new role.
    if (!created) {
        auto* level = property.add_mapmsg();
        level->set_key(kKeyLevel);
        level->set_intvalue(RoleSession::kLevel);
    }
    s.SendMessage(kSynProperty, property);

    Com::Message::S_SYN_FIGHTER_PROPERTY fighter;
    auto* power = fighter.add_mapmsg();
    power->set_key(kKeyPower);
    power->set_value(RoleSession::kPower);
    s.SendMessage(kSynFighterProperty, fighter);

    Com::Message::S_SYN_PROPERTY_NEW numbered;
    // Login is set to 1 here, and this message goes last, after the money, level and power syncs.
    numbered.set_login(1);
    auto* wing = numbered.add_propertylist();
    wing->set_key(kKeyWingEnergy);
    wing->set_value(RoleSession::kWingEnergy);
    s.SendMessage(kSynPropertyNew, numbered);
}

// ---- rolejob: the job change answers ----
constexpr int32_t kTransferLevel = 7311, kTransferLevelReply = 7312;
constexpr int32_t kCheckTransferFlag = 7313, kCheckTransferFlagReply = 7314;
constexpr int32_t kTransferFirst = 7317, kTransferFirstReply = 7318;

// The first-transfer and next-level handlers share one (level, career) pair. A first transfer to
// career 2 stores (1, 2); a level request then raises it to (2, 2). Asking for a first transfer
// again puts the level back to 1. The flag handler answers from the options alone and does not
// look at the pair.
void InstallJob(GameServerStandIn& server, RoleSession::JobOptions job) {
    // The role's transfer as this server holds it: (level, career).
    auto held = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
    server.OnFrame(kCheckTransferFlag, [job](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_CHECK_TRANSFER_FLAG flag;
        flag.set_flag(job.transferFlag);
        s.SendMessage(kCheckTransferFlagReply, flag);
    });
    server.OnFrame(kTransferFirst, [held](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_TRANSFER_FIRST ask;
        if (!Parse(f, ask)) return;
        *held = {1, ask.zzcareer()};
        Com::Message::S_TRANSFER_FIRST done;
        done.set_zzlevel(held->first);
        done.set_zzcareer(held->second);
        s.SendMessage(kTransferFirstReply, done);
    });
    server.OnFrame(kTransferLevel, [held](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        // The level request's payload is not read: the career always comes from the pair, which is
        // (0, 0) until a first transfer. There is no upper limit.
        ++held->first;
        Com::Message::S_TRANSFER_LEVEL done;
        done.set_zzlevel(held->first);
        done.set_zzcareer(held->second);
        s.SendMessage(kTransferLevelReply, done);
    });
}

}  // namespace

// Uses the default options, so the transfer flag is answered with 1.
void RoleSession::Install(GameServerStandIn& server, ServerClock clock) { Install(server, std::move(clock), JobOptions{}); }

void RoleSession::Install(GameServerStandIn& server, ServerClock clock, JobOptions job) {
    InstallJob(server, job);
    auto created = std::make_shared<bool>(false);
    // The flag is set when a role creation is reported and read when the title list is requested,
    // so a creation counts only if it comes before that request.
    LoginSession::OnRoleCreated(server, [created](GameServerStandIn&, const Com::Message::C_SELECT_GENDER&) { *created = true; });
    server.OnFrame(kGetTitleData, [clock, created](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_TITLE_DATA titles;
        auto* t = titles.add_titlemsg();
        // The clock gives milliseconds while the title times are in seconds. At 1,700,000,000,000
        // ms, now is 1,700,000,000, so title 7 was gained at 1,699,996,400 and ends at
        // 1,700,000,006. Each request computes the times afresh, which moves the end along with
        // it.
        const int32_t now = int32_t(clock() / 1000);
        t->set_titleid(kTitleId);
        t->set_state(1);
        t->set_createtime(now - kTitle7GainedAgo);
        t->set_avoidtime(now + kTitleEndsIn);
        // These entries leave state and end time at their defaults, which is how a title that is
        // neither worn nor limited is told from title 7.
        for (const OwnedTitle& o : kOwnedTitles) {
            auto* owned = titles.add_titlemsg();
            owned->set_titleid(o.id);
            owned->set_createtime(now - o.gainedAgo);
        }
        // The list is built from constants and does not read the title page's state, so each
        // request gets the same titles and the same 2 slots.
        titles.set_titlecnt(kTitleSlots);
        s.SendMessage(kGetTitleDataReply, titles);
        // The burst goes out after every title list, not only the first, and always behind it.
        SendBurst(s, *created);
    });
    // A server slow to confirm: the first removal request of a title is only recorded.
    auto asked = std::make_shared<std::map<int32_t, int>>();
    server.OnFrame(kLoseTitle, [asked](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_LOSE_TITLE lose;
        if (!Parse(f, lose)) return;
        // Counts are kept per title id and start at 0: the first request makes 1 and returns, the
        // second makes 2 and is answered, and a third or later one is silent again. Two requests
        // for different titles therefore confirm neither.
        if (++(*asked)[lose.titleid()] != 2) return;
        Com::Message::S_LOSE_TITLE gone;
        gone.set_titleid(lose.titleid());
        gone.set_sucflag(1);
        s.SendMessage(kLoseTitleReply, gone);
    });
    server.OnFrame(kShowPlayerInfo, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SHOW_PLAYER_INFO ask;
        if (!Parse(f, ask)) return;
        Com::Message::S_SHOW_PLAYER_INFO info;
        auto* player = info.mutable_playermsg();
        // A player the relation records know is shown as they tell of it; any other as a
        // level-20 swordsman. A shown player always has a career and sex (its model is built
        // from them).
        if (!SocialSession::Describe(ask.playerid(), *player)) {
            player->set_playerid(ask.playerid());
            player->set_name(kOtherName);
            player->set_level(kOtherLevel);
            player->set_career(1);
            player->set_gender(0);
            // 20 * 1000 = 20,000 combat for a player without a relation record.
            player->set_combat(kOtherLevel * 1000);
        }
        // Every shown player is whole: its hit points are its maximum's.
        if (player->maxhp() <= 0) player->set_maxhp(kOtherMaxHp);
        // The maximum must be settled first, since a missing hp copies it: with neither given,
        // both end at 900. An hp the relation records do give is kept.
        if (player->hp() <= 0) player->set_hp(player->maxhp());
        // Taken from the player message, so the battle value and the combat shown are the same
        // number for known and unknown players alike.
        info.set_battlevalue(player->combat());
        // None of these players has made a transfer yet (the first asks level 20): ZzCareer and
        // ZzLevel stay 0.
        info.set_showtype(ask.showtype());
        // Each player wears the same single item. Its strengthening level of 3 appears twice, here
        // and in the facade's position entry below, and the two should be changed together.
        auto* worn = info.add_backpacklist();
        worn->set_playerbackpackid(1);
        worn->set_playerid(ask.playerid());
        worn->set_itemid(1002);
        worn->set_num(1);
        worn->set_stronglevel(3);
        auto* pos = info.mutable_playerfacademsg()->add_playerposinfomsglist();
        pos->set_pos(1);
        pos->set_stronglevel(3);
        auto* fighter = info.mutable_fighterproperty();
        // Hit points are copied from the player message after its defaults are filled, so both
        // parts of the reply agree.
        fighter->set_hp(player->hp());
        fighter->set_maxhp(player->maxhp());
        fighter->set_atk(80);
        fighter->set_def(40);
        s.SendMessage(kShowPlayerInfoReply, info);
    });
    server.OnFrame(kSelectFacade, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SELECT_PLAYER_FACADE ask;
        if (!Parse(f, ask)) return;
        Com::Message::S_SELECT_PLAYER_FACADE look;
        // The two lists are parallel: the facade at index i belongs to the id at index i. An empty
        // facade is added for every id, in the order asked, so the lists stay equally long.
        for (int32_t id : ask.playeridlist()) {
            look.add_playeridlist(id);
            look.add_facademsglist();
        }
        look.set_from(ask.from());
        s.SendMessage(kSelectFacadeReply, look);
    });
    InstallTitlePage(server);
    // Any name that parses is accepted and echoed. It is not stored, so other answers do not
    // change.
    server.OnFrame(kModifyName, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_MODIFY_PLAYER_NAME ask;
        if (!Parse(f, ask)) return;
        Com::Message::S_MODIFY_PLAYER_NAME renamed;
        renamed.set_name(ask.name());
        s.SendMessage(kModifyNameReply, renamed);
    });
    // rolepage: the attribute points. The server holds the assignment (attribute id -> points, in
    // the order first assigned) and the plan; every request is answered with what it holds. An
    // assignment beyond the granted points, or of negative points, is refused (result 0).
    struct Points {
        // A vector of pairs rather than a map, since a map would sort by attribute id and lose the
        // order of first assignment.
        std::vector<std::pair<int32_t, int32_t>> placed;
        int32_t plan = 0;
    };
    auto held = std::make_shared<Points>();
    // Function 1 resets the assignment, 2 assigns points and 3 switches the plan. Any other value
    // changes nothing and is answered with result 1 and the held state.
    server.OnFrame(kDoAttributePoint, [held](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_DO_ATTRIBUTE_POINT ask;
        if (!Parse(f, ask)) return;
        int32_t result = 1;
        if (ask.funtp() == 1) {
            held->placed.clear();
        } else if (ask.funtp() == 2) {
            int64_t total = 0;
            // Points already placed count towards the limit. With 6 of the 10 placed, a request
            // for 3 makes 9 and passes, while one for 5 makes 11 and is refused. The 64-bit sum
            // keeps large 32-bit values from overflowing past the check.
            for (const auto& [id, n] : held->placed) total += n;
            for (const auto& e : ask.msglist()) {
                // The total alone would not catch this: with 10 placed, a request of +5 and -5
                // still adds up to 10.
                if (e.value() < 0) result = 0;
                total += e.value();
            }
            if (total > RoleSession::kAttributePoints) result = 0;
            // Placing starts only after the whole request has been checked, so a refused request
            // leaves no part of itself behind.
            if (result == 1) {
                for (const auto& e : ask.msglist()) {
                    auto it = std::find_if(held->placed.begin(), held->placed.end(),
                                           [&](const auto& p) { return p.first == e.key(); });
                    // A known attribute grows in place and a new one goes to the end. An attribute
                    // named twice in one request gets both amounts.
                    if (it == held->placed.end())
                        held->placed.emplace_back(e.key(), e.value());
                    else
                        it->second += e.value();
                }
            }
        } else if (ask.funtp() == 3) {
            // Only the plan's number is kept. The placed points are not tied to a plan and stay as
            // they are.
            held->plan = ask.attributetype();
        }
        Com::Message::S_DO_ATTRIBUTE_POINT answer;
        answer.set_result(result);
        answer.set_attributetype(held->plan);
        // A refused request also gets the full held assignment, so the client can return to the
        // server's values.
        for (const auto& [id, n] : held->placed) {
            auto* e = answer.add_attributepointconf();
            e->set_key(id);
            e->set_value(n);
        }
        s.SendMessage(kDoAttributePointReply, answer);
    });
}

// --- title page (roletitle2) ---
void RoleSession::InstallTitlePage(GameServerStandIn& server) {
    // What the server holds of the role's titles: the worn ones (title 7 from the login) and the
    // open slots.
    struct Titles {
        // A set, so wearing a title twice takes up one slot.
        std::set<int32_t> worn{kTitleId};
        int32_t slots = kTitleSlots;
    };
    // The three handlers below share this state. Each call of InstallTitlePage() starts a fresh
    // one, with title 7 worn and 2 slots.
    auto held = std::make_shared<Titles>();
    server.OnFrame(kPutOnTitle, [held](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_PUT_ON_TITLE ask;
        if (!Parse(f, ask)) return;
        Com::Message::S_PUT_ON_TITLE answer;
        answer.set_titleid(ask.titleid());
        // A title already worn passes even when the slots are full. With {7} worn and 2 slots,
        // putting on 403 fills them; 401 is then refused with error 1 until a slot is bought or a
        // title put down. Ownership of the title is not checked.
        const bool room = held->worn.count(ask.titleid()) || int32_t(held->worn.size()) < held->slots;
        if (room)
            held->worn.insert(ask.titleid());
        else
            answer.set_errmsg(1);
        s.SendMessage(kPutOnTitleReply, answer);
    });
    server.OnFrame(kPutDownTitle, [held](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_PUT_DOWN_TITLE ask;
        if (!Parse(f, ask)) return;
        // Erasing a title that is not worn does nothing, and the reply is the same.
        held->worn.erase(ask.titleid());
        Com::Message::S_PUT_DOWN_TITLE answer;
        answer.set_titleid(ask.titleid());
        s.SendMessage(kPutDownTitleReply, answer);
    });
    server.OnFrame(kBuyTitleCnt, [held](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        // Slots go from 2 up to 7 in five purchases; further ones are answered with 7 again.
        held->slots = std::min(held->slots + 1, kMaxTitleSlots);
        Com::Message::S_BUY_TITLE_CNT answer;
        answer.set_titlecnt(held->slots);
        s.SendMessage(kBuyTitleCntReply, answer);
    });
}

}  // namespace peers
