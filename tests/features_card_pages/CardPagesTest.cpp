// The card panel's collection and ability pages opened from the packaged template over small
// card, task and skill tables: every bound field, the task chain's stars and grey icon, the plus
// button, the level filter, and the ability page's detail area, requirement lines and requests.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../features_wingfashion/WingFashionFixture.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/object/Transform.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/Card_Collect.h"
#include "features/card/panel/Card_Equip.h"
#include "features/card/panel/Card_Monster.h"
#include "features/card/panel/Card_Pet.h"
#include "features/card/panel/Card_PlayerAbility.h"
#include "features/card/panel/Pad_Card.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;

// Requirement lines show their key and value; every other key reads "group.key".
std::string TestText(std::string_view g, std::string_view k) {
    const std::string key = std::string(g) + "." + std::string(k);
    if (g == "playerability" && k.substr(0, 3) == "req") return std::string(k) + "({0})";
    if (key == "playerability.totallvl") return "total{0}";
    return key;
}

class CardPages : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        common::GameTexts::SetLanguage(TestText);
        MissionData::Instance().mTujianTask.Clear();
        // Page 1: a three-task chain, a one-task chain and an entry above the role's level
        // (30); page 4 keeps that one.
        Store<T_base_tujian_show>("TujianShowContainer",
                                  "ID,SEX,CAREER,PAGE,TYPE,TYPE_LEVEL,ITEMID,TASKID,MODELID,MODEL_TYPE,LINK\n"
                                  "1,2,0,1,101,1,5001,\"11,12,13\",0,0,0\n"
                                  "2,2,0,1,101,1,5002,21,0,0,0\n"
                                  "3,2,0,1,102,50,5003,31,0,0,0\n"
                                  "4,2,0,4,7,50,5004,41,0,0,0\n");
        Store<T_base_game_task>("GameTaskContainer",
                                "GAME_TASK_ID,REWARD_INFO\n11,\"1,142101,5\"\n12,\"1,142101,6\"\n13,\"1,142101,7\"\n"
                                "21,\"1,142101,8\"\n31,\"1,142101,9\"\n41,\"1,142101,9\"\n");
        // Six abilities (two per tab). 402 needs 401 at level 2; 404's second level asks tab 2
        // for a total of 5 and nothing of tabs 1 and 3.
        Store<T_base_bd_skill>("BdSkillContainer",
                               "SKILL_ID,BASE_SKILL_ID,NEW_TYPE,MINI_TYPE,BEFORE_SKILL_ID,SKILL_LEVEL,STUDY_LEVEL,"
                               "SKILL_EFFECT4,CONTENT_PARAM,SKILL_POINT\n"
                               "40101,401,4,1,0,1,1,,10,2\n"
                               "40102,401,4,1,0,2,3,,20,4\n"
                               "40103,401,4,1,0,3,5,,30,6\n"
                               "40201,402,4,1,40102,1,1,,5,1\n"
                               "40301,403,4,2,0,1,1,,5,1\n"
                               "40401,404,4,2,0,1,1,,5,1\n"
                               "40402,404,4,2,0,2,1,\"0,5,0\",5,1\n"
                               "40501,405,4,3,0,1,1,,5,1\n"
                               "40601,406,4,3,0,1,1,,5,1\n");
        Card().InitAbilityData();
    }
    void TearDown() override {
        MissionData::Instance().mTujianTask.Clear();
        Fixture::TearDown();
    }

    Pad_CardData& Card() { return *PadDataManager::Get<Pad_CardData>("CardData"); }

    // The current collection task of the role (state 1: ready to submit).
    static void Hold(int32_t taskId, int32_t state) {
        MissionData::Instance().mTujianTask.Set(taskId, PlayerTaskData(8, 0, 0, taskId, state));
    }

    Pad_Card* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::create_directories(packageDir() / "UIPrefabs");
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Card.json",
                                   packageDir() / "UIPrefabs" / "Pad_Card.json",
                                   std::filesystem::copy_options::overwrite_existing);
        int done = 0;
        ui->RunOpener("ShowPad_Card", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        EXPECT_EQ(done, 1);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Card");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Card>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    template <class P>
    P* PageOf(const engine::Ref<engine::Behaviour>& field) {
        return field ? dynamic_cast<P*>(field.get()) : nullptr;
    }
    // Shows tab i of the panel (1 monsters ... 4 collectibles).
    void ShowTab(Pad_Card& pad, size_t i) {
        ASSERT_LT(i, pad.Toggles.size());
        pad.Toggles[i]->Set(true, true);
        rt.Frames(1);
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<unset>"; }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    // Lit and visible stars of a cell.
    static std::pair<int, int> Stars(const CardCollectCell& cell) {
        int lit = 0, shown = 0;
        for (const auto& s : cell.Stars) {
            if (!s || !s->gameObject()->activeSelf()) continue;
            ++shown;
            lit += s->spriteName() == CardCollectPage::kStarOn;
        }
        return {lit, shown};
    }
};

TEST_F(CardPages, TemplateBindsEveryFieldThePagesRead) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    const std::pair<const char*, CardCollectPage*> pages[] = {
        {"Card_Monster", PageOf<Card_Monster>(pad->Card_Monster)},
        {"Card_Equip", PageOf<Card_Equip>(pad->Card_Equip)},
        {"Card_Pet", PageOf<Card_Pet>(pad->Card_Pet)},
        {"Card_Collect", PageOf<Card_Collect>(pad->Card_Collect)},
    };
    for (const auto& [name, p] : pages) {
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->Parent.get() == pad) << name;
        EXPECT_TRUE(p->SucTex && p->Name && p->TaskDes && p->RwdGrid && p->tempBagItem && p->tempCell && p->CellGrid &&
                    p->CellSV && p->SelectBg && p->TogGrid && p->tempTog && p->LockLab && p->GoBtnLab)
            << name;
        EXPECT_EQ(p->SelectBg->name(), "SelectBg") << name;
        // The cell template carries the plus button and a star row.
        CardCollectCell cell(p->tempCell, engine::Ref<CardCollectPage>(p));
        EXPECT_TRUE(cell.Item && cell.Plus && cell.Grid && !cell.Stars.empty()) << name;
        EXPECT_TRUE(p->tempTog->GetComponent<UIToggle>() && p->tempTog->GetComponent<UIToggle>()->group == p->Style().toggleGroup)
            << name;
        if (p->Style().dropDown)
            EXPECT_TRUE(p->TogName && p->TogPanel && p->TogMask && p->MapTogRed) << name;
        if (std::string(name) != "Card_Collect") EXPECT_TRUE(p->Model) << name;
    }
    auto* mon = PageOf<Card_Monster>(pad->Card_Monster);
    auto* col = PageOf<Card_Collect>(pad->Card_Collect);
    ASSERT_TRUE(mon && col);
    EXPECT_TRUE(mon->GoBtnLab2);
    EXPECT_TRUE(col->Kind && col->Des && col->ShowItem);
    // The equipment page made its cells before the panel's first opening.
    EXPECT_EQ(PageOf<Card_Equip>(pad->Card_Equip)->_cellList.size(), 80u);

    auto* ab = PageOf<Card_PlayerAbility>(pad->Card_PlayerAbility);
    ASSERT_NE(ab, nullptr);
    EXPECT_TRUE(ab->TotalLvl && ab->CurSkillSp && ab->NextSkillSp && ab->Arrow && ab->CurSkillDes && ab->NextSkillDes &&
                ab->NextSkill && ab->StudyBtn && ab->StudyTip && ab->MaxPic && ab->MaxLvlLab && ab->Cost && ab->Have);
    EXPECT_TRUE(ab->TitleLab && ab->MyAbilityLab && ab->PropertyLab && ab->ResetBtnLab && ab->DesLab && ab->CostLab &&
                ab->HaveLab && ab->StudyBtnLab);
    ASSERT_EQ(ab->Childs.size(), 3u);
    ASSERT_EQ(ab->RightTogs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(ab->Childs[i] && ab->RightTogs[i]) << i;
    EXPECT_EQ(Text(ab->RightTogs[2]), "playerability.rtog2");
    // One cell per ability of the table, in its order, each with its level line and link line.
    ASSERT_EQ(ab->AbilityList.size(), 6u);
    const int32_t bases[] = {401, 402, 403, 404, 405, 406};
    for (size_t i = 0; i < 6; ++i) {
        const auto& c = *ab->AbilityList[i];
        EXPECT_EQ(c.GetBaseID(), bases[i]);
        EXPECT_TRUE(c.Tog && c.Pro && c.Line && c.ActiveBg && c.Red) << i;
        // One group for all the ability cells: the panel's tabs and the monster page's maps hold
        // the other two the page takes.
        EXPECT_EQ(c.Tog->group, 20) << i;
    }
    EXPECT_EQ(Text(ab->AbilityList[0]->Pro), "0/3");
    // 402 waits for 401 at level 2: grey, with the plain link line.
    EXPECT_EQ(ab->AbilityList[1]->Line->spriteName(), Card_PlayerAbility::kLineOff);
    EXPECT_EQ(ab->AbilityList[0]->ActiveBg->spriteName(), "401_off");
}

TEST_F(CardPages, ChainProgressLightsStarsAndGreysTheFirstStep) {
    Hold(11, 0);
    Hold(21, 0);
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* mon = PageOf<Card_Monster>(pad->Card_Monster);
    ASSERT_NE(mon, nullptr);
    ShowTab(*pad, 1);
    ASSERT_TRUE(mon->gameObject()->activeInHierarchy());
    // The first tab (map 101) holds the two entries of level 1; the first is selected.
    ASSERT_EQ(mon->_curSelectTog, 101);
    ASSERT_GE(mon->_cellList.size(), 2u);
    ASSERT_TRUE(mon->_curSelectTujian && mon->_curSelectTujian->ID == 1);
    EXPECT_EQ(mon->SelectBg->transform()->parent()->gameObject()->name(), "0");
    CardCollectCell& chain = *mon->_cellList[0];
    CardCollectCell& single = *mon->_cellList[1];

    struct Step {
        int32_t hold;  // 0: the chain is finished
        bool grey;
        int lit;
    };
    const Step steps[] = {{11, true, 0}, {12, false, 0}, {13, false, 1}, {0, false, 3}};
    for (const Step& s : steps) {
        MissionData::Instance().mTujianTask.Remove(11);
        MissionData::Instance().mTujianTask.Remove(12);
        MissionData::Instance().mTujianTask.Remove(13);
        if (s.hold) Hold(s.hold, 0);
        mon->UpdateData();
        EXPECT_EQ(Stars(chain), std::make_pair(s.lit, 3)) << s.hold;
        // Lit and grey stars alike are pictures of the atlas the cell's stars draw from.
        for (const auto& star : chain.Stars)
            if (star && star->gameObject()->activeSelf()) EXPECT_TRUE(star->GetAtlasSprite()) << star->DumpDetails();
        EXPECT_EQ(chain.Item->IconSprite->color().r < 0.5f, s.grey) << s.hold;
        EXPECT_EQ(Active(mon->SucTex), s.hold == 0) << s.hold;
        EXPECT_EQ(Text(mon->GoBtnLab), s.hold ? "card_mon.gonow" : "card_mon.compet") << s.hold;
    }
    // A finished chain shows its last task's reward.
    EXPECT_EQ(mon->RwdGrid->transform()->childCount(), 1);
    // A one-task chain has no star area and stays grey until it is submitted.
    EXPECT_FALSE(single.Grid->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(chain.Grid->transform()->parent()->gameObject()->activeSelf());
    EXPECT_LT(single.Item->IconSprite->color().r, 0.5f);
    MissionData::Instance().mTujianTask.Remove(21);
    mon->UpdateData();
    EXPECT_GT(single.Item->IconSprite->color().r, 0.5f);
}

TEST_F(CardPages, PlusSelectsItsCellAndSubmitsOnlyAReadyTask) {
    Hold(11, 0);
    Hold(21, 0);
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* mon = PageOf<Card_Monster>(pad->Card_Monster);
    ASSERT_NE(mon, nullptr);
    ShowTab(*pad, 1);
    ASSERT_GE(mon->_cellList.size(), 2u);
    // Not ready: the plus of the second cell only selects it.
    mon->OnClickPlus(1);
    ASSERT_TRUE(mon->_curSelectTujian);
    EXPECT_EQ(mon->_curSelectTujian->ID, 2);
    EXPECT_EQ(SentCount("C_SUBMIT_TASK"), 0u);
    // Ready on the first entry: its plus shows; a tap selects it and submits its task.
    Hold(11, 1);
    mon->UpdateData();
    EXPECT_TRUE(Active(mon->_cellList[0]->Plus));
    EXPECT_FALSE(Active(mon->_cellList[1]->Plus));
    mon->OnClickPlus(0);
    EXPECT_EQ(mon->_curSelectTujian->ID, 1);
    EXPECT_EQ(mon->SelectBg->transform()->parent()->gameObject()->name(), "0");
    ASSERT_EQ(SentCount("C_SUBMIT_TASK"), 1u);
    EXPECT_EQ(SentCount("TaskID: 11"), 1u) << (sent.empty() ? "" : sent.back());
    // The tab of the ready entry shows its red dot.
    ASSERT_FALSE(mon->_upTogRed.empty());
    mon->UpdateUpTogRed();
    EXPECT_TRUE(Active(mon->_upTogRed[0]));
    EXPECT_TRUE(Active(mon->MapTogRed));
}

TEST_F(CardPages, EntriesAboveTheRoleLevelShowOnlyOnTheCollectiblesPage) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* mon = PageOf<Card_Monster>(pad->Card_Monster);
    auto* col = PageOf<Card_Collect>(pad->Card_Collect);
    ASSERT_TRUE(mon && col);
    ShowTab(*pad, 1);
    EXPECT_FALSE(mon->_tujian.ContainsKey(102));
    EXPECT_EQ(mon->_tujian.size(), 1u);
    ShowTab(*pad, 4);
    ASSERT_TRUE(col->_tujian.ContainsKey(7));
    ASSERT_TRUE(col->_curSelectTujian);
    EXPECT_EQ(col->_curSelectTujian->ID, 4);
    EXPECT_EQ(Text(col->Des), "card_col_des.5004");
    EXPECT_EQ(Text(col->Name), "ItemName.5004");
}

TEST_F(CardPages, AbilityDetailFollowsTheLearnedLevel) {
    Card().SkillPoint = 10;
    Card().PlayerLvl = 5;
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* ab = PageOf<Card_PlayerAbility>(pad->Card_PlayerAbility);
    ASSERT_NE(ab, nullptr);
    ASSERT_EQ(ab->AbilityList.size(), 6u);
    ab->AbilityList[0]->Tog->Set(true, true);
    ASSERT_EQ(ab->_curSelectSkill[0], 401);

    // Not learned: first level on the left, the narrow arrow, the top-level caption and the
    // first level's cost; studying sends the first row.
    EXPECT_EQ(ab->Arrow->width(), 40);
    EXPECT_EQ(Text(ab->MaxLvlLab), "playerability.MaxLvlLab");
    EXPECT_EQ(Text(ab->Cost), "2");
    EXPECT_EQ(Text(ab->Have), "10");
    EXPECT_TRUE(Active(ab->StudyBtn));
    EXPECT_EQ(Text(ab->StudyTip), "");
    EXPECT_EQ(Text(ab->TotalLvl), "total0");
    ab->OnClickStudyBtn();
    EXPECT_EQ(SentCount("C_BD_SKILL_UPGRADE"), 1u);
    EXPECT_EQ(SentCount("40101"), 1u);

    // Learned below the top: the wide arrow and the next level's cost; studying sends the
    // learned row.
    Card().SkillData[401] = 40101;
    ab->UpdateData();
    EXPECT_EQ(ab->Arrow->width(), 75);
    EXPECT_EQ(Text(ab->MaxLvlLab), "");
    EXPECT_EQ(Text(ab->Cost), "4");
    EXPECT_EQ(Text(ab->AbilityList[0]->Pro), "1/3");
    EXPECT_EQ(Text(ab->TotalLvl), "total1");
    ab->OnClickStudyBtn();
    EXPECT_EQ(SentCount("40101"), 2u);

    // At the top: no button, no next effect, the top mark, the top row's cost, only the colour.
    Card().SkillData[401] = 40103;
    ab->UpdateData();
    EXPECT_FALSE(Active(ab->StudyBtn));
    EXPECT_FALSE(Active(ab->NextSkill));
    EXPECT_TRUE(Active(ab->MaxPic));
    EXPECT_EQ(Text(ab->Cost), "6");
    EXPECT_EQ(Text(ab->StudyTip), "[2e5b90]");
}

TEST_F(CardPages, AbilityRequirementLines) {
    Pad_CardData& card = Card();
    card.PlayerLvl = 5;
    card.SkillPoint = 10;
    card.SkillData[403] = 40301;
    card.SkillData[404] = 40401;
    const auto* table = LoadConfigManager::BdSkillContainer;
    ASSERT_NE(table, nullptr);
    bool met = true;
    // Only the second tab's total is asked for (0 and 0 around it), met by 2 of 5 not.
    EXPECT_EQ(Card_PlayerAbility::Requirements(404, *table->dict.Get(40402), met),
              "[2e5b90]req2([E74444]2/5)req4([198F4E]5/1)");
    EXPECT_FALSE(met);
    // The prerequisite line: 401 at level 1 of the 2 that 402 needs.
    card.SkillData[401] = 40101;
    EXPECT_EQ(Card_PlayerAbility::Requirements(402, *table->dict.Get(40201), met),
              "[2e5b90]req0([E74444]skillname.4011/2)req4([198F4E]5/1)");
    EXPECT_FALSE(met);
    // The collection level one below the row's: red last line.
    card.PlayerLvl = 2;
    EXPECT_EQ(Card_PlayerAbility::Requirements(401, *table->dict.Get(40102), met),
              "[2e5b90]req4([E74444]2/3)");
    EXPECT_FALSE(met);
    card.PlayerLvl = 3;
    Card_PlayerAbility::Requirements(401, *table->dict.Get(40102), met);
    EXPECT_TRUE(met);
}

TEST_F(CardPages, AbilityPointsShortHideTheButtonWithEveryLineGreen) {
    Card().PlayerLvl = 5;
    Card().SkillPoint = 1;
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* ab = PageOf<Card_PlayerAbility>(pad->Card_PlayerAbility);
    ASSERT_NE(ab, nullptr);
    ab->AbilityList[0]->Tog->Set(true, true);
    EXPECT_FALSE(Active(ab->StudyBtn));
    EXPECT_EQ(Text(ab->StudyTip), "[2e5b90]req4([198F4E]5/1)");
    // The third tab hides both effect icons and moves the texts left.
    engine::Ref<engine::GameObject> tab3 = ab->RightTogs[2]->transform()->parent()->gameObject();
    tab3->GetComponent<UIToggle>()->Set(true, true);
    ASSERT_EQ(ab->_curPage, 2);
    EXPECT_TRUE(Active(ab->Childs[2]));
    EXPECT_FALSE(Active(ab->Childs[0]));
    rt.Frames(1);  // the third tab's toggles start once shown
    ab->AbilityList[4]->Tog->Set(true, true);
    EXPECT_EQ(ab->_curSelectSkill[2], 405);
    EXPECT_FALSE(Active(ab->CurSkillSp->gameObject()));
    EXPECT_FLOAT_EQ(ab->CurSkillDes->transform()->localPosition().x, -115.0f);
}

// Picking an ability on any of the three ability tabs leaves the panel's own tab lit, and picks
// that tab's ability.
TEST_F(CardPages, PickingAnAbilityKeepsThePanelsTabOn) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* ab = PageOf<Card_PlayerAbility>(pad->Card_PlayerAbility);
    ASSERT_NE(ab, nullptr);
    ASSERT_EQ(ab->AbilityList.size(), 6u);
    ASSERT_FALSE(pad->Toggles.empty());
    ASSERT_TRUE(pad->Toggles[0]->value()) << "the first page's tab";
    const int32_t picked[] = {401, 402, 403, 404, 405, 406};
    for (size_t i = 0; i < ab->AbilityList.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t tab = i / 2;
        ab->RightTogs[tab]->transform()->parent()->gameObject()->GetComponent<UIToggle>()->Set(true, true);
        rt.Frames(1);
        ASSERT_EQ(ab->_curPage, int32_t(tab));
        ab->AbilityList[i]->Tog->Set(true, true);
        EXPECT_EQ(ab->_curSelectSkill[tab], picked[i]);
        EXPECT_TRUE(ab->AbilityList[i]->Tog->value());
        EXPECT_TRUE(pad->Toggles[0]->value()) << "the panel's tab went dark";
    }
}

}  // namespace
