/*
 * Surrounds the mount data with state that a test controls and records what leaves it. SetUp
 * points process-wide services (the role record, the item checks, the UI registration, the send
 * callback) at this fixture, and TearDown puts them back or clears them so that one test does not
 * leak into the next. A test usually stores its table rows, feeds owned mounts through Init, and
 * then reads the state from Data(), the posted message ids from ui and the requests from sent.
 */
#pragma once
// A fresh mount data object over small mount tables, the role as the live record, a recorder of
// the mount UI messages and of the requests sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_mount_recombine.h"
#include "config/tables/T_base_mount_skill_grid.h"
#include "config/tables/T_base_mount_star.h"
#include "config/tables/T_base_other_skill.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PlayerMountInfo.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace mounttest {

using config_tables_test::Store;

class MountFixture : public config_tables_test::StoredTables {
protected:
    // Keeps only the id of each message, in order of arrival. The payload is dropped, so tests can
    // compare which messages came and how often, but not what they carried.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };

    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        role.fighterId = "F9001";
        role.level = 30;
        PlayerManager::characterInfo = &role;
        BagPacks::Renew();
        // What the bag's installer gives the item checks.
        savedServices_ = RewardCell::services();
        // Starts from the saved services and replaces bagCount alone, so the other callbacks stay
        // as they were installed.
        RewardCell::Services services = savedServices_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        // Drops data objects that earlier code may have left behind, so that Data() does not
        // return one holding another test's mounts.
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // One string per request: message name, a space, then the set fields on one line. A
            // request without set fields therefore ends in the space, as "C_MOUNT_INIT " does.
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
    }
    // The send callback captures this fixture, and the UI registration and characterInfo hold
    // addresses of its members, so all three are undone before the fixture dies. The base
    // tear-down runs last, mirroring SetUp, where the base runs first.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        RewardCell::SetServices(savedServices_);
        BagPacks::Renew();
        runtime_.reset();
        StoredTables::TearDown();
    }

    Pad_MountData& Data() {
        Pad_MountData* d = Pad_MountData::Get();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Mounts 1 to 3 (model 1000 + id, base attributes 1 and 2 of 1,000), two star levels of each.
    static void MountRows() {
        Store<T_base_mount>("MountContainer", "MOUNT_ID,COST_ITEM,PRO,MODLE_ID\n"
                                              "1,\"7001,1\",\"1,1000;2,1000\",1001\n"
                                              "2,\"7001,2\",\"1,1000;2,1000\",1002\n"
                                              "3,\"7001,3\",\"1,1000;2,1000\",1003\n");
        // Mount 1 has rows for star levels 1 and 2, mounts 2 and 3 for level 1 only, so a test
        // that needs the row of a second star has to use mount 1.
        Store<T_base_mount_star>("MountStarContainer", "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_MONEY,COST_ITEM,PRO\n"
                                                       "1,1,1,10,\"7002,1\",\"3,10\"\n2,1,2,20,\"7002,2\",\"3,20\"\n"
                                                       "3,2,1,10,\"7002,1\",\"3,10\"\n4,3,1,10,\"7002,1\",\"3,10\"\n");
    }
    // An owned mount as the server sends it; `changes` pairs of transformation id and state.
    static Com::Message::PlayerMountMessage Owned(int32_t mountId, int32_t star,
                                                  std::vector<std::pair<int32_t, int32_t>> changes = {}) {
        Com::Message::PlayerMountMessage m;
        // Offsets the record id from the mount id, so mount 2 gets record 102 and a mix-up of the
        // two shows in a test.
        m.set_id(100 + mountId);
        m.set_mountid(mountId);
        m.set_starlevel(star);
        for (auto [k, v] : changes) {
            auto* e = m.add_mountchangeid();
            e->set_key(k);
            e->set_value(v);
        }
        return m;
    }
    void Init(std::vector<Com::Message::PlayerMountMessage> mounts,
              std::vector<Com::Message::PlayerMountSkillMessage> skills = {}) {
        Com::Message::S_MOUNT_INIT msg;
        for (auto& m : mounts) *msg.add_playermountlist() = m;
        for (auto& s : skills) *msg.add_playermountskilllist() = s;
        Data().InitSelfMountInfo(msg);
    }
    void PutInBag(int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = nextBagId_;
        item->Num = num;
        // Each call takes the next index, starting at 1, so putting the same item in twice makes
        // two entries and does not overwrite the first.
        BagPacks::Instance().BagItemPackIndexs.Set(nextBagId_++, item);
    }

    // Used to register and to unregister the recorder, so both cover the same ids. A message id
    // outside this list does not reach ui.ids through this registration; extend the list before
    // expecting a new one.
    static constexpr uint16_t kIds[] = {40098, 40099, 40100, 40101, 40102, 40103, 40104, 40105, 40106};

    RoleInfo role;
    Recorder ui;
    std::vector<std::string> sent;

private:
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    RewardCell::Services savedServices_;
    int32_t nextBagId_ = 1;
};

}  // namespace mounttest
