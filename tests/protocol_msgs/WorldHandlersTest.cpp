// Handlers of the view, movement, map-entry, login-screen and role-growth replies, built
// from payload bytes through the handler registry; map entry and logout also over the
// game-server stand-in.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "LoopbackFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "core/game/GameManager.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "common/TimerManager.h"
#include "features/marry/ChairManager.h"
#include "features/marry/MarryData.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "features/prestige/BedInfo.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/Pad_TransferData.h"
#include "ui/PadDataManager.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/UIToolInvitePanel.h"
#include "features/team/views/inviteItem.h"
#include "ui/UIToolTipManager.h"
#include "net/MessageHandler.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/objects/ViewHandlers.h"
#include "world_entity/EntityTestKit.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "world/player/PlayController.h"
#include "hotfix/FillSlot.h"
#include "world/ai/AImgr.h"
#include "config/tables/T_base_jump_point.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"

using namespace Com::Message;

namespace {

// Used before a test as well as after it, since the managers are process-wide and a leftover would
// bring its objects along. The map manager is dropped too, though MapWorld does not make one.
void DestroyManagers() {
    RemotePlayerManager::DestroyInstance();
    MonsterManager::DestroyInstance();
    PartnerManager::DestroyInstance();
    SummonManager::DestroyInstance();
    SceneBuffManager::DestroyInstance();
    MapManager::DestroyInstance();
}

// The managers the map's world brings.
void MapWorld() {
    RemotePlayerManager::CreateInstance();
    MonsterManager::CreateInstance();
    PartnerManager::CreateInstance();
    SummonManager::CreateInstance();
    SceneBuffManager::CreateInstance();
}

// Positions are in map units. An end that differs from the position means the player is walking;
// an equal one means it stands.
PlayerDataMsg Player(const std::string& id, int32_t playerId, int32_t x, int32_t y, int32_t endX, int32_t endY) {
    PlayerDataMsg p;
    p.set_fighterid(id);
    p.set_playerid(playerId);
    p.set_posx(x);
    p.set_posy(y);
    p.set_moveendposx(endX);
    p.set_moveendposy(endY);
    return p;
}

// A player in view as the chairs read it.
std::optional<ChairManager::RemoteSeat> SeatInView(const std::string& id) {
    RemotePlayerInfo* info = RemotePlayerManager::Instance() ? RemotePlayerManager::Instance()->Find(id) : nullptr;
    if (!info) return std::nullopt;
    // Copies the few values a chair needs. A missing manager and an unknown id both come back as
    // nullopt, so callers need no check of their own for the manager.
    return ChairManager::RemoteSeat{int32_t(info->cid), info->sex, info->ChairType, nullptr};
}

// Gives each test the five object managers of a map, a main player with fighter id "me" and role
// id 42, and a player controller. No connection is involved: replies are applied directly. The
// global pointers lead to members of the fixture, which is why TearDown resets them.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        DestroyManagers();
        MapWorld();
        role.fighterId = "me";
        role.cid = 42;
        PlayerManager::characterInfo = &role;
        CServicesMap::MainFighterID() = "me";
        // The controller is a plain member and not a component of the body, so it is given the
        // body's transform by hand.
        player.CacheTrans = playerBody->transform();
        PlayController::SetInstance(&player);
        SystemManager::IsChangingMap = false;
        // Spawn point 1 and the monster templates the records name.
        entity_test::Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE\n1,1,1\n");
        // Template 1 serves the ordinary monsters; 50000 and 50001 are for the arena opponent
        // test, which needs a row for both.
        entity_test::Store<T_base_monster>("MonsterContainer", "MONSTER_ID,HP\n1,100\n50000,100\n50001,100\n");
    }
    void TearDown() override {
        DestroyManagers();
        PlayerManager::characterInfo = nullptr;
        CServicesMap::MainFighterID().clear();
        PlayController::SetInstance(nullptr);
        // Tests set these static hooks to lambdas that capture their locals by reference, so none
        // may stay behind.
        StateHooks::ShiftToFacing = nullptr;
        NetSocket::Handler::SSynPath::delayedHitMove = nullptr;
        // The registry exists only if a test asked for it, hence the check. Destroying its game
        // object takes it away together with the fighters registered in it.
        if (PlayerManager* registry = PlayerManager::Instance())
            engine::DestroyImmediate(engine::Ref<engine::Object>(registry->gameObject()));
    }
    // Declared first on purpose of order: members are built from top to bottom, so the runtime is
    // up before the body object below is created, and it goes down after it.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> playerBody = engine::GameObject::Create("Player");
    PlayController player;
};

TEST_F(World, ObjectsComeIntoViewAndLeaveIt) {
    S_SYN_AROUND_DATA around;
    for (const char* id : {"m1", "m2"}) {
        MonsterDataMsg* m = around.add_monsterlist();
        m->set_fighterid(id);
        m->set_objectid(1);
        // Both monsters name the same spawn row and template; the fighter id is what keeps them
        // apart.
        m->set_monsterid(1);
    }
    *around.add_playerlist() = Player("me", 42, 1, 1, 1, 1);
    *around.add_playerlist() = Player("p1", 7, 100, 200, 150, 200);
    *around.add_playerlist() = Player("p2", 8, 5, 5, 5, 5);
    around.add_partnerlist()->set_fighterid("pa1");
    around.add_summonmonsterlist()->set_fighterid("s1");
    around.add_scenebufflist()->set_fighterid("b1");
    // The same id a second time, for the refusal checked further down.
    around.add_scenebufflist()->set_fighterid("b1");

    // Nothing is taken while a map change runs.
    SystemManager::IsChangingMap = true;
    // The identical message is applied again once the flag is off and then adds everything, so the
    // dropped one must leave nothing behind, not even a remembered id.
    Apply(2005, around);
    EXPECT_EQ(MonsterManager::Instance()->Count(), 0u);
    EXPECT_EQ(RemotePlayerManager::Instance()->Count(), 0u);
    SystemManager::IsChangingMap = false;

    Apply(2005, around);
    auto& players = *RemotePlayerManager::Instance();
    EXPECT_EQ(MonsterManager::Instance()->Count(), 2u);
    // Three player records arrived, and the one with the id "me" is left out.
    EXPECT_EQ(players.Count(), 2u) << "the main player is never a remote player";
    // p1 stands at 100,200 with its walk ending at 150,200, so the end point becomes its remaining
    // path.
    EXPECT_EQ(players.Find("p1")->path, (std::vector<int32_t>{150, 200})) << "its walk goes on";
    EXPECT_EQ(players.Find("p2")->path, (std::vector<int32_t>{5, 5})) << "standing: its one-point walk";
    EXPECT_EQ(SceneBuffManager::Instance()->Count(), 1u) << "a second record of a held buff is refused";

    S_SOME_BODY_ENTER_VIEW self;
    *self.mutable_playermsg() = Player("other-id", 42, 0, 0, 0, 0);
    // The fighter id is a strange one here, but role id 42 is the main player's. Either of the two
    // ids is enough to be recognised.
    Apply(2006, self);
    S_SOME_BODY_ENTER_VIEW p3;
    *p3.mutable_playermsg() = Player("p3", 9, 0, 0, 0, 0);
    Apply(2006, p3);
    EXPECT_EQ(players.Count(), 3u);
    EXPECT_FALSE(players.Contains("other-id")) << "the main player's own role id";
    // A negative id is nobody's, even where the own id reads the same bits unsigned.
    role.cid = 0xFFFFFFFFu;
    S_SOME_BODY_ENTER_VIEW negative;
    *negative.mutable_playermsg() = Player("p4", -1, 0, 0, 0, 0);
    // Own id 0xFFFFFFFF and record id -1 are equal as 32-bit patterns. A plain comparison of the
    // bits would drop p4 as the main player.
    Apply(2006, negative);
    EXPECT_TRUE(players.Contains("p4"));
    role.cid = 42;

    S_SOME_BODY_LEAVE_VIEM leave;
    leave.set_fighterid("p1");
    // The leave message names a fighter id and no kind. The same message therefore has to find a
    // player here and a summon in the next call.
    Apply(2007, leave);
    leave.set_fighterid("s1");
    Apply(2007, leave);
    EXPECT_FALSE(players.Contains("p1"));
    EXPECT_EQ(SummonManager::Instance()->Count(), 0u);

    S_REMOVE_AROUND_DATA removed;
    // One list mixes the kinds, and an id that nobody holds is ignored without disturbing the
    // others.
    for (const char* id : {"m1", "m2", "pa1", "b1", "unknown"}) removed.add_fighterid(id);
    Apply(2008, removed);
    EXPECT_EQ(MonsterManager::Instance()->Count(), 2u) << "monsters out of view are kept hidden for reuse";
    // Monsters are treated differently from partners and buffs: both stay in the manager and are
    // entered in the hide list, while the other kinds are removed.
    EXPECT_EQ(MonsterManager::Instance()->monsterHideList.size(), 2u);
    EXPECT_TRUE(MonsterManager::Instance()->GetMonsterBcByFighterID("m1")->IsLeave());
    EXPECT_EQ(PartnerManager::Instance()->Count(), 0u);
    EXPECT_EQ(SceneBuffManager::Instance()->Count(), 0u);

    players.ClientDisconnectClear();
    EXPECT_EQ(players.Count(), 0u);
}

// Each kind of the around data goes to the manager the map's world brought; a kind whose
// manager is missing is skipped, and no manager is made for it.
TEST_F(World, AKindWithoutItsManagerIsSkipped) {
    SummonManager::DestroyInstance();
    MonsterManager::DestroyInstance();
    S_SYN_AROUND_DATA around;
    MonsterDataMsg* m = around.add_monsterlist();
    m->set_fighterid("m1");
    m->set_objectid(1);
    m->set_monsterid(1);
    around.add_summonmonsterlist()->set_fighterid("s1");
    *around.add_playerlist() = Player("p1", 7, 1, 1, 1, 1);
    around.add_scenebufflist()->set_fighterid("b1");
    Apply(2005, around);
    // Still null after the message: the handler must not make a manager that the map's world did
    // not bring.
    EXPECT_EQ(MonsterManager::Instance(), nullptr);
    EXPECT_EQ(SummonManager::Instance(), nullptr);
    EXPECT_TRUE(RemotePlayerManager::Instance()->Contains("p1"));
    EXPECT_EQ(SceneBuffManager::Instance()->Count(), 1u);
}

// An opponent needs three things at once: template 50000, a look, and a level above 0 in that
// look. The first case has all of them and each other case lacks exactly one.
TEST_F(World, SimplePvpOpponentIsShownAsAPlayer) {
    struct Case {
        int32_t monsterId;
        bool withLook;
        int32_t level;
        bool asPlayer;
    } cases[] = {{50000, true, 30, true}, {50000, true, 0, false}, {50000, false, 30, false}, {50001, true, 30, false}};
    for (const Case& c : cases) {
        // The id "arena" is the same in all cases, so without fresh managers the record of one
        // case would answer for the next.
        DestroyManagers();
        MapWorld();
        S_SYN_AROUND_DATA around;
        MonsterDataMsg* m = around.add_monsterlist();
        m->set_fighterid("arena");
        m->set_objectid(1);
        m->set_monsterid(c.monsterId);
        m->set_hp(77);
        // Without this block the message has no look at all, which is a different case from a look
        // with level 0.
        if (c.withLook) {
            m->mutable_arenafacade()->set_level(c.level);
            m->mutable_arenafacade()->set_name("rival");
        }
        *around.add_playerlist() = Player("p1", 7, 0, 0, 0, 0);
        role.pk_state = 0;
        Apply(2005, around);
        EXPECT_EQ(role.pk_state, c.asPlayer ? 1u : 0u) << "the arena fight is a fight of all against all";
        RemotePlayerManager* players = RemotePlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        // The opponent is searched among the players under the monster's fighter id, since the
        // record keeps that id when it changes kind.
        const RemotePlayerInfo* shown = players->Find("arena");
        EXPECT_EQ(shown != nullptr, c.asPlayer) << c.monsterId << " " << c.withLook << " " << c.level;
        if (c.asPlayer) {
            EXPECT_EQ(shown->name, "rival");
            EXPECT_EQ(shown->HP, 77);
            // p1 came in the same message and must be missing: once an opponent is recognised, the
            // ordinary player list is not taken.
            EXPECT_EQ(players->Count(), 1u) << "the other lists are not read";
            EXPECT_EQ(MonsterManager::Instance()->Count(), 0u);
        } else {
            // If one condition fails the record remains an ordinary monster, and it is not lost.
            EXPECT_TRUE(MonsterManager::Instance()->Contains("arena"));
        }
    }
}

// Each step of the around data is its own patchable function: a fix in a step's slot runs in
// its place when a 2005 arrives, and the other steps still run.
TEST_F(World, AFixReplacesOneStepOfTheAroundData) {
    S_SYN_AROUND_DATA around;
    MonsterDataMsg* m = around.add_monsterlist();
    m->set_fighterid("m1");
    m->set_objectid(1);
    m->set_monsterid(1);
    *around.add_playerlist() = Player("p1", 7, 1, 1, 1, 1);
    around.add_partnerlist()->set_fighterid("pa1");
    around.add_summonmonsterlist()->set_fighterid("s1");
    around.add_scenebufflist()->set_fighterid("b1");
    const std::string prefix = "__NetSocket_Handler_SSynAroundDataHandler__";
    struct Case {
        const char* step;
        // The star stands for BaseAction: replacing it keeps out every record, because the other
        // steps are run from there.
        const char* missing;  // the one record the replaced step would have added
    } cases[] = {{"ProcessPlayers", "p1"},        {"ProcessMonsters", "m1"},   {"ProcessPartners", "pa1"},
                 {"ProcessSummonMonsters", "s1"}, {"ProcessSceneBuffs", "b1"}, {"BaseAction", "*"}};
    // Asks all five managers, so the caller need not know the kind of an id. All of them must
    // exist, as the pointers are not checked.
    const auto held = [](const std::string& id) {
        return RemotePlayerManager::Instance()->Contains(id) || MonsterManager::Instance()->Contains(id) ||
               PartnerManager::Instance()->Contains(id) || SummonManager::Instance()->Contains(id) ||
               SceneBuffManager::Instance()->Contains(id);
    };
    // What the message adds without a fix (a summon without its table row is not added).
    Apply(2005, around);
    // The baseline is measured and not assumed: later cases compare only ids that really came in
    // without a replacement.
    std::vector<std::string> added;
    for (const char* id : {"p1", "m1", "pa1", "s1", "b1"})
        if (held(id)) added.push_back(id);
    // Guards against an empty comparison. With too few ids in the baseline the loop below would
    // pass without checking much.
    ASSERT_GE(added.size(), 4u);
    for (const Case& c : cases) {
        DestroyManagers();
        MapWorld();
        // For the first case this gives the prefix followed by ProcessPlayers_Void__Delegate.
        const std::string slot = prefix + c.step + "_Void__Delegate";
        std::vector<void*> ran;
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(slot, [&](void* self) { ran.push_back(self); })) << slot;
        Apply(2005, around);
        // Cleared before the checks, because the replacement captures a vector that ends with this
        // iteration.
        hotfix::ClearSlot(slot);
        EXPECT_EQ(ran.size(), 1u) << c.step;
        EXPECT_NE(ran.empty() ? nullptr : ran.front(), nullptr) << c.step << " is a step of the handler";
        // With ProcessPlayers replaced, p1 must be missing while the other ids of the baseline are
        // held. With BaseAction replaced none of them may be.
        for (const std::string& id : added)
            EXPECT_EQ(held(id), c.missing != id && std::string(c.missing) != "*") << c.step << " " << id;
    }

    // The simple-PvP test and the transform: a fix decides that this monster is an opponent and
    // builds its player record.
    DestroyManagers();
    MapWorld();
    // The slot name carries the parameter and return types, so the C++ signature given to FillSlot
    // has to agree with it.
    const std::string pvp = prefix + "CheckSimplePvp_Boolean__Delegate";
    const std::string transform = prefix + "TransformMsg_MonsterDataMsg_Int32_RemotePlayerInfo__Delegate";
    std::vector<std::pair<std::string, int32_t>> transformed;
    // The monster uses template 1 and has no look, so by the normal test it would not be an
    // opponent. The replacement alone sends it down that way.
    ASSERT_TRUE(hotfix::FillSlot<bool(void*)>(pvp, [](void*) { return true; }));
    ASSERT_TRUE((hotfix::FillSlot<std::shared_ptr<RemotePlayerInfo>(void*, const MonsterDataMsg&, int32_t)>(
        transform, [&](void*, const MonsterDataMsg& msg, int32_t index) {
            transformed.emplace_back(msg.fighterid(), index);
            auto p = std::make_shared<RemotePlayerInfo>();
            p->fighterId = msg.fighterid();
            p->name = "patched";
            return p;
        })));
    role.pk_state = 0;
    Apply(2005, around);
    // Both slots are emptied before the first assertion that can end the test, so a failure does
    // not carry them into other tests.
    hotfix::ClearSlot(pvp);
    hotfix::ClearSlot(transform);
    // The transform gets the monster's own record and its index in the list, 0 for the first.
    EXPECT_EQ(transformed, (std::vector<std::pair<std::string, int32_t>>{{"m1", 0}}));
    ASSERT_NE(RemotePlayerManager::Instance()->Find("m1"), nullptr);
    EXPECT_EQ(RemotePlayerManager::Instance()->Find("m1")->name, "patched");
    EXPECT_EQ(role.pk_state, 1u);
    EXPECT_FALSE(RemotePlayerManager::Instance()->Contains("p1")) << "an opponent's message adds no players";
    // The record was turned into a player, so it must not be held a second time as a monster.
    EXPECT_FALSE(MonsterManager::Instance()->Contains("m1"));
}

TEST_F(World, AroundDataNotesChairsShowsTeamHpAndDropsBedData) {
    engine::Ref<engine::GameObject> chairHolder = engine::GameObject::Create("Chairs");
    engine::Ref<ChairManager> chairs = chairHolder->AddComponent<ChairManager>();
    // The chairs read the players in view as the objects' links give them.
    ChairManager::FindRemotePlayer = SeatInView;
    ChairInfo couple;
    // Marriage 7 is the key of the dictionaries and also the number in front of the underscore in
    // the chair type "7_1" sent below.
    couple.MarryId = 7;
    couple.FemalePlayerId = 70;
    couple.MalePlayerId = 71;
    chairs->ChairInfoDictionary[7] = couple;
    chairs->ChairColntrollerDictionary[7] = {};
    PlayerFunData fun;
    auto bed = std::make_shared<BedInfo>();
    bed->Bed.set_playerid(70);
    // The second bed has no player id. It has to survive, which shows that the bed is picked by
    // player and the list is not just emptied.
    fun.BedInfos = {bed, std::make_shared<BedInfo>()};
    // Hands out a pointer to a local, so the link is taken away again at the end of the test.
    PlayerFunData::Current = [&fun] { return &fun; };
    int teamHp = 0;
    NetSocket::Handler::SSynAroundDataHandler::TeamListHpShow = [&teamHp] { ++teamHp; };

    S_SYN_AROUND_DATA around;
    PlayerDataMsg* wife = around.add_playerlist();
    *wife = Player("p70", 70, 0, 0, 0, 0);
    wife->set_chairtype("7_1");
    PlayerDataMsg* odd = around.add_playerlist();
    *odd = Player("p72", 72, 0, 0, 0, 0);
    // This text has no marriage number to read. It is logged and the player is still added.
    odd->set_chairtype("seat");
    engine::LogCapture log;
    Apply(2005, around);
    // Two players came in one message, but the team list is refreshed once for the message and not
    // once per player.
    EXPECT_EQ(teamHp, 1);
    EXPECT_EQ(fun.BedInfos.size(), 1u) << "the player who came online has no offline bed left";
    // The couple of marriage 7 already has its chair: nobody waits for a mate.
    EXPECT_TRUE(chairs->TempDictionary.empty());
    EXPECT_TRUE(log.Contains("chair type 'seat'"));
    // Lets work that the sync put off run before the chair is checked. The main timer is stepped
    // by hand next to the frames.
    for (int i = 0; i < 55; ++i) {
        rt.Frames(1);
        TimerManager::Main().update();
    }
    EXPECT_EQ(chairs->ChairInfoDictionary.count(7), 1u);

    S_SOME_BODY_ENTER_VIEW p3;
    *p3.mutable_playermsg() = Player("p3", 9, 0, 0, 0, 0);
    Apply(2006, p3);
    EXPECT_EQ(teamHp, 2) << "a newcomer in view too";

    // On a map that shows no other players the newcomer is refused, but it is online all the
    // same: its offline bed goes.
    auto bed80 = std::make_shared<BedInfo>();
    bed80->Bed.set_playerid(80);
    fun.BedInfos.push_back(bed80);
    // No map was entered in this fixture, so the current map is 0 and a list holding 0 refuses
    // newcomers.
    RemotePlayerManager::Instance()->NotSpwanMaps = std::vector<int32_t>{0};
    S_SOME_BODY_ENTER_VIEW p80;
    *p80.mutable_playermsg() = Player("p80", 80, 0, 0, 0, 0);
    Apply(2006, p80);
    EXPECT_EQ(RemotePlayerManager::Instance()->Find("p80"), nullptr) << "refused by the map";
    // The count was 1 before bed 80 was added and is 1 again, so the bed is dropped although the
    // player itself was refused.
    EXPECT_EQ(fun.BedInfos.size(), 1u) << "its offline bed left with it coming online";
    RemotePlayerManager::Instance()->NotSpwanMaps.reset();

    // An open invite tip lists the nearby players: a leaving one builds it again.
    engine::Ref<engine::GameObject> tipsHolder = engine::GameObject::Create("Tips");
    engine::Ref<UIToolTipManager> tips = tipsHolder->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    engine::Ref<engine::GameObject> inviteHolder = engine::GameObject::Create("Invite", tipsHolder->transform());
    engine::Ref<UIToolInvitePanel> invite = inviteHolder->AddComponent<UIToolInvitePanel>();
    tips->ToolInvitePanelTip = invite;
    // Its rows, from a template row under the list.
    engine::Ref<engine::GameObject> listPos = engine::GameObject::Create("listPos", inviteHolder->transform());
    invite->listPos = listPos->transform();
    invite->listItem = engine::GameObject::Create("listItem", listPos->transform());
    invite->listItem->AddComponent<inviteItem>();
    // The template row is switched off so that it is not taken for a shown row by the count below.
    invite->listItem->SetActive(false);
    const auto shownRows = [&] {
        // A row counts if it exists and is active; null entries and hidden rows are passed over.
        return std::count_if(invite->items.begin(), invite->items.end(),
                             [](const engine::Ref<inviteItem>& row) { return row && row->gameObject()->activeSelf(); });
    };
    const auto freeInView = [] {
        const auto& view = RemotePlayerManager::Instance()->DicViewInfo;
        // Team id 0 means no team. The expected number of rows is taken from the view itself, so
        // it stays right if players are added to the test.
        return std::count_if(view.begin(), view.end(), [](const auto& e) { return e.second.teamid == 0; });
    };

    // The player's leaving takes its chair along.
    S_REMOVE_AROUND_DATA removed;
    removed.add_fighterid("p70");
    // p70 is player 70, the wife of marriage 7. One partner leaving is enough for the couple's
    // chair to go.
    Apply(2008, removed);
    EXPECT_EQ(chairs->ChairInfoDictionary.count(7), 0u);
    EXPECT_FALSE(RemotePlayerManager::Instance()->Contains("p70"));
    EXPECT_TRUE(inviteHolder->activeSelf());
    EXPECT_EQ(shownRows(), freeInView()) << "the open invite tip was built again without the leaving player";
    UIToolTipManager::SetInstance(nullptr);

    // The spouse going offline takes the main player's own chair.
    chairs->ChairInfoDictionary[8] = couple;
    // The copied couple still has 7 and 70 in its other fields. What matters here is the key 8 and
    // the husband 72, who is the main player's mate.
    chairs->ChairInfoDictionary[8].MalePlayerId = 72;
    auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
    ASSERT_NE(marry, nullptr);
    marry->MyMarryInfo = std::make_shared<Com::Message::PlayerMarryMsg>();
    marry->MyMarryInfo->set_marryid(8);
    marry->MyMarryInfo->set_step(2);
    marry->MyMarryInfo->set_mateid(72);
    marry->MateDetialInfo = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>();
    // The mate's id is set in the marriage record and in the detail record alike, so both name the
    // player who is about to leave.
    marry->MateDetialInfo->mutable_playermsg()->set_playerid(72);
    S_SOME_BODY_LEAVE_VIEM leave;
    leave.set_fighterid("p72");
    Apply(2007, leave);
    EXPECT_EQ(chairs->ChairInfoDictionary.count(8), 0u);

    // These links are static and two of them reach locals of this test, so they are reset before
    // those go out of scope.
    ChairManager::FindRemotePlayer = nullptr;
    PlayerFunData::Current = nullptr;
    NetSocket::Handler::SSynAroundDataHandler::TeamListHpShow = nullptr;
}

// Every around-data sync settles a second after itself on its own timer: a later sync within that
// second does not hold back the first one's pass, which takes a couple complete by then.
TEST_F(World, EachAroundSyncSettlesASecondAfterItselfOnItsOwnTimer) {
    engine::Ref<engine::GameObject> chairHolder = engine::GameObject::Create("Chairs");
    engine::Ref<ChairManager> chairs = chairHolder->AddComponent<ChairManager>();
    ChairManager::FindRemotePlayer = SeatInView;
    // Each call is a message of its own with one player, so each starts its own delayed pass. Both
    // players name marriage 9.
    const auto sync = [](const std::string& id, int32_t playerId) {
        S_SYN_AROUND_DATA around;
        PlayerDataMsg* p = around.add_playerlist();
        *p = Player(id, playerId, 0, 0, 0, 0);
        p->set_chairtype("9_2");
        Apply(2005, around);
    };
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step is fixed at 0.02 s, so 50 frames are one second and the waiting times can
            // be counted in frames.
            rt.Frames(1, 0.02f);
            TimerManager::Main().update();
        }
    };
    sync("p90", 90);
    run(30);  // 0.6 s
    sync("p91", 91);
    // The two are listed in order of arrival. Nothing has been settled yet, as only 0.6 s have
    // passed.
    ASSERT_EQ(chairs->TempDictionary[9], (std::vector<std::string>{"p90", "p91"}));
    run(15);  // 0.9 s after the first sync
    EXPECT_EQ(chairs->TempDictionary.count(9), 1u) << "not yet a second";
    // 55 frames make 1.1 s. Had the second sync restarted a common timer, the couple would have
    // waited until 1.6 s and would still be here.
    run(10);  // 1.1 s after the first sync, 0.5 s after the second
    EXPECT_EQ(chairs->TempDictionary.count(9), 0u) << "the first sync's own pass took the complete couple";
    ChairManager::FindRemotePlayer = nullptr;
    engine::DestroyImmediate(chairHolder);
}

TEST_F(World, PathsByMoveType) {
    // A registered fighter that hit moves throw; the damage process queues the delayed kind.
    std::vector<std::string> shifted;
    StateHooks::ShiftToFacing = [&](BaseController& bc, engine::Vector3 to, float, bool) {
        // Positions are noted in hundredths of a world unit so that they compare as whole numbers:
        // path value -25 is -1 unit and is written as -100.
        shifted.push_back(bc.FighterID + "@" + std::to_string(int(to.x * 100)) + "," + std::to_string(int(to.z * 100)));
    };
    std::vector<std::string> delayed;
    NetSocket::Handler::SSynPath::delayedHitMove = [&](const std::string& id, const std::string& atk,
                                                       engine::Vector2 to) {
        // The target is a flat vector, so its second value is the map's y. The entry also names
        // the fighter whose hit is awaited.
        delayed.push_back(id + "<" + atk + "@" + std::to_string(int(to.x * 100)) + "," + std::to_string(int(to.y * 100)));
    };
    engine::Ref<engine::GameObject> thrownBody = engine::GameObject::Create("Thrown");
    engine::Ref<BaseController> thrown = thrownBody->AddComponent<BaseController>();
    thrown->FighterID = "t1";
    thrown->IsInitial = true;
    // t1 is known to the registry alone and not to an object manager. The hit moves have to find
    // it there.
    PlayerManager::EnsureInstance().AddRecipients("t1", thrown.get());
    struct Case {
        const char* fighter;
        int32_t moveType;
        std::vector<int32_t> path;
        // The three expectations below are checked in every case, not only for the fighter named,
        // so a move that reaches the wrong object fails as well.
        std::vector<int32_t> remotePath;  // p1's walk afterwards
        int32_t monsterX;                 // m1's x afterwards
        float playerX;                    // the main player's world x afterwards
        bool logsWarning;
        const char* shift;                // the hit move played, "" for none
    } cases[] = {
        {"p1", 0, {10, 20, 30, 40}, {10, 20, 30, 40}, 0, 0, false, ""},
        {"p1", 0, {10, 20, 30}, {10, 20}, 0, 0, true, ""},   // odd count: whole points only
        {"me", 0, {10, 20}, {}, 0, 0, false, ""},            // the main player's own walk
        {"m1", 6, {250, 500, 1, 1}, {}, 250, 0, false, ""},  // forced placement, first point
        {"me", 6, {250, 500}, {}, 0, 10, false, ""},
        {"t1", 1, {-25, 50}, {}, 0, 0, false, "t1@-100,200"},  // hit moves, in world units
        {"t1", 3, {250, 500}, {}, 0, 0, false, "t1@1000,2000"},
        {"t1", 4, {25, 25}, {}, 0, 0, false, "t1@100,100"},
        {"t1", 5, {50, 0}, {}, 0, 0, false, "t1@200,0"},
        {"m9", 3, {250, 500}, {}, 0, 0, false, ""},           // nobody registered under the id
        {"m1", 7, {250, 500}, {}, 0, 0, true, ""},            // unknown move type
        {"t1", 1, {250}, {}, 0, 0, true, ""},                 // no whole point
        {"t1", 2, {5, 6}, {}, 0, 0, false, ""},               // waits for the hit
    };
    for (const Case& c : cases) {
        DestroyManagers();
        shifted.clear();
        // The controller is shared by all cases, and a forced placement would otherwise leave its
        // x of 10 to the cases after it.
        player.SetPosition({});
        auto& players = RemotePlayerManager::CreateInstance();
        players.AddPlayer(Player("p1", 7, 0, 0, 0, 0));
        MonsterDataMsg m;
        m.set_fighterid("m1");
        m.set_objectid(1);
        m.set_monsterid(1);
        MonsterManager::CreateInstance().AddMonster(m);
        S_SYN_PATH msg;
        msg.set_fighterid(c.fighter);
        msg.set_movetype(c.moveType);
        // Set in all cases, though it shows up only in the delayed hit move, where the entry
        // begins with "t1<boss".
        msg.set_atkfighterid("boss");
        for (int32_t v : c.path) msg.add_path(v);
        engine::LogCapture log;
        Apply(2003, msg);
        const std::string what = std::string(c.fighter) + " type " + std::to_string(c.moveType);
        // A p1 that was not addressed has an empty walk, since it was added standing at the origin
        // and the managers are new in each case.
        EXPECT_EQ(players.Find("p1")->path, c.remotePath) << what;
        // The monster's x is kept in map units, so 250 is stored as sent, while the main player's
        // world x for the same value is 10.
        EXPECT_EQ(MonsterManager::Instance()->Find("m1")->posX, c.monsterX) << what;
        EXPECT_FLOAT_EQ(player.Position().x, c.playerX) << what;
        EXPECT_EQ(log.Contains("S_SYN_PATH"), c.logsWarning) << what;
        EXPECT_EQ(shifted, *c.shift ? std::vector<std::string>{c.shift} : std::vector<std::string>{}) << what;
    }
    // Compared after the loop: over all the cases just the one with move type 2 was put off. Path
    // values 5 and 6 are 0.2 and 0.24 world units, written as 20 and 24.
    EXPECT_EQ(delayed, (std::vector<std::string>{"t1<boss@20,24"}));
    // A fighter in the shield state is not thrown.
    shifted.clear();
    thrown->IsSheildHide = true;
    S_SYN_PATH msg;
    msg.set_fighterid("t1");
    // The same type and path threw this fighter in the table above, so the shield flag is the only
    // difference.
    msg.set_movetype(4);
    for (int32_t v : {25, 25}) msg.add_path(v);
    Apply(2003, msg);
    EXPECT_TRUE(shifted.empty());
    // A placement reaches any registered fighter, one no object manager holds too.
    thrown->CacheTrans = thrownBody->transform();
    // t1 is still missing from the managers of the last case, so the placement has to go through
    // the registry.
    S_SYN_PATH place;
    place.set_fighterid("t1");
    place.set_movetype(6);
    for (int32_t v : {250, 500}) place.add_path(v);
    Apply(2003, place);
    // 250 / 25 = 10 and 500 / 25 = 20; the path's second value becomes the world's z.
    EXPECT_FLOAT_EQ(thrown->Position().x, 10);
    EXPECT_FLOAT_EQ(thrown->Position().z, 20);
    // A walk handed to the forced-move step (a script calling it) moves nobody.
    shifted.clear();
    S_SYN_PATH walk;
    walk.set_fighterid("t1");
    walk.set_movetype(0);
    for (int32_t v : {25, 25}) walk.add_path(v);
    const std::string bytes = walk.SerializeAsString();
    // The handler is built but not run, so the forced-move step can be called alone. The span does
    // not own its bytes, which is why they are held in a local string.
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2003);
    auto* path = dynamic_cast<NetSocket::Handler::SSynPath*>(h.get());
    ASSERT_NE(path, nullptr);
    path->DoTypeElse();
    EXPECT_TRUE(shifted.empty());
    // Still the 10 of the placement before; a move to 25 would have given 1.
    EXPECT_FLOAT_EQ(thrown->Position().x, 10);
}

TEST_F(World, SleepMountAndJumpOfOneFighter) {
    auto& players = RemotePlayerManager::CreateInstance();
    players.AddPlayer(Player("p1", 7, 0, 0, 0, 0));
    // Gives the player a walk so that the jump below has something to stop; the path would
    // otherwise be empty from the start.
    players.SetPath("p1", std::vector<int32_t>{5, 5}, 0);

    S_SYN_SLEEPING sleep;
    sleep.set_fighterid("p1");
    sleep.set_sleeping(true);
    sleep.set_bedid(12);
    Apply(3048, sleep);
    EXPECT_TRUE(players.Find("p1")->sleeping);
    EXPECT_EQ(players.Find("p1")->bedId, 12);
    sleep.set_fighterid("me");
    sleep.set_bedid(13);
    Apply(3048, sleep);  // about the main player: not taken

    // Every state is the server's: any state above 0 rides.
    S_MOUNT_OPERATION mount;
    mount.set_fighterid("p1");
    // 7 is stored unchanged and not reduced to a yes or no, and 0 ends the ride.
    for (int32_t state : {1, 7, 0}) {
        mount.set_mountstate(state);
        Apply(4602, mount);
        EXPECT_EQ(players.Find("p1")->mountState, state);
    }
    mount.set_fighterid("me");
    mount.set_mountstate(3);
    Apply(4602, mount);
    // The main player's state goes into its role record, as it has no entry among the remote
    // players.
    EXPECT_EQ(role.mountState, 3);

    S_JUMP_BEGIN begin;
    begin.set_jumpid(3);
    begin.set_fighterid("p1");
    Apply(2502, begin);
    EXPECT_TRUE(players.Find("p1")->path.empty()) << "a jumping player stops its walk";
    begin.set_fighterid("me");
    Apply(2502, begin);  // no jump-point row: the main player stays

    S_JUMP_END end;
    end.set_jumpid(3);
    // The message has no player record yet. It must be ignored and not read as a player with empty
    // values.
    Apply(2503, end);  // no record: no effect
    *end.mutable_playermsg() = Player("p1", 7, 400, 800, 400, 800);
    Apply(2503, end);
    *end.mutable_playermsg() = Player("stranger", 9, 1, 1, 1, 1);
    Apply(2503, end);
    // The landing sets the position from the record, in map units. It was 0 before, so 400 comes
    // from the message.
    EXPECT_EQ(players.Find("p1")->posX, 400);
    EXPECT_FALSE(players.Contains("stranger")) << "only a held player lands";
}

// The main player's jump takes the jump point's record, as a downloaded jump expects it.
// The server's position check drags the main player as the server's move (its line is not
// read); a position sync drags it as the client's own.
TEST_F(World, APositionCheckDragsTheMainPlayerAsTheServersMove) {
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> drags;
    // Kept and put back at the end, because other code may have set this link before the test.
    auto saved = MapWorldLinks::DragPos;
    MapWorldLinks::DragPos = [&](int32_t map, int32_t x, int32_t y, bool server) { drags.emplace_back(map, x, y, server); };
    S_CHECK_PLAYER_POS check;
    check.set_mapid(12);
    check.set_posx(300);
    check.set_posy(450);
    // The line has no place in the recorded values; it is set to show that it does not get in the
    // way.
    check.set_line(3);
    Apply(2034, check);
    S_SYN_POS sync;
    sync.set_mapid(12);
    sync.set_posx(310);
    sync.set_posy(460);
    Apply(2017, sync);
    MapWorldLinks::DragPos = saved;
    // The two messages carry different positions, so a mixed-up order or flag cannot cancel out.
    const std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> want{{12, 300, 450, true}, {12, 310, 460, false}};
    EXPECT_EQ(drags, want);
}

TEST_F(World, TheMainPlayersJumpTakesTheJumpPointsRecord) {
    // Jump point 3 has a row with the crossing time 800, point 4 has none. The number 800 is used
    // to recognise the row in both replacements.
    entity_test::Store<T_base_jump_point>("Jump_pointContainer", "JUMP_ID,CROSS_TIME\n3,800\n");
    constexpr const char* kSlot = "__MovCharacterController__JumpToPos_T_base_jump_point_Void__Delegate";
    constexpr const char* kAiSlot = "__PlayController__aiMgr_AImgr__Delegate";
    constexpr const char* kCrossSlot = "__AImgr__SetJumpData_T_base_jump_point_Void__Delegate";
    std::vector<std::string> seen;
    std::vector<std::pair<void*, int32_t>> jumps;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const T_base_jump_point*)>(kSlot, [&](void* self, const T_base_jump_point* point) {
        // A null row is noted as -1 and not dereferenced, so it would show as a wrong value and
        // not end the run.
        jumps.emplace_back(self, point ? point->CROSS_TIME : -1);
        seen.push_back("jump");
    })));
    // The auto-play's crossing is told after the jump has started.
    AImgr ai(&player);
    // Replaces the getter of the auto-play object, so that the handler meets the local one and its
    // address can be compared.
    ASSERT_TRUE((hotfix::FillSlot<AImgr*(void*)>(kAiSlot, [&](void*) { return &ai; })));
    // This slot takes the row by value while the jump slot takes a pointer. Each signature has to
    // be the one its slot is called with.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, T_base_jump_point)>(kCrossSlot, [&](void* self, T_base_jump_point point) {
        seen.push_back(self == &ai ? "cross " + std::to_string(point.CROSS_TIME) : "cross elsewhere");
    })));
    S_JUMP_BEGIN begin;
    begin.set_jumpid(3);
    begin.set_fighterid("me");
    Apply(2502, begin);
    begin.set_jumpid(4);
    Apply(2502, begin);  // no row: no jump
    // All three replacements capture locals, so they are removed before the checks and before
    // those locals go.
    for (const char* slot : {kSlot, kAiSlot, kCrossSlot}) hotfix::ClearSlot(slot);
    // The slot passes the base class pointer as self. The cast makes the comparison use that
    // address, which can differ from the address of the whole object. One entry also means that
    // jump 4 started nothing.
    EXPECT_EQ(jumps, (std::vector<std::pair<void*, int32_t>>{{static_cast<MovCharacterController*>(&player), 800}}));
    // The order matters: the crossing is announced after the jump has begun.
    EXPECT_EQ(seen, (std::vector<std::string>{"jump", "cross 800"}));
}

TEST_F(World, PlayerStyleSplitsItsFlagWord) {
    auto& players = RemotePlayerManager::CreateInstance();
    players.AddPlayer(Player("p1", 7, 0, 0, 0, 0));
    auto style = [](int32_t kind, int32_t wear, int32_t id, int32_t pos) {
        S_SYN_PLAYER_STYLE s;
        s.set_fighterid("p1");
        // The kind sits above the low eight bits and the wear value within them: kind 3 put on is
        // 3 * 256 + 1 = 769, kind 4 put on is 1025.
        s.set_flag(kind << 8 | wear);
        s.set_id(id);
        s.set_pos(pos);
        s.set_stronglevel(9);
        return s;
    };
    Apply(2101, style(3, 1, 501, 0));
    Apply(2101, style(3, 1, 502, 0));
    Apply(2101, style(3, 2, 501, 0));  // any wear value but 1 takes off
    // 501 and 502 were both put on, and wear value 2 removed 501 again without touching the other.
    EXPECT_EQ(players.Find("p1")->titles, (std::vector<int32_t>{502}));
    Apply(2101, style(4, 1, 7001, 5));
    const auto& pos = players.Find("p1")->equipPos;
    ASSERT_EQ(pos.size(), 1u);
    // Kind 4 makes an entry for the position with the strengthen level of the message, and the id
    // is kept separately as the precious one.
    EXPECT_TRUE(pos[0].isPutOn);
    EXPECT_EQ(pos[0].Level, 9);
    EXPECT_EQ(players.Find("p1")->starPrecious, 7001);
    Apply(2101, style(4, 0, 7001, 5));
    // Taking it off keeps the position's entry and clears its flag, while the id goes back to 0.
    // The list does not get shorter.
    EXPECT_FALSE(players.Find("p1")->equipPos[0].isPutOn);
    EXPECT_EQ(players.Find("p1")->starPrecious, 0);
}

bool TransferLit(const std::vector<int32_t>* list, int32_t v) {
    // A missing list counts as not lit, so the result of a lookup can be passed in without a
    // check.
    return list && std::find(list->begin(), list->end(), v) != list->end();
}

TEST_F(World, RoleGrowthRepliesAndLookups) {
    // Drops data that earlier tests may have stored. The reference to the star data is taken after
    // this, since one taken before would belong to the old object.
    PadDataManager::DisposAll();
    ASSERT_NE(Pad_TransferData::Get(), nullptr);
    auto& stars = *Pad_TransferData::Get();
    S_TRANSFER_LEVEL_STAR star;
    star.set_type(1);
    star.set_zzlevel(3);
    star.set_orderlevel(2);
    star.set_starlevel(4);
    Apply(7320, star);
    // The same star twice: the list compared below still holds a single 4.
    Apply(7320, star);
    ASSERT_NE(stars.GetServerStarData(3, 2), nullptr);
    EXPECT_EQ(*stars.GetServerStarData(3, 2), (std::vector<int32_t>{4}));
    star.set_type(2);
    Apply(7320, star);
    // Type 2 files under level 3 the order level 2, and the star level 4 of the message is not
    // used.
    EXPECT_TRUE(TransferLit(stars.GetServerBigStarData(3), 2));
    EXPECT_FALSE(TransferLit(stars.GetServerBigStarData(3), 4)) << "a big star is its order level";
    star.set_type(0);
    star.set_orderlevel(9);
    // Type 0 lights nothing, so order 9 has no list, but the message is still kept as the latest
    // one.
    Apply(7320, star);
    EXPECT_EQ(stars.GetServerStarData(3, 9), nullptr);
    ASSERT_NE(stars.CacheServerStarMsg, nullptr);
    EXPECT_EQ(stars.CacheServerStarMsg->orderlevel(), 9);

    // Permission needs exactly 1; the value 2 is not read as a yes.
    for (auto [flag, allowed] : std::vector<std::pair<int32_t, bool>>{{1, true}, {0, false}, {2, false}}) {
        S_CHECK_TRANSFER_FLAG f;
        f.set_flag(flag);
        Apply(7314, f);
        EXPECT_EQ(MissionData::Instance().IsCanTransfer, allowed) << flag;
    }
    // A negative word carries no day bits: its binary digits are the word itself.
    for (auto [flag, taken] : std::vector<std::pair<int32_t, bool>>{{131072, true}, {65536, false}, {-1, false}}) {
        // 131072 is 2 to the power of 17 and counts as taken, 65536 is one power lower and does
        // not. In -1 every bit is set, so testing a single bit of the raw word would wrongly say
        // taken.
        S_GET_SHENGWANG_DAILYREWARD r;
        r.set_flag(flag);
        Apply(7206, r);
        EXPECT_EQ(Pad_PrestigeData::Instance().PrestigeDailyReceive, taken) << flag;
    }

    // The granted mode is stored as the server sent it, an unknown one too (logged).
    engine::LogCapture log;
    S_CHANGE_PK_MODE pk;
    for (int32_t mode : {3, 5, -1}) {
        pk.set_pkmode(mode);
        Apply(2022, pk);
        // -1 ends up as 0xFFFFFFFF in the unsigned field, hence the cast on the expected side.
        EXPECT_EQ(role.pk_state, uint32_t(mode)) << mode;
    }
    EXPECT_TRUE(log.Contains("unknown mode 5"));

    S_SELECT_PLAYER_FACADE looks;
    for (int32_t id : {11, 12, 13}) looks.add_playeridlist(id);
    // Two looks for three ids. They are matched by place in the list, so id 12 gets wing 2 and id
    // 13 gets nothing.
    looks.add_facademsglist()->set_wingid(1);
    looks.add_facademsglist()->set_wingid(2);
    looks.set_from(100);
    auto& team = Pad_TeamData::Instance();
    // The team data is shared, so looks from an earlier test would spoil the count of two.
    team.MateFacadContainer.clear();
    int32_t lookId = -1;
    Pad_TeamData::GetWingModel = [](int32_t wing) { return wing * 10; };
    Pad_TeamData::SetLookPlayerId = [&lookId](int32_t id) { lookId = id; };
    Apply(4016, looks);
    EXPECT_EQ(team.MateFacadContainer.size(), 2u) << "ids without a look get none";
    EXPECT_EQ(team.FindMateFacade(12)->at(eModelPositionType::Wing), 20);
    // The first id of the list becomes the one looked at, whatever the number of looks.
    EXPECT_EQ(lookId, 11);
    Pad_TeamData::GetWingModel = nullptr;
    Pad_TeamData::SetLookPlayerId = nullptr;
}

TEST_F(World, LoginReplyMarksTheLoginOnceAndKeepsEveryConnectionFlag) {
    // A local object takes the place of the global one, and the pointer is reset at the end so
    // that it does not lead to a dead stack frame.
    SystemManager sys;
    SystemManager::instance = &sys;
    S_USER_LOGIN_NEW reply;
    reply.set_connectionflag(5);
    Apply(1032, reply);
    EXPECT_TRUE(sys.IsLogined);
    EXPECT_EQ(sys.ConnectionFlag, 5);
    reply.set_connectionflag(6);
    Apply(1032, reply);
    // A second reply is not ignored just because the login is already marked; its flag replaces
    // the 5.
    EXPECT_EQ(sys.ConnectionFlag, 6);

    // Without the role screen the role replies are logged and dropped.
    engine::LogCapture log;
    S_SELECT_GENDER created;
    created.set_rlt(0);
    Apply(1004, created);
    S_USER_DELETE_PLAYER deleted;
    deleted.set_playerid(3);
    Apply(1037, deleted);
    EXPECT_TRUE(log.Contains("S_SELECT_GENDER without the role screen"));
    EXPECT_TRUE(log.Contains("S_USER_DELETE_PLAYER for role 3"));
    SystemManager::instance = nullptr;
}

using MapAndLogout = Loopback;

TEST_F(MapAndLogout, EnterMapKeepsTheDataAndEntersUnfinishedInstancesFirst) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    // Starting without a map manager shows that the reply makes one itself, which is checked after
    // the first message.
    MapManager::DestroyInstance();
    S_ENTER_MAP enter;
    enter.set_mapid(1001);
    enter.set_line(2);
    enter.set_posx(500);
    enter.set_posy(-250);
    enter.set_unfinishedins(1);
    // Sent through the connection and not applied directly, because the answer to check is the
    // request that comes back.
    server.SendMessage(2012, enter);
    auto frames = Requests(1);
    EXPECT_EQ(frames[0].id, 3213) << "C_ENTER_UNFINISHED_INSTANCE instead of the map";
    ASSERT_NE(MapManager::Instance(), nullptr);
    // The map data is stored before the choice between instance and map is made, so it is complete
    // even when the map is not entered.
    EXPECT_EQ(MapManager::Instance()->PlayerMapInfo().MapID, 1001);
    EXPECT_EQ(MapManager::Instance()->PlayerMapInfo().PosY, -250);
    EXPECT_EQ(MapManager::Instance()->currentLine, 0) << "not entered";
    // The first request has to go, or the next wait would be satisfied by it.
    server.ClearReceived();

    enter.set_unfinishedins(0);
    server.SendMessage(2012, enter);
    frames = Requests(1);
    EXPECT_EQ(frames[0].id, 6325) << "C_GET_SKILL_POS_DATA";
    EXPECT_EQ(MapManager::ServerCurrentMapID, 1001);
    EXPECT_EQ(MapManager::Instance()->currentLine, 2);
    // 500 / 25 = 20, and the map's y of -250 becomes the world's z of -10.
    EXPECT_FLOAT_EQ(role.pos.x, 20.0f);
    EXPECT_FLOAT_EQ(role.pos.z, -10.0f);
    PlayerManager::characterInfo = nullptr;
    MapManager::DestroyInstance();
}

TEST_F(MapAndLogout, FirstEntryGoesBackIntoTheActivityLeft) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    SystemManager sys;
    SystemManager::instance = &sys;
    // Set once before the loop. Going back into an activity belongs to the first entry after
    // login.
    sys.IsFirstEnterMapScene = true;
    struct Case {
        int32_t exitBattleType;
        int32_t battleType;
        // Exactly this request tells which way the entry took: 6325 stands for an entered map, any
        // other id for the activity left before.
        int32_t request;  // the one request the entry sends
    } cases[] = {
        {4, 1, 3303},  // C_ENTER_JCT
        {5, 1, NetSocket::ClientHandler::GetMsgId("C_ENTER_QZBG")},
        {7, 1, NetSocket::ClientHandler::GetMsgId("C_ENTER_HLDZ")},
        {3, 1, 6325},  // the tower instance row is not the enter-map handler's: the map is entered
        {4, 2, 6325},  // not the big map
    };
    for (const Case& c : cases) {
        server.ClearReceived();
        role.ExitBattleType = c.exitBattleType;
        S_ENTER_MAP enter;
        enter.set_mapid(1002);
        enter.set_battletype(c.battleType);
        server.SendMessage(2012, enter);
        auto frames = Requests(1);
        EXPECT_EQ(frames[0].id, c.request) << c.exitBattleType << " " << c.battleType;
        // The role takes the battle type only when the map is entered. On the way back into an
        // activity it stays 0.
        EXPECT_EQ(role.PlayerBattleType, c.request == 6325 ? c.battleType : 0) << c.exitBattleType;
        role.PlayerBattleType = 0;
    }
    SystemManager::instance = nullptr;
    PlayerManager::characterInfo = nullptr;
    MapManager::DestroyInstance();
}

TEST_F(MapAndLogout, LogoutReasons) {
    int quits = 0, backToLogin = 0;
    auto& l = NetSocket::NetworkManager::links();
    l.quitApplication = [&] { ++quits; };
    l.releaseBlockConfigID = [&] { ++backToLogin; };
    struct Case {
        int32_t rlt;
        bool tip;
        // Both counts are given per case: reasons 2 and 5 end the application on confirming, 1 and
        // 6 lead back to the login.
        int quitsOnConfirm;
        int backOnConfirm;
    } cases[] = {{1, true, 0, 1}, {2, true, 1, 0}, {3, false, 0, 0}, {5, true, 1, 0}, {6, true, 0, 1}, {9, false, 0, 0}};
    for (const Case& c : cases) {
        // The tip object is the same for all cases, so one left open by a case would look like the
        // tip of the next.
        layer.ResetSystemTip();
        quits = backToLogin = 0;
        S_USER_LOGOUT out;
        out.set_rlt(c.rlt);
        Apply(1011, out);
        EXPECT_EQ(systemTip->IsShown(), c.tip) << c.rlt;
        if (c.tip) {
            // The counts are read after confirming, because the action belongs to the button and
            // not to the arrival of the notice.
            systemTip->Confirm();
            EXPECT_EQ(quits, c.quitsOnConfirm) << c.rlt;
            EXPECT_EQ(backToLogin, c.backOnConfirm) << c.rlt;
        }
        EXPECT_EQ(nm->CurNetworkState, NetSocket::eNetworkState::ConnectFail) << c.rlt;
    }
    // While the application is paused the notice is not taken.
    layer.ResetSystemTip();
    GameManager::isApplicationPause = true;
    S_USER_LOGOUT out;
    // Reason 2 shows a tip in the table above, so its absence here comes from the pause.
    out.set_rlt(2);
    Apply(1011, out);
    GameManager::isApplicationPause = false;
    // The pause flag was already cleared at this point, so a failure here does not leave the game
    // paused for later tests.
    EXPECT_FALSE(systemTip->IsShown());
}

}  // namespace

namespace {

// The play-time limit: the notice with its text when tips can show, quitting at once when not;
// without tips no logout reason shows or runs anything, and each ends the connection.
TEST_F(MapAndLogout, WithoutTipsLogoutsShowNothingAndTheLoginErrorQuits) {
    int quits = 0, backToLogin = 0;
    auto& l = NetSocket::NetworkManager::links();
    l.quitApplication = [&] { ++quits; };
    l.releaseBlockConfigID = [&] { ++backToLogin; };
    layer.ResetSystemTip();
    Apply(1015, S_LOGIN_ERROR());
    ASSERT_TRUE(systemTip->IsShown());
    EXPECT_NE(systemTip->title.find("您已经进行了3个小时的游戏"), std::string::npos) << systemTip->title;
    // Showing the notice must not quit yet; the player confirms first.
    EXPECT_EQ(quits, 0);
    systemTip->Confirm();
    EXPECT_EQ(quits, 1);

    layer.ResetSystemTip();
    // The tip object stays alive and is only unhooked, so it can still be asked below whether it
    // was shown, and it is put back at the end.
    tips->ToolSystemTip = nullptr;
    quits = 0;
    Apply(1015, S_LOGIN_ERROR());
    EXPECT_EQ(quits, 1) << "no tips: the application quits at once";
    // Runs through the reasons that would open a dialog, 1, 2, 5 and 6, as well as those that
    // would not.
    for (int32_t rlt = 0; rlt <= 7; ++rlt) {
        quits = backToLogin = 0;
        // Set back in every round, since the state left by the round before would otherwise
        // satisfy the last check.
        nm->CurNetworkState = NetSocket::eNetworkState::Connectted;
        S_USER_LOGOUT out;
        out.set_rlt(rlt);
        Apply(1011, out);
        EXPECT_EQ(quits + backToLogin, 0) << rlt;
        EXPECT_FALSE(systemTip->IsShown()) << rlt;
        EXPECT_EQ(nm->CurNetworkState, NetSocket::eNetworkState::ConnectFail) << rlt;
    }
    tips->ToolSystemTip = systemTip;
}

}  // namespace

#include "engine/io/Settings.h"
#include "engine/object/Objects.h"
#include "features/login/CharacterBuilder.h"
#include "uikit/UIToggle.h"

namespace {

// The role screen's slots: the role to preselect (stored role, else the highest level, the
// earlier on a tie, else the first), a tapped slot selecting its role, and a deletion that
// selects the last role left or opens the creation page with none.
TEST_F(MapAndLogout, RoleSlotsPreselectAndDeletion) {
    SystemManager sys;
    SystemManager::instance = &sys;
    auto screen = engine::GameObject::Create("CharacterBuilder");
    auto* cb = screen->AddComponent<CharacterBuilder>().get();
    cb->mCharChoosePanel = engine::GameObject::Create("ChoosePage", screen->transform());
    cb->mCharBuilderPanel = engine::GameObject::Create("CreatePage", screen->transform());
    for (int i = 0; i < 3; ++i) {
        auto slot = engine::GameObject::Create("char_c_" + std::to_string(i), cb->mCharChoosePanel->transform());
        auto tog = slot->AddComponent<UIToggle>();
        // A common group makes the toggles exclude one another, so choosing one slot switches the
        // others off.
        tog->group = 7;
        // The callback is bound by method name, so the name has to be one the screen answers to.
        tog->onChange.push_back(EventDelegate(screen->GetComponent<CharacterBuilder>(), "OnClickChar"));
        cb->btn_choses.push_back(slot);
    }
    // Replaces the whole role list; the index of a role in it is also the index of its slot.
    auto roles = [&](std::vector<std::pair<int32_t, int32_t>> cidLevels) {
        sys.mCharList.clear();
        for (auto [cid, lvl] : cidLevels) {
            CharInfo c;
            c.cid = cid;
            c.lvl = lvl;
            c.name = "r" + std::to_string(cid);
            sys.mCharList.push_back(c);
        }
    };
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> roles;
        int32_t stored;
        // The stored value is a role id and the wanted one a list index: roles 1, 2, 3 with levels
        // 5, 9, 9 and nothing stored give index 1, which is role 2.
        int32_t want;
    } cases[] = {
        {{{1, 5}, {2, 9}, {3, 9}}, 0, 1},   // highest level, the earlier on a tie
        {{{1, 5}, {2, 9}}, 1, 0},           // the stored role
        {{{1, 5}, {2, 9}}, 77, 1},          // a stored role of another account
        {{{1, 0}, {2, 0}}, 0, 0},           // no levels: the first
    };
    for (const Case& c : cases) {
        roles(c.roles);
        engine::Settings::SetInt("lastSelectCid", c.stored);
        EXPECT_EQ(cb->GetLastIndex(), c.want) << c.stored;
    }

    roles({{1, 5}, {2, 9}, {3, 1}});
    // 0 matches no role, so the start falls back to the highest level, role 2 at index 1.
    engine::Settings::SetInt("lastSelectCid", 0);
    rt.Frames(2);  // the screen and the slots start: the preselected slot tells its change
    EXPECT_EQ(sys.cid, 2);
    EXPECT_EQ(sys.selectIndex, 1u);
    EXPECT_FALSE(cb->btn_choses[0]->GetComponent<UIToggle>()->value());
    cb->btn_choses[2]->GetComponent<UIToggle>()->OnClick();
    EXPECT_EQ(sys.cid, 3);
    // A tap also stores the role id, so it will be the one preselected next time.
    EXPECT_EQ(engine::Settings::GetInt("lastSelectCid"), 3);

    Com::Message::S_USER_DELETE_PLAYER del;
    del.set_playerid(3);
    // Role 3 is selected at this moment and the last in the list. Its slot is hidden and the
    // choice moves to role 2, now the last, and not back to the first.
    Apply(1037, del);
    EXPECT_EQ(sys.mCharList.size(), 2u);
    EXPECT_FALSE(cb->btn_choses[2]->activeSelf());
    EXPECT_EQ(sys.cid, 2) << "the last role left is selected";
    del.set_playerid(42);
    Apply(1037, del);
    EXPECT_EQ(sys.mCharList.size(), 2u) << "an unknown id changes nothing";
    // Removes the rest one by one. With the list empty there is nothing left to select and the
    // screen turns to the creation page.
    for (int32_t cid : {2, 1}) {
        del.set_playerid(cid);
        Apply(1037, del);
    }
    EXPECT_TRUE(sys.mCharList.empty());
    EXPECT_EQ(cb->currPage, 0u);
    EXPECT_TRUE(cb->mCharBuilderPanel->activeSelf());
    EXPECT_FALSE(cb->mCharChoosePanel->activeSelf());
    // The screen goes first, while the system object it works with is still set.
    engine::DestroyImmediate(screen.get());
    SystemManager::instance = nullptr;
}

}  // namespace

namespace {

// A nearby player's record: the per-position data takes the later entry of a repeated
// position, the strengthen levels keep its first one and log the repeat; the team leader's
// record comes with the player.
TEST_F(World, FacadeRepeatedPositionAndLeaderRecord) {
    auto& players = RemotePlayerManager::CreateInstance();
    PlayerDataMsg p = Player("p1", 7, 0, 0, 0, 0);
    auto entry = [](Com::Message::PlayerFacadeMsg* f, int32_t pos, int32_t strong) {
        auto* e = f->add_playerposinfomsglist();
        e->set_pos(pos);
        e->set_level(1);
        e->set_isputon(1);
        e->set_stronglevel(strong);
    };
    entry(p.mutable_playerfacademsg(), 3, 5);
    entry(p.mutable_playerfacademsg(), 4, 6);
    // Position 3 comes a second time with level 8 after 5, with position 4 in between, so the
    // repeat is not next to its first entry.
    entry(p.mutable_playerfacademsg(), 3, 8);
    p.set_teamid(12);
    p.mutable_leadermsg()->set_playername("队长");
    engine::LogCapture log;
    players.AddPlayer(p);
    const RemotePlayerInfo& info = *players.Find("p1");
    ASSERT_EQ(info.equipPos.size(), 2u);
    // The repeated position keeps its place at the front and no third entry is made; just its data
    // is that of the later record.
    EXPECT_EQ(info.equipPos[0].Pos, 3);
    EXPECT_EQ(info.equipPos[0].StrongLevel, 8) << "the later entry of position 3";
    EXPECT_EQ(info.GetStongEffectLevel(3), 5) << "the first level of position 3";
    EXPECT_EQ(info.GetStongEffectLevel(4), 6);
    // A position without an entry answers -1, which cannot be confused with a real level 0.
    EXPECT_EQ(info.GetStongEffectLevel(9), -1);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Debug, "FacadeMsg  err === 3  ======  8"));
    ASSERT_TRUE(info.TeamLeaderMsg);
    EXPECT_EQ(info.TeamLeaderMsg->playername(), "队长");
    // A later record without a leader (the player left its team) drops the old one.
    PlayerDataMsg again = Player("p1", 7, 0, 0, 0, 0);
    players.AddPlayer(again);
    // The player is looked up again and the earlier reference is not used, since adding the same
    // id a second time may have replaced the record.
    EXPECT_FALSE(players.Find("p1")->TeamLeaderMsg);
}

}  // namespace
