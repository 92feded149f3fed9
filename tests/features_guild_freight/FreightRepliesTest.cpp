// The freight's server replies reach the data object through their handlers, and its text link
// opens a member's freight.
#include <gtest/gtest.h>

#include "FreightFixture.h"
#include "engine/Log.h"
#include "features/guild/GuildTaskHandlers.h"
#include "ui/links/UrlTrigger.h"

namespace {

using namespace Com::Message;
using freighttest::FillStates;
using freighttest::FreightFixture;

class FreightReplies : public FreightFixture {
protected:
    template <class Handler>
    void Deliver(const google::protobuf::Message& msg, int32_t id) {
        // The message goes through its wire bytes, so the handler's parsing is tested too. The
        // bytes must outlive buildMessage, and action comes only after it, as it works on the
        // parsed message.
        const std::string bytes = msg.SerializeAsString();
        Handler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        h.action();
    }
};

TEST_F(FreightReplies, EachHandlerUpdatesTheFreight) {
    using namespace NetSocket::Handler;
    // The steps share one data object and build on each other, so their order matters: four tasks
    // complete here, and the next reply makes it five.
    S_GUILD_CARRY_SELECT own;
    FillStates(own, {2, 2, 2, 2, 0, 0, 0, 0});
    Deliver<SGuildGetMyCarrySelect>(own, 8169);
    EXPECT_EQ(data->CheckAllCompleteNum(), 4);

    S_GUILD_CARRY_SUBMIT_ONE one;
    // Task 5 is the first open one, so its completion raises the count from 4 to 5.
    one.set_idx(5);
    one.set_state(2);
    one.set_carryhelpcount(1);
    Deliver<SGuildSubmitOne>(one, 8171);
    EXPECT_EQ(data->CheckAllCompleteNum(), 5);
    EXPECT_EQ(data->HelpOtherCarryCount, 1);

    S_GUILD_CARRY_WANT_HELP help;
    help.set_idx(6);
    help.set_state(1);
    Deliver<SGuildWaitHelp>(help, 8175);
    // Numbers start at 1 and the list at 0, so task 6 is found at position 5.
    EXPECT_EQ(data->GuildCarrySelectItemMsgList[5].state(), 1);

    S_GUILD_CARRY_SUBMIT_ALL all;
    all.set_carryall(1);
    Deliver<SGuildSubmitAll>(all, 8177);
    EXPECT_EQ(data->isAllOver, 1);

    S_GUILD_CARRY_GET_SELECT other;
    other.set_theplayerid(7002);
    other.set_carryhelpcount(2);
    FillStates(other, {1, 0, 0, 0, 0, 0, 0, 0});
    Deliver<SGuildGetHelpOtherCarrySelect>(other, 8173);
    EXPECT_EQ(data->NowShowPlayer, 7002u);
    // The member's list replaces the own one; none of its states is 2, so the five counted before
    // are gone.
    EXPECT_EQ(data->CheckAllCompleteNum(), 0);
}

TEST_F(FreightReplies, TheFreightLinkOpensTheFreightOfItsRoleId) {
    struct Case {
        const char* what;
        UrlTrigger::Pieces pieces;
        bool taken;
        const char* request;  // nullptr: nothing
    };
    // The own id asks for the own list, any other id for that member's. A link with a missing or
    // malformed id still counts as taken, but only logs. "70x" must not be read as 70.
    const Case cases[] = {
        {"a member", {"openui", "GuildFreight", "7002"}, true, "C_GUILD_CARRY_GET_SELECT thePlayerID: 7002"},
        {"the own id", {"openui", "GuildFreight", "5001"}, true, "C_GUILD_CARRY_SELECT "},
        {"no id", {"openui", "GuildFreight"}, true, nullptr},
        {"an id that is no number", {"openui", "GuildFreight", "70x"}, true, nullptr},
        {"another panel", {"openui", "pet"}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        // A new capture for each case, so a message logged by one cannot satisfy another.
        engine::LogCapture log;
        EXPECT_EQ(UrlTrigger::ExtarlOpenuiFun("openui", {}, PadConst::OpenUiType::OPENTYPE_DEFAULT, c.pieces), c.taken);
        EXPECT_EQ(sent, c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{});
        if (c.taken && !c.request) EXPECT_TRUE(log.Contains("no role id of a guild freight"));
    }
}

}  // namespace
