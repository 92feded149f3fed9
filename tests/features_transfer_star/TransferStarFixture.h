#pragma once
// Small transfer tables (career 1, transfer career 11): the transfer rows of transfers 5 and 6
// and the charts of transfer levels 4 (one ring step of three stars) and 5 (two chain steps with
// their big stars); the registered transfer data object over them, the role as the live record,
// a bag the test fills, texts as "group.key", the requests the client sends, the floating
// messages and the transfer panel's star messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace transferstar_test {

// The transfer panel's side of the star messages: (show, star) of each requirement request and
// each toggle refresh.
class StarMsgRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {40287, 40289};
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        if (auto* m = dynamic_cast<MsgTwoParam<bool, std::shared_ptr<TranferStarData>>*>(&msg)) opened.push_back(m->DataTwo().get());
    }
    std::vector<uint16_t> ids;
    std::vector<const TranferStarData*> opened;
};

class TransferStarFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.cid = 7;
        role.CAREER = 1;
        role.ZzCAREER = 11;
        role.ZzLevel = 4;
        role.level = 60;
        role.sex = 0;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(std::shared_ptr<google::protobuf::Message>(m.New()));
            sent.back()->CopyFrom(m);
        };
        using config_tables_test::Store;
        Store<T_base_transfer_pro>("TransferProContainer",
                                   "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL,PLAYER_LEVEL,MAX_LEVEL\n"
                                   "105,1,11,5,50,70\n106,1,11,6,-1,80\n");
        // Level 4: one ring step (stars at (0,0), (100,0), (100,100)). Level 5: two chain steps of
        // two stars, each with its big star (star level 0) costing item 900.
        Store<T_base_transfer_star>(
            "TransferStarContainer",
            "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_EXP,NEED_ITEM,POS,"
            "POS_ORDER,INSTANCE,PRO,SHOW_ORDER\n"
            "401,1,1,11,4,1,1,25000,\"800,5\",\"0,0\",,,\"1,10;2,20;3,30\",1\n"
            "402,1,1,11,4,2,1,25000,\"800,5\",\"100,0\",,,\"1,10\",2\n"
            "403,1,1,11,4,3,1,25000,\"800,5\",\"100,100\",,,,3\n"
            "501,2,2,11,5,1,1,100,\"801,1\",\"0,0\",,,,1\n"
            "502,2,2,11,5,2,1,100,\"801,1\",\"0,-50\",,,,2\n"
            "503,2,2,11,5,0,1,0,\"900,2\",,\"10,10\",3001,,1\n"
            "511,2,2,11,5,1,2,100,\"801,1\",\"0,0\",,,,1\n"
            "512,2,2,11,5,2,2,100,\"801,1\",\"50,0\",,,,2\n"
            "513,2,2,11,5,0,2,0,\"900,2\",,\"20,20\",3002,,2\n");
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,hp,1\n2,atk,1\n3,def,1\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE\n800,1\n801,1\n900,1\n");
        data = PadDataManager::Get<Pad_TransferData>("TransferData");
        ASSERT_NE(data, nullptr);
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        rt.Frames(1);
        tips = UIToolTipManager::Instance();
        ASSERT_NE(tips, nullptr);
        CorvEventFrame::UIBase::RegistSelf(&starMsgs, StarMsgRecorder::kIds);
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&starMsgs, StarMsgRecorder::kIds);
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        data = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    void PutInBag(int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = nextBagId_;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(nextBagId_++, item);
    }
    // The star of a level, step and star level (0: the step's big star).
    std::shared_ptr<TranferStarData> Star(int32_t zz, int32_t step, int32_t starLevel) {
        if (starLevel == 0) {
            const auto* bigs = data->GetBigStarDataByZZLevel(zz);
            const auto* big = bigs ? bigs->Find(step) : nullptr;
            return big ? *big : nullptr;
        }
        const auto* charts = data->NotSelectTransferStar();
        const auto* chart = charts ? charts->Find(zz) : nullptr;
        const auto* stars = chart ? chart->Find(step) : nullptr;
        const auto* star = stars ? stars->Find(starLevel) : nullptr;
        return star ? *star : nullptr;
    }
    // The payloads of the requests sent with a class name.
    std::vector<std::string> Sent(const std::string& typeName) const {
        std::vector<std::string> out;
        for (const auto& m : sent)
            if (m->GetDescriptor()->name() == typeName) out.push_back(m->SerializeAsString());
        return out;
    }

    RoleInfo role;
    Pad_TransferData* data = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    engine::Ref<engine::GameObject> tipsGo;
    UIToolTipManager* tips = nullptr;
    StarMsgRecorder starMsgs;

private:
    int64_t nextBagId_ = 1;
};

}  // namespace transferstar_test
