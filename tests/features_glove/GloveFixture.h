/*
 * Builds a small client around the gauntlet data object and records what that object does. Tests
 * put their input into the role, the item counts and the bag cells, then read the sent messages,
 * logged errors and pop tips. The role pointer, services, hooks and tables are shared by the whole
 * process, and several of them refer to the fixture's own members, so SetUp installs them and
 * TearDown takes them out again. The UI message recorder is separate: a test creates one for the
 * ids it wants to follow.
 */
#pragma once
// The main role, texts as "group.key" (the talent-point text with its argument), bag cells and
// counts, the requests the client sends, the UI messages the gauntlet data posts with their
// payloads, logged errors and the tips layer's last pop tip.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace glovetest {

// The UI messages of the given ids in arrival order, with an int or bool payload as an int
// (-1 without one).
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // Registers with the member, since the parameter is already moved from. The destructor
    // unregisters the same list, so ids_ must not change in between.
    explicit UiRecorder(std::vector<uint16_t> ids) : ids_(std::move(ids)) { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    // Adds one entry to each list per message, so posted[i] and payloads[i] belong together.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        posted.push_back(msg.msgId);
        // Stays -1 for a payload of another type too, and an int payload of -1 looks the same as
        // none.
        int payload = -1;
        if (auto* i = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) payload = i->Data();
        if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) payload = b->Data() ? 1 : 0;
        payloads.push_back(payload);
    }
    std::vector<uint16_t> posted;
    std::vector<int> payloads;

private:
    std::vector<uint16_t> ids_;
};

class Fixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and data objects are cleared here as well as in TearDown, so nothing left by an
        // earlier test in the process is seen.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // Keeps the {0} placeholder, so a test can see the number filled in.
            if (g == "glove_upgrade" && k == "getSkillPoint") return std::string("points+{0}");
            return std::string(g) + "." + std::string(k);
        });
        role.level = 30;
        role.cid = 9001;
        role.fighterId = "f1";
        PlayerManager::characterInfo = &role;
        // Only bagCount is replaced in the copy; the saved set goes back in TearDown.
        savedServices_ = RewardCell::services();
        RewardCell::Services s = savedServices_;
        s.bagCount = [this](int32_t id) -> int64_t {
            // Uses find rather than operator[], so asking for an unknown item gives 0 without
            // adding an entry to counts.
            auto it = counts.find(id);
            return it == counts.end() ? 0 : it->second;
        };
        RewardCell::SetServices(s);
        // Hands out the address of the member, so cells a test adds later are seen without setting
        // the hook again.
        Pad_GloveData::BagItems = [this]() -> const Pad_GloveData::ItemPack* { return &cells; };
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Name and bytes are stored together: sentBytes[i] can be parsed as the message type named
        // in sent[i].
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
            sentBytes.push_back(m.SerializeAsString());
        };
        sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(message);
        });
        tipsObj = engine::GameObject::Create("ToolTipsManager");
        // A plain pointer into the component; tipsObj keeps the object that owns it.
        tips = tipsObj->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        glove = PadDataManager::Get<Pad_GloveData>("GloveData");
        ASSERT_NE(glove, nullptr);
    }
    void TearDown() override {
        // Cleared before the object is destroyed, so the instance never points to a dead
        // component.
        UIToolTipManager::SetInstance(nullptr);
        if (tipsObj) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsObj));
        engine::RemoveLogSink(sink_);
        // This hook and the next two capture the fixture and would outlive it if left in place.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        Pad_GloveData::BagItems = nullptr;
        RewardCell::SetServices(savedServices_);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // A bag cell holding one item of the id (its row from the item table when stored).
    void AddCell(int32_t bagId, int32_t itemId) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        // The item carries the same id as its key in the pack; requests name a stack by this bag
        // id, not by the item id.
        item->PlayerBackpackID = bagId;
        cells.Set(bagId, item);
    }
    // Matches any part of a message, so a short text may also hit an unrelated error.
    bool Logged(std::string_view part) const {
        for (const std::string& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    // Takes the full protobuf name, such as "Com.Message.C_QUANTAO_INLAY"; a partial name counts
    // nothing.
    size_t SentCount(std::string_view type) const {
        size_t n = 0;
        for (const std::string& s : sent) n += s == type;
        return n;
    }

    RoleInfo role;
    Pad_GloveData* glove = nullptr;
    // Keyed by item id and not linked to cells: AddCell leaves it alone, so a test needing both
    // sets both.
    std::map<int32_t, int64_t> counts;
    Pad_GloveData::ItemPack cells;
    std::vector<std::string> sent, sentBytes;
    std::vector<std::string> errors;
    engine::Ref<engine::GameObject> tipsObj;
    UIToolTipManager* tips = nullptr;

private:
    RewardCell::Services savedServices_;
    int sink_ = 0;
};

}  // namespace glovetest
