// The 3v3 in-battle page as the instance guide's template ships it: the roster without the own
// record and with the slots' limits, the first transformation asked for, HP of shown players only,
// the own transformation slots (worn one left out, dead ones greyed, the cool-down message), type 2
// hiding every transformation, and the end countdown handing result, type and side to the end panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "HostedPage.h"
#include "MainPlayerBed.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/GS_PVP3V3.h"
#include "features/pvp/panel/FightStartPictures.h"
#include "features/pvp/panel/GS_Pvp.h"
#include "features/pvp/panel/PvpPanelLinks.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features/role/RoleInfo.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"

namespace gs3v3 {

using config_tables_test::Store;
using engine::Ref;

// One list serves both RegistSelf and UnRegistSelf, so the watcher is taken off exactly the ids it
// was put on. The last step of the roster test expects this id and no second event.
constexpr uint16_t kWatched[] = {39600};

// Swallows each step change and panel close, so a page that reaches GameServices::GameStep during
// a test leaves the fixture's own state alone.
class Steps : public GameSteps {
public:
    void ChangeGameStep(eGameStep, std::shared_ptr<GameStepStateParam>) override {}
    void SetMapChangeOverCallBack(MapChangeOver) override {}
    void CloseAllUIPanel() override {}
};

// Keeps the id of each event it receives, but unpacks only the three-part battle result. The cast
// names the exact payload types: a message built with other types would still add its id and leave
// type, opt and point at 0, so the tests check both the ids and the values.
struct Watcher : CorvEventFrame::KrellBase {
    std::vector<uint16_t> ids;
    int32_t type = 0, opt = 0, point = 0;
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        ids.push_back(m.msgId);
        if (auto* r = dynamic_cast<MsgThreeParam<Com::Message::BattleResultMsg, int32_t, int32_t>*>(&m)) {
            point = r->Data().pvppoint();
            type = r->DataTwo();
            opt = r->DataThree();
        }
    }
};

// Name and combat are derived from the id, so a text on the page tells which record filled the
// view: id 79 gives "p79" and a combat of 1079. The opt is the side, which decides between the
// team-mates' and the enemies' views.
Com::Message::BasePlayerMsg1 Player(int32_t id, int32_t opt, int32_t hp, int32_t maxhp) {
    Com::Message::BasePlayerMsg1 p;
    p.set_playerid(id);
    p.set_name("p" + std::to_string(id));
    p.set_opt(opt);
    p.set_hp(hp);
    p.set_maxhp(maxhp);
    p.set_level(40);
    p.set_career(2);
    p.set_combat(1000 + id);
    return p;
}

// Each test gets a fresh page node with the services it reads set up around it. Tests call the
// page's methods directly and then read its views, the sent requests or the watcher. The page
// reads global state (PvpData, PlayerManager, TimerManager), so whatever SetUp puts there has to
// be undone in TearDown or it reaches the next test.
class GsPvp3v3Test : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        // A text resolves to its group and key, so expectations name the key and not a
        // translation. Keys that take a number also get "{0}": "fight" of group pvp_1v1 with 1079
        // reads "pvp_1v1.fight1079". A new key with a number must be added to the condition, or
        // its number vanishes from the text.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const bool formatted = k == "fight" || k == "transcd" || k.substr(0, 9) == "countdown";
            return std::string(g) + "." + std::string(k) + (formatted ? "{0}" : "");
        });
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2427,3,\n2428,2,\n2433,5,\n");
        // 501 is the only transformation with a row. The 999 given to player 91 below therefore
        // has nothing to show, which the roster test relies on.
        Store<T_base_transform>("TransformContainer", "TRANSFORM_ID,STAR_LEVEL,COST_ITEM\n501,0,\"1,6001,1\"\n");
        role.playerid = 77;
        // A plain pointer to a fixture member, so TearDown has to clear it before the fixture is
        // gone. The id 77 marks which roster record is the player's own.
        PlayerManager::characterInfo = &role;
        // The server time is set in milliseconds while the page's end times are in seconds. The
        // widening to 64 bits comes before the multiplication, as the product does not fit in 32.
        TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
        CorvEventFrame::UIBase::RegistSelf(&watcher, kWatched);
        GameServices::GameStep = &steps;
        tipsGo = engine::GameObject::Create("Tips");
        tips = tipsGo->AddComponent<UIToolTipManager>();
        UIToolTipManager::SetInstance(tips.get());
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Records name and fields of each request, for example "C_RYJJ_BIANSHEN Id: 501". The
        // lambda holds the fixture's address, so the hook must not stay set after TearDown.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        PvpData& pvp = PvpData::Instance();
        // The leading 0 is an empty place: the first request must be for 501, and the slots start
        // with 501 too. That leaves three ids for two slots, so the cut is tested as well.
        pvp.MultiplayerPvpTransformOrder = {0, 501, 502, 503};
        pvp.Pvp3v3TransData = {{90, 501}, {91, 999}};
        pvp.Pvp3v3TransDeadData = {503};
        root = hostedpage::Take(hostedpage::kGuide, "GS_PVP3V3");
        // A failed assertion here leaves SetUp early with root empty. TearDown still runs then,
        // which is why it tests root before destroying it.
        ASSERT_TRUE(root);
        page = root->GetComponent<GS_PVP3V3>();
        ASSERT_TRUE(page);
        root->SetActive(true);
        rt.Frames(1);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PvpData& pvp = PvpData::Instance();
        pvp.MultiplayerPvpTransformOrder.clear();
        pvp.Pvp3v3TransData.clear();
        pvp.Pvp3v3TransDeadData.clear();
        // The page goes while the tips manager, the game step and the character are still set, so
        // anything it asks of them on its way out still finds them. Their pointers are cleared
        // only afterwards.
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        UIToolTipManager::SetInstance(nullptr);
        CorvEventFrame::UIBase::UnRegistSelf(&watcher, kWatched);
        GameServices::GameStep = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    RoleInfo role;
    Steps steps;
    Watcher watcher;
    Ref<engine::GameObject> root, tipsGo;
    Ref<UIToolTipManager> tips;
    Ref<GS_PVP3V3> page;
    std::vector<std::string> sent;
};

TEST_F(GsPvp3v3Test, TemplateBuildsTheViewsOfEverySlot) {
    ASSERT_EQ(page->_teammates.size(), 2u);
    // The other tests depend on this layout: indexes 0 and 1 are team-mates, 2 to 4 enemies. The
    // first enemy of a roster is therefore looked up at _players[2].
    ASSERT_EQ(page->_players.size(), 5u) << "two team-mates' views, then three enemies";
    ASSERT_EQ(page->_transInfo.size(), 2u);
    for (const auto& m : page->_teammates) EXPECT_TRUE(m.Go && m.Name && m.Fight);
    for (const auto& p : page->_players)
        EXPECT_TRUE(p.Go && p.Head && p.Lvl && p.Blood && p.BloodLab && p.TransShow && p.Carr);
    for (const auto& t : page->_transInfo) {
        EXPECT_TRUE(t.Go && t.Face && t.Sp1 && t.Sp2 && t.Effect);
        EXPECT_FALSE(t.Go->activeSelf()) << "slots start hidden";
    }
    EXPECT_TRUE(page->Info && page->LeftTogWgt && page->Title && page->TimeLab && page->Horn && page->HornTex &&
                page->HornCont && page->HornMask && page->LeaveBtnLab && page->LeaveBtn);
    EXPECT_EQ(page->Title->text(), "pvp_3v3.title");
}

TEST_F(GsPvp3v3Test, RosterTransformationsCoolDownAndTheResultHandOver) {
    // After the end time come the player's side (1) and the fight type (3). Both are kept by the
    // page and come back at the end of this test in the message to the end panel, as opt and type.
    page->Show(true, 1767225600 + 100, 1, 3);
    EXPECT_EQ(page->_endTime, 1767225600 + 102) << "the end countdown's 2 s on top";
    // With 77 as the own record on side 1, players 78 and 79 take the two team-mate slots and 80
    // finds none. Players 90 and 91 on side 2 become _players[2] and [3]. That makes four records
    // kept out of six.
    const std::vector<Com::Message::BasePlayerMsg1> roster{Player(77, 1, 10, 10), Player(78, 1, 500, 1000),
                                                           Player(79, 1, 1, 4),   Player(80, 1, 1, 1),
                                                           Player(90, 2, 0, 0),   Player(91, 2, 30, 40)};
    page->UpdateData(roster);
    EXPECT_EQ(page->_allplayer.size(), 4u) << "no own record, the third team-mate has no slot";
    EXPECT_EQ(page->_allplayer.count(77), 0u);
    EXPECT_EQ(page->_allplayer.count(80), 0u);
    EXPECT_EQ(page->_teammates[0].Name->text(), "p78");
    EXPECT_EQ(page->_teammates[1].Fight->text(), "pvp_1v1.fight1079");
    EXPECT_EQ(page->_players[0].BloodLab->text(), "50%");
    // Player 90 comes with 0 of 0 HP, so the rate must not be a plain division. The neighbours
    // show the normal case: 500 of 1000 reads 50%, 30 of 40 reads 75%.
    EXPECT_EQ(page->_players[2].BloodLab->text(), "0%") << "a maximum of 0: an empty bar";
    EXPECT_EQ(page->_players[3].BloodLab->text(), "75%");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_RYJJ_BIANSHEN Id: 501") << "the first configured transformation";
    EXPECT_TRUE(page->_players[2].TransShow->gameObject()->activeSelf()) << "player 90 wears 501";
    EXPECT_FALSE(page->_players[3].TransShow->gameObject()->activeSelf()) << "999 has no row";
    // Each team-mate slot is filled by its own operation: a fix published to its slot takes it over.
    {
        // Notes the id of each record it is handed, or -1 for a null one, and fills in nothing.
        // Invoke is const, so it writes through a pointer to a vector owned by the test.
        struct MateSpy final : hotfix::TypedReplacement<void, const Com::Message::BasePlayerMsg1*, int> {
            std::vector<int64_t>* seen;
            explicit MateSpy(std::vector<int64_t>* s) : seen(s) {}
            void Invoke(void*, const Com::Message::BasePlayerMsg1* const& m, const int&) const override {
                seen->push_back(m ? m->playerid() : -1);
            }
        };
        // The operation is looked up by text, so a name that no longer matches is noticed only at
        // run time, as a null slot.
        hotfix::Slot* slot =
            hotfix::ILHFieldDelegateName::Find("__GS_PVP3V3_TeamMate__SetInfo_BasePlayerMsg1_Int32_Void__Delegate");
        ASSERT_NE(slot, nullptr);
        std::vector<int64_t> seen;
        ASSERT_TRUE(slot->Publish(new MateSpy(&seen)));  // a published replacement lives as long as the process
        // A marker the built-in operation would overwrite. While the spy is published the name
        // must stay "kept", and after Clear the same roster must bring back "p78".
        page->_teammates[0].Name->SetText("kept");
        page->UpdateData(roster);
        // The spy outlives this block but points to the local vector, so the slot has to be
        // cleared before the block ends. Nothing between Publish and here may leave the block
        // early.
        slot->Clear();
        EXPECT_EQ(seen, (std::vector<int64_t>{78, 79}));
        EXPECT_EQ(page->_teammates[0].Name->text(), "kept");
        page->UpdateData(roster);
        EXPECT_EQ(page->_teammates[0].Name->text(), "p78");
    }

    // HP of a player not shown changes nothing.
    page->UpdateBlood(80, 0);
    // Only the current HP is passed. The maximum of 40 comes from the roster record kept for
    // player 91, so 10 reads as 25%.
    page->UpdateBlood(91, 10);
    EXPECT_EQ(page->_players[3].BloodLab->text(), "25%");

    // The own slots: three configured, two shown; 503 is dead.
    page->UpdateTransInfo(77, 501);
    EXPECT_TRUE(page->_transInfo[0].Go->activeSelf());
    EXPECT_TRUE(page->_transInfo[1].Go->activeSelf());
    EXPECT_EQ(page->_transInfo[0]._transid, 501);
    EXPECT_EQ(page->_transInfo[1]._transid, 502);
    // The career marks draw from the page's atlas.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(page->_players[i].Carr->GetAtlasSprite()) << page->_players[i].Carr->DumpDetails();
    sent.clear();
    // Slot 1 holds 502, so the click must ask for that id and not for the first of the line-up. It
    // also starts the cool-down that the next click runs into.
    page->_transInfo[1].OnClick(page->_transInfo[1].Go);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_RYJJ_BIANSHEN Id: 502");
    EXPECT_FLOAT_EQ(page->_transCD, 4.999f);
    // Set by hand, with no frame before the click, so the remainder is exactly 2.3 s. The message
    // rounds it up to 3, and the request count stays at 1 because a click during the cool-down
    // sends nothing.
    page->_transCD = 2.3f;
    page->_transInfo[0].OnClick(page->_transInfo[0].Go);
    EXPECT_EQ(tips->lastPopTip, "pvp_3v3.transcd3");
    EXPECT_EQ(sent.size(), 1u);
    // The order is turned round so that the dead 503 lands in slot 0. With only two slots it was
    // cut from the earlier line-up and could not be clicked.
    PvpData::Instance().MultiplayerPvpTransformOrder = {503, 502, 501};
    page->UpdateTransInfo();
    EXPECT_TRUE(page->_transInfo[0]._isdead);
    EXPECT_FALSE(page->_transInfo[0].Effect->activeSelf());
    // Without this the click could be refused for the cool-down, and the message for a dead
    // transformation would not be tested.
    page->_transCD = 0;
    page->_transInfo[0].OnClick(page->_transInfo[0].Go);
    EXPECT_EQ(tips->lastPopTip, "pvp_3v3.dead");
    EXPECT_EQ(sent.size(), 1u) << "a dead transformation sends nothing";
    rt.Frames(10, 0.1f);

    // The end countdown hands result, type and side over.
    Com::Message::BattleResultMsg result;
    result.set_pvppoint(12);
    page->SetCountDown(MatchedPvpPage::kEndHorn, &result);
    // Thirty frames of 0.1 s make 3 s, one more than the end countdown's 2 s. The ids are compared
    // as a whole list, so a second hand-over in the spare second would fail the test.
    rt.Frames(30, 0.1f);
    ASSERT_EQ(watcher.ids, std::vector<uint16_t>{39600});
    EXPECT_EQ(watcher.point, 12);
    EXPECT_EQ(watcher.type, 3);
    EXPECT_EQ(watcher.opt, 1);
}

TEST_F(GsPvp3v3Test, ThePlainFightHidesEveryTransformation) {
    // The player is on side 2 here, which makes player 90 of side 1 an enemy and puts them at
    // _players[2]. The page first enters type 3, so that there is something visible for type 2 to
    // hide.
    page->Show(true, 1767225600 + 100, 2, 3);
    page->UpdateData({Player(90, 1, 1, 1)});
    page->UpdateTransInfo(77, 0);
    ASSERT_TRUE(page->_transInfo[0].Go->activeSelf());
    ASSERT_TRUE(page->_players[2].TransShow->gameObject()->activeSelf());
    page->Show(true, 1767225600 + 100, 2, 2);
    for (const auto& t : page->_transInfo) EXPECT_FALSE(t.Go->activeSelf());
    EXPECT_FALSE(page->_players[2].TransShow->gameObject()->activeSelf());
    sent.clear();
    page->UpdateData({Player(90, 1, 1, 1)});
    EXPECT_TRUE(sent.empty()) << "no transformation asked for in the plain fight";
}

// A death in the transformation fight marks the transformation the player wears, though the
// fight's records know the player only by a cross-server id.
TEST_F(GsPvp3v3Test, ADeathMarksTheWornTransformationWhateverIdTheFightGives) {
    // The links are global, so the test copies them before installing the panel's own and puts the
    // copy back at the end, together with the hook and the worn id.
    const PvpData::Links savedLinks = PvpData::links();
    InstallPvpPanelLinks();
    ASSERT_TRUE(PlayerHooks::NoteTransformDeath);
    Pad_TransformData* trans = Pad_TransformData::Get();
    ASSERT_NE(trans, nullptr);
    // The player wears 502 while the fight's table says 501 under a foreign id. The death must
    // therefore add 502, behind the 503 already in the list, and leave 501 alive.
    trans->UpdateCurEquipTransformID(502);
    PvpData& pvp = PvpData::Instance();
    pvp.Pvp3v3TransData[300077] = 501;  // the own record, under the fight's id
    EXPECT_FALSE(GS_PVP3V3::TranIsDead(502));
    PlayerHooks::NoteTransformDeath();
    EXPECT_EQ(pvp.Pvp3v3TransDeadData, (std::vector<int32_t>{503, 502}));
    EXPECT_TRUE(GS_PVP3V3::TranIsDead(502));
    EXPECT_FALSE(GS_PVP3V3::TranIsDead(501));
    trans->UpdateCurEquipTransformID(0);
    PlayerHooks::NoteTransformDeath = nullptr;
    PvpData::links() = savedLinks;
}

TEST_F(GsPvp3v3Test, ShowingThePageGetsThePlayerOffAShownBedOnly) {
    Ref<engine::GameObject> go = engine::GameObject::Create("MainPlayer");
    BaseController* bc = go->AddComponent<BaseController>().get();
    bc->components = std::make_unique<Components>();
    auto owned = std::make_unique<pvpbed::ShownBed>(bc);
    // A second pointer is kept because the next line moves the ownership into the components. It
    // is valid until the MainPlayer object is destroyed at the end.
    pvpbed::ShownBed* bed = owned.get();
    bc->components->bedMgr = std::move(owned);
    BaseController::MainCharacter = bc;
    page->Show(true, 1767225600 + 100, 2, 3);
    EXPECT_EQ(bed->closed, 0) << "no bed model shown: the player is left as they are";
    bed->shown = true;
    // The bed is shown by now, so a count still at 0 proves that only showing the page closes it.
    page->Show(false, 0, 0, 0);
    EXPECT_EQ(bed->closed, 0) << "hiding the page leaves the bed";
    page->Show(true, 1767225600 + 100, 2, 3);
    EXPECT_EQ(bed->closed, 1);
    BaseController::MainCharacter = nullptr;
    engine::DestroyImmediate(Ref<engine::Object>(go));
}

// The ladder arena page: 120 s from the start whatever the guide passes, the clock's steps a
// second apart, and the give-up sent once when the time is out and an opponent is held.
TEST_F(GsPvp3v3Test, LadderPageGivesTheFightUpWhenItsClockRunsOut) {
    Ref<engine::GameObject> ladderRoot = hostedpage::Take(hostedpage::kGuide, "Pvp");
    ASSERT_TRUE(ladderRoot);
    Ref<GS_Pvp> ladder = ladderRoot->GetComponent<GS_Pvp>();
    ASSERT_TRUE(ladder);
    ladder->InitPage();
    EXPECT_TRUE(ladder->Box && ladder->TipTexture && ladder->CloseBtn && ladder->OpenTime && ladder->CloseTimeLab &&
                ladder->CloseBtnLab && ladder->BoxBtn);
    EXPECT_EQ(ladder->CloseBtnLab->text(), "Pvp.AwayFormPvp");
    PvpData& pvp = PvpData::Instance();
    // An opponent's id and index must be held, as the give-up at the end of the clock depends on
    // them. Both are reset at the end, because PvpData outlives the test.
    pvp.OtherFithtId = "f_9";
    pvp.ChallengingIdx = 4;
    ladder->SetTip(180);
    EXPECT_TRUE(ladderRoot->activeSelf());
    EXPECT_EQ(ladder->_endTime, 1767225600 + 120);
    // The argument is the running time in seconds and only paces the steps; the text comes from
    // the server time. The step at 10.0 writes, 10.5 comes too early and leaves "02:00", and 11.1
    // writes "00:01" since 119 of the 120 s are over.
    ladder->ClockStep(10.f);
    EXPECT_EQ(ladder->OpenTime->text(), "02:00");
    TimerManager::Main().SetServerTime(int64_t(1767225600 + 119) * 1000);
    ladder->ClockStep(10.5f);
    EXPECT_EQ(ladder->OpenTime->text(), "02:00") << "within a second of the last step";
    ladder->ClockStep(11.1f);
    EXPECT_EQ(ladder->OpenTime->text(), "00:01");
    sent.clear();
    TimerManager::Main().SetServerTime(int64_t(1767225600 + 120) * 1000);
    ladder->ClockStep(12.2f);
    // A second step past the end, more than a second after the first and so not held back by the
    // pacing. The request count of 1 shows that the give-up is not repeated.
    ladder->ClockStep(13.3f);
    EXPECT_EQ(ladder->OpenTime->text(), "00:00");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 19), "C_PLAYER_LOSE_ARENA");
    EXPECT_FALSE(ladder->isCounting);
    // The start countdown: the box and "ready", 3, 2, 1, "start" a second each, then both hidden.
    ladder->TextureList.clear();
    ladder->StartCoroutine(pvppanel::ShowFightStartPictures(ladder));
    EXPECT_TRUE(ladder->Box->activeSelf());
    EXPECT_TRUE(ladder->TipTexture->gameObject()->activeSelf());
    // Five pictures of a second each take 5 s, and the 6 s of frames leave one to spare. Box and
    // picture were already checked before the first frame, so the routine has to show them as soon
    // as it is started.
    rt.Frames(60, 0.1f);
    std::vector<std::string> pictures;
    for (const auto& [name, n] : ladder->TextureList) pictures.push_back(name);
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"pvp_num1", "pvp_num2", "pvp_num3", "pvp_star", "ready_for_fight"}));
    EXPECT_FALSE(ladder->Box->activeSelf());
    EXPECT_FALSE(ladder->TipTexture->gameObject()->activeSelf());
    pvp.OtherFithtId.clear();
    pvp.ChallengingIdx = 0;
    engine::DestroyImmediate(Ref<engine::Object>(ladderRoot));
}

}  // namespace gs3v3

// The HP label of a fighter's row reads whole percents, cut: an exact share never reads one too
// low, a share short of a percent never one too high.
TEST(MatchedPvpPagePercent, HpReadsItsWholePercentCut) {
    struct Case {
        int32_t hp, max;
        const char* reads;
    };
    // Cutting a plain product would fail for some exact shares: in double arithmetic 0.29 * 100
    // lands just below 29 and would read 28%. The other direction counts too: 99999 of 100000 must
    // stay at 99%, and 529 of 1000 at 52%. HP above the maximum, 120 of 100, is held at 100%.
    const Case cases[] = {{53, 100, "53%"},      {59, 100, "59%"},       {29, 100, "29%"}, {57, 100, "57%"},
                          {529, 1000, "52%"},    {99999, 100000, "99%"}, {0, 100, "0%"},  {100, 100, "100%"},
                          {120, 100, "100%"},    {1, 3, "33%"},          {2, 3, "66%"}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchedPvpPage::Percent(MatchedPvpPage::HpRate(c.hp, c.max)), c.reads) << c.hp << "/" << c.max;
}
