/*
 * Pushes replies through the real handler path and watches the two places where results come out:
 * messages delivered to a subscribed Recorder, and protobuf messages handed to the client's send
 * hook. Run serializes a message, has MessageHandler choose a handler by id and runs its action;
 * what that posts reaches ProcessEvent, which picks a typed reader by message id. The ranking
 * data, the subscriptions and the send hook are reached through static calls, not owned by the
 * fixture, so what SetUp installs TearDown must take back, or it would leak into the next test.
 */
#pragma once
// A fresh ranking data object, a recorder of the ranking panel's messages (id, own rank and value,
// the container and its row count at delivery, the page count then) and of the requests sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "engine/object/RuntimeFixture.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankData.h"
#include "net/ClientHandler.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace ranktest {

// The container is an untyped address because the kinds differ in container type. Tests compare it
// for identity with a RankData member and never read through it.
struct Posted {
    uint16_t id = 0;
    int32_t rank = 0, value = 0;
    const void* container = nullptr;
    int32_t allPageAtPost = 0;
};

class RankFixture : public ::testing::Test {
protected:
    // Each refresh holds the container type of its kind.
    template <class Container>
    static Posted Read(CorvEventFrame::MsgBase& m) {
        // The cast is unchecked: Container must be exactly the type the event was posted with,
        // which is why Readers takes it from the RankData member by decltype.
        auto& h = static_cast<MsgThreeParam<int32_t, int32_t, const Container*>&>(m);
        return {m.msgId, h.Data(), h.DataTwo(), h.DataThree(), 0};
    }
    // A new event kind needs an entry here before its rank, value and container can be checked.
    // Each id may appear once, as std::map keeps the first of two equal keys.
    static const std::map<uint16_t, Posted (*)(CorvEventFrame::MsgBase&)>& Readers() {
        static const std::map<uint16_t, Posted (*)(CorvEventFrame::MsgBase&)> readers = {
        {uint16_t(PadRankEvents::RefreshBattleRankData), &Read<decltype(RankData::battleRankList)>},
        {uint16_t(PadRankEvents::RefreshLevelRankData), &Read<decltype(RankData::levelRankList)>},
        {uint16_t(PadRankEvents::RefreshShengZhuangRankData), &Read<decltype(RankData::ShengZhuangRankList)>},
        {uint16_t(PadRankEvents::RefreshCharmData), &Read<decltype(RankData::charmlRankList)>},
        {uint16_t(PadRankEvents::RefreshJctRankData), &Read<decltype(RankData::jctRankList)>},
        {uint16_t(PadRankEvents::RefreshEquipRankData), &Read<decltype(RankData::equipRankList)>},
        {uint16_t(PadRankEvents::RefreshMountRankData), &Read<decltype(RankData::MountRankList)>},
        {uint16_t(PadRankEvents::RefreshAchievementRankData), &Read<decltype(RankData::AchievementRankList)>},
        {uint16_t(PadRankEvents::RefreshBattleSpeedRankData), &Read<decltype(RankData::BattleSpeedRankList)>},
        {uint16_t(PadRankEvents::RefreshJinJieRankData), &Read<decltype(RankData::upgradeRankList)>},
        {uint16_t(PadRankEvents::RefreshFashionRankData), &Read<decltype(RankData::FashionRankList)>},
        {uint16_t(PadRankEvents::RefreshGuidCombatRankData), &Read<decltype(RankData::guildCombatRankList)>},
        {uint16_t(PadRankEvents::RefreshGuidLevelRankData), &Read<decltype(RankData::guildLevelRankList)>},
        {uint16_t(PadRankEvents::RefreshFishingRankData), &Read<decltype(RankData::fishPTRankList)>},
        {uint16_t(PadRankEvents::RefreshTailRankData), &Read<decltype(RankData::tailRankList)>},
        {uint16_t(PadRankEvents::RefreshHpRankData), &Read<decltype(RankData::hpRankList)>},
        {uint16_t(PadRankEvents::RefreshAttackRankData), &Read<decltype(RankData::attackRankList)>},
        {uint16_t(PadRankEvents::RefreshDefRankData), &Read<decltype(RankData::defRankList)>},
        {uint16_t(PadRankEvents::RefreshRedPacketRankData), &Read<decltype(RankData::RedPacketRankList)>},
        {uint16_t(PadRankEvents::RefreshStoneLevelRankData), &Read<decltype(RankData::StoneLevelRankList)>},
        {uint16_t(PadRankEvents::RefreshBianShenRankData), &Read<decltype(RankData::BianShenRankList)>},
        {uint16_t(PadRankEvents::RefreshPointRankData), &Read<decltype(RankData::PointRankList)>},
        {uint16_t(PadRankEvents::RefreshPetRankData), &Read<decltype(RankData::petRankList)>},
        };
        return readers;
    }
    struct Recorder : CorvEventFrame::KrellBase {
        RankFixture* owner = nullptr;
        std::vector<Posted> posted;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            auto it = Readers().find(m.msgId);
            // An id without a reader is still recorded, with zeros and a null container, so a test
            // expecting silence notices it.
            Posted p = it == Readers().end() ? Posted{m.msgId} : it->second(m);
            // Taken during delivery, since a handler may change the page count after posting.
            p.allPageAtPost = owner->Data().allPage;
            posted.push_back(p);
        }
    };

    void SetUp() override {
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        PadDataManager::DisposAll();
        ui.owner = this;
        // The range includes both ends. MaxValue must stay below 65535, or the uint16_t counter
        // would wrap and the loop never end.
        for (uint16_t id = uint16_t(PadRankEvents::Initial); id <= uint16_t(PadRankEvents::MaxValue); ++id) ids.push_back(id);
        CorvEventFrame::UIBase::RegistSelf(&ui, ids);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Replaces the earlier hook, so that one is not called during a test. The bytes are copied
        // out at once because the message is only borrowed for the call.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
    }
    // The hook captures this and the subscription points at ui, so both must go before the fixture
    // dies. The runtime is released last, after the data.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, ids);
        PadDataManager::DisposAll();
        runtime_.reset();
    }

    RankData& Data() {
        auto* d = PadDataManager::Get<RankData>("_rankData");
        EXPECT_NE(d, nullptr);
        return *d;
    }

    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        // The span only borrows from bytes, which therefore has to live until action has returned.
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }

    struct Sent {
        std::string name, bytes;
    };
    std::vector<uint16_t> ids;
    Recorder ui;
    std::vector<Sent> sent;

private:
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace ranktest
