/*
 * Shared base for the pet panel tests: it resets the process-wide stores, publishes a role and a
 * few config rows, and records outgoing requests. A test adds its pets with Own, calls Open to
 * build the panel over them, then triggers behaviour with Send, SendInt or direct panel calls.
 * Results are read from the panel itself, from the tips layer or from the recorded messages. Much
 * of this state sits behind global pointers and hooks aimed at the fixture, so TearDown has to
 * undo what SetUp installed.
 */
#pragma once
// The pet panel from its packaged template on a UI root, the registry's pet data object with
// pets a test owns, the role as the live record, texts as "group.key", the requests the client
// sends and the floating messages it shows.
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
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "features/pet/PadPetEvents.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/Pad_Pet.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace petpanel {

// A derived fixture that overrides TearDown must still call this one, after undoing its own hooks,
// or later tests inherit the global state.
class PetPanelFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The stores outlive a single test, so they are cleared here as well as in TearDown;
        // leftovers from another suite then cannot change the result.
        LoadConfigManager::ResetTables();
        engine::Settings::DeleteAll();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.cid = 77;
        role.level = 30;
        // The global points at a member of this fixture, so TearDown must null it before the
        // fixture is destroyed.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // New creates an empty message of the same concrete type and CopyFrom fills it, so the
            // record does not depend on the sender's object and Sent can still recover its type.
            sent.push_back(std::shared_ptr<google::protobuf::Message>(m.New()));
            sent.back()->CopyFrom(m);
        };
        // Order rows 1 to 3 share model style 501; row 4 has style 502 (no model-show row for 503).
        config_tables_test::Store<T_base_pet_order>(
            "PetOrderContainer", "PET_ID,PET_BASE_ID,EQUAL_ORDER,STYLE\n1,10,3,501\n2,10,4,501\n3,20,12,501\n"
                                 "4,30,5,502\n5,40,4,503\n");
        config_tables_test::Store<T_base_modelshow>("ModelShowContainer",
                                                    "ID,UISCALE,BOSS_ROT,BOSS_HEIGHT,BOSS_WITDH\n501,100,180,0,0\n"
                                                    "502,90,180,0,0\n");
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                              "KEY,VALUE\n69,\"10,1;30,2\"\n");
        data = PadDataManager::Get<PetData>("PadPetData");
        ASSERT_NE(data, nullptr);
        // The real tips layer: floating messages and the helper-pet tip.
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        rt.Frames(1);
        tips = UIToolTipManager::Instance();
        ASSERT_NE(tips, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an assertion stops SetUp early, so the tips object may not exist
        // yet.
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        data = nullptr;
        // The hook captures this fixture; left installed, a later send would write into a
        // destroyed object.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // An owned pet: server id, order row, grade, combat power, level and stars.
    PlayerPetPtr Own(int32_t id, int32_t petId, int32_t grade, int32_t compt, int32_t level = 1, int32_t star = 0) {
        auto pet = std::make_shared<PlayerPetInfo>(nullptr);
        pet->Id = id;
        pet->PetId = petId;
        pet->PetBaseId = PetData::GetPetBaseId(petId);
        pet->Grade = grade;
        pet->Compt = compt;
        pet->Level = level;
        pet->StarLevel = star;
        // The list and the caller share one object, so a test can change the returned pet and the
        // panel's data sees it.
        data->PetInfos.push_back(pet);
        return pet;
    }

    // The panel from the packaged template, shown.
    Pad_Pet* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // A fatal assertion needs a void function, so failure is reported as null and callers
        // assert on the result.
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Pet.json",
                                   packageDir() / "UIPrefabs" / "Pad_Pet.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capturing starts before the opener runs, so errors naming the panel during loading fail
        // the test too.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Pet", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("Pad_Pet") != std::string::npos)
                ADD_FAILURE() << l.message;
        EXPECT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Pet");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Pet>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }

    static void Send(PadPetEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        // The message is released as soon as SendMsg returns, so a handler must not keep a pointer
        // to it.
        SingleMsg::Release(m);
    }
    static void SendInt(uint16_t id, int32_t value) {
        auto* m = MsgOneParam<int32_t>::Allocate(id, value);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }

    template <class M>
    std::vector<M> Sent() const {
        // Copies keep sending order within one type. After a successful equip, sent holds two
        // messages while Sent yields one for each request type, so check order across types on
        // sent itself.
        std::vector<M> out;
        for (const auto& m : sent)
            if (auto* typed = dynamic_cast<const M*>(m.get())) out.push_back(*typed);
        return out;
    }

    RoleInfo role;
    PetData* data = nullptr;
    engine::Ref<engine::GameObject> tipsGo;
    UIToolTipManager* tips = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
};

}  // namespace petpanel
