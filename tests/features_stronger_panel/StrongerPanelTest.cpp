// The be-stronger guide panel opened from its packaged template over small stronger tables: the
// bound paths, the grade header, the categories and their pages, the rows and the daily dot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_player.h"
#include "config/tables/T_base_stronger.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/stronger/panel/Growth_Categroy.h"
#include "features/stronger/panel/Growth_SubItem.h"
#include "features/stronger/panel/Pad_Stronger.h"
#include "features/stronger/panel/StrongerItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;
using PageType = Pad_Stronger::CategroyPageType;

// Six grades by fifths of the full score; grade 6 holds the top and has no grade above it.
constexpr const char* kGrades =
    "KEY,REQUIREMENT,GRADE_LEVEL\n"
    "1,\"[0,0.2)\",初\n2,\"[0.2,0.4)\",渐\n3,\"[0.4,0.6)\",出\n4,\"[0.6,0.75)\",炉\n5,\"[0.75,0.9)\",纯青\n"
    "6,\"[0.9\",炉火\n";

// At role level 30: the scored types 2 and 7 are open (9 from 60); category 2 is one page of
// five rows, two of them closed; category 3 has a page per sub-type (sub-type 3 closed);
// category 4 is closed altogether.
constexpr const char* kRows =
    "ID,NAME,PAGE_TYPE,TYPE,SUBTYPE,LEVEL,MAX_LEVEL,MAX_COMBAT,LINK,ICON,QUALITY,RECOMMEND_STAR\n"
    "1000,all,0,0,0,-1,0,0,0,,0,0\n"
    "2,equip,0,1,1,-1,100,1000,1,head_2,1,0\n"
    "7,skill,0,1,1,20,100,1000,2,head_7,2,0\n"
    "9,mount,0,1,1,60,100,1000,3,head_9,3,0\n"
    "101,a,0,2,1,-1,0,0,4,,2,3\n102,b,0,2,1,40,0,0,4,,2,0\n103,c,0,2,1,-1,0,0,4,,2,0\n"
    "104,d,0,2,1,50,0,0,4,,2,0\n105,e,0,2,1,1,0,0,4,,2,9\n"
    "201,f,1,3,1,-1,0,0,5,,1,0\n202,g,1,3,1,30,0,0,5,,1,0\n211,h,1,3,2,-1,0,0,5,,1,0\n"
    "221,i,1,3,3,90,0,0,5,,1,0\n"
    "301,j,0,4,1,99,0,0,6,,1,0\n";

class StrongerPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        Pad_Stronger::NowSelectCategray = 0;
        // Each test starts before the guide was opened today.
        engine::Settings::DeleteKey("StrongerRed");
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.level = 30;
        role.CAREER = 1;
        PlayerManager::characterInfo = &role;
        Store<T_base_stronger>("StrongerContainer", kRows);
        Store<T_base_stronger_requirement>("GrowthRequire", kGrades);
        Store<T_base_player>("PlayerContainer", "LEVEL,CAREER,NEXT_LEVEL,EXP,PRO,ATTRIBUTE_POINT,ZZSKILL_POINT\n"
                                                "1,1,2,,,0,0\n100,1,0,,,0,0\n1,2,2,,,0,0\n");
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    static Pad_StrongerData& Data() { return *Pad_StrongerData::Get(); }
    static void Scores(int32_t equip, int32_t skill) {
        Data().AllFightValueData.Set(2, equip);
        Data().AllFightValueData.Set(7, skill);
    }
    Pad_Stronger* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Stronger.json",
                                   packageDir() / "UIPrefabs" / "Pad_Stronger.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Strong", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        // No error, and no missing field, node or asset of the panel's template.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error ||
                (l.level == engine::LogLevel::Warning && l.message.find("Pad_Bag") == std::string::npos))
                ADD_FAILURE() << l.message;
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Stronger");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Stronger>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    void Close() {
        ui->RunOpener("ShowPad_Strong", false, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
    }
    static void Click(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        Ref<UIButton> b = go->GetComponent<UIButton>();
        ASSERT_TRUE(b);
        UIButton::current = b.get();
        EventDelegate::Execute(b->onClick);
        UIButton::current = nullptr;
    }
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    // The ids of the rows the grid shows, in grid order.
    static std::vector<int32_t> ShownRows(const Pad_Stronger& pad) {
        std::vector<int32_t> ids;
        Ref<engine::Transform> grid = pad.Content->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            Ref<engine::GameObject> row = grid->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            const T_base_stronger* data = row->GetComponent<StrongerItem>()->base_Stronger;
            ids.push_back(data ? data->ID : -1);
        }
        return ids;
    }
    static Ref<Growth_Categroy> Categroy(const Pad_Stronger& pad, const std::string& name) {
        for (const auto& c : pad.AllCategroyList)
            if (c && c->gameObject()->name() == name) return c;
        return {};
    }

    RoleInfo role;
};

TEST_F(StrongerPanelTest, TemplateBindsEveryFieldOfThePanelItsCategoriesAndRows) {
    Scores(500, 500);
    Pad_Stronger* pad = Open();
    ASSERT_NE(pad, nullptr);
    for (bool bound : {bool(pad->tempCategroy), bool(pad->StrongerItemPrefab), bool(pad->LeftTable),
                       bool(pad->ItemScrollView), bool(pad->NowAppraise), bool(pad->NowAppraiseValue),
                       bool(pad->NowAppraiseName), bool(pad->NextAppraise), bool(pad->NextAppraiseValue),
                       bool(pad->NextAppraiseName), bool(pad->Content), bool(pad->AllTitleValueShow)})
        EXPECT_TRUE(bound);
    EXPECT_EQ(pad->needCallBackUrl, "openui_padstronger");
    EXPECT_EQ(pad->TitleShowSprites.size(), 5u);
    EXPECT_EQ(pad->NowAppraise->text(), "padStronger.NowAppraise");
    // The next grade's caption carries the arrow sprite.
    ASSERT_GT(pad->NextAppraise->transform()->childCount(), 0);
    EXPECT_TRUE(pad->NextAppraise->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>());
    // The five tabs of group 100.
    for (const char* tab : {"strongSelf", "friendStrong", "getExp", "getMoney", "getInte"}) {
        Ref<engine::Transform> t = pad->transform()->Find(std::string("Tabs/") + tab);
        ASSERT_TRUE(t) << tab;
        ASSERT_TRUE(t->gameObject()->GetComponent<UIToggle>()) << tab;
        EXPECT_EQ(t->gameObject()->GetComponent<UIToggle>()->group, Pad_Stronger::kTabGroup);
    }
    EXPECT_TRUE(pad->transform()->Find("CloseBtn")->gameObject()->GetComponent<UIButton>());

    // Type 0 and the closed category 4 are not listed; the copies are named by their type.
    ASSERT_EQ(pad->AllCategroyList.size(), 3u);
    const char* names[] = {"1", "2", "3"};
    for (size_t i = 0; i < 3; ++i) {
        const Growth_Categroy& c = *pad->AllCategroyList[i];
        EXPECT_EQ(c.gameObject()->name(), names[i]);
        EXPECT_EQ(c.transform()->parent(), pad->LeftTable->transform());
        EXPECT_EQ(c.Owner.get(), pad);
        ASSERT_TRUE(c.ChildTable && c.TypeName && c.TypeArrow && c.tempSubitem);
        EXPECT_EQ(c.TypeName->transform()->parent(), c.transform());
        EXPECT_EQ(c.TypeName->text(), std::string("padStronger.StrongerType_") + names[i]);
        EXPECT_TRUE(c.gameObject()->GetComponent<UIToggle>());
        EXPECT_TRUE(c.gameObject()->GetComponent<UIPlayTween>());
    }
    ASSERT_NE(pad->AllStrongerData, nullptr);
    EXPECT_EQ(pad->AllStrongerData->ID, 1000);
    // The multi-page category's sub-items point into their copies.
    const Growth_Categroy& multi = *pad->AllCategroyList[2];
    ASSERT_EQ(multi.AllSubItemList.size(), 2u);
    for (const auto& sub : multi.AllSubItemList) {
        EXPECT_EQ(sub->transform()->parent(), multi.ChildTable->transform());
        EXPECT_EQ(sub->Owner.get(), pad);
        ASSERT_TRUE(sub->SubtypeName);
        EXPECT_EQ(sub->SubtypeName->transform()->parent(), sub->transform());
    }
    EXPECT_EQ(multi.AllSubItemList[1]->SubtypeName->text(), "padStronger.StrongerSubtype_2");

    // The rows are copies under the grid, named by their creation count.
    ASSERT_GE(pad->AllStrongerItemList.size(), 3u);
    for (size_t i = 0; i < pad->AllStrongerItemList.size(); ++i) {
        const StrongerItem& r = *pad->AllStrongerItemList[i];
        EXPECT_EQ(r.gameObject()->name(), std::to_string(i));
        EXPECT_EQ(r.transform()->parent(), pad->Content->transform());
        EXPECT_EQ(r.Owner.get(), pad);
        for (bool bound : {bool(r.icon), bool(r.Quality), bool(r.GotoBtn), bool(r.needUp), bool(r.SinglePanel),
                           bool(r.MultiPanel), bool(r.singleName), bool(r.singlefightNum), bool(r.AppraiseName),
                           bool(r.ProgressBar), bool(r.multiName), bool(r.Des), bool(r.starTips),
                           bool(r.startsPanel)})
            EXPECT_TRUE(bound) << i;
        EXPECT_EQ(r.starts.size(), 5u);
        EXPECT_EQ(r.singleName->transform()->parent(), r.SinglePanel->transform());
        EXPECT_TRUE(r.AppraiseName->transform()->parent()->gameObject()->GetComponent<UISprite>());
        EXPECT_EQ(r.GotoBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), "common.goto");
    }
}

TEST_F(StrongerPanelTest, HeaderRatesTheTotalAgainstTheOpenFullScore) {
    struct Case {
        int32_t equip, skill;
        std::string name, value, next, nextValue, nextName;
        std::vector<std::string> sprites;
    };
    // Full score at level 30: 2000 (type 9 opens at 60).
    const Case cases[] = {
        {500, 500, "padStronger.appraiseName_3", "1000", "padStronger.NextAppraise", "1200",
         "padStronger.appraiseName_4", {"出"}},
        {900, 900, "padStronger.appraiseName_6", "1800", "padStronger.OnMaxAppraise", "", "", {"炉", "火"}},
        {0, 0, "padStronger.appraiseName_1", "0", "padStronger.NextAppraise", "400", "padStronger.appraiseName_2",
         {"初"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scores(c.equip, c.skill);
        Pad_Stronger* pad = Open();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->NowAppraiseValue->text(), c.value);
        EXPECT_EQ(pad->NowAppraiseName->text(), c.name);
        EXPECT_EQ(pad->NextAppraise->text(), c.next);
        const bool hasNext = !c.nextValue.empty();
        EXPECT_EQ(Active(pad->NextAppraiseValue), hasNext);
        EXPECT_EQ(Active(pad->NextAppraiseName), hasNext);
        EXPECT_EQ(Active(pad->NextAppraise->transform()->GetChild(0)->gameObject()), hasNext);
        if (hasNext) {
            EXPECT_EQ(pad->NextAppraiseValue->text(), c.nextValue);
            EXPECT_EQ(pad->NextAppraiseName->text(), c.nextName);
        }
        // One grade sprite per character of GRADE_LEVEL, the rest hidden.
        for (size_t i = 0; i < pad->TitleShowSprites.size(); ++i) {
            EXPECT_EQ(Active(pad->TitleShowSprites[i]), i < c.sprites.size()) << i;
            if (i < c.sprites.size()) EXPECT_EQ(pad->TitleShowSprites[i]->spriteName(), c.sprites[i]);
        }
        Close();
    }
}

TEST_F(StrongerPanelTest, CategoriesShowTheirOpenRowsAndTheSelectionSurvivesReopening) {
    Scores(500, 500);
    Pad_Stronger* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The first category is selected and shows its open scored rows.
    EXPECT_TRUE(pad->AllCategroyList[0]->gameObject()->GetComponent<UIToggle>()->value());
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{2, 7}));
    EXPECT_FALSE(Active(pad->AllCategroyList[0]->TypeArrow));
    EXPECT_TRUE(Active(pad->AllCategroyList[2]->TypeArrow));

    // Five rows of which two are closed show three.
    Click(Categroy(*pad, "2")->gameObject());
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{101, 103, 105}));
    EXPECT_EQ(Pad_Stronger::NowSelectCategray, 1);
    EXPECT_EQ(pad->AllStrongerItemList.size(), 5u);

    // A tab of group 100 picks the index by its name; an unknown name keeps it.
    for (auto [tab, index] : {std::pair{"getExp", 3}, std::pair{"getInte", 5}}) {
        Ref<UIToggle> t = pad->transform()->Find(std::string("Tabs/") + tab)->gameObject()->GetComponent<UIToggle>();
        t->Set(true);
        EXPECT_EQ(pad->CurrentToggleIndex, index) << tab;
    }
    pad->transform()->Find("Tabs/getExp")->gameObject()->SetName("other");
    pad->transform()->Find("Tabs/other")->gameObject()->GetComponent<UIToggle>()->Set(true);
    EXPECT_EQ(pad->CurrentToggleIndex, 5);
    pad->transform()->Find("Tabs/other")->gameObject()->SetName("getExp");

    // Reopened, the panel selects the category selected last time.
    Close();
    pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->AllCategroyList[1]->gameObject()->GetComponent<UIToggle>()->value());
    EXPECT_FALSE(pad->AllCategroyList[0]->gameObject()->GetComponent<UIToggle>()->value());
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{101, 103, 105}));
}

TEST_F(StrongerPanelTest, AMultiPageCategoryUnfoldsOnItsFirstSubTypeAndFoldsAgain) {
    Scores(500, 500);
    Pad_Stronger* pad = Open();
    ASSERT_NE(pad, nullptr);
    Ref<Growth_Categroy> multi = Categroy(*pad, "3");
    ASSERT_TRUE(multi);
    EXPECT_EQ(multi->pageType, PageType::Multipage);
    // Folded: the other categories' folding ends with the table hidden at height 0.
    rt.Frames(30, 0.05f);
    EXPECT_FALSE(Active(multi->ChildTable));
    EXPECT_FLOAT_EQ(multi->ChildTable->transform()->localScale().y, 0.0f);

    Click(multi->gameObject());
    rt.Frames(30, 0.05f);
    EXPECT_TRUE(Active(multi->ChildTable));
    EXPECT_FLOAT_EQ(multi->ChildTable->transform()->localScale().y, 1.0f);
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(multi->AllSubItemList[0]->gameObject()->GetComponent<UIToggle>()->value());
    EXPECT_EQ(Pad_Stronger::NowSelectCategray, 2);

    // The second sub-type shows its own rows.
    Click(multi->AllSubItemList[1]->gameObject());
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{211}));

    // Clicked again, it folds and the rows stay.
    Click(multi->gameObject());
    rt.Frames(30, 0.05f);
    EXPECT_FLOAT_EQ(multi->ChildTable->transform()->localScale().y, 0.0f);
    EXPECT_FALSE(Active(multi->ChildTable));
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{211}));

    // And unfolds again on its first sub-type.
    Click(multi->gameObject());
    rt.Frames(30, 0.05f);
    EXPECT_FLOAT_EQ(multi->ChildTable->transform()->localScale().y, 1.0f);
    EXPECT_EQ(ShownRows(*pad), (std::vector<int32_t>{201, 202}));
}

TEST_F(StrongerPanelTest, RowsShowTheirGradeRedMarkAndRecommendedStars) {
    Scores(500, 700);
    Pad_Stronger* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_GE(pad->AllStrongerItemList.size(), 2u);
    StrongerItem& equip = *pad->AllStrongerItemList[0];
    StrongerItem& skill = *pad->AllStrongerItemList[1];
    // Scored layout: 500 of 1000 at the career's top level 100 is 0.5, grade 3; 700 is grade 4.
    EXPECT_TRUE(Active(equip.SinglePanel));
    EXPECT_FALSE(Active(equip.MultiPanel));
    EXPECT_EQ(equip.singleName->text(), "padStronger.StrongerName_2");
    EXPECT_EQ(equip.singlefightNum->text(), "common.fightValue500");
    EXPECT_FLOAT_EQ(equip.ProgressBar->value(), 0.5f);
    // The bar draws its value: half of the 300-wide foreground.
    ASSERT_TRUE(equip.ProgressBar->foregroundWidget);
    EXPECT_EQ(equip.ProgressBar->foregroundWidget->width(), 150);
    EXPECT_EQ(equip.icon->spriteName(), "head_2");
    EXPECT_EQ(equip.AppraiseName->text(), "padStronger.appraiseName_3");
    EXPECT_EQ(equip.AppraiseName->transform()->parent()->gameObject()->GetComponent<UISprite>()->spriteName(),
              "出类拔萃");
    EXPECT_TRUE(Active(equip.needUp));
    EXPECT_EQ(skill.AppraiseName->text(), "padStronger.appraiseName_4");
    EXPECT_EQ(skill.AppraiseName->transform()->parent()->gameObject()->GetComponent<UISprite>()->spriteName(),
              "炉火纯青");
    EXPECT_FALSE(Active(skill.needUp));
    Ref<engine::Transform> red = equip.GotoBtn->transform()->Find("Red");
    EXPECT_FALSE(red && red->gameObject()->activeSelf());

    // A type in the red list shows grade 0 with the note and a red mark, whatever its score.
    Data().ListRed = {7};
    skill.SetInfo(PageType::Singlepage, skill.base_Stronger);
    EXPECT_EQ(skill.AppraiseName->text(), "padStronger.appraiseName_0");
    EXPECT_EQ(skill.AppraiseName->transform()->parent()->gameObject()->GetComponent<UISprite>()->spriteName(),
              "初学乍道底");
    EXPECT_TRUE(Active(skill.needUp));
    red = skill.GotoBtn->transform()->Find("Red");
    EXPECT_TRUE(red && red->gameObject()->activeSelf());

    // Suggestion layout: three of five stars lit; more stars than sprites light them all.
    Click(Categroy(*pad, "2")->gameObject());
    StrongerItem& first = *pad->AllStrongerItemList[0];
    EXPECT_FALSE(Active(first.SinglePanel));
    EXPECT_TRUE(Active(first.MultiPanel));
    EXPECT_EQ(first.multiName->text(), "padStronger.StrongerName_101");
    EXPECT_EQ(first.Des->text(), "padStronger.StrongerDes_101");
    EXPECT_TRUE(Active(first.startsPanel));
    EXPECT_EQ(first.starTips->text(), "padStronger.RecommendValue");
    std::vector<std::string> lit;
    for (const auto& s : first.starts) lit.push_back(s->spriteName());
    EXPECT_EQ(lit, (std::vector<std::string>{"星星", "星星", "星星", "灰化五角星", "灰化五角星"}));
    EXPECT_FALSE(Active(pad->AllStrongerItemList[2]->startsPanel));  // row 103: no stars
    for (const auto& s : pad->AllStrongerItemList[4]->starts) EXPECT_EQ(s->spriteName(), "星星");
}

TEST_F(StrongerPanelTest, ScoreRulesDivideInFloatingPointAndAZeroFullScoreHasNoFiniteRatio) {
    T_base_stronger row;
    row.MAX_LEVEL = 80;
    row.MAX_COMBAT = 1000;
    EXPECT_FLOAT_EQ(Pad_Stronger::GetSingleRequirementValue(500, &row), 0.5f);
    row.MAX_LEVEL = 120;
    EXPECT_FLOAT_EQ(Pad_Stronger::GetSingleRequirementValue(500, &row), 0.6f);
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementValue(500, nullptr), 0.0f);
    // No full score: a score over it is infinite, none of it has no value at all.
    row.MAX_COMBAT = 0;
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementValue(500, &row), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Pad_Stronger::GetSingleRequirementValue(0, &row)));
    // Infinity falls in the open-ended top grade, NaN in no range and so to grade 1.
    ASSERT_NE(Pad_Stronger::GetSingleRequirementInfo(500, &row), nullptr);
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementInfo(500, &row)->KEY, 6);
    ASSERT_NE(Pad_Stronger::GetSingleRequirementInfo(0, &row), nullptr);
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementInfo(0, &row)->KEY, 1);
    // A career the player table does not know has top level 0.
    row.MAX_COMBAT = 1000;
    role.CAREER = 3;
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementValue(500, &row), std::numeric_limits<float>::infinity());
    ASSERT_NE(Pad_Stronger::GetSingleRequirementInfo(500, &row), nullptr);
    EXPECT_EQ(Pad_Stronger::GetSingleRequirementInfo(500, &row)->KEY, 6);
    role.CAREER = 1;

    // Lower bound 0.75 of a full score of 1001 is 750.
    Store<T_base_stronger>("StrongerContainer", "ID,NAME,PAGE_TYPE,TYPE,SUBTYPE,LEVEL,MAX_LEVEL,MAX_COMBAT,LINK,ICON,"
                                                "QUALITY,RECOMMEND_STAR\n2,a,0,1,1,-1,0,1001,0,,0,0\n");
    EXPECT_EQ(Pad_Stronger::GetSingleMaxCombat(), 1001);
    const T_base_stronger_requirement* five = LoadConfigManager::GrowthRequire->GetRequireByKey(5);
    EXPECT_EQ(Pad_Stronger::GetNextAppraise(five, &row), 750);
    EXPECT_EQ(Pad_Stronger::GetNextAppraise(nullptr, &row), 0);
    // A full score of 0: a positive total rates the top grade, a total of 0 (NaN) and a negative
    // one (-infinity, below every range) grade 1; the next grade needs 0.
    Store<T_base_stronger>("StrongerContainer", "ID,NAME,PAGE_TYPE,TYPE,SUBTYPE,LEVEL,MAX_LEVEL,MAX_COMBAT,LINK,ICON,"
                                                "QUALITY,RECOMMEND_STAR\n2,a,0,1,1,60,0,1001,0,,0,0\n");
    EXPECT_EQ(Pad_Stronger::GetSingleMaxCombat(), 0);
    const struct {
        int32_t total;
        int32_t key;
    } cases[] = {{100, 6}, {0, 1}, {-5, 1}};
    for (const auto& c : cases) {
        const T_base_stronger_requirement* grade = Pad_Stronger::GetAllRequirementInfo(c.total, &row);
        ASSERT_NE(grade, nullptr) << c.total;
        EXPECT_EQ(grade->KEY, c.key) << c.total;
    }
    EXPECT_EQ(Pad_Stronger::GetAllRequirementInfo(100, nullptr), nullptr);
    EXPECT_EQ(Pad_Stronger::GetNextAppraise(five, &row), 0);
}

TEST_F(StrongerPanelTest, GradeLookupPlacesInfinityInOpenEndedRangesAndNaNInNone) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* ranges;  // KEY,REQUIREMENT rows
        float ratio;
        int32_t key;
    };
    const Case cases[] = {
        {kGrades, inf, 6},                                   // "[0.9" holds +infinity
        {kGrades, -inf, 1},                                  // below every range
        {kGrades, nan, 1},                                   // in no range
        {"1,\"[0,1)\"\n2,\"(1\"\n", inf, 2},                // an open lower bound holds it too
        {"1,\"[0,1)\"\n2,\"(1\"\n", nan, 1},
        {"2,\"[0,1]\"\n3,\"1]\"\n1,\"[5,9)\"\n", -inf, 3},  // only an upper bound holds -infinity
        {"2,\"[0,1]\"\n3,\"1]\"\n1,\"[5,9)\"\n", inf, 1},   // closed ranges never hold +infinity
        {"2,\"[0,1]\"\n3,\"1]\"\n1,\"[5,9)\"\n", nan, 1},
        {"2,\"(0.5,1e30]\"\n3,\"[0\"\n", inf, 3},           // the first range that holds it wins
        {"2,\"[0\"\n3,\"1)\"\n", nan, 0},                   // no range and no KEY 1: no grade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ranges) + " @ " + std::to_string(c.ratio));
        std::string csv = "KEY,REQUIREMENT,GRADE_LEVEL\n";
        if (c.ranges == kGrades)
            csv = kGrades;
        else
            for (std::string_view rows = c.ranges; !rows.empty();) {
                const size_t end = rows.find('\n');
                csv += std::string(rows.substr(0, end)) + ",x\n";
                rows.remove_prefix(end + 1);
            }
        Store<T_base_stronger_requirement>("GrowthRequire", csv);
        const T_base_stronger_requirement* grade = LoadConfigManager::GrowthRequire->GetRequireResult(c.ratio);
        if (c.key == 0) {
            EXPECT_EQ(grade, nullptr);
        } else {
            ASSERT_NE(grade, nullptr);
            EXPECT_EQ(grade->KEY, c.key);
        }
    }
}

TEST_F(StrongerPanelTest, PanelWithoutAFullScoreRatesAndFillsItsBarsWithoutAFiniteRatio) {
    // Both scored features open with no full score of their own: the guide's full score is 0.
    Store<T_base_stronger>("StrongerContainer",
                           "ID,NAME,PAGE_TYPE,TYPE,SUBTYPE,LEVEL,MAX_LEVEL,MAX_COMBAT,LINK,ICON,QUALITY,RECOMMEND_STAR\n"
                           "1000,all,0,0,0,-1,0,0,0,,0,0\n"
                           "2,equip,0,1,1,-1,100,0,1,head_2,1,0\n"
                           "7,skill,0,1,1,-1,100,0,2,head_7,2,0\n");
    Scores(0, 500);
    Pad_Stronger* pad = Open();
    ASSERT_NE(pad, nullptr);
    // A total of 500 over nothing rates the top grade, which has none above it.
    EXPECT_EQ(pad->NowAppraiseValue->text(), "500");
    EXPECT_EQ(pad->NowAppraiseName->text(), "padStronger.appraiseName_6");
    EXPECT_EQ(pad->NextAppraise->text(), "padStronger.OnMaxAppraise");
    EXPECT_FALSE(Active(pad->NextAppraiseValue));
    ASSERT_GE(pad->AllStrongerItemList.size(), 2u);
    StrongerItem& equip = *pad->AllStrongerItemList[0];
    StrongerItem& skill = *pad->AllStrongerItemList[1];
    ASSERT_TRUE(Active(equip.SinglePanel) && Active(skill.SinglePanel));
    // 0 over 0 has no value: grade 1 and an empty bar; 500 over 0 is the top grade and a full bar.
    EXPECT_EQ(equip.AppraiseName->text(), "padStronger.appraiseName_1");
    EXPECT_EQ(equip.ProgressBar->value(), 0.0f);
    ASSERT_TRUE(equip.ProgressBar->foregroundWidget && skill.ProgressBar->foregroundWidget);
    EXPECT_EQ(equip.ProgressBar->foregroundWidget->alpha(), 0.0f) << "an empty bar shows no foreground";
    EXPECT_EQ(skill.AppraiseName->text(), "padStronger.appraiseName_6");
    EXPECT_EQ(skill.ProgressBar->value(), 1.0f);
    EXPECT_EQ(skill.ProgressBar->foregroundWidget->width(), 300);
    Close();

    // With a total of 0 as well the header rates grade 1 and grade 2 needs 0.
    Scores(0, 0);
    pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->NowAppraiseName->text(), "padStronger.appraiseName_1");
    EXPECT_EQ(pad->NextAppraise->text(), "padStronger.NextAppraise");
    EXPECT_EQ(pad->NextAppraiseValue->text(), "0");
    EXPECT_EQ(pad->NextAppraiseName->text(), "padStronger.appraiseName_2");
}

TEST_F(StrongerPanelTest, ShowingThePanelClearsTheDailyDot) {
    Scores(500, 500);
    EXPECT_TRUE(bool(Data().firstStrongerRed));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(bool(Data().firstStrongerRed));
    EXPECT_EQ(engine::Settings::GetString("StrongerRed"), Pad_StrongerData::TodayRedText());
}

}  // namespace
