/*
 * Builds a live guild panel for tests and gives them short ways to feed it data and read back what
 * it shows. SetUp fills the tables, puts a fresh ClanData in the global GameDataManager,
 * instantiates the panel's template and finds its two pages. Tests then change the guild through
 * Guild and M, and compare the rows, requests, pop-ups or dialog title as plain values. The global
 * guild data is swapped for the length of a test, so TearDown has to put the old pointer back.
 */
#pragma once
// The guild panel's template over a fresh guild data object and the real tips layer: the home
// page and the guild list page found in it, requests and tips recorded in `calls`, texts read
// "group.key:{0}", small guild level and logo tables.
#include <memory>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_guild.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Clan_Create.h"
#include "features/guild/panels/Clan_Home.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/clan_home_right_line.h"
#include "protocol/proto/guild.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"

namespace guildhometest {

using Member = std::shared_ptr<Com::Message::GuildPlayerMsg>;

class GuildHomeFixture : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // A row with another kind of key lies between the two gicon_ rows, so the logo keys are
        // not adjacent in the table.
        config_tables_test::Store<T_base_general>("generalContainer",
                                                  "KEY,VALUE\ngicon_1,logo1\nflag,x\ngicon_2,logo2\n");
        config_tables_test::Store<T_base_guild>("GuildContainer", "LEVEL,CONTRIBUTION\n1,100\n2,200\n3,300\n4,400\n");
        role.cid = 9001;
        role.clanid = 7;
        // The old pointer is kept before the global is overwritten; TearDown restores it from
        // here.
        savedClan_ = GameDataManager::clanData;
        clan = std::make_shared<ClanData>();
        GameDataManager::clanData = clan;
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/guild/ui/Pad_Clan.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        root->SetActive(true);
        panel = root->GetComponent<Pad_Clan>();
        ASSERT_TRUE(panel);
        panel->UpdateHasClanPanle();
        rt.Frames(1);
        home = Find("ClanObj/Pages/HomeTab/Clan_Home")->GetComponent<Clan_Home>();
        list = Find("CreateClanObj/Clan_Create")->GetComponent<Clan_Create>();
        // A fatal failure here skips the test body, but gtest still runs TearDown, which is why
        // TearDown checks root before destroying it.
        ASSERT_TRUE(home && list);
        // Whatever the panel recorded while starting is dropped, so a test sees just the calls it
        // causes itself.
        Clear();
    }
    void TearDown() override {
        // The panel goes first, while the test's guild data is still installed, so its teardown
        // does not run against the restored data.
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        GameDataManager::clanData = savedClan_;
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // An unknown path gives an empty reference and no test failure, so check the result before
    // using it where the node may be absent.
    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        engine::Ref<engine::Transform> t = root->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    // The guild information: guild 7 "龙门" at level, with the own position and contribution.
    void Guild(int32_t level, int32_t position, int32_t total, const std::string& notice = "") {
        // A new message replaces baseData on each call, so a pointer taken earlier keeps the old
        // values. The total argument is stored as the guild's total contribution.
        auto g = std::make_shared<Com::Message::GuildMsg>();
        g->set_guildid(7);
        g->set_guildname("龙门");
        g->set_level(level);
        g->set_populationnum(9);
        g->set_populationmax(30);
        g->set_guildlogo("gicon_2");
        g->set_guildtotalcontribution(total);
        g->set_guildnotice(notice);
        clan->myGuild.baseData = g;
        clan->myGuild.position = position;
    }
    // Only builds the member, named after its id (5 becomes "p5"); the caller has to add it to the
    // guild.
    static Member M(int32_t id, int32_t level, int32_t position, int32_t contribution, int64_t offlineSince) {
        auto m = std::make_shared<Com::Message::GuildPlayerMsg>();
        m->set_playerid(id);
        m->set_playername("p" + std::to_string(id));
        m->set_playerlevel(level);
        m->set_position(position);
        m->set_totalcontribution(contribution);
        m->set_onlinetime(offlineSince);
        return m;
    }
    // The member ids of the shown rows, in row order.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        // Hidden rows and rows without data are skipped, so leftover rows do not count as members.
        for (const auto& row : home->memberInfos)
            if (row && row->gameObject()->activeSelf() && row->_data) ids.push_back(row->_data->playerid());
        return ids;
    }
    std::vector<std::string> Sends() const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind("send ", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> Pops() const {
        std::vector<std::string> out;
        // The four characters of "pop " are cut off here, while Sends keeps its prefix.
        for (const std::string& c : calls)
            if (c.rfind("pop ", 0) == 0) out.push_back(c.substr(4));
        return out;
    }
    std::string Dialog() const {
        const auto& d = tips->ToolDialogTip;
        // The fixed text for a missing or hidden dialog lets a test check both cases with one
        // string comparison.
        return d && d->gameObject()->activeSelf() && d->labTitle ? d->labTitle->text() : "<no dialog>";
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

    std::shared_ptr<ClanData> clan;
    engine::Ref<engine::GameObject> root;
    engine::Ref<Pad_Clan> panel;
    engine::Ref<Clan_Home> home;
    engine::Ref<Clan_Create> list;

private:
    std::shared_ptr<ClanData> savedClan_;
};

}  // namespace guildhometest
