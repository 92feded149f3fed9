// The trial panels and the nine-floor view from their packaged templates: every bound path is
// there, the hero trial's towers show their floors by the cleared floor, the buy key follows the
// purchases, the BBT tower's record point and the war letter's button.
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/dump/ScreenDump.h"
#include "engine_dump/OwnLines.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/instance/panels/tempAchivement.h"
#include "features/instance/LevelData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/views/NineContent.h"
#include "features/trial/views/Pad_BaBieTa.h"
#include "features/trial/views/Pad_Challenge.h"
#include "features/trial/views/Pad_HeroTest.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/trial/views/Pad_WarLetter.h"
#include "features/trial/views/TargetAchivement.h"
#include "features/trial/views/TrialLinks.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "protocol/proto/hero_trial.pb.h"
#include <google/protobuf/message.h>

#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GuiModelBag.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

std::filesystem::path Packaged(const std::string& name) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    return std::filesystem::path(bin ? bin : ".") / "package" / "UIPrefabs" / (name + ".json");
}

class TrialPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        PadDataManager::DisposAll();
        role.level_(40);
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        for (auto& go : made) engine::DestroyImmediate(Ref<engine::Object>(go));
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
    }
    // The template instantiated; its fields' paths are checked by the loader, whose errors fail.
    template <class T>
    Ref<T> Make(const std::string& name) {
        engine::LogCapture cap;
        auto t = engine::Template::Load(Packaged(name));
        EXPECT_TRUE(t) << name;
        if (!t) return {};
        Ref<engine::GameObject> go = t->Instantiate();
        made.push_back(go);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << name << ": " << l.message;
        return go->GetComponent<T>();
    }
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    std::vector<Ref<engine::GameObject>> made;
};

TEST_F(TrialPanelsTest, EveryTemplateBindsItsWidgets) {
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->TowerItems.size(), 20u);
    EXPECT_EQ(hero->WrapContent.size(), 4u);
    EXPECT_EQ(hero->Toggles.size(), 4u);
    for (const auto* l : {&hero->LefttimeLab, &hero->SDLefttime, &hero->MysteryTask, &hero->LogTitle}) EXPECT_TRUE(*l);
    EXPECT_EQ(hero->MyLog.size(), 4u);
    ASSERT_TRUE(hero->TargetAchivement_);
    EXPECT_TRUE(hero->TargetAchivement_->TempAchivement);
    EXPECT_EQ(hero->TargetAchivement_->CostItems.size(), 3u);
    EXPECT_EQ(hero->TargetAchivement_->Parent.get(), hero.get());

    Ref<Pad_Challenge> challenge = Make<Pad_Challenge>("Pad_Challenge");
    ASSERT_TRUE(challenge);
    for (const auto* l : {&challenge->LeftTitleLab, &challenge->RightSdCount, &challenge->QuickName, &challenge->RankSlowLab})
        EXPECT_TRUE(*l);
    EXPECT_TRUE(challenge->BuyNumBtn);
    EXPECT_EQ(challenge->Toggles.size(), 4u);

    Ref<Pad_BaBieTa> bbt = Make<Pad_BaBieTa>("Pad_BaBieTa");
    ASSERT_TRUE(bbt);
    EXPECT_TRUE(bbt->CurnFloorLab && bbt->ItemsParent && bbt->EnterBtnObj && bbt->CloaseBtnObj);
    bbt->InitInstance();
    ASSERT_EQ(bbt->ItemLists.size(), 8u);
    EXPECT_TRUE(bbt->ItemLists[0]->Item && bbt->ItemLists[0]->StateTex && bbt->ItemLists[0]->JiLuDainLab);

    Ref<Pad_WarLetter> letter = Make<Pad_WarLetter>("Pad_WarLetter");
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->ClickBtn && letter->Content && letter->WordEffect && letter->Grid);

    Ref<NineContent> nine = Make<NineContent>("NineContent");
    ASSERT_TRUE(nine);
    EXPECT_TRUE(nine->FatherPos && nine->ModelTrans && nine->HideTransform && nine->Effect && nine->CarAnnMax);
    nine->SetTowerTileInfo({7, 8, 9}, 8);
    EXPECT_EQ(nine->ModelTrans->transform()->parent()->parent()->gameObject()->name(), "8");
    nine->SetCurFloor(3, 9);
    EXPECT_EQ(nine->CarAnnMax->text(), "3/9层");
    nine->SetTowerTileInfo({7, 8, 9}, 0);
    EXPECT_EQ(nine->ModelTrans->transform()->parent().get(), nine->HideTransform->transform().get());
}

// Marks and titles the pages show carry their pictures: the achievement row's special mark, and the
// nine-floor view's chapter sign and its animated title for every chapter of the tower table.
TEST_F(TrialPanelsTest, TheSpecialMarkAndTheChapterTitlesDrawTheirPictures) {
    // Both pages as they ship, drawing from the package's atlases.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    Ref<NineContent> nine = Make<NineContent>("NineContent");
    engine::SetAssetResolver(saved);
    ASSERT_TRUE(hero && hero->TargetAchivement_ && hero->TargetAchivement_->TempAchivement);
    Ref<engine::Transform> mark = hero->TargetAchivement_->TempAchivement->Jueji;
    ASSERT_TRUE(mark);
    Ref<UISprite> markFace = mark->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(markFace) << "the mark is a picture";
    EXPECT_TRUE(markFace->GetAtlasSprite()) << markFace->DumpDetails();

    ASSERT_TRUE(nine && nine->Effect && nine->IndexLevel);
    nine->gameObject()->SetActive(true);
    Ref<UISprite> title = nine->Effect->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(title);
    for (int chapter : {1, 2}) {
        nine->SetChapter(chapter);
        rt.Frames(3, 0.1f);
        EXPECT_TRUE(nine->IndexLevel->GetAtlasSprite()) << chapter << ": " << nine->IndexLevel->DumpDetails();
        EXPECT_EQ(title->spriteName().rfind("第" + std::to_string(chapter) + "重天_", 0), 0u) << title->DumpDetails();
        EXPECT_TRUE(title->GetAtlasSprite()) << chapter << ": " << title->DumpDetails();
    }
}

// The letter's words drop in one after another the first time it opens: each word picture grows
// from large to its size, the second after the first; a later opening shows them still, at size.
TEST_F(TrialPanelsTest, TheWarLettersWordsDropInOnlyAtItsFirstOpening) {
    Ref<Pad_WarLetter> letter = Make<Pad_WarLetter>("Pad_WarLetter");
    ASSERT_TRUE(letter && letter->WordEffect);
    ASSERT_EQ(letter->Words.size(), 2u);
    Pad_WarLetterData* data = Pad_WarLetterData::Get();
    ASSERT_NE(data, nullptr);
    data->IsFirstOpen = true;
    letter->gameObject()->SetActive(true);  // the panel opens
    EXPECT_FALSE(data->IsFirstOpen);
    std::vector<Ref<TweenScale>> grow;
    for (const auto& word : letter->Words) {
        ASSERT_TRUE(word);
        grow.push_back(word->gameObject()->GetComponent<TweenScale>());
        ASSERT_TRUE(grow.back()) << word->gameObject()->name() << " has no appearing effect";
        EXPECT_TRUE(grow.back()->enabled()) << word->gameObject()->name();
    }
    EXPECT_GT(grow[1]->delay, grow[0]->delay) << "the words appear one after another";
    rt.Frames(5, 0.02f);
    EXPECT_GT(letter->Words[0]->transform()->localScale().x, 1.5f) << "the first word starts large";
    rt.Frames(200, 0.02f);
    for (const auto& word : letter->Words) EXPECT_FLOAT_EQ(word->transform()->localScale().x, 1.0f);
    letter->gameObject()->SetActive(false);
    letter->gameObject()->SetActive(true);
    for (const auto& tween : grow) EXPECT_FALSE(tween->enabled()) << "a later opening plays nothing";
}

// The nine-floor view's sweep counts come from the role's level data through the installed hook:
// the free sweep less the day's free-sweep flag (bit 1), the five VIP sweeps less those bought.
// Receive-all hands in what the point-item slots show, every stack of each held item in slot
// order; a fourth point item of the type, for which the page has no slot, stays in the bag.
TEST_F(TrialPanelsTest, ReceiveAllHandsInOnlyThePointItemsTheSlotsShow) {
    Store<T_base_item>("ItemContainer",
                       "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE1,EFFECT_VALUE\n"
                       "9101,3000,5011,1,10\n9102,3000,5011,1,20\n9103,3000,5011,1,30\n9104,3000,5011,1,40\n");
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    data->InitData();
    ASSERT_EQ(data->GetAchivementCost(1)->size(), 4u);
    BagPacks& bag = BagPacks::Instance();
    // Bag slot, item, number: two stacks of the first, none of the second, one each of the others.
    const int32_t stacks[][3] = {{1, 9101, 5}, {2, 9101, 2}, {3, 9103, 1}, {4, 9104, 7}};
    for (const auto& st : stacks) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, st[1]);
        item->PlayerBackpackID = st[0];
        item->Num = st[2];
        bag.BagItemPackIndexs.Set(st[0], item);
    }
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero && hero->TargetAchivement_);
    TargetAchivement& page = *hero->TargetAchivement_;
    page._selectModel = 1;
    page.UpdateCostItem();
    constexpr const char* kSend = "__CServicesJct__SendExchangeHeroAchivement_Int32_Dictionary_Void__Delegate";
    std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> sentItems;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int32_t, std::vector<std::pair<int32_t, int32_t>>)>(
        kSend, [&](void*, int32_t type, std::vector<std::pair<int32_t, int32_t>> items) {
            sentItems.emplace_back(type, items);
        }));
    page.OnClickReceiveAllBtn();
    hotfix::ClearSlot(kSend);
    for (const auto& st : stacks) bag.BagItemPackIndexs.Remove(st[0]);
    ASSERT_EQ(sentItems.size(), 1u);
    EXPECT_EQ(sentItems[0].first, 1);
    EXPECT_EQ(sentItems[0].second, (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2, 2}, {3, 1}}));
}

// The achievement page's arrows step through types 1 to 4 by their buttons as the template binds
// them: the left arrow hides on type 1, the right on type 4, and a press past either end keeps
// the type.
TEST_F(TrialPanelsTest, TheAchievementArrowsStepThroughTheFourTypesAndStopAtTheEnds) {
    Pad_HeroTestData::Get()->InitData();
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero && hero->TargetAchivement_);
    TargetAchivement& page = *hero->TargetAchivement_;
    ASSERT_TRUE(page.LeftArrow && page.RightArrow);
    Ref<UIButton> left = page.LeftArrow->GetComponent<UIButton>(), right = page.RightArrow->GetComponent<UIButton>();
    ASSERT_TRUE(left && right);
    page._selectModel = 1;
    page.UpdateArrow();
    struct Press {
        bool right;
        int type;
        bool leftShown, rightShown;
    };
    EXPECT_FALSE(page.LeftArrow->activeSelf());
    EXPECT_TRUE(page.RightArrow->activeSelf());
    const Press presses[] = {{false, 1, false, true}, {true, 2, true, true}, {true, 3, true, true},
                             {true, 4, true, false},  {true, 4, true, false}, {false, 3, true, true}};
    for (const Press& p : presses) {
        // The button's own click, as bound in the template (a hidden arrow's too: a press that
        // came before it hid).
        (p.right ? right : left)->OnClick();
        EXPECT_EQ(page._selectModel, p.type);
        EXPECT_EQ(page.LeftArrow->activeSelf(), p.leftShown) << p.type;
        EXPECT_EQ(page.RightArrow->activeSelf(), p.rightShown) << p.type;
    }
}

TEST_F(TrialPanelsTest, TheNineFloorViewCountsSweepsFromTheLevelData) {
    InstallTrialLinks();
    ASSERT_TRUE(NineContent::SweepTimes);
    Ref<NineContent> nine = Make<NineContent>("NineContent");
    ASSERT_TRUE(nine && nine->ResetCnt && nine->RestBuyCnt);
    const std::shared_ptr<LevelData> saved = GameDataManager::levelData;
    struct Case {
        int32_t flag, bought;
        const char *free, *vip;
    } cases[] = {{0, 0, "今日免费扫荡次数:1", "VIP可购买扫荡次数:5"},
                 {2, 2, "今日免费扫荡次数:0", "VIP可购买扫荡次数:3"},
                 {1 | 4, 5, "今日免费扫荡次数:1", "VIP可购买扫荡次数:0"}};
    for (const Case& c : cases) {
        GameDataManager::levelData = std::make_shared<LevelData>();
        GameDataManager::levelData->flag = c.flag;
        GameDataManager::levelData->BuyJctTimes = c.bought;
        nine->SetSweepTimes();
        EXPECT_EQ(nine->ResetCnt->text(), c.free) << c.flag;
        EXPECT_EQ(nine->RestBuyCnt->text(), c.vip) << c.bought;
    }
    GameDataManager::levelData = saved;
}

// The challenge view's toggle fades the book in as the panel opens on it, and a challenge with no
// floor shown asks for nothing.
TEST_F(TrialPanelsTest, TheChallengeViewFadesTheBookInAndNoFloorShownChallengesNothing) {
    Ref<Pad_Challenge> challenge = Make<Pad_Challenge>("Pad_Challenge");
    ASSERT_TRUE(challenge && challenge->TweenBookAlpha && challenge->TiaoZhanBtn);
    EXPECT_FALSE(challenge->TweenBookAlpha->enabled());
    challenge->gameObject()->SetActive(true);
    rt.Frames(1);
    EXPECT_TRUE(challenge->TweenBookAlpha->enabled()) << "the starting toggle plays the book's fade";

    NetSocket::ClientHandler::InitMsgIdMaps();
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    const auto savedSend = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    ASSERT_EQ(challenge->_currnConf, nullptr) << "no tower record: no floor shown";
    challenge->OnClickTiaoZhan();
    h.OnClientSendRpcData = savedSend;
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(challenge->enterWait.Waiting());
}

// The book the challenge view's toggle fades in starts clear and ends fully shown.
TEST_F(TrialPanelsTest, TheChallengeViewsBookFadesFromClearToFull) {
    Ref<Pad_Challenge> challenge = Make<Pad_Challenge>("Pad_Challenge");
    ASSERT_TRUE(challenge && challenge->TweenBookAlpha);
    Ref<UITexture> book = challenge->TweenBookAlpha->gameObject()->GetComponent<UITexture>();
    ASSERT_TRUE(book);
    challenge->gameObject()->SetActive(true);
    rt.Frames(1);
    EXPECT_LT(book->alpha(), 0.1f) << "the fade starts from clear";
    rt.Frames(10, 0.02f);
    EXPECT_GT(book->alpha(), 0.1f);
    EXPECT_LT(book->alpha(), 0.9f) << "half way through its half second";
    rt.Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(book->alpha(), 1.0f);
    EXPECT_FALSE(challenge->TweenBookAlpha->enabled());
}

TEST_F(TrialPanelsTest, TowerItemsShowTheirFloorsByTheClearedFloor) {
    std::string rows = "HERO_ID,TYPE,FLOOR,NEED_LEVEL\n";
    for (int f = 1; f <= 10; ++f) rows += std::to_string(100 + f) + ",1," + std::to_string(f) + ",1\n";
    Store<T_base_hero>("HeroContainer", rows);
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    data->InitData();
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero);
    hero->Awake();
    struct Case {
        int32_t last;
        std::vector<int> floors;  // items 0 to 4
        int32_t select, anchor;
        int next;  // the floor whose door is the next one
    };
    const Case cases[] = {{0, {3, 2, 1, 5, 4}, 1, 2, 1}, {6, {7, 6, 5, 9, 8}, 7, 6, 7}, {10, {11, 10, 9, 13, 12}, 10, 10, 11}};
    for (const Case& c : cases) {
        Com::Message::S_INIT_HERO_DATA msg;
        auto* f = msg.add_herodatalist();
        f->set_type(1);
        f->set_lastfloor(c.last);
        data->HandleInitHeroData(msg);
        hero->InitTower(1);
        const Pad_HeroTest::TowerData& d = hero->Towers[0];
        EXPECT_EQ(d.CurSelectFloor, c.select) << c.last;
        EXPECT_EQ(d.CurFloor, c.anchor) << c.last;
        for (size_t i = 0; i < 5; ++i) {
            const Ref<engine::GameObject>& item = d.Towers[i];
            EXPECT_EQ(item->name(), std::to_string(c.floors[i])) << c.last << " item " << i;
            const int floor = c.floors[i];
            if (floor > 10) continue;  // no row: the item keeps its looks
            const std::string door = item->GetComponent<Tower>()->Door->spriteName();
            EXPECT_EQ(door, floor < c.next ? "门3" : floor == c.next ? "门1" : "门2") << c.last << " floor " << floor;
        }
    }
}

// The starting tab marks the next floor with the arrow, through the tab's own change.
TEST_F(TrialPanelsTest, TheStartingTabMarksTheNextFloor) {
    std::string rows = "HERO_ID,TYPE,FLOOR,NEED_LEVEL\n";
    for (int f = 1; f <= 10; ++f) rows += std::to_string(100 + f) + ",1," + std::to_string(f) + ",1\n";
    Store<T_base_hero>("HeroContainer", rows);
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    data->InitData();
    Com::Message::S_INIT_HERO_DATA msg;
    auto* f = msg.add_herodatalist();
    f->set_type(1);
    f->set_lastfloor(2);
    data->HandleInitHeroData(msg);
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero && hero->Arrow);
    EXPECT_FALSE(hero->Arrow->gameObject()->activeSelf());
    hero->ShowPad(true);
    rt.Frames(2);
    ASSERT_TRUE(hero->Arrow->gameObject()->activeSelf());
    Ref<engine::Transform> label = hero->Arrow->parent();
    ASSERT_TRUE(label && label->parent());
    EXPECT_EQ(label->gameObject()->name(), "floor");
    EXPECT_EQ(label->parent()->gameObject()->name(), "3") << "the next floor after the second";
}

TEST_F(TrialPanelsTest, BuyKeyFollowsThePurchasesAndTheRecordPointIsTheLastReached) {
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1311,20\n1312,50\n");
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero);
    UIToolTipManager tips;
    UIToolTipManager::SetInstance(&tips);
    data->BuyCnt = 2;  // the third purchase: constant 1313, which is missing
    hero->OnClickAddBtn();
    EXPECT_EQ(tips.lastPopTip, "hero.buyup");
    UIToolTipManager::SetInstance(nullptr);

    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n45,\"10,20,30\"\n");
    Ref<Pad_BaBieTa> bbt = Make<Pad_BaBieTa>("Pad_BaBieTa");
    ASSERT_TRUE(bbt);
    Com::Message::S_GET_BBT_INS_INFO info;
    for (int i = 1; i <= 25; ++i) {
        auto* e = info.add_bbtinsreceivemap();
        e->set_key(27000 + i);
        e->set_value(2);
    }
    Pad_BaBieTaData::Get()->UpdateBbtData(info);
    EXPECT_EQ(bbt->GetJiLuDian(), 20);
    Com::Message::S_GET_BBT_INS_INFO nine;
    for (int i = 1; i <= 9; ++i) nine.add_bbtinsreceivemap()->set_key(27000 + i);
    Pad_BaBieTaData::Get()->UpdateBbtData(nine);
    EXPECT_EQ(bbt->GetJiLuDian(), 0);
}

}  // namespace

using dumplines::OwnLines;

// The red dots the achievement page and the trial page show, as their templates ship them: each
// dot draws the common atlas's red dot, where an empty object drew nothing, and a hidden one
// draws nothing. (One panel shows at a time: opening the trial page hides the achievement one.)
TEST_F(TrialPanelsTest, TheRedDotsTheTrialPagesShowDrawTheCommonRedDot) {
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    Ref<Pad_Challenge> challenge = Make<Pad_Challenge>("Pad_Challenge");
    ASSERT_TRUE(hero && hero->TargetAchivement_ && challenge);
    TargetAchivement& page = *hero->TargetAchivement_;
    ASSERT_TRUE(page.LeftArrowRed && page.RightArrowRed && page.CostRed && challenge->Red && challenge->ChallengePanle);
    Pad_HeroTestData::Get()->InitData();
    hero->gameObject()->SetActive(true);
    page.gameObject()->SetActive(true);
    // Type 2 of 4: both arrows show.
    page._selectModel = 2;
    page.UpdateArrow();
    ASSERT_TRUE(page.LeftArrow->activeInHierarchy() && page.RightArrow->activeInHierarchy());
    const std::string want = "sprite \"提示红点\"";
    const Ref<engine::GameObject> dots[] = {page.LeftArrowRed, page.RightArrowRed, page.CostRed};
    for (const auto& dot : dots) dot->SetActive(false);
    const std::string hidden = engine::ScreenDump::Render();
    EXPECT_TRUE(OwnLines(hidden, "CostRed").empty() && OwnLines(hidden, "Red").empty()) << hidden;
    for (const auto& dot : dots) dot->SetActive(true);
    std::string dump = engine::ScreenDump::Render();
    const std::vector<std::string> cost = OwnLines(dump, "CostRed"), reds = OwnLines(dump, "Red");
    ASSERT_EQ(cost.size(), 1u) << dump;
    EXPECT_NE(cost[0].find(want), std::string::npos) << dump;
    ASSERT_EQ(reds.size(), 2u) << "the two arrows' dots\n" << dump;
    for (const std::string& own : reds) EXPECT_NE(own.find(want), std::string::npos) << dump;

    challenge->gameObject()->SetActive(true);
    challenge->ChallengePanle->SetActive(true);
    challenge->Red->SetActive(true);
    dump = engine::ScreenDump::Render();
    const std::vector<std::string> sweep = OwnLines(dump, "Red");
    ASSERT_EQ(sweep.size(), 1u) << "the sweep button's dot\n" << dump;
    EXPECT_NE(sweep[0].find(want), std::string::npos) << dump;
}

// The sweep sub-panel's tab as it ships: turning it on shows its chosen mark over the tab, a
// picture of the common atlas in the dump.
TEST_F(TrialPanelsTest, TheSweepTabShowsItsChosenMarkWhenItTurnsOn) {
    Ref<Pad_HeroTest> hero = Make<Pad_HeroTest>("Pad_HeroTest");
    ASSERT_TRUE(hero && hero->SaoDangPanel && hero->SaodangGo);
    Ref<engine::Transform> tab = hero->SaoDangPanel->transform()->Find("saodang");
    ASSERT_TRUE(tab);
    Ref<UIToggle> toggle = tab->gameObject()->GetComponent<UIToggle>();
    ASSERT_TRUE(toggle);
    hero->gameObject()->SetActive(true);
    hero->SaoDangPanel->SetActive(true);
    rt.Frames(1);
    EXPECT_TRUE(OwnLines(engine::ScreenDump::Render(), "SaodangGo").empty()) << "hidden until the tab turns on";
    toggle->SetValue(true);
    ASSERT_TRUE(hero->SaodangGo->activeInHierarchy());
    const std::vector<std::string> mark = OwnLines(engine::ScreenDump::Render(), "SaodangGo");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_NE(mark[0].find("sprite \"选中\""), std::string::npos) << mark[0];
    EXPECT_EQ(hero->SaodangGo->transform()->localPosition(), tab->localPosition()) << "over the tab";
}
