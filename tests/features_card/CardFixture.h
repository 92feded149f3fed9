/*
 * Routes what the card data object reads and sends through members of the fixture: a test fills
 * counts and cells as input, then reads sent, sentBytes and errors as output. SetUp resets shared
 * tables and data objects, installs the hooks and only then fetches the card object; TearDown
 * takes the hooks out again, because they capture the fixture and sit in statics that outlive it.
 * UiRecorder works separately, listening from its construction to its destruction.
 */
#pragma once
// The main role, texts as "group.key" (the two tips with their arguments), bag cells and counts,
// the requests the client sends, the UI messages posted, logged errors and the tips' last pop.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/card/Pad_CardData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace cardtest {

// The UI messages of the given ids in arrival order.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // Registration must read ids_, since the parameter has already been moved from.
    explicit UiRecorder(std::vector<uint16_t> ids) : ids_(std::move(ids)) { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;

private:
    std::vector<uint16_t> ids_;
};

class Fixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // These two texts keep their placeholders so that the arguments a caller formats in stay
        // visible; the plain key form would drop them.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "card" && k == "lvluptip") return std::string("level {0} points {1}");
            if (g == "card" && k == "getcardexp") return std::string("exp +{0}");
            return std::string(g) + "." + std::string(k);
        });
        role.level = 30;
        role.sex = 1;
        role.CAREER = 2;
        role.cid = 9001;
        PlayerManager::characterInfo = &role;
        // Hands out the address of the member, so cells added after SetUp are seen too.
        Pad_CardData::BagItems = [this]() -> const Pad_CardData::ItemPack* { return &cells; };
        Pad_CardData::ItemNum = [this](int32_t id) -> int64_t {
            // An id without an entry counts as 0, and find keeps the lookup from inserting one.
            auto it = counts.find(id);
            return it == counts.end() ? 0 : it->second;
        };
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // Both lists grow together, so the same index gives a message's type name, package
            // included, and its bytes.
            sent.push_back(m.GetTypeName());
            sentBytes.push_back(m.SerializeAsString());
        };
        sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(message);
        });
        tipsObj = engine::GameObject::Create("ToolTipsManager");
        tips = tipsObj->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        card = PadDataManager::Get<Pad_CardData>("CardData");
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_NE(card, nullptr);
    }
    void TearDown() override {
        // Cleared before the object is destroyed, so the static never points at a dead component.
        UIToolTipManager::SetInstance(nullptr);
        if (tipsObj) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsObj));
        engine::RemoveLogSink(sink_);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        Pad_CardData::BagItems = nullptr;
        Pad_CardData::ItemNum = nullptr;
        // The role is a fixture member, so the static pointer would dangle after the test.
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // A bag cell holding one item of the id (its row from the item table when stored).
    void AddCell(int32_t bagId, int32_t itemId) {
        auto item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = bagId;
        cells.Set(bagId, item);
    }
    // Matches a substring of any error so far; an empty part is true once anything was logged.
    bool Logged(std::string_view part) const {
        for (const std::string& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    RoleInfo role;
    Pad_CardData* card = nullptr;
    std::map<int32_t, int64_t> counts;
    Pad_CardData::ItemPack cells;
    std::vector<std::string> sent, sentBytes;
    std::vector<std::string> errors;
    engine::Ref<engine::GameObject> tipsObj;
    // Non-owning; the component belongs to tipsObj.
    UIToolTipManager* tips = nullptr;

private:
    int sink_ = 0;
};

}  // namespace cardtest
