/*
 * Gives tests a fixture over the stored config tables that records three kinds of output: UI
 * message ids in ui, outgoing requests in sent and error lines in errors. SetUp puts capturing
 * versions in place of the client's send delegate and the text lookup and adds a log sink;
 * TearDown takes them out before the base class tears down. The send delegate and the sink capture
 * this, so neither may outlive the fixture.
 */
#pragma once
// Stored tables, the UI messages posted and the requests sent, for the elf-predict, chapter and
// activity-points tests.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace tutmisc {

class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // Constructor and destructor share this array, so a new id is registered and dropped without a
    // second edit.
    static constexpr uint16_t kIds[] = {39043, 39229, 39823, 40236};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    std::vector<uint16_t> ids;
};

class Fixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // The old delegate is replaced, not wrapped: a request ends up in sent as message name and
        // serialized bytes, and savedSend_ is not called.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        sink_ = engine::AddLogSink([this](engine::LogLevel l, std::string_view m, std::string_view) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::RemoveLogSink(sink_);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // Matches a substring of any error since SetUp; nothing in the fixture empties the list
    // between steps.
    bool Logged(std::string_view part) const {
        for (const std::string& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before ui, so the runtime is built first and destroyed after the recorder has
    // unregistered.
    engine::testing::RuntimeFixture rt;
    UiRecorder ui;
    std::vector<std::pair<std::string, std::string>> sent;
    std::vector<std::string> errors;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    int sink_ = 0;
};

}  // namespace tutmisc
