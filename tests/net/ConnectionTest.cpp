// A connection that is not open: a write gives the link up and reports the error, in that
// order, and queues nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/Connection.h"

using namespace NetSocket;

TEST(Connection, AWriteWhileDownReportsTheLossThenTheWriteError) {
    auto conn = Connection::Create();
    std::vector<std::string> events;
    Connection::Callbacks cb;
    cb.OnDisconnect = [&events] { events.push_back("disconnect"); };
    cb.OnError = [&events](eNetworkErrorCode code, const std::string& text) {
        events.push_back("error " + std::to_string(int(code)) + " " + text);
    };
    conn->SetCallbacks(std::move(cb));
    const std::vector<uint8_t> bytes{1, 2, 3};
    conn->Write(bytes);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "disconnect");
    EXPECT_EQ(events[1].rfind("error 5 Write exMsg on connection: ", 0), 0u) << events[1];
    EXPECT_EQ(conn->QueuedBuffers(), 0u);
    EXPECT_FALSE(conn->isConnected());
    conn->Dispose();
}
