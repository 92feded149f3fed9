#pragma once
// Request senders checked without a connection: every request the link hands back unsent is
// captured (class name and bytes), and a table of cases says what each call must put out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "net/ClientHandler.h"
#include "net/NetworkManager.h"

namespace senders {

using Bytes = std::vector<uint8_t>;

struct SentCase {
    const char* what;
    std::function<void()> send;
    const char* className;  // nullptr: nothing may go out
    Bytes expected;
};

class SentRequests : public ::testing::Test {
protected:
    void SetUp() override {
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            names_.push_back(m.GetDescriptor()->name());
            const std::string s = m.SerializeAsString();
            sent_.emplace_back(s.begin(), s.end());
        };
    }
    void TearDown() override { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_; }

    // One call goes out as exactly one request of the case's class and bytes, or not at all.
    void Run(const SentCase& c) {
        SCOPED_TRACE(c.what);
        names_.clear();
        sent_.clear();
        c.send();
        if (c.className == nullptr) {
            EXPECT_TRUE(names_.empty());
            return;
        }
        ASSERT_EQ(names_.size(), 1u);
        EXPECT_EQ(names_[0], c.className);
        EXPECT_EQ(sent_[0], c.expected);
        EXPECT_NE(NetSocket::ClientHandler::GetMsgId(c.className), 0);
    }

    std::function<void(const google::protobuf::Message&)> saved_;
    std::vector<std::string> names_;
    std::vector<Bytes> sent_;
};

}  // namespace senders
