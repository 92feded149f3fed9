// The login gift panel from its packaged template over small welfare tables: its bound paths,
// the rows with their taken marks, the selection and the column's scroll, the receive request
// and the reward pop-up of its reply; the welfare page frame run by a test page; the reward and
// offline tips of the welfare data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../features_welfare/WelfareFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameEvents.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "protocol/proto/daily_activity.pb.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "features/welfare/panels/LoginGiftItem.h"
#include "features/welfare/panels/Pad_LoginGift.h"
#include "features/welfare/panels/Pad_Offline.h"
#include "features/welfare/panels/WellfareDailyTicket.h"
#include "features/welfare/panels/WellfarePage.h"
#include "features/welfare/panels/WellfareRegister.h"
#include "features/welfare/panels/WellfareLogin.h"
#include "features/welfare/panels/UpgradePacksItem.h"
#include "features/welfare/panels/ChargeRankPanel.h"
#include "features/haoli/pages/TempChargeRank.h"
#include "protocol/proto/rank.pb.h"
#include "features/welfare/panels/Pad_NewWellFare.h"
#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/FillSlot.h"
#include "features/welfare/panels/WellfareLevelGift.h"
#include "features/welfare/panels/WellfareOnLine.h"
#include "features/welfare/panels/WellfareResource.h"
#include "features/welfare/panels/Pad_WelFare.h"
#include "features/welfare/panels/WelFareRows.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/panels/WellfareFeedBack.h"
#include "features/welfare/panels/FreeBack.h"
#include "features/welfare/FeedBackQuestion.h"
#include "ui/FeaturePadCalls.h"
#include "uikit/UIInput.h"
#include "uikit/UIPlayTween.h"
#include "uikit/TweenScale.h"
#include "ui/tips/UIToolDialogTip.h"
#include <any>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include "engine/Paths.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "platform/panel/Pad_SystemSet.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/Runtime.h"
#include "engine/web/WebRequest.h"
#include <algorithm>
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIToggle.h"
#include "features/bag/BagPacks.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/OlAwardData.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UISpriteAnimation.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

// A page of the frame: two requests of one texture and one of another, and what ran when.
class WellfareTestPage : public WellfarePage {
public:
    // Unset until a test assigns real widgets. PageTextures passes them on as they are, so the
    // tests create both before they call LoadResource.
    engine::Ref<UITexture> A, B;
    std::vector<std::string> steps;
    // -1 means InitGameObject has not run. Afterwards it holds 0 or 1 for the value of IsDone at
    // that moment, so set-up that comes before the textures leaves 0.
    int texturesAtInit = -1;

protected:
    // The wf_a entry appears twice for the same widget on purpose: the frame then has to count 2
    // for that name and 1 for wf_b, which tells a count of requests from a count of distinct
    // names.
    std::vector<PageTexture> PageTextures() override { return {{A, "wf_a", false}, {A, "wf_a", false}, {B, "wf_b", true}}; }
    void InitGameObject() override {
        steps.push_back("init");
        texturesAtInit = IsDone ? 1 : 0;
    }
    // Adds one entry per run, so a page opened twice leaves two "open" steps behind a single
    // "init".
    void OpenStep() override { steps.push_back("open"); }
};
CORV_TYPE(WellfareTestPage, PageBase, Field("A", &WellfareTestPage::A), Field("B", &WellfareTestPage::B));

namespace {

using engine::Ref;
using welfaretest::Utc;

// Runs the welfare panels in one UI runtime with the welfare tables beside it. The UI fixture is
// the base class and the welfare fixture a member, so gtest drives the first and SetUp and
// TearDown have to drive the second by hand.
class WelfarePanels : public uitest::UiFixture {
protected:
    // A welfare fixture held as a plain member instead of being run by gtest. The using lines make
    // the named members public here, so tests can reach award, role and sent through tables.
    struct Tables : welfaretest::WelfareFixture {
        // testing::Test declares TestBody pure virtual; without this empty body the struct would
        // be abstract and could not be a member.
        void TestBody() override {}
        using WelfareFixture::award;
        using WelfareFixture::ownRuntime;
        using WelfareFixture::Frame;
        using WelfareFixture::role;
        using WelfareFixture::sent;
        using WelfareFixture::SetUp;
        using WelfareFixture::TearDown;
    };
    void SetUp() override {
        // The base comes first because it brings up the runtime rt that the next line and the
        // tables depend on.
        UiFixture::SetUp();
        // Gives the runtime's clock the zone the welfare fixture is written for, so hours set with
        // Utc fall into the intended local windows and calendar days.
        rt.clock().SetTimeZoneOffsetSeconds(welfaretest::kZone);
        // Has to be cleared before tables.SetUp: the UI fixture already owns a runtime, and the
        // tables are to join it instead of starting their own.
        tables.ownRuntime = false;
        tables.SetUp();
        // Four login gifts with the ids 1 to 4 and the reward ids 101 to 104. FRONT_ID links them:
        // gift 2 names gift 1, gift 3 names gift 2, while gifts 1 and 4 name 0.
        config_tables_test::Store<T_base_login_reward>(
            "LoginGiftContainer",
            "REWARD_ID,COMMON_REWARD_ID,TITLE,DESC,ICON,CAREER,SEX,STYLE,FRONT_ID,IS_ARTIFACT,DES_PIC_NAME\n"
            "1,101,day1,d1,icon_1001,0,2,0,0,2,\n2,102,day2,d2,icon_1002,0,2,0,1,2,\n3,103,day3,d3,icon_1003,0,2,0,2,2,\n"
            "4,104,lv,d4,icon_1007,0,2,0,0,2,\n");
        // Read again after the store, so the gift data is built from the four rows above and not
        // from what was loaded earlier.
        Gifts().InitLoginGiftData();
    }
    // Reverse of SetUp: the tables go down while the runtime they joined still exists.
    void TearDown() override {
        tables.TearDown();
        UiFixture::TearDown();
    }
    // The lookup result is dereferenced without a test, so the data object must be registered
    // under exactly this key. Returning a reference lets the tests change the same object the
    // panel reads.
    static Pad_LoginGiftData& Gifts() { return *PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); }

    // Brings up the tip manager from its source template. SetUp does not do this, so a test that
    // reads lastPopTip or Shown calls it first. The ASSERT lines leave only this helper when they
    // fail; the test itself goes on.
    void LoadTips() {
        // The source folder comes from the environment; without the variable the template is
        // looked up under the current directory.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        // One frame lets the freshly activated manager start before a test uses it.
        rt.Frames(1);
    }
    // The panel T from its packaged template, through its opener.
    template <class T = Pad_LoginGift>
    T* Open(const std::string& name = "Pad_LoginGift", const std::string& opener = "ShowPad_LogiGift") {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // EXPECT with an explicit return, since gtest's ASSERT macros need a function returning
        // void. Callers check the returned pointer themselves.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Puts the packaged template where the opener looks for it. Overwriting is allowed because
        // a test may open the same panel twice, as the older welfare panel's test does.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts just before the opener, so the scan below sees the messages of this
        // opening and not those of the fixture's set-up.
        engine::LogCapture cap;
        ui->RunOpener(opener, true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        // Any error logged while opening fails the test, even if the panel appears. Messages that
        // mention ModelShow are let through.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("ModelShow") == std::string::npos)
                ADD_FAILURE() << l.message;
        // The opener returns nothing that is used here, so the panel is found by its name under
        // the UI parent; a missing node and a missing component both end as nullptr.
        Ref<engine::Transform> node = ui->UIParent->Find(name);
        T* pad = node ? node->gameObject()->GetComponent<T>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Names a bound component by its place below root, so a test can compare bindings as text. An
    // unbound reference gives "<unset>", which differs from the empty path of root itself.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        // Climbs from the component to root and puts each parent's name in front: for the gift
        // grid it goes "Grid", then "Column/Grid", and stops at root without adding root's name.
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Lists the rows in the iteration order of _dicLoginItem. Tests rely on that order when they
    // take rows[0] for gift 1 and rows[1] for gift 2.
    static std::vector<Ref<LoginGiftItem>> Rows(const Pad_LoginGift& pad) {
        std::vector<Ref<LoginGiftItem>> rows;
        for (const auto& [id, row] : pad._dicLoginItem) rows.push_back(row);
        return rows;
    }

    // The reward tip's cells: item id and count.
    std::vector<std::pair<int32_t, int32_t>> Shown() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        // Without LoadTips, or with the reward tip not there, the list is empty rather than a
        // crash, so callers should check that it is not empty before indexing.
        if (!tips || !tips->ToolShowReward) return out;
        for (const Ref<GuiBagItem>& c : tips->ToolShowReward->Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(false))
            if (c->bagItem()) out.emplace_back(c->bagItem()->ItemId, c->bagItem()->Num);
        return out;
    }

    // A welfare hall page from its template as it ships, loaded through its frame (textures
    // written first) in a test host that records the hall's messages.
    template <class P>
    Ref<P> Page(const std::string& name, const std::vector<std::string>& textures) {
        // The textures must exist before LoadResource: the frame finishes when they have arrived,
        // and a name that was not written keeps the page from getting done.
        for (const std::string& t : textures) WriteTexture(t);
        const char* src = std::getenv("CORV_SOURCE_DIR");
        // Taken from the source tree, unlike Open, which copies the packaged file and goes through
        // an opener.
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                        ("src/features/welfare/panels/ui/Pad_NewWellFare/" + name + ".json"));
        EXPECT_TRUE(t);
        if (!t) return {};
        Ref<engine::GameObject> go = t->Instantiate();
        go->transform()->SetParent(ui->UIParent, false);
        go->SetActive(true);
        Ref<P> page = go->GetComponent<P>();
        EXPECT_TRUE(page);
        if (!page) return {};
        // The messages the hall would listen to. The host takes its place here, so host.ids
        // afterwards tells which open message a page sent.
        static constexpr uint16_t kHall[] = {40021, 40025, 40028, 40031, 40034, 40035, 40037};
        CorvEventFrame::UIBase::RegistSelf(&host, kHall);
        // Stands in for the hall's own action after loading. The lambda holds its own Ref, so the
        // page stays alive until the action has run.
        page->LoadResource([p = page] { p->SendOpenMsg(); });
        // Loading needs a number of frames that is not fixed; the limit of 20 turns a page that
        // does not finish into the failure below instead of an endless loop.
        for (int i = 0; i < 20 && !page->IsDone; ++i) rt.Frames(1);
        // The host listens during loading only, so messages sent later in the test do not add to
        // host.ids.
        CorvEventFrame::UIBase::UnRegistSelf(&host, kHall);
        EXPECT_TRUE(page->IsDone) << name;
        return page;
    }

    Tables tables;
    uitest::MsgRecorder host;
    // tipsGo and tips stay null in tests that do not call LoadTips.
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
};

// Guards the template against renamed or moved nodes: each bound field is turned into its path and
// compared, so a broken binding shows as "<unset>" or as a different path in the failure text.
TEST_F(WelfarePanels, TheTemplateBindsWhatThePanelReads) {
    Pad_LoginGift* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    const std::vector<std::pair<std::string, std::string>> paths = {
        {PathOf(pad->grid, root), "Column/Grid"},
        {PathOf(pad->panel, root), "Column"},
        {PathOf(pad->receiveBtn, root), "Detail/ReceiveBtn"},
        {PathOf(pad->modelParent, root), "Detail/ModelParent"},
        {PathOf(pad->desPic, root), "Detail/DesPic"},
        {PathOf(pad->GiftBagPanel, root), "Detail/GiftBagPanel"},
        {PathOf(pad->LoginGiftItem, root), "RowTemplate"},
        {PathOf(pad->shenQiGo, root), "ShenQi"},
        {PathOf(pad->shenQiBtn, root), "ShenQiBtn"},
        {PathOf(pad->jieFengBtn, root), "ShenQi/JieFengBtn"},
        {PathOf(pad->residue, root), "ShenQi/Residue"},
        {PathOf(pad->vipTips, root), "ShenQi/VipTips"},
        {PathOf(pad->attri, root), "ShenQi/Attri"},
    };
    // The whole table is compared with EXPECT, so one run lists all the wrong bindings together.
    for (const auto& [got, want] : paths) EXPECT_EQ(got, want);
    // The sizes are asserted before the elements are read, since a short list would otherwise be
    // indexed past its end.
    ASSERT_EQ(pad->rightTitleDes.size(), 2u);
    EXPECT_EQ(PathOf(pad->rightTitleDes[1], root), "Detail/Title1");
    ASSERT_EQ(pad->GiftBagItem.size(), 4u);
    EXPECT_EQ(PathOf(pad->GiftBagItem[3], root), "Detail/GiftBagPanel/3");
    ASSERT_EQ(pad->labels.size(), 3u);
    // The caption is the text key itself, as these tests load no real language table for it.
    EXPECT_EQ(pad->labels[0]->text(), "login_gift.uilable_0");
    const Ref<LoginGiftItem>& row = pad->LoginGiftItem;
    EXPECT_EQ(PathOf(row->icon, root), "RowTemplate/Icon");
    EXPECT_EQ(PathOf(row->flag, root), "RowTemplate/Flag");
    EXPECT_EQ(PathOf(row->selectFlag, root), "RowTemplate/SelectFlag");
    EXPECT_EQ(PathOf(row->red, root), "RowTemplate/Red");
    EXPECT_EQ(PathOf(row->selfBtn, root), "RowTemplate");
    // The row template stays switched off; the visible rows are made from it.
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(WelfarePanels, TheFirstOpenGiftIsSelectedAndItsReplyShowsTheReward) {
    LoadTips();
    // Login day 2 with gift 101 taken leaves gift 2 as the first one open, which is what the
    // selection and the scroll below depend on. Both are set before Open because the panel draws
    // from them as it opens.
    tables.role.LoginDay = 2;
    Gifts().UpdateHaveReceiveList({101}, false);
    Pad_LoginGift* pad = Open();
    ASSERT_NE(pad, nullptr);
    const std::vector<Ref<LoginGiftItem>> rows = Rows(*pad);
    // Asserted before the indexing below; the table has four gifts, so there are four rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->flag->activeSelf()) << "gift 1 taken";
    EXPECT_TRUE(rows[1]->red->activeSelf());
    EXPECT_EQ(pad->currSelect.get(), rows[1].get()) << "the gift with the red dot";
    EXPECT_TRUE(rows[1]->selectFlag->activeSelf());
    EXPECT_TRUE(pad->receiveBtn->isEnabled());
    // One taken gift moves the clip by one row of 90 units; the sign is negative because the
    // column scrolls downwards.
    EXPECT_EQ(pad->panel->clipOffset().y, -90.0f) << "the taken gift scrolls out of the top";

    // Opening may send requests of its own, so the list is emptied to leave the click's request
    // alone.
    tables.sent.clear();
    pad->OnClickReceiveBtn();
    ASSERT_EQ(tables.sent.size(), 1u);
    // The first four bytes are the big-endian length of the rest: four id bytes and two payload
    // bytes make 6. In the payload, 0x08 is protobuf's tag for field 1 as a varint, and 0x66 is
    // 102, the selected gift's reward id.
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2C, 0xEF, 0x08, 0x66}));

    // The reply carries the taken list as a whole, so 101 is in it again next to the newly granted
    // 102.
    Com::Message::S_GET_LOGIN_REWARD_BYID reply;
    reply.add_hasawarded(101);
    reply.add_hasawarded(102);
    Gifts().ReceiveLoginRewardHandler(reply);
    rt.Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int32_t, int32_t>>{{1001, 10}, {1006, 1}}));
    EXPECT_TRUE(rows[1]->flag->activeSelf()) << "gift 2 now taken";
}

TEST_F(WelfarePanels, TheColumnScrollsToTheFirstOpenGift) {
    // Nine gifts, enough to be longer than the visible column, so that both the scroll and its
    // limit can be seen. Gift i uses reward id 800 + i.
    std::string csv = "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX,STYLE,FRONT_ID,IS_ARTIFACT\n";
    std::string rewards = welfaretest::kRewardHeader;
    for (int i = 1; i <= 9; ++i) {
        csv += std::to_string(i) + "," + std::to_string(800 + i) + ",0,2,0,0,2\n";
        rewards += std::to_string(800 + i) + ",123," + std::to_string(i) + ",,\"1,1001,1\",0,,0,,0,0,0\n";
    }
    // The rewards are stored before the gifts and both before InitLoginGiftData, which builds its
    // data from the two tables.
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    config_tables_test::Store<T_base_login_reward>("LoginGiftContainer", csv);
    Gifts().InitLoginGiftData();
    Gifts().UpdateHaveReceiveList({801, 802, 803}, false);
    Pad_LoginGift* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Three taken gifts of 90 units each give 270. The panel's own position moves by the same
    // amount the other way, so the clipped window stays in place while the rows pass through it.
    EXPECT_EQ(pad->panel->clipOffset().y, -270.0f);
    EXPECT_EQ(pad->panel->transform()->localPosition().x, 21.0f);
    EXPECT_EQ(pad->panel->transform()->localPosition().y, 270.0f);
    Gifts().UpdateHaveReceiveList({804, 805, 806, 807}, false);
    // The new taken list does not redraw the panel in this test; the update is called by hand.
    pad->UpdateLoginGiftUI();
    // Seven taken gifts would give 630, yet the offset stops at 6 × 90 = 540: the scroll is capped
    // near the end of the nine rows, so the column does not run empty.
    EXPECT_EQ(pad->panel->clipOffset().y, -540.0f) << "seven taken scroll six rows";
}

TEST_F(WelfarePanels, TheOfflinePanelDrawsTheReportAndTellsItsClosing) {
    Pad_Offline* pad = Open<Pad_Offline>("Pad_OffLine", "ShowPad_Offline");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    EXPECT_EQ(PathOf(pad->RightLab0, root), "RightLab0");
    EXPECT_EQ(PathOf(pad->Prefab, root), "CellTemplate");
    EXPECT_EQ(PathOf(pad->UiGrid, root), "Items");
    EXPECT_EQ(PathOf(pad->CloseBtn, root), "CloseBtn");
    EXPECT_EQ(pad->LeftLab0->text(), "[407FDC]Wellfare.OfflineLeftTm");

    // Known role values for the two time labels: nothing left, and 3599 seconds used, one short of
    // an hour.
    tables.role.OfflineTime = 0;
    tables.role.useOffineTm = 3599;
    Com::Message::S_OFFLINE_INFO report;
    // The report carries pairs of item and amount. Key 2 is the one that ends up as the experience
    // in RightLab2, while 1001 is an ordinary item.
    report.set_type(3);
    for (const auto& [k, v] : std::vector<std::pair<int32_t, int32_t>>{{2, 500}, {1001, 30}}) {
        auto* e = report.add_offlineitemmap();
        e->set_key(k);
        e->set_value(v);
    }
    // The report goes in through the welfare data, not the panel, so this also checks that the
    // open panel is told of it.
    PadDataManager::Get<Pad_WelFareData>("WelfareData")->GetOfflineRes(report);
    // Zero seconds takes a branch of its own and reads as "0" plus the minute text, whereas other
    // times go through FormatTotalDay2.
    EXPECT_EQ(pad->RightLab0->text(), "[198F4E]0common.Min") << "no time left";
    EXPECT_EQ(pad->RightLab1->text(), "[198F4E]" + UIUtility::FormatTotalDay2(3599));
    EXPECT_EQ(pad->RightLab2->text(), "[198F4E]500");
    const std::vector<Ref<GuiBagItem>> cells = pad->Parent->GetComponentsInChildren<GuiBagItem>(false);
    EXPECT_EQ(cells.size(), 2u) << "the experience pair gets a cell too";

    // The preview: an hour left, a counted time beyond one day clamped, 10500 experience and
    // eleven cells; it sends nothing.
    tables.sent.clear();
    pad->ShowTextShow();
    // The role keeps the full 724515 seconds; the limit applies to the label alone, which shows
    // 72000 seconds, that is 20 hours.
    EXPECT_EQ(tables.role.useOffineTm, 724515);
    EXPECT_EQ(tables.role.OfflineTime, 3600);
    EXPECT_EQ(pad->RightLab0->text(), "[198F4E]" + UIUtility::FormatTotalDay2(3600));
    EXPECT_EQ(pad->RightLab1->text(), "[198F4E]" + UIUtility::FormatTotalDay2(72000));
    EXPECT_EQ(pad->RightLab2->text(), "[198F4E]10500");
    EXPECT_EQ(pad->Parent->GetComponentsInChildren<GuiBagItem>(false).size(), 11u);
    EXPECT_TRUE(tables.sent.empty());

    pad->OnClickClose();
    // Closing sends one request with a two-byte payload: field 1 with the value 4.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0D, 0xEE, 0x08, 0x04}}));
}

TEST_F(WelfarePanels, TheFrameLoadsOnceAndOpensWhenEveryTextureArrived) {
    WriteTexture("wf_a");
    WriteTexture("wf_b");
    std::vector<bool> childLogo;
    // Kept in a variable because the same callback object is needed again to remove the listener.
    // It captures a local by reference, so it has to be removed before the test ends.
    auto listener = GameCallBack<bool>([&childLogo](bool v) { childLogo.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    Ref<engine::GameObject> go = engine::GameObject::Create("Page", ui->UIParent);
    Ref<WellfareTestPage> page = go->AddComponent<WellfareTestPage>();
    // The widgets are created and assigned before LoadResource, as the page's texture list is
    // built from these two fields.
    page->A = engine::GameObject::Create("A", go->transform())->AddComponent<UITexture>();
    page->B = engine::GameObject::Create("B", go->transform())->AddComponent<UITexture>();
    int opened = 0;
    // The call returns before the textures are there. The action counts itself and then sends the
    // open message, so "opened" and the "open" steps can be compared later.
    page->LoadResource([&] {
        ++opened;
        page->SendOpenMsg();
    });
    EXPECT_EQ(page->steps, (std::vector<std::string>{"init"})) << "set up at once, before any texture";
    // Zero shows that IsDone was still false inside InitGameObject; -1 would mean the step had not
    // run.
    EXPECT_EQ(page->texturesAtInit, 0);
    for (int i = 0; i < 20 && !page->IsDone; ++i) rt.Frames(1);
    ASSERT_TRUE(page->IsDone);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(page->TextureList.at("wf_a"), 2) << "a name requested twice counts two";
    EXPECT_EQ(page->TextureList.at("wf_b"), 1);
    // The loading mark goes up once and down once for the whole page, not once per texture.
    EXPECT_EQ(childLogo, (std::vector<bool>{true, false}));
    // Second load of a page that is done: the action runs inside the call, so no frames are pumped
    // before the checks.
    page->LoadResource([&] {
        ++opened;
        page->SendOpenMsg();
    });
    EXPECT_EQ(opened, 2) << "a loaded page opens at once";
    EXPECT_EQ(page->TextureList.at("wf_a"), 2) << "without a texture request";
    EXPECT_EQ(childLogo.size(), 2u) << "and without the loading mark";
    // Set-up is not repeated: one "init" is followed by one "open" for each of the two loads.
    EXPECT_EQ(page->steps, (std::vector<std::string>{"init", "open", "open"}));
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
}

// A page destroyed while its textures are still on their way takes its loading mark down;
// its action never runs.
TEST_F(WelfarePanels, APageGoneWhileLoadingTakesItsLoadingMarkDown) {
    std::vector<bool> childLogo;
    auto listener = GameCallBack<bool>([&childLogo](bool v) { childLogo.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    Ref<engine::GameObject> go = engine::GameObject::Create("Page", ui->UIParent);
    Ref<WellfareTestPage> page = go->AddComponent<WellfareTestPage>();
    page->A = engine::GameObject::Create("A", go->transform())->AddComponent<UITexture>();
    page->B = engine::GameObject::Create("B", go->transform())->AddComponent<UITexture>();
    int opened = 0;
    page->LoadResource([&] { ++opened; });  // no such textures written: they never arrive
    // Destroyed at once, with the page still holding its loading mark; the mark would stay on the
    // screen if the page did not take it down as it goes.
    engine::DestroyImmediate(go);
    // A few more frames give a late callback the chance to run, so that the zero below means the
    // action was dropped and not merely delayed.
    rt.Frames(3);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    EXPECT_EQ(childLogo, (std::vector<bool>{true, false}));
    EXPECT_EQ(opened, 0);
}

// Does by hand what Page does, because the server time and the reward state have to be set between
// loading the template and creating the page.
TEST_F(WelfarePanels, TheDailyTicketPageFollowsTheWindows) {
    LoadTips();
    for (const char* t : {"menpiao", "treebg", "meirikeling", "jidelingqu"}) WriteTexture(t);
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/welfare/panels/ui/Pad_NewWellFare/DailyTicket.json");
    ASSERT_TRUE(t);
    Pad_WelFareData& welfare = *PadDataManager::Get<Pad_WelFareData>("WelfareData");
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 12));  // between the two windows
    // Refreshes the ticket state for the time just set, so the page starts from "between the
    // windows".
    welfare.UpdateReceiveReward("");
    Ref<engine::GameObject> go = t->Instantiate();
    go->transform()->SetParent(ui->UIParent, false);
    go->SetActive(true);
    Ref<WellfareDailyTicket> page = go->GetComponent<WellfareDailyTicket>();
    ASSERT_TRUE(page);
    EXPECT_EQ(PathOf(page->tempBagitem, go), "TempBagItem");
    ASSERT_EQ(page->DesLab.size(), 5u);
    EXPECT_EQ(PathOf(page->DesLab[4], go), "FunBtn/Label");
    uitest::MsgRecorder host;
    // A single message is listened for here, the one this page sends when it opens; it is checked
    // once loading is done.
    static constexpr uint16_t kOpen[] = {40037};
    CorvEventFrame::UIBase::RegistSelf(&host, kOpen);
    page->LoadResource([p = page] { p->SendOpenMsg(); });
    for (int i = 0; i < 20 && !page->IsDone; ++i) rt.Frames(1);
    CorvEventFrame::UIBase::UnRegistSelf(&host, kOpen);
    EXPECT_TRUE(page->IsDone);
    EXPECT_EQ(host.ids, (std::vector<uint16_t>{40037}));
    EXPECT_EQ(page->DesLab[0]->text(), "Wellfare.des1");

    // Between the windows: the next window's reward (702: two of 1001), a normal button, "NotTime".
    page->SetCost();
    page->UpdateFunBtn();
    EXPECT_EQ(page->Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(false).size(), 1u)
        << "one cell for the one record of window 702's reward";
    tables.sent.clear();
    // The button looks normal between the windows, so the refusal has to come from the click
    // itself: a tip appears and no request goes out.
    page->OnClickFunBtn();
    EXPECT_EQ(tips->lastPopTip, "Wellfare.NotTime");
    EXPECT_TRUE(tables.sent.empty());

    // Inside the evening window: the request; its reply greys the button.
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 20, 30));
    page->UpdateFunBtn();
    EXPECT_EQ(page->DesLab[4]->text(), "Wellfare.des5");
    page->OnClickFunBtn();
    // A length of 4 covers just the id bytes: this request has no payload.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x26, 0xB5}}));
    Com::Message::S_RECEIVE_DAILY_TICKET got;
    // 702 is the reward of the window now open, so the reply marks this very window as received.
    got.set_rewardid(702);
    welfare.HandleReceiveDailyTicket(got);
    page->UpdateFunBtn();
    EXPECT_TRUE(ExtensionMethods::isGray(page->FunBtn));
    EXPECT_EQ(page->DesLab[4]->text(), "Wellfare.HaveReceive");
    // A second click after the reward is received shows a different tip from the early one, and
    // the count of one sent request does not grow.
    page->OnClickFunBtn();
    EXPECT_EQ(tips->lastPopTip, "Wellfare.HaveReceiveLab");
    EXPECT_EQ(tables.sent.size(), 1u);
}

// Checks two calculations of the tips: when the online reward is doubled, and how offline seconds
// become hours.
TEST_F(WelfarePanels, TipsDoubleAndRoundAsTheRowsSay) {
    LoadTips();
    AwardData& award = *tables.award;
    Com::Message::S_GET_RECEIVED_ONLINE_TIME state;
    // An empty state is processed first, so no online gift counts as received when the tips are
    // asked for.
    award.OnlineGiftStateRes(state);
    struct Case {
        int vip;
        int32_t gift;  // 1402: 60 minutes, 1403: 59 minutes
        int32_t firstNum;
    };
    // VIP 6 with the 60-minute gift doubles 6 to 12. Lowering the VIP level to 5 or the gift to 59
    // minutes leaves the plain amount, so both limits are met exactly at the first case.
    const Case cases[] = {{6, 1402, 12}, {5, 1402, 6}, {6, 1403, 3}};
    for (const Case& c : cases) {
        tables.role.viplvl = c.vip;
        award.OnlineGiftAwardUITips(c.gift);
        const std::vector<std::pair<int32_t, int32_t>> shown = Shown();
        ASSERT_FALSE(shown.empty()) << c.vip << " " << c.gift;
        EXPECT_EQ(shown[0].second, c.firstNum) << c.vip << " " << c.gift;
    }
    // Hours are rounded to the nearest: 5399 s is just under 1.5 hours and gives 1, while 5400 s
    // is exactly 1.5 and gives 2.
    for (const auto& [seconds, hours] : std::vector<std::pair<int32_t, std::string>>{{5399, "1"}, {5400, "2"}}) {
        Com::Message::S_OFFLINE_INFO report;
        report.set_type(1);
        report.set_offlinetime(seconds);
        PadDataManager::Get<Pad_WelFareData>("WelfareData")->GetOfflineRes(report);
        EXPECT_EQ(tips->lastPopTip, "common.AddOfflineTm " + hours) << seconds;
    }
}

TEST_F(WelfarePanels, TheSignInPageShowsTheMonthTheClaimableDayAndSignsWithinTheMonth) {
    LoadTips();
    std::string rewards = welfaretest::kRewardHeader;
    // One daily reward for each possible day of a month, ids 3001 to 3031, so day d is found at
    // 3000 + d.
    for (int d = 1; d <= 31; ++d) rewards += std::to_string(3000 + d) + ",3," + std::to_string(d) + ",,\"1,1001,1\",0,,0,,0,0,0\n";
    // Two further records with the thresholds 2 and 5 for the lower row of the page, which counts
    // signed days instead of calendar days.
    rewards += "1601,16,2,,\"1,1001,5\",0,,0,,0,0,0\n1602,16,5,,\"1,1003,1\",0,,0,,0,0,0\n";
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    Ref<WellfareRegister> page = Page<WellfareRegister>("Register", {"registerart", "qiandao", "welfarehuawen"});
    ASSERT_TRUE(page);
    const Ref<engine::GameObject> root = page->gameObject();
    EXPECT_EQ(PathOf(page->UpAwdGrid, root), "UpScrollView/UpAwdGrid");
    EXPECT_EQ(PathOf(page->RegisterRed, root), "RegisterBtn/Red");
    ASSERT_EQ(page->_awdBagitems.size(), 31u);
    EXPECT_EQ(PathOf(page->_awdTitleLab[0], root), "UpScrollView/UpAwdGrid/0/Title/Label");
    EXPECT_EQ(PathOf(page->_awdGreyObj[30], root), "UpScrollView/UpAwdGrid/30/Grey");
    ASSERT_EQ(page->_downGetBtns.size(), 5u);
    EXPECT_EQ(PathOf(page->_downGetBtns[0], root), "DownScrollView/DownAwdGrid/0/GetBtn");
    EXPECT_EQ(PathOf(page->_downCanGetLabs[0], root), "DownScrollView/DownAwdGrid/0/CanGetLab");
    EXPECT_EQ(PathOf(page->_downDoublelabs[0], root), "DownScrollView/DownAwdGrid/0/Double/Label");
    EXPECT_EQ(page->ResgistrtLab->text(), "Wellfare.Reg");
    // The frame's open step asks for the sign-in info.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x25, 0x1D}}));

    // One month with its expected digits: the second sprite is in use for every month, the first
    // one just from October on.
    struct MonthCase {
        int month;
        bool twoDigits;
        std::string second;
        engine::Vector3 at;
    };
    // Both ends of each group are here. Month 10 becomes "1" and "0"; month 9 has a single digit,
    // drawn by the second sprite at the place for a lone digit.
    const MonthCase months[] = {{10, true, "0", WellfareConst::DOUBLE_MONTH_POS},
                                {12, true, "2", WellfareConst::DOUBLE_MONTH_POS},
                                {9, false, "9", WellfareConst::SIMPLE_MONTH_POS},
                                {1, false, "1", WellfareConst::SIMPLE_MONTH_POS}};
    for (const MonthCase& c : months) {
        TimerManager::Main().SetServerTime(Utc(2027, c.month, 14, 9));
        page->SetMonth();
        EXPECT_EQ(page->MonthSp->gameObject()->activeSelf(), c.twoDigits) << c.month;
        // Checked for two-digit months alone: with one digit the first sprite is hidden and its
        // picture does not matter.
        if (c.twoDigits) EXPECT_EQ(page->MonthSp->spriteName(), "1") << c.month;
        EXPECT_EQ(page->MonthSp2->spriteName(), c.second) << c.month;
        EXPECT_EQ(page->MonthSp2->transform()->localPosition(), c.at) << c.month;
    }

    // Five days signed (the last yesterday), the rewards of days 1 to 4 taken.
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 9));
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    // Bit 0 is day 1: 0b11111 marks days 1 to 5 as signed, and 0b1111 marks the rewards of days 1
    // to 4 as taken, which leaves day 5 signed and unclaimed.
    info.set_sign(0b11111);
    info.set_reward(0b1111);
    // The server reports seconds, while Utc gives milliseconds, hence the division by 1000. The
    // date is the day before the server time set above, so today can still be signed.
    info.set_signtime(int32_t((Utc(2027, 3, 13, 9)) / 1000));
    tables.award->HallSignInfoResult(info);
    page->ShowPage(true);
    // The page is handed pointers into the award data, rewards first and signs second, so both
    // lists must stay alive while it draws.
    page->SetSetRegiterData(&tables.award->signReward, tables.award->signInfoList.get());
    EXPECT_EQ(page->TitleLab->text(), "Wellfare.MonthRegDay");
    for (size_t i = 0; i < 8; ++i) {
        const Ref<GuiBagItem>& cell = page->_awdBagitems[i];
        EXPECT_EQ(page->_awdGreyObj[i]->activeSelf(), i < 4) << "taken mark of day " << i + 1;
        // The effect object can be on with another animation, so the claim highlight is told by
        // the active state and the name prefix together.
        const bool lit = cell->Eff->gameObject()->activeSelf() && cell->Eff->namePrefix() == "0000";
        EXPECT_EQ(lit, i == 4) << "highlight of day " << i + 1;
    }
    EXPECT_TRUE(page->RegisterBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->GreyRegisterBtn->activeSelf());
    tables.sent.clear();
    // Index 5 is day 6, not signed yet, and index 3 is day 4, already taken; both clicks must stay
    // silent.
    page->_awdBagitems[5]->OnClickItem();
    page->_awdBagitems[3]->OnClickItem();
    EXPECT_TRUE(tables.sent.empty()) << "only the signed, untaken day claims";
    page->_awdBagitems[4]->OnClickItem();
    // Field 1 carries the day itself, counted from 1: index 4 is sent as 0x05.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x23, 0x08, 0x05}}));

    // Signing asks for the next day, never one beyond the month; the month's last day still signs.
    BagPacks::Instance().bagOpenCount(20);
    struct SignCase {
        int signedDays;
        std::vector<uint8_t> want;  // empty: nothing sent
    };
    // Five signed days ask for day 6. Thirty ask for 0x1F, which is 31 and still exists in this
    // month. Thirty-one leave no day to ask for, and the click sends nothing.
    const SignCase signs[] = {{5, {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x1F, 0x08, 0x06}},
                              {30, {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x1F, 0x08, 0x1F}},
                              {31, {}}};
    for (const SignCase& c : signs) {
        // Builds a state in which the first signedDays days are signed, without going through a
        // server message; Dt is the length of the month the request is checked against.
        tables.award->signInfoList = std::make_shared<AwardData::IntList>(size_t(c.signedDays), 1);
        tables.award->Day = c.signedDays;
        tables.award->Dt = 31;
        tables.award->CanSign = true;
        tables.sent.clear();
        page->OnClickRegister();
        if (c.want.empty()) EXPECT_TRUE(tables.sent.empty()) << c.signedDays;
        else EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{c.want})) << c.signedDays;
    }
    // With CanSign off the same click answers with a tip and sends no request.
    tables.award->CanSign = false;
    tables.sent.clear();
    page->OnClickRegister();
    EXPECT_EQ(tips->lastPopTip, "Wellfare.IsReg");
    EXPECT_TRUE(tables.sent.empty());
}

TEST_F(WelfarePanels, TheLoginDaysPageSelectsTheFirstOpenGiftAndShowsItsDay) {
    std::string rewards = welfaretest::kRewardHeader;
    // Seven gifts for days 1 to 6 and then 12: the jump gives the last slot a two-digit day, which
    // the digit sprites need for their second case.
    const int days[] = {1, 2, 3, 4, 5, 6, 12};
    for (int i = 0; i < 7; ++i)
        rewards += std::to_string(12001 + i) + ",120," + std::to_string(days[i]) + ",,\"1,1001,1;1,1002,2\",0,,0,,0,0,0\n";
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    Ref<WellfareLogin> page = Page<WellfareLogin>("Login", {"denglu", "loginday", "loginbg", "loginbg2"});
    ASSERT_TRUE(page);
    const Ref<engine::GameObject> root = page->gameObject();
    ASSERT_EQ(page->_upItems.size(), 7u);
    // The later lines dereference these slots directly, so an empty one has to end the test here.
    for (const auto& slot : page->_upItems) ASSERT_TRUE(slot);
    EXPECT_EQ(PathOf(page->_upItems[6]->Red, root), "UpGrid/6/Red");
    // A slot reports its clicks to its page through Father, so the link must lead back to this
    // page.
    EXPECT_EQ(page->_upItems[6]->Father.get(), page.get());
    EXPECT_EQ(page->_upItems[2]->Bg->spriteName(), "第3天");
    EXPECT_EQ(page->_showItems.size(), 4u);
    EXPECT_TRUE(page->_btnCollider);
    EXPECT_EQ(tables.award->OpenType, 2);
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x2C, 0xED}}));

    // The login day is set before SetConfig, which works out from it which gifts can be received.
    tables.role.LoginDay = 3;
    // Gifts 1 and 2 are taken and day 3 is reached, so the third slot is the single one that can
    // be received.
    const std::vector<int32_t> taken = {12001, 12002};
    page->SetConfig(&tables.award->LoginAwardConfig(), &taken);
    const auto& slots = page->_upItems;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(slots[size_t(i)]->Red->activeSelf(), i == 2) << "red dot of slot " << i + 1;
        // The picture's name joins the state and the slot number: "open1" and "open2" for the
        // taken gifts, "close3" to "close7" for the rest.
        EXPECT_EQ(slots[size_t(i)]->TreasureSp->spriteName(), (i < 2 ? "open" : "close") + std::to_string(i + 1));
    }
    EXPECT_TRUE(slots[2]->Tog->value()) << "the first slot with a red dot is selected";
    EXPECT_EQ(page->RewardId, 12003);
    // The collider is what makes the receive button react; it is on here because the selected gift
    // can be received.
    EXPECT_TRUE(page->_btnCollider->enabled());
    EXPECT_EQ(page->DetailTexture->spriteName(), "close3");
    EXPECT_EQ(page->DaySp1->spriteName(), "3");
    EXPECT_EQ(page->DaySp1->transform()->localPosition(), WellfareConst::SIMPLE_DAY_POS);
    EXPECT_FALSE(page->DaySp2->gameObject()->activeSelf());
    tables.sent.clear();
    page->OnClickGetAwd();
    // The id takes two varint bytes: 0xE3 gives 99 and 0x5D gives 93 × 128 = 11904, together
    // 12003. The payload is thus three bytes long and the length 4 + 3 = 7.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x2C, 0xEF, 0x08, 0xE3, 0x5D}}));

    // The slot of day 12: two digit sprites from the wider place; not yet receivable.
    slots[6]->Tog->Set(true, true);
    EXPECT_EQ(page->DaySp1->spriteName(), "1");
    EXPECT_EQ(page->DaySp2->spriteName(), "2");
    EXPECT_TRUE(page->DaySp2->gameObject()->activeSelf());
    EXPECT_EQ(page->DaySp1->transform()->localPosition(), WellfareConst::DOUBLE_DAY_POS);
    EXPECT_FALSE(page->_btnCollider->enabled());

    // A shorter list after a full one: the slots beyond it are hidden and keep nothing, so the
    // selection falls on slot 0 (both shown gifts received), never on a hidden slot's old red dot.
    tables.role.LoginDay = 12;
    page->SetConfig(&tables.award->LoginAwardConfig(), &taken);
    ASSERT_TRUE(slots[2]->Red->activeSelf());
    // The first two entries are copied into a list of their own; both belong to gifts in the taken
    // list.
    const std::vector<SignAwardConfig> shorter(tables.award->LoginAwardConfig().begin(),
                                               tables.award->LoginAwardConfig().begin() + 2);
    page->SetConfig(&shorter, &taken);
    // Hiding alone would not be enough: a red dot, a reward id or a toggle left on a hidden slot
    // could still steer the next selection, so each of these is checked for being reset.
    for (size_t i = 2; i < 7; ++i) {
        EXPECT_FALSE(slots[i]->gameObject()->activeSelf()) << "slot " << i + 1;
        EXPECT_FALSE(slots[i]->getRed()) << "slot " << i + 1;
        EXPECT_FALSE(slots[i]->CanGet) << "slot " << i + 1;
        EXPECT_EQ(slots[i]->RewardId, 0) << "slot " << i + 1;
        EXPECT_FALSE(slots[i]->Tog->value()) << "slot " << i + 1;
    }
    EXPECT_TRUE(slots[0]->Tog->value());
    EXPECT_EQ(page->RewardId, 12001);
    // The selected gift is already received, so the receive button must not react.
    EXPECT_FALSE(page->_btnCollider->enabled());
}

// The shown rows of a gift page from top to bottom: their threshold and sort letter.
template <class Row>
std::vector<std::pair<int32_t, std::string>> TopDown(const std::vector<Ref<Row>>& rows) {
    // Hidden rows are left out first, since they keep an old position and would disturb the order.
    std::vector<Ref<Row>> shown;
    for (const Ref<Row>& r : rows)
        if (r->gameObject()->activeSelf()) shown.push_back(r);
    // A greater local y is higher on the screen, so sorting by falling y reads the rows as a
    // player sees them, whatever their order in the vector.
    std::sort(shown.begin(), shown.end(), [](const Ref<Row>& a, const Ref<Row>& b) {
        return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    std::vector<std::pair<int32_t, std::string>> out;
    for (const Ref<Row>& r : shown) out.emplace_back(r->SortValue(), r->order);
    return out;
}

TEST_F(WelfarePanels, TheLevelGiftRowsSortReceivableThenNotYetThenReceived) {
    std::string rewards = welfaretest::kRewardHeader;
    // Ids are 12100 + level + 1, so level 20 is 12121 and level -1 is 12100. The levels are stored
    // out of order to show that the page sorts them itself.
    for (int lv : {40, 10, 30, 20, -1}) rewards += std::to_string(12100 + lv + 1) + ",121," + std::to_string(lv) + ",,\"1,1001,1\",0,,0,,0,0,0\n";
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    Ref<WellfareLevelGift> page = Page<WellfareLevelGift>("LevelGift", {"dengji", "levelgiftupbg"});
    ASSERT_TRUE(page);
    // The template holds fewer rows than there are gifts, so the page has to add some when it is
    // set up.
    ASSERT_EQ(page->_levelObjs.size(), 5u) << "rows topped up to the gift count";
    EXPECT_EQ(PathOf(page->_levelObjs[0]->GetBtn, page->gameObject()), "ScrollView/UiGrid/0/GetBtn");
    EXPECT_EQ(page->_levelObjs[0]->_getBtnLab->text(), "Wellfare.GetBtn");
    EXPECT_EQ(tables.award->OpenType, 1);
    const std::vector<int32_t> taken = {12111};  // the gift of level 10
    page->SetLevel(nullptr, &taken);
    // The letter ranks first and the level second: A can be received, B is not reached yet, C is
    // received. Level 10 is the lowest real level but goes last, as it has been taken.
    EXPECT_EQ(TopDown(page->_levelObjs), (std::vector<std::pair<int32_t, std::string>>{
                                              {-1, "A"}, {20, "A"}, {30, "A"}, {40, "B"}, {10, "C"}}));
    tables.sent.clear();
    // Rows are looked up by level because their place in the vector does not tell what they show
    // after sorting.
    for (const auto& row : page->_levelObjs)
        if (row->Level == 20) row->OnClickGetItem();
    // 0xD9 gives 89 and 0x5E gives 94 × 128 = 12032, together 12121, the gift of level 20.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x2C, 0xEF, 0x08, 0xD9, 0x5E}}));
    page->GetLevelGift(nullptr, 12121);
    // The answer turns level 20 from A to C and the page sorts again at once; inside C the levels
    // rise, so it stands behind level 10.
    EXPECT_EQ(TopDown(page->_levelObjs), (std::vector<std::pair<int32_t, std::string>>{
                                              {-1, "A"}, {30, "A"}, {40, "B"}, {10, "C"}, {20, "C"}}));

    // A row that never got a state (no gift) takes no letter and sorts last.
    page->_levelObjs[4]->RewardId = 0;
    // In a plain text comparison an empty letter would come before "A", so the sort needs a rule
    // of its own to keep such a row at the bottom.
    page->_levelObjs[4]->order.clear();
    page->UiGrid->Reposition();
    EXPECT_EQ(TopDown(page->_levelObjs).back().second, "");
}

TEST_F(WelfarePanels, TheOnlineRowsOpenByTheReportedMinutes) {
    std::string rewards = welfaretest::kRewardHeader;
    // Ids are 1400 plus the minutes. The values 59 and 60 stand on either side of the limit from
    // which the VIP mark is shown.
    for (int m : {10, 59, 60, 90, 120}) rewards += std::to_string(1400 + m) + ",14," + std::to_string(m) + ",,\"1,1001,1\",0,,0,,0,0,0\n";
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    Ref<WellfareOnLine> page = Page<WellfareOnLine>("OnLine", {"zaixian", "onlinegiftbg"});
    ASSERT_TRUE(page);
    // Loading keeps the template's three rows; the missing two are added when the first state
    // arrives.
    ASSERT_EQ(page->_onlineObjs.size(), 3u) << "the template's rows";
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x20, 0xE0}}));
    const std::vector<int32_t> none;
    page->SetOnlineTime(599, &none);
    ASSERT_EQ(page->_onlineObjs.size(), 5u) << "two rows added for five gifts";
    EXPECT_EQ(page->TitleLab->text(), "Wellfare.OnlineTime");
    EXPECT_EQ(TopDown(page->_onlineObjs), (std::vector<std::pair<int32_t, std::string>>{
                                               {10, "B"}, {59, "B"}, {60, "B"}, {90, "B"}, {120, "B"}}))
        << "599 s are 9 minutes";
    // The mark follows the gift's own minutes and not the time reached, so it is on for 60, 90 and
    // 120 even though none of them can be received yet.
    for (const auto& row : page->_onlineObjs)
        EXPECT_EQ(row->vipTips->activeSelf(), row->CanGetTm >= 60) << row->CanGetTm;
    EXPECT_EQ(page->_onlineObjs[4]->vipTipsLab->text(), "Wellfare.VipDouble6");
    // One second more makes full minutes: 600 / 60 = 10 meets the first gift, where 599 s still
    // counted as 9.
    page->SetOnlineTime(600, &none);
    EXPECT_EQ(TopDown(page->_onlineObjs).front(), (std::pair<int32_t, std::string>{10, "A"}));
    // A received row keeps its place until the next state.
    page->GetOnlineAwdRes(1410);
    EXPECT_EQ(TopDown(page->_onlineObjs).front(), (std::pair<int32_t, std::string>{10, "C"}));
    const std::vector<int32_t> taken = {1410};
    // 3600 s are 60 minutes, so the gifts of 59 and 60 open together. This state also brings the
    // new sorting, and the received gift moves to the bottom.
    page->SetOnlineTime(3600, &taken);
    EXPECT_EQ(TopDown(page->_onlineObjs), (std::vector<std::pair<int32_t, std::string>>{
                                               {59, "A"}, {60, "A"}, {90, "B"}, {120, "B"}, {10, "C"}}));
}

TEST_F(WelfarePanels, TheHallLoadsThePageOfItsToggleAndShowsItOnItsOpenMessage) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // copy_file does not create folders, so the target must exist before the page templates are
    // copied into it.
    std::filesystem::create_directories(packageDir() / "UIPrefabs" / "Pad_NewWellFare");
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(bin) / "package/UIPrefabs/Pad_NewWellFare"))
        std::filesystem::copy_file(f.path(), packageDir() / "UIPrefabs" / "Pad_NewWellFare" / f.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // Textures of the two pages this test opens, the ticket page and the sign-in page; without
    // them neither would get done.
    for (const char* t : {"menpiao", "treebg", "meirikeling", "jidelingqu", "registerart", "qiandao", "welfarehuawen"})
        WriteTexture(t);
    Pad_NewWellFare* hall = Open<Pad_NewWellFare>("Pad_NewWellFare", "ShowPad_NewWellfare");
    ASSERT_NE(hall, nullptr);
    const Ref<engine::GameObject> root = hall->gameObject();
    ASSERT_EQ(hall->Toggles.size(), 7u);
    EXPECT_EQ(PathOf(hall->Toggles[3], root), "Tabs/Online");
    EXPECT_EQ(PathOf(hall->parent, root), "Pages");
    EXPECT_EQ(PathOf(hall->_reds[Pad_NewWellFare::NewWellFareEnum::DailyTicket], root), "Tabs/DailyTicket/Red");
    // The feedback tab has no red dot, and the map holds no empty entry for it, so walking over
    // the map meets valid objects.
    EXPECT_EQ(hall->_reds.count(Pad_NewWellFare::NewWellFareEnum::FEEDBACK), 0u);
    // A red dot switched on is a picture of the atlas it draws from.
    for (const auto& [tab, red] : hall->_reds) {
        ASSERT_TRUE(red) << int(tab);
        Ref<UISprite> dot = red->GetComponent<UISprite>();
        ASSERT_TRUE(dot && dot->atlas()) << red->name();
        EXPECT_TRUE(dot->atlas()->GetSprite(dot->spriteName())) << dot->atlas()->name() << " lacks \"" << dot->spriteName() << "\"";
    }
    EXPECT_TRUE(root->transform()->Find("FeedBack/UpLoad")) << "the feedback form stays on the hall";
    EXPECT_EQ(hall->needCallBackUrl, "openui_wellfare_0");
    // A toggle already on at opening would load its page before anyone asked for it.
    for (const auto& t : hall->Toggles) EXPECT_FALSE(t->value()) << "no toggle on before a tab is asked for";

    // The ticket page opens at once: its own open message follows its loading. Its first showing
    // in a window already received reads as every later one: grey, captioned as received.
    Pad_WelFareData& welfare = *PadDataManager::Get<Pad_WelFareData>("WelfareData");
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 20, 30));
    welfare.UpdateReceiveReward("");
    Com::Message::S_RECEIVE_DAILY_TICKET got;
    // The state is put in before the page exists, so its first drawing has to read it from the
    // data and cannot rely on a later update.
    got.set_rewardid(702);
    welfare.HandleReceiveDailyTicket(got);
    // Asks for tab 6 by message, the way other parts of the UI would, instead of touching the
    // toggle.
    PostUi<int32_t>(PadNewWellFareEvents::SetToggle, 6);
    // The page pointer is empty until its prefab is there, so it is tested first and IsDone after
    // it.
    for (int i = 0; i < 20 && !(hall->DailyTicket && hall->DailyTicket->IsDone); ++i) rt.Frames(1);
    ASSERT_TRUE(hall->DailyTicket);
    EXPECT_TRUE(hall->DailyTicket->IsShow());
    ASSERT_EQ(hall->DailyTicket->DesLab.size(), 5u);
    EXPECT_TRUE(ExtensionMethods::isGray(hall->DailyTicket->FunBtn));
    EXPECT_EQ(hall->DailyTicket->DesLab[4]->text(), "Wellfare.HaveReceive");

    // The sign-in page: the ticket page hides at once, the sign-in page asks for its state.
    tables.sent.clear();
    // Switched directly this time; the message above and the toggle must lead to the same loading.
    hall->Toggles[0]->Set(true, true);
    for (int i = 0; i < 20 && !(hall->Register && hall->Register->IsDone); ++i) rt.Frames(1);
    ASSERT_TRUE(hall->Register);
    EXPECT_FALSE(hall->DailyTicket->IsShow());
    // The sign-in page is loaded but waits for its state: it becomes visible with the answer below
    // and not with the end of loading.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x25, 0x1D}}));
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    info.set_sign(0b1);
    tables.award->HallSignInfoResult(info);
    EXPECT_TRUE(hall->Register->IsShow());
    EXPECT_EQ(hall->Register->TitleLab->text(), "Wellfare.MonthRegDay");
    // The hall hands the sign state on through its own forwarder, which a fix can replace.
    constexpr const char* kForward = "__Pad_NewWellFare__RefreshDayReg_List_List_Void__Delegate";
    // Collects the object each forwarded call was made on, provided a list of signs came with it.
    std::vector<void*> forwarders;
    // While filled, the slot runs this function in place of the hall's own forwarder, so the calls
    // can be counted. The signature in the template argument has to match the slot's.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const std::vector<int32_t>*, const std::vector<int32_t>*)>(
        kForward, [&forwarders](void* self, const std::vector<int32_t>*, const std::vector<int32_t>* signs) {
            if (signs) forwarders.push_back(self);
        })));
    tables.award->HallSignInfoResult(info);
    // Cleared right after the one call, because the lambda refers to a local vector that does not
    // outlive the test.
    hotfix::ClearSlot(kForward);
    EXPECT_FALSE(forwarders.empty());
    // All collected objects must be this hall: the count of matches has to equal the number of
    // calls, however many there were.
    EXPECT_EQ(std::count(forwarders.begin(), forwarders.end(), static_cast<void*>(hall)), int(forwarders.size()));

    hall->Close();
    // The toggles are off after closing, so the next opening starts without a tab, like the first
    // one.
    for (const auto& t : hall->Toggles) EXPECT_FALSE(t->value());
    EXPECT_FALSE(hall->Register->gameObject()->activeSelf());
    EXPECT_TRUE(hall->Register) << "loaded pages stay for the next opening";
}

// Level pack 305 of level 30 with these rewards.
T_base_common_reward LevelPack(const std::string& reward) {
    // Only the three fields a level-pack row needs for its height, its caption and its claim are
    // filled; the others keep their defaults.
    T_base_common_reward data;
    data.REWARD_ID = 305;
    data.REQUIREMENT = 30;
    data.REWARD = reward;
    return data;
}

TEST_F(WelfarePanels, ALevelPackRowGrowsTallFromSixPiecesAndClaimsItsId) {
    // The row is put together by hand from the parts SetInfo writes to, without a template, so the
    // test depends on the row's code alone.
    Ref<engine::GameObject> go = engine::GameObject::Create("Row", ui->UIParent);
    Ref<UpgradePacksItem> row = go->AddComponent<UpgradePacksItem>();
    row->BG = engine::GameObject::Create("BG", go->transform())->AddComponent<UISprite>();
    row->LevelLimit = engine::GameObject::Create("LevelLimit", go->transform())->AddComponent<UILabel>();
    row->RewardGrid = engine::GameObject::Create("Grid", go->transform())->AddComponent<UIGrid>();
    struct Case {
        std::string reward;
        float y;
        int height;
    };
    // Five pieces keep the background at 94 high and y 0; the sixth makes it 170 high and moves it
    // down by 40. The last case splits at five semicolons into six pieces, two of them empty, and
    // is tall as well.
    const Case cases[] = {{"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1", 0.0f, 94},
                          {"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1;1,1006,1", -40.0f, 170},
                          {"1,1001,1;;1,1003,1;1,1004,1;1,1005,1;", -40.0f, 170}};  // empty pieces count
    for (const Case& c : cases) {
        // The same row is used for all cases, so values from the previous case must be
        // overwritten.
        row->SetInfo(LevelPack(c.reward), true);
        EXPECT_EQ(row->BG->transform()->localPosition().y, c.y) << c.reward;
        EXPECT_EQ(row->BG->height(), c.height) << c.reward;
    }
    EXPECT_EQ(row->LevelLimit->text(), "30级可领");
    tables.sent.clear();
    row->OnClickBtn();
    // Pack id 305 in two varint bytes: 0xB1 gives 49 and 0x02 gives 256.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x20, 0xDC, 0x08, 0xB1, 0x02}}));
}

// The older panel's level-pack row as it ships: its background's touch area follows the
// background as the row grows tall for six pieces and short again.
TEST_F(WelfarePanels, ALevelPackRowsTouchAreaFollowsItsBackground) {
    LoadTips();
    Pad_WelFare* pad = Open<Pad_WelFare>("Pad_WelFare", "ShowPad_WelFare");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->UpgradePacksItem && pad->UpgradePackGrid);
    // The panel keeps the row as a template object, so the test makes a copy under the real grid,
    // as the panel does for its list.
    Ref<engine::GameObject> go = engine::Instantiate(pad->UpgradePacksItem, pad->UpgradePackGrid->transform());
    go->SetActive(true);
    Ref<UpgradePacksItem> row = go->GetComponent<UpgradePacksItem>();
    ASSERT_TRUE(row && row->BG);
    Ref<engine::BoxCollider> touch = row->BG->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(touch) << "the background has a touch area to fit";
    // Tall, short, tall again: the middle case shows that the touch area shrinks too, and the last
    // that it can grow once more.
    const struct {
        const char* reward;
        float height;
    } cases[] = {{"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1;1,1006,1", 170.0f},
                 {"1,1001,1;1,1002,1", 94.0f},
                 {"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1;1,1006,1", 170.0f}};
    for (const auto& c : cases) {
        row->SetInfo(LevelPack(c.reward), true);
        // The width stays at 600 throughout and the centre at 0; the height alone follows the
        // background.
        EXPECT_FLOAT_EQ(touch->size.x, 600.0f) << c.reward;
        EXPECT_FLOAT_EQ(touch->size.y, c.height) << c.reward;
        EXPECT_FLOAT_EQ(touch->center.y, 0.0f) << c.reward;
    }
}

TEST_F(WelfarePanels, TheChargeRankingKeepsItsLinesAndHidesTheFirstAmountOfType170) {
    // The number of lines comes from the key "newserverrank_" plus the type: 20 for 170 and 10 for
    // 100. Type 5 has a value that is not a number.
    config_tables_test::Store<T_base_general>("generalContainer",
                                              "KEY,VALUE,DESC\nnewserverrank_170,20,\nnewserverrank_100,10,\nnewserverrank_5,x,\n");
    Ref<engine::GameObject> go = engine::GameObject::Create("ChargeRank", ui->UIParent);
    Ref<engine::GameObject> line = engine::GameObject::Create("Line", go->transform());
    Ref<engine::GameObject> grid = engine::GameObject::Create("Grid", go->transform());
    Ref<engine::GameObject> mine = engine::GameObject::Create("MyRank", go->transform());
    Ref<ChargeRankPanel> panel = go->AddComponent<ChargeRankPanel>();
    panel->tempItem = line->AddComponent<TempChargeRank>();
    panel->Grid = grid->AddComponent<UIGrid>();
    panel->MyRank = mine->AddComponent<TempChargeRank>();
    line->SetActive(false);
    // Counts visible lines, as opposed to the size of _rankList, which also includes lines hidden
    // after a longer ranking.
    auto shown = [&] {
        size_t n = 0;
        for (const auto& r : panel->_rankList) n += r->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // The message has a type but no entries, so the number of lines is seen to come from the table
    // and not from the reply.
    Com::Message::S_GET_RANK rank;
    rank.set_type(170);
    panel->Show(rank);
    ASSERT_EQ(panel->_rankList.size(), 20u);
    EXPECT_EQ(shown(), 20u);
    // _isLocal decides whether the amount is shown: it is off for the first line of type 170 but
    // on for the player's own line.
    EXPECT_FALSE(panel->_rankList[0]->_isLocal) << "type 170 masks the first amount";
    EXPECT_TRUE(panel->MyRank->_isLocal);
    rank.set_type(100);
    panel->Show(rank);
    // Going from 20 to 10 lines hides the surplus and keeps it for later, so the list's size does
    // not shrink.
    EXPECT_EQ(panel->_rankList.size(), 20u) << "lines are only added";
    EXPECT_EQ(shown(), 10u);
    EXPECT_TRUE(panel->_rankList[0]->_isLocal);
    rank.set_type(5);
    panel->Show(rank);
    EXPECT_EQ(shown(), 0u) << "a count that is not a number gives no line";
}

// Fixes address these functions of the welfare panels by the names their signatures give: the
// login gift's model load and its unsealing button, the take dialog's empty actions, the level
// row's level, the login-days slot's background by its number, each gift row's own button
// steps and captions, each gift page's row order, and the hope tree's fetch dialog's cancel.
TEST(WelfareSlotNames, TheSlotsCarryTheirFunctionsSignatures) {
    // A name is built from class, method, parameter types and return type, so SetLevel(int32)
    // returning void becomes "__WellfareLevelItem__SetLevel_Int32_Void__Delegate". Changing a
    // signature therefore changes the name under which the slot is found.
    for (const char* name : {"__Pad_LoginGift__SpawnModel_Object_Action_Void__Delegate",
                             "__Pad_LoginGift__OnLoadAssetSuccess_Int32_GameObject_String_Void__Delegate",
                             "__Pad_LoginGift__OnClickJieFeng_GameObject_Void__Delegate",
                             "__Pad_LoginGift__ShenQiDialogNothing_Void__Delegate", "__Pad_LoginGift__ShenQiDialogCancel_Void__Delegate",
                             "__WellfareLevelItem__SetLevel_Int32_Void__Delegate", "__WellfareLoginUpItem__SetBg_Int32_Void__Delegate",
                             "__WellfareLevelItem__ShowBtn_Boolean_Void__Delegate", "__WellfareOnlineItem__SetBtn_Boolean_Void__Delegate",
                             "__WellfareLevelItem__RefreshGet_Int32_Void__Delegate", "__WellfareOnlineItem__IsGet_List_Boolean__Delegate",
                             "__WellfareOnlineItem__InitLanguage_Void__Delegate", "__WellfareLevelItem__InitUiEvents_Void__Delegate",
                             "__WellfareLevelGift__CustomSort_Object_Object_Int32__Delegate",
                             "__WellfareOnLine__CustomSort_Object_Object_Int32__Delegate", "__Pad_Trees__CancelGetWater_Void__Delegate"})
        EXPECT_NE(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    // Near misses that must not resolve: a missing Action parameter, a missing GameObject
    // parameter, and "int32" in lower case.
    for (const char* old : {"__Pad_LoginGift__SpawnModel_Object_Void__Delegate", "__Pad_LoginGift__OnClickJieFeng_Void__Delegate",
                            "__WellfareLoginUpItem__SetBg_int32_Void__Delegate"})
        EXPECT_EQ(hotfix::ILHFieldDelegateName::Find(old), nullptr) << old;
}

}  // namespace

TEST_F(WelfarePanels, TheRetrievalPagePricesItsRowsInTheChosenCurrencyAndSendsWhatTheTapSaw) {
    LoadTips();
    // Texts come back as "group.key", so labels can be checked without a language file. Three keys
    // get a %s so that the page has a place to put its number.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        std::string text = std::string(g) + "." + std::string(k);
        if (k == "FindCnt" || k == "change1" || k == "change2") text += " %s";
        return text;
    });
    // Each price field lists both currencies: "1,12345;2,9999" means 12345 of type 1, the gold,
    // and 9999 of type 2, the bound diamonds.
    config_tables_test::Store<T_base_common_reward>(
        "CommonRewardContainer", std::string(welfaretest::kRewardHeader) +
                                     "9101,91,7,,\"1,1001,1;1,1002,2\",0,,0,\"1,12345;2,9999\",0,0,0\n"
                                     "9201,92,8,,\"1,1003,1\",0,,0,\"1,500;2,30\",0,0,0\n"
                                     "9301,93,9,,\"1,1004,1\",0,,0,\"1,10;2,10\",0,0,0\n");
    AwardData& award = *tables.award;
    // Sends a retrieval report given as triples of type, times entered and times possible, through
    // the same handler as the server's answer.
    auto report = [&award](std::vector<std::array<int32_t, 3>> entries) {
        Com::Message::S_WELFARE_HALL_RESOURCE_INFO info;
        for (const auto& [type, entered, total] : entries) {
            auto* e = info.add_instancedaytimes();
            e->set_type(type);
            e->set_enternum(entered);
            e->set_totalnum(total);
        }
        award.OffLineResResult(info);
    };
    // Type 91 has two retrievals left, 92 has 3 - 1 = 2, and 93 has none, so two of the page's
    // four rows are expected.
    report({{91, 0, 2}, {92, 1, 3}, {93, 2, 2}});
    Ref<WellfareResource> page = Page<WellfareResource>("Resource", {"zhaohui", "noresource"});
    ASSERT_TRUE(page);
    EXPECT_EQ(host.ids, (std::vector<uint16_t>{40034}));
    ASSERT_EQ(page->DownTogs.size(), 2u);
    EXPECT_EQ(PathOf(page->DownTogs[1], page->gameObject()), "DownTog2/Tog2");
    ASSERT_EQ(page->_downTogLabs.size(), 2u);
    EXPECT_EQ(PathOf(page->_downTogLabs[1], page->gameObject()), "DownTog2/Tog2/Label");
    EXPECT_EQ(page->_downTogLabs[1]->text(), "Wellfare.GoldType");
    EXPECT_EQ(PathOf(page->NoResourceObj, page->gameObject()), "NoResourceObj");
    ASSERT_EQ(page->_childs.size(), 4u);
    // Every row has to know its page, since the chosen currency is kept there and not in the row.
    for (const Ref<ResourceChild>& row : page->_childs) {
        EXPECT_EQ(row->Father.get(), page.get());
        EXPECT_EQ(PathOf(row->Num, row->gameObject()), "FindTypeSp/Num");
        EXPECT_EQ(PathOf(row->Red, row->gameObject()), "FindBtn/Red");
    }

    page->ShowPage(true);
    const auto& rows = page->_childs;
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf()) << "entered equals total";
    EXPECT_FALSE(rows[3]->gameObject()->activeSelf()) << "beyond the list";
    EXPECT_FALSE(page->NoResourceObj->activeSelf());
    EXPECT_EQ(page->NoResourceTerTexture->color(), page->_blueColor);
    // The number is what is left, 3 possible minus 1 entered, and not one of the reported values.
    EXPECT_EQ(rows[1]->LeftCnt->text(), "[2E5B90]Wellfare.FindCnt 2");
    EXPECT_EQ(rows[1]->_btnLab->text(), "Wellfare.FindBtn");
    EXPECT_EQ(rows[0]->_items.size(), 4u);
    EXPECT_EQ(rows[0]->Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(false).size(), 2u);
    // Bound diamonds by default: 9,999 as it is.
    EXPECT_EQ(page->ShowFindType, 2);
    EXPECT_EQ(rows[0]->Num->text(), "[D06016]9999");
    EXPECT_EQ(rows[0]->FindTypeSp->spriteName(), "新绑钻（小）");

    // Gold: 12,345 in its short form.
    page->DownTogs[1]->Set(true, true);
    EXPECT_EQ(page->ShowFindType, 1);
    EXPECT_FALSE(page->DownTogs[0]->value()) << "one group";
    // Makes sure that the short form really differs from the plain digits; otherwise the next
    // check could not tell the two apart.
    EXPECT_NE(UIUtility::GetSuitBagItemNum(12345), "12345");
    EXPECT_EQ(rows[0]->Num->text(), "[D06016]" + UIUtility::GetSuitBagItemNum(12345));
    EXPECT_EQ(rows[0]->FindTypeSp->spriteName(), "希望币 小");

    // Gold one below the price: the tip and nothing sent.
    tables.role.gold = 499;
    tables.role.bndyb = 0;
    // With the confirmation switched off the click goes straight on to the balance check and no
    // dialog stands in between.
    award.ShowGoldConfirm = false;
    tables.sent.clear();
    rows[1]->OnClickFind();
    EXPECT_EQ(tips->lastPopTip, "Wellfare.NoEnoughMoney");
    EXPECT_TRUE(tables.sent.empty());

    // Bound diamonds go out whatever the balance, after the dialog; its ticked box stops the next
    // dialog of that currency, and the balance the dialog acts on is the one of the tap.
    award.ShowGoldConfirm = true;
    page->DownTogs[0]->Set(true, true);
    ASSERT_EQ(page->ShowFindType, 2);
    ASSERT_TRUE(tips->ToolDialogTip);
    // Emptied beforehand, so that the dialog's actions counted below belong to this click.
    tips->ToolDialogTip->ActionOnSure.clear();
    rows[1]->OnClickFind();
    ASSERT_EQ(tips->ToolDialogTip->ActionOnSure.size(), 1u) << "the dialog asks first";
    EXPECT_TRUE(tables.sent.empty());
    ASSERT_EQ(tips->ToolDialogTip->ActionOnToggle.size(), 1u);
    // Plays the ticking of "do not ask again": it clears ShowYbConfirm, the flag of the currency
    // chosen now.
    tips->ToolDialogTip->ActionOnToggle[0](true);
    EXPECT_FALSE(award.ShowYbConfirm);
    EXPECT_TRUE(award.ShowGoldConfirm) << "the other currency keeps its own flag";
    // The balance changes between the tap and the confirmation. The request expected below is
    // still the one for the balance of 0 at the tap.
    tables.role.bndyb = 1000;
    // The dialog is confirmed by running its stored action, as its button would; nothing has been
    // sent up to here.
    tips->ToolDialogTip->ActionOnSure[0]();
    Com::Message::C_WELFARE_HALL_RESOURCE_GETBACK want;
    want.set_activitytype(0);
    want.set_type(2);
    // 8 is the requirement column of reward 9201, which differs from both the reward id and the
    // type 92.
    want.set_instanceid(8);
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{Tables::Frame(want)}));
    // The type is remembered when the request goes out, so that the answer can be matched to its
    // row.
    EXPECT_EQ(award.SendResourseType, 92);
    tips->ToolDialogTip->ActionOnSure.clear();
    rows[1]->OnClickFind();
    EXPECT_TRUE(tips->ToolDialogTip->ActionOnSure.empty()) << "no second dialog";
    EXPECT_EQ(tables.sent.size(), 2u);

    // Shown again from a hall tab's change (inside that toggle's handler) after gold was chosen:
    // the cost toggles' switch runs their handler, so the prices are bound diamonds again.
    page->DownTogs[1]->Set(true, true);
    ASSERT_EQ(rows[0]->Num->text(), "[D06016]" + UIUtility::GetSuitBagItemNum(12345));
    Ref<UIToggle> hallTab = engine::GameObject::Create("ResourceTog", page->transform())->AddComponent<UIToggle>();
    // Inside a toggle's handler UIToggle::current is this tab, so ShowPage switches the cost
    // toggles while another toggle's change is still running. This nesting is what the case is
    // about.
    EventDelegate::Add(hallTab->onChange, EventDelegate([page] {
        if (UIToggle::current && UIToggle::current->value()) page->ShowPage(true);
    }));
    // The new toggle gets a frame to start before it is clicked.
    rt.Frames(1);
    hallTab->OnClick();
    ASSERT_TRUE(hallTab->value());
    EXPECT_EQ(page->ShowFindType, 2);
    EXPECT_TRUE(page->DownTogs[0]->value());
    EXPECT_EQ(rows[0]->Num->text(), "[D06016]9999");
    EXPECT_EQ(rows[0]->FindTypeSp->spriteName(), "新绑钻（小）");
    // Removed, so that its handler, which holds the page, takes no part in the steps that follow.
    engine::DestroyImmediate(hallTab->gameObject());

    // The answer through the hall's message: the used-up row hides, the hint stays off until the
    // page shows again; a type no row shows only refreshes the dots.
    page->ResFreshLeftCnt(99, 0, 5);
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    // Three of three used leaves nothing to retrieve, so the row goes away at once, without a new
    // report.
    page->ResFreshLeftCnt(92, 3, 3);
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(page->NoResourceObj->activeSelf());
    page->DownTogs[1]->Set(true, true);
    report({{91, 2, 2}});
    // The hint for an empty list is worked out here and not when the last row went away, which is
    // why it was still off above.
    page->ShowPage(true);
    EXPECT_EQ(page->ShowFindType, 2) << "showing again returns to bound diamonds";
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(page->NoResourceObj->activeSelf());
    EXPECT_EQ(page->NoResourceTerTexture->color(), engine::Color::white());
}

TEST_F(WelfarePanels, TheFeedbackPageSendsCodesOfItsLengthsApartAndOpensTheFormFirst) {
    LoadTips();
    // Texts come back as "group.key"; GiftValue alone carries a place for its number.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + (k == "GiftValue" ? " %s" : "");
    });
    // One reward with the value 88 and two items; the page's value label and its two cells come
    // from this record.
    config_tables_test::Store<T_base_common_reward>(
        "CommonRewardContainer",
        std::string(welfaretest::kRewardHeader) + "500,0,88,,\"1,1001,2;1,1002,1\",0,,0,,0,0,0\n");
    Ref<WellfareFeedBack> page =
        Page<WellfareFeedBack>("FeedBack", {"fankui", "leftbluebg", "rightpurbg", "activegift", "suggestion"});
    ASSERT_TRUE(page);
    EXPECT_EQ(host.ids, (std::vector<uint16_t>{40035}));
    ASSERT_TRUE(page->BackPanel && page->ActivationCode);
    EXPECT_EQ(PathOf(page->_activeLab, page->gameObject()), "ActiveBtn/Label");
    EXPECT_EQ(page->_activeLab->text(), "Wellfare.GetAwdBtn");
    EXPECT_EQ(page->ActivationCode->defaultText(), "Wellfare.ClickActiveCode");
    FreeBack& back = *page->BackPanel;
    // The casts show that the template's plain references hold the types the panel calls into; a
    // wrong type would give null.
    EXPECT_TRUE(dynamic_cast<FeedbackFormCalls*>(back.UpLoadObj.get())) << "the form is bound";
    EXPECT_TRUE(dynamic_cast<FeedbackListCalls*>(back.GetQuestion.get())) << "the list is bound";
    ASSERT_EQ(back.TogLabs.size(), 4u);
    ASSERT_EQ(back.QuestionTogs.size(), 2u);

    page->ShowPage(true);
    EXPECT_FALSE(back.gameObject()->activeSelf());
    EXPECT_EQ(page->GiftValueLab->text(), "Wellfare.GiftValue 88");
    EXPECT_EQ(page->Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(false).size(), 2u);

    // Code lengths in UTF-16 units: eight Chinese characters are 24 bytes but eight characters.
    struct CodeCase {
        std::string code;
        bool sent;
    };
    // Lengths of 8, 16 and 32 are sent, 12 and 24 refused. The Chinese code would be refused if
    // its bytes were counted, because 24 is not an accepted length.
    const CodeCase cases[] = {{std::string(12, 'A'), false}, {std::string(24, 'E'), false}, {std::string(8, 'B'), true},
                              {std::string(16, 'C'), true},  {std::string(32, 'D'), true},  {"兑换码兑换码兑换", true}};
    int64_t second = 0;
    for (const CodeCase& c : cases) {
        // Moves the clock 20 s on for each case, beyond the gap of 15 s between two codes, so the
        // length alone decides.
        second += 20;  // past the gap each time
        TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 9) + second * 1000);
        tables.sent.clear();
        // The tip is cleared as well, so that a refusal is seen to bring its own tip and not one
        // left from the case before.
        tips->lastPopTip.clear();
        page->ActivationCode->SetValue(c.code);
        page->OnClickActive();
        if (c.sent) {
            Com::Message::C_ACT_CODE_USE want;
            // The expected frame is built from the same code, so the test checks the text as it is
            // sent without writing the bytes out.
            want.set_code(c.code);
            EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{Tables::Frame(want)})) << c.code;
            EXPECT_EQ(page->ActivationCode->value(), "") << c.code;
        } else {
            EXPECT_TRUE(tables.sent.empty()) << c.code;
            EXPECT_EQ(tips->lastPopTip, "Wellfare.ErrorActiveCode") << c.code;
            EXPECT_EQ(page->ActivationCode->value(), c.code) << "a refused code stays";
        }
    }
    // 14 s after the last code sent: refused; 15 s: sent.
    const std::string code(8, 'F');
    // The last case of the table was sent at "second", so the gap is measured from there.
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 9) + (second + 14) * 1000);
    tables.sent.clear();
    page->ActivationCode->SetValue(code);
    page->OnClickActive();
    EXPECT_TRUE(tables.sent.empty());
    EXPECT_EQ(tips->lastPopTip, "Wellfare.InputCodeOverTimes");
    TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 9) + (second + 15) * 1000);
    // The refused code is still in the input, so the second click needs no new text.
    page->OnClickActive();
    EXPECT_EQ(tables.sent.size(), 1u);

    // The feedback panel opens on the form with the first mark on; my questions ask the list.
    page->OnClickFeedBack();
    EXPECT_TRUE(back.gameObject()->activeSelf());
    EXPECT_TRUE(back.QuestionTogs[0]->value());
    EXPECT_TRUE(back.UpLoadObj->gameObject()->activeSelf());
    EXPECT_FALSE(back.GetQuestion->gameObject()->activeSelf());
    EXPECT_EQ(back.TogLabs[2]->text(), "Wellfare.MyQuestion");
    // Switching the mark and asking for the list are two steps: Set changes the toggle, and the
    // click handler brings up the list.
    back.QuestionTogs[1]->Set(true, true);
    back.OnCickMyQuestion();
    EXPECT_FALSE(back.UpLoadObj->gameObject()->activeSelf());
    EXPECT_TRUE(back.GetQuestion->gameObject()->activeSelf()) << "the list was asked";
    back.OnClickClose();
    EXPECT_FALSE(back.gameObject()->activeSelf());
    EXPECT_TRUE(back.QuestionTogs[0]->value()) << "closing returns the marks to the form";
    EXPECT_FALSE(back.QuestionTogs[1]->value());
    // Opened again after closing on the list, it must start with the form, not where it was left.
    page->OnClickFeedBack();
    EXPECT_TRUE(back.UpLoadObj->gameObject()->activeSelf());
    EXPECT_FALSE(back.GetQuestion->gameObject()->activeSelf());
}

TEST_F(WelfarePanels, AQuestionRowShowsItsStateAndTurnsItsCaptionWithTheDetail) {
    // Works on the template without loading the page through its frame: the rows are part of the
    // template and need no textures here.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/welfare/panels/ui/Pad_NewWellFare/FeedBack.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->transform()->SetParent(ui->UIParent, false);
    go->SetActive(true);
    Ref<engine::Transform> node = go->transform()->Find("BackPanel/QuestionList/Scroll/Grid/Row0");
    ASSERT_TRUE(node);
    Ref<FeedBackQuestion> row = node->gameObject()->GetComponent<FeedBackQuestion>();
    ASSERT_TRUE(row && row->ChildScale && row->PlayTween);
    // The rows lie in the scroll view's clipped panel: the list clips and drags.
    Ref<engine::Transform> scroll = go->transform()->Find("BackPanel/QuestionList/Scroll");
    ASSERT_TRUE(scroll);
    // The scroll node needs a panel that clips; rows drawn by a panel further up would be visible
    // outside the list's window.
    Ref<UIPanel> clip = scroll->gameObject()->GetComponent<UIPanel>();
    ASSERT_TRUE(clip && clip->hasClipping());
    for (int i = 0; i < 5; ++i) {
        Ref<engine::Transform> r = go->transform()->Find("BackPanel/QuestionList/Scroll/Grid/Row" + std::to_string(i));
        ASSERT_TRUE(r) << i;
        EXPECT_TRUE(r->IsChildOf(*scroll)) << i;
    }
    EXPECT_EQ(row->StateLab->panel().get(), clip.get()) << "a row's labels draw in the clipped panel";
    EXPECT_EQ(PathOf(row->QuesionAnsLab, node->gameObject()), "Detail/Content");
    EXPECT_EQ(PathOf(row->QuestonTip, node->gameObject()), "Detail/Tip");
    struct StateCase {
        const char* state;
        const char* shown;
    };
    // "1" to "3" have texts; "0" and the empty state leave just the colour tag, so an unknown
    // state shows as blank and not as an error.
    const StateCase states[] = {{"1", "[2E5B90]Wellfare.Checking"}, {"2", "[2E5B90]Wellfare.Checked"},
                                {"3", "[2E5B90]Wellfare.CheckFailed"}, {"0", "[2E5B90]"}, {"", "[2E5B90]"}};
    for (const StateCase& s : states) {
        // One row takes all states in turn, so a text from the state before would be noticed.
        row->SetQuestion(BackQuestionData{"2027-03-14", "title", s.state, "content"});
        EXPECT_EQ(row->StateLab->text(), s.shown) << s.state;
    }
    EXPECT_EQ(row->QuestonTip->text(), "Wellfare.DetailTip");
    EXPECT_EQ(row->QuesionAnsLab->text(), "content");
    EXPECT_EQ(row->PlayTweenLab->text(), "Wellfare.ClickOpen");
    EXPECT_FALSE(row->ChildScale->gameObject()->activeSelf()) << "folded";
    // Folded means scaled to a hundredth in height as well as hidden, so the opening can grow from
    // there.
    EXPECT_FLOAT_EQ(row->ChildScale->transform()->localScale().y, 0.01f);
    // Shown in the list, the tap plays the detail open; its end turns the caption, the next tap
    // closes it again.
    for (const char* shown : {"BackPanel", "BackPanel/QuestionList", "BackPanel/QuestionList/Scroll/Grid/Row0"})
        go->transform()->Find(shown)->gameObject()->SetActive(true);
    row->PlayTween->Play(true);
    // Waits for the end of the tween, because the caption turns there and not at the tap; 30
    // frames are the limit.
    for (int i = 0; i < 30 && row->PlayTween->activeTweens() > 0; ++i) rt.Frames(1);
    EXPECT_EQ(row->PlayTweenLab->text(), "Wellfare.ClickClose");
    // The same call plays the other way the second time, so one button serves for opening and
    // closing.
    row->PlayTween->Play(true);
    for (int i = 0; i < 30 && row->PlayTween->activeTweens() > 0; ++i) rt.Frames(1);
    EXPECT_EQ(row->PlayTweenLab->text(), "Wellfare.ClickOpen");
}

TEST_F(WelfarePanels, TheOlderPanelFillsItsCalendarMakesUpTheEarliestDayAndShowsItsTabs) {
    LoadTips();
    // Restores the shared opening time when the test leaves, also when a failed ASSERT returns
    // early; otherwise the changed value would reach later tests.
    struct KeepOpenTime {
        int64_t saved = TimerManager::Main().ServerOpenTime;
        ~KeepOpenTime() { TimerManager::Main().ServerOpenTime = saved; }
    } keepOpenTime;
    std::string rewards = welfaretest::kRewardHeader;
    for (int d = 1; d <= 31; ++d) rewards += std::to_string(3000 + d) + ",3," + std::to_string(d) + ",,\"1,1001,1\",0,,0,,0,0,0\n";
    // Two level packs, for levels 10 and 40. With the role at 29 the first is within reach and the
    // second is not.
    rewards += "2201,22,10,,\"1,1001,1;1,1002,1\",0,,0,,0,0,0\n2202,22,40,,\"1,1003,1\",0,,0,,0,0,0\n";
    // Online rewards with five records and with six, one on each side of the point where a row
    // grows tall.
    rewards += "1401,14,10,,\"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1\",0,,0,,0,0,0\n"
               "1402,14,60,,\"1,1001,1;1,1002,1;1,1003,1;1,1004,1;1,1005,1;1,1006,1\",0,,0,,0,0,0\n";
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", rewards);
    // Run after the store, so that the welfare data is built from the new rewards.
    PadDataManager::Get<Pad_WelFareData>("WelfareData")->InitData();
    tables.role.level_(29);
    tables.role.yb = 77;
    TimerManager::Main().SetServerTime(Utc(2027, 3, 20, 12));
    TimerManager::Main().ServerOpenTime = Utc(2027, 2, 1, 10);
    tables.sent.clear();
    // The scripts open and fill the panel through its static-call doors; before it exists a call
    // is a logged error and does nothing.
    auto door = [](const char* op, std::vector<std::any> args) {
        engine::TypeRegistry::InvokeStatic("Pad_WelFare", op, args);
    };
    {
        // Kept in a scope of its own, so that the one error counted is the one of this call.
        engine::LogCapture log;
        door("UpdateResBackPanel", {});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    Pad_WelFare* pad = Open<Pad_WelFare>("Pad_WelFare", "ShowPad_WelFare");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), 7u);
    ASSERT_EQ(pad->Panels.size(), 7u);
    EXPECT_EQ(PathOf(pad->Liquid, pad->gameObject()), "Panels/OfflineReward/Gauge/Liquid");
    EXPECT_EQ(PathOf(pad->CDKInput, pad->gameObject()), "Panels/OtherWelFare/CDKPanel/CDKInput");
    EXPECT_TRUE(pad->gameObject()->transform()->Find("Title")) << "the opener template's title";
    // Opening the panel sends a single request, so the list must not have been touched since it
    // was cleared.
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{Tables::Frame(Com::Message::C_GET_RECEIVED_FC_LEVEL())}));
    EXPECT_EQ(pad->CurDiamond->text(), "77");
    EXPECT_FALSE(pad->Toggles[6]->gameObject()->activeSelf()) << "level 29 hides the offline tab";
    EXPECT_TRUE(pad->Panels[0]->activeSelf());

    // Day 20, the server opened last month, days 1-12 signed.
    std::vector<int32_t> signs(31, 0);
    // Indices 0 to 11 are days 1 to 12; the list always has a place for 31 days.
    std::fill(signs.begin(), signs.begin() + 12, 1);
    door("InitDailySign", {signs});
    EXPECT_EQ(pad->OpenServerOffset, 0);
    EXPECT_EQ(pad->TotalSignDays, 12);
    // Nineteen days lie before day 20 and twelve are signed: 19 - 12 = 7 can still be made up.
    EXPECT_EQ(pad->ReplenishTimes, 7);
    EXPECT_EQ(pad->CurMonthDays, 31);
    EXPECT_EQ(pad->RemainSuppleTime->text(), "剩余补签次数：7次");
    EXPECT_EQ(pad->SignedDay->text(), "本月累计签到12天");
    rt.Frames(1);
    ASSERT_EQ(pad->AwardGrid->transform()->childCount(), 31);
    // Children are fetched anew at each call, by index: cell(12) is day 13.
    auto cell = [&pad](int i) { return pad->AwardGrid->transform()->GetChild(i)->gameObject()->GetComponent<DailySignItem>(); };
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(cell(i)->LockMask->activeSelf()) << i;
    EXPECT_FALSE(cell(12)->LockMask->activeSelf());
    // The mark stands on day 13, the earliest unsigned day, and not on day 20, today's date.
    EXPECT_TRUE(cell(12)->CurrentEffect->activeSelf());
    // The marked cell is drawn with a greater depth, so its effect is not covered by its
    // neighbours.
    EXPECT_EQ(cell(12)->widget->depth(), 100);
    EXPECT_FALSE(cell(13)->CurrentEffect->activeSelf());
    for (int day : {2, 5, 7, 10, 12, 15}) EXPECT_TRUE(cell(day - 1)->Subscript->activeSelf()) << day;
    for (int day : {1, 3, 4, 6}) EXPECT_FALSE(cell(day - 1)->Subscript->activeSelf()) << day;
    EXPECT_EQ(cell(4)->SubLabel->text(), "5天");

    // The make-up sign asks, then makes up the earliest unsigned day.
    tables.sent.clear();
    tips->ToolDialogTip->ActionOnSure.clear();
    // The dialog holds the request back; it goes out when the stored action is run, here two lines
    // further down.
    pad->OnClickReplenish();
    ASSERT_EQ(tips->ToolDialogTip->ActionOnSure.size(), 1u);
    tips->ToolDialogTip->ActionOnSure[0]();
    Com::Message::C_WELFARE_HALL_SIGN_REPLENISH replenish;
    replenish.set_day(13);
    EXPECT_EQ(tables.sent, (std::vector<std::vector<uint8_t>>{Tables::Frame(replenish)}));

    // Opened on day 5 of this month: four days before it are not owed.
    TimerManager::Main().ServerOpenTime = Utc(2027, 3, 5, 10);
    pad->InitDailySign(signs);
    EXPECT_EQ(pad->OpenServerOffset, 4);
    // The four days before the opening are taken off as well: 19 - 12 - 4 = 3.
    EXPECT_EQ(pad->ReplenishTimes, 3);
    // Today signed: no cell to sign now; a count below one refuses without a dialog (the label
    // reads "-1", which the text compare let through).
    std::vector<int32_t> ahead(31, 1);
    // All days but the 26th are signed, more than have passed by day 20, which drives the count
    // below zero.
    ahead[25] = 0;
    pad->InitDailySign(ahead);
    rt.Frames(1);
    for (int i = 0; i < 31; ++i) EXPECT_FALSE(cell(i)->CurrentEffect->activeSelf()) << i;
    ASSERT_LT(pad->ReplenishTimes, 0);
    tables.sent.clear();
    tips->ToolDialogTip->ActionOnSure.clear();
    pad->OnClickReplenish();
    EXPECT_EQ(tips->lastPopTip, "补签次数不足");
    EXPECT_TRUE(tips->ToolDialogTip->ActionOnSure.empty());
    EXPECT_TRUE(tables.sent.empty());

    // Tab 2 lists the level packs; one received pack hides its row.
    door("OpenPanel", {true, int(Pad_WelFare::UpgradePacks)});
    // Going to another tab must show its panel and hide the one shown before.
    EXPECT_TRUE(pad->Panels[2]->activeSelf());
    EXPECT_FALSE(pad->Panels[0]->activeSelf());
    // The list holds the packs already received: 2202 keeps its row in the grid but hidden, so
    // there are still two children.
    door("InitUpgradePacks", {std::vector<int32_t>{2202}});
    ASSERT_EQ(pad->UpgradePackGrid->transform()->childCount(), 2);
    auto pack = [&pad](int i) { return pad->UpgradePackGrid->transform()->GetChild(i)->gameObject()->GetComponent<UpgradePacksItem>(); };
    ASSERT_TRUE(pack(0) && pack(1));
    EXPECT_TRUE(pack(0)->gameObject()->activeSelf());
    EXPECT_TRUE(pack(0)->CanReceive) << "level 29 reaches 10";
    EXPECT_FALSE(pack(1)->gameObject()->activeSelf());
    EXPECT_FALSE(pad->ShengjiTip->gameObject()->activeSelf());
    EXPECT_TRUE(pad->SelectBg->activeSelf()) << "the highlight on the first receivable pack";
    EXPECT_EQ(pad->SelectBg->transform()->parent().get(), pack(0)->transform().get());

    // Online rows: six records draw tall (170 at y -40), five short (94 at 0).
    pad->CurrentTotalDailyOnlineTime = 30.f;
    door("InitOnlineReward", {std::vector<int32_t>{}});
    auto online = [&pad](int i) { return pad->OnlineRewardGrid->transform()->GetChild(i)->gameObject()->GetComponent<OnlineRewardItem>(); };
    ASSERT_TRUE(online(0) && online(1));
    EXPECT_EQ(online(0)->BG->height(), 94);
    EXPECT_FLOAT_EQ(online(0)->BG->transform()->localPosition().y, 0.f);
    EXPECT_EQ(online(1)->BG->height(), 170);
    EXPECT_FLOAT_EQ(online(1)->BG->transform()->localPosition().y, -40.f);
    EXPECT_EQ(online(1)->TimeLimit->text(), "累计在线 60 分钟");
    EXPECT_TRUE(online(0)->CanReceive);
    EXPECT_FALSE(online(1)->CanReceive);
    EXPECT_EQ(pad->NextTimeReq, 60);
    // The retrieval rows: one shown row per retrieval not yet taken.
    size_t due = 0;
    if (OlAwardData* ol = OlAwardData::Get())
        for (const auto& [type, res] : ol->ResConfig()) due += ol->HaseGetRes().count(type) ? 0 : 1;
    // Without at least one retrieval due the comparison below would prove nothing.
    ASSERT_GT(due, 0u);
    auto shownRows = [&pad] {
        size_t n = 0;
        for (int i = 0; i < pad->ResBackGrid->transform()->childCount(); ++i)
            n += pad->ResBackGrid->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // All rows are hidden first, so that the visible ones counted afterwards were switched on by
    // the call.
    for (int i = 0; i < pad->ResBackGrid->transform()->childCount(); ++i)
        pad->ResBackGrid->transform()->GetChild(i)->gameObject()->SetActive(false);
    door("UpdateResBackPanel", {});
    EXPECT_EQ(shownRows(), due);
    EXPECT_FALSE(pad->BackTips->gameObject()->activeSelf());

    // Gift codes in UTF-16 units.
    struct CodeCase {
        std::string code;
        bool sent;
    };
    // The Chinese code has eight characters in 24 bytes and is sent; twelve letters are refused
    // and stay in the input.
    for (const CodeCase& c : {CodeCase{"兑换码兑换码兑换", true}, CodeCase{std::string(12, 'A'), false}, CodeCase{std::string(32, 'B'), true}}) {
        tables.sent.clear();
        pad->CDKInput->SetValue(c.code);
        pad->OnClickGetReward();
        EXPECT_EQ(tables.sent.size(), c.sent ? 1u : 0u) << c.code;
        EXPECT_EQ(pad->CDKInput->value(), c.sent ? "" : c.code);
    }

    // Offline gauge: full with the limit mark at 12 hours, none at 9 h 59 min; level 30 shows the tab.
    struct OfflineCase {
        int32_t minutes;
        bool limit;
        float liquidY;
    };
    // The liquid rises from -135 below its full mark by time: 599 minutes are 35940 s, and 135 -
    // 35940 / 36000 × 135 leaves 0.225, just short of full. At 720 minutes it stands at 0 and goes
    // no further.
    for (const OfflineCase& c : {OfflineCase{720, true, 0.f}, OfflineCase{599, false, 135.f - 599.f * 60.f / 36000.f * 135.f}}) {
        tables.role.SumExitTime = c.minutes;
        pad->InitOfflineReward();
        EXPECT_EQ(pad->OfflineTime->text().find("(已达上限)") != std::string::npos, c.limit) << c.minutes;
        EXPECT_NEAR(pad->Liquid->transform()->localPosition().y, c.liquidY, 1e-3) << c.minutes;
    }
    // The offline tab is decided when the panel opens, so the panel is closed and opened again
    // after the level has changed.
    tables.role.level_(30);
    pad->OnClickCloseBtn();
    rt.Frames(2);
    pad = Open<Pad_WelFare>("Pad_WelFare", "ShowPad_WelFare");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->Toggles[6]->gameObject()->activeSelf()) << "level 30 shows the offline tab";
}

TEST_F(WelfarePanels, APickedPictureIsCopiedAsJpegOnTheNextFrameAndHandedToTheForm) {
    namespace fs = std::filesystem;
    const fs::path data = engine::paths::DataFolder();
    // An ofstream does not create folders, so the data folder must exist before the pictures are
    // written.
    fs::create_directories(data);
    // Writes a small PNG with one coloured row. The edge length differs between the two pictures,
    // so their copies differ in size too.
    auto writePicture = [&data](const std::string& name, uint32_t edge) {
        engine::Texture2D t("pick", edge, edge);
        for (uint32_t x = 0; x < edge; ++x) t.SetPixel(x, 0, engine::Color32{200, 10, 10, 255});
        const std::vector<uint8_t> png = t.EncodeToPNG();
        std::ofstream(data / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    };
    writePicture("a.png", 8);
    writePicture("b.png", 16);
    Ref<engine::GameObject> go = engine::GameObject::Create("Picker");
    go->transform()->SetParent(ui->UIParent, false);
    Ref<WellFareSelectPicture> picker = go->AddComponent<WellFareSelectPicture>();
    std::vector<std::string> handed;
    // Takes the place of the form: it receives the path of the finished copy.
    picker->Post = [&handed](const std::string& p) { handed.push_back(p); };
    // The file read completes on the web layer's side: pump until the form has the copy.
    auto pump = [&handed](size_t want) { engine::Runtime::PumpUntil([&] { return handed.size() >= want; }, 30); };
    const fs::path copy = data / "Image" / "Temp.jpg";
    // The web layer's poller, as the client runs it each frame.
    struct WebPoll {
        int id = engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        ~WebPoll() { engine::Runtime::RemoveFrameHook(id); }
    } webPoll;

    // The gallery's rows as the content resolver knows them.
    auto& helper = engine::sdk::JavaHelper::Instance();
    helper.AddContent("content://media/external/images/media/7", (data / "a.png").string());
    helper.AddContent("content://media/external/images/media/8", (data / "b.png").string());
    // %3A is an encoded colon: the document's name is "image:7", and 7 leads to the row of the
    // external image table added above.
    const std::string docA = "content://com.android.providers.media.documents/document/image%3A7";
    const std::string docB = "content://com.android.providers.media.documents/document/image%3A8";
    // The answer arrives on another thread and only stores the path.
    std::thread javaSide([&picker, &docA] { picker->OnActivityResult(1, -1, docA, 29); });
    // Joined before the check, so the answer has surely arrived and the empty list is not a matter
    // of timing.
    javaSide.join();
    EXPECT_TRUE(handed.empty()) << "nothing happens before the next frame";
    {
        engine::LogCapture cap;
        pump(1);
        std::vector<std::string> steps;
        // Only the loading steps are picked out; the same capture also holds the messages of
        // finding the address.
        for (const auto& l : cap.Lines())
            if (l.message.rfind("LoadImage", 0) == 0) steps.push_back(l.message);
        EXPECT_EQ(steps, (std::vector<std::string>{"LoadImage", "LoadImage1", "LoadImage2", "LoadImage3", "LoadImage4"}));
    }
    ASSERT_EQ(handed, (std::vector<std::string>{copy.string()}));
    std::ifstream in(copy, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 2u);
    // 0xFF 0xD8 opens every JPEG file, so the PNG was encoded anew and not just renamed.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "a JPEG copy";
    const auto firstSize = bytes.size();

    // A cancelled pick or another request leaves the attachment; a second pick replaces the copy.
    picker->OnActivityResult(1, 0, docB, 29);
    picker->OnActivityResult(2, -1, docB, 29);
    rt.Frames(3);
    EXPECT_EQ(handed.size(), 1u);
    // The second pick through the picker stand-in: the gallery file comes back by name.
    fs::create_directories(data / "gallery");
    fs::copy_file(data / "b.png", data / "gallery" / "b2.png", fs::copy_options::overwrite_existing);
    picker->SelectPic();
    EXPECT_EQ(engine::sdk::JavaHelper::Instance().Listener(), "Picker") << "the object's own name by default";
    auto& bridge = engine::sdk::JavaBridge::Instance();
    ASSERT_NE(bridge.Last("startActivityForResult"), nullptr);
    std::string error;
    ASSERT_TRUE(engine::sdk::JavaHelper::Instance().Pick("b2.png", &error)) << error;
    bridge.Pump();
    pump(2);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1], copy.string());
    // Both picks use the same file name, so the second replaces the first and the folder does not
    // fill up.
    EXPECT_EQ(std::distance(fs::directory_iterator(data / "Image"), fs::directory_iterator()), 1) << "one copy at a time";
    EXPECT_NE(fs::file_size(copy), firstSize) << "the second picture's copy";
}

// The server's word on offline selling reaches the settings panel's switch, both ways.
TEST_F(WelfarePanels, TheOfflineSellConfirmationSetsTheSettingsSwitch) {
    // Set before the panel opens, because the switch takes its first position from the role.
    tables.role.OfflineSellEqp = false;
    // The settings panel from its packaged template (its title art and coin icon are not in
    // these small tables, which it only logs).
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_SystemSet.json",
                               packageDir() / "UIPrefabs" / "Pad_SystemSet.json",
                               std::filesystem::copy_options::overwrite_existing);
    ui->RunOpener("ShowPad_SystemSet", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(2);
    Ref<engine::Transform> node = ui->UIParent->Find("Pad_SystemSet");
    ASSERT_TRUE(node);
    Pad_SystemSet* pad = node->gameObject()->GetComponent<Pad_SystemSet>().get();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->OfflineAutoSell);
    EXPECT_FALSE(pad->OfflineAutoSell->value());
    auto& data = *PadDataManager::Get<Pad_WelFareData>("WelfareData");
    Com::Message::S_OFFLINE_INFO confirmed;
    confirmed.set_type(2);
    // Both directions are tried: starting from off, a confirmation of "false" alone would change
    // nothing and prove nothing.
    for (const bool sell : {true, false}) {
        confirmed.set_selleqp(sell);
        data.GetOfflineRes(confirmed);
        rt.Frames(2);
        EXPECT_EQ(tables.role.OfflineSellEqp, sell);
        EXPECT_EQ(pad->OfflineAutoSell->value(), sell) << "the switch follows the confirmation";
    }
}

// The picker's address is turned into the picture's path by the device's SDK level: documents
// of the media provider by their row number on the external image table, documents of the
// downloads provider on the public downloads, other content addresses as they are; anything
// else gives no picture.
TEST_F(WelfarePanels, APickedAddressLeadsToThePictureByTheDevicesLevel) {
    auto& helper = engine::sdk::JavaHelper::Instance();
    // Drops the rows of earlier tests; a leftover row for an address could turn an expected "no
    // picture" into a path.
    helper.Reset();
    const std::string mediaDoc = "content://com.android.providers.media.documents/document/image%3A42";
    helper.AddContent("content://media/external/images/media/42", "/sdcard/DCIM/media42.png");
    helper.AddContent("content://downloads/public_downloads/17", "/sdcard/Download/dl17.png");
    // A row at the document's own address: only the older devices query it unchanged.
    helper.AddContent(mediaDoc, "/old/doc42.png");
    // Rows the resolver holds for addresses the newer path must refuse.
    helper.AddContent("file:///sdcard/DCIM/plain.png", "/sdcard/DCIM/plain.png");
    helper.AddContent("content://com.example.documents/document/5", "/sdcard/other5.png");
    struct PickCase {
        int32_t sdk;
        std::string address;
        std::string path;  // empty: no picture
        const char* resolver;
    };
    // Level 19 is the first to take the newer path and 18 the last to take the older one; the same
    // media document leads to different rows on the two. The last three cases fail for different
    // reasons: no row 43, a download name that is not a number, and a media document without a
    // number.
    const PickCase cases[] = {
        {29, mediaDoc, "/sdcard/DCIM/media42.png", "HandleImageOnKikKat"},
        {19, mediaDoc, "/sdcard/DCIM/media42.png", "HandleImageOnKikKat"},
        {18, mediaDoc, "/old/doc42.png", "handleImageBeforeKitKat"},
        {29, "content://com.android.providers.downloads.documents/document/17", "/sdcard/Download/dl17.png",
         "HandleImageOnKikKat"},
        {29, "content://media/external/images/media/42", "/sdcard/DCIM/media42.png", "HandleImageOnKikKat"},
        {18, "content://media/external/images/media/42", "/sdcard/DCIM/media42.png", "handleImageBeforeKitKat"},
        {29, "file:///sdcard/DCIM/plain.png", "", "HandleImageOnKikKat"},
        {29, "content://com.example.documents/document/5", "", "HandleImageOnKikKat"},
        {29, "content://com.android.providers.media.documents/document/image%3A43", "", "HandleImageOnKikKat"},
        {29, "content://com.android.providers.downloads.documents/document/raw%3A%2Fsdcard%2Fx.png", "",
         "HandleImageOnKikKat"},
        {29, "content://com.android.providers.media.documents/document/image", "", "HandleImageOnKikKat"},
    };
    for (const PickCase& c : cases) {
        Ref<engine::GameObject> go = engine::GameObject::Create("Picker");
        // A new picker for each case, so a path found earlier cannot be mistaken for this one's.
        Ref<WellFareSelectPicture> picker = go->AddComponent<WellFareSelectPicture>();
        engine::LogCapture cap;
        picker->OnActivityResult(1, -1, c.address, c.sdk);
        std::vector<std::string> lines;
        for (const auto& l : cap.Lines()) lines.push_back(l.message);
        const auto has = [&lines](const std::string& m) { return std::find(lines.begin(), lines.end(), m) != lines.end(); };
        EXPECT_TRUE(has(c.resolver)) << c.sdk << " " << c.address;
        // The other handler's message must be missing, so exactly one of the two paths was taken.
        EXPECT_FALSE(has(std::string(c.resolver) == "HandleImageOnKikKat" ? "handleImageBeforeKitKat"
                                                                          : "HandleImageOnKikKat"))
            << c.sdk << " " << c.address;
        EXPECT_EQ(has("OnActivityResult6"), !c.path.empty()) << c.sdk << " " << c.address;
        // The found path waits for the next frame; nothing found leaves none.
        picker->Update();
        EXPECT_EQ(picker->GetPathStr, c.path) << c.sdk << " " << c.address;
        engine::DestroyImmediate(go);
    }
}

// The steps log as the client's own picker does: the pick, the result, the resolution and the
// query, in order.
TEST_F(WelfarePanels, APictureResultLogsEachStep) {
    auto& helper = engine::sdk::JavaHelper::Instance();
    // Starts with an empty resolver, so the single row added next is the one the query finds.
    helper.Reset();
    helper.AddContent("content://media/external/images/media/42", "/sdcard/DCIM/media42.png");
    Ref<engine::GameObject> go = engine::GameObject::Create("Picker");
    Ref<WellFareSelectPicture> picker = go->AddComponent<WellFareSelectPicture>();
    engine::LogCapture cap;
    picker->SelectPic();
    picker->OnActivityResult(1, -1, "content://com.android.providers.media.documents/document/image%3A42", 29);
    // A cancelled result with no address: it logs its first step, then the reason, and goes no
    // further.
    picker->OnActivityResult(1, 0, "", 29);
    std::vector<std::string> lines;
    for (const auto& l : cap.Lines())
        if (l.level == engine::LogLevel::Info) lines.push_back(l.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "SelectPic", "SelectPic1", "SelectPic2", "SelectPic3", "SelectPic4", "SelectPic5",
                         "OnActivityResult1", "OnActivityResult2", "OnActivityResult3", "HandleImageOnKikKat",
                         "HandleImageOnKikKat1", "HandleImageOnKikKat2", "HandleImageOnKikKat5", "GetImagePath",
                         "GetImagePath1", "GetImagePath2", "GetImagePath3", "GetImagePath4", "GetImagePath5",
                         "OnActivityResult4", "OnActivityResult5", "OnActivityResult6", "OnActivityResult1",
                         "resultCode != RESULT_OK"}));
    engine::DestroyImmediate(go);
}

TEST_F(WelfarePanels, EveryWelfareTemplateBindsAllItsPaths) {
    struct TemplateCase {
        const char* file;
        bool opener;  // opened by a panel opener: carries a title under its root
    };
    const TemplateCase cases[] = {
        {"Pad_WelFare.json", true},           {"Pad_OffLine.json", true},
        {"Pad_Trees.json", true},             {"Pad_Richman.json", true},
        {"Pad_NewWellFare.json", true},       {"Pad_NewWellFare/Register.json", false},
        {"Pad_NewWellFare/Login.json", false}, {"Pad_NewWellFare/LevelGift.json", false},
        {"Pad_NewWellFare/OnLine.json", false}, {"Pad_NewWellFare/Resource.json", false},
        {"Pad_NewWellFare/FeedBack.json", false}, {"Pad_NewWellFare/DailyTicket.json", false},
    };
    const char* src = std::getenv("CORV_SOURCE_DIR");
    for (const TemplateCase& c : cases) {
        // A capture per template, opened before loading, so an error is reported under the file it
        // came from.
        engine::LogCapture cap;
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/welfare/panels/ui" / c.file);
        ASSERT_TRUE(t) << c.file;
        Ref<engine::GameObject> go = t->Instantiate();
        // A path that cannot be bound shows up as an error in the log and not as a failed call, so
        // the log is what has to be searched.
        for (const auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << c.file << ": " << l.message;
        if (c.opener) EXPECT_TRUE(go->transform()->Find("Title")) << c.file << " has no title";
        // Removed before the next template is loaded, so the instances do not pile up in the
        // scene.
        engine::DestroyImmediate(go);
    }
}
