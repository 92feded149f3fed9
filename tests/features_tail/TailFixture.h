/*
 * Puts the tail code into a controlled process state and records what comes out of it. Bus
 * messages end in `ui.posted`, model changes in `mainModels` and `remote`, and outgoing requests
 * in `sent`, which the tests then compare with what they expect. SetUp replaces process-wide hooks
 * with lambdas that capture the fixture, so the old values are saved first and TearDown puts them
 * back while the fixture still exists. SetUp stores no tail rows: a test calls TailRows, BlessRows
 * or EnchantRows before the code under test reads those tables.
 */
#pragma once
// A fresh tail data object over small tail tables, the role as the live record, a bag whose counts
// the test sets, a recorder of the tail panel's messages and of the requests sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_tail_addpoint.h"
#include "config/tables/T_base_tail_bless.h"
#include "config/tables/T_base_tail_enchant.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "features/tail/PadTailEvents.h"
#include "features/tail/Pad_TailData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace tailtest {

using config_tables_test::Store;

class TailFixture : public config_tables_test::StoredTables {
protected:
    // One bus message reduced to plain values, so a record holds no reference to the message
    // object after the send is over.
    struct Posted {
        uint16_t id;
        bool flag;  // the payload of EnchantResult
    };
    // Bus listener that appends to `posted` in order of arrival; tests rely on that order, for
    // example result before refresh.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<Posted> posted;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            // The id comparison has to stand first: && stops there for other messages, so the cast
            // to MsgOneParam<bool> is made just for the id that carries a bool. Any other message
            // is recorded with flag false.
            const bool flag = m.msgId == uint16_t(PadTailEvents::EnchantResult) &&
                              static_cast<MsgOneParam<bool>&>(m).Data();
            posted.push_back({m.msgId, flag});
        }
    };

    // Runs the base set-up and creates the engine runtime before the other services are touched;
    // TearDown releases these two last, in reverse order.
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        role.playerid = 9001;
        role.level = 30;
        // With the rows of EnchantRows, 1000 gold covers step 1 (MONEY 10) but not step 2 (MONEY
        // 2000).
        role.gold = 1000;
        role.Energy = 10;
        // The global holds the address of a fixture member, so TearDown has to set it back to null
        // before the fixture is destroyed.
        PlayerManager::characterInfo = &role;
        savedServices_ = RewardCell::services();
        // Starts from a copy of the current services, so that replacing bagCount leaves the other
        // entries as they were.
        RewardCell::Services services = savedServices_;
        // Reads `bag` at the time of the call, so a test may change counts at any point. An id
        // without an entry counts as 0, and find() avoids inserting one.
        services.bagCount = [this](int32_t id) {
            auto it = bag.find(id);
            return it == bag.end() ? int64_t(0) : it->second;
        };
        RewardCell::SetServices(services);
        savedMainTail_ = Pad_TailData::UpdateMainPlayerTail;
        savedRemoteTail_ = Pad_TailData::UpdateRemotePlayerTail;
        Pad_TailData::UpdateMainPlayerTail = [this](int32_t model) { mainModels.push_back(model); };
        Pad_TailData::UpdateRemotePlayerTail = [this](int64_t id, int32_t level) { remote.push_back({id, level}); };
        // Done here and again in TearDown, so that no pad data is carried from one test into
        // another.
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Name and bytes are copied during the call, because the message may be a temporary of the
        // sender.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
    }
    void TearDown() override {
        // The lambdas installed in SetUp hold `this`; each hook must be put back here, or a later
        // call would reach a destroyed fixture.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        Pad_TailData::UpdateMainPlayerTail = savedMainTail_;
        Pad_TailData::UpdateRemotePlayerTail = savedRemoteTail_;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        RewardCell::SetServices(savedServices_);
        runtime_.reset();
        StoredTables::TearDown();
    }

    // Looks the object up by name on each call, so a test does not hold a reference across
    // DisposAll.
    Pad_TailData& Data() {
        auto* d = PadDataManager::Get<Pad_TailData>("TailData");
        EXPECT_NE(d, nullptr);
        return *d;
    }

    // Three levels (level 2's attributes hold an entry without a value, level 3's cost an item
    // without a count); attributes 1 and 2 weigh 0.5 and 5, attribute 3's weight is no number.
    static void TailRows(const char* openLevels = "1,1,2,2") {
        // Inside a quoted cell ';' separates entries and ',' separates an id from its value:
        // "1,200;2,20" is attribute 1 with 200 and attribute 2 with 20. The quotes keep these
        // commas from splitting the column.
        Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID,MONEY,ITEM_COST,PRO\n"
                                            "1,110001,0,,\"1,200;2,20\"\n"
                                            "2,110002,100,\"7001,2\",\"1,400;2\"\n"
                                            "3,110003,500,\"7001\",\"1,600;3,10\"\n");
        // The weight "abc" belongs to attribute 3, which level 3 alone uses, so levels 1 and 2
        // stay clear of the non-numeric case.
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,0.5\n2,5\n3,abc\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1819,10\n1820,5\n1821,50\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,\"7001,1\"\n2,100\n");
        // openLevels is pasted between the quotes, so it may contain commas but no quote
        // character.
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE\ntail_openlevel,\"") + openLevels + "\"\n");
    }
    // Two blesses of two hearts each (bless 2's bonus is large, heart 4 needs five items).
    static void BlessRows() {
        // ID counts hearts across both blesses, while TYPE restarts at 1 in each. A heart's place
        // in the lit list is ID - 1, so ID 3, the first heart of bless 2, is entry 2.
        Store<T_base_tail_bless>("TailBlessContainer", "ID,BLESS_ID,TYPE,PRO,COST,MONEY,BLESS_PRO\n"
                                                       "1,1,1,\"1,100\",\"7001,1\",0,\"2,10\"\n"
                                                       "2,1,2,\"2,10\",\"7001,1\",10,\"2,10\"\n"
                                                       "3,2,1,\"1,300\",\"7001,1\",0,\"1,1000\"\n"
                                                       "4,2,2,\"1,2\",\"7001,5\",0,\"1,1000\"\n");
    }
    // Enchant steps 1 and 2, element 1 with two point rows, element 2 with one.
    static void EnchantRows() {
        // The ID column is the enchant step.
        Store<T_base_tail_enchant>("TailEnchantContainer", "ID,PRO,COST,MONEY,FREE_POINT\n"
                                                           "1,\"1,100\",\"7001,1\",10,2\n"
                                                           "2,\"1,200\",\"7001,1\",2000,3\n");
        // TYPE is the element and POINT the number of points in it: element 1 gives "1,20" at one
        // point and "1,40;2,2" at two.
        Store<T_base_tail_addpoint>("TailAddPointContainer", "ID,TYPE,POINT,POINT_PRO\n"
                                                             "1,1,1,\"1,20\"\n2,1,2,\"1,40;2,2\"\n3,2,1,\"2,2\"\n");
    }
    // Drops the flags, so a test can compare the whole order of messages in one expectation.
    std::vector<uint16_t> PostedIds() const {
        std::vector<uint16_t> ids;
        for (const Posted& p : ui.posted) ids.push_back(p.id);
        return ids;
    }

    // Passed to both RegistSelf and UnRegistSelf, so that what is registered in SetUp is what is
    // removed in TearDown.
    static constexpr uint16_t kIds[] = {40262, 40263, 40264, 40265, 40266, 40267, 40268,
                                        40269, 40270, 40271, 40272};

    RoleInfo role;
    Recorder ui;
    std::map<int32_t, int64_t> bag;
    // Holds model ids and not levels: with TailRows, a change to level 2 is recorded as 110002.
    std::vector<int32_t> mainModels;
    // Pairs of player id and tail level for players other than the own one.
    std::vector<std::pair<int64_t, int32_t>> remote;
    struct Sent {
        std::string name, bytes;
    };
    // Requests in sending order; a test that sends several times clears it between cases.
    std::vector<Sent> sent;

private:
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    // Values found by SetUp, kept so that TearDown can restore them.
    std::function<void(const google::protobuf::Message&)> savedSend_;
    RewardCell::Services savedServices_;
    std::function<void(int32_t)> savedMainTail_;
    std::function<void(int64_t, int32_t)> savedRemoteTail_;
};

}  // namespace tailtest
