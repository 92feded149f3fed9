#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/SingleMsg.h"

using CorvEventFrame::MsgBase;
using CorvEventFrame::UIBase;
using CorvEventFrame::UIManager;

namespace {

enum class PadTeamEvents : uint16_t { Initial = 39240, GetResources, MaxValue = 39266 };

struct Receiver : UIBase {
    std::string name;
    std::vector<std::string>* log;
    std::function<void(MsgBase&)> onMsg;
    Receiver(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void ProcessEvent(MsgBase& m) override {
        log->push_back(name + ":" + std::to_string(m.msgId));
        if (onMsg) onMsg(m);
    }
};

class UiMessageBusTest : public ::testing::Test {
protected:
    void Send(uint16_t id) {
        MsgBase m(id);
        UIManager::instance().SendMsg(m);
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UiMessageBusTest, DeliversInRegistrationOrderOnlyForUiIds) {
    Receiver a("a", &log), b("b", &log);
    const uint16_t ids[] = {38999, 39000, 41999, 42000};
    UIBase::RegistSelf(&a, ids);
    UIBase::RegistSelf(&b, ids);
    UIBase::RegistSelf(&a, std::span<const uint16_t>(ids + 1, 1));  // twice for 39000
    for (uint16_t id : ids) Send(id);
    EXPECT_EQ(log, (std::vector<std::string>{"a:39000", "b:39000", "a:39000", "a:41999", "b:41999"}));
    UIBase::UnRegistSelf(&a, std::span<const uint16_t>(ids + 1, 1));  // removes one registration
    EXPECT_EQ(UIManager::instance().CountOf(39000), 2);
}

TEST_F(UiMessageBusTest, UnregisteringDuringDeliveryShapesTheWalk) {
    Receiver a("a", &log), b("b", &log), c("c", &log), late("late", &log);
    const uint16_t id[] = {39500};
    for (auto* r : {&a, &b, &c}) UIBase::RegistSelf(r, id);
    b.onMsg = [&](MsgBase&) { UIBase::UnRegistSelf(&b, id); };  // hides itself: the walk ends
    Send(39500);
    EXPECT_EQ(log, (std::vector<std::string>{"a:39500", "b:39500"}));
    log.clear();
    b.onMsg = nullptr;
    a.onMsg = [&](MsgBase&) {
        UIBase::UnRegistSelf(&c, id);  // a later one is skipped
        UIBase::RegistSelf(&late, id);  // one added now is reached
        a.onMsg = nullptr;
    };
    UIBase::RegistSelf(&b, id);
    Send(39500);
    EXPECT_EQ(log, (std::vector<std::string>{"a:39500", "b:39500", "late:39500"}));
}

TEST_F(UiMessageBusTest, EnumerationRegistrationAndReceiverLifetime) {
    {
        Receiver team("team", &log);
        team.RegistMsgId<PadTeamEvents>();
        EXPECT_EQ(team.msgIds().size(), 18u);  // Initial, 16 named ids, MaxValue
        Send(39240);
        Send(39260);  // a spare id: nobody
        Send(39266);
        team.RegistMsgId(*CorvEventFrame::FindMsgIdRange("PadTaskEvents"));
        team.HandleDisable();  // only the second enumeration goes
        Send(39241);
        Send(39268);
    }  // destroyed: every registration goes
    Send(39241);
    EXPECT_EQ(log, (std::vector<std::string>{"team:39240", "team:39266", "team:39241"}));
    EXPECT_EQ(UIManager::instance().CountOf(39241), 0);
}

TEST(PooledMsgTest, PoolsPerHolderTypeWithGrowthSteps) {
    using Pair = MsgTwoParam<int, int>;
    auto& pool = Pair::sPool();
    EXPECT_EQ(pool.Size(), 5);
    std::vector<Pair*> out;
    for (int i = 0; i < 6; ++i) out.push_back(Pair::Allocate(uint16_t(39000 + i), i, i));
    EXPECT_EQ(pool.Size(), 7);
    out.push_back(Pair::Allocate(1, 1, 1));
    out.push_back(Pair::Allocate(1, 1, 1));
    EXPECT_EQ(pool.Size(), 9);
    Pair* last = out.back();
    Pair::Release(last);
    EXPECT_EQ(last->msgId, 0);
    EXPECT_EQ(last->DataTwo(), 0);
    Pair::Release(last);  // a second release is refused
    EXPECT_EQ(Pair::Allocate(39001, 4, 5), last);
    EXPECT_EQ(last->Data(), 4);
    EXPECT_NE(Pair::Allocate(39002, 6, 7), last);
    // Another holder type never hands out these holders.
    auto* other = MsgTwoParam<bool, int>::Allocate(39003, true, 1);
    EXPECT_NE(static_cast<void*>(other), static_cast<void*>(last));

    auto text = std::make_shared<std::string>("kept");
    auto* ref = MsgOneParam<std::shared_ptr<std::string>>::Allocate(39004, text);
    MsgOneParam<std::shared_ptr<std::string>>::Release(ref);
    EXPECT_EQ(text.use_count(), 1);  // a pooled holder keeps nothing alive

    SingleMsg* s = SingleMsg::Allocate(39134);
    EXPECT_EQ(s->msgId, 39134);
    SingleMsg::Release(s);
    EXPECT_EQ(s->msgId, 0);
    EXPECT_EQ(SingleMsg::Allocate(7), s);
    SingleMsg fresh(5);
    SingleMsg::Release(&fresh);  // a fresh holder is reset, never adopted
    EXPECT_EQ(fresh.msgId, 0);
    SingleMsg::Release(nullptr);
}
