// A character state hands an event to its own event table when the record is for no state in
// particular or for this state, and only when someone listens for the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Delegate.h"
#include "world/entity/controller/CharStateBase.h"

namespace {

TEST(StateEvents, RecordsForNoStateOrThisStateReachTheListeners) {
    CharStateBase run("run", {});
    std::vector<std::string> heard;
    run.Events.AddEventListener("hit", common::Delegate<const EventInnerDataStruct&>(
                                           [&](const EventInnerDataStruct& d) { heard.push_back(d.reason); }));
    struct Case {
        const char* event;
        const char* state;
        const char* reason;
        bool heard;
    };
    const Case cases[] = {
        {"hit", "", "any state", true},
        {"hit", "run", "this state", true},
        {"hit", "idle", "another state", false},
        {"miss", "run", "nobody listens", false},
    };
    for (const Case& c : cases) {
        EventInnerDataStruct d;
        d.statename = c.state;
        d.reason = c.reason;
        const size_t before = heard.size();
        run.HandleEvent(c.event, d);
        EXPECT_EQ(heard.size() - before, c.heard ? 1u : 0u) << c.reason;
        if (c.heard && !heard.empty()) EXPECT_EQ(heard.back(), c.reason);
    }
    EXPECT_TRUE(run.Events.ContainsEvent("hit"));
}

}  // namespace
