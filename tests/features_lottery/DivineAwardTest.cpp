// The divination claim's answer: the role's state stored, the divined reward shown when the panel
// prepared one (a warning when not), and the divination panel told to close either way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/activity/LuckyTreasuryHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "items/BagItem.h"
#include "world/entity/PlayerManager.h"

namespace {

class GuiStandIn : public CorvEventFrame::UIBase {
public:
    GuiStandIn() { RegistMsgId({39070}); }
    ~GuiStandIn() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The payload is found by its exact message type, so a message with another payload is
        // passed over. Only the first bool is kept; the test reads false as the order to close.
        if (auto* m = dynamic_cast<MsgThreeParam<bool, bool, std::function<void()>>*>(&msg)) shows.push_back(m->Data());
    }
    std::vector<bool> shows;
};

// Adds nothing to the shared fixture; the alias only gives these tests a suite name of their own.
class DivineAward : public lotterytest::LotteryFixture {};

TEST_F(DivineAward, StoresTheStateAndClosesThePanelWithOrWithoutAPreparedReward) {
    RoleInfo role;
    // The global holds a plain pointer to this local role, so it has to be set back to null before
    // the test returns.
    PlayerManager::characterInfo = &role;
    auto saved = GameDataManager::awardData;
    GameDataManager::awardData = std::make_shared<AwardData>("", "");
    GuiStandIn gui;
    Com::Message::S_GET_DIVINATION_AWD msg;
    msg.set_divinationstate(1);
    const std::string body = msg.SerializeAsString();
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared);
        // Back to 0 in both passes, so the 1 expected below must come from this pass's answer and
        // not from the one before.
        role.divinationState = 0;
        if (prepared) GameDataManager::awardData->DivineItems = std::vector<BagItemPtr>{BagItem::Create(1, 1001)};
        else GameDataManager::awardData->DivineItems.reset();
        engine::LogCapture cap;
        NetSocket::Handler::SDivineGetAwdHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()), 11493);
        h.action();
        EXPECT_EQ(role.divinationState, 1);
        bool warned = false;
        for (const auto& l : cap.Lines()) warned |= l.message.find("no divined reward") != std::string::npos;
        // The warning and the prepared reward exclude each other: the pass with an item must log
        // none, the pass after reset() must log it.
        EXPECT_EQ(warned, !prepared);
    }
    // One false for each pass, so the missing reward does not keep the panel open.
    EXPECT_EQ(gui.shows, (std::vector<bool>{false, false}));
    // A handler run without a parsed answer changes nothing and is logged, never read.
    {
        role.divinationState = 0;
        engine::LogCapture cap;
        NetSocket::Handler::SDivineGetAwdHandler h;
        // action() runs here without buildMessage(), so the handler holds no answer. The state
        // stays 0 and the recorder keeps its two entries, which shows that no close is posted
        // either.
        h.action();
        EXPECT_EQ(role.divinationState, 0);
        bool logged = false;
        for (const auto& l : cap.Lines()) logged |= l.message.find("no parsed message") != std::string::npos;
        EXPECT_TRUE(logged);
        EXPECT_EQ(gui.shows.size(), 2u);
    }
    GameDataManager::awardData = saved;
    PlayerManager::characterInfo = nullptr;
}

}  // namespace
