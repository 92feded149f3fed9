// The expedition stand-in answering the real client over loopback, its answers applied by the
// pet data: a start runs the row's duration on a new run id, a speed-up takes ten minutes off,
// a completion at once ends the run, and a collect names the runs that have ended.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PetSessionExpedition.h"
#include "ui/PadDataManager.h"

namespace {

using peers::PetSessionExpedition;

constexpr int64_t kStartMs = 1767225600000LL;
constexpr int32_t kStart = int32_t(kStartMs / 1000);

class ExpeditionStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        PadDataManager::DisposAll();
        data = PadDataManager::Get<PetData>("PadPetData");
        ASSERT_NE(data, nullptr);
        peers::PetSession::Install(server, [this] { return nowMs->load(); });
    }
    void TearDown() override {
        data = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
    }
    size_t Runs() const { return data->PetExpeditionMsgs ? data->PetExpeditionMsgs->size() : 0; }
    const Com::Message::PlayerExpeditionMsg& Run() const { return data->PetExpeditionMsgs->front(); }

    std::shared_ptr<std::atomic<int64_t>> nowMs = std::make_shared<std::atomic<int64_t>>(kStartMs);
    PetData* data = nullptr;
};

TEST_F(ExpeditionStandIn, StartSpeedUpAndCompleteAtOnce) {
    CServicesPet::SendExpedition(1, 103, 9, 0, 0);
    ASSERT_TRUE(Pump([&] { return Runs() == 1; }));
    EXPECT_EQ(Run().id(), PetSessionExpedition::kFirstRun);
    EXPECT_EQ(Run().expeditionid(), 103);
    EXPECT_EQ(Run().putpetid(), 9);
    EXPECT_EQ(Run().starttime(), kStart);
    EXPECT_EQ(Run().endtime(), kStart + 3600);

    CServicesPet::SendExpedition(4, 0, 0, PetSessionExpedition::kFirstRun, 1);
    ASSERT_TRUE(Pump([&] { return Run().endtime() == kStart + 3600 - PetSessionExpedition::kSpeedUpSeconds; }));

    CServicesPet::SendExpedition(5, 0, 0, PetSessionExpedition::kFirstRun, 0);
    ASSERT_TRUE(Pump([&] { return Runs() == 0; }));
}

TEST_F(ExpeditionStandIn, ACollectNamesOnlyTheRunsThatHaveEnded) {
    CServicesPet::SendExpedition(1, 103, 9, 0, 0);  // an hour
    CServicesPet::SendExpedition(1, 102, 8, 0, 0);  // two hours
    ASSERT_TRUE(Pump([&] { return Runs() == 2; }));
    nowMs->store(kStartMs + 3600 * 1000LL);
    CServicesPet::SendExpedition(2, 0, 0, 0, 0);
    ASSERT_TRUE(Pump([&] { return Runs() == 1; }));
    EXPECT_EQ(Run().expeditionid(), 102);
    // A speed-up never ends a run before the server's now.
    nowMs->store(kStartMs + 6800 * 1000LL);
    CServicesPet::SendExpedition(4, 0, 0, Run().id(), 1);
    ASSERT_TRUE(Pump([&] { return Run().endtime() == kStart + 6800; }));
}

}  // namespace
