#pragma once
// What reward grids show of their cells' quality frames, for the tests of the pages that fill
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/RewardCell.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/guild/GuildLinks.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "uikit/UISprite.h"

namespace cellframes {

// The quality frame of every shown item cell under a grid, in order. A cell without a frame of
// its own fails the test and shows as "<none>"; a hidden frame fails it too.
inline std::vector<std::string> Shown(const engine::Ref<engine::Transform>& grid) {
    std::vector<std::string> out;
    if (!grid) {
        ADD_FAILURE() << "no grid";
        return out;
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> cell = grid->GetChild(i)->gameObject();
        engine::Ref<GuiBagItem> item = cell->GetComponent<GuiBagItem>();
        if (!item || !cell->activeSelf()) continue;
        if (!item->QualSprite || item->QualSprite.get() == item->IconSprite.get()) {
            ADD_FAILURE() << "cell " << i << " of " << grid->gameObject()->name() << " has no quality frame of its own";
            out.push_back("<none>");
            continue;
        }
        EXPECT_TRUE(item->QualSprite->gameObject()->activeSelf()) << "the frame of cell " << i << " shows";
        out.push_back(item->QualSprite->spriteName());
    }
    return out;
}

// The frames of items of these qualities.
inline std::vector<std::string> Of(std::initializer_list<int32_t> qualities) {
    std::vector<std::string> out;
    for (int32_t q : qualities) out.push_back(BagConst::QualSpriteName(q));
    return out;
}

// Reward entries made into items as start-up has the guild home do it, for one test.
class GuildRewardCells {
public:
    GuildRewardCells() : saved_(RewardCell::services()) { InstallGuildLinks(); }
    ~GuildRewardCells() { RewardCell::SetServices(saved_); }
    GuildRewardCells(const GuildRewardCells&) = delete;
    GuildRewardCells& operator=(const GuildRewardCells&) = delete;

private:
    RewardCell::Services saved_;
};

}  // namespace cellframes
