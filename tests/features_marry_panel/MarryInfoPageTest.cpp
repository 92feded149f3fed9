/*
 * Checks the marriage info page: the couple's models and names, the chair, the day count, the
 * title progress and the buttons for travel, chat and showing love. Tests set the role, the
 * marriage records and the server clock, call SetInfo or a click handler, then read the widgets or
 * the messages sent. The tables, model templates and entity manager must be in place before the
 * page is first shown. Travel and chat work in two steps through a stored callback, which the
 * tests call themselves. A second fixture adds real remote players for the distance check.
 */
#include "features/marry/pages/MarryInfoPage.h"

#include <cmath>
#include <string>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/UtilityTools.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "uikit/UIEventListener.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_title_requirement.h"
#include "core/data/GameDataManager.h"
#include "features/instance/LevelData.h"
#include "protocol/proto/player.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "engine/object/Objects.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"
#include "MarryPanelFixture.h"

namespace marrypaneltest {

namespace {

// Five marriage titles (sub type 3) and one other; 9105 needs chair type 2 and closeness 520.
constexpr const char* kTitles =
    "TITLE_ID,SUB_TYPE,ICON\n9101,3,icon_a\n9102,3,icon_b\n9103,3,icon_c\n1,1,other\n9104,3,icon_d\n9105,3,icon_e\n";
// NEED_PAR is a list of "type,value" conditions joined by semicolons, and a title needs all of its
// conditions. Type 1 compares the stage, 3 the closeness and 5 the chair type, so 9103 asks for
// stage 3 and closeness 100.
constexpr const char* kRequirements =
    "REQUIREMENT_ID,TITLE_ID,NEED_PAR\n1,9101,\"1,1\"\n2,9102,\"1,2\"\n3,9103,\"1,3;3,100\"\n4,9104,\"1,4\"\n"
    "5,9105,\"5,2;3,520\"\n";
// Chair type 1's first row shows model 2, type 3's model 3; type 4 has a model without a show row.
constexpr const char* kChairs =
    "CHAIR_ID,CHAIR_TYPE,STAGE,MODEL_ID\n10,1,1,2\n11,1,2,3\n30,3,1,3\n40,4,1,77\n";
// The chair models and the character bodies of jobs 1 and 2 (body = job * 4 + sex).
constexpr const char* kModelShows = "ID,RESNAME\n2,chair2\n3,chair3\n4,m4\n5,m5\n8,m8\n9,m9\n";
// Must list the same names as the RESNAME column above, because SetUp registers one template for
// each of them.
constexpr const char* kModels[] = {"chair2", "chair3", "m4", "m5", "m8", "m9"};

}  // namespace

// Shows the page over a fresh entity manager and small model templates, so model ids and scales
// can be read back without real assets.
class MarryInfoPageTest : public MarryPanelFixture {
protected:
    void SetUp() override {
        MarryPanelFixture::SetUp();
        config_tables_test::Store<T_base_title>("TitleContainer", kTitles);
        config_tables_test::Store<T_base_title_requirement>("MarryRequirementContainer", kRequirements);
        config_tables_test::Store<T_base_marry_chair>("MarryChairContainer", kChairs);
        config_tables_test::Store<T_base_modelshow>("ModelShowContainer", kModelShows);
        // The id counter, the templates and the instance pool are static; resetting them keeps a
        // test independent of those run before it.
        EntityManager::EntityUID = 0;
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        // Each template is a single root object with a MeshRenderer, enough for a model to be
        // created from it.
        for (const char* m : kModels)
            EntityAssetLoader::AddTemplate(
                "character", m,
                engine::Template::Parse(std::string(R"({"root": {"name": ")") + m + R"(", "components": [{"type": "MeshRenderer"}]}})", m));
        manager = std::make_unique<EntityManager>();
        // The manager is made current before the page is shown below, since showing may already
        // build models.
        EntityManager::SetCurrent(manager.get());
        page = panel->InfoPage.get();
        ASSERT_NE(page, nullptr);
        page->ShowPage(true);
        // OnClickTransform reads InLevel from this object, so the travel tests need it to exist.
        GameDataManager::levelData = std::make_shared<LevelData>();
    }
    void TearDown() override {
        GameDataManager::levelData.reset();
        // The current pointer is cleared before the manager is destroyed, so nothing can reach a
        // dead manager through it.
        EntityManager::SetCurrent(nullptr);
        manager.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        MarryPanelFixture::TearDown();
    }
    // The mate's details as the show-type-5 reply gives them.
    void MateDetails(int32_t sex = 0, int32_t career = 2) {
        auto info = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>();
        info->mutable_playermsg()->set_playerid(kMate);
        info->mutable_playermsg()->set_name("路人甲");
        info->mutable_playermsg()->set_gender(sex);
        info->mutable_playermsg()->set_career(career);
        info->set_showtype(5);
        Marry().MateDetialInfo = info;
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    static int Model(const engine::Ref<GuiModelBag>& b) { return b ? b->_showbaseModelID : -1; }
    static float Scale(const engine::Ref<GuiModelBag>& b) { return b ? b->_showScale : -1; }
    // A widget can be hidden by moving it away or by deactivating it, and both count as out of
    // view here. Checking activeSelf alone would miss the moved ones. The template below forwards
    // from any widget to its game object.
    static bool InView(const engine::Ref<engine::GameObject>& go);
    template <class W>
    static bool InView(const engine::Ref<W>& w) { return w && InView(w->gameObject()); }

    MarryInfoPage* page = nullptr;
    std::unique_ptr<EntityManager> manager;
};

bool MarryInfoPageTest::InView(const engine::Ref<engine::GameObject>& go) {
    return go && !UtilityTools::isMoveOutOrInActive(go);
}

// An empty Ref here means that a widget was not bound. Checking them together makes a broken
// binding show up under its own name and not as a puzzling text or model in another test.
TEST_F(MarryInfoPageTest, EveryBoundPathOfTheInfoPageResolves) {
    EXPECT_TRUE(page->Father);
    for (const auto* b : {&page->FemaleModel, &page->FemaleModel2, &page->MaleModel, &page->MaleModel2, &page->ChairModel})
        EXPECT_TRUE(*b);
    EXPECT_TRUE(page->FemaleSp && page->MaleSp && page->AchiceTexture && page->AchiveProcessLab);
    for (const auto* l : {&page->FemaleName, &page->MaleName, &page->Day, &page->ClearLab, &page->LockLevelLab,
                          &page->TransformBtnLab, &page->ShowLoveBtnLab, &page->ChatBtnLab, &page->HelpTip,
                          &page->WanaBtnLab, &page->HelpLab})
        EXPECT_TRUE(*l);
    for (const auto* b : {&page->OpenAchiveBtn, &page->TransformBtn, &page->ShowLoveBtn, &page->ChatBtn, &page->WanaBtn,
                          &page->HelpBtn})
        EXPECT_TRUE(*b);
}

TEST_F(MarryInfoPageTest, SingleOfSexOneStandsOnTheFemaleSide) {
    page->SetInfo(false);
    // Job 1 and sex 1 give body 1 * 4 + 1 = 5, one of the models registered in SetUp.
    const int own = CharacterGene::GetModelByJobAndSex(1, 1);
    EXPECT_EQ(Model(page->FemaleModel), own);
    EXPECT_EQ(Scale(page->FemaleModel), 230);
    EXPECT_EQ(Model(page->FemaleModel2), own);
    EXPECT_EQ(Scale(page->FemaleModel2), 200);
    EXPECT_EQ(Model(page->MaleModel), 0);
    EXPECT_EQ(Text(page->FemaleName), "Me");
    EXPECT_EQ(Text(page->MaleName), "");
    // The sprite marks the side with no character, so it shows on the male side and stays away
    // from the occupied female side.
    EXPECT_TRUE(InView(page->MaleSp));
    EXPECT_FALSE(InView(page->FemaleSp));
    // Without a marriage the chair falls back to type 1, whose first row has model 2.
    EXPECT_EQ(page->_chairModelId, 2);
    EXPECT_EQ(Text(page->Day), "Marry.MarryDay");  // "%s" filled with "0": the stand-in text has no mark
    // Single and married players get different buttons: these two replace travel and chat, while
    // the titles button stays.
    EXPECT_TRUE(InView(page->WanaBtn));
    EXPECT_TRUE(InView(page->HelpBtn));
    EXPECT_FALSE(InView(page->TransformBtn));
    EXPECT_FALSE(InView(page->ChatBtn));
    EXPECT_TRUE(InView(page->OpenAchiveBtn));
    EXPECT_EQ(Text(page->WanaBtnLab), "Marry.GetMarryBtnLab");
}

TEST_F(MarryInfoPageTest, MarriedCoupleIsBuiltOnceWithBothNames) {
    // With sex 0 the player moves to the male side and the mate with sex 1 takes the female one.
    // The bodies are 1 * 4 + 0 = 4 and 2 * 4 + 1 = 9.
    role.sex = 0;
    Married();
    MateDetails(1, 2);
    page->SetInfo(true);
    EXPECT_EQ(Model(page->MaleModel), CharacterGene::GetModelByJobAndSex(1, 0));
    EXPECT_EQ(Model(page->FemaleModel), CharacterGene::GetModelByJobAndSex(2, 1));
    EXPECT_EQ(Scale(page->FemaleModel2), 200);
    EXPECT_EQ(Text(page->MaleName), "Me");
    EXPECT_EQ(Text(page->FemaleName), "路人甲");
    // Both sides are occupied, so neither sprite may be in view.
    EXPECT_FALSE(InView(page->MaleSp));
    EXPECT_FALSE(InView(page->FemaleSp));
    EXPECT_TRUE(InView(page->TransformBtn));
    EXPECT_FALSE(InView(page->WanaBtn));
    // A second refresh keeps the couple; a renamed record does not rebuild it.
    Marry().MateDetialInfo->mutable_playermsg()->set_name("x");
    page->SetInfo(true);
    EXPECT_EQ(Text(page->FemaleName), "路人甲");
}

// Being married is not enough to draw the mate. Until the details arrive the mate's side keeps
// model 0 and an empty name, while the player's own side is built as usual.
TEST_F(MarryInfoPageTest, MateWithoutDetailsLeavesItsSideEmpty) {
    Married();
    page->SetInfo(true);
    EXPECT_EQ(Model(page->FemaleModel), CharacterGene::GetModelByJobAndSex(1, 1));
    EXPECT_EQ(Model(page->MaleModel), 0);
    EXPECT_EQ(Text(page->MaleName), "");
}

TEST_F(MarryInfoPageTest, ChairTypeZeroShowsTypeOneAndAMissingRowKeepsTheModel) {
    Married();
    // Type 0 is treated as type 1. That type has two rows, and the first one wins: model 2, not 3.
    Marry().MyMarryInfo->set_marrychairtype(0);
    page->SetInfo(true);
    EXPECT_EQ(page->_chairModelId, 2);
    page->SetChairModel(3);
    EXPECT_EQ(page->_chairModelId, 3);
    page->SetChairModel(4);  // model 77 has no show row
    page->SetChairModel(9);  // no chair of type 9
    EXPECT_EQ(page->_chairModelId, 3);
}

// 1172799 - 1000000 is 172799 seconds, one short of two days, and counts as 1. One second later it
// is exactly 2 * 86400 and counts as 2, so the division cuts and does not round.
TEST_F(MarryInfoPageTest, DaysAreWholeDaysOfServerSeconds) {
    TimerManager::Main().SetServerTime(int64_t(1172799) * 1000);
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + ":%s";
    });
    page->SetDay(1000000);
    EXPECT_EQ(Text(page->Day), "Marry.MarryDay:1");
    TimerManager::Main().SetServerTime(int64_t(1172800) * 1000);
    page->SetDay(1000000);
    EXPECT_EQ(Text(page->Day), "Marry.MarryDay:2");
    // A marriage time of 0 means no date and must give 0. Plain subtraction would give 13 days at
    // this clock.
    page->SetDay(0);
    EXPECT_EQ(Text(page->Day), "Marry.MarryDay:0");
}

TEST_F(MarryInfoPageTest, LockLevelTexts) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + ":%s";
    });
    Married();
    // Stage 0 with level 0 has a text of its own that takes no number, so its "%s" stays in place.
    // As soon as either value is above 0, the normal text is filled with the stage, even when that
    // is 0.
    struct Case { int stage, level; const char* want; } cases[] = {
        {0, 0, "Marry.LockLevel0:%s"}, {0, 3, "Marry.LockLevel:0"}, {2, 1, "Marry.LockLevel:2"}};
    for (const Case& c : cases) {
        role.MarryUpStage = c.stage;
        role.MarryUpLevel = c.level;
        page->SetBottomLab(true);
        EXPECT_EQ(Text(page->LockLevelLab), c.want) << c.stage << "/" << c.level;
    }
    // The role still has stage 2 from the last case; a single player sees 0 regardless.
    page->SetBottomLab(false);
    EXPECT_EQ(Text(page->LockLevelLab), "Marry.LockLevel:0");
    EXPECT_EQ(Text(page->ClearLab), "Marry.CloseValue:0");
}

TEST_F(MarryInfoPageTest, TitleProgressCountsOwnedTitlesInTableOrder) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + ":%s";
    });
    Married();
    Marry().MyMarryInfo->set_marrychairtype(1);
    // Stage 2 meets 9101 and 9102, so 2 of the 5 marriage titles make 40%. The title of another
    // sub type is not counted. 9103 is the first one not met, which is why its icon shows.
    role.MarryUpStage = 2;
    page->SetShowTitle(true);
    EXPECT_EQ(Text(page->AchiveProcessLab), "Marry.AchiveProcess:40%");
    EXPECT_EQ(page->AchiceTexture->spriteName(), "icon_c");

    const auto& conds = LoadConfigManager::MarryRequirementContainer->GetMarryActContidion();
    // Chair type 2 and closeness 520 own the fifth title only together; the next title is still
    // the first unmet one in table order.
    EXPECT_EQ(page->GetOwnTitleCnt(&conds, 4, 520, 2), 5);
    // One part missing is enough to lose the fifth title: the wrong chair type here, a closeness
    // of 519 in the next line.
    EXPECT_EQ(page->GetOwnTitleCnt(&conds, 4, 520, 1), 4);
    EXPECT_EQ(page->GetOwnTitleCnt(&conds, 4, 519, 2), 4);
    EXPECT_EQ(page->GetNextTitleId(&conds, 4, 520, 1), 9105);
    EXPECT_EQ(page->GetNextTitleId(&conds, 4, 520, 2), 9105);  // all owned: the last title
    EXPECT_EQ(page->GetNextTitleId(&conds, 0, 0, 1), 9101);
    // Without a condition list both methods return 0 and do not read through the null pointer.
    EXPECT_EQ(page->GetOwnTitleCnt(nullptr, 9, 9, 9), 0);
    EXPECT_EQ(page->GetNextTitleId(nullptr, 9, 9, 9), 0);
}

TEST_F(MarryInfoPageTest, ConditionsNeedTwoPartsAndAKnownType) {
    // The parts are put in directly, bypassing the parser, so lists of the wrong length can be
    // tried too.
    auto cond = [](std::vector<std::string> parts) {
        ConfigStringDataBase c(0, true);
        c.dataStr = std::move(parts);
        return c;
    };
    // All cases are checked against stage 3, closeness 100 and chair type 2. Reaching a value
    // exactly is enough. Types 2 and 4 fail even with a value of 0, so an unknown type is refused
    // and not compared. One part or three parts fail whatever they hold.
    struct Case { std::vector<std::string> parts; bool want; } cases[] = {
        {{"1", "3"}, true}, {{"1", "4"}, false}, {{"3", "100"}, true}, {{"5", "2"}, true}, {{"5", "3"}, false},
        {{"2", "0"}, false}, {{"4", "0"}, false}, {{""}, false}, {{"1", "1", "1"}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(page->CheckCondition(cond(c.parts), 3, 100, 2), c.want) << c.parts[0];
}

// With no title of sub type 3 the total is 0, so the percentage must be settled without dividing
// by it.
TEST_F(MarryInfoPageTest, NoMarriageTitleShowsZeroPercent) {
    config_tables_test::Store<T_base_title>("TitleContainer", "TITLE_ID,SUB_TYPE,ICON\n1,1,other\n");
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + ":%s";
    });
    page->SetShowTitle(false);
    EXPECT_EQ(Text(page->AchiveProcessLab), "Marry.AchiveProcess:0%");
}

// Inside an instance the click ends with a tip before anything is asked. Outside it only asks for
// the mate's records; the transfer itself has to wait for the answer.
TEST_F(MarryInfoPageTest, TravelInsideAnInstanceIsRefused) {
    Married();
    page->SetInfo(true);
    GameDataManager::levelData->InLevel = true;
    page->OnClickTransform();
    EXPECT_EQ(Tip(), "Marry.TransCanNotInLevel");
    EXPECT_TRUE(sent.empty());
    // Outside an instance the mate's records are asked for first.
    GameDataManager::levelData->InLevel = false;
    // Puts the clock at 100 seconds, clear of the thirty-second guard as long as CanTransTm lies
    // below 70.
    TimerManager::Main().SetServerTime(int64_t(100) * 1000);
    page->OnClickTransform();
    EXPECT_FALSE(sent.empty());
    EXPECT_TRUE(Sent("C_MAP_TRANSFER").empty());
}

TEST_F(MarryInfoPageTest, TravelSendsTheTransferOnceTheMatesMapIsKnown) {
    Married();
    page->SetInfo(true);
    TimerManager::Main().SetServerTime(int64_t(100) * 1000);
    page->OnClickTransform();
    // The click leaves the rest of the travel in this callback. Stop if it is empty, as calling an
    // empty std::function throws.
    ASSERT_TRUE(Marry().BacKAct);
    // The mate's base record (purpose 106) answers with the mate's map; a map id of 0 does nothing.
    auto reply = std::move(Marry().BacKAct);
    // A moved-from std::function is in an unspecified state, so the slot is emptied explicitly
    // before the callback runs.
    Marry().BacKAct = nullptr;
    // Any map id other than 0 lets the travel go on. The id is not part of the transfer message,
    // and the page closes once that is sent.
    reply(1001);
    EXPECT_EQ(Sent("C_MAP_TRANSFER"), std::vector<std::string>{"C_MAP_TRANSFER Type: 2 TransferType: 3"});
    EXPECT_FALSE(Shown(panel->InfoPage));
}

TEST_F(MarryInfoPageTest, TravelWithinThirtySecondsOfTheGuardAsksNothing) {
    Married();
    Marry().CanTransTm = 100;
    // 129 - 100 is 29 seconds, one short of the thirty. The click must neither send a request nor
    // leave a callback behind.
    TimerManager::Main().SetServerTime(int64_t(129) * 1000);
    page->OnClickTransform();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Marry().BacKAct);
}

// Adds two real remote players, the mate and the player's own character, so the distance is taken
// from actual transforms.
class MarryInfoShowLove : public MarryInfoPageTest {
protected:
    void SetUp() override {
        MarryInfoPageTest::SetUp();
        PlayerManager::EnsureInstance();
        // The hook is set before the players are added, so that their controllers can get a
        // locomotor.
        WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
        players = &RemotePlayerManager::CreateInstance();
        players->AddRemotePlayer(Player("Fmate", kMate));
        players->AddRemotePlayer(Player("Fme", 1));
        mate = players->GetController("Fmate");
        me = players->GetController("Fme");
        ASSERT_TRUE(mate && me);
        // This pointer, not the player id, makes "Fme" the player's own character.
        BaseController::MainCharacter = me;
    }
    void TearDown() override {
        // MainCharacter points to a controller of the manager destroyed next, so it is cleared
        // first.
        BaseController::MainCharacter = nullptr;
        RemotePlayerManager::DestroyInstance();
        if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
        WorldObjectHooks::MakeLocomotor = nullptr;
        MarryInfoPageTest::TearDown();
    }
    // The fighter id doubles as the name; GetController later finds the player by that id.
    static Com::Message::PlayerDataMsg Player(const char* fighter, int32_t id) {
        Com::Message::PlayerDataMsg m;
        m.set_fighterid(fighter);
        m.set_playerid(id);
        m.set_name(fighter);
        return m;
    }
    RemotePlayerManager* players = nullptr;
    BaseController *mate = nullptr, *me = nullptr;
};

TEST_F(MarryInfoShowLove, TheMateMustStandCloserThanTheSquaredSeven) {
    Married();
    // The shortest offset whose square is no longer below 7.
    float edge = std::sqrt(7.0f);
    while (edge * edge < 7.0f) edge = std::nextafter(edge, 10.0f);
    // The square root of 7 may be rounded so that its square falls just under 7; the loop above
    // steps to the next float until it no longer does. That gives the nearest offset that must be
    // refused. The third case sends although the mate is 40 higher, so only x and z count.
    struct Case { float dx, dz, height; bool sends; } cases[] = {
        {std::sqrt(6.99f), 0, 0, true}, {edge, 0, 0, false}, {0, std::sqrt(6.99f), 40, true}, {0, edge, 0, false}};
    for (const Case& c : cases) {
        sent.clear();
        // Sending cases expect an empty tip, so the refusal of the case before must not linger.
        tips->lastPopTip.clear();
        me->transform()->SetPosition({0, 0, 0});
        mate->transform()->SetPosition({c.dx, c.height, c.dz});
        page->OnClickShowLove();
        EXPECT_EQ(Sent("C_MARRY_SWEET").size(), c.sends ? 1u : 0u) << c.dx << "," << c.dz;
        EXPECT_EQ(Tip(), c.sends ? "" : "Marry.AskSweetError") << c.dx << "," << c.dz;
    }
}

namespace {
using OpenSocial = MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>;
// Writes down each message it hears as its id followed by its int values, and keeps the callback
// that comes with the request to open the social panel.
struct SocialProbe : CorvEventFrame::KrellBase {
    std::vector<std::string> heard;
    std::function<void()> opened;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::string line = std::to_string(msg.msgId);
        if (auto* open = dynamic_cast<OpenSocial*>(&msg)) opened = open->DataThree();
        // The cast only succeeds for this exact set of parameter types, so a message with other
        // data is recorded by its id alone.
        if (auto* two = dynamic_cast<MsgParams<int, int>*>(&msg))
            line += " " + std::to_string(two->Data()) + "," + std::to_string(two->DataTwo());
        if (auto* one = dynamic_cast<MsgParams<int>*>(&msg)) line += " " + std::to_string(one->Data());
        heard.push_back(line);
    }
};
}  // namespace

// The click sends one message that opens the panel and carries a callback. The two messages that
// select the private chat with the mate, id 2002, follow when that callback runs, so they can't
// reach a panel that isn't open yet.
TEST_F(MarryInfoPageTest, ChatOpensTheSocialPanelThenThePrivateChatWithTheMate) {
    SocialProbe probe;
    const uint16_t ids[] = {39013, 39309, 39313};
    CorvEventFrame::UIManager::instance().RegistMsg(&probe, ids);
    Married();
    page->OnClickChat();
    EXPECT_EQ(probe.heard, std::vector<std::string>{"39013"});
    ASSERT_TRUE(probe.opened);
    probe.heard.clear();
    probe.opened();
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"39309 0,2002", "39313 1"}));
    // The probe lives on the stack while UIManager is a singleton, so it must be taken out before
    // the test returns.
    CorvEventFrame::UIManager::instance().UnRegistEverywhere(&probe);
}

TEST_F(MarryInfoPageTest, SingleButtonsFollowTheirLinks) {
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& url, PadConst::OpenUiType type) {
        links.push_back(url + " " + std::to_string(int(type)));
    };
    page->SetInfo(false);
    auto tap = [](const engine::Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        auto l = UIEventListener::Get(b->gameObject());
        ASSERT_TRUE(l->onClick);
        l->onClick(b->gameObject());
    };
    tap(page->WanaBtn);
    // Shown again between the taps, so the last check is about the page being closed by the second
    // one.
    page->ShowPage(true);
    tap(page->HelpBtn);
    // The hook holds a reference to the local list, so it is removed before that list goes away.
    PadHost::Linkfun = nullptr;
    EXPECT_EQ(links, (std::vector<std::string>{"MoveToNpc_200502 1", "openui_getmarry_0_needback 2"}));
    EXPECT_FALSE(Shown(panel->InfoPage));
}

// Runs on the plain fixture, which adds no remote player. A mate who can't be found gets the same
// tip as one who stands too far away.
TEST_F(MarryInfoPageTest, ShowLoveWithoutTheMateNearbyTipsAndSendsNothing) {
    Married();
    page->OnClickShowLove();
    EXPECT_EQ(Tip(), "Marry.AskSweetError");
    EXPECT_TRUE(Sent("C_MARRY_SWEET").empty());
}

}  // namespace marrypaneltest
