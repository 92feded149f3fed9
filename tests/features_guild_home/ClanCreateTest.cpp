// The guild list page on the panel's template: the paths it binds, the guild rows, the one-key
// application (five a tap, once a showing), the logo chooser, the random name and the creation
// checks in their order.
#include <gtest/gtest.h>

#include <set>

#include "GuildHomeFixture.h"
#include "config/DataBase.h"
#include "features/guild/panels/create_clan_line.h"
#include "uikit/UIButton.h"
#include "uikit/UIInput.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using guildhometest::GuildHomeFixture;

// Runs against the page a player without a guild sees. Each test gets its own fixture object and
// so its own database, but the global pointer to the database is shared by all tests in the
// process.
class ClanCreate : public GuildHomeFixture {
protected:
    void SetUp() override {
        GuildHomeFixture::SetUp();
        // The id has to be zero before the panel updates, because that update picks the page. The
        // Clear at the end drops what the start recorded, so a test counts only its own calls.
        role.clanid = 0;
        panel->UpdateHasClanPanle();
        rt.Frames(1);  // the page starts
        Clear();
    }
    void TearDown() override {
        // db_ dies with the fixture, so the global pointer has to leave it first.
        LoadConfigManager::languageDatabase = savedDb_;
        GuildHomeFixture::TearDown();
    }
    // Replaces the list with n guilds numbered from 101 and lets the page rebuild its rows. Sex
    // alternates 0, 1, 0, so neighbouring rows differ.
    void Guilds(int n) {
        clan->guild_list.clear();
        for (int i = 0; i < n; ++i) {
            auto g = std::make_shared<Com::Message::GuildMsg>();
            g->set_guildid(101 + i);
            g->set_guildname("g" + std::to_string(i));
            g->set_level(2);
            g->set_populationnum(5);
            g->set_populationmax(30);
            g->set_sex(i % 2);
            g->set_guildlogo("gicon_1");
            clan->guild_list.push_back(g);
        }
        list->HandleMsgClanList();
    }
    // Reads the guild ids back from the recorded join lines. The prefix is 21 characters long and
    // stoi stops at the next space, so "08 65" gives 0x65 = 101. Only one byte is read, which
    // holds ids up to 127, enough for 27 guilds made by Guilds.
    std::vector<int32_t> Joins() const {
        std::vector<int32_t> ids;
        for (const std::string& s : Sends())
            if (s.rfind("send C_GUILD_JOIN 08 ", 0) == 0) ids.push_back(std::stoi(s.substr(21), nullptr, 16));
        return ids;
    }
    // Hiding and showing starts a new showing, which allows the one-key application again. The
    // list request that goes with it is cleared here.
    void Reshow() {
        list->gameObject()->SetActive(false);
        list->gameObject()->SetActive(true);
        Clear();
    }
    // The global points at db_ itself, not at a copy, so fields set on db_ after this call count
    // too.
    void UseDatabase(std::vector<std::string> first, std::vector<std::string> second) {
        db_.Clanname_first_list = std::move(first);
        db_.Clanname_second_List = std::move(second);
        LoadConfigManager::languageDatabase = &db_;
    }
    // Opening the creation view comes first because iconlist is filled by it. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void ChooseLogo(size_t i) {
        list->OnClickCreate();
        ASSERT_LT(i, list->iconlist.size());
        engine::Ref<UIButton> b = list->iconlist[i]->gameObject()->GetComponent<UIButton>();
        ASSERT_TRUE(b);
        UIButton* before = UIButton::current;
        // The tap handler takes no argument and finds the chosen logo through UIButton::current,
        // so it is set for the call and then put back.
        UIButton::current = b.get();
        list->OnClickIconSprite();
        UIButton::current = before;
    }

    DataBase db_;
    // Read while the fixture is constructed, before UseDatabase can change the pointer.
    const DataBase* savedDb_ = LoadConfigManager::languageDatabase;
};

TEST_F(ClanCreate, TheTemplateBindsEveryPathThePageAndItsRowRead) {
    const Clan_Create& c = *list;
    EXPECT_TRUE(c.titleTexture && c.gridParent && c.template_create && c.noclan && c.noclan_text && c.create);
    EXPECT_TRUE(c.clan_name_input && c.btn_logo && c.btn_logo_bg && c.icons && c.iconsParent && c.iconsScroll);
    EXPECT_TRUE(c.NameHeadLab && c.LeaderHeadLab && c.LevelHeadLab && c.NumHeadLab && c.OneKeyLab && c.CreateLab);
    EXPECT_TRUE(c.CreateTitleLab && c.LogoTitleLab && c.VipLab && c.ConfirmLab && c.ConditionLab);
    EXPECT_EQ(Text(c.OneKeyLab), "guildUI.oneClickApplicaton:{0}");
    EXPECT_EQ(c.clan_name_input->defaultText(), "guildUI.enterGuildName:{0}");
    EXPECT_EQ(c.btn_logo_bg->spriteName(), Clan_Create::kNoLogoSprite);
    auto row = c.template_create->GetComponent<create_clan_line>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->bg && row->icon && row->clanname && row->sex && row->playername && row->clanlevel);
    EXPECT_TRUE(row->num && row->btn_apply_text && row->btn_apply && row->applyed);
}

TEST_F(ClanCreate, RowsFollowTheListAndAnEmptyListShowsTheMark) {
    Guilds(0);
    EXPECT_TRUE(list->noclan->activeSelf());
    EXPECT_TRUE(list->clanList.empty());
    Guilds(3);
    EXPECT_FALSE(list->noclan->activeSelf());
    ASSERT_EQ(list->clanList.size(), 3u);
    const create_clan_line& second = *list->clanList[1];
    EXPECT_EQ(Text(second.clanname), "g1");
    EXPECT_EQ(Text(second.num), "5/30");
    // The guild carries the logo id gicon_1; the row shows the sprite that belongs to it, not the
    // id.
    EXPECT_EQ(second.icon->spriteName(), "logo1");
    EXPECT_EQ(second.sex->spriteName(), "女");
    EXPECT_EQ(second.bg->spriteName(), "底条深（细）");
    // Going from three guilds to one keeps all three row objects and only hides the surplus.
    Guilds(1);
    EXPECT_EQ(list->clanList.size(), 3u);
    EXPECT_FALSE(list->clanList[1]->gameObject()->activeSelf());
}

TEST_F(ClanCreate, OneKeyAppliesToFiveAShowingAndTheRestAfterANewShowing) {
    Guilds(8);
    clan->applyedList = {};
    list->OnClickOnekey();
    EXPECT_EQ(Joins(), (std::vector<int32_t>{101, 102, 103, 104, 105}));
    EXPECT_FALSE(list->clanList[0]->btn_apply->activeSelf());
    EXPECT_TRUE(list->clanList[0]->applyed->gameObject()->activeSelf());
    // Index 5 is guild 106, the first one beyond the five of this tap, so its button must still be
    // there.
    EXPECT_TRUE(list->clanList[5]->btn_apply->activeSelf());
    Clear();
    // Guilds 106 to 108 are still open, yet a second tap in the same showing sends nothing.
    list->OnClickOnekey();
    EXPECT_TRUE(Joins().empty());
    Reshow();
    list->OnClickOnekey();
    EXPECT_EQ(Joins(), (std::vector<int32_t>{106, 107, 108}));
    // Nothing left: the button stays usable but sends nothing.
    Reshow();
    list->OnClickOnekey();
    EXPECT_TRUE(Joins().empty());
    EXPECT_FALSE(list->oneKey);
}

TEST_F(ClanCreate, ARowAppliesOnce) {
    Guilds(2);
    list->clanList[1]->OnClickApply();
    list->clanList[1]->OnClickApply();
    EXPECT_EQ(Joins(), (std::vector<int32_t>{102}));
}

TEST_F(ClanCreate, ShowingClosesTheCreationViewAndAsksForTheFirstListPage) {
    list->OnClickCreate();
    list->OnClickIcon();
    EXPECT_TRUE(list->create->activeSelf() && list->icons->activeSelf());
    Reshow();
    // Reshow has cleared its own request, so the page is hidden and shown once more by hand to
    // leave exactly one on record.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_FALSE(list->create->activeSelf() || list->icons->activeSelf());
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_GUILD_GET_GUILD_LIST 08 01"}));
}

TEST_F(ClanCreate, TheLogoChooserListsTheGiconRowsAndATapChoosesOne) {
    list->OnClickCreate();
    ASSERT_EQ(list->iconlist.size(), 2u);
    EXPECT_EQ(list->iconlist[0]->gameObject()->name(), "gicon_1");
    EXPECT_EQ(list->iconlist[1]->spriteName(), "logo2");
    ChooseLogo(1);
    EXPECT_EQ(list->logoId, "gicon_2");
    EXPECT_EQ(list->btn_logo_bg->spriteName(), "logo2");
    EXPECT_EQ(list->btn_logo->normalSprite(), "logo2");
    EXPECT_FALSE(list->icons->activeSelf());
    // A second opening reuses the chooser.
    list->OnClickCreate();
    EXPECT_EQ(list->iconlist.size(), 2u);
}

TEST_F(ClanCreate, TheCreationChecksRunInOrder) {
    std::string ten, eleven;
    for (int i = 0; i < 10; ++i) ten += "龙";
    // Ten of these characters take 30 bytes in UTF-8 and pass, eleven are refused: the limit
    // counts characters, not bytes.
    eleven = ten + "龙";
    struct Case {
        std::string name;
        bool logo;
        uint32_t clanId;
        std::string tip;  // empty: the creation is sent
    };
    // A refused row breaks one rule and meets the others, so the tip names the check that stopped
    // it. The guild and logo rows use the ten-character name, which gets past the name checks.
    const Case cases[] = {
        {"guildUI.enterGuildName:{0}", true, 0, "privatemsg.notcreat:{0}"},
        {"", true, 0, "privatemsg.notcreat_0:{0}"},
        {"龙坏人", true, 0, "guild.cantUseWords:{0}"},
        {eleven, true, 0, "privatemsg.notcreat_1:{0}"},
        {"龙\xF0\x9F\x98\x80", true, 0, "privatemsg.notcreat_2:{0}"},
        {ten, true, 7, "guild.haveJoinGuild:{0}"},
        {ten, false, 0, "guild.nologo:{0}"},
        {ten, true, 0, ""},
    };
    UseDatabase({}, {});
    db_.listShieldWorlds = {"坏人"};
    for (const Case& c : cases) {
        if (c.logo) ChooseLogo(0);
        else {
            // The page keeps the logo from the case before, so both the id and the sprite are
            // reset by hand.
            list->logoId.clear();
            list->btn_logo_bg->SetSpriteName(Clan_Create::kNoLogoSprite);
        }
        role.clanid = c.clanId;
        list->clan_name_input->SetValue(c.name);
        // Cleared after the logo and name are set up, so only the confirming tap is judged.
        Clear();
        list->OnClickDoCreate();
        const std::vector<std::string> pops = Pops();
        EXPECT_EQ(pops.empty() ? "" : pops.back(), c.tip) << c.name;
        const std::vector<std::string> sent = Sends();
        EXPECT_EQ(sent.size(), c.tip.empty() ? 1u : 0u) << c.name;
        if (c.tip.empty() && !sent.empty()) EXPECT_EQ(sent[0].rfind("send C_GUILD_CREATE", 0), 0u);
    }
}

// The name field as the template ships it shows its prompt: confirming it untouched is refused as
// no name; typed and emptied again, it is an empty name.
TEST_F(ClanCreate, ConfirmingTheUntouchedNameFieldIsRefusedAsNoName) {
    UseDatabase({}, {});
    ChooseLogo(0);
    role.clanid = 0;
    // The first half depends on a field nobody has typed in; SetValue is therefore not used before
    // this point.
    ASSERT_TRUE(list->clan_name_input->untouched());
    Clear();
    list->OnClickDoCreate();
    EXPECT_EQ(Pops(), (std::vector<std::string>{"privatemsg.notcreat:{0}"}));
    EXPECT_TRUE(Sends().empty());
    // Real typing and a backspace end the untouched state, so the tip changes from notcreat to
    // notcreat_0.
    list->clan_name_input->Insert("a");
    ASSERT_TRUE(list->clan_name_input->ProcessKey(engine::KeyCode::Backspace));
    ASSERT_EQ(list->clan_name_input->value(), "");
    Clear();
    list->OnClickDoCreate();
    EXPECT_EQ(Pops(), (std::vector<std::string>{"privatemsg.notcreat_0:{0}"}));
}

TEST_F(ClanCreate, TheRandomNameJoinsOneEntryOfEachListAndEmptyListsKeepTheName) {
    list->clan_name_input->SetValue("typed");
    // With one list empty no pair can be formed, and the typed name stays although the other list
    // has an entry.
    UseDatabase({}, {"会"});
    list->OnClickRandom();
    EXPECT_EQ(list->clan_name_input->value(), "typed");
    UseDatabase({"青龙", "白虎"}, {"会", "堂"});
    std::set<std::string> seen;
    // Two entries in each list give four names. With even picks, the chance that 200 taps miss one
    // is about 4 * 0.75^200, practically zero.
    for (int i = 0; i < 200; ++i) {
        list->OnClickRandom();
        seen.insert(list->clan_name_input->value());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"青龙会", "青龙堂", "白虎会", "白虎堂"}));
}

}  // namespace
