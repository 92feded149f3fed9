/*
 * Each test starts from fresh pad data and a subscribed recorder, then writes the recipe rows and
 * bag stacks it needs. Those rows go into the LoadConfigManager containers and the stacks into the
 * shared bag, where ComposeData finds them together with the role's level and gold. TearDown
 * unsubscribes the recorder and drops the pad data before the bag fixture goes down.
 */
#pragma once
// The bag fixture with compose tables written per test and a recorder of the compose panel's
// UI messages.
#include <string>

#include "../features_bag/BagFixture.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_compose_level.h"
#include "config/tables/T_base_decompose.h"
#include "features/bag/compose/ComposeData.h"
#include "ui/PadDataManager.h"

namespace composetest {

// Rows are appended straight after this header, so it must end with a line break, and the values
// in each row follow this column order.
inline constexpr const char* kComposeColumns =
    "COMPOSE_ID,PAGE,TYPE,CAREER,COST_ITEM,COMPOSE_ENERGY,TARGET_ITEM,ADD_COMPOSE_EXP,MONEY,NEED_COMPOSE_LEVEL\n";
inline constexpr const char* kDecomposeColumns =
    "DECOMPOSE_ID,COST_ITEM,COMPOSE_ENERGY,TARGET_ITEM,MONEY,NEED_COMPOSE_LEVEL\n";

class ComposeFixture : public bagtest::BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&composeUi, kComposeIds);
        role.composeLevel = 10;
        role.gold = 1000000;
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&composeUi, kComposeIds);
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    void Recipes(const std::string& rows) {
        config_tables_test::Store<T_base_compose>("ComposeContainer", std::string(kComposeColumns) + rows);
    }
    void Decomposes(const std::string& rows) {
        config_tables_test::Store<T_base_decompose>("DeComposeContainer", std::string(kDecomposeColumns) + rows);
    }
    static ComposeData& Data() { return *ComposeData::Instance(); }
    // The reference points into the container's list, so fetch it again after storing new recipes.
    // An unknown id throws and ends the test.
    static const T_base_compose& Recipe(int32_t id) {
        for (const T_base_compose& r : LoadConfigManager::ComposeContainer->list)
            if (r.COMPOSE_ID == id) return r;
        throw std::runtime_error("no recipe " + std::to_string(id));
    }
    static const T_base_decompose& DecomposeRow(int32_t id) {
        for (const T_base_decompose& r : LoadConfigManager::DeComposeContainer->list)
            if (r.DECOMPOSE_ID == id) return r;
        throw std::runtime_error("no decompose row " + std::to_string(id));
    }
    void Items(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> stacks) {
        BagPacks::RecordList list;
        for (auto [bagId, itemId, num] : stacks) *list.Add() = Rec(bagId, itemId, num);
        Bag().SetComBagItem(list, false);
    }
    size_t ComposePosted(uint16_t id) const { return size_t(std::count(composeUi.ids.begin(), composeUi.ids.end(), id)); }

    // The recorder hears only these ids; ComposePosted returns 0 for another id whether or not it
    // was posted.
    static constexpr uint16_t kComposeIds[] = {40273, 40274, 40275, 40276, 40277, 40282};
    BagRecorder composeUi;
};

}  // namespace composetest
