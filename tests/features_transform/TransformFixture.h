#pragma once
// A fresh transformation data object over small transformation tables, the role as the live
// record, a bag whose counts the test sets, the real tips layer with a spy on its floating
// messages, a recorder of the panel's and the main screen's messages and of the requests sent.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_transform_up.h"
#include "config/tables/T_base_zd_skill.h"
#include "config_tables/TableFixture.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "items/BagItem.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace transformtest {

using config_tables_test::Store;

// A patch-slot replacement that hands its arguments to a test function.
template <class R, class... D>
class Spy final : public hotfix::TypedReplacement<R, D...> {
public:
    explicit Spy(std::function<R(const D&...)> f) : f_(std::move(f)) {}
    R Invoke(void*, const D&... a) const override { return f_(a...); }

private:
    std::function<R(const D&...)> f_;
};

class TransformFixture : public tipstest::TipsFixture {
protected:
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };

    void SetUp() override {
        LoadConfigManager::ResetTables();
        TipsFixture::SetUp();
        role.level = 30;
        role.gold = 1000;
        PlayerManager::characterInfo = &role;
        savedServices_ = RewardCell::services();
        RewardCell::Services services = savedServices_;
        services.bagCount = [this](int32_t id) {
            auto it = bag.find(id);
            return it == bag.end() ? int64_t(0) : it->second;
        };
        RewardCell::SetServices(services);
        BagPacks::Renew();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        Watch<void, std::string, PopTipMsgType, TipType, int>(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate",
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) {
                Call("pop " + m + (onPop ? onPop() : std::string()));
            });
        savedFace_ = Pad_TransformData::UpdateTransFace;
        savedFamiliar_ = Pad_TransformData::UpdateTransformFamiliar;
        Pad_TransformData::UpdateTransFace = [this](bool a) { Call(std::string("face ") + (a ? "on" : "off")); };
        Pad_TransformData::UpdateTransformFamiliar = [this](bool e) { Call(std::string("familiar ") + (e ? "effect" : "plain")); };
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // A request is its class name and its payload bytes in hex (none for an empty one).
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = "send " + std::string(m.GetDescriptor()->name());
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            Call(std::move(c));
        };
    }
    void TearDown() override {
        for (hotfix::Slot* s : watched_) s->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        Pad_TransformData::UpdateTransFace = savedFace_;
        Pad_TransformData::UpdateTransformFamiliar = savedFamiliar_;
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        RewardCell::SetServices(savedServices_);
        BagPacks::Renew();
        TipsFixture::TearDown();
        LoadConfigManager::ResetTables();
    }

    template <class R, class... D, class F>
    void Watch(const char* slot, F f) {
        hotfix::Slot* s = hotfix::ILHFieldDelegateName::Find(slot);
        ASSERT_NE(s, nullptr) << slot;
        ASSERT_TRUE(s->Publish(new Spy<R, D...>(std::function<R(const D&...)>(std::move(f))))) << slot;
        watched_.push_back(s);
    }
    void Call(std::string c) { calls.push_back(std::move(c)); }
    void Clear() {
        calls.clear();
        ui.ids.clear();
    }

    Pad_TransformData& Data() {
        auto* d = Pad_TransformData::Get();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    Pad_TransformData::TransData& Trans(int32_t id) {
        Pad_TransformData::TransData* t = Data().GetTransData(id);
        EXPECT_NE(t, nullptr) << id;
        return *t;
    }

    // Transformation 5 (three stars, advance group 2, two purchases, two active and two talent
    // skills), then 3 (one star, an advance group the table lacks, a base skill whose rows differ
    // in kind), then 6 (two stars, no skills): the table's order, not the ids'.
    static void Rows() {
        Store<T_base_transform>("TransformContainer",
                                "TRANSFORM_ID,STAR_LEVEL,COST_ITEM,ADVANCE_GROUP,GEN_PRO,TRANSFORMSKILLID,ICON_0,ICON_1,MAX_AWD\n"
                                "5,0,\"50001,2;50002,5\",2,\"1,100;2,10\",801,t5_0,t5_1,a0\n"
                                "5,1,\"50001,3\",2,\"1,200;2,20;9\",801,x,x,a1\n"
                                "5,2,\"50001,5\",2,\"1,300\",802,x,x,a2\n"
                                "3,0,\"7,;\",9,\"3,50\",0,t3_0,t3_1,b0\n"
                                "6,0,\"50003,1\",0,,0,t6_0,t6_1,c0\n"
                                "6,1,\"50003,1\",0,,0,x,x,c1\n");
        Store<T_base_transform_up>("TransformUpContainer",
                                   "GROUP_ID,GROUP_LEVEL,CHARACTER_LEVEL,COST_NUM,ITEM_EXP,GEN_PRO\n"
                                   "2,0,1,100,\"60001,10;60002,50\",\"1,5\"\n"
                                   "2,1,40,200,\"60001,10\",\"1,7\"\n");
        Store<T_base_transform_point_cost>("TransformCostContainer",
                                           "TRANSFORM_ID,BUY_NUM,COST_MONEY\n5,1,10\n5,2,20\n");
        Store<T_base_transform_skill>("TransformSkillContainer",
                                      "SKILL_ID,BASE_SKILL,TRANSFORM_ID,SKILL_LEVEL,ADD_BATTLE,SKILL_POINT,POINT_LIMIT\n"
                                      "5101,51,5,1,10,0,\n5102,51,5,2,20,0,\n"
                                      "5201,52,5,1,5,0,\n"
                                      "5301,53,5,1,7,1,\"1,0\"\n5302,53,5,2,8,1,\"1,0\"\n5303,53,5,3,9,1,\"1,0\"\n"
                                      "5401,54,5,1,3,1,\"1,3\"\n5402,54,5,2,3,1,\"1,3\"\n5403,54,5,3,3,1,\"1,3\"\n"
                                      "3501,35,3,1,4,1,\n3502,35,3,2,6,0,\n");
        Store<T_base_zd_skill>("ZdSkillContainer", "SKILL_ID,ADVANCE_LEVEL,COST_MONEY,COST_ITEM\n5102,1,100,\"50001,1\"\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1421,50009\n");
        Store<T_base_general>("generalContainer", "KEY,VALUE\ntransform_talent_open_level,10\n");
    }
    // The table rows and a fresh data object built from them.
    void Built() {
        Rows();
        Data().InitData();
    }

    static constexpr uint16_t kIds[] = {39628, 39629, 39630, 39631, 39632, 39633, 39634, 39635,
                                        39636, 39637, 39638, 39639, 39649, 39123};

    // A copy in the real main bag, for the rules that read the bag's own item counts.
    void PutInBag(int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->ItemId = itemId;  // the small tables carry no item rows
        item->PlayerBackpackID = nextBagId_;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(nextBagId_++, item);
    }

    RoleInfo role;
    Recorder ui;
    // What the item-count service (the bags, currencies and signets together) answers.
    std::map<int32_t, int64_t> bag;
    std::vector<std::string> calls;
    // What a floating message's record adds, read while the message shows.
    std::function<std::string()> onPop;

private:
    int32_t nextBagId_ = 1;
    std::vector<hotfix::Slot*> watched_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    RewardCell::Services savedServices_;
    std::function<void(bool)> savedFace_, savedFamiliar_;
};

}  // namespace transformtest
