#pragma once
// The main role in place, requests captured unsent, UI messages recorded, and a registered
// handler run from the bytes of a message as the dispatcher would.
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "features/role/RoleInfo.h"
#include "net/MessageHandler.h"
#include "protocol_msgs/SentRequests.h"
#include "world/entity/PlayerManager.h"

namespace roledaily {

// One received UI message: id and, for int holders, their values.
struct UiMsg {
    uint16_t id;
    std::vector<int> values;
    bool operator==(const UiMsg&) const = default;
};

class UiRecorder : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        UiMsg m{msg.msgId, {}};
        if (auto* one = dynamic_cast<MsgOneParam<int>*>(&msg)) m.values = {one->Data()};
        if (auto* two = dynamic_cast<MsgTwoParam<int, int>*>(&msg)) m.values = {two->Data(), two->DataTwo()};
        got.push_back(m);
    }
    std::vector<UiMsg> got;
};

class RoleDaily : public senders::SentRequests {
protected:
    // The UI ids these handlers post.
    static constexpr uint16_t kIds[] = {39154, 39171, 39739, 39740, 39741, 39742, 40138, 40139};

    void SetUp() override {
        SentRequests::SetUp();
        PlayerManager::characterInfo = &role;
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        PlayerManager::characterInfo = nullptr;
        SentRequests::TearDown();
    }
    // The registered handler of id, built from msg's bytes and run.
    static void Apply(int32_t id, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    void ClearSeen() {
        ui.got.clear();
        names_.clear();
        sent_.clear();
    }

    RoleInfo role;
    UiRecorder ui;
};

}  // namespace roledaily
