/*
 * Fills one row of a damage ranking from a rank message and a reward list. SetData draws the rank,
 * name, damage and career, then hands the rewards to FillRewardCells, which is static so that
 * other views can fill their own item grids with it. Cells are cloned on demand and reused: a
 * refill hides what it does not need and destroys nothing.
 */
#include "features/boss/views/WildRankItem.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(WildRankItem, engine::Behaviour, Field("Bg", &WildRankItem::Bg), Field("RankNumSp", &WildRankItem::RankNumSp),
          Field("CarrSp", &WildRankItem::CarrSp), Field("RankNumLab", &WildRankItem::RankNumLab),
          Field("PlayerName", &WildRankItem::PlayerName), Field("PlayerAtk", &WildRankItem::PlayerAtk),
          Field("RewardGrid", &WildRankItem::RewardGrid), Field("TempBagItem", &WildRankItem::TempBagItem));

// The grid only grows. With 6 cells and 2 rewards, children 0 and 1 are filled and shown while 2
// to 5 are hidden; with 8 rewards and 6 cells, the last two rewards are dropped.
void WildRankItem::FillRewardCells(const engine::Ref<UIGrid>& grid, const engine::Ref<engine::GameObject>& tempItem,
                                   const std::vector<Com::Message::IntIntMapMsg>& rewards, int cells) {
    CORV_HOTFIX_HOOK(void, "__WildRankItem__FillRewardCells_Object_GameObject_List_Int32_Void__Delegate", nullptr, grid,
                     tempItem, rewards, cells);
    if (!grid) return;
    engine::Ref<engine::Transform> parent = grid->transform();
    // A missing template skips the cloning, and existing children are still filled below.
    while (tempItem && parent->childCount() < cells) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempItem, parent);
        // Without this exit a failed clone would leave the child count unchanged and the loop
        // would never end.
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
    }
    // Runs over the real child count, not over cells, so children left from a longer earlier list
    // are hidden too.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        if (i >= int(rewards.size())) continue;
        if (engine::Ref<GuiBagItem> cell = child->GetComponent<GuiBagItem>()) {
            cell->SetValue(GuiBagItem::Value(rewards[size_t(i)].key()), false);
            cell->SetSpecialNum(std::to_string(rewards[size_t(i)].value()), false, false, false);
        }
        child->SetActive(true);
    }
    grid->Reposition();
    // Set on reused and new cells alike, after the layout.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->SetLocalScale({0.7f, 0.7f, 0.7f});
}

void WildRankItem::SetData(const Com::Message::WorldBossDmgRankMsg* data,
                           const std::vector<Com::Message::IntIntMapMsg>& reward) {
    CORV_HOTFIX_HOOK(void, "__WildRankItem__SetData_WorldBossDmgRankMsg_List_Void__Delegate", this, data, &reward);
    if (!data) return;
    const int32_t rank = data->rank();
    // Odd ranks take the dark bar and even ranks the light one, so neighbouring rows alternate.
    if (Bg) Bg->SetSpriteName(rank % 2 != 0 ? "底条深（细）" : "底条浅（细）");
    if (RankNumSp) {
        // The sprite and the number exclude each other: rank 3 shows the sprite named "3", rank 4
        // hides it and shows the label "4".
        RankNumSp->gameObject()->SetActive(rank < 4);
        if (rank < 4) RankNumSp->SetSpriteName(std::to_string(rank));
    }
    if (RankNumLab) {
        RankNumLab->gameObject()->SetActive(rank > 3);
        if (rank > 3) RankNumLab->SetText(std::to_string(rank));
    }
    // An empty name marks a place nobody holds: name and damage both show the no-rank text, while
    // the rank, career sprite and rewards are still drawn.
    if (data->playername().empty()) {
        const std::string none = common::GameTexts::Language("wildRank", "noRank");
        if (PlayerName) PlayerName->SetText(none);
        if (PlayerAtk) PlayerAtk->SetText(none);
    } else {
        if (PlayerName) PlayerName->SetText(data->playername());
        if (PlayerAtk) PlayerAtk->SetText(UIUtility::FormatNum(data->dmg(), 0));
    }
    if (CarrSp) CarrSp->SetSpriteName("Carr_" + std::to_string(data->career()));
    // Asks for at least six cells, or for as many as the grid already has: a grid with 8 children
    // can show 8 rewards. Without a grid the count is 0 and the fill returns at once.
    const int cells = RewardGrid ? std::max(kMinRewardCells, RewardGrid->transform()->childCount()) : 0;
    FillRewardCells(RewardGrid, TempBagItem, reward, cells);
}
