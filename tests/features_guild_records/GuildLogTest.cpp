// The guild log's lines and pages, and the guild line over heads, with fake texts on the
// virtual clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../protocol_msgs/SentRequests.h"

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild.pb.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace {

// 2026-03-01 23:30 UTC, in milliseconds.
constexpr int64_t kLateMarch1 = 1772407800000LL;
// Moves a record across local midnight: at UTC+8 kLateMarch1 is 07:30 on 2 March, and nine hours
// earlier is 22:30 on 1 March.
constexpr int64_t kHour = 3600000LL;

// Counts the posts of event 39500 while it is alive. Tests create it locally, so each count starts
// at zero.
class LogRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39500};
    LogRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~LogRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++posted; }
    int posted = 0;
};

// Log replies are built by hand and given to ClanData under a fixed time zone and fake texts. The
// base class collects the names of sent requests in names_, which shows whether another page was
// asked for.
class GuildLog : public senders::SentRequests {
protected:
    void SetUp() override {
        SentRequests::SetUp();
        clock_ = std::make_shared<engine::VirtualClock>();
        // The clock is global; the previous one is kept so that TearDown can put it back for later
        // tests.
        prev_ = engine::SetClock(clock_);
        // With eight hours added the late evening of 1 March falls on 2 March, so a line dated by
        // UTC would fail the tests.
        clock_->SetTimeZoneOffsetSeconds(8 * 3600);
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) -> std::string {
            static const std::map<std::string, std::string> texts = {
                {"guild/guildLogKick", "%s kicked %s"},   {"guild/guildLogChange", "%s made %s %s"},
                {"guild/guildLogJoin", "%s joined"},      {"guild/guildLogUpgrade", "%s raised to %s"},
                {"LGUIClanImpl/newDonateyb", "%s gave %s"}, {"guildUI/elite", "elite"},
                {"guildUI/chief", "chief"},
            };
            auto it = texts.find(std::string(g) + "/" + std::string(k));
            // A key missing from the map reads as an empty text, which leaves a line with nothing
            // but its date.
            return it == texts.end() ? std::string() : it->second;
        });
    }
    void TearDown() override {
        common::GameTexts::SetLanguage(nullptr);
        engine::SetClock(prev_);
        SentRequests::TearDown();
    }
    static Com::Message::GuildLogMsg Record(int32_t type, const std::string& param, int64_t at) {
        Com::Message::GuildLogMsg m;
        m.set_type(type);
        m.set_param(param);
        m.set_createtime(at);
        return m;
    }
    // The number of records in this page and the total size are set apart, since a reply may hold
    // only part of the log.
    static Com::Message::S_GUILD_LOG Page(int32_t records, int32_t size) {
        Com::Message::S_GUILD_LOG page;
        for (int32_t i = 0; i < records; ++i) *page.add_loglist() = Record(7, "p" + std::to_string(i), kLateMarch1);
        page.set_size(size);
        return page;
    }
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    ClanData clan;
};

// The parameters do not always fill the text in their own order: for type 10, "X,Y" reads "Y
// kicked X". For type 1 the third field decides: 15 gives the donation line and 99 leaves only the
// date. A missing second parameter becomes an empty name, hence the three spaces before "kicked
// X".
TEST_F(GuildLog, LinesByKindCarryTheLocalDate) {
    struct Case {
        int32_t type;
        const char* param;
        const char* want;
    } cases[] = {
        {10, "X,Y", "2026/03/02  Y kicked X"},
        {4, "A,B,4", "2026/03/02  A made B elite"},
        {7, "C", "2026/03/02  C joined"},
        {1, "0,D,15,300", "2026/03/02  D gave 300"},
        {1, "0,D,99,300", "2026/03/02  "},
        {2, "x", "2026/03/02  "},
        {42, "x", "2026/03/02  "},
        {10, "X", "2026/03/02   kicked X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(clan.FormatClanLog(Record(c.type, c.param, kLateMarch1)), c.want);
    }
}

TEST_F(GuildLog, AReplyIsGroupedByLocalDayInFirstSeenOrder) {
    LogRecorder bus;
    Com::Message::S_GUILD_LOG page;
    *page.add_loglist() = Record(7, "a", kLateMarch1);              // 03-02 local
    *page.add_loglist() = Record(7, "b", kLateMarch1 - 9 * kHour);  // 03-01 local
    *page.add_loglist() = Record(7, "c", kLateMarch1 + kHour);      // 03-02 local
    page.set_size(3);
    clan.WhenGetLog(page);
    // Days keep the order in which they first appear and are not sorted. The third record joins
    // the existing 03-02 group, although another day came between.
    ASSERT_EQ(clan.myGuildLogs.Keys(), (std::vector<std::string>{"03-02", "03-01"}));
    EXPECT_EQ(clan.myGuildLogs.At("03-02"), (std::vector<std::string>{"2026/03/02  a joined", "2026/03/02  c joined"}));
    EXPECT_EQ(clan.myGuildLogs.At("03-01").size(), 1u);
    EXPECT_EQ(bus.posted, 1);
    EXPECT_TRUE(names_.empty()) << "a fetch is one page";
}

// The first reply's own record count serves as the page length, and the total is divided by it and
// rounded up: 25 over 10 gives 3 pages, 20 over 10 gives exactly 2. An empty reply has no length
// to divide by and counts as one page.
TEST_F(GuildLog, PageOneCountsThePagesAndAsksForTheNext) {
    struct Case {
        int32_t records, size, pages;
    } cases[] = {{10, 25, 3}, {10, 20, 2}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        LogRecorder bus;
        ClanData fresh;
        fresh.setCurLogPage(1);
        // The request list belongs to the fixture, so requests from the previous case would
        // otherwise still be in it.
        names_.clear();
        fresh.WhenGetLog(Page(c.records, c.size));
        EXPECT_EQ(fresh._maxLogPage, c.pages);
        if (c.pages > 1) {
            ASSERT_EQ(names_, (std::vector<std::string>{"C_GUILD_LOG"}));
            // Asking for the next page moves the current page on, and the event is held back until
            // the last page is in.
            EXPECT_EQ(fresh._currentLogPage, 2);
            EXPECT_EQ(bus.posted, 0);
        } else {
            EXPECT_TRUE(names_.empty());
            EXPECT_EQ(bus.posted, 1);
        }
    }
}

// A fetch of two pages keeps both, in order, and tells the log page once, after the last.
TEST_F(GuildLog, AFetchOfTwoPagesKeepsBoth) {
    LogRecorder bus;
    ClanData fresh;
    fresh.setCurLogPage(1);
    Com::Message::S_GUILD_LOG first;
    *first.add_loglist() = Record(7, "a", kLateMarch1);
    *first.add_loglist() = Record(7, "b", kLateMarch1 + kHour);
    // Three records in total with two in this page make two pages, so a request for the second
    // must go out.
    first.set_size(3);
    fresh.WhenGetLog(first);
    EXPECT_EQ(names_, (std::vector<std::string>{"C_GUILD_LOG"}));
    EXPECT_EQ(bus.posted, 0);
    Com::Message::S_GUILD_LOG second;
    *second.add_loglist() = Record(7, "c", kLateMarch1 - 9 * kHour);
    second.set_size(3);
    fresh.WhenGetLog(second);
    EXPECT_EQ(bus.posted, 1);
    // The second page is added to the groups of the first: 03-02 keeps both its lines and 03-01
    // follows it.
    ASSERT_EQ(fresh.myGuildLogs.Keys(), (std::vector<std::string>{"03-02", "03-01"}));
    EXPECT_EQ(fresh.myGuildLogs.At("03-02"), (std::vector<std::string>{"2026/03/02  a joined", "2026/03/02  b joined"}));
    EXPECT_EQ(fresh.myGuildLogs.At("03-01").size(), 1u);
    // The next fetch starts over.
    fresh.setCurLogPage(1);
    // Now the total equals the two records sent, so this page is the whole fetch and the 03-01
    // group of the earlier fetch must be gone.
    first.set_size(2);
    fresh.WhenGetLog(first);
    EXPECT_EQ(fresh.myGuildLogs.Keys(), (std::vector<std::string>{"03-02"}));
}

// A head display whose object type and alliance are chosen by the test; its other answers are
// fixed.
class Owner : public IHeadDisplay {
public:
    Owner(eObjectType t, AllianceType a) : type(t), alliance(a) {}
    uint32_t GUID_HeadDisplay() const override { return 1; }
    int mHeadInfoIndex_HeadDisplay() const override { return 0; }
    int mHeadSpeakIndex_HeadDisplay() const override { return 0; }
    void SetmHeadSpeakIndex_HeadDisplay(int) override {}
    eObjectType ObType_HeadDisplay() const override { return type; }
    std::string Name_HeadDisplay() const override { return "x"; }
    eMonsterType MonsterType_HeadDisplay() const override { return eMonsterType(0); }
    AllianceType AllianceType_HeadDisplay() const override { return alliance; }
    std::string FighterID_HeadDisplay() const override { return "1"; }
    bool IsCompInitialed_get_HeadDisplay() const override { return true; }
    engine::Vector3 Position_HeadDisplay() const override { return {}; }
    eObjectType type;
    AllianceType alliance;
};

// The text hint returns its key in brackets, so an expected colour such as "[FratName]" names the
// key that was looked up. Both the hint and RedNameColor are static hooks and are cleared after
// each test.
class HeadTitle : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetTextHint([](std::string_view k) -> std::optional<std::string> { return "[" + std::string(k) + "]"; });
    }
    void TearDown() override {
        common::GameTexts::SetTextHint(nullptr);
        ClanData::RedNameColor = nullptr;
    }
};

// The player's own character gets SelfName whatever its alliance, even Crime. Alliance matters for
// remote characters only: an Npc marked as teammate stays "[ffffff]", as do the alliances without
// a colour of their own.
TEST_F(HeadTitle, ColourFollowsTheOwnerAndARedNameComesFirst) {
    using O = eObjectType;
    using A = AllianceType;
    struct Case {
        O type;
        A alliance;
        const char* want;
    } cases[] = {
        {O::MajorCharacter, A::Crime, "[SelfName]"},         {O::RemoteCharacter, A::TeammateCharacter, "[TeammatePlayer]"},
        {O::RemoteCharacter, A::EnemyCharacter, "[CrimeName]"}, {O::RemoteCharacter, A::Crime, "[CrimeName]"},
        {O::RemoteCharacter, A::Frat, "[FratName]"},         {O::RemoteCharacter, A::WantedOne, "[WantedOneName]"},
        {O::RemoteCharacter, A::Wanted, "[WantedName]"},     {O::RemoteCharacter, A::OthersPartner, "[ffffff]"},
        {O::RemoteCharacter, A::Neutrality, "[ffffff]"},     {O::Npc, A::TeammateCharacter, "[ffffff]"},
    };
    for (const Case& c : cases) {
        Owner owner(c.type, c.alliance);
        EXPECT_EQ(ClanData::GetClanColor(&owner, 7, 0), c.want) << int(c.type) << "/" << int(c.alliance);
    }
    Owner mate(O::RemoteCharacter, A::TeammateCharacter);
    // The hook is asked first, and an empty string from it means no red name, so the usual colour
    // applies. It holds a reference to mate, so it must not be called once this test has ended.
    ClanData::RedNameColor = [&mate](const IHeadDisplay* o) { return o == &mate ? std::string("[red]") : std::string(); };
    EXPECT_EQ(ClanData::GetClanColor(&mate, 7, 0), "[red]");
    Owner me(O::MajorCharacter, A::None);
    EXPECT_EQ(ClanData::GetClanColor(&me, 7, 0), "[SelfName]");
}

// The character 倪 parts the guild's name from the position, and anything after a second one is
// ignored. Without 倪 the name stands alone. If it is there but either side is empty, as in "龙门倪"
// or "倪帮主", the whole line is empty, with no colour tags left behind.
TEST_F(HeadTitle, GuildLineFromTheSchoolText) {
    // A neutral remote character fixes the colour at "[ffffff]", so the cases differ by the school
    // text alone.
    Owner other(eObjectType::RemoteCharacter, AllianceType::Neutrality);
    struct Case {
        const char* school;
        const char* want;
    } cases[] = {
        {"龙门", "[ffffff]<龙门>[-]"},
        {"龙门倪帮主", "[ffffff]<龙门>帮主[-]"},
        {"龙门倪帮主倪x", "[ffffff]<龙门>帮主[-]"},
        {"龙门倪", ""},
        {"倪帮主", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ClanData::getClanHead(&other, c.school, 7, 0), c.want) << c.school;
}

}  // namespace
