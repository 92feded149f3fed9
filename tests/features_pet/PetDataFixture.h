/*
 * Gives the pet tests a closed world: SetUp swaps the globals the pet code reaches for objects
 * held by the fixture, and TearDown undoes this before those objects go away. A test adds pets
 * with Own, calls the pet data, and then reads what came out in two places, the posts of the
 * recorder and the lines in sent. Settings go to a temporary folder, and time comes from the clock
 * of the test runtime. The tables are stored last in SetUp, through a virtual method that a
 * derived fixture can replace.
 */
#pragma once
// A fresh pet data object over small pet tables, the role as the live record, a recorder of the
// pet UI messages (with their pet or bool payloads), a recorder of the requests sent, and a fake
// obtained-model display in the tip manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <unistd.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_home.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config_tables/TableFixture.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace pettest {

// The obtained-model display as the tip manager reaches it.
class FakeGetPet : public engine::Behaviour, public GetPetTipCalls {
public:
    // Records the call and keeps the closing callback without running it, so a test decides when
    // the display closes by calling done itself.
    void Show(int m, bool isShow, const std::string& scene, std::function<void()> d) override {
        shows.push_back({m, isShow, scene});
        done = std::move(d);
    }
    struct ShowCall {
        int model;
        bool shown;
        std::string scene;
        // Lets a test compare a whole call, or a list of calls, with one EXPECT_EQ.
        bool operator==(const ShowCall&) const = default;
    };
    std::vector<ShowCall> shows;
    std::function<void()> done;
};

// One posted UI message: its id, and its pet or bool payload when it has one.
struct Posted {
    uint16_t id = 0;
    PlayerPetPtr pet;
    std::optional<bool> flag;
};

// Extends the stored-table fixture, so its own SetUp comes after the base one and its TearDown
// ends with the base one.
class PetDataFixture : public config_tables_test::StoredTables {
protected:
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<Posted> posts;
        // The payload type is found by trying casts. A cast that does not fit gives null and
        // leaves its field alone, so a message with some other payload is still recorded, with a
        // null pet and an empty flag. Of the two-value message just the bool is kept.
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            Posted p{m.msgId, nullptr, std::nullopt};
            if (auto* one = dynamic_cast<MsgOneParam<PlayerPetPtr>*>(&m)) p.pet = one->Data();
            if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&m)) p.flag = b->Data();
            if (auto* two = dynamic_cast<MsgTwoParam<bool, int32_t>*>(&m)) p.flag = two->Data();
            posts.push_back(p);
        }
    };

    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        // The process id in the name keeps test processes that run side by side out of each
        // other's settings.
        dataDir_ = std::filesystem::temp_directory_path() / ("pet_data_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        // Reloaded after the folder has changed, so that the settings in memory belong to the new
        // folder, and then emptied so that no key is left from an earlier test.
        engine::Settings::Reload();
        engine::Settings::DeleteAll();
        role.fighterId = "F77";
        PlayerManager::characterInfo = &role;
        // Drops data objects kept from an earlier test, so that the pet data starts fresh.
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // Kept so that TearDown can put back the handler that was there before. The replacement
        // captures this and must not outlive the fixture.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // One line per request, the message name, a space and the fields, such as "C_PET_PUTON
            // Type: 1 ID: 9". Tests compare these lines as text.
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Tables();
    }
    // First unhooks the handler, the recorder and the role from the globals, then drops the cached
    // data, and after that ends the runtime and removes the folder.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        engine::Settings::DeleteAll();
        runtime_.reset();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not break the rest of the teardown.
        std::filesystem::remove_all(dataDir_, ec);
        StoredTables::TearDown();
    }

    // The evolution chain 103 (grade 1) -> 204 or 205 (grade 2, weights 300 and 700) -> 305
    // (grade 4), one level row and two star rows of 305, two home levels, the loft tiers.
    virtual void Tables() {
        using config_tables_test::Store;
        // PRO lists attribute and value pairs: "1,10;2,5" gives attribute 1 a value of 10 and
        // attribute 2 a value of 5. UP_ID names the kind one step earlier, so 305 leads to 204 and
        // 204 to 103.
        Store<T_base_pet_order>("PetOrderContainer",
                                "PET_ID,PET_BASE_ID,TYPE,ORDER_LEVEL,EQUAL_ORDER,UP_ID,LEVEL_RATE,PRO,STYLE\n"
                                "1031,103,1,1,1,0,0,\"1,10;2,5\",9001\n"
                                "2041,204,1,0,2,103,300,\"1,40\",9002\n"
                                "2051,205,1,0,2,103,700,\"1,50\",9004\n"
                                "3051,305,2,0,4,204,1000,\"1,100;2,8\",9003\n"
                                "3052,305,3,1,4,204,0,\"1,110\",9003\n");
        Store<T_base_pet_level>("PetLevelContainer", "LEVEL_ID,PET_BASE_ID,LEVEL,PRO\n1,305,1,\"1,20;3,7\"\n");
        // Row 1 is star 0 and row 2 is star 1, so a pet's star id and its star level differ by one
        // here.
        Store<T_base_pet_star>("PetStarContainer",
                               "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO,UNIVERSAL_ITEM_ID\n"
                               "1,305,0,,\"1,30\",0\n2,305,1,\"7002,3\",\"1,60;4,2\",7100\n");
        // HOME_MU is a rate per mille: 155 is shown as 15.5%.
        Store<T_base_pet_home>("PetHomeContainer",
                               "HOME_ID,HOME_LEVEL,HOME_NUM,HOME_MU,NEED_LEVEL,COST_ITEM,NEED_PET_NUM\n"
                               "1,1,2,155,0,,0\n2,2,3,150,40,\"7003,2\",2\n");
        // Each tier is total stars, then boxes: 10 stars open one box, 30 open two and 60 open
        // three.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n69,\"10,1;30,2;60,3\"\n");
        // These two ids are the whole item table, so a test can use another number as an unknown
        // item.
        Store<T_base_item>("ItemContainer", "ITEM_ID\n1801\n1802\n");
    }

    PetData& Data() {
        PetData* d = PetData::Get();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // An owned pet as the server sends it, added to the pets.
    PlayerPetPtr Own(int32_t id, int32_t petId, int32_t baseId, int32_t star = 0, int32_t level = 1) {
        Com::Message::PlayerPetMessage m;
        m.set_id(id);
        m.set_petid(petId);
        m.set_petbaseid(baseId);
        m.set_starlevel(star);
        m.set_level(level);
        auto pet = std::make_shared<PlayerPetInfo>(&m);
        // The list and the caller share one pet, so a field a test changes through the returned
        // pointer is seen by the pet data too.
        Data().PetInfos.push_back(pet);
        return pet;
    }
    std::vector<uint16_t> Ids() const {
        std::vector<uint16_t> out;
        for (const Posted& p : ui.posts) out.push_back(p.id);
        return out;
    }
    engine::Ref<FakeGetPet> InstallGetPetDisplay() {
        auto managerGo = engine::GameObject::Create("ToolTipsManager");
        // Switched off before the manager component is added, so the component joins an inactive
        // object.
        managerGo->SetActive(false);
        auto tips = managerGo->AddComponent<UIToolTipManager>();
        auto display = engine::GameObject::Create("TooltipGetPet")->AddComponent<FakeGetPet>();
        tips->TooltipGetPet = display;
        UIToolTipManager::SetInstance(tips.get());
        return display;
    }

    // The recorder hears just these messages. A test that expects another id, or wants to prove
    // that it is not posted, must add it here first. The same list is used to register and to
    // unregister.
    static constexpr uint16_t kIds[] = {
        39792, 39793, 39794, 39795, 39796, 39797, 39798, 39799, 39806, 39818, 39134, 39208, 39215,
    };

    engine::VirtualClock& Clock() { return runtime_->clock(); }

    // The global character record points at this object, so a test changes the live role by
    // writing to its fields.
    RoleInfo role;
    Recorder ui;
    std::vector<std::string> sent;

private:
    // Behind a pointer so that the runtime starts in SetUp and ends inside TearDown, not with the
    // fixture object.
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    std::filesystem::path dataDir_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace pettest
