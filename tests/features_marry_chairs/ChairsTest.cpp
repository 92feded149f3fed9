// The couple chairs in the world: the main player's chair from the sit reply, other couples'
// chairs from the sit broadcast and from around-data pairs, standing up, the broken-chair check
// and map entries.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/tables/T_base_marry_chair.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/marry/ChairController.h"
#include "features/marry/ChairManager.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world_entity/EntityTestKit.h"

namespace {

using Com::Message::PlayerDataMsg;
using Com::Message::S_DO_MARRY_SWEET;
using Com::Message::S_SYN_MARRY_SWEET;

// The two named bindings point at the Left and Right children. HandShown looks the same children
// up by name, so renaming them here means changing that helper too.
const char* kBody = R"({"root": {"name": "body", "components": [
  {"type": "BodyBindTransform", "fields": {"infos": [
     {"name": "addon_lefthand", "bindtrans": {"ref": "Left"}},
     {"name": "addon_righthand", "bindtrans": {"ref": "Right"}}]}}],
  "children": [{"name": "Left"}, {"name": "Right"}]}})";

// The chair model with both seats, as the chair bundle carries it.
const char* kChair = R"({"root": {"name": "marrychair01", "components": [
  {"type": "BodyBindTransform", "fields": {"infos": [
     {"name": "horse_man", "bindtrans": {"ref": "Seat/Man", "component": "Transform"}},
     {"name": "horse_women", "bindtrans": {"ref": "Seat/Women", "component": "Transform"}}]}}],
  "children": [{"name": "Seat", "children": [{"name": "Man"}, {"name": "Women"}]}]}})";

// The main player's id goes into the role, both ids go into the marriage record, and the mate's id
// also goes into the remote seat. The manager can only pair the two while these agree.
constexpr int kMainCid = 1001, kMateCid = 2002;

// Fixture with a main player, a mate in view and a marriage between them. The manager's static
// lookups are answered from the remotes map, so a test brings players into view or takes them away
// by editing that map. Messages go in through MarryData, and the results are read from the public
// dictionaries of ChairManager and from the parents of the characters.
class Chairs : public entity_test::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // Model row 2 names the chair model. The first two chair rows below refer to it through
        // MODEL_ID 2, and the template registered next supplies its seats.
        Rows("2,marrychair01,,,,0\n");
        EntityAssetLoader::AddTemplate("character", "marrychair01", engine::Template::Parse(kChair, "marrychair01"));
        // Chairs are found by CHAIR_TYPE, not by CHAIR_ID: type 2 is the main couple's chair and
        // type 3 the one other couples use in the tests. Type 9 is left out on purpose of the
        // missing-row test, so adding it here would break that test.
        entity_test::Store<T_base_marry_chair>(
            "MarryChairContainer",
            "CHAIR_ID,CHAIR_TYPE,STAGE,NEED_EXP,ADD_EXP,NEED_CHAIR_TYPE,NEED_CHAIR_STAGE,NEED_LOVE,NEED_TIME,COST_ITEM,"
            "PRO,MODEL_ID,ISGROUNDCHAIR\n"
            "1,2,1,0,0,0,0,0,0,,,2,1\n2,3,1,0,0,0,0,0,0,,,2,1\n3,7,1,0,0,0,0,0,0,,,555,1\n");
        players = &PlayerManager::EnsureInstance();
        role = std::make_unique<RoleInfo>();
        role->cid = kMainCid;
        role->playerid = kMainCid;
        role->fighterId = "me";
        role->sex = 0;
        PlayerManager::characterInfo = role.get();
        me = Character("SelfPlayer", eObjectType::MajorCharacter, "me");
        players->AddRecipients("me", me);
        // The text joins the marriage id and the chair type with an underscore, so 12_2 is
        // marriage 12 on chair type 2, matching the marriage record filled in below.
        mate = Remote("p2002", kMateCid, 1, "12_2");

        marry = PadDataManager::Get<MarryData>("Pad_MarryData");
        ASSERT_NE(marry, nullptr);
        // Marriage id 12 becomes the key of the own chair in both dictionaries. Step 2 counts as
        // married here, while the test that sets step 1 expects the stand-up reply to be ignored.
        marry->MyMarryInfo = std::make_shared<Com::Message::PlayerMarryMsg>();
        marry->MyMarryInfo->set_marryid(12);
        marry->MyMarryInfo->set_playerid(kMainCid);
        marry->MyMarryInfo->set_mateid(kMateCid);
        marry->MyMarryInfo->set_step(2);
        marry->MyMarryInfo->set_marrychairtype(2);
        marry->MateDetialInfo = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>();
        marry->MateDetialInfo->mutable_playermsg()->set_playerid(kMateCid);

        // An empty optional means the player is not in view. The seat is returned as a copy, so a
        // test that edits remotes affects the next lookup but not a seat already handed out.
        ChairManager::FindRemotePlayer = [this](const std::string& id) -> std::optional<ChairManager::RemoteSeat> {
            auto it = remotes.find(id);
            if (it == remotes.end()) return std::nullopt;
            return it->second;
        };
        // Turns a character id into the fighter id that keys remotes. An unknown id gives an empty
        // string, which is how a mate out of view looks to the manager.
        ChairManager::RemoteFightIdByCid = [this](int32_t cid) {
            for (const auto& [id, seat] : remotes)
                if (seat.cid == cid) return id;
            return std::string();
        };
        remoteParent = Object("RemotePlayerManager");
        ChairManager::RemotePlayerParent = [this] { return remoteParent->transform(); };

        // The chair root is a child of the holder, and only the holder is listed in objects.
        // Destroying the holder in TearDown therefore takes the root and its remaining chairs
        // along.
        engine::Ref<engine::GameObject> holder = Object("ChairManager");
        chairRoot = engine::GameObject::Create("Chairs", holder->transform())->transform();
        chairs = holder->AddComponent<ChairManager>().get();
        chairs->ControllerParent = chairRoot;
        // Registered before any message is sent, so seated holds the complete series of seat
        // events of a test.
        GameEvents::AddGameEvent(eGameEventTypes::MainPlayerChangeChariState, onSeat);
    }
    // The static lookups capture this fixture and characterInfo points into role, so all of them
    // must be reset before the fixture dies. Otherwise the next test would reach freed memory
    // through them.
    void TearDown() override {
        GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerChangeChariState, onSeat);
        for (auto& go : objects)
            if (go) engine::DestroyImmediate(go);
        ChairManager::FindRemotePlayer = nullptr;
        ChairManager::RemoteFightIdByCid = nullptr;
        ChairManager::RemotePlayerParent = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        EntityFixture::TearDown();
    }
    // Creates a parentless object and records it for TearDown. Objects created under a parent are
    // not recorded, because they go with that parent.
    engine::Ref<engine::GameObject> Object(const std::string& name) {
        objects.push_back(engine::GameObject::Create(name));
        return objects.back();
    }
    // Builds a character ready to be seated: a controller with its components and animator state,
    // and a body model that carries the hand bindings. The returned pointer is owned by the game
    // object and must not be deleted. With a parent given, the character lives only as long as the
    // parent does.
    BaseController* Character(const std::string& name, eObjectType type, const std::string& fighterId,
                              engine::Ref<engine::Transform> parent = {}) {
        engine::Ref<engine::GameObject> go = parent ? engine::GameObject::Create(name, parent) : Object(name);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = type;
        bc->FighterID = fighterId;
        bc->CacheTrans = bc->transform();
        bc->MainObject = go;
        bc->IsInitial = true;
        bc->InitComponents();
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        engine::Ref<engine::GameObject> model = engine::Template::Parse(kBody, "body")->Instantiate();
        model->transform()->SetParent(go->transform());
        bc->CoreModel = model;
        // Added after the body is instantiated, so the hand bindings from kBody are already on the
        // model when Init runs.
        auto info = model->AddComponent<CacheModelInfo>();
        info->Init();
        bc->cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
        return bc;
    }
    // Puts a player in view by creating the character and its entry in remotes. The parent is
    // created on demand because SetUp adds the mate before it assigns remoteParent. Calling it
    // again with the same fighter id replaces the entry.
    BaseController* Remote(const std::string& fighterId, int32_t cid, uint32_t sex, const std::string& chairType) {
        if (!remoteParent) remoteParent = Object("RemotePlayerManager");
        BaseController* bc = Character(fighterId, eObjectType::RemoteCharacter, fighterId, remoteParent->transform());
        remotes[fighterId] = ChairManager::RemoteSeat{cid, sex, chairType, bc};
        return bc;
    }
    // Around-data record with just the two fields the chair tests need, the fighter id and the
    // chair text.
    static PlayerDataMsg Record(const std::string& fighterId, const std::string& chairType) {
        PlayerDataMsg msg;
        msg.set_fighterid(fighterId);
        msg.set_chairtype(chairType);
        return msg;
    }
    // Feeds the sit reply to MarryData as if it came from the server. The tests use flag 1 for
    // sitting down and flag 3 for standing up.
    void Sit(int flag) {
        S_DO_MARRY_SWEET msg;
        msg.set_flag(flag);
        marry->DoMarrySweetMsg(msg);
    }
    // Feeds the sit broadcast to MarryData. The text 40_3 with two ids seats couple 40 on chair
    // type 3, and 40_0 without ids takes that couple's chair away.
    void Broadcast(const std::string& chairType, std::vector<std::string> ids) {
        S_SYN_MARRY_SWEET msg;
        msg.set_chairtype(chairType);
        for (auto& id : ids) msg.add_fighterid(id);
        marry->SynMarrySweetMsg(msg);
    }
    // Uses find instead of the index operator, since indexing would insert an empty entry and
    // spoil the later checks that the dictionary is empty.
    ChairController* Chair(int marryId) {
        auto it = chairs->ChairColntrollerDictionary.find(marryId);
        return it == chairs->ChairColntrollerDictionary.end() ? nullptr : it->second.get();
    }
    // True only when both hands are active. An expected true thus proves that both are back, while
    // an expected false is already met by one hidden hand.
    static bool HandShown(BaseController* bc) {
        return bc->CoreModel->transform()->Find("Left")->gameObject()->activeSelf() &&
               bc->CoreModel->transform()->Find("Right")->gameObject()->activeSelf();
    }
    // Gives the seat transform of a couple's chair, or null while the chair or its model info is
    // missing. A seated partner is recognised by having this transform as parent.
    engine::Transform* Anchor(int marryId, bool female) {
        ChairController* chair = Chair(marryId);
        if (!chair || !chair->cacheModelInfo) return nullptr;
        return (female ? chair->cacheModelInfo->ChairFeMaleTransformBindTrans
                       : chair->cacheModelInfo->ChairMaleTransformBindTrans)
            .get();
    }

    std::vector<engine::Ref<engine::GameObject>> objects;
    std::map<std::string, ChairManager::RemoteSeat> remotes;
    // Owned here while PlayerManager::characterInfo keeps a plain pointer to it, so a test may
    // change the sex in place before sitting down.
    std::unique_ptr<RoleInfo> role;
    PlayerManager* players = nullptr;
    MarryData* marry = nullptr;
    ChairManager* chairs = nullptr;
    engine::Ref<engine::Transform> chairRoot;
    engine::Ref<engine::GameObject> remoteParent;
    BaseController* me = nullptr;
    BaseController* mate = nullptr;
    // Values of the seat events in the order they fired, true for sitting and false for standing
    // up.
    std::vector<bool> seated;
    // Kept as a member because adding and removing the event must use the same callback object.
    GameCallBack<bool> onSeat{[this](bool on) { seated.push_back(on); }};
};

// Runs the whole cycle for a male main player: sit, sit again, stand up. The chair info is checked
// right after the message, the model, parents and states after a few frames.
TEST_F(Chairs, TheOwnChairSeatsBothAndStandingUpReturnsThem) {
    mate->transform()->SetPosition(engine::Vector3(3, 0, 4));
    Sit(1);
    ASSERT_EQ(chairs->ChairInfoDictionary.count(12), 1u);
    // Indexing inserts a default entry when the key is absent, so the count is asserted first. The
    // reference is used only before the stand-up below, which removes the entry.
    const ChairInfo& info = chairs->ChairInfoDictionary[12];
    EXPECT_EQ(info.ChairModelId, 2);
    EXPECT_EQ(info.MalePlayerId, kMainCid);
    EXPECT_EQ(info.MaleFightId, "me");
    EXPECT_EQ(info.FemalePlayerId, kMateCid);
    EXPECT_EQ(info.FemaleFightId, "p2002");
    EXPECT_EQ(seated, std::vector<bool>{true});
    Frames(3);
    ChairController* chair = Chair(12);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->ObType, eObjectType::Chair);
    EXPECT_EQ(chair->transform()->parent().get(), chairRoot.get());
    ASSERT_TRUE(chair->CoreModel);
    EXPECT_EQ(chair->CoreModel->layer(), 8) << "the main player's chair is on the main player's layer";
    EXPECT_EQ(me->transform()->parent().get(), Anchor(12, false));
    EXPECT_EQ(mate->transform()->parent().get(), Anchor(12, true));
    EXPECT_EQ(me->sg->CurrentStateName(), "sit");
    EXPECT_EQ(mate->ObState, ObjectState::Sit);
    EXPECT_FALSE(HandShown(me));
    EXPECT_FALSE(HandShown(mate));
    EXPECT_FALSE(chair->ErrorChair());

    // The repeated reply adds no chair but still fires the seat event. That is why the final
    // series is true, true, false and not true, false.
    Sit(1);
    EXPECT_EQ(chairRoot->childCount(), 1) << "a couple never gets a second chair";

    Sit(3);
    Frames(1);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_TRUE(chairs->ChairColntrollerDictionary.empty());
    EXPECT_EQ(chairRoot->childCount(), 0);
    // Each partner has its own place to return to: the main player goes under the PlayerManager
    // object, the mate under the transform that RemotePlayerParent supplies.
    EXPECT_EQ(me->transform()->parent().get(), players->transform().get());
    EXPECT_EQ(mate->transform()->parent().get(), remoteParent->transform().get());
    EXPECT_EQ(me->sg->CurrentStateName(), "idle");
    EXPECT_EQ(mate->sg->CurrentStateName(), "idle");
    EXPECT_TRUE(HandShown(me));
    EXPECT_TRUE(HandShown(mate));
    EXPECT_EQ(seated, (std::vector<bool>{true, true, false}));
}

TEST_F(Chairs, AFemaleMainPlayerSitsOnTheFemaleSeatAtTheMatesPlace) {
    // Swapping both sexes swaps the seats. The mate's sex is changed in the remotes entry because
    // that is what the manager's lookup returns.
    role->sex = 1;
    remotes["p2002"].sex = 0;
    mate->transform()->SetPosition(engine::Vector3(3, 0, 4));
    Sit(1);
    Frames(3);
    const ChairInfo& info = chairs->ChairInfoDictionary[12];
    EXPECT_EQ(info.FemalePlayerId, kMainCid);
    EXPECT_EQ(info.MaleFightId, "p2002");
    ChairController* chair = Chair(12);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(me->transform()->parent().get(), Anchor(12, true));
    EXPECT_EQ(mate->transform()->parent().get(), Anchor(12, false));
    // The expected place is written as numbers because the mate is itself a child of the chair by
    // now. It stood at (3, 0, 4) before sitting down.
    EXPECT_FLOAT_EQ(chair->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(chair->transform()->position().z, 4);
}

// Sex 0 is male and every other value female, for the main player and for other couples.
TEST_F(Chairs, AnySexOtherThanZeroIsFemale) {
    role->sex = 2;
    remotes["p2002"].sex = 0;
    Sit(1);
    ASSERT_EQ(chairs->ChairInfoDictionary.count(12), 1u);
    EXPECT_EQ(chairs->ChairInfoDictionary[12].FemalePlayerId, kMainCid);
    EXPECT_EQ(chairs->ChairInfoDictionary[12].MaleFightId, "p2002");

    // A second couple next to the own one, with the woman's record holding sex 2. The last check
    // makes sure that seating couple 40 leaves the main player on the seat of chair 12.
    BaseController* husband = Remote("pA", 3001, 0, "40_3");
    BaseController* wife = Remote("pB", 3002, 2, "40_3");
    Broadcast("40_3", {"pA", "pB"});
    Frames(3);
    ASSERT_EQ(chairs->ChairInfoDictionary.count(40), 1u);
    EXPECT_EQ(chairs->ChairInfoDictionary[40].FemaleFightId, "pB");
    EXPECT_EQ(chairs->ChairInfoDictionary[40].FemalePlayerId, 3002);
    EXPECT_EQ(chairs->ChairInfoDictionary[40].MalePlayerId, 3001);
    EXPECT_EQ(wife->transform()->parent().get(), Anchor(40, true));
    EXPECT_EQ(husband->transform()->parent().get(), Anchor(40, false));
    EXPECT_EQ(me->transform()->parent().get(), Anchor(12, true));
}

TEST_F(Chairs, WithoutTheMateInViewOrARowThereIsNoChairButTheControlsStillHide) {
    remotes.clear();
    Sit(1);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_EQ(chairRoot->childCount(), 0);
    EXPECT_EQ(seated, std::vector<bool>{true});

    // The mate is back in view, so the missing chair row is the only reason left for having no
    // chair.
    Remote("p2002", kMateCid, 1, "12_2");
    marry->MyMarryInfo->set_marrychairtype(9);  // no chair row
    engine::LogCapture log;
    Sit(1);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_TRUE(log.Contains("chair type 9"));

    // The two sit replies above fired one event each, so seated holds two values. With step 1 the
    // stand-up reply must add no third.
    marry->MyMarryInfo->set_step(1);
    Sit(3);
    EXPECT_EQ(seated.size(), 2u) << "an unmarried player has no chair to leave";
}

TEST_F(Chairs, SitBroadcastsOfOtherCouples) {
    BaseController* wife = Remote("pA", 3001, 1, "40_3");
    BaseController* husband = Remote("pB", 3002, 0, "40_3");
    struct Case {
        const char* type;
        std::vector<std::string> ids;
        // Number of chairs after the broadcast, not the number it adds. The cases run in order on
        // one manager: the reversed pair seats couple 40, the same pair again keeps the count at
        // 1, and 40_0 brings it back to 0.
        size_t chairs;
    } cases[] = {
        {"", {"pA", "pB"}, 0},          {"40", {"pA", "pB"}, 0},    {"40_3_1", {"pA", "pB"}, 0},
        {"40_3", {"pA"}, 0},            {"40_3", {"pA", "me"}, 0},  {"40_3", {"pA", "ghost"}, 0},
        {"40_3", {"pB", "pA"}, 1},      {"40_3", {"pA", "pB"}, 1},  {"40_0", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.ids.size()));
        Broadcast(c.type, c.ids);
        EXPECT_EQ(chairs->ChairInfoDictionary.size(), c.chairs);
    }
    // The order of the ids does not matter: the female is found by her record.
    Broadcast("40_3", {"pB", "pA"});
    Frames(3);
    EXPECT_EQ(chairs->ChairInfoDictionary[40].FemaleFightId, "pA");
    EXPECT_EQ(chairs->ChairInfoDictionary[40].MalePlayerId, 3002);
    // Other couples' chairs go on layer 9, unlike the main player's chair, which is on layer 8.
    EXPECT_EQ(Chair(40)->CoreModel->layer(), 9);
    EXPECT_EQ(wife->transform()->parent().get(), Anchor(40, true));
    EXPECT_EQ(husband->transform()->parent().get(), Anchor(40, false));
    EXPECT_TRUE(seated.empty()) << "other couples do not touch the main player's controls";

    // The capture starts only here, so the message must come from this broadcast and not from the
    // earlier case that also named ghost.
    engine::LogCapture log;
    Broadcast("41_3", {"pA", "ghost"});
    EXPECT_TRUE(log.Contains(" RemoterInfo is Error "));
}

// Around data arrives one player at a time. CheckRemoterChairInfo collects fighter ids per
// marriage id in TempDictionary, and CheckRemoterChair later turns complete pairs into chairs and
// removes them from the waiting list.
TEST_F(Chairs, AroundDataPairsBecomeChairsOnTheNextPass) {
    Remote("pA", 3001, 1, "40_3");
    Remote("pB", 3002, 0, "40_3");
    Remote("pC", 3003, 0, "40_3");
    chairs->CheckRemoterChairInfo(Record("pA", "40_3"));
    chairs->CheckRemoterChairInfo(Record("pA", "40_3"));
    EXPECT_EQ(chairs->TempDictionary[40], std::vector<std::string>{"pA"}) << "a repeated player is kept once";
    chairs->CheckRemoterChair();
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty()) << "the couple is still incomplete";
    EXPECT_EQ(chairs->TempDictionary.count(40), 1u);

    chairs->CheckRemoterChairInfo(Record("pB", "40_3"));
    chairs->CheckRemoterChairInfo(Record("pC", "40_3"));
    EXPECT_EQ(chairs->TempDictionary[40], (std::vector<std::string>{"pA", "pB"})) << "a third player is ignored";
    // Chair type 0 and broken texts are not sitting couples.
    for (const char* text : {"50_0", "", "50", "x_2"}) chairs->CheckRemoterChairInfo(Record("pD", text));
    EXPECT_EQ(chairs->TempDictionary.size(), 1u);

    chairs->CheckRemoterChair();
    EXPECT_EQ(chairs->ChairInfoDictionary.count(40), 1u);
    EXPECT_TRUE(chairs->TempDictionary.empty());
    chairs->CheckRemoterChairInfo(Record("pA", "40_3"));
    EXPECT_TRUE(chairs->TempDictionary.empty()) << "a couple with a chair waits for nothing";

    // Leaving view takes the chair, both partners stand up.
    chairs->CheckRemoveChair(std::vector<std::string>{"nobody", "pB"});
    // One listed partner is enough: the unknown id has no effect, and pB alone ends the chair
    // shared with pA.
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
}

// Collecting does not look the players up, so pGone completes the pair. The pass then fails to
// find that player and drops the entry, whereas a pair with only one id keeps waiting.
TEST_F(Chairs, APairNamingAGonePlayerIsDroppedWithoutAChair) {
    Remote("pA", 3001, 1, "40_3");
    chairs->CheckRemoterChairInfo(Record("pA", "40_3"));
    chairs->CheckRemoterChairInfo(Record("pGone", "40_3"));
    chairs->CheckRemoterChair();
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_TRUE(chairs->TempDictionary.empty());
}

TEST_F(Chairs, TheMateLeavingTakesTheOwnChair) {
    Sit(1);
    // An id that is not the mate's must leave the chair alone. The real mate's id removes it and
    // fires the false event, just as standing up does.
    chairs->MateIsOffline(4444);
    EXPECT_EQ(chairs->ChairInfoDictionary.size(), 1u);
    chairs->MateIsOffline(kMateCid);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_EQ(seated, (std::vector<bool>{true, false}));
}

TEST_F(Chairs, TheBrokenChairCheckRunsAfterSixtySecondsOfFixedSteps) {
    Sit(1);
    Frames(3);
    ASSERT_NE(Chair(12), nullptr);
    // The mate is taken off the seat by something else: the chair is broken.
    mate->transform()->SetParent(remoteParent->transform());
    EXPECT_TRUE(Chair(12)->ErrorChair());
    // With the 3 frames above this makes 2993, and the next 10 make 3003. Sixty seconds at 0.02
    // per step are 3000 steps, so the limit falls between the two checks with some room for
    // rounding.
    Frames(2990);
    EXPECT_EQ(chairs->ChairInfoDictionary.count(12), 1u);
    Frames(10);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    // The timer is still exactly zero although frames may follow the check, because time does not
    // run once the last chair is gone.
    EXPECT_EQ(chairs->_tm, 0);
    EXPECT_EQ(me->transform()->parent().get(), players->transform().get());
    EXPECT_EQ(seated, std::vector<bool>{true}) << "the check fires no seat event";

    // Without chairs the time is not counted.
    chairs->_tm = 10;
    Frames(100);
    EXPECT_FLOAT_EQ(chairs->_tm, 10);
}

TEST_F(Chairs, AMapEntryLeavesNoChairButKeepsPendingCouples) {
    Remote("pA", 3001, 1, "40_3");
    Remote("pB", 3002, 0, "40_3");
    Sit(1);
    Broadcast("40_3", {"pA", "pB"});
    // This entry waits for its second partner. ClearAll must keep it, so that around data received
    // before the map entry can still lead to a chair.
    chairs->CheckRemoterChairInfo(Record("pX", "77_2"));
    // A child that belongs to no controller. It shows that ClearAll empties the root itself and
    // not just the chairs listed in the dictionary.
    engine::GameObject::Create("stray", chairRoot);
    chairs->ClearAll();
    Frames(1);
    EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
    EXPECT_TRUE(chairs->ChairColntrollerDictionary.empty());
    EXPECT_EQ(chairRoot->childCount(), 0);
    EXPECT_EQ(chairs->TempDictionary.count(77), 1u);
    EXPECT_TRUE(me->owner()) << "the partners are not destroyed with the chairs";
    EXPECT_EQ(me->transform()->parent().get(), players->transform().get());
}

}  // namespace
