// Stopping the network at exit: disposed connections are closed before the I/O thread goes,
// no link callback runs once it has gone, and a connection left open cannot hang the stop.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <gtest/gtest.h>

#include "net/ClientHandler.h"
#include "net/Connection.h"
#include "net/IMessageHandler.h"
#include "net/NetIoThread.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"

using namespace NetSocket;
using namespace std::chrono_literals;

namespace {

constexpr int32_t kHeartBeatReply = 4022;

// Frames keep coming from the server while the test stops the client.
class Flood {
public:
    explicit Flood(peers::GameServerStandIn& server)
        : thread_([this, &server] {
              Com::Message::S_HEARTBEAT_CHECK beat;
              beat.set_servertime(1767225600000LL);
              while (!stop_) {
                  for (int i = 0; i < 20; ++i) server.SendMessage(kHeartBeatReply, beat);
                  std::this_thread::sleep_for(1ms);  // pacing of the peer, real time
              }
          }) {}
    ~Flood() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Signal {
    std::mutex mutex;
    std::condition_variable cv;
    bool raised = false;
    void Raise() {
        std::lock_guard lock(mutex);
        raised = true;
        cv.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 5s, [this] { return raised; });
    }
};

std::shared_ptr<Connection> ConnectedConnection(peers::GameServerStandIn& server, Signal& connected) {
    auto conn = Connection::Create();
    Connection::Callbacks cb;
    cb.OnConnect = [&connected] { connected.Raise(); };
    conn->SetCallbacks(std::move(cb));
    conn->Connect("127.0.0.1", server.port());
    return conn;
}

}  // namespace

TEST(NetShutdown, ADisposedConnectionIsClosedBeforeTheThreadStops) {
    peers::GameServerStandIn server;
    Signal connected;
    auto conn = ConnectedConnection(server, connected);
    ASSERT_TRUE(connected.Wait());
    ASSERT_TRUE(server.WaitForAccepts(1));
    {
        Flood flood(server);
        // The I/O thread is busy when the stop begins, so the close is still queued then.
        Signal gate;
        asio::post(NetIoThread::Context(), [&gate] { gate.Wait(); });
        conn->Dispose();
        std::thread opener([&gate] {
            std::this_thread::sleep_for(50ms);
            gate.Raise();
        });
        NetIoThread::Shutdown();
        opener.join();
    }
    // The close ran although the test still holds the connection, and dropping it afterwards
    // touches no stopped thread.
    EXPECT_TRUE(server.WaitForClientGone(2s));
    conn.reset();
}

TEST(NetShutdown, AConnectionLeftOpenDoesNotHangTheStop) {
    peers::GameServerStandIn server;
    Signal connected;
    {
        auto conn = ConnectedConnection(server, connected);
        ASSERT_TRUE(connected.Wait());
        ASSERT_TRUE(server.WaitForAccepts(1));
    }
    Flood flood(server);
    const auto start = std::chrono::steady_clock::now();
    NetIoThread::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST(NetShutdown, NoLinkCallbackRunsAfterTheNetworkIsShutDown) {
    ClientHandler::InitMsgIdMaps();
    peers::GameServerStandIn server;
    auto& client = NetworkManager::ClientHandle();
    Signal connected;
    std::atomic<int> frames{0};
    std::atomic<bool> stopped{false}, lateCallback{false};
    client.onClientConnected = [&] { connected.Raise(); };
    client.OnClientReceiveRpcData = [&](std::unique_ptr<IMessageHandler>) {
        if (stopped) lateCallback = true;
        ++frames;
    };
    client.onClientDisconnect = [&] {
        if (stopped) lateCallback = true;
    };
    client.Connect("127.0.0.1", server.port(), "sign", 77, "site");
    ASSERT_TRUE(connected.Wait());
    ASSERT_TRUE(server.WaitForAccepts(1));
    {
        Flood flood(server);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (frames < 100 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_GE(frames, 100);
        NetworkManager::ShutdownNetwork();
        stopped = true;
        EXPECT_FALSE(client.IsConnected());
        EXPECT_TRUE(server.WaitForClientGone(2s));
    }
    EXPECT_FALSE(lateCallback);
    client.onClientConnected = nullptr;
    client.OnClientReceiveRpcData = nullptr;
    client.onClientDisconnect = nullptr;
}
