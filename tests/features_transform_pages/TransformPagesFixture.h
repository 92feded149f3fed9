/*
 * Sets up a complete small world for the transformation panel and takes it down again after each
 * test. Tables are stored first, the data object is built from them, and the panel is then opened
 * through the same opener the client uses. A test changes state through the role, the bag and the
 * transformation data, and reads the outcome from the panel, the tool tip manager and the captured
 * requests. No server answers here, so a request leaves stars, items and proficiency as they were
 * until the test changes them. Bag contents, owned stars and the equipped id should be set before
 * opening, or the page refreshed afterwards.
 */
#pragma once
// The transformation panel from its packaged template with two transformations in the tables
// (1: three stars, an advance group of three levels; 2: one star), the registry's data object
// built from them, the role as the live record, a bag a test fills, texts as "group.key", the
// requests the client sends and the floating messages it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_transform_up.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace transformpages_test {

class TransformPagesFixture : public uitest::UiFixture {
protected:
    // The order matters: global state is cleared, the hooks and the role are put in place, the
    // tables are stored, and then the data object is initialised from them. The ASSERTs end the
    // set-up early, and TearDown still runs after that.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        engine::Settings::DeleteAll();
        BagPacks::Renew();
        // Kept so that TearDown can put back the services that were there; just the bag count is
        // replaced.
        savedServices_ = RewardCell::services();
        RewardCell::Services services = savedServices_;
        // Asks for the bag instance at each call, so the count follows PutInBag and a renewed bag.
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.cid = 77;
        role.level = 30;
        role.fighterId = "f77";
        // Points at a member of the fixture, so a test can change the level after opening and the
        // panel sees it. TearDown clears the pointer before the member is gone.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // The message is lent for the call, so a copy is kept: New makes an empty message of the
        // same concrete type and CopyFrom fills it. Keeping the concrete type is what lets Sent
        // filter by it.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(std::shared_ptr<google::protobuf::Message>(m.New()));
            sent.back()->CopyFrom(m);
        };
        using config_tables_test::Store;
        // A row's cost is the price of reaching that star: two of 50001 activate transformation 1,
        // and five of 50002 take it from star 0 to 1. The attributes are the values held at the
        // star, so the step from 0 to 1 moves attribute 1 from 100 to 150.
        Store<T_base_transform>(
            "TransformContainer",
            "TRANSFORM_ID,STAR_LEVEL,COST_ITEM,MODEL_SHOW,ADVANCE_GROUP,ITEM_DESC,GEN_PRO,SPECIAL_NAME,TRANSFORM_EXP,"
            "MAX_EXP,TRANSFORM_DESC,TRANSFORM_LEFT,SPECIAL_SHOW,MAX_AWD\n"
            "1,0,\"50001,2\",0,10,wolf_src,\"1,100;2,50\",wolf,5,100,d1|d2,wolf_left,\"2,x\",\"1,1,60001,1\"\n"
            "1,1,\"50002,5\",0,10,wolf_src,\"1,150;2,80\",wolf,6,100,d1|d2,wolf_left,\"2,x\",\"1,1,60001,1\"\n"
            "1,2,\"50002,5\",0,10,wolf_src,\"1,200;2,120\",wolf,8,200,d1|d2,wolf_left,\"2,x\",\"1,1,60001,1\"\n"
            "2,0,\"50003,1\",0,20,bear_src,\"1,80\",bear,3,50,d3,bear_left,,\n");
        // Group 10 belongs to transformation 1. COST_NUM is the experience shown as the bar's end,
        // 100 at level 0, and level 2 is the last. Group 20 of transformation 2 has no rows here.
        Store<T_base_transform_up>("TransformUpContainer",
                                   "GROUP_ID,GROUP_LEVEL,CHARACTER_LEVEL,COST_NUM,ITEM_EXP,GEN_PRO\n"
                                   "10,0,20,100,\"60001,10;60002,50\",\"1,10\"\n"
                                   "10,1,30,200,\"60001,10;60002,50\",\"1,20\"\n"
                                   "10,2,40,300,\"60002,50\",\"1,30;2,5\"\n");
        // Four active skills of transformation 1, one level each.
        Store<T_base_transform_skill>("TransformSkillContainer",
                                      "SKILL_ID,BASE_SKILL,TRANSFORM_ID,SKILL_LEVEL,SKILL_POINT,ADD_BATTLE,SKILL_ICON\n"
                                      "601,60,1,1,0,10,z60\n611,61,1,1,0,10,z61\n621,62,1,1,0,10,z62\n"
                                      "631,63,1,1,0,10,z63\n");
        Store<T_base_modelshow>("ModelShowContainer",
                                "ID,UISCALE,BOSS_ROT,BOSS_HEIGHT,BOSS_WITDH\n9001,100,180,0,0\n9002,90,180,0,0\n");
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,hp,1\n2,atk,1\n");
        Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        // A key without a row gives nullopt, not an empty text, so a lookup can tell the two
        // apart.
        common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
            const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
            return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
        });
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1421,50009\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE\n50001,1\n50002,1\n50003,1\n50009,1\n60001,1\n60002,1\n");
        data = PadDataManager::Get<Pad_TransformData>("TransformData");
        ASSERT_NE(data, nullptr);
        data->InitData();
        // The floating messages need a live manager: the template is activated and given one frame
        // before Instance is asked for it.
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        rt.Frames(1);
        tips = UIToolTipManager::Instance();
        ASSERT_NE(tips, nullptr);
    }
    // Runs even when an ASSERT stopped SetUp, hence the check on tipsGo. The hooks that capture
    // the fixture or point into it are cleared here, because they sit in global objects that
    // outlive it.
    void TearDown() override {
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        data = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        common::GameTexts::SetGeneral(nullptr);
        PadDataManager::DisposAll();
        RewardCell::SetServices(savedServices_);
        BagPacks::Renew();
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // The id must be one the table holds, 1 or 2, since the result is a reference.
    Pad_TransformData::TransData& Trans(int32_t id) {
        Pad_TransformData::TransData* t = data->GetTransData(id);
        EXPECT_NE(t, nullptr) << id;
        return *t;
    }
    // Each call adds a separate stack under a fresh id, so two calls with one piece each make a
    // count of two. The id keeps rising when the bag is renewed, so it is not reused within a
    // test.
    void PutInBag(int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = nextBagId_;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(nextBagId_++, item);
    }

    // The panel from the packaged template, shown.
    Pad_Transform* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Overwriting is needed because a test may open the panel more than once.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Transform.json",
                                   packageDir() / "UIPrefabs" / "Pad_Transform.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Captures the log over the opener and the two frames after it; each line at error level
        // or above fails the test.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Transform", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        // The opener reports completion through its callback, which must have run exactly once by
        // now.
        EXPECT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Transform");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Transform>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }

    template <class M>
    std::vector<M> Sent() const {
        // Picks the requests of one message type in the order they were sent and skips the others,
        // so a test need not know what else the panel asks for.
        std::vector<M> out;
        for (const auto& m : sent)
            if (auto* typed = dynamic_cast<const M*>(m.get())) out.push_back(*typed);
        return out;
    }

    RoleInfo role;
    Pad_TransformData* data = nullptr;
    engine::Ref<engine::GameObject> tipsGo;
    UIToolTipManager* tips = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;

private:
    RewardCell::Services savedServices_;
    int32_t nextBagId_ = 1;
};

}  // namespace transformpages_test
