#pragma once
// The stand-in's marriage session over loopback: role 9001, a fixed server clock, the marriage
// session installed (no sweet cue on the first move) and the requests it recorded. A derived
// fixture installs its own session in InstallSessions, after the marriage session.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

class MarryStandInFixture : public Loopback {
protected:
    static constexpr int64_t kNowMs = 1767225600000LL;
    static int64_t Now() { return kNowMs; }

    void SetUp() override {
        Loopback::SetUp();
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        peers::MarrySession::Options o;
        o.sweetOnFirstMove = false;
        record = peers::MarrySession::Install(server, &Now, o);
        InstallSessions();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        Loopback::TearDown();
    }
    virtual void InstallSessions() {}
    // Asks for the marriage record and waits for it.
    bool FetchMarriage() {
        CServicesMarry::SendGetMarryData();
        return Pump([] { return MarryData::Get() && MarryData::Get()->MyMarryInfo; });
    }
    size_t Recorded(int32_t id) {
        std::lock_guard<std::mutex> g(record->lock);
        size_t n = 0;
        for (const auto& r : record->requests) n += r.id == id;
        return n;
    }

    RoleInfo role;
    std::shared_ptr<peers::MarrySession::Record> record;
};
