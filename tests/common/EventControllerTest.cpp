#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/EventController.h"
#include "common/EventNames.h"
#include "common/Messenger.h"

using Tavik::Util::EventController;
using Tavik::Util::EventException;

TEST(EventControllerTest, OneSignaturePerNameAndSnapshots) {
    EventController ec;
    std::vector<std::string> log;
    ec.TriggerEvent("none");  // no entry: nothing
    common::Delegate<int> second([&](int v) { log.push_back("second " + std::to_string(v)); });
    common::Delegate<int> first([&](int v) {
        log.push_back("first " + std::to_string(v));
        ec.RemoveEventListener("hit", second);  // still called in this trigger
    });
    ec.AddEventListener("hit", first);
    ec.AddEventListener("hit", second);
    EXPECT_THROW(ec.AddEventListener("hit", common::Action([] {})), EventException);
    EXPECT_THROW(ec.TriggerEvent("hit"), EventException);  // no listener runs
    EXPECT_TRUE(log.empty());
    ec.TriggerEvent("hit", 1);
    ec.TriggerEvent("hit", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
    ec.RemoveEventListener("hit", first);
    EXPECT_FALSE(ec.ContainsEvent("hit"));
    ec.RemoveEventListener("never", first);  // no entry: nothing
}

TEST(EventControllerTest, ThrowingListenersAreLoggedAndPermanentNamesSurviveCleanup) {
    EventController ec;
    int after = 0;
    ec.AddEventListener("a", common::Action([] { throw std::runtime_error("listener failed"); }));
    ec.AddEventListener("a", common::Action([&] { ++after; }));
    ec.TriggerEvent("a");
    EXPECT_EQ(after, 1);
    ec.AddEventListener("b", common::Delegate<std::string>([](std::string) {}));
    ec.MarkAsPermanent("a");
    ec.MarkAsPermanent("a");
    ec.Cleanup();
    EXPECT_TRUE(ec.ContainsEvent("a"));
    EXPECT_FALSE(ec.ContainsEvent("b"));
    EXPECT_EQ(Tavik::Util::MarketEvent::LigthArrow, "MarketEvent.LightArrow");
    EXPECT_EQ(Tavik::Util::InventoryEvent::UseItems, "InventoryEvent.UseItems");
}

TEST(MessengerTest, MisuseIsAnError) {
    EXPECT_NO_THROW(Messenger::Broadcast("nobody"));
    EXPECT_THROW(Messenger::Broadcast("nobody", MessengerMode::REQUIRE_LISTENER), BroadcastException);
    EXPECT_THROW(Messenger::RemoveListener("nobody", common::Action([] {})), ListenerException);
    int got = 0;
    common::Delegate<int> l([&](int v) { got += v; });
    Messenger::AddListener("req", l);
    Messenger::SmartBroadcast("req", 5);
    Messenger::SmartBroadcast("req", 6);
    EXPECT_EQ(got, 11);
    EXPECT_THROW(Messenger::SmartBroadcast("req", std::string("x")), BroadcastException);
    Messenger::RemoveListener("req", l);
    EXPECT_NO_THROW(Messenger::Broadcast("req"));
}
