/*
 * Captures what the bag code sends out, so that tests can compare it with expected requests and
 * messages. SendRecorder swaps the network client's send hook for one that serialises each message
 * into a list, and SentOf parses that list back by message name. Its UiRecorder member listens for
 * two UI message ids from construction to destruction. A derived fixture has to call the base
 * SetUp first and the base TearDown last, because the hook points into the fixture and must be put
 * back before it dies.
 */
#pragma once
// The bag store over stored item tables and a main role, with the requests it sends and the
// UI messages it posts recorded; the virtual clock drives its timers.
#include <algorithm>
#include <functional>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config_tables/TableFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_item.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"

namespace baguse_test {

using Bytes = std::vector<uint8_t>;

// The name is the descriptor's short one, without its package, which is the form SentOf compares.
struct Sent {
    std::string name;
    Bytes bytes;
};

// The UI messages of the main screen that the bag posts.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39144, 39200};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // The cast is unchecked, so a 39144 message has to carry exactly these four parameter
        // types; 39200 is only noted by id.
        if (msg.msgId == 39144)
            barActions.push_back(
                static_cast<MsgParams<float, std::string, std::function<void()>, std::string>&>(msg).DataThree());
    }
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    std::vector<uint16_t> ids;
    // The completion actions of the progress bars asked for.
    std::vector<std::function<void()>> barActions;
};

class SendRecorder : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), Bytes(s.begin(), s.end())});
        };
        // A text resolves to its own group and key, so group "a" with key "b" reads "a.b" and no
        // language table is needed.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        common::GameTexts::SetLanguage(nullptr);
        StoredTables::TearDown();
    }
    // The sent messages of one class, parsed.
    template <class M>
    std::vector<M> SentOf() const {
        std::vector<M> out;
        for (const Sent& s : sent)
            if (s.name == M::descriptor()->name()) {
                M m;
                m.ParseFromArray(s.bytes.data(), int(s.bytes.size()));
                out.push_back(m);
            }
        return out;
    }
    // The values in each row have to follow the column order of the header.
    static void Items(const std::string& header, const std::string& rows) {
        config_tables_test::Store<T_base_item>("ItemContainer", header + "\n" + rows);
    }
    static void Constants(const std::string& rows) {
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n" + rows);
    }

    // Declared before the recorder, so the runtime is built before it registers and outlives its
    // unregistering.
    engine::testing::RuntimeFixture rt;
    UiRecorder ui;
    std::vector<Sent> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace baguse_test
