/*
 * Checks how MsgProcesser routes a request, by its number to a registered handler or else as a
 * broadcast under its type name, and how NodeManagerBase links nodes into a chain per key.
 * Listeners and handlers are registered through static calls, so the first test removes what it
 * adds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/NodeManagerBase.h"
#include "common/Delegate.h"
#include "common/Messenger.h"
#include "common/MsgProcesser.h"

namespace {

struct Request {
    // A virtual member makes the type polymorphic, without which the run-time type could not be
    // found through a Request pointer.
    virtual ~Request() = default;
};
struct LoginAsk : Request {
    int id = 7;
};
struct MoveAsk : Request {};

int lastLogin = 0;
void OnLogin(LoginAsk* r) { lastLogin = r->id; }
void OnAnyRequest(Request*) {}

struct CountingNode : CorvEventFrame::NodeBase {
    explicit CountingNode(int* disposed) : disposed_(disposed) {}
    void Dispose() override {
        // Counts first, then lets the base do its own disposal.
        ++*disposed_;
        NodeBase::Dispose();
    }
    int* disposed_;
};

}  // namespace

TEST(MsgProcesserTest, BroadcastsUnhandledRequestsByTypeNameAndDispatchesHandled) {
    MsgProcesser p;
    LoginAsk ask;
    lastLogin = 0;
    p.ProceedMsg<Request>(1, &ask);  // no listener in default mode: nothing
    // The broadcast goes by the request's run-time type: a listener of the interface is another signature.
    Messenger::AddListener("LoginAsk", common::Delegate<Request*>::Static<&OnAnyRequest>());
    EXPECT_THROW(p.ProceedMsg<Request>(1, &ask), BroadcastException);
    Messenger::RemoveListener("LoginAsk", common::Delegate<Request*>::Static<&OnAnyRequest>());
    Messenger::AddListener("LoginAsk", common::Delegate<LoginAsk*>::Static<&OnLogin>());
    p.ProceedMsg<Request>(1, &ask);
    EXPECT_EQ(lastLogin, 7);
    Messenger::RemoveListener("LoginAsk", common::Delegate<LoginAsk*>::Static<&OnLogin>());

    int handled = 0;
    // Constructing the mark registers the handler: a second registration for 9 is refused, and the
    // dispatch below reaches this lambda.
    const MsgProcesserAttribute<Request, MoveAsk> mark(9, [&](MsgProcesser&, MoveAsk&) { ++handled; });
    EXPECT_EQ(mark.Type, 9);
    EXPECT_THROW((MsgProcesser::Register<Request, MoveAsk>(9, [](MsgProcesser&, MoveAsk&) {})), std::invalid_argument);
    MoveAsk move;
    p.ProceedMsg<Request>(9, &move);
    EXPECT_EQ(handled, 1);
    EXPECT_THROW(p.ProceedMsg<Request>(9, &ask), std::invalid_argument);  // wrong request type
    MsgProcesser::Unregister(9);

    EXPECT_NO_THROW(p.ProceedMsg<Request>(42, static_cast<Request*>(nullptr)));  // a debug line only
}

TEST(NodeManagerTest, ChainsAppendUnlinkAndRelease) {
    CorvEventFrame::NodeManagerBase m;
    int disposed = 0;
    auto a = std::make_shared<CountingNode>(&disposed);
    auto b = std::make_shared<CountingNode>(&disposed);
    auto c = std::make_shared<CountingNode>(&disposed);
    m.AddNode("k", a);
    m.AddNode("k", b);
    m.AddNode("k", c);
    // The chain is a, b, c here; appending b again would point c back to b.
    m.AddNode("k", b);  // already in the chain: a second add would close a loop
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, c);
    EXPECT_FALSE(c->next);

    m.ReleaseNode("k", b);  // middle
    EXPECT_EQ(a->next, c);
    EXPECT_FALSE(b->next);
    m.ReleaseNode("k", a);  // head
    EXPECT_EQ(m.First("k"), c);
    m.AddNode("k", a);
    m.ReleaseNode("k");
    // Releasing the whole key disposes c and a. Taking out b and a one by one earlier did not, or
    // the count would be higher.
    EXPECT_EQ(disposed, 2);
    EXPECT_FALSE(m.ContainsKey("k"));
    EXPECT_FALSE(c->next);

    m.AddNode("only", a);
    m.ReleaseNode("only", a);  // the only node: the key goes
    EXPECT_FALSE(m.ContainsKey("only"));
}
