// Requests as the game server receives them: the login request, position reports with their
// throttle, computed paths in pieces of 50 points, sales in batches of 20, empty requests.
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "LoopbackFixture.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Transform.h"
#include "features/bag/CServicesBackPack.h"
#include "net/CServicesLogin.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

using namespace Com::Message;
using Bytes = std::vector<uint8_t>;

// The third argument goes out as field 5 and the fourth as field 2, so "s1" stands before "sg" in
// the bytes although the call names them the other way round.
TEST_F(Loopback, LoginRequestBytes) {
    // A login time at 2^31 goes out as the same 32 bits, a negative int32; Key is absent.
    CServicesLogin::SendUserLoginNew("acc", 0x80000000u, "sg", "s1");
    CServicesLogin::SendUserLoginNew("acc", 0, "sg", "s1");
    const auto f = Requests(2);
    EXPECT_EQ(f[0].id, 1031);
    // The time follows tag 0x20. As an int32 it is -2147483648, which protobuf extends to 64 bits
    // before encoding, hence ten bytes from 0x80 to 0x01.
    const Bytes expected = {0x0A, 0x03, 'a', 'c', 'c', 0x12, 0x02, 's', '1', 0x20, 0x80, 0x80, 0x80, 0x80,
                            0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x2A, 0x02, 's', 'g'};
    EXPECT_EQ(f[0].payload, expected);
    // A time of 0 is the proto default and is left out, tag included.
    EXPECT_EQ(f[1].payload, (Bytes{0x0A, 0x03, 'a', 'c', 'c', 0x12, 0x02, 's', '1', 0x2A, 0x02, 's', 'g'}));
}

// The main player as the map step makes it: an object of its own, placed by its transform.
struct MainPlayerObject {
    MainPlayerObject() {
        go = engine::GameObject::Create("Player");
        pc = go->AddComponent<PlayController>().get();
        // The controller's cached transform is set by hand here. Place moves the object through
        // the same transform, which is how a new position reaches the report.
        pc->CacheTrans = go->transform();
    }
    ~MainPlayerObject() { engine::DestroyImmediate(go); }
    void Place(float x, float z, float yaw) {
        go->transform()->SetPosition({x, 0, z});
        go->transform()->SetLocalEulerAngles({0, yaw, 0});
    }
    engine::Ref<engine::GameObject> go;
    // Not owned: the component belongs to the game object and is gone once the destructor has
    // destroyed it.
    PlayController* pc = nullptr;
};

TEST_F(Loopback, PositionReportsInMapUnitsWithThrottleAndChangeRule) {
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 7;
    MainPlayerObject p;
    // Takes an absolute time and advances the clock by the difference, so the times below can be
    // read as points on one line.
    auto at = [&](double real) { rt.clock().AdvanceReal(real - rt.clock().RealNow()); };
    at(1.0);
    p.Place(-0.5f, 2.0f, 90.7f);  // x truncated toward zero: -12
    EXPECT_TRUE(p.pc->SendSynPos(false, 0));
    p.Place(1.0f, 2.0f, 90.7f);
    at(1.005);
    EXPECT_FALSE(p.pc->SendSynPos(false, 0)) << "inside the 0.01 s throttle";
    at(1.02);
    EXPECT_TRUE(p.pc->SendSynPos(false, 6));
    at(1.03);
    EXPECT_FALSE(p.pc->SendSynPos(true, 0)) << "unchanged, even when forced";
    p.Place(1.0f, 2.0f, 91.2f);
    at(1.031);
    EXPECT_TRUE(p.pc->SendSynPos(true, 0)) << "a direction change alone is sent";
    // The flag is static and would hold back reports in later tests, so it is cleared again right
    // after the check.
    SystemManager::IsChangingMap = true;
    p.Place(3.0f, 2.0f, 91.2f);
    at(2.0);
    // The player has moved, the report is forced and almost a second has passed, which leaves the
    // map change as the reason for the refusal.
    EXPECT_FALSE(p.pc->SendSynPos(true, 0));
    SystemManager::IsChangingMap = false;
    MapManager::DestroyInstance();
    const auto f = Requests(3);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].id, 2004);
    // Map units are 25 to a world unit: field 1 is map 7, field 2 is -0.5 * 25 = -12.5 cut to -12,
    // field 3 is 2 * 25 = 50 and field 4 is 90.7 cut to 90. Move type 0 is left out.
    EXPECT_EQ(f[0].payload, (Bytes{0x08, 0x07, 0x10, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                   0x18, 0x32, 0x20, 0x5A}));
    const auto second = ParseFrame<C_SYN_POS>(f[1]);
    EXPECT_EQ(second.posx(), 25);
    EXPECT_EQ(second.movetype(), 6);
    EXPECT_EQ(ParseFrame<C_SYN_POS>(f[2]).direction(), 91);
}

TEST_F(Loopback, QuitMapHoldsPositionReportsBack) {
    MainPlayerObject p;
    EXPECT_TRUE(p.pc->CanSendSynPos) << "a new controller may report";
    // The player layer's link: the quit-map request holds back this controller's reports.
    MapWorldLinks::MainPlayerCanSendSynPos = [&p](bool can) { p.pc->CanSendSynPos = can; };
    p.Place(1, 0, 0);
    CServicesMap::SendQuitMap();
    // The link captures the local player object by reference and must not outlive it.
    MapWorldLinks::MainPlayerCanSendSynPos = nullptr;
    EXPECT_FALSE(p.pc->SendSynPos(true, 0));
    p.pc->CanSendSynPos = true;
    EXPECT_FALSE(p.pc->SendSynPos(true, 0)) << "the held-back position was remembered";
    // A new position is needed to get a report out, because the refused one at x 1 already counts
    // as the last known. At x 2 the report carries 2 * 25 = 50.
    p.Place(2, 0, 0);
    EXPECT_TRUE(p.pc->SendSynPos(true, 0));
    const auto f = Requests(2);
    EXPECT_EQ(f[0].id, 2015);
    EXPECT_TRUE(f[0].payload.empty());
    EXPECT_EQ(ParseFrame<C_SYN_POS>(f[1]).posx(), 50);
}

TEST_F(Loopback, ComputedPathsGoInPiecesOfFifty) {
    CServicesMap::MainFighterID() = "p1";
    struct Case {
        size_t points;
        std::vector<size_t> pieces;
    };
    const Case cases[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}, {0, {}}};
    for (const auto& c : cases) {
        server.ClearReceived();
        std::vector<int32_t> path;
        for (size_t i = 0; i < c.points; ++i) {
            // Point i has x = 25 * i, so the first x of a received piece tells which point it
            // starts at.
            path.push_back(int32_t(i) * 25);
            path.push_back(-int32_t(i));
        }
        Locomotor walker;
        walker.SplitAndSendMovePath(path);
        // The first piece goes out with the split itself; the later ones follow as the walker sets
        // out for further points, so the whole walk is played through.
        for (size_t p = 1; p < c.points; ++p) walker.OnSetOutForPoint(p);
        if (c.pieces.empty()) {
            // Nothing is expected, so there is no frame to wait for. The pause gives a wrongly
            // sent one time to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(server.ReceivedCount(), 0u);
            continue;
        }
        const auto f = Requests(c.pieces.size());
        ASSERT_EQ(f.size(), c.pieces.size()) << c.points;
        size_t first = 0;
        for (size_t k = 0; k < f.size(); ++k) {
            EXPECT_EQ(f[k].id, 2002);
            const auto m = ParseFrame<C_SYN_PATH>(f[k]);
            EXPECT_EQ(m.fighterid(), "p1");
            ASSERT_EQ(size_t(m.path_size()), c.pieces[k] * 2) << c.points << " piece " << k;
            // For 120 points the pieces must start at x 0, 1250 and 2500: no point is repeated or
            // lost at a seam.
            EXPECT_EQ(m.path(0), int32_t(first) * 25);
            first += c.pieces[k];
        }
    }
}

TEST_F(Loopback, OddPathDropsTheUnpairedValue) {
    Locomotor walker;
    walker.SplitAndSendMovePath({10, 20, 30});
    const auto f = Requests(1);
    EXPECT_EQ(ParseFrame<C_SYN_PATH>(f[0]).path_size(), 2);
}

TEST_F(Loopback, SalesGoInBatchesOfTwenty) {
    common::OrderedMap<int32_t, int32_t> items;
    // Every third item has the value 0. It still takes its place in a batch, which is why 45 items
    // split into 20, 20 and 5.
    for (int i = 1; i <= 45; ++i) items.Set(i, i % 3);
    CServicesBackPack::SendSellBackPackItem(items);
    // An empty sale sends nothing, so the frame count stays at three.
    CServicesBackPack::SendSellBackPackItem({});
    const auto f = Requests(3);
    ASSERT_EQ(f.size(), 3u);
    const int sizes[] = {20, 20, 5};
    int next = 1;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f[k].id, 6005);
        const auto m = ParseFrame<C_SELL_BACKPACK_ITEM>(f[k]);
        ASSERT_EQ(m.playerbackpackmap_size(), sizes[k]);
        // The counter runs on across the batches: keys 1 to 20, then 21 to 40, then 41 to 45, in
        // the order they were put in.
        for (const auto& e : m.playerbackpackmap()) EXPECT_EQ(e.key(), next++);
    }
}

// The forge and potion panels are scripts: each sender is reached by name through the static door.
TEST_F(Loopback, ScriptsReachTheForgeAndPotionSendersByName) {
    struct Case {
        const char* name;
        std::vector<std::any> args;
        int32_t id;
        // Numbers are fields of their own, as in 08 07 10 02 for 7 and 2. The list is packed: tag
        // 0a, length 2, then 3 and 4.
        Bytes payload;
    } cases[] = {
        {"SendForgeUpLevel", {}, 6120, {}},
        {"SendShowForgeInfo", {}, 6122, {}},
        {"SendResetForge", {}, 6124, {}},
        {"SendForgeFusion", {}, 6126, {}},
        {"SendForgeStart", {}, 6128, {}},
        {"SendForgeGetReward", {7, 2}, 6130, {0x08, 0x07, 0x10, 0x02}},
        {"SendShowDrugInfo", {}, 6132, {}},
        {"SendPutDrug", {std::vector<int32_t>{3, 4}}, 6134, {0x0a, 0x02, 0x03, 0x04}},
    };
    for (const Case& c : cases) engine::TypeRegistry::InvokeStatic("CServicesBackPack", c.name, c.args);
    const auto f = Requests(std::size(cases));
    ASSERT_EQ(f.size(), std::size(cases));
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].id, cases[i].id) << cases[i].name;
        EXPECT_EQ(f[i].payload, cases[i].payload) << cases[i].name;
    }
}

TEST_F(Loopback, RequestsWithoutFieldsHaveEmptyPayloads) {
    CServicesBackPack::SendGetBackPackList();
    CServicesBackPack::SendTidyStorage();
    CServicesBackPack::SendStorageOpen();
    // The argument 77 does not appear in the request, whose payload is checked to be empty below.
    CServicesBackPack::SendSoldItemInfo(77);
    CServicesPlayer::SendTransferLevel();
    CServicesMap::SendCheckPos();
    CServicesBackPack::SendPutDrug({});
    CServicesBackPack::SendForgeGetReward(5, 0);
    CServicesPlayer::SendAttPoint(3, nullptr, 0);
    const auto f = Requests(9);
    const int32_t ids[] = {6001, 6103, 6107, 6017, 7311, 2033, 6134, 6130, 3055};
    // The first seven requests are empty. The last two carry one field each and are compared byte
    // by byte after the loop.
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f[i].id, ids[i]);
        EXPECT_TRUE(f[i].payload.empty()) << ids[i];
    }
    EXPECT_EQ(f[7].payload, (Bytes{0x08, 0x05})) << "ItemNum 0 is absent";
    EXPECT_EQ(f[8].payload, (Bytes{0x08, 0x03})) << "plan 0 is not written";
}

TEST_F(Loopback, AttributePointsDropTheFraction) {
    const std::vector<std::pair<int32_t, float>> points = {{62, 2.9f}, {61, 1.0f}};
    CServicesPlayer::SendAttPoint(2, &points, -1);
    const auto m = ParseFrame<C_DO_ATTRIBUTE_POINT>(Requests(1)[0]);
    ASSERT_EQ(m.msglist_size(), 2);
    EXPECT_EQ(m.msglist(0).key(), 62);
    // 2.9 becomes 2; rounding would have given 3.
    EXPECT_EQ(m.msglist(0).value(), 2);
    EXPECT_EQ(m.funtp(), 2);
    // The plan argument -1 leaves the field at its default 0.
    EXPECT_EQ(m.attributetype(), 0);
}

TEST_F(Loopback, PkModeIsSentOnlyWhenItChanges) {
    EXPECT_FALSE(CServicesMap::SendChangePkMode(2, 2u));
    // The current mode has the same 32 bits as -1, yet the two count as different and the request
    // goes out.
    EXPECT_TRUE(CServicesMap::SendChangePkMode(-1, 0xFFFFFFFFu));
    EXPECT_TRUE(CServicesMap::SendChangePkMode(1, 0u));
    const auto f = Requests(2);
    EXPECT_EQ(ParseFrame<C_CHANGE_PK_MODE>(f[0]).pkmode(), -1);
    EXPECT_EQ(ParseFrame<C_CHANGE_PK_MODE>(f[1]).pkmode(), 1);
}

#include "session/LoginSession.h"

// A computed path during a map change is not sent, neither its first piece nor the next ones:
// the first path the server gets is the one walked after the change.
TEST_F(Loopback, NoComputedPathGoesOutDuringAMapChange) {
    CServicesMap::MainFighterID() = "p1";
    server.ClearReceived();
    std::vector<int32_t> path;
    // 60 points make a piece of 50 and one of 10. The x values start at 1000, so none can be
    // mistaken for the 100 sent after the change.
    for (int32_t i = 0; i < 60; ++i) {
        path.push_back(i * 25 + 1000);
        path.push_back(i);
    }
    Locomotor walker;
    LoginSession::IsChangingMap = true;
    walker.SplitAndSendMovePath(path);
    // Point 50 is the first of the second piece, so setting out for it would bring that piece if
    // the first one had been sent.
    walker.OnSetOutForPoint(50);
    LoginSession::IsChangingMap = false;
    walker.SplitAndSendMovePath({100, 200});
    const auto f = Requests(1);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].id, 2002);
    const auto m = ParseFrame<C_SYN_PATH>(f[0]);
    ASSERT_EQ(m.path_size(), 2);
    EXPECT_EQ(m.path(0), 100);
}
