// The boss damage ranks as their templates ship: the main screen's live rank node and the wild
// boss's kill rank panel, on small tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossHurtRank.h"
#include "features/boss/views/WildRankItem.h"
#include "features/boss/views/WildRankPanle.h"
#include "features/instance/BangItem.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/PadDataManager.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;
using GO = engine::Ref<engine::GameObject>;

// Fixture for both boss rank views. SetUp fills small config tables and stands in for the texts
// and the player's role, the helpers load shipped templates and build ranking messages, and
// TearDown undoes the global links and destroys what was loaded.
class BossRanks : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables and pad data outlive a single test, so both are cleared before this test's rows
        // go in.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // World boss 1102 (HP 10,000 at world level 0, 20,000 at world level 5), an underground
        // boss 1401 and a boss 1900 whose monster has no hit points.
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,MUTATION_MONSTER,SCENE_ID,MONSTER_TYPE,BOSS_SHOW_TYPE\n"
                                    "1102,60,\"5,61\",1,10,1\n1401,60,,1004,10,4\n1900,62,,1,10,1\n");
        // Monsters 60 and 61 differ only in hit points, so a change in the thresholds shows which
        // of the two was picked. Monster 62 gives the zero case.
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n60,50,10000\n61,50,20000\n62,50,0\n");
        // Every row belongs to map 1, so a role on another map finds no world boss.
        Store<T_base_world_boss>("WorldBossContainer",
                                 "MAP_ID,MAP_MONSTER_ID,SHOW_LEVEL\n1,1102,3\n1,1401,3\n1,1900,3\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,1\n1002,2\n");
        // Texts come back as group.key, with placeholders only on the keys listed here. An
        // expected string such as "boss.hurtrank1 3 50" therefore proves both the chosen key and
        // the order of its arguments.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) -> std::string {
            std::string t = std::string(g) + "." + std::string(k);
            if (k == "hurtrank1") t += " {0} {1}";
            if (k == "hurtrank2" || k == "hurtrank3" || k == "hurtrank7" || k == "killPlayerName") t += " {0}";
            return t;
        });
        BossLinks::links() = BossLinks{};
        // The link reads the fixture's role at each call, so a test can change the map or world
        // level between two rankings. It captures this, which is why TearDown must replace the
        // links before the fixture goes away.
        BossLinks::links().role = [this] { return role; };
        role.map_id = 1;
    }
    void TearDown() override {
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        for (auto& go : made) engine::Destroy(go);
    }
    // Returns a null reference when the template can't be loaded, so callers check before use. A
    // loaded object is recorded in made, which hands its destruction to TearDown.
    GO Load(const std::string& file) {
        auto t = engine::Template::Load(tipstest::SourceDir() / file);
        if (!t) return {};
        GO go = t->Instantiate();
        made.push_back(go);
        return go;
    }
    // Loads the whole main screen and picks the rank node by its path, so renaming a node on that
    // path yields a null reference here. The caller gets only the component; the screen itself
    // stays held in made.
    engine::Ref<BossHurtRank> MainScreenRank() {
        GO gui = Load("src/features/mainui/ui/Pad_MainGUI.json");
        if (!gui) return {};
        auto t = gui->transform()->Find("Group6/Notices/BossHurtRankObj");
        return t ? t->gameObject()->GetComponent<BossHurtRank>() : engine::Ref<BossHurtRank>{};
    }
    // Builds a ranking whose ranks count up from 1 in the order given; nothing is sorted. The
    // player's own rank and damage are set apart from the rows and need not match them.
    static Com::Message::S_REFRESH_BOSS_DMG_RANK Ranking(int32_t boss, std::vector<int32_t> dmgs, int32_t myRank, int32_t myDmg) {
        Com::Message::S_REFRESH_BOSS_DMG_RANK msg;
        for (size_t i = 0; i < dmgs.size(); ++i) {
            auto* r = msg.add_rankmsg();
            r->set_rank(int32_t(i + 1));
            r->set_dmg(dmgs[i]);
            r->set_playername("P" + std::to_string(i + 1));
        }
        msg.set_myrank(myRank);
        msg.set_mydmg(myDmg);
        msg.set_monsterid(boss);
        return msg;
    }
    // Collects names in grid order from active rows only. Hidden rows remain children of the grid,
    // so the child count alone would not tell what the player sees.
    static std::vector<std::string> ShownNames(const engine::Ref<BossHurtRank>& rank) {
        std::vector<std::string> names;
        auto grid = rank->banggrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            GO row = grid->GetChild(i)->gameObject();
            if (row->activeSelf()) names.push_back(row->GetComponent<BangItem>()->Name->text());
        }
        return names;
    }

    // Declared first so that it is destroyed last, after the object references in made are
    // released.
    engine::testing::RuntimeFixture rt;
    BossRoleFacts role;
    std::vector<GO> made;
};

TEST_F(BossRanks, TheMainScreenNodeBindsEveryPart) {
    engine::Ref<BossHurtRank> rank = MainScreenRank();
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->banggrid);
    ASSERT_TRUE(rank->tempbang);
    EXPECT_TRUE(rank->WorldBossJoinRewardDes);
    EXPECT_TRUE(rank->WorldBossJoinReward);
    EXPECT_TRUE(rank->bangrank);
    EXPECT_TRUE(rank->WorldBossDes);
    auto item = rank->tempbang->GetComponent<BangItem>();
    ASSERT_TRUE(item) << "rows are BangItems";
    EXPECT_TRUE(item->indexSpr && item->Index && item->Name && item->Dmg);
    // A template inside the grid would be counted among the rows by the checks on the grid's
    // children.
    EXPECT_NE(rank->tempbang->transform()->parent(), rank->banggrid->transform()) << "the template is no row";
}

TEST_F(BossRanks, RowsBelowTwoPerMilleHideAndTheOwnLineFollowsTheShare) {
    engine::Ref<BossHurtRank> rank = MainScreenRank();
    ASSERT_TRUE(rank);
    struct Case {
        int32_t myRank, myDmg;
        const char* own;
        const char* next;
    };
    // HP 10,000: listed from 20 damage, tiers at 100, 200 and 500.
    const Case cases[] = {
        {3, 50, "boss.hurtrank1 3 50", "boss.hurtrank7 50"},
        {3, 199, "boss.hurtrank1 3 199", "boss.hurtrank7 1"},
        {4, 490, "boss.hurtrank1 4 490", "boss.hurtrank7 10"},
        {2, 500, "boss.hurtrank1 2 500", "boss.hurtrank6"},
        {11, 50, "boss.hurtrank2 50", "boss.hurtrank7 50"},
        {12, 19, "boss.hurtrank3 20", "boss.hurtrank7 81"},
    };
    // One node serves all cases, so each update must also replace the texts of the case before.
    // With 600, 20 and 19 damage against 10,000 hit points, the limit of 20 lets two rows show.
    // The last case has 19 damage: its own line names the 20 needed for listing, and the next tier
    // is 100 - 19 = 81 away.
    for (const Case& c : cases) {
        rank->UpdateBangRankList(Ranking(1102, {600, 20, 19}, c.myRank, c.myDmg));
        EXPECT_EQ(rank->bangrank->text(), c.own) << c.myDmg;
        EXPECT_EQ(rank->WorldBossJoinRewardDes->text(), c.next) << c.myDmg;
    }
    EXPECT_EQ(ShownNames(rank), (std::vector<std::string>{"P1", "P2"})) << "0.2 % shows, 0.19 % hides";
    EXPECT_EQ(rank->WorldBossDes->text(), "boss.hurtrank4");

    // The earlier rankings made three rows, the hidden one included. A single entry must fill the
    // first and hide the other two without removing them.
    rank->UpdateBangRankList(Ranking(1102, {600}, 1, 600));
    EXPECT_EQ(ShownNames(rank), std::vector<std::string>{"P1"}) << "surplus rows hide";
    EXPECT_EQ(rank->banggrid->transform()->childCount(), 3) << "rows are kept for the next ranking";

    rank->UpdateBangRankList(Ranking(1401, {600}, 1, 600));
    EXPECT_EQ(rank->WorldBossDes->text(), "boss.hurtrank8");
    // World level 5 selects monster 61 through the "5,61" entry. Its 20,000 hit points raise the
    // listing limit to 40, so 30 damage falls short, while against 10,000 it would have passed the
    // limit of 20.
    role.worldlvl = 5;
    rank->UpdateBangRankList(Ranking(1102, {600}, 1, 30));
    EXPECT_EQ(rank->bangrank->text(), "boss.hurtrank3 40") << "the world level's monster gives the hit points";
}

// A valid ranking comes first so there is a state to preserve. Boss 1900 then has zero hit points,
// which allow no damage share, and boss 4242 has no scene monster row; neither may alter the rows
// or the own line.
TEST_F(BossRanks, ABossWithoutHitPointsOrRowLeavesTheRankingAsItWas) {
    engine::Ref<BossHurtRank> rank = MainScreenRank();
    ASSERT_TRUE(rank);
    rank->UpdateBangRankList(Ranking(1102, {600}, 1, 600));
    rank->UpdateBangRankList(Ranking(1900, {5, 5}, 2, 5));
    EXPECT_EQ(ShownNames(rank), std::vector<std::string>{"P1"});
    EXPECT_EQ(rank->bangrank->text(), "boss.hurtrank1 1 600");
    rank->UpdateBangRankList(Ranking(4242, {5, 5}, 2, 5));
    EXPECT_EQ(rank->bangrank->text(), "boss.hurtrank1 1 600");
}

// With no world boss of the player's map known, the ranking is left as it was.
TEST_F(BossRanks, ABossWithoutAWorldBossRowOfTheMapLeavesTheRankingAsItWas) {
    role.map_id = 2;
    engine::Ref<BossHurtRank> rank = MainScreenRank();
    ASSERT_TRUE(rank);
    // Nothing has been ranked yet, so this is the text the template ships with.
    const std::string before = rank->bangrank->text();
    rank->UpdateBangRankList(Ranking(1102, {600, 20}, 1, 600));
    EXPECT_EQ(Pad_BossData::Instance().Boss, nullptr);
    EXPECT_TRUE(ShownNames(rank).empty());
    EXPECT_EQ(rank->bangrank->text(), before);
}

// Follows a kill message through the shared boss data into the panel, then reads the drawn rows
// back. Only four players are sent, so padding, rank display and the reward limit can be checked
// together.
TEST_F(BossRanks, TheWildKillRankShowsTenRowsWithTheirRewards) {
    GO panel = Load("src/features/boss/views/ui/WildRankPanle.json");
    ASSERT_TRUE(panel);
    auto wild = panel->GetComponent<WildRankPanle>();
    ASSERT_TRUE(wild);
    ASSERT_TRUE(wild->KillPlayerName && wild->KillRewardGrid && wild->TempBagItem && wild->RankGrid &&
                wild->TempWildRankItem && wild->HelpBtn);
    ASSERT_EQ(wild->TextDes.size(), 3u);
    auto tpl = wild->TempWildRankItem->GetComponent<WildRankItem>();
    ASSERT_TRUE(tpl);
    EXPECT_TRUE(tpl->Bg && tpl->RankNumSp && tpl->CarrSp && tpl->RankNumLab && tpl->PlayerName && tpl->PlayerAtk &&
                tpl->RewardGrid && tpl->TempBagItem);

    Com::Message::S_KILL_BOSS_PLAYERS kill;
    kill.set_playername("猎手");
    // The first player gets eight rewards and a damage above ten thousand; the other three get one
    // reward and 900 damage.
    for (int i = 0; i < 4; ++i) {
        auto* r = kill.add_worldbossdmgrank();
        r->set_rank(i + 1);
        r->set_playername("R" + std::to_string(i + 1));
        r->set_dmg(i == 0 ? 123456 : 900);
        r->set_career(2);
        for (int k = 0; k < (i == 0 ? 8 : 1); ++k) {
            auto* item = r->add_iteminfo();
            item->set_key(1001);
            item->set_value(k + 1);
        }
    }
    for (int id : {1001, 1002}) {
        auto* d = kill.add_dropreward();
        d->set_key(id);
        d->set_value(1);
    }
    // The panel draws from this shared data, so the message has to be stored before Show.
    Pad_BossData::Instance().GetKillWildBossPlayerList(kill);
    // The panel must be active for the following frame to start its component.
    panel->SetActive(true);
    rt.Frames(1);  // started: its fixed texts are set
    wild->Show();
    EXPECT_EQ(wild->TextDes[1]->text(), "wildRank.text_1");
    EXPECT_EQ(wild->KillPlayerName->text(), "wildRank.killPlayerName 猎手");
    int drops = 0;
    for (int i = 0; i < wild->KillRewardGrid->transform()->childCount(); ++i)
        drops += wild->KillRewardGrid->transform()->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(drops, 2);

    auto rows = wild->RankGrid->transform();
    ASSERT_EQ(rows->childCount(), 10) << "ten rows whatever the server sent";
    // Dereferences without checks, so it relies on the row count asserted just above.
    auto row = [&](int i) { return rows->GetChild(i)->gameObject()->GetComponent<WildRankItem>(); };
    int noRank = 0;
    // Four players fill four of the ten rows, leaving 10 - 4 = 6 with the placeholder name.
    for (int i = 0; i < 10; ++i) noRank += row(i)->PlayerName->text() == "wildRank.noRank";
    EXPECT_EQ(noRank, 6);
    EXPECT_EQ(row(9)->PlayerAtk->text(), "wildRank.noRank");
    // 123456 divided by 10,000 is cut to 12, without decimals.
    EXPECT_EQ(row(0)->PlayerAtk->text(), "12common.wan") << "damage in ten-thousands";
    EXPECT_EQ(row(0)->Bg->spriteName(), "底条深（细）");
    EXPECT_EQ(row(1)->Bg->spriteName(), "底条浅（细）");
    // These rows straddle the switch in how a rank is drawn: rank 3 still uses a sprite and hides
    // its label, while rank 4 hides the sprite and writes the number.
    EXPECT_TRUE(row(2)->RankNumSp->gameObject()->activeSelf());
    EXPECT_EQ(row(2)->RankNumSp->spriteName(), "3");
    EXPECT_FALSE(row(2)->RankNumLab->gameObject()->activeSelf());
    EXPECT_FALSE(row(3)->RankNumSp->gameObject()->activeSelf());
    EXPECT_EQ(row(3)->RankNumLab->text(), "4");
    EXPECT_EQ(row(0)->CarrSp->spriteName(), "Carr_2");
    auto cells = row(0)->RewardGrid->transform();
    // Counts every child, hidden or not, so the two surplus rewards get no cell at all.
    ASSERT_EQ(cells->childCount(), 6);
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += cells->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 6) << "eight rewards show six cells";
    EXPECT_FLOAT_EQ(cells->GetChild(0)->localScale().x, 0.7f);

    // Only the killer line is redrawn after the name is emptied. An empty name must select the
    // text for no killer instead of filling the placeholder with nothing.
    Pad_BossData::Instance().KillBossPlayerName.clear();
    wild->InitKillPlayerInfo();
    EXPECT_EQ(wild->KillPlayerName->text(), "wildRank.noKillPlayer");
}

}  // namespace
