/*
 * Base for the wing fashion tests. SetUp swaps the process-wide hooks the client reads (text
 * language, reward services, outgoing RPC callback, log sink, tips instance) for ones tied to this
 * fixture, and TearDown undoes them. Tests set role and bag directly, run client code, then look
 * at sent and errors through the substring helpers. Several installed lambdas capture the fixture,
 * so they must be removed before it is destroyed. UiRecorder works apart from this: it is
 * registered for its message ids exactly as long as it lives.
 */
#pragma once
// The main role, texts as "group.key", bag counts from a map, the requests the client sends, the
// UI messages the wing and fashion data post, logged errors and the tips layer's last pop tip.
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
#include "common/RewardCell.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace wingfashion {

// Records the UI messages of the given ids in the order they arrive.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    explicit UiRecorder(std::vector<uint16_t> ids) : ids_(std::move(ids)) {
        // Registers with the member because the parameter has already been moved from; the
        // destructor passes the same list, so both calls cover the same ids.
        CorvEventFrame::UIBase::RegistSelf(this, ids_);
    }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        posted.push_back(msg.msgId);
        // The id is recorded for every message, a tip only when Of gives a non-null result.
        if (auto* tip = MainGuiEvents::ShowBottomTip.Of(msg)) bottomTips.emplace_back(tip->Data(), tip->DataTwo());
    }
    std::vector<uint16_t> posted;
    // The main screen's bottom tips, as the main screen reads them.
    std::vector<std::pair<TipsIconType, int32_t>> bottomTips;

private:
    std::vector<uint16_t> ids_;
};

class Fixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // This static state outlives a test, so it is cleared both here and in TearDown.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.level = 30;
        role.CAREER = 1;
        role.sex = 1;
        role.fighterId = "f1";
        PlayerManager::characterInfo = &role;
        // Kept whole for TearDown to restore; the copy below replaces bagCount and leaves the
        // other services as they were.
        savedServices_ = RewardCell::services();
        RewardCell::Services s = savedServices_;
        s.bagCount = [this](int32_t id) -> int64_t {
            // Uses find because operator[] would add an entry; an item missing from the map counts
            // as 0.
            auto it = bag.find(id);
            return it == bag.end() ? 0 : it->second;
        };
        RewardCell::SetServices(s);
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // Type name, a space, then the fields as text, so SentCount can match on either part.
            sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        };
        sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(message);
        });
        tipsObj = engine::GameObject::Create("ToolTipsManager");
        tips = tipsObj->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
    }
    void TearDown() override {
        // Unset before the object is destroyed, so the static instance never points at a dead
        // component.
        UIToolTipManager::SetInstance(nullptr);
        if (tipsObj) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsObj));
        engine::RemoveLogSink(sink_);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        RewardCell::SetServices(savedServices_);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        TimerManager::Main().ClearAll();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    bool Logged(std::string_view part) const {
        for (const std::string& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    size_t SentCount(std::string_view part) const {
        size_t n = 0;
        // Adds one per matching request, even if the text occurs in it twice.
        for (const std::string& s : sent) n += s.find(part) != std::string::npos;
        return n;
    }

    RoleInfo role;
    std::map<int32_t, int64_t> bag;
    std::vector<std::string> sent;
    std::vector<std::string> errors;
    engine::Ref<engine::GameObject> tipsObj;
    UIToolTipManager* tips = nullptr;

private:
    RewardCell::Services savedServices_;
    int sink_ = 0;
};

}  // namespace wingfashion
