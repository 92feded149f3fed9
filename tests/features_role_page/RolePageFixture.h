/*
 * Gives each test a known process-wide state and takes it away again. Config tables, settings and
 * data pads are reset both before and after a test, and the role that the game code reads through
 * PlayerManager is a member of the fixture, so a test changes the player by writing to role.
 * Outgoing attribute-point messages end up in points. Rows stored with Properties or
 * PageProperties last until the next reset, so they must be added after SetUp.
 */
#pragma once
// The main role on a UI root, texts as "group.key", the requests the client sends as their
// messages, config tables built from named values, and the bag panel from its packaged
// template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiTestFixture.h"
#include "../world_scene/TableRows.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/io/Settings.h"
#include "features/bag/Pad_Bag.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace rolepage {

class RolePageFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        engine::Settings::DeleteAll();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.cid = 77;
        role.name = "英雄";
        role.level = 20;
        role.CAREER = 1;
        PlayerManager::characterInfo = &role;
        // The cast lets through attribute-point messages alone and ignores other types. The
        // message is copied, so a test can read it after the send has returned.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* p = dynamic_cast<const Com::Message::C_DO_ATTRIBUTE_POINT*>(&m)) points.push_back(*p);
        };
    }
    void TearDown() override {
        // The hook captures this fixture and characterInfo points at its member role; both are
        // cleared before the fixture goes away.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Fighter-property rows of these ids (SHOW_LEVEL 1 unless given).
    void Properties(const std::vector<int32_t>& ids, std::vector<std::pair<int32_t, int32_t>> showLevels = {}) {
        std::vector<scene_test::Values> rows;
        for (int32_t id : ids) {
            int32_t show = 1;
            // Ids without an entry keep 1: ids {1, 3} with {{3, 20}} store SHOW_LEVEL 1 and 20.
            for (auto [i, l] : showLevels)
                if (i == id) show = l;
            rows.push_back({{"TYPE", id}, {"NAME", "P" + std::to_string(id)}, {"SHOW_LEVEL", show}});
        }
        scene_test::Store("FighterPropertyContainer", T_base_fighter_property::Desc(), rows);
    }
    // The base attributes and the second attributes of the pages.
    void PageProperties() {
        std::vector<int32_t> ids(std::begin(RoleInfoConst::BASE_ATT), std::end(RoleInfoConst::BASE_ATT));
        for (int32_t id : {1, 3, 4, 7, 8, 122}) ids.push_back(id);
        Properties(ids);
    }

    Pad_Bag* Bag() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // The expectation above does not stop the function, so null is returned here and callers
        // must check the result.
        if (!bin) return nullptr;
        // The loader is given a bare name, so the built template is first copied into the test's
        // own package directory, replacing a file already there.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Bag.json",
                                   packageDir() / "UIPrefabs" / "Pad_Bag.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->pad_Bag = ui->LoadPrefeb<PadBase>("Pad_Bag");
        auto* bag = dynamic_cast<Pad_Bag*>(ui->pad_Bag.get());
        EXPECT_NE(bag, nullptr);
        if (bag) bag->IsDone = true;
        return bag;
    }

    RoleInfo role;
    std::vector<Com::Message::C_DO_ATTRIBUTE_POINT> points;
};

}  // namespace rolepage
