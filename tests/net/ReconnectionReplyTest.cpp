// The reconnection reply's look at where the player is, on the virtual clock: one case per
// branch (left instance, finished PvP, level mismatch, cross-server map list), the guards,
// and the re-requests that follow.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "protocol/proto/login.pb.h"

using namespace NetSocket;

namespace {

// The client's half of a case. The defaults put a valid player on map 100, outside any level, with
// nothing finished; the cases name only the fields that differ, so changing a default here changes
// what many of them test.
struct World {
    bool inLevel = false;
    bool copyFinished = false;
    bool pvpOver = false;
    bool mainValid = true;
    int clientMap = 100;
    std::string crossMaps = "300, 301";
};

// The server's half of a case. The cases fill it by position, so the field order matters: {100,
// 21, 1} is map 100, battle type 21, over flag 1.
struct Reply {
    int mapId, battleType, battleOver;
};

struct Case {
    const char* name;
    World world;
    Reply reply;
    std::vector<std::string> expected;  // what the reply does, in order
    // Null means the log is not checked for that case, not that nothing may be logged.
    const char* logged = nullptr;
};

// Messages sent through the client and calls made through the upkeep links both append to `did`,
// so one vector comparison checks what the reply did and in which order.
class ReconnectionReply : public ::testing::Test {
protected:
    void SetUp() override {
        ClientHandler::InitMsgIdMaps();
        go = engine::GameObject::Create("Network");
        nm = go->AddComponent<NetworkManager>().get();
        // The client handle is reached statically and this hook captures the fixture, so TearDown
        // has to clear it before the fixture goes.
        NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            did.push_back("send " + m.GetDescriptor()->name());
        };
    }
    void TearDown() override {
        NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        Handler::Upkeep::links() = {};
        // The fixture never connects, and requests sent without a link can be kept for a later
        // one; none may be left over from here.
        nm->ClearSendMsgQueue();
    }

    // Starts from empty links so that nothing carries over from the case before. The world is
    // captured by value because callers pass temporaries, while `blocked` is read through the
    // fixture and can still be switched after wiring.
    void Wire(const World& w) {
        auto& l = Handler::Upkeep::links();
        l = {};
        l.replyBlocked = [this] { return blocked; };
        l.clientInLevel = [w] { return w.inLevel; };
        l.copyMapFinished = [w] { return w.copyFinished; };
        l.pvpOver = [w] { return w.pvpOver; };
        l.mainPlayerValid = [w] { return w.mainValid; };
        l.serverCurrentMapId = [w] { return w.clientMap; };
        l.crossServerMaps = [w] { return w.crossMaps; };
        l.stopAutoGameOnDead = [this] { did.push_back("stop auto"); };
        // Leaving has two routes, recorded under different words: this link gives "quit map",
        // while a request sent through the client gives "send C_QUIT_MAP".
        l.sendQuitMap = [this] { did.push_back("quit map"); };
        l.sendPlayerRevival = [this](int type, int flag) {
            did.push_back("revive " + std::to_string(type) + "," + std::to_string(flag));
        };
        l.doAct1 = [this] { did.push_back("act1"); };
        l.doAct2 = [this] { did.push_back("act2"); };
        l.doActBid = [this](const std::vector<std::pair<int, int>>& s) { did.push_back("bid " + std::to_string(s.size())); };
    }

    // Takes the reply through its serialized bytes and runs the handler directly on the calling
    // thread, so parsing is covered and `did` can be checked on return. The byte string outlives
    // the handler's calls, which matters because the handler is given only a view of it.
    void Receive(const Reply& r, std::vector<std::pair<int, int>> auctions = {}) {
        Com::Message::S_USER_RECONNECTION msg;
        msg.set_mapid(r.mapId);
        msg.set_battletype(r.battleType);
        msg.set_battleover(r.battleOver);
        for (auto [k, v] : auctions) {
            auto* a = msg.add_auctionstate();
            a->set_key(k);
            a->set_value(v);
        }
        const std::string bytes = msg.SerializeAsString();
        Handler::SReConnectionHandler h;
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 1034);
        h.action();
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    NetworkManager* nm = nullptr;
    std::vector<std::string> did;
    bool blocked = false;
};

// The trailing 0 is the number of auction states, which is what Receive sends when given no list.
const std::vector<std::string> kReRequests = {"act1", "act2", "bid 0"};

// Appends the re-requests to a branch's own actions: Then({"send C_QUIT_MAP"}) gives the quit,
// act1, act2, bid 0. Then({}) stands for a reply that finds nothing to correct and still asks
// again.
std::vector<std::string> Then(std::vector<std::string> first) {
    first.insert(first.end(), kReRequests.begin(), kReRequests.end());
    return first;
}

TEST_F(ReconnectionReply, ChecksWhereThePlayerIs) {
    // The level checks work both ways: type 1 with the client in a level quits, and so does type 5
    // with the client outside one. For type 29 the list "300, 301" decides: map 100 is not on it
    // and quits although the client is on map 100 too, while 301 stays, which also needs the space
    // after the comma to be tolerated. A finished PvP needs both the reply's flag and the client's
    // own data.
    const std::vector<Case> cases = {
        {"finished instance", {.inLevel = true, .copyFinished = true}, {100, 5, 0}, Then({"send C_QUIT_MAP"}), "Clearing CopyMap"},
        {"finished PvP, player valid", {.pvpOver = true}, {100, 21, 1}, Then({"stop auto", "quit map"}), "PVP  Quit"},
        {"finished PvP, player gone", {.pvpOver = true, .mainValid = false}, {100, 22, 1}, Then({"stop auto", "revive 2,1"})},
        {"PvP over flag, PvP data not over", {}, {100, 23, 1}, Then({})},
        {"big map, client on the big map", {}, {999, 1, 0}, Then({})},
        {"big map, client still in a level", {.inLevel = true}, {999, 1, 0}, Then({"send C_QUIT_MAP"}),
         "ServerMapID no Client MapID : ServlInLevel: False ClientInLevel: True ServerMapID: 999 Client MapID: 100"},
        {"sign-up counts as the big map", {.inLevel = true, .clientMap = 7}, {7, 25, 0}, Then({})},
        {"server in a level, client not", {}, {555, 5, 0}, Then({"send C_QUIT_MAP"})},
        {"cross-server map missing from the list", {.inLevel = true}, {100, 29, 0}, Then({"send C_QUIT_MAP"})},
        {"cross-server map on the list", {.inLevel = true, .clientMap = 301}, {301, 29, 0}, Then({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        did.clear();
        Wire(c.world);
        // A new capture per case, so a line logged by an earlier case cannot satisfy a later one.
        engine::LogCapture log;
        Receive(c.reply);
        EXPECT_EQ(did, c.expected);
        if (c.logged) EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Info, c.logged));
    }
}

// A blocked reply is dropped whole, re-requests included, and is not kept for later: after
// unblocking, `did` holds the effects of the second reply alone, not two sets.
TEST_F(ReconnectionReply, IgnoredWhileAMapChangeOrLoadRuns) {
    Wire({.inLevel = true, .copyFinished = true});
    blocked = true;
    Receive({100, 5, 0});
    EXPECT_TRUE(did.empty());
    blocked = false;
    Receive({100, 5, 0});
    EXPECT_EQ(did, Then({"send C_QUIT_MAP"}));
}

// Two pairs go in and "bid 2" comes out, so an entry whose value is 0 is passed on as well. Only
// the count is recorded; the keys and values are not compared.
TEST_F(ReconnectionReply, AuctionStatesGoToTheBossData) {
    Wire({});
    Receive({100, 1, 0}, {{5, 2}, {6, 0}});
    EXPECT_EQ(did, (std::vector<std::string>{"act1", "act2", "bid 2"}));
}

}  // namespace
