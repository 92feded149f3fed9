// The guild's answer to a request to take part in the experience transfer, through handler 8181
// and the main screen's installer: only an accepting answer marks the role, and the walk under
// way stops (its arrival action never runs) before the transfer request goes out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/mainui/screen/MainGUILinks.h"
#include "features/role/RoleInfo.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"

namespace {

struct AcceptExpSent {
    std::string type;
    bool walking;  // the main player's walk, when the message went out
    Com::Message::C_MAP_TRANSFER transfer;
};

class AcceptExp : public ::testing::Test {
protected:
    void SetUp() override {
        // One open row, so that a walk has somewhere to go.
        mapfile::Grid g;
        g.cols = 60;
        g.rows = 3;
        g.width = g.cols * 25;
        g.height = g.rows * 25;
        g.cells.assign(size_t(g.cols) * 3, 7);
        Astar::Init(g);
        MapManager& maps = MapManager::CreateInstance();
        maps.currentId = 1001;
        maps.MapWidth = g.width;
        maps.MapHeight = g.height;

        body = engine::GameObject::Create("MainPlayer");
        pc = body->AddComponent<PlayController>().get();
        ASSERT_EQ(PlayController::Instance(), pc);
        pc->MainObject = body;
        pc->CacheTrans = body->transform();
        pc->InitComponents();
        pc->IsInitial = true;
        pc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        pc->sg->Start();
        pc->SetPosition({0.5f, 0, 1.5f});
        pc->components->locomotor = std::make_unique<Locomotor>(pc);
        ASSERT_TRUE(pc->locomotor());

        role.AcceptExpState = 0;
        role.ActionState = 4;
        PlayerManager::characterInfo = &role;
        InstallMainGUILinks();

        saved_ = Net().OnClientSendRpcData;
        Net().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            AcceptExpSent s{m.GetTypeName(), pc->locomotor()->IsAutoMove(), {}};
            if (auto* t = dynamic_cast<const Com::Message::C_MAP_TRANSFER*>(&m)) s.transfer = *t;
            sent.push_back(s);
        };
    }
    void TearDown() override {
        Net().OnClientSendRpcData = saved_;
        PlayerManager::characterInfo = nullptr;
        if (body) engine::DestroyImmediate(body);
        MapManager::DestroyInstance();
        Astar::Clear();
    }
    static NetSocket::ClientHandler& Net() { return NetSocket::NetworkManager::ClientHandle(); }

    // The answer as the server frames it, through the handler the table holds for 8181.
    static void Answer(int32_t succ, int32_t action, int32_t x, int32_t y) {
        Com::Message::S_GUILD_ACCEPT_EXP m;
        m.set_succtime(succ);
        m.set_chuanaction(action);
        m.set_posx(x);
        m.set_posy(y);
        const std::string bytes = m.SerializeAsString();
        std::unique_ptr<NetSocket::IMessageHandler> h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8181);
        ASSERT_TRUE(h);
        h->action();
    }
    // A walk along the row with an arrival action that counts its runs.
    void StartWalk() {
        pc->locomotor()->MoveTo({40.5f, 1.5f}, [this] { ++arrived; });
        ASSERT_TRUE(pc->locomotor()->IsAutoMove());
        sent.clear();
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> body;
    PlayController* pc = nullptr;
    int arrived = 0;
    std::vector<AcceptExpSent> sent;
    decltype(NetSocket::ClientHandler::OnClientSendRpcData) saved_;
};

TEST_F(AcceptExp, AnAnswerThatDoesNotAcceptChangesNothingAndSendsNothing) {
    for (int32_t succ : {0, 2, -1}) {
        SCOPED_TRACE(succ);
        StartWalk();
        Answer(succ, 9, 100, 200);
        EXPECT_EQ(role.AcceptExpState, 0);
        EXPECT_EQ(role.ActionState, 4);
        EXPECT_TRUE(pc->locomotor()->IsAutoMove()) << "the walk goes on";
        EXPECT_TRUE(sent.empty()) << sent.size() << " sent, first " << (sent.empty() ? "" : sent[0].type);
        pc->locomotor()->StopMove();
    }
    EXPECT_EQ(arrived, 0);
}

TEST_F(AcceptExp, AnAcceptedAnswerMarksTheRoleStopsTheWalkThenAsksForTheTransfer) {
    // Where the answer says the player stands plays no part in the request.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{700, 33}}) {
        SCOPED_TRACE(x);
        role.AcceptExpState = 0;
        StartWalk();
        Answer(1, 9, x, y);
        EXPECT_EQ(role.AcceptExpState, 1);
        EXPECT_EQ(role.ActionState, 9);
        EXPECT_FALSE(pc->locomotor()->IsAutoMove());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, "Com.Message.C_MAP_TRANSFER");
        EXPECT_FALSE(sent[0].walking) << "the walk is stopped before the request goes out";
        const Com::Message::C_MAP_TRANSFER& t = sent[0].transfer;
        EXPECT_EQ(t.objid(), 29);
        EXPECT_EQ(t.type(), 6);
        EXPECT_EQ(t.transfertype(), 0);
        EXPECT_EQ(t.posx(), 0);
        EXPECT_EQ(t.posy(), 0);
        // The stopped walk's arrival never runs, however long the player then stands.
        rt.Frames(50, 0.02f);
        EXPECT_EQ(arrived, 0);
    }
}

}  // namespace
