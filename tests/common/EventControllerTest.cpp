/*
 * Exercises two event systems keyed by text: EventController, where each object has its own
 * listener table, and Messenger, whose table is static. In both, the listeners of a name share one
 * signature and a mismatch is answered with an exception. The tests register delegates, fire names
 * and compare what the listeners recorded. Since Messenger's table is shared by the whole process,
 * the tests that add listeners to it also remove them. Its smart form additionally picks the
 * listener by the run-time class of the argument.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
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
    // Declared before first because first's lambda captures it by reference. Both delegates are
    // kept in variables, as removal is given the same delegate that was added.
    common::Delegate<int> second([&](int v) { log.push_back("second " + std::to_string(v)); });
    common::Delegate<int> first([&](int v) {
        log.push_back("first " + std::to_string(v));
        ec.RemoveEventListener("hit", second);  // still called in this trigger
    });
    ec.AddEventListener("hit", first);
    ec.AddEventListener("hit", second);
    EXPECT_THROW(ec.AddEventListener("hit", common::Action([] {})), EventException);
    // A try block instead of EXPECT_THROW, because the message is examined too.
    try {
        ec.AddEventListener("hit", common::Delegate<std::string>([](std::string) {}));
        ADD_FAILURE() << "a second signature was taken";
    } catch (const EventException& e) {
        // The chain's and the handler's short type names: no namespaces.
        const std::string what = e.what();
        // The expected text stops at the second "Delegate<" since the full name of std::string
        // differs between standard libraries.
        EXPECT_NE(what.find("Try to add not correct event hit. Current type is Delegate<int>, adding type is Delegate<"),
                  std::string::npos)
            << what;
        EXPECT_EQ(what.find("::"), std::string::npos) << what;
    }
    // The chain takes an int, so firing without arguments is refused before the walk starts.
    EXPECT_THROW(ec.TriggerEvent("hit"), EventException);  // no listener runs
    EXPECT_TRUE(log.empty());
    ec.TriggerEvent("hit", 1);
    ec.TriggerEvent("hit", 2);
    // The first trigger walks a snapshot holding both listeners, so second still runs after its
    // removal. The second trigger finds only first, whose repeated removal of second has no
    // effect.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
    ec.RemoveEventListener("hit", first);
    // With its last listener gone the name's entry goes too, instead of staying as an empty chain.
    EXPECT_FALSE(ec.ContainsEvent("hit"));
    ec.RemoveEventListener("never", first);  // no entry: nothing
}

TEST(EventControllerTest, ThrowingListenersAreLoggedAndPermanentNamesSurviveCleanup) {
    EventController ec;
    int after = 0;
    ec.AddEventListener("a", common::Action([] { throw std::runtime_error("listener failed"); }));
    ec.AddEventListener("a", common::Action([] { throw 7; }));  // not an exception class at all
    ec.AddEventListener("a", common::Action([&] { ++after; }));
    ec.TriggerEvent("a");
    // Both failures are caught one by one inside the trigger, so the third listener still runs and
    // nothing reaches the caller.
    EXPECT_EQ(after, 1);
    ec.AddEventListener("b", common::Delegate<std::string>([](std::string) {}));
    ec.MarkAsPermanent("a");
    // Marking twice has to be harmless; the cleanup below then keeps "a" and drops "b", which was
    // not marked.
    ec.MarkAsPermanent("a");
    ec.Cleanup();
    EXPECT_TRUE(ec.ContainsEvent("a"));
    EXPECT_FALSE(ec.ContainsEvent("b"));
    // Events are matched by their text, so these strings are keys and not mere labels.
    EXPECT_EQ(Tavik::Util::MarketEvent::LigthArrow, "MarketEvent.LightArrow");
    EXPECT_EQ(Tavik::Util::InventoryEvent::UseItems, "InventoryEvent.UseItems");
}

TEST(EventControllerTest, EventExceptionCarriesItsCause) {
    // An exception_ptr keeps the thrown object with its real type, which a copy into a base class
    // would lose.
    std::exception_ptr cause;
    try {
        throw std::out_of_range("no such listener");
    } catch (...) {
        cause = std::current_exception();
    }
    const EventException e("Remove listener failed", cause);
    EXPECT_STREQ(e.what(), "Remove listener failed");
    ASSERT_TRUE(e.InnerException());
    // Rethrowing is the way to learn the type behind an exception_ptr; an exception built without
    // a cause holds a null one, as checked next.
    EXPECT_THROW(std::rethrow_exception(e.InnerException()), std::out_of_range);
    EXPECT_FALSE(EventException("alone").InnerException());
}

TEST(MessengerTest, MisuseIsAnError) {
    // A name without listeners is ignored by default; only REQUIRE_LISTENER turns it into an
    // error.
    EXPECT_NO_THROW(Messenger::Broadcast("nobody"));
    EXPECT_THROW(Messenger::Broadcast("nobody", MessengerMode::REQUIRE_LISTENER), BroadcastException);
    // Unlike EventController, which ignores an unknown name here, Messenger throws on removal.
    EXPECT_THROW(Messenger::RemoveListener("nobody", common::Action([] {})), ListenerException);
    int got = 0;
    common::Delegate<int> l([&](int v) { got += v; });
    Messenger::AddListener("req", l);
    Messenger::SmartBroadcast("req", 5);
    Messenger::SmartBroadcast("req", 6);
    EXPECT_EQ(got, 11);
    // "req" has an int listener at this point, so a string is a mismatch, not a case of nobody
    // listening.
    EXPECT_THROW(Messenger::SmartBroadcast("req", std::string("x")), BroadcastException);
    Messenger::RemoveListener("req", l);
    EXPECT_NO_THROW(Messenger::Broadcast("req"));
}

namespace {
// The virtual destructors make these classes polymorphic; without that the run-time class could
// not be found through a base pointer or reference.
struct Shape {
    virtual ~Shape() = default;
};
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};
// Shape first, so a Tagged* is not at the start of the object.
struct Circle : Shape, Tagged {
    int radius = 3;
};
struct Square : Shape {};
}  // namespace

TEST(MessengerTest, SmartBroadcastGoesByRunTimeType) {
    std::vector<int> radii;
    common::Delegate<Circle*> byPointer([&](Circle* c) { radii.push_back(c->radius); });
    common::Delegate<const Circle&> byObject([&](const Circle& c) { radii.push_back(c.radius * 10); });
    Messenger::AddListener("circle.ptr", byPointer);
    Messenger::AddListener("circle.obj", byObject);
    // Taken after both listeners are registered, so the later comparison shows that the sends
    // themselves build no further broadcasters.
    const size_t made = Messenger::TypedBroadcasterCount();
    Circle circle;
    Shape* asShape = &circle;
    Tagged* asTagged = &circle;
    Messenger::SmartBroadcast("circle.ptr", asShape);
    Messenger::SmartBroadcast("circle.ptr", asTagged);  // a base not at offset 0 reaches the same object
    Messenger::SmartBroadcast("circle.obj", *asTagged);
    // Two sends by pointer record the radius 3, the send by object records 3 * 10 = 30.
    EXPECT_EQ(radii, (std::vector<int>{3, 3, 30}));
    EXPECT_EQ(Messenger::TypedBroadcasterCount(), made);  // built once per class, not per call

    Square square;
    Shape* other = &square;
    EXPECT_THROW(Messenger::SmartBroadcast("circle.ptr", other), BroadcastException);  // nobody takes a Square
    // The Square is refused above only because "circle.ptr" has a listener of another type; under
    // a name without listeners it passes unless one is required.
    EXPECT_NO_THROW(Messenger::SmartBroadcast("no.such.name", other));
    EXPECT_THROW(Messenger::SmartBroadcast("no.such.name", other, MessengerMode::REQUIRE_LISTENER), BroadcastException);
    // A null pointer has no run-time class to go by, so it is an argument error and not a
    // broadcast error.
    EXPECT_THROW(Messenger::SmartBroadcast("circle.ptr", static_cast<Shape*>(nullptr)), std::invalid_argument);
    Messenger::RemoveListener("circle.ptr", byPointer);
    Messenger::RemoveListener("circle.obj", byObject);
}

// One class listened for in several forms under several names: each name gets its own form.
TEST(MessengerTest, SmartBroadcastReachesEachListenerFormOfAClass) {
    std::vector<int> got;
    common::Delegate<const Circle&> byConstRef([&](const Circle& c) { got.push_back(c.radius); });
    // Takes a copy of the whole Circle although the sender has only a Shape, so the radius
    // survives and 3 * 10 = 30 is recorded.
    common::Delegate<Circle> byValue([&](Circle c) { got.push_back(c.radius * 10); });
    common::Delegate<const std::string&> text([&](const std::string& s) { got.push_back(int(s.size())); });
    Messenger::AddListener("forms.ref", byConstRef);
    Messenger::AddListener("forms.val", byValue);
    Messenger::AddListener("forms.text", text);
    Circle circle;
    Shape* asShape = &circle;
    // Both sends pass the same Shape reference; the listener form registered under the name
    // decides whether a reference or a copy arrives.
    Messenger::SmartBroadcast("forms.ref", *asShape);
    Messenger::SmartBroadcast("forms.val", *asShape);
    Messenger::SmartBroadcast("forms.text", std::string("four"));
    EXPECT_EQ(got, (std::vector<int>{3, 30, 4}));
    Messenger::RemoveListener("forms.ref", byConstRef);
    Messenger::RemoveListener("forms.val", byValue);
    Messenger::RemoveListener("forms.text", text);
}
