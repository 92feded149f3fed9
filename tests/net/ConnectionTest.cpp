// A connection that is not open: a write gives the link up and reports the error, in that
// order, and queues nothing.
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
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

// A socket the platform refuses at the start of a connect fails the start on the caller's
// thread, inside the call: the error first, then the failure callback; the link stays down.
#if defined(__SANITIZE_ADDRESS__)
#define CORV_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORV_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef CORV_UNDER_ADDRESS_SANITIZER
#define CORV_UNDER_ADDRESS_SANITIZER 0
#endif

TEST(Connection, ARefusedSocketFailsTheStartOnTheCallersThread) {
#if CORV_UNDER_ADDRESS_SANITIZER
    // The sanitizer runtime opens descriptors of its own as it reports, so it cannot run with none left.
    GTEST_SKIP() << "no descriptor to spare under the address sanitizer";
#endif
    auto conn = Connection::Create();
    std::vector<std::string> events;
    Connection::Callbacks cb;
    cb.OnError = [&events](eNetworkErrorCode code, const std::string& text) {
        events.push_back("error " + std::to_string(int(code)) + " " + text);
    };
    conn->SetCallbacks(std::move(cb));
    std::atomic<int> failures = 0, successes = 0;
    std::thread::id failedOn;
    // No descriptor left for a new socket: the process may open no more files.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    size_t open = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
    rlimit tight = saved;
    tight.rlim_cur = open - 1;  // the directory's own descriptor is closed again
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    conn->BeginConnectTcp("127.0.0.1", 9, [&] { ++successes; }, [&] {
        ++failures;
        failedOn = std::this_thread::get_id();
    });
    const int failedInCall = failures.load();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(failedInCall, 1) << "failed inside the call";
    EXPECT_EQ(failedOn, std::this_thread::get_id());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error 0  Connect Error:  ", 0), 0u) << events[0];
    EXPECT_EQ(successes.load(), 0);
    EXPECT_FALSE(conn->isConnected());
    conn->Dispose();
}
