// The 1v1 in-battle page as the instance guide's template ships it: the start countdown's
// pictures for constants 2427 of 5 and 3, the frozen banner during a map change, the clock's total
// minutes, the HP bars (a maximum of 0 is an empty bar, not a division), and the end countdown
// handing its result to the end panel. The 1v1 and 3v3 end pages as the end panel's template
// ships them: rewards by kind and quality, points and stage tip, the leave countdown waiting for
// the connection, the rows' order and the MVP.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/Runtime.h"
#include "features/transform/Pad_TransformData.h"
#include "protocol/proto/combat_records.pb.h"
#include "world/entity/controller/BuffMgr.h"
#include "world_combat/FighterFixture.h"
#include "config/tables/T_base_rank_show.h"
#include "features/pvp/panel/GS_PVP1V1.h"
#include "features/pvp/panel/GS_PVP1V1_End.h"
#include "features/pvp/panel/GS_PVP3V3_End.h"
#include "protocol/proto/war_band_records.pb.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIGrid.h"
#include "features/role/RoleInfo.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// The same list has to be given when registering and when unregistering. 39145 is looked for after
// the start countdown, the other four after the end countdown.
constexpr uint16_t kWatched[] = {39599, 39045, 39052, 39146, 39145};

// The step machine's state, set by hand.
class Steps : public GameSteps {
public:
    // These overrides do nothing, so a step change asked for by a page leaves CurGameStepState at
    // the value the test wrote.
    void ChangeGameStep(eGameStep, std::shared_ptr<GameStepStateParam>) override {}
    void SetMapChangeOverCallBack(MapChangeOver) override {}
    void CloseAllUIPanel() override {}
};

// Notes the ids in order of arrival, so tests can compare a whole sequence. The battle result is
// stored by value and can be read after the message is gone; messages of another type leave the
// stored one as it is.
struct Watcher : CorvEventFrame::KrellBase {
    std::vector<uint16_t> ids;
    Com::Message::BattleResultMsg result;
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        ids.push_back(m.msgId);
        if (auto* r = dynamic_cast<MsgOneParam<Com::Message::BattleResultMsg>*>(&m)) result = r->Data();
    }
};

class GsPvp1v1Test : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        // Echoes group and key in place of real text, so an expectation shows which key was asked
        // for and with what argument. "fight" in group pvp_1v1 gives "pvp_1v1.fight{0}", and with
        // 5000 filled in it reads "pvp_1v1.fight5000". A key that takes an argument must be listed
        // here, or the argument does not show in the text.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const bool formatted = k == "myname" || k == "othername" || k == "fight" || k.substr(0, 9) == "countdown" ||
                                   k == "addpoint" || k == "merit" || k == "extrwd";
            // This key takes two arguments, the next stage's name and the points missing, so it is
            // handled before the one-placeholder rule.
            if (k == "stagetip") return std::string(g) + "." + std::string(k) + "{0}/{1}";
            return std::string(g) + "." + std::string(k) + (formatted ? "{0}" : "");
        });
        // The page tells its two sides apart by this id: data for 77 goes to the own bar, other
        // ids to the opponent's.
        role.playerid = 77;
        PlayerManager::characterInfo = &role;
        // The cast comes before the multiplication because the product in milliseconds does not
        // fit a 32-bit int. The page's end times are in seconds, so the tests use the same number
        // without the factor.
        TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
        CorvEventFrame::UIBase::RegistSelf(&watcher, kWatched);
        GameServices::GameStep = &steps;
        root = hostedpage::Take(hostedpage::kGuide, "GS_PVP1V1");
        ASSERT_TRUE(root);
        page = root->GetComponent<GS_PVP1V1>();
        ASSERT_TRUE(page);
    }
    // The page is destroyed first, while the watcher, the step machine and the role it may reach
    // are still in place. Only then are the static pointers to those members cleared, and the
    // tables are reset so that no constants pass to the next test.
    void TearDown() override {
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        CorvEventFrame::UIBase::UnRegistSelf(&watcher, kWatched);
        GameServices::GameStep = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Writes the two countdown lengths in seconds: 2427 for the start, 2428 for the end. Counts(5,
    // 15) yields the rows "2427,5," and "2428,15,", the last column being empty.
    static void Counts(int start, int end) {
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE,DESC\n2427," + std::to_string(start) + ",\n2428," + std::to_string(end) + ",\n");
    }
    // The pictures asked for, in order, while the start countdown runs in frames of dt.
    std::vector<std::string> Pictures(float dt, int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // A change in the size of _hornCount marks a frame in which the countdown moved on to
            // a new step. Other frames are skipped, and a name already seen is not added again.
            const size_t before = page->_hornCount.size();
            rt.Frames(1, dt);
            if (page->_hornCount.size() != before)
                for (const auto& [name, n] : page->TextureList)
                    if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
        }
        return seen;
    }

    // SetUp hands out the addresses of role, steps and watcher, so they are members and last as
    // long as the fixture.
    RoleInfo role;
    Steps steps;
    Watcher watcher;
    Ref<engine::GameObject> root;
    Ref<GS_PVP1V1> page;
};

// A count of 5 shows five pictures and a count of 3 shows three: the opening and closing pictures
// stay, and the numbers between shrink from 3, 2, 1 to just 1.
TEST_F(GsPvp1v1Test, TheStartCountdownShowsOnePicturePerSecondOverTheMask) {
    const struct {
        int count;
        float dt;
        std::vector<std::string> want;
    } cases[] = {
        {5, 0.1f, {"ready_for_fight", "pvp_num3", "pvp_num2", "pvp_num1", "pvp_star"}},
        {3, 0.1f, {"ready_for_fight", "pvp_num1", "pvp_star"}},
    };
    for (const auto& c : cases) {
        // The table has to be filled before the page is shown and the countdown started, as the
        // length comes from it.
        Counts(c.count, 15);
        page->Show(true, 1767225600 + 120);
        // Drops the pictures loaded so far, or the second case would find those of the first one
        // and report them as its own.
        page->TextureList.clear();
        page->SetCountDown(GS_PVP1V1::kStartHorn, nullptr);
        // For 5 s in steps of 0.1 this runs 52 frames. The two extra ones cover the cut to int and
        // the rounding of the summed steps, so the countdown surely reaches its end.
        std::vector<std::string> got = Pictures(c.dt, int(c.count / c.dt) + 2);
        // Both lists are sorted before they are compared, so the check covers which pictures were
        // used and not their sequence.
        std::sort(got.begin(), got.end());
        std::vector<std::string> want = c.want;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.count << " by " << c.dt;
        EXPECT_FALSE(page->HornMask->activeSelf()) << "the mask goes with the countdown";
    }
    // Its end starts the auto-fight.
    EXPECT_NE(std::find(watcher.ids.begin(), watcher.ids.end(), 39145), watcher.ids.end());
}

TEST_F(GsPvp1v1Test, ShowingThePageGetsThePlayerOffAShownBedOnly) {
    Counts(3, 15);
    struct Case {
        const char* name;
        bool components, bed, shown;
        int closed;
    };
    // The rows take away one link at a time on the way from the main character to its shown bed.
    // Showing the page has to cope with each gap. A row with a bed must also have components,
    // because the bed is stored in them.
    const Case cases[] = {
        {"a shown bed", true, true, true, 1},
        {"a bed part without a model", true, true, false, 0},
        {"no bed part", true, false, false, 0},
        {"no components", false, false, false, 0},
    };
    for (const Case& c : cases) {
        Ref<engine::GameObject> go = engine::GameObject::Create("MainPlayer");
        BaseController* bc = go->AddComponent<BaseController>().get();
        pvpbed::ShownBed* bed = nullptr;
        if (c.components) bc->components = std::make_unique<Components>();
        if (c.bed) {
            auto owned = std::make_unique<pvpbed::ShownBed>(bc);
            // Keeps a plain pointer before ownership moves into the components. It stays valid
            // until the game object is destroyed at the end of the pass.
            bed = owned.get();
            bed->shown = c.shown;
            bc->components->bedMgr = std::move(owned);
        }
        auto closed = [&bed] { return bed ? bed->closed : 0; };
        BaseController::MainCharacter = bc;
        // Hiding comes first, so a close counted here could not be mistaken for one made by
        // showing.
        page->Show(false, 0);
        EXPECT_EQ(closed(), 0) << c.name << ": hiding the page leaves the bed";
        page->Show(true, 1767225600 + 180);
        EXPECT_EQ(closed(), c.closed) << c.name;
        // The static pointer is cleared before the object it points to is destroyed.
        BaseController::MainCharacter = nullptr;
        engine::DestroyImmediate(Ref<engine::Object>(go));
    }
}

// Uses one page from clock to hand-over, so later parts build on earlier values: the maximum of
// 1200 set by the first HP update serves the shorter updates, and the result given to the end
// countdown is the one checked last.
TEST_F(GsPvp1v1Test, ClockBannerDuringAMapChangeHpBarsAndTheResultHandOver) {
    Counts(3, 15);
    // The end countdown's 15 s come on top of the fight's end; 125 s left read 02:05.
    page->Show(true, 1767225600 + 111);
    EXPECT_EQ(page->_endTime, 1767225600 + 126);
    page->_endTime = 1767225600 + 125;
    rt.Frames(1, 0.1f);
    EXPECT_EQ(page->TimeLab->text(), "02:05");
    // 3725 s is 62 * 60 + 5, where a clock that wrapped at the hour would read 02:05.
    page->_endTime = 1767225600 + 3725;
    rt.Frames(1, 0.1f);
    EXPECT_EQ(page->TimeLab->text(), "62:05") << "total minutes, not minutes within the hour";
    // The end now lies at or just behind the clock, and the label stops at zero.
    page->_endTime = 1767225600;
    rt.Frames(1, 0.1f);
    EXPECT_EQ(page->TimeLab->text(), "00:00");

    // HP: the own side by id, a cross-server opponent with its maximum of 0.
    page->UpdateData(77, "me", 300, 1200, 5000);
    EXPECT_EQ(page->MyName->text(), "pvp_1v1.mynameme");
    EXPECT_EQ(page->MyFight->text(), "pvp_1v1.fight5000");
    EXPECT_FLOAT_EQ(page->MyBlood->value(), 0.25f);
    EXPECT_EQ(page->MyBloodLab->text(), "25%");
    // Any id but the player's own is the opponent. With a maximum of 0 the share cannot be worked
    // out, so bar and label must both read empty.
    page->UpdateData(300088, "他", 50, 0, 10);
    EXPECT_FLOAT_EQ(page->OtherBlood->value(), 0.f);
    EXPECT_EQ(page->OtherBloodLab->text(), "0%");
    // The short form brings just the HP and uses the maximum kept from before: 600 of 1200 is 50%.
    page->UpdateData(77, 600);
    EXPECT_EQ(page->MyBloodLab->text(), "50%");
    // Above the maximum or below zero the label reads as the full or empty bar does.
    page->UpdateData(77, 1440);
    EXPECT_FLOAT_EQ(page->MyBlood->value(), 1.f);
    EXPECT_EQ(page->MyBloodLab->text(), "100%");
    page->UpdateData(77, -60);
    EXPECT_EQ(page->MyBloodLab->text(), "0%");

    // The end countdown: the banner stands still during a map change, then the result goes over.
    Com::Message::BattleResultMsg result;
    result.set_iswin(1);
    result.set_pvppoint(30);
    page->SetCountDown(GS_PVP1V1::kEndHorn, &result);
    rt.Frames(1, 0.5f);
    ASSERT_TRUE(page->Horn->activeSelf());
    // The text is the key "countdown2" followed by its argument 15: half a second in, the banner
    // still shows the full 15.
    EXPECT_EQ(page->HornCont->text(), "pvp_1v1.countdown215");
    {
        const eGameStepState was = steps.CurGameStepState;
        steps.CurGameStepState = eGameStepState::MapToMap;
        const float left = page->_hornTime;
        // Five seconds pass in the map change state, yet the remaining time must not move and the
        // banner is hidden.
        rt.Frames(20, 0.25f);
        EXPECT_FLOAT_EQ(page->_hornTime, left);
        EXPECT_FALSE(page->Horn->activeSelf());
        // Puts the former state back, since the countdown below cannot run while the map change
        // lasts.
        steps.CurGameStepState = was;
    }
    page->SetCountDown(GS_PVP1V1::kEndHorn, nullptr);  // no message: the kept one stays
    // Forgets the messages of the steps above, so that the comparison below sees just those sent
    // at the end of the countdown.
    watcher.ids.clear();
    // 20 s in all, more than the 15 s the countdown can have left.
    rt.Frames(80, 0.25f);
    // The exact sequence counts, with nothing missing, doubled or in between.
    const std::vector<uint16_t> want{39146, 39052, 39045, 39599};
    EXPECT_EQ(watcher.ids, want);
    EXPECT_EQ(watcher.result.pvppoint(), 30);
}

TEST_F(GsPvp1v1Test, TheEndPageCountsRewardsByKindSortsItemsByQualityAndShowsTheNextStage) {
    // Entries are split by ";" and their parts by ",". The first part is the kind: "0,223,50" adds
    // 50 merit, "0,2,20000" adds experience, and "1,1003,1" is one piece of item 1003. Winning
    // gives 50 merit and losing 5, so the result also shows which column was read.
    Store<T_base_rank_show>("RankShowContainer",
                            "ID,TYPE,STAGE,MIN_POINT,MAX_POINT,LOSE_REWARD_INFO,SUCC_REWARD_INFO\n"
                            "1,1,1,0,999,\"0,223,5\",\"0,223,50;0,2,20000;1,1003,1;1,1001,2;1,1002,1;0,223\"\n"
                            "2,1,2,1000,0,,\n");
    // The qualities 5, 4 and 3 belong to 1001, 1002 and 1003, while the reward lists 1003 first.
    // The expected order can therefore come only from sorting, highest quality first.
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1,1,5\n1002,1,1,4\n1003,1,1,3\n");
    // Builds an item from the split entry: part 1 is the item id and part 2 the amount. It reads
    // both without a length check, so it depends on entries with three parts.
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool) -> BagItemPtr {
        BagItemPtr item = BagItem::Create(1, std::stoi(f[1]));
        item->Num = std::stoi(f[2]);
        return item;
    };
    Ref<engine::GameObject> endRoot = hostedpage::Take(hostedpage::kEnd, "PVP_1V1End");
    ASSERT_TRUE(endRoot);
    Ref<GS_PVP1V1_End> end = endRoot->GetComponent<GS_PVP1V1_End>();
    ASSERT_TRUE(end);
    Com::Message::BattleResultMsg result;
    result.set_iswin(1);
    result.set_beforepvppoint(120);
    result.set_pvppoint(150);
    end->Show(result, {});
    EXPECT_EQ(end->Merit, 50) << "the two-part entry is skipped";
    EXPECT_EQ(end->Exp, 20000);
    // 150 after the fight less 120 before it gives the +30.
    EXPECT_EQ(end->StageLab->text(), "pvp_1v1.addpoint+30");
    EXPECT_EQ(end->MeritLab->text(), "pvp_1v1.merit50");
    // 20000 is shown in units of ten thousand: the number 2 followed by the unit's text key.
    EXPECT_EQ(end->ExpLab->text(), "pvp_1v1.extrwd2common.wan");
    ASSERT_EQ(end->_itemData.size(), 3u);
    EXPECT_EQ(end->_itemData[0]->ItemId, 1001);
    EXPECT_EQ(end->_itemData[1]->ItemId, 1002);
    EXPECT_EQ(end->_itemData[2]->ItemId, 1003);
    // Stage 2 begins at 1000 points and the player has 150, so 850 are missing.
    EXPECT_EQ(end->StageTip->text(), "pvp_1v1.stagetipPvpStage.2/850");
    // At the top stage the tip says so.
    result.set_beforepvppoint(900);
    // 1200 points fall in stage 2, the last row of the table, so there is no next stage to name.
    result.set_pvppoint(1200);
    end->Show(result, {});
    EXPECT_EQ(end->StageTip->text(), "pvp_1v1.stagemaxtip");
    // Without a game connection the leave countdown waits (and the button does nothing).
    ASSERT_FALSE(NetSocket::NetworkManager::ClientHandle().IsConnected());
    rt.Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(end->remainTime, GS_PVP1V1_End::kStayTime);
    end->OnClickExit();
    EXPECT_FLOAT_EQ(end->remainTime, GS_PVP1V1_End::kStayTime);
    // The hook is static and would otherwise stay set for later tests.
    UIUtilityHost::GetBagItem = nullptr;
    engine::DestroyImmediate(Ref<engine::Object>(endRoot));
}

// Each side has three places. Of the four players with opt 2 the first three are placed in the
// order of the message and o4 is left out; e1 and e2 follow, and the sixth place stays blank.
TEST_F(GsPvp1v1Test, TheThreeVersusThreeEndPagePutsTheOwnSideFirstAndMarksTheMvp) {
    Ref<engine::GameObject> endRoot = hostedpage::Take(hostedpage::kEnd, "PVP_3V3End");
    ASSERT_TRUE(endRoot);
    Ref<GS_PVP3V3_End> end = endRoot->GetComponent<GS_PVP3V3_End>();
    ASSERT_TRUE(end);
    Com::Message::BattleResultMsg result;
    const struct {
        int opt, mvp;
        const char* name;
    } rows[] = {{1, 0, "e1"}, {2, 0, "o1"}, {2, 1, "o2"}, {1, 0, "e2"}, {2, 0, "o3"}, {2, 0, "o4"}};
    for (const auto& r : rows) {
        Com::Message::WarBandResultMsg* m = result.add_warbandresult();
        m->set_opt(r.opt);
        m->set_ismvp(r.mvp);
        m->set_playername(r.name);
        m->set_renown(40);
        m->set_thispoint(5);
        m->set_warbandpoint(300);
        m->set_career(2);
    }
    end->Show(result, 2, 2, {});
    ASSERT_EQ(end->_players.size(), 6u);
    // The prefix is the colour tag of the row: o2, the one marked as MVP, has a different colour
    // from the rest.
    const char* want[] = {"[E0EFFF]o1", "[FFCC26]o2", "[E0EFFF]o3", "[E0EFFF]e1", "[E0EFFF]e2", ""};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(end->_players[i].Des[0]->text(), want[i]) << i;
    EXPECT_TRUE(end->_players[1].Mvp->activeSelf());
    EXPECT_FALSE(end->_players[0].Mvp->activeSelf());
    EXPECT_EQ(end->_players[0].Des[5]->text(), "[E0EFFF]40(+5)");
    EXPECT_EQ(end->_players[0].Des[6]->text(), "[E0EFFF]300(+5)");
    EXPECT_EQ(end->_players[0].Des[4]->text(), "[E0EFFF]common.carrer2");
    // In the transformation mode the seventh text is empty.
    end->Show(result, 3, 2, {});
    EXPECT_EQ(end->_players[0].Des[6]->text(), "");
    EXPECT_EQ(end->SelfTitle2->text(), "pvp_3v3.endtitle3");
    engine::DestroyImmediate(Ref<engine::Object>(endRoot));
}

// The client linked to a loopback listener (the end pages count down only while connected), with
// the frames it writes read back by id.
class Linked {
public:
    // The listener has to be up before the client connects. The port is left at 0, so the system
    // picks a free one, and getsockname writes it back into addr for the Connect call.
    Linked() {
        // The quit request goes out by its class name.
        NetSocket::ClientHandler::InitMsgIdMaps();
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // getsockname reads the size of the buffer from this variable and writes the used size
        // back, so it cannot be a constant.
        socklen_t len = sizeof addr;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        NetSocket::NetworkManager::ClientHandle().Connect("127.0.0.1", ntohs(addr.sin_port), "", 0, "");
        // The handshake completes against the listen queue, so the client can count as connected
        // before accept is called. The engine is pumped meanwhile, for up to 30 seconds.
        ok = engine::Runtime::PumpUntil([] { return NetSocket::NetworkManager::ClientHandle().IsConnected(); }, 30);
        peer_ = ::accept(listener_, nullptr, nullptr);
        ::fcntl(peer_, F_SETFL, O_NONBLOCK);
    }
    // The client disconnects first, while the other end is still open, and the sockets are closed
    // after it.
    ~Linked() {
        NetSocket::NetworkManager::ClientHandle().Disconnect();
        ::close(peer_);
        ::close(listener_);
    }
    // The frames of one id received so far (header: length, id, both big-endian).
    size_t Count(uint32_t id) {
        uint8_t buf[4096];
        // The socket does not block, so the loop ends as soon as nothing more is waiting. The
        // bytes are kept between calls, so a frame that arrives in pieces is completed by a later
        // read.
        for (ssize_t n; (n = ::recv(peer_, buf, sizeof buf, 0)) > 0;) bytes_.insert(bytes_.end(), buf, buf + n);
        size_t count = 0;
        // Eight bytes are needed for the length and the id. A shorter rest at the end is left for
        // the next call.
        for (size_t at = 0; at + 8 <= bytes_.size();) {
            const uint32_t length = uint32_t(bytes_[at]) << 24 | uint32_t(bytes_[at + 1]) << 16 |
                                    uint32_t(bytes_[at + 2]) << 8 | bytes_[at + 3];
            const uint32_t got = uint32_t(bytes_[at + 4]) << 24 | uint32_t(bytes_[at + 5]) << 16 |
                                 uint32_t(bytes_[at + 6]) << 8 | bytes_[at + 7];
            if (got == id) ++count;
            // The length covers the id and the body but not its own four bytes, so a frame with no
            // body has length 4 and takes 8 bytes. The lower limit of 4 moves the position past
            // the whole header even for a smaller value.
            at += 4 + std::max<uint32_t>(length, 4);
        }
        return count;
    }
    // Stays false unless the connection came up in time; the test asserts it before using the
    // link.
    bool ok = false;

private:
    int listener_ = -1, peer_ = -1;
    std::vector<uint8_t> bytes_;
};

// The id of the leave request as it stands in the frame header, which is what Count compares.
constexpr uint32_t kQuitMap = 2015;

// Left by its countdown, each end page sends the leave request once, also while it stays up (a
// page with no panel to close). The 3v3 page takes the worn transformation's buff off the main
// player on the way out.
TEST_F(GsPvp1v1Test, EndPagesLeaveOnceAndThe3v3PageTakesTheTransformationBuffOff) {
    // The two tables form a chain: transformation 5 has skill 802, whose effect "1501,0" names
    // buff 1501. The buff id added further down has to match this.
    Store<T_base_transform>("TransformContainer", "TRANSFORM_ID,STAR_LEVEL,TRANSFORMSKILLID\n5,0,802\n");
    Store<T_base_fz_skill>("FzSkillContainer", "SKILL_ID,SKILL_EFFECT\n802,\"1501,0\"\n");
    combat_test::FighterTable fighters;
    BaseController* me = fighters.Add({"me", eObjectType::MajorCharacter});
    // The role's id must equal the fighter's name for this fighter to be taken as the player's
    // own.
    fighters.role.fighterId = "me";
    me->components->buffmgr = std::make_unique<BuffMgr>(me);
    Pad_TransformData* trans = Pad_TransformData::Get();
    ASSERT_NE(trans, nullptr);
    // Wears transformation 5, from which the 3v3 page works out the buff to remove. The data
    // object is shared, so this is undone at the end.
    trans->UpdateCurEquipTransformID(5);
    Linked link;
    ASSERT_TRUE(link.ok);

    Ref<engine::GameObject> oneRoot = hostedpage::Take(hostedpage::kEnd, "PVP_1V1End");
    Ref<engine::GameObject> threeRoot = hostedpage::Take(hostedpage::kEnd, "PVP_3V3End");
    ASSERT_TRUE(oneRoot && threeRoot);
    Ref<GS_PVP1V1_End> one = oneRoot->GetComponent<GS_PVP1V1_End>();
    Ref<GS_PVP3V3_End> three = threeRoot->GetComponent<GS_PVP3V3_End>();
    Com::Message::BattleResultMsg result;
    // Returns how many leave requests one page caused, as the difference of two counts, so the
    // request of the first page does not disturb the check of the second.
    const auto leaves = [&](const std::function<void()>& show) {
        const size_t before = link.Count(kQuitMap);
        show();
        rt.Frames(80, 0.25f);  // 20 s: the countdown runs out after 15
        // Waits for the first request to come through the socket, and goes on after 10 seconds if
        // none does.
        engine::Runtime::PumpUntil([&] { return link.Count(kQuitMap) > before; }, 10);
        // Two more seconds of frames, with the page still up, give a repeated request the chance
        // to be made.
        rt.Frames(8, 0.25f);
        // The condition is never true, so this pumps for the full 0.3 seconds and lets a late
        // second frame arrive before the count.
        engine::Runtime::PumpUntil([] { return false; }, 0.3);
        return link.Count(kQuitMap) - before;
    };
    EXPECT_EQ(leaves([&] { one->Show(result, {}); }), 1u) << "the 1v1 page";
    // Takes the first page out of play, so that requests counted from here on come from the 3v3
    // page.
    oneRoot->SetActive(false);

    Com::Message::ItemBuffMsg buff;
    buff.set_buffid(1501);
    me->components->buffmgr->AddBuff(buff);
    // Makes sure the buff is really on; otherwise the check that it is gone would pass without
    // proving anything.
    ASSERT_TRUE(me->components->buffmgr->ContainsBuff(1501));
    EXPECT_EQ(leaves([&] { three->Show(result, 3, 1, {}); }), 1u) << "the 3v3 page";
    EXPECT_FALSE(me->components->buffmgr->ContainsBuff(1501)) << "the transformation's buff is off";
    trans->UpdateCurEquipTransformID(0);
    // The buff manager was built with a pointer to this fighter, so it is dropped while the
    // fighter still exists.
    me->components->buffmgr.reset();
    engine::DestroyImmediate(Ref<engine::Object>(oneRoot));
    engine::DestroyImmediate(Ref<engine::Object>(threeRoot));
}

}  // namespace
