// Registry entries of the families: each id once, the handler class the game's table names for
// the id, a handler that parses its message; and the name-to-id map of these classes.
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../registry/GameHandlerTable.h"
#include "WireCases.h"
#include "common/GameEvents.h"
#include "features/achievement/AchievementHandlers.h"
#include "features/artifact/ArtifactHandlers.h"
#include "features/boss/BossAuctionHandlers.h"
#include "features/boss/BossHallHandlers.h"
#include "features/boss/WorldBossHandlers.h"
#include "features/bag/BagHandlers.h"
#include "features/equip/EquipHandlers.h"
#include "features/equip/EquipRefineHandlers.h"
#include "features/equip/EquipSignetHandlers.h"
#include "features/equip/EquipSocketHandlers.h"
#include "features/equip/EquipStrengthenHandlers.h"
#include "features/bag/compose/ComposeHandlers.h"
#include "features/fashion/FashionHandlers.h"
#include "features/glove/GloveHandlers.h"
#include "features/guild/GuildBattleHandlers.h"
#include "features/guild/GuildEscortHandlers.h"
#include "features/guild/GuildHandlers.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/guild/GuildWelfareHandlers.h"
#include "features/minigame/QuestionHandlers.h"
#include "features/holyequip/HolyEquipHandlers.h"
#include "features/holysuit/HolySuitHandlers.h"
#include "features/instance/BattleResultHandlers.h"
#include "features/instance/InstanceHandlers.h"
#include "features/mount/MountHandlers.h"
#include "features/partner/PartnerHandlers.h"
#include "features/pet/PetHandlers.h"
#include "features/pet/PetHomeHandlers.h"
#include "features/role/RoleReplyHandlers.h"
#include "features/social/SocialHandlers.h"
#include "features/stargem/StarGemHandlers.h"
#include "features/tail/TailHandlers.h"
#include "features/task/DailyTaskHandlers.h"
#include "features/task/EntrustTaskHandlers.h"
#include "features/task/TaskHandlers.h"
#include "features/team/TeamHandlers.h"
#include "features/team/TeamMatchHandlers.h"
#include "features/card/CardHandlers.h"
#include "features/transform/TransformHandlers.h"
#include "features/trial/BabietaTowerHandlers.h"
#include "features/trial/ChallengeTowerHandlers.h"
#include "features/trial/HeroTrialHandlers.h"
#include "features/trial/WarLetterHandlers.h"
#include "features/tutorial/ChapterHandlers.h"
#include "features/wing/WingHandlers.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/combat/CombatHandlers.h"
#include "world/objects/BossDeadHandler.h"
#include "world/skills/SkillHandlers.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "protocol/MessageID.h"

namespace {

// Walks the handler entries of the families and tries them out as the client would: look up an id,
// create its handler, feed it a payload, run its action. Three of the tests share one table of
// families. The first takes each entry and compares it with the game's table, the second starts
// from the message classes and looks for ids without an entry, and the fourth searches for a
// single id. The name-to-id test uses only the client handler's maps, and the gauge test goes to
// the combat entries directly and follows a value as far as a game event listener.
struct Family {
    const char* name;
    // The span does not own its entries, so the storage behind it must outlive the loops that walk
    // it. The tests call this function again whenever they need the list.
    std::span<const NetSocket::HandlerEntry> (*entries)();
};

// Holds only labels and function addresses, so it can be constexpr while the lists themselves are
// fetched at run time. A family left out here escapes the first test, but the ids of its S_
// classes then turn up as missing in the second. One family may take several rows, as the world
// boss does.
constexpr Family kFamilies[] = {
    {"entrust_task", &NetSocket::Handler::EntrustTaskHandlerEntries},
    {"combat", &NetSocket::Handler::CombatHandlerEntries},
    {"guild_escort", &NetSocket::Handler::GuildEscortHandlerEntries},
    {"combat_drop", &NetSocket::Handler::CombatDropHandlerEntries},
    {"battle_result", &NetSocket::Handler::BattleResultHandlerEntries},
    {"transform", &NetSocket::Handler::TransformHandlerEntries},
    {"boss_auction", &NetSocket::Handler::BossAuctionHandlerEntries},
    {"social", &NetSocket::Handler::SocialHandlerEntries},
    {"instance", &NetSocket::Handler::InstanceHandlerEntries},
    {"team_match", &NetSocket::Handler::TeamMatchHandlerEntries},
    {"boss_hall", &NetSocket::Handler::BossHallHandlerEntries},
    {"world_boss", &NetSocket::Handler::WorldBossHandlerEntries},
    // The boss death reaches the monsters and the PvP data: it lives with the world objects.
    {"world_boss (the boss death's)", &NetSocket::Handler::BossDeadHandlerEntries},
    {"challenge_tower", &NetSocket::Handler::ChallengeTowerHandlerEntries},
    {"hero_trial", &NetSocket::Handler::HeroTrialHandlerEntries},
    {"babieta_tower", &NetSocket::Handler::BabietaTowerHandlerEntries},
    {"war_letter", &NetSocket::Handler::WarLetterHandlerEntries},
    {"guild_battle", &NetSocket::Handler::GuildBattleHandlerEntries},
    {"achievement", &NetSocket::Handler::AchievementHandlerEntries},
    {"chapter", &NetSocket::Handler::ChapterHandlerEntries},
    {"daily_task", &NetSocket::Handler::DailyTaskHandlerEntries},
    {"task", &NetSocket::Handler::TaskHandlerEntries},
    {"team", &NetSocket::Handler::TeamHandlerEntries},
    {"tail", &NetSocket::Handler::TailHandlerEntries},
    {"glove", &NetSocket::Handler::GloveHandlerEntries},
    {"equip_signet", &NetSocket::Handler::EquipSignetHandlerEntries},
    {"equip_strengthen", &NetSocket::Handler::EquipStrengthenHandlerEntries},
    {"compose (the bag's)", &NetSocket::Handler::ComposeHandlerEntries},
    {"equip", &NetSocket::Handler::EquipHandlerEntries},
    // The step-level update of the equip family is a role reply.
    {"role_reply", &NetSocket::Handler::RoleReplyHandlerEntries},
    {"equip worn (the bag's)", &NetSocket::Handler::BagEquipHandlerEntries},
    {"skill", &NetSocket::Handler::SkillHandlerEntries},
    {"partner", &NetSocket::Handler::PartnerHandlerEntries},
    {"fashion", &NetSocket::Handler::FashionHandlerEntries},
    {"artifact", &NetSocket::Handler::ArtifactHandlerEntries},
    {"equip_socket", &NetSocket::Handler::EquipSocketHandlerEntries},
    {"equip_refine", &NetSocket::Handler::EquipRefineHandlerEntries},
    {"guild", &NetSocket::Handler::GuildHandlerEntries},
    {"guild_task", &NetSocket::Handler::GuildTaskHandlerEntries},
    {"guild_welfare", &NetSocket::Handler::GuildWelfareHandlerEntries},
    {"guild quiz", &NetSocket::Handler::QuestionHandlerEntries},
    {"wing", &NetSocket::Handler::WingHandlerEntries},
    {"mount", &NetSocket::Handler::MountHandlerEntries},
    {"star_gem", &NetSocket::Handler::StarGemHandlerEntries},
    {"pet_home", &NetSocket::Handler::PetHomeHandlerEntries},
    {"pet", &NetSocket::Handler::PetHandlerEntries},
    {"holy_equip", &NetSocket::Handler::HolyEquipHandlerEntries},
    {"signet breakdown (the holy suit's)", &NetSocket::Handler::HolySuitHandlerEntries},
    {"card", &NetSocket::Handler::CardHandlerEntries},
};

// id -> handler class of the game's full table.
std::map<int, std::string> GameTable() {
    std::map<int, std::string> out;
    // Only the class name of a row is kept. Assigning through the index means that a repeated id
    // would leave the last row's class standing.
    for (const auto& [id, row] : registry::ReadGameHandlerTable()) out[id] = row.handlerClass;
    return out;
}

}  // namespace

TEST(FamilyARegistry, EntriesMatchTheGameTableAndParse) {
    const auto game = GameTable();
    // Stops here when the table could not be read; otherwise every single id below would fail its
    // lookup and bury the real cause.
    ASSERT_FALSE(game.empty()) << "HandlerTable.txt not found";
    // Declared outside the family loop so that an id is caught when two different families
    // register it, not just when one list repeats it.
    std::set<int> seen;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // A family with no entries would pass the inner loop without a single check, so an empty
        // list counts as a failure in itself.
        ASSERT_FALSE(f.entries().empty());
        for (const NetSocket::HandlerEntry& e : f.entries()) {
            SCOPED_TRACE(e.id);
            EXPECT_TRUE(seen.insert(e.id).second) << "id registered twice";
            auto it = game.find(e.id);
            // Has to be fatal: the next line dereferences the iterator.
            ASSERT_NE(it, game.end()) << "id without a handler in the game's table";
            EXPECT_EQ(it->second, e.handlerClass);
            auto h = e.create();
            ASSERT_NE(h, nullptr);
            // An empty payload is a message at its defaults; a broken one is refused.
            EXPECT_NO_THROW(h->buildMessage({}, e.id));
            // 0x0A is the tag of field 1 with a length-delimited value and 0x05 promises five
            // bytes, but the payload ends there. Parsing must fail for any message class, even one
            // without such a field, because skipping an unknown field needs those bytes too.
            const uint8_t broken[] = {0x0A, 0x05};
            // Uses a second, fresh handler, so nothing left from the empty message above can
            // influence the result.
            EXPECT_ANY_THROW(e.create()->buildMessage(broken, e.id));
        }
    }
}

// Every message class of these families that the game's table gives a handler for has one here.
TEST(FamilyARegistry, NoIdOfTheseFamiliesLacksItsHandler) {
    // Collects the top-level message names of the families' proto files; nested types are not
    // counted by message_type_count.
    std::set<std::string> ours;
    for (const std::string& file : familya::FamilyFiles()) {
        // The generated pool knows a file only by the exact path it was compiled under and gives
        // null for others, hence the fixed prefix and the check before use.
        const auto* fd = google::protobuf::DescriptorPool::generated_pool()->FindFileByName("protocol/proto/" + file + ".proto");
        ASSERT_NE(fd, nullptr) << file;
        for (int i = 0; i < fd->message_type_count(); ++i) ours.insert(fd->message_type(i)->name());
    }
    const auto game = GameTable();
    // Without this check an empty table would let the test pass for nothing, since an id is
    // reported only if the game's table has it.
    ASSERT_FALSE(game.empty()) << "HandlerTable.txt not found";
    std::set<int> registered;
    for (const Family& f : kFamilies)
        for (const auto& e : f.entries()) registered.insert(e.id);
    std::vector<std::string> missing;
    for (const auto& entry : Com::Message::MessageIdEntries()) {
        // Enumerator names are first converted to class names, the form in which the descriptors
        // list them. The rfind at position 0 is a prefix test: only S_ classes go on, and of those
        // only the ones declared in the families' files.
        const std::string cls = NetSocket::ClientHandler::ConvertMsgName(entry.name);
        if (cls.rfind("S_", 0) != 0 || !ours.count(cls)) continue;
        // Gathers the names instead of failing at once, so one run lists all the gaps. An id that
        // the game's table lacks as well is no gap.
        if (game.count(entry.id) && !registered.count(entry.id)) missing.push_back(cls);
    }
    EXPECT_TRUE(missing.empty()) << "ids still missing a handler: " << ::testing::PrintToString(missing);
}

TEST(FamilyARegistry, NameToIdGivesTheseIds) {
    // Comes before the lookups because GetMsgId is to answer from these maps.
    NetSocket::ClientHandler::InitMsgIdMaps();
    // Id 8118 appears twice on purpose: the request and the reply about the chairman share one
    // number, so both names must lead to it.
    const std::pair<const char*, int> cases[] = {
        {"C_RELEASE_SKILL", 3002},  {"S_SYN_FIGHTER_BATTLE_STATE", 2319}, {"C_RELEASE_BIANSHEN_SKILL", 3106},
        {"S_PET_CHOSE", 11449},     {"C_BLACK_SMITH_ASCRIPTIOIN", 6701}, {"C_GUILD_CHANGE_CHAIRMEN", 8118},
        {"S_GUILD_CHANGE_CHAIRMEN", 8118}, {"C_SEND_CHAT", 7001},        {"S_REQ_TEAM_DATA", 5202},
        // No enumerator: these go out under id 0.
        {"S_ACHIEVEMENT_POINT", 0}, {"C_WING_XILIAN", 0}, {"S_BLACK_SMITH_ASCRIPTION", 0},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(name), id) << name;
}

// The reply spelled differently from its enumerator still reaches its handler by id.
TEST(FamilyARegistry, MisspelledReplyReachesItsHandlerById) {
    // Field 1 as varint 7 (0x08, 0x07) and field 3 as varint 3 (0x18, 0x03). The two values
    // differ, so swapped fields would show in the checks below.
    const uint8_t payload[] = {0x08, 0x07, 0x18, 0x03};
    for (const Family& f : kFamilies)
        for (const auto& e : f.entries()) {
            if (e.id != 6702) continue;
            auto h = e.create();
            h->buildMessage(payload, e.id);
            using Reply = NetSocket::MessageHandlerOf<Com::Message::S_BLACK_SMITH_ASCRIPTION>;
            // The factory hands out the general handler interface; the cast succeeds only if the
            // object really derives from the handler template for this message class, which gives
            // typed access to the parsed fields.
            auto* typed = dynamic_cast<Reply*>(h.get());
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->message()->playerbackpackid(), 7);
            EXPECT_EQ(typed->message()->ascriptionid(), 3);
            return;
        }
    // Reached only when no family holds the id, since the loop returns at the first match. Without
    // it, a lost entry would look like a pass.
    FAIL() << "6702 has no entry";
}

// The value syncs of the main player's gauges reach their game events.
TEST(FamilyARegistry, GaugeSyncsFireTheirGameEvents) {
    struct Case {
        int id;
        eGameEventTypes event;
        uint8_t value;
    };
    const Case cases[] = {{3017, eGameEventTypes::MainPlayerUpdateXpValue, 40},
                          {3058, eGameEventTypes::MainPlayerUpdateAngerValue, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Static so that the listener's lambda can write to it without a capture. It keeps its
        // value between rounds, so it is set to -1 each time, a number neither case expects; a
        // silent handler cannot pass on the previous round's value.
        static int got;
        got = -1;
        GameCallBack<int> listener([](int v) { got = v; });
        GameEvents::AddGameEvent(c.event, listener);
        // Field 1 as a varint. The value fits in one byte only below 128, which 40 and 7 respect;
        // a larger case would need a longer payload.
        const uint8_t payload[] = {0x08, c.value};
        std::unique_ptr<NetSocket::IMessageHandler> h;
        for (const auto& e : NetSocket::Handler::CombatHandlerEntries())
            if (e.id == c.id) h = e.create();
        ASSERT_NE(h, nullptr);
        h->buildMessage(payload, c.id);
        // Parsing alone is not expected to be enough: action is the step that passes the value on.
        // It must reach the listener before this call returns, because the listener is removed
        // right after and the result is read.
        h->action();
        // Takes away the same listener object that was added, while it is still in scope, so the
        // next round starts with its own listener only.
        GameEvents::RemoveGameEvent(c.event, listener);
        EXPECT_EQ(got, c.value);
    }
}
