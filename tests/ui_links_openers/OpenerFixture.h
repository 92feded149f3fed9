#pragma once
// The openers over stored tables and a main role, with every UI message of the show requests
// and of the opened panels recorded by its holder's values, the requests sent recorded, and the
// refusals read from the tip manager.
#include <gtest/gtest.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTriggerOpeners.h"
#include "ui/links/UrlTriggerOpenersPost.h"
#include "world/entity/PlayerManager.h"

namespace openers_test {

// A pet of the player in the pet data object.
inline void OwnTestPet(int32_t id, int32_t baseId, int32_t grade) {
    auto pet = std::make_shared<PlayerPetInfo>(baseId);
    pet->fake = false;
    pet->Id = id;
    pet->Grade = grade;
    if (PetData* data = PetData::Get()) data->PetInfos.push_back(pet);
}
inline void ClearTestPets() {
    if (PetData* data = PetData::Get()) data->PetInfos.clear();
}


using namespace UrlTriggerPost;

// One posted message: its id, its holder's kind and its values as numbers.
struct Posted {
    uint16_t id = 0;
    std::string shape;          // "four", "three", "one", "five", "ints", "single", "parts", "buddy", "letter"
    std::vector<int64_t> ints;  // values in order (bools as 0/1), open types as their number
    bool hasDone = false;
    Act done;
};

class Recorder : public CorvEventFrame::KrellBase {
public:
    Recorder() {
        for (uint16_t id = 39004; id <= 41999; ++id) ids_.push_back(id);
        CorvEventFrame::UIBase::RegistSelf(this, ids_);
    }
    ~Recorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        Posted p;
        p.id = msg.msgId;
        if (auto* m = dynamic_cast<FourShow*>(&msg)) {
            p = {msg.msgId, "four", {m->Data(), m->DataTwo(), int64_t(m->DataFour())}, bool(m->DataThree()), m->DataThree()};
        } else if (auto* m3 = dynamic_cast<ThreeShow*>(&msg)) {
            p = {msg.msgId, "three", {m3->Data(), m3->DataTwo()}, bool(m3->DataThree()), m3->DataThree()};
        } else if (auto* m5 = dynamic_cast<FiveShowInt*>(&msg)) {
            p = {msg.msgId, "five", {m5->Data(), m5->DataTwo(), m5->DataThree(), m5->DataFour(), int64_t(m5->DataFive())}};
        } else if (auto* m5a = dynamic_cast<FiveShowAct*>(&msg)) {
            p = {msg.msgId, "five", {m5a->Data(), m5a->DataTwo(), m5a->DataThree(), int64_t(m5a->DataFive())},
                 bool(m5a->DataFour()), m5a->DataFour()};
        } else if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) {
            p = {msg.msgId, "one", {b->Data()}};
        } else if (auto* i1 = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) {
            p = {msg.msgId, "ints", {i1->Data()}};
        } else if (auto* i2 = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg)) {
            p = {msg.msgId, "ints", {i2->Data(), i2->DataTwo()}};
        } else if (auto* i3 = dynamic_cast<MsgThreeParam<int32_t, int32_t, int32_t>*>(&msg)) {
            p = {msg.msgId, "ints", {i3->Data(), i3->DataTwo(), i3->DataThree()}};
        } else if (dynamic_cast<SingleMsg*>(&msg)) {
            p.shape = "single";
        } else if (auto* parts = dynamic_cast<MainGuiParts*>(&msg)) {
            p.shape = "parts";
            p.ints.push_back(parts->Data());
            if (parts->DataTwo())
                for (int v : *parts->DataTwo()) p.ints.push_back(v);
            else
                p.ints.push_back(-99);  // a null list, told apart from an empty one
        } else if (auto* buddy = dynamic_cast<MsgOneParam<msg_buddy>*>(&msg)) {
            p = {msg.msgId, "buddy", {buddy->Data().fcid}};
        } else if (auto* letter = dynamic_cast<MsgOneParam<const Pad_WarLetterData::WarLetter*>*>(&msg)) {
            p = {msg.msgId, "letter", {letter->Data() ? letter->Data()->ChallengeId : 0}};
        } else {
            p.shape = "other";
        }
        posted.push_back(std::move(p));
    }
    std::vector<Posted> posted;

private:
    std::vector<uint16_t> ids_;
};

// A link string cut at "_" with empty pieces kept, as the dispatcher cuts it.
inline Pieces Cut(const std::string& link) {
    Pieces out;
    size_t from = 0;
    for (;;) {
        const size_t at = link.find('_', from);
        out.push_back(link.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

class Openers : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        PadDataManager::DisposAll();
        BagPacks::Renew();
        role.level_(40);
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
    }
    void TearDown() override {
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        StoredTables::TearDown();
    }

    // Runs the opener of a link as the "openui" action hands it over.
    bool Open(const std::string& link, bool needBack = false,
              OpenUiType type = OpenUiType::OPENTYPE_HEADMENU) {
        const Pieces pieces = Cut(link);
        return UrlTriggerOpeners::OpenPanel(pieces.at(1), type, pieces, needBack);
    }
    // The one show request posted, then every follow-up its callback posts.
    std::vector<Posted> RunDone() {
        EXPECT_EQ(rec.posted.size(), 1u);
        if (rec.posted.empty() || !rec.posted[0].done) return {};
        Act done = rec.posted[0].done;
        const size_t from = rec.posted.size();
        done();
        return {rec.posted.begin() + long(from), rec.posted.end()};
    }
    // Runs the frame-counted and delayed timers that are due after the time passes.
    void PassMillis(double ms) {
        rt.clock().AdvanceReal(ms / 1000.0);
        TimerManager::Main().update();
    }

    engine::testing::RuntimeFixture rt;
    Recorder rec;
    RoleInfo role;
    UIToolTipManager tips;
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace openers_test
