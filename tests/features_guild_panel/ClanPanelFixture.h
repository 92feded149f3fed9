/*
 * Each test gets its own role, guild data, tip manager and text lookup, installed in the global
 * places the panel reads them from, and TearDown resets those places. SetUp does not build the
 * panel. A test stores guild-list rows with Entries if it needs them, calls Open, and then lets
 * time pass with Wait. Because the globals point at the fixture's own role and clan objects, a
 * test can change a level or a flag between steps and the panel sees it at its next check.
 */
#pragma once
// The guild panel from its template with a fresh guild data object, a role, texts shown as
// "group.key", captured tips and a virtual clock driving the application's timers.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../config_tables/TableFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_guildlist.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace clanpaneltest {

class ClanPanelFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // A timer left over from an earlier test would otherwise fire during this test's Wait.
        TimerManager::Main().ClearAll();
        // Group "guildUI" with key "togglename0" reads as "guildUI.togglename0", so tests can
        // check which text was asked for without a language table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        role.cid = 5001;
        role.level = 30;
        role.clanid = 7;
        PlayerManager::characterInfo = &role;
        // Kept so that TearDown can put the earlier guild data back; the other globals are simply
        // reset to null.
        savedClan_ = GameDataManager::clanData;
        clan = std::make_shared<ClanData>();
        GameDataManager::clanData = clan;
    }
    void TearDown() override {
        // Delayed calls go first, before the data they may use is taken away.
        TimerManager::Main().ClearAll();
        GameDataManager::clanData = savedClan_;
        common::GameTexts::SetLanguage(nullptr);
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }

    // The guild-list rows: "ID,TYPE,LINK,LEVEL" each.
    static void Entries(const std::vector<std::string>& rows) {
        std::string csv = "ID,TYPE,NAME,ITEM_INFO,LINK,ICON,LEVEL\n";
        for (const std::string& r : rows) {
            // The three commas split the row, so all four fields must be present. "201,2,5,30" has
            // them at 3, 5 and 7 and becomes "201,2,n,,5,icon201,30": link 5, icon "icon201",
            // level 30.
            const size_t a = r.find(','), b = r.find(',', a + 1), c = r.find(',', b + 1);
            csv += r.substr(0, b) + ",n,," + r.substr(b + 1, c - b - 1) + ",icon" + r.substr(0, a) + "," +
                   r.substr(c + 1) + "\n";
        }
        config_tables_test::Store<T_base_guildlist>("GuildListContainer", csv);
    }

    // The panel from the package's template, active, after its first frame.
    void Open() {
        // Without the variable, the path is taken from the current directory.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/guild/ui/Pad_Clan.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        panel = go->GetComponent<Pad_Clan>();
        ASSERT_TRUE(panel);
        // What the panel's show does after the base's.
        panel->UpdateHasClanPanle();
        // The first frame runs the components' start, which fills the tab captions among other
        // things.
        rt.Frames(1);
    }

    // ms of real time in frames of 50 ms, the application's timers run after each.
    void Wait(int ms) {
        // Time moves in whole steps, so Wait(450) runs 9 frames and Wait(550) runs 11; a value
        // between two steps is rounded up.
        for (int t = 0; t < ms; t += 50) {
            rt.Frames(1, 0.05f);
            TimerManager::Main().update();
        }
    }

    // Reading also empties the stored tip, so an empty result means none has popped since the last
    // call.
    std::string TakeTip() {
        std::string t = tips->lastPopTip;
        tips->lastPopTip.clear();
        return t;
    }

    // Looks at the object's own flag and not at its parents; a null reference counts as not
    // active.
    static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    // Declared before the object references, so it is destroyed after them.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    std::shared_ptr<ClanData> clan;
    UIToolTipManager* tips = nullptr;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_Clan> panel;

private:
    std::shared_ptr<ClanData> savedClan_;
    engine::Ref<engine::GameObject> tipsGo_;
};

}  // namespace clanpaneltest
