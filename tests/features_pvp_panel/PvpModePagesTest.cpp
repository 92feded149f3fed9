// The matched-mode pages of the PvP panel from its packaged template, with the tips layer's
// template for the dialogs: bound paths of the three pages, their rank panels and help tips, the
// buy dialog and the box preview; the open window and its schedule, buying, the stage target, the
// boxes, the ranking preview of the transformation mode, the sign-up refusals and the leave-team
// dialog, the war band slots and stars, the help tip, and the rank panel's rows and rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_duanwei.h"
#include "config/tables/T_base_rank_reward.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PVP_1V1.h"
#include "features/pvp/panel/PVP_3V3.h"
#include "features/pvp/panel/PVP_3V3_TRANS.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "engine/physics/BoxCollider.h"
#include "features/pvp/panel/PvpHelpTip.h"
#include "features/pvp/panel/PvpMultipItem.h"
#include "features/pvp/panel/PvpMultiplayer.h"
#include "features/pvp/panel/PvpRankPanel.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "../ui/FingerDrag.h"
#include "uikit/UICamera.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIRoot.h"
#include "engine/io/Device.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;
using Type = PvpPadBase::PvpType;

// Gives the root that source-relative paths are joined to. Without CORV_SOURCE_DIR it falls back
// to the working directory, so the tips template is then found only when the tests run from the
// source root.
std::filesystem::path TipsSourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// 2026-01-01 is a Thursday (week-day number 5).
int64_t LocalMs(int hour, int minute) { return common::DateTime::FromCivil(2026, 1, 1, hour, minute)->LocalToUtcMillis(); }

// Fixture that feeds the panel small in-memory config tables, a fixed clock, key-echoing texts and
// a recorder in place of the network. Much of this state sits in singletons and static hooks that
// outlive a test, so SetUp and TearDown must stay paired: whatever a test or SetUp plants in them
// has to be undone before the next test starts.
class PvpModePagesTest : public uitest::UiFixture {
protected:
    // The base fixture comes first, then old tables and pads are dropped, and only after that are
    // new tables stored. The player, clock and tables must be in place before a test calls Open,
    // because the pages read them while they are being shown.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts carry their key, and the placeholders where the game formats values.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            static const std::set<std::string_view> kOne{"time1",    "time2",     "leftbuy",  "totalcost", "boxdes",
                                                         "boxtip",   "boxleft1",  "boxleft2", "boxleft3",  "mymerit",
                                                         "mypoint2", "mypoint3",  "fight",    "myrankpoint1",
                                                         "myrankpoint2", "myrankpoint3", "PvpMultipItemOpenTime",
                                                         "openday",  "opentime",  "activeidgold"};
            // Keys listed in kOne get a slot for one value, so an expected text is the key
            // followed directly by the value: "pvp_1v1.time2" with "00:00:00" reads
            // "pvp_1v1.time200:00:00". A key missing from the list yields no slot, and a value
            // formatted into it would not show up in the text.
            std::string holder = kOne.count(k) ? "{0}" : "";
            if (k == "boxpro" || k == "targettip") holder = "{0}/{1}";
            if (k == "targetend") holder = "{0}-{1}-{2}";
            return std::string(g) + "." + std::string(k) + holder;
        });
        // The fixture owns the player, and the global pointer below refers to this member. Tests
        // can therefore change the role fields directly, and TearDown has to clear the pointer
        // before the fixture dies.
        role.level = 30;
        role.name = "me";
        PlayerManager::characterInfo = &role;
        // Noon on the fixed Thursday lies inside the 09:05-21:30 window stored below, so the modes
        // are open unless a test moves the clock or the end time.
        TimerManager::Main().SetServerTime(LocalMs(12, 0));
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each request is kept as its message name and serialized bytes, in sending order. The
        // lambda captures this fixture, which is why TearDown resets the hook.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        // Row 55 holds one group of box reward ids per mode, split by semicolons; the first group,
        // 2501 to 2503, names the three boxes of mode 1. The 20s in row 58 are the price behind
        // the purchase test's total of 40 for two.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE,DESC\n55,\"2501,2502,2503;2601,2602,2603;2701,2702,2703\",\n"
                                          "56,\"5,5,5\",\n57,\"5,5,5\",\n58,\"20,20,20\",\n59,\"1,2,3\",\n62,\"10,15\",\n");
        // REQUIREMENT is the threshold of a reward. Boxes 2501, 2502 and 2503 need 1, 3 and 5
        // plays, so three plays reach the first two. Rows 1 to 3 serve the rank panel's merit
        // rewards at 100, 200 and 300. Box 2503 carries two items, which the preview width check
        // relies on.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REQUIREMENT,REWARD\n2501,1,\"1,1001,1\"\n2502,3,\"1,1001,3\"\n"
                                    "2503,5,\"1,1001,5;1,1002,1\"\n1,100,\"1,1005,1\"\n2,200,\"1,1005,2\"\n3,300,\"1,1005,3\"\n");
        Activities("1,2,3,4,5,6,7", 9, 5, 21, 30);
        // Each TYPE has its own stages. A MAX_POINT of 0 marks the open-ended last one, so in mode
        // 1 a player with 2500 points is in stage 3, which begins at 2000. Modes 1, 2 and 3 have
        // three, two and one rows, and the help tip's stage tabs follow these counts.
        Store<T_base_rank_show>("RankShowContainer",
                                "ID,TYPE,STAGE,STAR,REWARD,MIN_POINT,MAX_POINT,TEXTURE\n"
                                "1,1,1,1,11,0,999,\"rank_1,n1\"\n2,1,2,0,12,1000,1999,rank_2\n3,1,3,3,13,2000,0,rank_3\n"
                                "4,2,1,0,0,0,999,rank_1\n5,2,2,2,0,1000,0,rank_2\n6,3,1,2,0,0,0,rank_1\n");
        // A row with a STAGE describes a stage target, the others a rank range. Equal RANK_MIN and
        // RANK_MAX stand for a single rank, which the panel writes as "5" and not as "5-5".
        Store<T_base_rank_reward>("RankRewardContainer", "ID,TYPE,RANK_MIN,RANK_MAX,STAGE,REWARD,FONT_COLOR,TITLE_BG\n"
                                                         "1,1,0,0,2,1,grey,bg0\n2,1,5,5,0,1,grey,bg1\n"
                                                         "3,1,4,10,0,1,grey,bg2\n4,1,11,20,0,1,grey,bg3\n");
        // The dialogs and pop-up tips live in their own template, so it has to be instantiated and
        // registered as the instance before a page is asked to show one.
        auto t = engine::Template::Load(TipsSourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsRoot = t->Instantiate();
        tipsRoot->SetName("ToolTipsManager");
        tipsRoot->SetActive(true);
        tips = tipsRoot->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        UIToolTipManager::SetInstance(tips.get());
    }
    // Undoes what the tests leave in the singletons. The tips instance is unset before its object
    // is destroyed, so the static never points at a dead component. The request hook and the role
    // pointer refer to this fixture and must be cleared before it is gone. The base TearDown runs
    // last, once the pads and tables are released.
    void TearDown() override {
        PvpData& pvp = PvpData::Instance();
        pvp._pvpBuyNum.clear();
        pvp._pvpEnterNum.clear();
        pvp._pvpPoint.clear();
        pvp._pvpHaveReceive.clear();
        pvp._pvpRankData.clear();
        pvp._myPvpRankData.clear();
        pvp._receiveGongxunReward.clear();
        pvp.MultiplayerPvpTransformOrder.clear();
        pvp._startWait = false;
        pvp._startType = 0;
        Pad_TeamData::Instance()._listTeamMate.clear();
        UIToolTipManager::SetInstance(nullptr);
        if (tipsRoot) engine::DestroyImmediate(Ref<engine::Object>(tipsRoot));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Stores one activity row for each of the three modes, 25 to 27 in mode order, all sharing the
    // same days and hours. Tests call it again to change the schedule, and pages pick the new one
    // up on their next refresh.
    static void Activities(const std::string& date, int sh, int sm, int eh, int em) {
        // The columns put minutes before hours while the parameters put hours first, so the format
        // call below passes sm before sh and em before eh. With 9, 5, 21, 30 a row holds
        // 5,9,30,21. DATE is quoted because its day list contains commas. Only row 27 gets an
        // OPEN_DAY of 5; the others get 0.
        std::string csv = "ACTIVITY_ID,MAP_ID,LEVEL,LEVEL_MAX,OPEN_DAY,START_MIN,START_HOUR,END_MIN,END_HOUR,DATE\n";
        for (int id : {25, 26, 27})
            csv += fmt::format("{},1,1,200,{},{},{},{},{},\"{}\"\n", id, id == 27 ? 5 : 0, sm, sh, em, eh, date);
        Store<T_base_daily_activity>("DailyActivityContainer", csv);
    }
    // Brings up the panel from the packaged template and remembers it in pad, which PathOf and the
    // tests use afterwards. It returns null after recording a failure, so callers assert on the
    // result before they touch pad.
    Pad_Pvp* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The built template is copied into the test's own package directory, where the loader
        // looks for it. Overwriting lets the copy succeed even when a file of that name is already
        // there.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Pvp.json",
                                   packageDir() / "UIPrefabs" / "Pad_Pvp.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->ShowPad_Pvp(true);
        // The frames let the new pad finish starting up before its node is looked up and its
        // fields are read.
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Pvp");
        pad = node ? node->gameObject()->GetComponent<Pad_Pvp>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // A mode page shown (its creation step run), sent requests forgotten.
    template <class P>
    P* Page(const Ref<PageBase>& field) {
        // The panel keeps its pages under their base type, so the cast also checks that the
        // template put the expected class on the node. A wrong class gives null, and the caller's
        // assertion then stops the test.
        auto* page = dynamic_cast<P*>(field.get());
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->ShowPage(true);
        rt.Frames(1);
        // Showing a page may itself send requests or raise a tip. Dropping both here lets a test
        // compare the whole list of sent messages with exactly what its own clicks caused.
        sent.clear();
        tips->lastPopTip.clear();
        return page;
    }
    template <class C>
    std::string PathOf(const Ref<C>& c) const {
        // An unbound field gives a readable marker, so the path comparison fails with a clear
        // message where following the reference would crash.
        if (!c) return "<unset>";
        std::string path;
        // Walks up from the component and puts each parent's name in front, stopping before the
        // pad's own node. A stage icon thus reads "Pages/PVP_1V1/StageIcon". A component outside
        // the pad never meets the stop and gives a path up to its own root, which does not match.
        for (Ref<engine::Transform> t = c->transform(); t && t != pad->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Renders serialized bytes as two-digit pairs with spaces between them, for example "08 03",
    // so that a mismatch in a request can be read field by field from the failure message.
    static std::string Hex(const std::string& bytes) {
        std::string out;
        for (unsigned char b : bytes) out += fmt::format("{}{:02X}", out.empty() ? "" : " ", b);
        return out;
    }
    // The panel opened under a finger (the UI camera on the screen), with each mode page's help
    // tip shown on its rules and settled (its lists back at their start, the texts' touch areas
    // fitted) as the mode is walked.
    struct HelpMode {
        pvppanel::PvpPadBase* page;
        Type type;
    };
    // Prepares real hit testing, which the listener-based Tap does not need. The device and the
    // static input state are reset first so that no earlier touch is carried over, then the root
    // and the camera are added to the UI. A page whose class is wrong appears as a null entry,
    // which the tests check before use.
    std::vector<HelpMode> OpenUnderAFinger() {
        Pad_Pvp* p = Open();
        if (!p) return {};
        engine::Device::Reset();
        UICamera::ResetInputState();
        uiRoot->AddComponent<UIRoot>();
        ui->UIParent->gameObject()->AddComponent<UICamera>();
        return {{dynamic_cast<pvppanel::PvpPadBase*>(p->PVP_1V1.get()), Type::PVP_1V1},
                {dynamic_cast<pvppanel::PvpPadBase*>(p->PVP_3V3.get()), Type::PVP_3V3},
                {dynamic_cast<pvppanel::PvpPadBase*>(p->PVP_3V3_TRANS.get()), Type::PVP_3V3_Trans}};
    }
    // Opens the rules of one mode and lets them settle. Eight steps of 0.05 s make 0.4 s, past the
    // 300 ms after which the touch areas are fitted. The timers are updated by hand in each step,
    // since the delayed fitting depends on them. The page and its tip are dereferenced unchecked,
    // so callers assert on both first.
    PvpHelpTip& ShowHelp(const HelpMode& m) {
        m.page->gameObject()->SetActive(true);
        PvpHelpTip& help = *m.page->PvpHelpTip;
        help.Show(true, m.type, 0);
        for (int i = 0; i < 8; ++i) {
            rt.Frames(1, 0.05f);
            TimerManager::Main().update();
        }
        return help;
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const auto& [n, bytes] : sent) out.push_back(n);
        return out;
    }
    // Calls the click listener directly, so it works without a camera and says nothing about
    // whether a finger could reach the object. The assertions end only this helper: after a
    // failure here the calling test carries on.
    static void Tap(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        Ref<UIEventListener> l = go->GetComponent<UIEventListener>();
        ASSERT_TRUE(l && l->onClick);
        l->onClick(go);
    }
    // One default member is enough for the player to count as being in a team, which is what
    // brings up the leave-team question.
    static void InTeam() { Pad_TeamData::Instance()._listTeamMate.emplace_back(); }
    // Builds a ranking entry as the server would send it. The value is the score shown in the row,
    // and the rank decides between a medal sprite and a plain number.
    static Com::Message::RankMsg Rank(int rank, int value, const std::string& name) {
        Com::Message::RankMsg m;
        m.mutable_basemsg()->set_rank(rank);
        m.mutable_basemsg()->set_playername(name);
        m.mutable_basemsg()->set_career(1);
        m.set_value(value);
        return m;
    }

    RoleInfo role;
    Ref<engine::GameObject> tipsRoot;
    Ref<UIToolTipManager> tips;
    // Not owned: it points into the open pad and is valid only until the pads are disposed of in
    // TearDown.
    Pad_Pvp* pad = nullptr;
    std::vector<std::pair<std::string, std::string>> sent;
};

// Guards the link between code and template: renaming or moving a node in the template breaks a
// binding and shows up here as a path mismatch. The same checks run for the three mode pages,
// followed by the parts that only one page has.
TEST_F(PvpModePagesTest, TemplateBindsTheModePagesTheirPanelsTipsAndTheSharedDialogs) {
    ASSERT_NE(Open(), nullptr);
    struct PageCase {
        const char* node;
        Type type;
        pvppanel::PvpPadBase* page;
    } pages[] = {{"PVP_1V1", Type::PVP_1V1, dynamic_cast<pvppanel::PvpPadBase*>(pad->PVP_1V1.get())},
                 {"PVP_3V3", Type::PVP_3V3, dynamic_cast<pvppanel::PvpPadBase*>(pad->PVP_3V3.get())},
                 {"PVP_3V3_TRANS", Type::PVP_3V3_Trans, dynamic_cast<pvppanel::PvpPadBase*>(pad->PVP_3V3_TRANS.get())}};
    for (const PageCase& c : pages) {
        ASSERT_NE(c.page, nullptr) << c.node;
        const std::string b = std::string("Pages/") + c.node;
        // The page must know its own mode, because the mode number selects its table rows and its
        // entries in the player data.
        EXPECT_EQ(c.page->CurType, c.type) << c.node;
        EXPECT_EQ(c.page->Parent.get(), pad) << c.node;
        EXPECT_EQ(c.page->RankList.size(), 5u);
        EXPECT_EQ(c.page->Box.size(), 3u);
        EXPECT_EQ(c.page->BoxRed.size(), 3u);
        const std::pair<std::string, std::string> paths[] = {
            {PathOf(c.page->StageIcon), b + "/StageIcon"},       {PathOf(c.page->TimeLab), b + "/TimeLab"},
            {PathOf(c.page->StagePro), b + "/StagePro"},         {PathOf(c.page->BoxPro), b + "/BoxPro"},
            {PathOf(c.page->Box[2]), b + "/Boxes/Box2"},         {PathOf(c.page->RankRed), b + "/RankBtn/RankRed"},
            {PathOf(c.page->PvpRankPanel), b + "/RankPanel"},    {PathOf(c.page->PvpHelpTip), b + "/HelpTip"},
            {PathOf(c.page->BuyNumBtn), b + "/BuyNumBtn"},       {PathOf(c.page->TipBtn), b + "/TipBtn"},
        };
        for (const auto& [got, want] : paths) EXPECT_EQ(got, want) << c.node;
        PvpRankPanel& r = *c.page->PvpRankPanel;
        const std::string rp = b + "/RankPanel";
        ASSERT_EQ(r.Togs.size(), 3u);
        ASSERT_EQ(r.Child.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The toggles are named after their index, so a wrong order in the template's list is
            // caught even when the count is right.
            EXPECT_EQ(r.Togs[i]->gameObject()->name(), std::to_string(i));
            // Toggles with the same group number exclude one another. Each kind of tab has its own
            // constant, and a toggle outside its group would leave two tabs selected together.
            EXPECT_EQ(r.Togs[i]->group, PvpRankPanel::kTogGroup);
        }
        const std::pair<std::string, std::string> rankPaths[] = {
            {PathOf(r.RankGrid), rp + "/Child0/RankSv/RankGrid"},
            {PathOf(r.WarBanInfo), rp + "/Child0/WarBanInfo"},
            {PathOf(r.TargetGrid), rp + "/Child1/TargetSv/TargetGrid"},
            {PathOf(r.RewardGrid), rp + "/Child2/RewardSv/RewardGrid"},
            {PathOf(r.RewardRed), rp + "/Togs/2/Red"},
            {PathOf(r.SeasonNum2), rp + "/Child0/SeasonNum2"},
        };
        for (const auto& [got, want] : rankPaths) EXPECT_EQ(got, want) << c.node;
        PvpHelpTip& h = *c.page->PvpHelpTip;
        EXPECT_EQ(h.tempTog->group, PvpHelpTip::kTogGroup);
        EXPECT_EQ(PathOf(h.StageGrid), b + "/HelpTip/StageGo/StageSv/StageGrid");
        EXPECT_EQ(PathOf(h.Cont2), b + "/HelpTip/HelpTip/HelpSv/Cont2");
    }
    auto* one = dynamic_cast<PVP_1V1*>(pad->PVP_1V1.get());
    auto* three = dynamic_cast<PVP_3V3*>(pad->PVP_3V3.get());
    auto* trans = dynamic_cast<PVP_3V3_TRANS*>(pad->PVP_3V3_TRANS.get());
    ASSERT_TRUE(one && three && trans);
    EXPECT_EQ(PathOf(one->SignUpBtn), "Pages/PVP_1V1/SignUpBtn");
    EXPECT_EQ(PathOf(one->LogCont), "Pages/PVP_1V1/LogPanel/LogSv/LogCont");
    ASSERT_EQ(one->LogTogs.size(), 2u);
    EXPECT_EQ(one->LogTogs[1]->group, PVP_1V1::kLogGroup);
    EXPECT_EQ(three->PosGo.size(), 3u);
    EXPECT_EQ(three->Stars.size(), 5u);
    EXPECT_EQ(PathOf(three->WarBanSignUpBtn), "Pages/PVP_3V3/WarBanSignUpBtn");
    EXPECT_EQ(trans->PosGo.size(), 3u);
    EXPECT_EQ(PathOf(trans->TeamSignUpBtn), "Pages/PVP_3V3_TRANS/TeamSignUpBtn");
    // The shared dialog and preview find their parts by name.
    ASSERT_TRUE(pad->BuyPvpNumPanel && pad->BoxRewardIns);
    const auto& buy = *pad->BuyPvpNumPanel;
    EXPECT_TRUE(buy.Title && buy.Des && buy.Total && buy.Buy && buy.Input && buy.Minus && buy.Plus && buy.Confirm &&
                buy.Cancel && buy.Close);
    // The title already carries its text although the dialog has not been opened by a click yet,
    // so it is filled during setup.
    EXPECT_EQ(buy.Title->text(), "pvp_base.buytitle");
    const auto& box = *pad->BoxRewardIns;
    EXPECT_TRUE(box.item && box.grid && box.bg && box.mask);
}

TEST_F(PvpModePagesTest, OpenWindowCountsDownToItsEndThenShowsTheSchedule) {
    // Now = end: the window still runs with nothing left; the next frame shows the schedule.
    TimerManager::Main().SetServerTime(LocalMs(21, 30));
    ASSERT_NE(Open(), nullptr);
    auto* one = Page<PVP_1V1>(pad->PVP_1V1);
    ASSERT_NE(one, nullptr);
    // The clock stands exactly on the end minute, 21:30. The refresh still treats that moment as
    // open and prints a remaining time of zero; the change to closed comes with the next frame's
    // update.
    one->UpdateData();
    EXPECT_FALSE(one->IsActivityEnd());
    EXPECT_EQ(one->TimeLab->text(), "pvp_1v1.time200:00:00");
    rt.Frames(1);
    EXPECT_TRUE(one->IsActivityEnd());
    EXPECT_EQ(one->TimeLab->text(), "pvp_1v1.time1common.AllDay 09:05-21:30");
    // The closed window greys the sign-up.
    EXPECT_TRUE(ExtensionMethods::isGray(one->SignUpBtn));

    // Week-day numbers start at Sunday as 1, while the text keys count from Monday. So 2 and 4
    // become Number1 and Number3, 7 becomes Number6, and 1 has its own word, Day2. A list of all
    // seven days collapses to AllDay.
    const struct {
        const char* date;
        std::string want;
    } schedules[] = {
        {"1,2,3,4,5,6,7", "pvp_1v1.time1common.AllDay 09:05-21:30"},
        {"1,7", "pvp_1v1.time1common.Weekcommon.Day2、common.Number6 09:05-21:30"},
        {"2,4", "pvp_1v1.time1common.Weekcommon.Number1、common.Number3 09:05-21:30"},
    };
    for (const auto& s : schedules)
        EXPECT_EQ(pvppanel::PvpPadBase::ScheduleText(s.date, 9, 5, 21, 30), s.want) << s.date;
}

// Covers both ends of the amount field: no purchases left, where 0 is the only possible amount,
// and two left, where the field stops at 2.
TEST_F(PvpModePagesTest, BuyingWhenEverythingIsBoughtChangesNothingAndSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    auto* one = Page<PVP_1V1>(pad->PVP_1V1);
    ASSERT_NE(one, nullptr);
    one->UpdateData();
    // A closed window refuses the click before the dialog opens, so the checks below would mean
    // nothing unless the mode is open.
    ASSERT_FALSE(one->IsActivityEnd());
    // Five bought uses up the allowance and leaves 0. The dialog still opens, but Plus cannot
    // raise the amount and Minus cannot push it below zero.
    PvpData::Instance()._pvpBuyNum[1] = 5;
    one->OnClickBuyNum();
    auto& buy = *pad->BuyPvpNumPanel;
    ASSERT_TRUE(buy.Go->activeSelf());
    EXPECT_EQ(buy.Input->text(), "0");
    EXPECT_EQ(buy.Des->text(), "pvp_base.leftbuy0");
    Tap(buy.Plus);
    EXPECT_EQ(buy.Input->text(), "0");
    Tap(buy.Minus);
    EXPECT_EQ(buy.Input->text(), "0");
    Tap(buy.Confirm);
    EXPECT_EQ(tips->lastPopTip, "common.notimes");
    EXPECT_TRUE(sent.empty());
    // With room to buy, two cost twice the price and the request carries the count.
    PvpData::Instance()._pvpBuyNum[1] = 3;
    // Opening the dialog again recalculates the remainder: with 3 of 5 bought, 2 are left and the
    // amount starts at 1. The first Plus makes it 2 and the second is held there. The total is 2
    // times 20.
    one->OnClickBuyNum();
    EXPECT_EQ(buy.Input->text(), "1");
    Tap(buy.Plus);
    Tap(buy.Plus);
    EXPECT_EQ(buy.Input->text(), "2");
    EXPECT_EQ(buy.Total->text(), "pvp_base.totalcost40");
    Tap(buy.Confirm);
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_BUY_PVP_NUM"});
    // Protobuf writes a tag byte and then the value: 08 01 is field 1 with mode 1, and 10 02 is
    // field 2 with a count of 2.
    EXPECT_EQ(Hex(sent[0].second), "08 01 10 02");
    EXPECT_FALSE(buy.Go->activeSelf());
    // Outside the window nothing opens.
    one->_actEndTime = 0;
    one->OnClickBuyNum();
    // The end time was set to 0, which counts as already over. The same click now gives only a
    // tip, and the dialog that the confirmation closed stays closed.
    EXPECT_EQ(tips->lastPopTip, "pvp_base.notimebuy");
    EXPECT_FALSE(buy.Go->activeSelf());
}

// Runs one page through the three states a box can have, then shows how the transformation mode
// fills the same ranking rows differently.
TEST_F(PvpModePagesTest, StageTargetBoxesAndTransformationRanking) {
    ASSERT_NE(Open(), nullptr);
    PvpData& pvp = PvpData::Instance();
    pvp._pvpPoint[1] = 2500;  // the top stage of mode 1
    // Three plays meet the requirements 1 and 3 but not 5. Together with 2501 being marked as
    // received, this gives one box in each state: taken, claimable and out of reach.
    pvp._pvpEnterNum[1] = 3;
    pvp._pvpHaveReceive = {2501};
    auto* one = Page<PVP_1V1>(pad->PVP_1V1);
    ASSERT_NE(one, nullptr);
    one->UpdateData();
    // There is no higher stage to aim for and the last row's MAX_POINT is 0, so the target shown
    // is the lower bound of the current stage, 2000.
    EXPECT_EQ(one->StageProLab->text(), "2500/2000");
    EXPECT_EQ(one->StageName->text(), "PvpStage.3");
    EXPECT_EQ(one->StageIcon->spriteName(), "rank_3");
    EXPECT_EQ(one->CurBoxPro->text(), "pvp_3v3.boxpro3/5");
    EXPECT_EQ(one->LeftBoxNum->text(), "pvp_base.boxleft12");
    // Box 0 received, box 1 reached and unclaimed, box 2 out of reach (grey).
    EXPECT_EQ(one->Box[0]->spriteName(), "box_on_0");
    EXPECT_EQ(one->Box[1]->spriteName(), "box_off_1");
    // The box node is renamed to its reward id, here the first id of mode 1's group in constant
    // 55.
    EXPECT_EQ(one->Box[0]->gameObject()->name(), "2501");
    // A sprite name alone can be set to something the atlas does not hold, and then nothing is
    // drawn. Looking the sprite up proves that the names chosen by the code exist in the atlas the
    // template uses.
    EXPECT_TRUE(one->StageIcon->GetAtlasSprite()) << one->StageIcon->DumpDetails();
    for (const auto& box : one->Box) EXPECT_TRUE(box->GetAtlasSprite()) << box->DumpDetails();
    Tap(one->Box[0]->gameObject());
    EXPECT_TRUE(pad->BoxRewardIns->Go->activeSelf()) << "a received box shows its rewards";
    EXPECT_TRUE(sent.empty());
    // Tapping the area behind the preview closes it. It has to be closed here, or the next box's
    // check that the preview is open would pass without the tap doing anything.
    Tap(pad->BoxRewardIns->mask);
    EXPECT_FALSE(pad->BoxRewardIns->Go->activeSelf());
    Tap(one->Box[2]->gameObject());
    EXPECT_TRUE(pad->BoxRewardIns->Go->activeSelf());
    // Box 2503 lists two items, so the background spans two grid cells plus a margin of 40.
    EXPECT_EQ(pad->BoxRewardIns->bg->width(), int(pad->BoxRewardIns->grid->cellWidth * 2) + 40);
    EXPECT_TRUE(sent.empty());
    Tap(one->Box[1]->gameObject());
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_RECEIVE_PVP_REWARD"});
    // The id is a multi-byte varint: C6 13 gives 0x46 + 0x13 * 128 = 70 + 2432 = 2502, the id of
    // the claimable box. Field 2 carries 1.
    EXPECT_EQ(Hex(sent[0].second), "08 C6 13 10 01");

    // Transformation rows: the points with their word in the stage column, no plain points.
    pvp._pvpRankData[3] = {Rank(1, 120, "甲"), Rank(4, 80, "乙")};
    auto* trans = Page<PVP_3V3_TRANS>(pad->PVP_3V3_TRANS);
    ASSERT_NE(trans, nullptr);
    trans->UpdateRankData();
    // The list has more rows than the two entries stored. Surplus rows are hidden and not removed,
    // as the check on the third one shows.
    ASSERT_GE(trans->RankDataList.size(), 3u);
    const auto& top = trans->RankDataList[0];
    EXPECT_EQ(top.Stage->text(), "120common.Point");
    EXPECT_EQ(top.Point2->text(), "120common.Point");
    EXPECT_EQ(top.Point->text(), "");
    EXPECT_TRUE(top.HaveHead->activeSelf());
    ASSERT_TRUE(top.RankSp);
    EXPECT_EQ(top.RankSp->spriteName(), "1");
    EXPECT_TRUE(top.RankSp->GetAtlasSprite()) << top.RankSp->DumpDetails();
    EXPECT_FALSE(trans->RankDataList[1].HaveHead->activeSelf());
    EXPECT_TRUE(trans->RankDataList[1].NoHead->activeSelf());
    EXPECT_FALSE(trans->RankDataList[2].Go->activeSelf());
}

// Pins the order of the sign-up checks. Each step removes one obstacle while the next is already
// in place, so the tip that appears tells which check ran first.
TEST_F(PvpModePagesTest, SignUpRefusalsAndTheLeaveTeamDialog) {
    ASSERT_NE(Open(), nullptr);
    PvpData& pvp = PvpData::Instance();
    auto* one = Page<PVP_1V1>(pad->PVP_1V1);
    ASSERT_NE(one, nullptr);
    pvp._pvpEnterNum[1] = 5;  // nothing left
    one->_actEndTime = 0;
    one->OnClickSignUp();
    EXPECT_EQ(tips->lastPopTip, "textmsg.text55") << "a closed window speaks first";
    // Recomputes the end time from the activity table and replaces the 0 set above, so the window
    // is open again and the used-up count becomes the reason for the refusal.
    one->UpdateActivityTime();
    ASSERT_FALSE(one->IsActivityEnd());
    // Being in a team would normally bring up the leave-team question. Having it true here proves
    // that the exhausted count is checked earlier.
    InTeam();
    one->OnClickSignUp();
    EXPECT_EQ(tips->lastPopTip, "textmsg.text56");
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeInHierarchy()) << "no leave-team dialog before the count";
    EXPECT_TRUE(sent.empty());

    // The transformation page: no line-up refuses; with one, the team asks to be left.
    auto* trans = Page<PVP_3V3_TRANS>(pad->PVP_3V3_TRANS);
    ASSERT_NE(trans, nullptr);
    trans->UpdateActivityTime();
    trans->OnClickSingleSignUpBtn();
    EXPECT_EQ(tips->lastPopTip, "pvp_3v3.notrans");
    // One filled position is enough for the line-up to count as set. The team from the earlier
    // step still exists, so the next obstacle is the question about leaving it.
    pvp.MultiplayerPvpTransformOrder = {1, 0, 0};
    trans->OnClickSingleSignUpBtn();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeInHierarchy());
    ASSERT_EQ(tips->ToolDialogTip->ActionOnSure.size(), 1u);
    // Runs the stored confirmation directly. The leave request goes out only at this point, and it
    // is the only message sent.
    tips->ToolDialogTip->ActionOnSure[0]();
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_LEAVE_TEAM"});
    EXPECT_EQ(Hex(sent[0].second), "08 03");
    // The team sign-up needs the line-up but not the open window: outside it, link 451 runs.
    trans->_actEndTime = 0;
    // An empty line-up refuses even though the window is closed too, so for the team sign-up the
    // line-up is checked first.
    pvp.MultiplayerPvpTransformOrder.clear();
    trans->OnClickTeamSignUpBtn();
    EXPECT_EQ(tips->lastPopTip, "pvp_3v3.notrans");
    std::vector<int> links;
    // The hook takes two handlers, one for links given as text and one for numeric ids. Only the
    // numeric one records and reports the link as handled, so the list shows which id the button
    // followed.
    PadHost::Linkfun.Set([](const std::string&, PadLinkHook::Action, PadConst::OpenUiType) { return false; },
                         [&links](int id, PadLinkHook::Action, PadConst::OpenUiType) {
                             links.push_back(id);
                             return true;
                         });
    pvp.MultiplayerPvpTransformOrder = {1, 0, 0};
    trans->OnClickTeamSignUpBtn();
    // The handler holds a reference to the local list, so it must be removed before the test
    // returns.
    PadHost::Linkfun = nullptr;
    EXPECT_EQ(links, std::vector<int>{451});
}

// Two members for three slots give a filled leader slot, a filled ordinary slot and an empty one.
// The help tip is then tried with a stage index in a mode that has stages and in one that has
// none.
TEST_F(PvpModePagesTest, WarBandSlotsStarsAndTheHelpTip) {
    ASSERT_NE(Open(), nullptr);
    PvpData& pvp = PvpData::Instance();
    pvp._myWarBandId = 9;
    pvp._myWarBanInfo = Com::Message::WarBandMsg();
    // The band's own player id marks its leader. Member 501 matches it and gets the leader mark,
    // 502 does not.
    pvp._myWarBanInfo->set_playerid(501);
    for (int id : {501, 502}) {
        auto* m = pvp._myWarBanInfo->add_warbandplayermsg();
        m->set_playerid(id);
        m->set_playername("p" + std::to_string(id));
        m->set_state(1);
    }
    pvp._pvpPoint[2] = 10;  // stage 4 of mode 2: STAR 0
    auto* three = Page<PVP_3V3>(pad->PVP_3V3);
    ASSERT_NE(three, nullptr);
    three->UpdateData();
    ASSERT_EQ(three->PosList.size(), 3u);
    EXPECT_TRUE(three->PosList[0].Info->activeSelf());
    EXPECT_TRUE(three->PosList[0].Leader->activeSelf());
    EXPECT_FALSE(three->PosList[1].Leader->activeSelf());
    // The member's state of 1 picks the text key, so the digit is part of the key here and not a
    // formatted value.
    EXPECT_EQ(three->PosList[1].Online->text(), "pvp_3v3.online1");
    EXPECT_TRUE(three->PosList[2].Empty->activeSelf());
    EXPECT_FALSE(three->PosList[2].Info->activeSelf());
    EXPECT_EQ(three->PosList[2].Des->text(), "pvp_3v3.emptypos2");
    for (const auto& star : three->Stars) EXPECT_EQ(star->spriteName(), "灰化五角星");
    // The points move from the row with STAR 0 to the one starting at 1000 with STAR 2. The first
    // two stars light up, at index 0 and 1, and index 2 stays grey.
    pvp._pvpPoint[2] = 1500;  // STAR 2
    three->UpdateData();
    EXPECT_EQ(three->Stars[1]->spriteName(), "星星");
    EXPECT_EQ(three->Stars[2]->spriteName(), "灰化五角星");

    // The help tip of mode 3 has no stage toggles: a stage index opens the help.
    PvpHelpTip& help = *three->PvpHelpTip;
    // Shown for mode 1 first, so that the help toggle and three stage toggles exist. Switching to
    // mode 3 then has leftover toggles to hide, which the loop below checks.
    help.Show(true, Type::PVP_1V1, 2);
    EXPECT_TRUE(help.StageGo->activeSelf());
    EXPECT_EQ(help.StageTitle->text(), "pvp_help.title1");
    help.Show(true, Type::PVP_3V3_Trans, 2);
    ASSERT_GE(help._togList.size(), 4u);
    EXPECT_TRUE(help._togList[0]->gameObject()->activeSelf());
    for (size_t i = 1; i < help._togList.size(); ++i) EXPECT_FALSE(help._togList[i]->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(help.HelpTip->activeSelf());
    EXPECT_EQ(help.Cont1->text(), "pvp_help.helptip3_0");
    // After the 300 ms settle the help texts' touch areas fit their new text.
    auto box = help.Cont1->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box) << "the help text carries the touch area the code fits";
    // A size the text could not have makes the delayed fitting visible: as long as it is still 1,
    // the timer has not fired.
    box->size = engine::Vector3(1, 1, 0);
    help.Show(true, Type::PVP_3V3_Trans, 2);
    // Advances frames and timers together in steps of 0.05 s, so elapsed time can be counted in
    // calls.
    const auto wait = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            rt.Frames(1, 0.05f);
            TimerManager::Main().update();
        }
    };
    wait(4);  // 0.2 s: not yet
    EXPECT_EQ(box->size.x, 1.0f);
    // Three more steps bring the total to 0.35 s, past the 300 ms delay.
    wait(3);
    // The vector holds left, bottom, right and top, so z - x is the width and w - y the height of
    // the drawn text.
    const engine::Vector4 d = help.Cont1->drawingDimensions();
    EXPECT_EQ(box->size.x, d.z - d.x);
    EXPECT_EQ(box->size.y, d.w - d.y);
    // The open-ended grade shows its lower bound only.
    help.Show(true, Type::PVP_1V1, 3);
    ASSERT_FALSE(help._stageList.empty());
    // Stage index 3 has a MAX_POINT of 0, so the text ends after 2000 with no dash or upper value.
    // The next column shows that row's REWARD, 13.
    EXPECT_EQ(help._stageList[0].Des[1]->text(), "[D06016]2000");
    EXPECT_EQ(help._stageList[0].Des[2]->text(), "[D06016]13");
}

// A finger dragging the rules text moves the rules list: the text carries a touch area that
// hands the drag on to its list, in each mode's help tip.
TEST_F(PvpModePagesTest, AFingerDragsTheRulesListByItsText) {
    const std::vector<HelpMode> modes = OpenUnderAFinger();
    ASSERT_EQ(modes.size(), 3u);
    for (const HelpMode& m : modes) {
        SCOPED_TRACE(int(m.type));
        ASSERT_TRUE(m.page && m.page->PvpHelpTip);
        PvpHelpTip& help = ShowHelp(m);
        for (const Ref<UILabel>& text : {help.Cont1, help.Cont2}) {
            // The drag reports two things: which object the finger landed on and whether the list
            // moved. Both matter, because a text could take the touch without passing the drag on
            // to its list.
            const uitest::FingerDrag d = uitest::DragUpOn(text->gameObject(), *help.HelpSv->transform(), rt);
            EXPECT_EQ(d.hit, text->transform()->GetPath()) << "the text takes the finger on it";
            EXPECT_TRUE(d.moved) << "the list follows the finger on its text";
        }
        // The pages share the same screen area. One left active could take the touches meant for
        // the next mode.
        m.page->gameObject()->SetActive(false);
    }
    // The input state is static, so the last touch is cleared here before it can reach another
    // test.
    UICamera::ResetInputState();
}

// The tabs and the rules share the help tip without covering one another: a finger anywhere on
// a rules text takes the text, and a finger on each tab takes the tab and shows what it names,
// in the modes with stage tabs.
TEST_F(PvpModePagesTest, AFingerMeetsEachRulesTextAndEachTabOfTheHelpTip) {
    const std::vector<HelpMode> modes = OpenUnderAFinger();
    ASSERT_EQ(modes.size(), 3u);
    // The help tab and one per stage of the mode's rows; the transformation mode has no stage tabs.
    const size_t tabs[] = {4, 3};
    for (size_t i = 0; i < 2; ++i) {
        const HelpMode& m = modes[i];
        SCOPED_TRACE(int(m.type));
        ASSERT_TRUE(m.page && m.page->PvpHelpTip);
        PvpHelpTip& help = ShowHelp(m);
        for (const Ref<UILabel>& text : {help.Cont1, help.Cont2}) {
            auto box = text->gameObject()->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(box);
            auto cam = UICamera::FindCameraForLayer(text->gameObject()->layer());
            ASSERT_TRUE(cam);
            // Converts two opposite corners of the touch area from world to screen coordinates,
            // because the finger position is given in screen pixels.
            const engine::Vector3 lo = cam->WorldToScreenPoint(box->bounds().min()),
                                  hi = cam->WorldToScreenPoint(box->bounds().max());
            // Spots from edge to edge, two pixels inside.
            for (float fx : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
                for (float fy : {0.f, 0.5f, 1.f}) {
                    // Spreads 15 spots over the area, five across and three up. For an area from
                    // 100 to 200 the x positions run from 102 to 198, with 150 in the middle. The
                    // inset keeps rounding at the border from placing a spot outside.
                    const engine::Vector2 at(lo.x + 2 + (hi.x - lo.x - 4) * fx, lo.y + 2 + (hi.y - lo.y - 4) * fy);
                    Ref<engine::GameObject> hit = UICamera::ObjectAt(at);
                    EXPECT_EQ(hit ? hit->transformRef().GetPath() : "nothing", text->transform()->GetPath())
                        << "a finger at (" << at.x << ", " << at.y << ")";
                }
        }
        std::vector<Ref<UIToggle>> shown;
        // Toggles are reused between modes and surplus ones are only hidden, so the active ones
        // have to be picked out before counting.
        for (const Ref<UIToggle>& tog : help._togList)
            if (tog->gameObject()->activeSelf()) shown.push_back(tog);
        // Mode 1 has three stage rows and mode 2 has two, so with the help tab they show 4 and 3
        // tabs.
        ASSERT_EQ(shown.size(), tabs[i]);
        // Each stage tab, then the help tab again.
        for (size_t k = 1; k <= shown.size(); ++k) {
            // The help tab is at index 0 and already selected. With four tabs the remainder gives
            // the order 1, 2, 3, 0, so each tap really changes the selection and the help tab is
            // tested by coming back to it.
            const Ref<UIToggle>& tog = shown[k % shown.size()];
            const engine::Vector2 at = UICamera::AimPointOf(tog->gameObject());
            Ref<engine::GameObject> hit = UICamera::ObjectAt(at);
            // The hit is checked before the tap, so a tab covered by something else is reported by
            // the name of what covers it.
            EXPECT_EQ(hit ? hit->transformRef().GetPath() : "nothing", tog->transform()->GetPath());
            UICamera::Tap(at);
            rt.Frames(1, 0.05f);
            EXPECT_TRUE(tog->value()) << tog->gameObject()->name();
            // Only the last round, where k equals the number of tabs, lands on the help tab. It
            // shows the rules and hides the stage view; the earlier rounds do the opposite.
            const bool stage = k < shown.size();
            EXPECT_EQ(help.StageGo->activeSelf(), stage) << tog->gameObject()->name();
            EXPECT_EQ(help.HelpTip->activeSelf(), !stage) << tog->gameObject()->name();
        }
        m.page->gameObject()->SetActive(false);
    }
    UICamera::ResetInputState();
}

TEST_F(PvpModePagesTest, RankPanelOwnRankRowsTargetsRewardsAndVip) {
    ASSERT_NE(Open(), nullptr);
    PvpData& pvp = PvpData::Instance();
    auto* one = Page<PVP_1V1>(pad->PVP_1V1);
    ASSERT_NE(one, nullptr);
    PvpRankPanel& panel = *one->PvpRankPanel;
    // The panel prints ranks up to 50. Rank 51 lies beyond the list and 0 means no rank, and both
    // give the same text.
    for (const auto& [rank, want] : std::vector<std::pair<int, std::string>>{{50, "50"}, {51, "pvp_rank.norank"}, {0, "pvp_rank.norank"}}) {
        pvp._myPvpRankData[1] = Rank(rank, 30, "me");
        panel.Show(true, Type::PVP_1V1);
        EXPECT_EQ(panel.MyRankValue->text(), want) << rank;
    }
    // Ranks 3 and 4 sit on either side of the medal limit: rank 3 uses a sprite named after it,
    // rank 4 hides the sprite and writes the number.
    pvp._pvpRankData[1] = {Rank(3, 300, "c"), Rank(4, 200, "d")};
    panel.Show(true, Type::PVP_1V1);
    ASSERT_GE(panel._rankList.size(), 2u);
    EXPECT_TRUE(panel._rankList[0].Rank->gameObject()->activeSelf());
    EXPECT_EQ(panel._rankList[0].Rank->spriteName(), "3");
    EXPECT_FALSE(panel._rankList[1].Rank->gameObject()->activeSelf());
    EXPECT_EQ(panel._rankList[1].RankIndex->text(), "4");
    EXPECT_EQ(panel._rankList[1].Des[3]->text(), "[D06016]200");
    // Targets: a stage target, 5-5, 4-10; rows past 3 use sprite 4.
    ASSERT_GE(panel._targetList.size(), 4u);
    EXPECT_EQ(panel._targetList[0].Title->text(), "PvpStage.2");
    // The text ends in the key's own digit 1 followed by the rank, so this is "crossrank1" plus
    // "5", and the next one is "crossrank1" plus "4-10".
    EXPECT_EQ(panel._targetList[1].Title->text(), "pvp_rank.crossrank15");
    EXPECT_EQ(panel._targetList[2].Title->text(), "pvp_rank.crossrank14-10");
    EXPECT_EQ(panel._targetList[3].Rank->spriteName(), "4");
    EXPECT_EQ(PvpRankPanel::RequiredBattles(1), 10);
    EXPECT_EQ(PvpRankPanel::RequiredBattles(2), 15);
    EXPECT_EQ(PvpRankPanel::RequiredBattles(3), 20);
    // Rewards 100/200/300 at 250 merit with 100 received: 200, 300, 100.
    role.Merit = 250;
    pvp._receiveGongxunReward = {1};
    panel.Show(true, Type::PVP_1V1);
    ASSERT_EQ(panel._rewardList.size(), 3u);
    // State 0 is received, 2 can be claimed and 1 is not reached yet. With 250 merit, the 200
    // reward is open and the 300 one is not.
    EXPECT_EQ(panel._rewardList[0].State, 0);
    EXPECT_EQ(panel._rewardList[1].State, 2);
    EXPECT_EQ(panel._rewardList[2].State, 1);
    std::vector<engine::Transform*> rows;
    // Plain pointers are enough for the comparison function; the rows themselves stay owned by the
    // panel while the local list is sorted.
    for (const auto& r : panel._rewardList) rows.push_back(r.Go->transform().get());
    // SortFunc answers in three ways like a compare function, so a negative result is turned into
    // "comes before". Higher states go first, which puts the claimable row on top and the received
    // one at the bottom. The row names are their original indexes.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](engine::Transform* a, engine::Transform* b) { return panel.SortFunc(a, b) < 0; });
    EXPECT_EQ(rows[0]->gameObject()->name(), "1");
    EXPECT_EQ(rows[1]->gameObject()->name(), "2");
    EXPECT_EQ(rows[2]->gameObject()->name(), "0");
    EXPECT_TRUE(panel._rewardList[1].Funbtn->activeSelf());
    Tap(panel._rewardList[1].Funbtn);
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_RECEIVE_GONGXUN_REWARD"});
    // Field 1 holds reward id 2, the 200 merit reward, and field 2 holds 1.
    EXPECT_EQ(Hex(sent[0].second), "08 02 10 01");
    // VIP digits.
    PvpRankPanel::WarBanPlayer member(panel.TempWarBanPlayer);
    // Two digits use one sprite each: 12 becomes v1 and v2. A single digit such as 7 uses only the
    // first sprite and hides the second, so reusing a row leaves no old digit visible.
    member.SetVip(12);
    EXPECT_EQ(member.VipNum1->spriteName(), "v1");
    EXPECT_EQ(member.VipNum2->spriteName(), "v2");
    EXPECT_TRUE(member.VipNum2->gameObject()->activeSelf());
    member.SetVip(7);
    EXPECT_EQ(member.VipNum1->spriteName(), "v7");
    EXPECT_FALSE(member.VipNum2->gameObject()->activeSelf());
}

// Follows the overview page through a closed day, both edges of the open window, a running wait
// and the questions that depend on the number of plays.
TEST_F(PvpModePagesTest, MultiplayerItemsOpenDaysWindowEndsWaitsAndPlayCounts) {
    // 2026-01-06 is a Tuesday (week-day number 3); modes 1 and 2 open on 2, 4, 7 only.
    Activities("2,4,7", 9, 5, 21, 30);
    // The highest row whose NUM does not exceed the player's count gives the rank. With 1000 that
    // is row 2, since 3000 is out of reach.
    Store<T_base_duanwei>("DuanWeiContainer", "ID,TYPE,NUM\n1,1,0\n2,1,1000\n3,1,3000\n");
    TimerManager::Main().SetServerTime(common::DateTime::FromCivil(2026, 1, 6, 12, 0)->LocalToUtcMillis());
    role.OpenServiceDays = 3;
    role.RankSacred_Gold = 1000;
    role.Sacred_Gold = 77;
    ASSERT_NE(Open(), nullptr);
    auto* multi = Page<PvpMultiplayer>(pad->MultipPvp);
    ASSERT_NE(multi, nullptr);
    // Items are indexed from 0 while modes count from 1, so Item(0) is mode 1 and Item(2) is mode
    // 3.
    PvpMultipItem* one = multi->Item(0);
    PvpMultipItem* three = multi->Item(2);
    ASSERT_TRUE(one && multi->Item(1) && three);
    // Days 2, 4 and 7 become Monday, Wednesday and Saturday, written Number1, Number3 and Number6.
    // Tuesday is number 3 and not in the list, so the item shows its opening days and hides its
    // button.
    EXPECT_EQ(one->opentime->text(), "[E74444]Pvp.PvpMultipItemOpenTimecommon.Number1、common.Number3、common.Number6");
    EXPECT_FALSE(one->_isActiveTime);
    EXPECT_FALSE(one->Button->gameObject()->activeSelf());
    // OPEN_DAY 5 on day 3: two days to go, nothing else filled.
    EXPECT_EQ(three->opentime->text(), "[E74444]activeitem.openday2");
    EXPECT_EQ(multi->Rank->text(), "Pvp.PvpMultipRank_2") << "a count equal to a row's NUM reaches it";
    EXPECT_EQ(multi->SacredGold->text(), "Pvp.activeidgold77");

    // Both ends of the window count as open; a wait of mode 2 shows there, not on mode 1.
    Activities("1,2,3,4,5,6,7", 9, 5, 21, 30);
    for (auto [h, m] : {std::pair{9, 5}, std::pair{21, 30}}) {
        TimerManager::Main().SetServerTime(common::DateTime::FromCivil(2026, 1, 6, h, m)->LocalToUtcMillis());
        // Showing the page again makes the items read the new schedule and the moved clock;
        // neither change reaches them by itself here.
        multi->ShowPage(true);
        EXPECT_TRUE(one->_isActiveTime) << h;
        EXPECT_EQ(one->opentime->text(), "activeitem.opentime09:05-21:30");
        EXPECT_TRUE(one->Button->gameObject()->activeSelf());
    }
    PvpData& pvp = PvpData::Instance();
    pvp._startWait = true;
    pvp._startType = 2;
    // The wait is shared by the modes, and its type decides which item replaces its button with
    // the countdown.
    multi->UpdateMate();
    EXPECT_TRUE(multi->Item(1)->CountDownObj->activeSelf());
    EXPECT_FALSE(multi->Item(1)->Button->gameObject()->activeSelf());
    EXPECT_TRUE(one->Button->gameObject()->activeSelf());
    sent.clear();
    // While mode 2 is waiting, a click on mode 1 gives only a tip. The same click on the waiting
    // item cancels the wait and sends the clear request.
    multi->OnClickMatching(*one);
    EXPECT_EQ(tips->lastPopTip, "Pvp.PvpMultipdes1");
    EXPECT_TRUE(sent.empty());
    multi->OnClickMatching(*multi->Item(1));
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_HZJJ_CLEAR_MATE"});

    // Without a wait: 9 plays ask the first question, 10 the second; 5 on mode 3 start at once.
    pvp._startWait = false;
    const struct {
        int mode, plays;
        const char* title;
    } starts[] = {{1, 9, "Pvp.PvpMultipdes2"}, {1, 10, "Pvp.PvpMultipdes3"}, {3, 5, nullptr}};
    for (const auto& c : starts) {
        // Modes 1 and 3 count their plays in separate fields. The one not under test is set to 0,
        // so it cannot influence which question is asked.
        role.pvp2v2MultiplayerTimes = c.mode == 1 ? c.plays : 0;
        role.pvp4v4ChangeMultiplayerTimes = c.mode == 3 ? c.plays : 0;
        // Hides the dialog and clears its text between cases, so a question left from the previous
        // case cannot satisfy the checks of the next one.
        tips->ToolDialogTip->gameObject()->SetActive(false);
        tips->ToolDialogTip->tempUrl.clear();
        sent.clear();
        multi->SendMsg(false, c.mode);
        if (c.title) {
            EXPECT_TRUE(tips->ToolDialogTip->gameObject()->activeInHierarchy()) << c.plays;
            EXPECT_EQ(tips->ToolDialogTip->tempUrl, c.title);
            EXPECT_TRUE(sent.empty()) << c.plays;  // nothing before the confirmation
            // Confirming sends the request held back until now. Mode 1 and mode 3 use different
            // messages, as the two branches show.
            tips->ToolDialogTip->OnClickSure();
            EXPECT_EQ(SentNames(), std::vector<std::string>{"C_HUNDUN_MATE"}) << c.plays;
        } else {
            EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeInHierarchy()) << c.plays;
            EXPECT_EQ(SentNames(), std::vector<std::string>{"C_RYJJ_MATE"}) << c.plays;
        }
    }
    // Declining the question sends nothing.
    role.pvp2v2MultiplayerTimes = 9;
    sent.clear();
    multi->SendMsg(false, 1);
    // The cancel button must drop the pending request: with 9 plays the question is up again, and
    // the list stays empty afterwards.
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(sent.empty());
    // Below the first rank row the rank text is empty.
    role.RankSacred_Gold = -1;
    // The first row starts at NUM 0, so -1 matches no row. The refresh has to clear the label,
    // which still held the rank from before.
    multi->SetData();
    EXPECT_EQ(multi->Rank->text(), "");
}

}  // namespace
