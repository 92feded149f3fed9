/*
 * Lets a test run real panels against a small transfer table held in memory. SetUp writes the main
 * player's fields and encodes the rows to bytes, which the real container class parses, so code
 * under test reads them through LoadConfigManager as usual. Make loads a panel template from the
 * source tree and keeps the instance for TearDown, which destroys the panels first, then clears
 * the table pointer and the transfer permission.
 */
#pragma once
// The role fixture with the transfer table of career 1 (branches 11 and 12, a transfer career
// 5 that is no branch), the demo's texts as "group.key", and panels made from their templates.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "../config/Fixture.h"
#include "../features_role/RoleFixture.h"
#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/task/MissionData.h"

namespace jobtest {

using Row = std::map<std::string, std::variant<int32_t, std::string>>;

// A transfer row of career 1.
inline Row Transfer(int32_t id, int32_t carr, int32_t level, std::string name, std::string icon, std::string pro = {},
                    std::string preview = {}, int32_t playerLevel = 0, int32_t maxLevel = 1) {
    // DESC holds parts split by a bar, the first one carrying the branch: carr 11 gives
    // "d1_11|d2|d3", so a test can tell which row a label was filled from.
    return {{"TRANSFER_ID", id},      {"CAREER", 1},
            {"TRANSFER_CARR", carr},  {"LEVEL", level},
            {"NAME", std::move(name)}, {"ICON", std::move(icon)},
            {"PRO", std::move(pro)},  {"PREVIEW_ICON", std::move(preview)},
            {"PLAYER_LEVEL", playerLevel}, {"MAX_LEVEL", maxLevel},
            {"DESC", "d1_" + std::to_string(carr) + "|d2|d3"}, {"MODEL_ID", "1001,2001,0;1001,2001,0"}};
}

class JobFixture : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        role.CAREER = 1;
        role.sex = 0;
        role.level = 20;
        // The permission lives in a singleton that outlasts a test, so it is cleared here and
        // again in TearDown.
        MissionData::Instance().IsCanTransfer = false;
        Table({Transfer(1, 5, 1, "no branch", "icon_5"),
               Transfer(11, 11, 1, "剑豪", "icon_11_1", "3,100;4,50", "1001,1002", 20),
               Transfer(12, 11, 2, "剑圣", "icon_11_2", "3,180;4,90", "1003,1005", 40),
               Transfer(13, 11, 3, "剑神", "icon_11_3", "3,300;4,150", "1006", 60),
               Transfer(21, 12, 1, "狂战", "icon_12_1"), Transfer(22, 12, 2, "战神", "icon_12_2")});
    }
    void TearDown() override {
        for (auto& r : roots_) engine::DestroyImmediate(r);
        // The global pointer does not own the table; it must be null before transfers_ dies with
        // the fixture.
        LoadConfigManager::TransferProContainer = nullptr;
        MissionData::Instance().IsCanTransfer = false;
        RoleFixture::TearDown();
    }
    void Table(const std::vector<Row>& rows) {
        config_test::Bytes b = config_test::Table(1, int32_t(rows.size()));
        for (const Row& r : rows) config_test::Fill(b, T_base_transfer_pro::Desc(), r);
        // The container parses the finished bytes, so the header with its row count and all rows
        // must be written before this.
        ByteArray a(b.b);
        transfers_ = std::make_unique<T_base_transfer_proContainer>(a);
        LoadConfigManager::TransferProContainer = transfers_.get();
    }
    static std::filesystem::path Source(const std::string& rel) { return tipstest::SourceDir() / rel; }
    // The template's root, instantiated active.
    engine::Ref<engine::GameObject> Make(const std::string& rel) {
        // A load failure is reported with EXPECT and an empty reference, because ASSERT cannot be
        // used in a function that returns a value; callers assert on the result.
        auto t = engine::Template::Load(Source(rel));
        EXPECT_TRUE(t) << rel;
        if (!t) return {};
        engine::Ref<engine::GameObject> go = engine::Instantiate(*t);
        go->SetActive(true);
        roots_.push_back(go);
        return go;
    }

    std::vector<engine::Ref<engine::GameObject>> roots_;
    // Owns the rows that TransferProContainer points at.
    std::unique_ptr<T_base_transfer_proContainer> transfers_;
};

}  // namespace jobtest
