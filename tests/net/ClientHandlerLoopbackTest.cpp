// The client handler and connection against the game-server stand-in over loopback.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/UpkeepHandlers.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"

using namespace NetSocket;
using namespace std::chrono_literals;
using V = std::vector<uint8_t>;

namespace {

// What the handler reported, from whichever thread.
struct Events {
    // Guards the log and the three lists below. Callbacks can arrive on another thread while the
    // test thread waits or reads, so both sides hold this lock.
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<IMessageHandler>> handlers;
    // Entry i is the thread that delivered handlers[i]. Both lists grow under one lock, so their
    // indexes stay matched.
    std::vector<std::thread::id> handlerThreads;
    std::vector<int32_t> keptIds;

    void Add(std::string e) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(e));
        cv.notify_all();
    }
    // Searches the whole log under the lock, so an event that came before the call ends the wait
    // at once and no wake-up can be missed. Returns false if the time runs out first.
    bool WaitFor(const std::string& e, std::chrono::milliseconds t = 5s) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, t, [&] { return std::find(log.begin(), log.end(), e) != log.end(); });
    }
    // Waits for a running total of at least n. Clear leaves the handlers alone, so a second wait
    // in the same test must count the earlier ones too.
    bool WaitHandlers(size_t n, std::chrono::milliseconds t = 5s) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, t, [&] { return handlers.size() >= n; });
    }
    // Empties the log only; handlers, their threads and the kept ids stay.
    void Clear() {
        std::lock_guard lock(mutex);
        log.clear();
    }
    size_t Count(const std::string& e) {
        std::lock_guard lock(mutex);
        return size_t(std::count(log.begin(), log.end(), e));
    }
};

class ClientLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        ClientHandler::InitMsgIdMaps();
        client.onClientConnected = [this] { events.Add("connected"); };
        client.OnClientConnectFailed = [this] { events.Add("connectFailed"); };
        client.onClientDisconnect = [this] { events.Add("disconnected"); };
        // The handler arrives by unique_ptr and is moved into the events, which then own it until
        // the fixture goes.
        client.OnClientReceiveRpcData = [this](std::unique_ptr<IMessageHandler> h) {
            std::lock_guard lock(events.mutex);
            events.handlers.push_back(std::move(h));
            events.handlerThreads.push_back(std::this_thread::get_id());
            events.cv.notify_all();
        };
        // Keeps just the message id, found through the descriptor's name, so nothing refers to the
        // message once the callback returns.
        client.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::lock_guard lock(events.mutex);
            events.keptIds.push_back(ClientHandler::GetMsgId(m.GetDescriptor()->name()));
        };
    }
    void ConnectNow() {
        // Read before Connect: taken afterwards, the count might already include this client, and
        // the wait below would then ask for one accept too many. A relative count also lets one
        // test connect several times.
        const size_t accepted = server.Accepted();
        client.Connect("127.0.0.1", server.port(), "sign", 77, "site");
        ASSERT_TRUE(events.WaitFor("connected"));
        ASSERT_TRUE(server.WaitForAccepts(accepted + 1));  // the server acts on this client
    }

    // Members are destroyed in reverse order, so the client goes first, while the events its
    // callbacks write to and the server it talks to still exist.
    peers::GameServerStandIn server;
    Events events;
    ClientHandler client;
};

}  // namespace

TEST_F(ClientLoopback, FramesGoOutByteForByte) {
    ConnectNow();
    client.Send(Com::Message::C_HEARTBEAT_CHECK());  // empty message: length 4, id, no payload
    Com::Message::C_UPDATE_GAME_STEP step;
    step.set_gamestep(20);
    client.Send(step);
    Com::Message::C_GM_COMMAND gm;
    gm.set_command("abcdefgh");  // 10-byte payload: its first group is scrambled
    client.Send(gm);
    ASSERT_TRUE(server.WaitForFrames(3));
    // The length field counts the id and the payload but not itself: 4 + 2 = 6 for the step and 4
    // + 10 = 14 for the command. In the command's payload, byte 1 (0x08) and byte 5 ('d') change
    // places, and the byte that lands on position 1 is inverted. Bytes 8 and 9 begin a second
    // group too short to be changed.
    const V expected{0, 0, 0, 4, 0, 0, 0x0F, 0xB5,                  // 4021
                     0, 0, 0, 6, 0, 0, 0x1D, 0xB1, 0x08, 0x14,      // 7601, GameStep 20
                     0, 0, 0, 14, 0, 1, 0x5F, 0x91,                 // 90001
                     0x0A, uint8_t(~'d'), 'a', 'b', 'c', 0x08, 'e', 'f', 'g', 'h'};
    EXPECT_EQ(server.RawReceived(), expected);
    // Unlike the raw bytes above, these payloads have been unscrambled, so they parse directly.
    const auto frames = server.Received();
    ASSERT_EQ(frames.size(), 3u);
    Com::Message::C_GM_COMMAND back;
    ASSERT_TRUE(back.ParseFromArray(frames[2].payload.data(), int(frames[2].payload.size())));
    EXPECT_EQ(back.command(), "abcdefgh");
}

// A text goes out as one byte per character, the low eight bits of each: these characters
// make exactly the eight bytes of an empty heartbeat frame, which their UTF-8 bytes do not.
TEST_F(ClientLoopback, TextIsSentAsTheLowByteOfEachCharacter) {
    ConnectNow();
    // The low bytes are 00 00 00 04 00 00 0F B5. In UTF-8 the same text would take 17 bytes.
    client.SendText("\u0100\u4e00\u0200\u0104\u0300\u0400\u010f\u00b5");
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.RawReceived(), (V{0, 0, 0, 4, 0, 0, 0x0F, 0xB5}));
}

TEST_F(ClientLoopback, ManySendsKeepTheirOrder) {
    ConnectNow();
    for (int i = 1; i <= 300; ++i) {
        Com::Message::C_UPDATE_GAME_STEP m;
        m.set_gamestep(i);
        client.Send(m);
    }
    ASSERT_TRUE(server.WaitForFrames(300));
    const auto frames = server.Received();
    // Steps count from 1 and frames from 0, so frame i - 1 must carry step i; a lost, repeated or
    // swapped frame shows at the first mismatch.
    for (int i = 1; i <= 300; ++i) {
        Com::Message::C_UPDATE_GAME_STEP m;
        ASSERT_TRUE(m.ParseFromArray(frames[size_t(i - 1)].payload.data(), int(frames[size_t(i - 1)].payload.size())));
        ASSERT_EQ(m.gamestep(), i);
    }
}

// Two threads send at once: each thread's frames reach the server in its order, whole, and
// every frame is reported written as its three pieces (length, id, payload).
TEST_F(ClientLoopback, SendsFromTwoThreadsKeepEachOrderAndArePiecesOfThree) {
    std::mutex piecesMutex;
    std::vector<size_t> pieces;
    // Set before connecting, so the pieces of the first frame are counted too.
    client.onClientDataWrite = [&](std::span<const uint8_t> bytes) {
        std::lock_guard lock(piecesMutex);
        pieces.push_back(bytes.size());
    };
    ConnectNow();
    constexpr int kEach = 2000;
    // The base keeps the two ranges apart, 1 to 2000 and 100001 to 102000, so a step's value tells
    // which thread sent it.
    const auto sender = [this](int base) {
        for (int i = 1; i <= kEach; ++i) {
            Com::Message::C_UPDATE_GAME_STEP m;
            m.set_gamestep(base + i);
            client.Send(m);
        }
    };
    std::thread other(sender, 100000);
    sender(0);
    other.join();
    ASSERT_TRUE(server.WaitForFrames(2 * kEach, std::chrono::seconds(20)));
    int lastOwn = 0, lastOther = 100000;
    for (const auto& f : server.Received()) {
        Com::Message::C_UPDATE_GAME_STEP m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        // The threads may interleave freely, but within one thread's range each step must be
        // exactly one above the last. Starting at 0 and 100000 makes the first expected steps 1
        // and 100001.
        int& last = m.gamestep() > 100000 ? lastOther : lastOwn;
        ASSERT_EQ(m.gamestep(), last + 1);
        last = m.gamestep();
    }
    EXPECT_EQ(lastOwn, kEach);
    EXPECT_EQ(lastOther, 100000 + kEach);
    // The last pieces are reported once the write completes, on the I/O thread (seconds).
    engine::Runtime::PumpUntil(
        [&] {
            std::lock_guard lock(piecesMutex);
            return pieces.size() >= size_t(6 * kEach);
        },
        30);
    std::lock_guard lock(piecesMutex);
    // Two threads with 2,000 frames of three pieces each give 12,000 pieces.
    ASSERT_EQ(pieces.size(), size_t(6 * kEach));
    for (size_t i = 0; i < pieces.size(); i += 3) {
        ASSERT_EQ(pieces[i], 4u);
        ASSERT_EQ(pieces[i + 1], 4u);
        // The payload size varies with the step: 2 bytes for step 1, 4 bytes for step 100001. So
        // it is only required not to be empty.
        ASSERT_GT(pieces[i + 2], 0u);
    }
}

TEST_F(ClientLoopback, ReceivedFramesBecomeParsedHandlersOnTheIoThread) {
    ConnectNow();
    server.SendFrame(3049, {1, 2, 3});  // no handler: dropped, link stays up
    Com::Message::S_HEARTBEAT_CHECK hb;
    // Too large for 32 bits, so a shortened value would fail the comparison below.
    hb.set_servertime(1767225600123LL);
    server.SendMessage(4022, hb);
    ASSERT_TRUE(events.WaitHandlers(1));
    std::lock_guard lock(events.mutex);
    // Frames are handled in the order they arrive, so once the second has produced its handler the
    // first has already been dealt with. Exactly one entry therefore shows that it was dropped.
    ASSERT_EQ(events.handlers.size(), 1u);
    // The cast checks that id 4022 was turned into this handler type. The pointer is borrowed; the
    // events still own the handler.
    auto* h = dynamic_cast<Handler::SHeartBeatCheckHandler*>(events.handlers[0].get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->message()->servertime(), 1767225600123LL);
    EXPECT_NE(events.handlerThreads[0], std::this_thread::get_id());
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(ClientLoopback, OneByteAtATimeAndTenMegabytesAtOnce) {
    ConnectNow();
    Com::Message::S_EXCEPTION_MSG ex;
    ex.set_code(4551);
    const std::string p = ex.SerializeAsString();
    server.SendRaw(peers::GameServerStandIn::EncodeFrame(999, V(p.begin(), p.end())), true);
    ASSERT_TRUE(events.WaitHandlers(1));
    // 10 MB of frames in one write: 1,000 frames of 10,000 bytes each, the payload one
    // unknown length-delimited field (field 15) that the parser skips.
    V payload(10000 - 8, 0);
    // Tag 0x7A is field 15 with wire type 2 (15 * 8 + 2). The payload has 9,992 bytes, of which
    // tag and length take 3, leaving 9,989. As a two-byte varint that is 0x85 (low seven bits, 5,
    // plus the continuation bit) and 0x4E (78, since 78 * 128 + 5 = 9,989).
    payload[0] = 0x7A;
    payload[1] = uint8_t(0x80 | ((payload.size() - 3) & 0x7F));
    payload[2] = uint8_t((payload.size() - 3) >> 7);
    V big;
    for (int i = 0; i < 1000; ++i) {
        const V f = peers::GameServerStandIn::EncodeFrame(999, payload);
        big.insert(big.end(), f.begin(), f.end());
    }
    ASSERT_EQ(big.size(), 10'000'000u);
    server.SendRaw(std::move(big));
    // The 1,000 handlers from this write come on top of the one already received.
    ASSERT_TRUE(events.WaitHandlers(1001, 20s));
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(ClientLoopback, BadInputEndsTheLinkWithALoggedError) {
    struct Case {
        const char* name;
        std::function<void(peers::GameServerStandIn&)> act;
        // Part of the text an error line must contain. The first two cases send no more than eight
        // bytes, so the link must end on the header alone: a length of 3 cannot hold the id, and
        // 0x00100000 announces 1,048,576 bytes.
        const char* logged;
    } cases[] = {
        {"length below 4", [](auto& s) { s.SendRaw({0, 0, 0, 3, 0, 0, 0, 1}); }, "below 4"},
        {"frame larger than the buffer", [](auto& s) { s.SendRaw({0, 0x10, 0, 0, 0, 0, 3, 0xE7}); }, "does not fit"},
        {"payload that does not parse", [](auto& s) { s.SendFrame(999, {0x08}); }, "does not parse"},
        {"server closes", [](auto& s) { s.CloseClient(); }, "Receive 0 Bytes"},
        {"reset mid-frame",
         [](auto& s) {
             // Announces 20 bytes but sends only half of the id. The pause gives these six bytes
             // time to reach the client before the reset, so that it strikes inside a frame.
             s.SendRaw({0, 0, 0, 20, 0, 0});
             std::this_thread::sleep_for(50ms);
             s.ResetClient();
         },
         "connection_reset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error line from an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        // Without this, the previous round's "connected" and "disconnected" would end the waits
        // below too early.
        events.Clear();
        ConnectNow();
        c.act(server);
        ASSERT_TRUE(events.WaitFor("disconnected"));
        EXPECT_FALSE(client.IsConnected());
        // The error line is logged right after the disconnect callback.
        EXPECT_TRUE(engine::Runtime::PumpUntil([&] { return log.ContainsAt(engine::LogLevel::Error, c.logged); }, 30));
        // Counted after the error line has appeared, so a second report made while the error was
        // handled would show here.
        EXPECT_EQ(events.Count("disconnected"), 1u);
        client.Disconnect();
    }
}

TEST_F(ClientLoopback, ConnectArgumentsAndRefusedConnects) {
    EXPECT_EQ(client.Ping(), -1);
    // 65535 is the highest port, so 65536 is the first value above the range. The exception is
    // caught by hand because its text is checked as well as its type.
    try {
        client.Connect("127.0.0.1", 65536, "", 0, "");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid connection port");
    }
    EXPECT_THROW(client.Connect("127.0.0.1", -1, "", 0, ""), std::invalid_argument);
    try {
        // The port is valid here, so only the empty host can cause the exception.
        client.Connect("", 1000, "", 0, "");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid connection host/address");
    }
    server.Refuse(true);
    client.Connect("127.0.0.1", server.port(), "", 0, "");
    ASSERT_TRUE(events.WaitFor("connectFailed"));
    EXPECT_EQ(client.Ping(), -1);  // the failed connect disposed the connection
    client.Connect("no-such-host.invalid", 1, "", 0, "");
    EXPECT_TRUE(events.WaitFor("connectFailed"));
}

TEST_F(ClientLoopback, RequestsWhileDisconnectedAreHandedOverExceptHeartbeats) {
    Com::Message::C_UPDATE_GAME_STEP step;
    client.Send(step);
    // Sent between two requests that are kept, so the list below shows it is skipped without
    // disturbing their order. The list is checked with no wait because the callback runs inside
    // Send.
    client.Send(Com::Message::C_HEARTBEAT_CHECK());
    client.Send(Com::Message::C_GM_COMMAND());
    std::lock_guard lock(events.mutex);
    EXPECT_EQ(events.keptIds, (std::vector<int32_t>{7601, 90001}));
}

TEST_F(ClientLoopback, PausedLinkReconnectsOnTheSameConnection) {
    ConnectNow();
    client.onClientReConnected = [this] { events.Add("reconnected"); };
    client.ClientDisconnect();
    EXPECT_FALSE(client.IsConnected());
    // The server must have seen the first link end before the reconnect, so that the next accept
    // belongs to a new link.
    ASSERT_TRUE(server.WaitForClientGone());
    client.ReConnect();
    ASSERT_TRUE(events.WaitFor("reconnected"));
    // One accept from ConnectNow and one from ReConnect.
    EXPECT_TRUE(server.WaitForAccepts(2));
    // Not the -1 that a disposed connection gives: the paused connection was kept.
    EXPECT_EQ(client.Ping(), 0);
    EXPECT_EQ(events.Count("disconnected"), 0u);  // pausing raises no callback
}
