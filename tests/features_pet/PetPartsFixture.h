#pragma once
// The registry's pet data object on small tables, with the role's fixture around it: the real tips
// layer, spies on the floating messages and the requests sent (in `calls`), the pet UI messages
// recorded (in `posted`), texts as "group.key" unless a test names them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "ui/PadDataManager.h"

namespace pettest {

class PetPartsFixture : public roletest::RoleFixture {
protected:
    struct PetRecorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        std::vector<PlayerPetPtr> pets;  // the pet of each message that carries one
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            ids.push_back(m.msgId);
            if (auto* one = dynamic_cast<MsgOneParam<PlayerPetPtr>*>(&m)) pets.push_back(one->Data());
        }
    };

    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        for (uint16_t id = kFirstId; id <= kLastId; ++id) ids_.push_back(id);
        CorvEventFrame::UIBase::RegistSelf(&posted, ids_);
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            auto it = texts.find(std::string(g) + "." + std::string(k));
            return it != texts.end() ? it->second : std::string(g) + "." + std::string(k);
        });
        role.level = 30;
        PadDataManager::DisposAll();
        // The registry's object: the records' previews ask it too.
        data = PadDataManager::Get<PetData>("PadPetData");
        ASSERT_NE(data, nullptr);
        calls.clear();
    }
    void TearDown() override {
        data = nullptr;
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::UnRegistSelf(&posted, ids_);
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // An owned pet of the given server id, kind, order row and grade.
    PlayerPetPtr Own(int32_t id, int32_t baseId, int32_t petId = 0, int32_t grade = 4, int32_t zz = 0) {
        Com::Message::PlayerPetMessage msg;
        msg.set_id(id);
        msg.set_petbaseid(baseId);
        msg.set_petid(petId);
        msg.set_zzlevel(zz);
        auto pet = std::make_shared<PlayerPetInfo>(&msg);
        pet->Grade = grade;
        data->PetInfos.push_back(pet);
        return pet;
    }
    // Server time in seconds.
    static void Now(int64_t seconds) { TimerManager::Main().SetServerTime(seconds * 1000); }

    static constexpr uint16_t kFirstId = 39790;
    static constexpr uint16_t kLastId = 39821;

    std::map<std::string, std::string> texts;
    PetData* data = nullptr;
    PetRecorder posted;

private:
    std::vector<uint16_t> ids_;
};

}  // namespace pettest
