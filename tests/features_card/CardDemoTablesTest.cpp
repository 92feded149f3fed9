// The demo card rows of assets/config, loaded from the package as the client loads them: every
// cost and attribute list reads as pairs, activation items are card items, each card skill's
// levels follow one another by id, the configuration opens every page the panel has, collection
// entries sit on the panel's pages with game task rows for their tasks, and the stand-in's login
// state has its rows.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "CardFixture.h"
#include "config/DownLoadFile.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_card_target.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Paths.h"
#include "peers/gameserver/CardSession.h"

namespace {

namespace fs = std::filesystem;
using peers::CardSession;

class CardDemoTables : public cardtest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        data_ = fs::temp_directory_path() / ("card_demo_" + std::to_string(::getpid()));
        fs::create_directories(data_);
        engine::paths::SetDataFolder(data_);
        const char* bin = std::getenv("CORV_BINARY_DIR");
        engine::paths::SetPackageFolder(fs::path(bin ? bin : ".") / "package");
        manager_.SetFetcher(&fetcher_);
        manager_.LoadFromLocal();
        for (int i = 0; i < 200 && !manager_.isLoadComplate(); ++i) fetcher_.Update();
        ASSERT_TRUE(manager_.isLoadComplate());
    }
    void TearDown() override {
        Fixture::TearDown();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    // Every entry two numbers (an empty text is no list).
    static bool Pairs(std::string_view text) {
        if (text.empty()) return true;
        bool ok = true;
        config::ForEachPiece(text, ';', [&ok](std::string_view e) {
            const auto parts = config::SplitKeep(e, ',');
            ok = ok && parts.size() == 2 && !parts[0].empty() && !parts[1].empty() &&
                 parts[0].find_first_not_of("-0123456789") == std::string::npos &&
                 parts[1].find_first_not_of("-0123456789") == std::string::npos;
        });
        return ok;
    }

    fs::path data_;
    config::ConfigFileFetcher fetcher_;
    LoadConfigManager manager_;
};

TEST_F(CardDemoTables, RowsReadAndTheStandInsCardsAreComplete) {
    card->InitData();
    for (int32_t page = 0; page <= 6; ++page) EXPECT_TRUE(card->CheckPageOpen(page)) << page;
    for (const T_base_tujian_card& row : LoadConfigManager::TujianCardContainer->list) {
        EXPECT_TRUE(Pairs(row.PRO)) << "card " << row.ID << " level " << row.LEVEL;
        ASSERT_EQ(config::PieceCount(row.COST_ITEM), 2) << "card " << row.ID;
        const T_base_item* item = LoadConfigManager::ItemContainer->dict.Get(std::string(config::PieceAt(row.COST_ITEM, 0)));
        ASSERT_NE(item, nullptr) << "cost of card " << row.ID;
        EXPECT_EQ(item->TYPE, Pad_CardData::kCardItemType);
        EXPECT_EQ(item->SUB_TYPE, Pad_CardData::kCardItemSubType);
        EXPECT_TRUE(row.TYPE == 1 || row.TYPE == 2) << "card " << row.ID;
    }
    for (const T_base_tujian_card_target& row : LoadConfigManager::TujianCardTargetContainer->list)
        EXPECT_TRUE(Pairs(row.PRO) && row.REQ_NUM > 0) << "target " << row.ID;
    // Each collection entry sits on a page; an entry past the first page has tasks with game
    // task rows of a goal the card page describes (the page shows the last one's reward and goal).
    constexpr int32_t kCardGoals[] = {11, 12, 121, 161, 162, 163, 164, 165, 166, 167, 168};
    for (const T_base_tujian_show& row : LoadConfigManager::TujianShowContainer->list) {
        EXPECT_TRUE(row.PAGE >= 0 && row.PAGE < Pad_CardData::kPages) << "entry " << row.ID;
        // The first page's rows are its tiles, one per page they open: they hold no tasks.
        if (row.PAGE == 0) continue;
        const std::vector<int32_t>* tasks = LoadConfigManager::TujianShowContainer->GetTasks(row.ID);
        ASSERT_TRUE(tasks && !tasks->empty()) << "entry " << row.ID;
        for (int32_t id : *tasks) {
            const T_base_game_task* task = LoadConfigManager::GameTaskContainer->dict.Get(id);
            ASSERT_NE(task, nullptr) << "entry " << row.ID << " task " << id;
            EXPECT_NE(std::find(std::begin(kCardGoals), std::end(kCardGoals), task->FUN_TYPE), std::end(kCardGoals))
                << "task " << id;
            EXPECT_FALSE(task->REWARD_INFO.empty()) << "task " << id;
        }
    }
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(card->AbilityData.empty());
    for (const auto& [base, rows] : card->AbilityData) {
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->SKILL_ID, rows.front()->SKILL_ID + int32_t(i)) << "skill " << base;
            EXPECT_EQ(rows[i]->SKILL_LEVEL, int32_t(i) + 1) << "skill " << base;
            EXPECT_TRUE(Pairs(rows[i]->SKILL_EFFECT3)) << rows[i]->SKILL_ID;
        }
    }
    ASSERT_NE(LoadConfigManager::CommonConstantExtContainer->Dic.Get(115), nullptr);

    // The stand-in's state at login: the active card has its row and next level.
    card->UpdataCardLevel(std::to_string(CardSession::kActiveCard) + "," + std::to_string(CardSession::kActiveLevel));
    card->UpdatePlayerLvl(CardSession::kLevel, 1);
    EXPECT_NE(card->GetCurCardData(CardSession::kActiveCard), nullptr);
    EXPECT_NE(card->GetNextCardData(CardSession::kActiveCard), nullptr);
    EXPECT_NE(LoadConfigManager::TujianContainer->dict.Get(CardSession::kLevel + 1), nullptr);
    EXPECT_GT(card->GetCardFightValue(), 0);
}

// The shipped abilities count toward the tab their cell sits on: the first tab's cells hold 4101
// and 4201, so both add to the first tab's total that later abilities ask for.
TEST_F(CardDemoTables, TheFirstTabsAbilitiesAddToItsTotal) {
    card->InitData();
    ASSERT_GE(card->AbilityData.size(), 2u);
    const auto keys = card->AbilityData.Keys();
    ASSERT_EQ(keys[0], 4101);
    ASSERT_EQ(keys[1], 4201);
    card->SkillData[4101] = 4102;
    card->SkillData[4201] = 4201;
    EXPECT_EQ(card->GetTotalSkillLevel(1), 3);
    for (const auto& [base, rows] : card->AbilityData)
        EXPECT_TRUE(rows.front()->MINI_TYPE >= 1 && rows.front()->MINI_TYPE <= 3) << "ability " << base << " is on no tab";
}

}  // namespace
