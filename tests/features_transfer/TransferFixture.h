#pragma once
// A fresh transfer data object over small transfer tables of career 1, transfer career 11, the
// role as the live record, a bag whose counts the test sets, the map services of the instance
// poll as fakes that record what they are asked, and a recorder of the panel's messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "config_tables/TableFixture.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

namespace transfertest {

using config_tables_test::Store;
using Ints = std::vector<int32_t>;

class TransferFixture : public ::testing::Test {
protected:
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };

    void SetUp() override {
        LoadConfigManager::ResetTables();
        role.CAREER = 1;
        role.ZzCAREER = 11;
        role.ZzLevel = 4;
        role.level = 30;
        PlayerManager::characterInfo = &role;
        savedCount_ = MissionLinks::ItemCount;
        savedNum_ = MissionLinks::ItemNum;
        MissionLinks::ItemNum = [this](int32_t id) {
            auto it = bag.find(id);
            return it == bag.end() ? 0 : int32_t(it->second);
        };
        // The wider count (currencies and energies off the role, the signet bag) reads far more:
        // the star rules must never ask it.
        MissionLinks::ItemCount = [this](int32_t id) {
            auto it = bag.find(id);
            return (it == bag.end() ? int64_t(0) : it->second) + 1000000;
        };
        saved_ = {TransferInstanceLinks::CurrentMapId, TransferInstanceLinks::SendQuitMap,
                  TransferInstanceLinks::ChainQuitMapAc, TransferInstanceLinks::AddTaskCache};
        TransferInstanceLinks::CurrentMapId = [this] { return map; };
        TransferInstanceLinks::SendQuitMap = [this] { calls.push_back("quit map"); };
        TransferInstanceLinks::ChainQuitMapAc = [this](std::function<void()> act) {
            calls.push_back("chain quit back");
            quitBack = std::move(act);
        };
        TransferInstanceLinks::AddTaskCache = [this](std::function<void()> act) {
            calls.push_back("after next map");
            afterMap = std::move(act);
        };
        savedLink_ = PadHost::Linkfun;
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { calls.push_back("link " + link); };
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        PadDataManager::DisposAll();
        PadHost::Linkfun = savedLink_;
        TransferInstanceLinks::CurrentMapId = saved_.map;
        TransferInstanceLinks::SendQuitMap = saved_.quit;
        TransferInstanceLinks::ChainQuitMapAc = saved_.chain;
        TransferInstanceLinks::AddTaskCache = saved_.cache;
        MissionLinks::ItemCount = savedCount_;
        MissionLinks::ItemNum = savedNum_;
        MissionData::Instance().GameTaskID = 0;
        PlayerManager::characterInfo = nullptr;
        LoadConfigManager::ResetTables();
    }

    Pad_TransferData& Data() {
        Pad_TransferData* d = Pad_TransferData::Get();
        EXPECT_NE(d, nullptr);
        return *d;
    }

    // Transfers 1 to 8 of transfer career 11 (and one of career 12); the charts of transfer
    // levels 4 to 7: level 4 one step of three stars, levels 5 and 6 two steps of two stars with
    // a big star each, level 7 one step numbered 2. Every small star costs 5 of item 9101 or
    // 100 experience; the big stars need 10 of item 9102.
    static void Rows() {
        std::string pro = "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL,PLAYER_LEVEL\n";
        for (int level = 1; level <= 8; ++level)
            pro += std::to_string(100 + level) + ",1,11," + std::to_string(level) + ",0\n";
        pro += "201,1,12,5,0\n";
        Store<T_base_transfer_pro>("TransferProContainer", pro);
        Store<T_base_transfer_star>(
            "TransferStarContainer",
            "TRANSFER_STAR_ID,CAREER,TRANSFER_CARR,ZZ_LEVEL,STAR_ORDER_LEVEL,STAR_LEVEL,NEED_EXP,NEED_ITEM\n"
            "1,1,11,4,1,1,100,\"9101,5\"\n2,1,11,4,1,2,100,\"9101,5\"\n3,1,11,4,1,3,100,\"9101,5\"\n"
            "11,1,11,5,1,1,100,\"9101,5\"\n12,1,11,5,1,2,100,\"9101,5\"\n13,1,11,5,1,0,0,\"9102,10\"\n"
            "14,1,11,5,2,1,100,\"9101,5\"\n15,1,11,5,2,2,100,\"9101,5\"\n16,1,11,5,2,0,0,\"9102,10\"\n"
            "21,1,11,6,1,1,100,\"9101,5\"\n22,1,11,6,1,2,100,\"9101,5\"\n23,1,11,6,1,0,0,\"9102,10\"\n"
            "24,1,11,6,2,1,100,\"9101,5\"\n25,1,11,6,2,2,100,\"9101,5\"\n26,1,11,6,2,0,0,\"9102,10\"\n"
            "31,1,11,7,2,1,100,\"9101,5\"\n32,1,11,7,2,2,100,\"9101,5\"\n");
    }

    static constexpr uint16_t kIds[] = {40288, 40289};

    RoleInfo role;
    Recorder ui;
    std::map<int32_t, int64_t> bag;
    std::vector<std::string> calls;
    int32_t map = 1;
    std::function<void()> quitBack, afterMap;

private:
    struct Saved {
        std::function<int32_t()> map;
        std::function<void()> quit;
        std::function<void(std::function<void()>)> chain;
        std::function<void(std::function<void()>)> cache;
    } saved_;
    std::function<int64_t(int32_t)> savedCount_;
    std::function<int32_t(int32_t)> savedNum_;
    PadLinkHook savedLink_;
};

inline bool Has(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}

}  // namespace transfertest
