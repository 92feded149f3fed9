// The recharge hub's panel and its charge-reward page from the packaged templates: bound paths of
// the panel, the page and its tier row; a tab selection loads the page and asks for the tiers;
// tiers sort claimable first and by amount, a tier at exactly its amount is claimable, received
// tiers go last with their mark, a grey claim sends nothing; big amounts read in ten thousands.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"

#include <google/protobuf/message.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/DataBaseRecords.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_day_pay_reward.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_level_invest.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_pay_reward.h"
#include "config/tables/T_base_pay_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "uikit/TweenRotation.h"
#include "uikit/UICamera.h"
#include "uikit/UITexture.h"
#include "features/guild/ClanData.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/HaoliType.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/Haoli_baoxiang.h"
#include "features/haoli/pages/Haoli_chaozhilibao.h"
#include "features/haoli/pages/Haoli_chongzhi.h"
#include "features/haoli/pages/Haoli_hongli.h"
#include "features/haoli/pages/Haoli_leichong.h"
#include "features/haoli/pages/Haoli_lianxuchongzhi.h"
#include "features/haoli/pages/Haoli_liulang.h"
#include "features/haoli/pages/Haoli_lunpan.h"
#include "features/haoli/pages/TempChargeRank.h"
#include "features/haoli/pages/Haoli_maxituan.h"
#include "features/haoli/pages/tempCircusItem.h"
#include "features/haoli/pages/tempRoveItem.h"
#include "features/haoli/pages/Haoli_qiri.h"
#include "features/haoli/pages/Haoli_qishi.h"
#include "features/haoli/pages/Haoli_shouchong.h"
#include "uikit/TweenPunchRotation.h"
#include "features/haoli/pages/Haoli_touzi.h"
#include "features/haoli/pages/tempLvlInvest.h"
#include "features/haoli/pages/Haoli_xiaohao.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/activity/panels/Pad_DailyCharge.h"
#include "features/haoli/pages/Pad_FirstCharge.h"
#include "features/haoli/pages/Pad_Haoli.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "items/GuiBagItem.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "uikit/UISprite.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
template <class T>
using Ref = engine::Ref<T>;

// Published on the pop-tip slot in SetUp, it takes the place of the tip manager's own display and
// keeps the message text alone; tip type and the other arguments are dropped. A test can then
// compare what the player would be told without a tip being drawn.
class PopSpy final : public hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
public:
    // Holds a reference and no copy, so the vector has to outlive the published replacement. The
    // fixture's pops does: TearDown clears the slot while the fixture still exists.
    explicit PopSpy(std::vector<std::string>& out) : out_(out) {}
    // The method is const, yet it can append, because the member is a reference and const does not
    // reach through it. The first argument, the patched object, is ignored.
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out_.push_back(m);
    }

private:
    std::vector<std::string>& out_;
};

// Whether the object's sprite names a picture of the atlas it draws from.
bool DrawsItsPicture(const Ref<engine::GameObject>& go) {
    // A null object yields an empty component reference, which the next line turns into false, so
    // callers may pass a path that did not bind.
    Ref<UISprite> sp = go ? go->GetComponent<UISprite>() : Ref<UISprite>();
    // The order of the tests matters: the sprite is checked before its atlas is read, and the
    // atlas before it is searched. A sprite with a name that its atlas does not hold counts as no
    // picture, which a check for a non-empty name alone would miss.
    return sp && sp->atlas() && !sp->spriteName().empty() && sp->atlas()->GetSprite(sp->spriteName());
}

// Each test runs against process-wide state: the config tables, the pad data, the language source,
// the current player, the send hook and several links between features. SetUp points all of these
// at fixture members or stub data, and TearDown undoes them so that the next test starts clean. A
// test that installs a further hook has to clear it itself or have it added to TearDown.
class HaoliPanel : public uitest::UiFixture {
protected:
    // Steps go from the outside in: the base fixture, then emptied tables and pad data, then stubs
    // and table rows, and only after these InitData, which works from the rows. Rows stored later
    // than InitData reach only code that reads the tables afterwards.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts come back as group and key, so tests compare keys and do not depend on a
        // translation. The five keys listed also get a placeholder, which makes their argument
        // visible: chargetitle with 980 reads "haoli.chargetitle 980". A text that takes a number
        // but is not listed, such as shoplimit, shows its key alone.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "chargetitle" || k == "investlimit" || k == "CurBox" || k == "GiftLimit" || k == "EggTime")
                text += " {0}";
            return text;
        });
        // The global points straight at the fixture's member, so a test changes the player by
        // writing to role. TearDown must null it before the fixture goes, or it would dangle.
        PlayerManager::characterInfo = &role;
        // The role made just now: its first day, inside its first seven.
        TimerManager::Main().SetServerTime(1767225600000LL);
        // One day, 86400000 ms, before the server time just set. The two server times are in
        // milliseconds while the role's creation time below is in seconds: 1767225600000 / 1000 =
        // 1767225600, the same instant, which still fits an int32_t.
        TimerManager::Main().ServerOpenTime = 1767225600000LL - 86400000LL;
        role.CreateRoleTime = int32_t(1767225600LL);
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each outgoing message is kept as its type name, a space and its fields, for example
        // "C_GET_LEICHONG_INFO Type: 1". A message with no field set therefore ends in the space,
        // as in "C_CARD_INFO ", and expected strings must carry it. The lambda captures the
        // fixture, so TearDown has to remove it.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // The type 3 tiers stand as 980, 60, 300, deliberately neither in amount nor in ID order,
        // so a page that merely kept the table's order would fail the sorting test. Type 4 has one
        // tier, for the consumption page, and type 2 holds the seven boxes.
        Store<T_base_pay_reward>("PayRewardContainer",
                                 "ID,NAME,PAY_NUM,TYPE,REWARD_ID\n13,t980,980,3,1301\n11,t60,60,3,1301\n"
                                 "12,t300,300,3,1301\n21,c100,100,4,1301\n"
                                 // The seven days' boxes, rows 2 to 8.
                                 "2,d1,6,2,1301\n3,d2,30,2,1301\n4,d3,68,2,1301\n5,d4,128,2,1301\n"
                                 "6,d5,198,2,1301\n7,d6,328,2,1301\n8,d7,648,2,1301\n");
        // Rows 3 and 4 serve two pages: their rewards are the gifts of first-charge days 2 and 3,
        // and their requirements, 2 and 5, are the day counts of the continuous-charge tiers.
        // Changing either row moves the expectations of both tests. Row 4201 carries "1,60", which
        // gives list A a tier of 60 on day 1.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,"
                                    "REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n1301,0,0,,\"1,1001,2\",0,,0,,0,0,0\n"
                                    "3,0,2,,\"1,1001,3\",0,,0,,0,0,0\n4,0,5,,\"1,1001,5\",0,,0,,0,0,0\n"
                                    "4201,750,0,\"1,60\",\"1,1001,1\",0,,0,,0,0,0\n"
                                    // The first creation day's two gift packs.
                                    "4101,720,1,,\"1,1001,1\",0,,0,,0,0,0\n4102,730,1,,\"1,1001,3;1,1003,1\",0,,0,,0,0,0\n");
        // The circus row stands between the two rove rows, so a page has to pick by ACTIVE_ID and
        // cannot take a run of neighbours: rove must find goods 1 and 2, circus only 11.
        Store<T_base_pay_shop>("PayShopContainer",
                               "SHOP_ID,ACTIVE_ID,ACTIVE_NAME,ITEM_ID,LIMIT_NUM,NEED_PRICE,NOW_PRICE,MARK\n"
                               "1,0,rove,\"1,1001,2;1,1003,1\",3,100,60,6\n11,1,circus,\"1,1003,1\",5,80,40,5\n"
                               "2,0,rove,\"1,1005,2\",999,50,40,8\n");
        // The value 4209 of key 2446 comes back as the reward ID that a tap on the daily free box
        // requests, and as the ID that marks the box as received.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2446,4209,\n2435,10,\n1600,30,\n");
        // Every page window open without an end; daily cumulative lists on no day.
        std::string ext = "KEY,VALUE,DESC\n71,1,\n72,0,\n68,\"3,4\",\n";
        // Investment plans: 1 from VIP 5, 2 at any level, 3 from level 50; plan 3 has no price.
        // First-charge days 1 to 3 (keys 3 to 5); a three-part entry is a config fault.
        // Gift-pack conditions: pack 0 none, pack 1 a month card; none listed for pack 2.
        ext += "70,\"0,2\",\n";
        // Each pair is a key and a common-reward row: key 3, day 1, gives row 1301, key 4 gives
        // row 3 and key 5 gives row 4. The last entry has three parts and is dropped with a
        // warning, so three days remain.
        ext += "91,\"3,1301;4,3;5,4;6,1,2\",\n";
        // In the first list each entry is a plan, the kind of its condition and the value to
        // reach. Plan 2's level of -1 is met by every role, plan 3 asks for level 50. The second
        // list pairs a plan with its price and leaves plan 3 out, so that buying without a price
        // can be tried.
        ext += "41,\"1,1,5;2,2,-1;3,2,50\",\n42,\"1,1000;2,2000\",\n";
        for (int key : {9, 11, 12, 14, 16, 200}) ext += std::to_string(key) + ",1,\n";
        for (int key : {10, 13, 15, 17, 201}) ext += std::to_string(key) + ",999,\n";
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", ext);
        // Plan 1 owns the four rows 1, 30, 50 and 70. The row for level 40 belongs to type 3 and
        // stands last, so plan 1's list would grow to five rows if the page forgot to select by
        // type.
        Store<T_base_level_invest>("LevelInvestContainer", "LEVEL,TYPE,MULTI,MORE_MULTI,DESC\n1,1,100,0,0\n30,1,300,0,1\n"
                                                           "50,1,500,0,0\n70,1,700,0,0\n40,3,400,0,0\n");
        Data().InitData();
        // The first-charge page's artwork, which it waits for before it opens.
        for (const char* art : {"bg", "title", "gift", "day1", "value", "day23"})
            WriteTexture(std::string("shouchong_") + art);
        // Whatever the set-up may have sent is dropped here, so a test's expected list covers what
        // happens from its own first step, the opening of the panel included.
        sent.clear();
        // The slot is looked up by its full name, and an unknown name gives null. The assertion
        // below then ends SetUp, gtest skips the test body and still runs TearDown, which is why
        // TearDown checks pop_ before using it.
        pop_ = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop_, nullptr);
        ASSERT_TRUE(pop_->Publish(new PopSpy(pops)));
    }
    void TearDown() override {
        // The links and hooks that follow may hold lambdas over locals of a test body, and those
        // locals are already gone when TearDown runs. Nothing may call the hooks any more, so they
        // are emptied before the pad data, the tables and finally the base fixture are taken down.
        if (pop_) pop_->Clear();
        HaoliLinks::links().eggBallMoveOnce = nullptr;
        HaoliLinks::links().newServerRankMsg = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        HaoliLinks::links().giftPackFlags = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Fetches the pad data by name at each call, which matters because SetUp disposes the earlier
    // objects. The pages read the same object, so a write through Data() is seen by them at their
    // next update. The result is dereferenced without a check.
    static Pad_HaoliData& Data() { return *PadDataManager::Get<Pad_HaoliData>("HaoliData"); }

    // Copies the built panel template and its fifteen page templates into the test package, runs
    // the opener and returns the panel's component, or null when it did not open. It may be called
    // more than once in a test, after the earlier panel was closed.
    Pad_Haoli* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a pointer. Hence the separate early return.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        const std::filesystem::path from = std::filesystem::path(bin) / "package" / "UIPrefabs";
        const auto over = std::filesystem::copy_options::overwrite_existing;
        // Overwriting is needed: on a second Open in the same test the files are already there,
        // and copy_file without this option throws when its target exists.
        std::filesystem::copy_file(from / "Pad_Haoli.json", packageDir() / "UIPrefabs" / "Pad_Haoli.json", over);
        std::filesystem::create_directories(packageDir() / "UIPrefabs" / "Pad_Haoli");
        for (const char* page : {"touzi", "qiri", "shouchong", "chaozhilibao", "chongzhi", "qishi", "hongli", "baoxiang", "xiaohao", "lianxuchongzhi", "leichongA", "leichongB", "liulang", "maxituan", "lunpan"})
            std::filesystem::copy_file(from / "Pad_Haoli" / (std::string(page) + ".json"),
                                       packageDir() / "UIPrefabs" / "Pad_Haoli" / (std::string(page) + ".json"), over);
        // From here on the log is collected, so only what the opener and its first two frames
        // write is examined. An error fails the test when its text holds "aoli", which matches
        // both spellings, with a capital and a small first letter; errors of other features are
        // let through.
        engine::LogCapture cap;
        ui->RunOpener("ShowPad_Haoli", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("aoli") != std::string::npos)
                ADD_FAILURE() << l.message;
        // The node may be missing and its component may be missing too. Both end as a null pad,
        // recorded as a failure here and left to the caller's own ASSERT to stop the test.
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Haoli");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Haoli>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // A tab selected as a tap does, its page loaded and shown.
    template <class P>
    P* Page(Pad_Haoli& pad, HaoliType tab) {
        // The tab number is the enum's value, and the same number finds the page again in PageOf.
        // Choosing a tab also sends that page's request, so tests that compare sent clear it
        // before this call when earlier requests should not count.
        pad.SetCurrentToggle(int(tab));
        rt.Frames(2);
        // A page with artwork opens once its textures have come.
        for (int i = 0; i < 20 && pad.PageOf<P>(int(tab)) && !pad.PageOf<P>(int(tab))->IsDone; ++i) rt.Frames(1);
        // After at most twenty further frames the page is handed back whether or not it is done,
        // so artwork that does not arrive cannot hang the test. Null means that no page of this
        // type was loaded for the tab. The panel keeps the page; callers must not delete it.
        return pad.PageOf<P>(int(tab));
    }
    Haoli_chongzhi* ChargePage(Pad_Haoli& pad) { return Page<Haoli_chongzhi>(pad, HaoliType::chongzhi); }
    // Reads the rows in the order of ChargeItemList and passes over null and hidden ones. This is
    // the order of the page's fill, which is not the same as the order in which SortChargeFun
    // ranks the rows.
    static std::vector<std::string> Titles(const Haoli_chongzhi& page) {
        std::vector<std::string> out;
        for (const auto& row : page.ChargeItemList)
            if (row && row->gameObject()->activeSelf()) out.push_back(row->Title->text());
        return out;
    }

    // Reachable by all code under test through PlayerManager::characterInfo. Writing a field does
    // not refresh a page; a test sets the field before the page opens or calls the page's update
    // method afterwards.
    RoleInfo role;
    // Both grow until a test clears them. Most checks compare the whole vector, so a request sent
    // twice or in another order fails as well as a missing one.
    std::vector<std::string> sent, pops;
    // Not owned: it is the entry found by name in SetUp, and null when that lookup failed.
    hotfix::Slot* pop_ = nullptr;
};

TEST_F(HaoliPanel, TemplatesBindThePanelThePageAndTheTierRow) {
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), kHaoliTabNames.size());
    ASSERT_EQ(pad->LeftReds.size(), kHaoliTabNames.size());
    ASSERT_EQ(pad->LeftTogLab.size(), kHaoliTabNames.size());
    for (size_t i = 0; i < kHaoliTabNames.size(); ++i) {
        // Asserted before the lines below dereference the same entries; the index is streamed so
        // that a path that did not bind names its tab.
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i] && pad->LeftTogLab[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), kHaoliTabNames[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Haoli::kToggleGroup);
        // List A's tab is open on the role's first day and names it.
        EXPECT_EQ(pad->LeftTogLab[i]->text(), i == 11 ? "haoli.TotalChargeOne1" : "haoli.LeftTog" + std::to_string(i));
    }
    // Bound references are tested as booleans: a path in the template that no longer matches
    // leaves its field empty, which would otherwise only show when the field is first used.
    EXPECT_TRUE(pad->TogGrid && pad->ParentPage && pad->PlayCrapsBtn && pad->PlayCrapsRed && pad->CloseTexute && pad->Bg);
    EXPECT_EQ(pad->PlayCrapsLabel->text(), "haoli.LeftTog15");
    EXPECT_EQ(pad->needCallBackUrl, "openui_haoli");
    EXPECT_FALSE(Data().FirstShow) << "the panel's set-up clears it";

    Haoli_chongzhi* page = ChargePage(*pad);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ChargeTitle && page->ChargeDes && page->ChargeBtnLab && page->CurChargeValue &&
                page->ChargeLeftTime && page->ChargeGrid && page->tempchargeItem && page->ChargeBtn);
    EXPECT_EQ(page->ChargeBtnLab->text(), "haoli.Charge");
    const tempChargeItem& row = *page->tempchargeItem;
    EXPECT_TRUE(row.Title && row.Grid && row.tempBagitem && row.HaveReceive && row.FunBtn && row.Pro && row.BtnLab);
    // Nothing was cleared since SetUp, so this also proves that opening the hub asks for no other
    // page's data: the one request comes from choosing the charge tab.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_LEICHONG_INFO Type: 1"}));
}

TEST_F(HaoliPanel, TiersSortClaimableFirstThenByAmountAndReceivedLast) {
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Set before the page opens, because the rows get their state when the page fills. With 300
    // charged, the tiers 60 and 300 are reached (300 >= 300) and 980 is not.
    role.ActivityPayDiamond = 300;  // exactly the 300 tier
    Haoli_chongzhi* page = ChargePage(*pad);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ChargeItemList.size(), 3u);
    // Finds a row by its tier's ID, since the position in the list depends on sorting. It gives -1
    // when no row carries the ID, so a missing tier fails the comparison instead of reading a
    // wrong row.
    auto stateOf = [&](int id) {
        for (const auto& r : page->ChargeItemList)
            if (r->Config && r->Config->ID == id) return r->State;
        return -1;
    };
    EXPECT_EQ(stateOf(11), tempChargeItem::kClaimable);
    EXPECT_EQ(stateOf(12), tempChargeItem::kClaimable);
    EXPECT_EQ(stateOf(13), tempChargeItem::kBelowTarget);
    // The grid's order: claimable by amount, then below target.
    std::vector<const tempChargeItem*> rows;
    for (const auto& r : page->ChargeItemList) rows.push_back(r.get());
    // Sorts a vector of pointers, so the page's own list keeps its order for the checks that
    // follow. SortChargeFun is a three-way comparison with a negative result for "comes first";
    // only "< 0" makes it the strict ordering that std::sort requires, as "<= 0" would call equal
    // rows smaller than each other.
    std::sort(rows.begin(), rows.end(),
              [](const tempChargeItem* a, const tempChargeItem* b) { return tempChargeItem::SortChargeFun(*a, *b) < 0; });
    EXPECT_EQ(rows[0]->Config->ID, 11);
    EXPECT_EQ(rows[1]->Config->ID, 12);
    EXPECT_EQ(rows[2]->Config->ID, 13);

    // The 60 tier received: the refill lists it last, with its mark and no button.
    Data().ChargeStateData.Set(11, 2);
    // The fill reads the states anew, so the change above becomes visible only with this call. In
    // the table the tiers are 980, 60, 300; moving the received 60 to the end leaves 980, 300, 60.
    // The list itself does not put the claimable 300 in front, that is the grid comparison's work.
    page->UpdateCharge();
    EXPECT_EQ(Titles(*page), (std::vector<std::string>{"haoli.chargetitle 980", "haoli.chargetitle 300",
                                                        "haoli.chargetitle 60"}));
    const tempChargeItem& last = *page->ChargeItemList[2];
    EXPECT_EQ(last.State, tempChargeItem::kReceived);
    EXPECT_TRUE(last.HaveReceive->activeSelf());
    EXPECT_FALSE(last.FunBtn->gameObject()->activeSelf());

    // A grey claim sends nothing; a claimable one sends the tier's id.
    sent.clear();
    // The click method is called directly and not through a tap, so this checks the row's own
    // guard: its state must stop the request even if a click reaches it.
    page->ChargeItemList[0]->OnClickFunBtn();  // 980, below target
    EXPECT_TRUE(sent.empty());
    page->ChargeItemList[1]->OnClickFunBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_LEICHONG_REWARD Num: 12"}));

    // 123456 / 10000 = 12.3456, shown with two decimals as 12.35, followed by the text for ten
    // thousand.
    role.ActivityPayDiamond = 123456;
    page->UpdateCharge();
    EXPECT_EQ(page->CurChargeValue->text(), "12.35common.wan");

    // The list's own swap order: received, received, not received gives the last first and the
    // two received ones turned round.
    const int32_t type = page->ChargeItemList[0]->Config->TYPE;
    std::vector<int32_t> table;  // the tiers in the table's order
    // ChargeData holds more than one type, so the tiers of this page's type are picked out to know
    // the table order the expectation is built on.
    for (const T_base_pay_reward* r : Data().ChargeData)
        if (r->TYPE == type) table.push_back(r->ID);
    ASSERT_EQ(table.size(), 3u);
    Data().ChargeStateData.Set(table[0], 2);
    Data().ChargeStateData.Set(table[1], 2);
    Data().ChargeStateData.Set(table[2], 1);
    std::vector<int32_t> ids;
    for (const T_base_pay_reward* r : Haoli_chongzhi::SortChargeList(type)) ids.push_back(r->ID);
    // With the states received, received, open, exchanging the first received tier with the next
    // open one turns (0, 1, 2) into (2, 1, 0). A stable partition would give (2, 0, 1) instead, so
    // replacing the swap by a standard algorithm changes the visible order and fails here.
    EXPECT_EQ(ids, (std::vector<int32_t>{table[2], table[1], table[0]}));
}

// The four card buttons as the page binds them: in the buy state each asks the recharge table for
// its own store product (none in this build's table: the lookup's warning names it); in the claim
// state the week and month buttons claim their own card's reward.
TEST_F(HaoliPanel, TheCardButtonsBuyTheirOwnProductOrClaimTheirOwnCard) {
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_qishi* cards = Page<Haoli_qishi>(*pad, HaoliType::qishi);
    ASSERT_NE(cards, nullptr);
    Data().WeekCardState = 0;
    Data().MonthCardState = 0;
    Data()._monthEndTime = 0;
    // Puts the buttons into the buy state for the values just written: no week card, no month
    // card, and no month card bought before.
    cards->UpdateCard();
    sent.clear();
    // The object is held by reference and not looked up by name, because two of the buttons come
    // as components and two as plain objects.
    struct Case {
        const char* name;
        Ref<engine::GameObject> button;
        const char* product;
    };
    // Each button as shown in some state: the plain month button and the extension once a month
    // card was bought, the discounted one before.
    for (const Ref<engine::GameObject>& shown : {cards->NotDiscountBtn, cards->DiscountBtn, cards->AddTimeBtn})
        shown->SetActive(true);
    // The plain month button and the extension are expected to ask for the same product, month1,
    // while the discounted button asks for month0. A wrong binding between these two would charge
    // the wrong price, so each button is tapped on its own.
    for (const Case& c : {Case{"WeekBtn", cards->WeekBtn->gameObject(), "brimtax.app.package_week1"},
                          Case{"MonthBtn", cards->MonthBtn->gameObject(), "brimtax.app.package_month1"},
                          Case{"DiscountBtn", cards->DiscountBtn, "brimtax.app.package_month0"},
                          Case{"AddTimeBtn", cards->AddTimeBtn, "brimtax.app.package_month1"}}) {
        // A new capture for each button, so the count below belongs to this tap alone and a button
        // that asked twice, or a late message of the button before, is noticed.
        engine::LogCapture cap;
        ASSERT_TRUE(UICamera::TapObject(c.button)) << c.name;
        std::vector<std::string> asked;
        for (auto& l : cap.Lines())
            if (l.message.find("recharge hub: no product") != std::string::npos) asked.push_back(l.message);
        ASSERT_EQ(asked.size(), 1u) << c.name;
        // The product is searched with a space on both sides, so a longer name that merely begins
        // with it does not pass.
        EXPECT_NE(asked[0].find(std::string(" ") + c.product + " "), std::string::npos) << c.name << ": " << asked[0];
    }
    EXPECT_TRUE(sent.empty()) << "a purchase sends nothing to the game server";

    Data().WeekCardState = 1;
    Data().MonthCardState = 1;
    ASSERT_TRUE(UICamera::TapObject(cards->WeekBtn->gameObject()));
    ASSERT_TRUE(UICamera::TapObject(cards->MonthBtn->gameObject()));
    // Type 1 is the week card and type 2 the month card. Both buttons changed their action with
    // the state alone, without an UpdateCard in between: the tap reads the state at that moment.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_CARD_REWARD Type: 1", "C_GET_CARD_REWARD Type: 2"}));
    // Claimed today: nothing more to ask.
    sent.clear();
    Data().WeekCardState = 2;
    Data().MonthCardState = 2;
    ASSERT_TRUE(UICamera::TapObject(cards->WeekBtn->gameObject()));
    ASSERT_TRUE(UICamera::TapObject(cards->MonthBtn->gameObject()));
    EXPECT_TRUE(sent.empty());
}

TEST_F(HaoliPanel, CardRedCardAndBoxPagesBindAndAskOnEachSelection) {
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_qishi* cards = Page<Haoli_qishi>(*pad, HaoliType::qishi);
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->tempBagItem && cards->AddTimeBtn && cards->DiscountBtn && cards->NotDiscountBtn &&
                cards->DiscountLab && cards->WeekActive && cards->MonthActive && cards->WeekLeftTime && cards->WeekBtnLab &&
                cards->WeekBtn && cards->MonthLeftTime && cards->MonthGrid && cards->MonthBtnLab && cards->MonthBtn &&
                cards->WeekTitle && cards->WeekDes && cards->MonthTitle && cards->MonthDes && cards->MonthAddBtnLab &&
                cards->DiscountBtnLab);
    // Never bought a month card: the discount button; the month card's reward row fills one cell.
    EXPECT_TRUE(cards->DiscountBtn->activeSelf());
    EXPECT_FALSE(cards->NotDiscountBtn->activeSelf());
    EXPECT_EQ(cards->WeekBtnLab->text(), "haoli.WeekBuy");
    EXPECT_EQ(cards->CardRewards.size(), 1u);
    Data()._monthEndTime = 5;  // bought once, long ended
    // The week card's text keeps its touch area, as the template ships it, fitted to it.
    auto box0 = cards->WeekDes->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box0) << "the week card's text has its touch area";
    // A size that cannot come from the text, so that the refit by UpdateCard is visible. The
    // drawing dimensions hold left in x and right in z, so the width is z - x; the later check
    // against 1 makes sure the box really changed.
    box0->size = engine::Vector3(1, 1, 0);
    cards->UpdateCard();
    const engine::Vector4 d = cards->WeekDes->drawingDimensions();
    EXPECT_EQ(box0->size.x, d.z - d.x);
    EXPECT_NE(box0->size.x, 1.0f);
    EXPECT_FALSE(cards->DiscountBtn->activeSelf());
    EXPECT_TRUE(cards->NotDiscountBtn->activeSelf());
    // An end time of 5 marks a card that was bought but has run out: the plain price replaces the
    // discount, while the extension stays hidden because there is no running card to extend.
    EXPECT_FALSE(cards->AddTimeBtn->activeSelf());

    Haoli_hongli* red = Page<Haoli_hongli>(*pad, HaoliType::hongli);
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->tempBagItem && red->HongliGrid && red->HongliBuyBtn && red->HongliBuyBtnLab && red->HongliFunBtnLab &&
                red->HongliFunBtn && red->HongliLeftTime);
    EXPECT_FALSE(red->HongliBuyBtn->activeSelf()) << "no red card";
    EXPECT_EQ(red->HongliFunBtnLab->text(), "haoli.HongliBuy");

    Haoli_baoxiang* box = Page<Haoli_baoxiang>(*pad, HaoliType::baoxiang);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->BoxTitle && box->BoxLefttime && box->BoxLeftTime && box->BoxPro && box->BoxBtn && box->BoxBtnLab);
    EXPECT_EQ(box->BoxRewards.size(), 2u);
    // The list covers everything since the panel opened. Three pages were chosen and two requests
    // went out, so not every page has a request of its own.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CARD_INFO ", "C_MORE_PAY_INFO "}));
    // The consumption page: tiers of type 4 by the diamonds spent.
    role.totalCostDiamond = 12345;
    // The state is worked out from the diamonds spent, set just above: 12345 reaches the type 4
    // tier of 100. The amount reads 12345 / 10000 = 1.2345, cut to 1.23.
    Haoli_xiaohao* cost = Page<Haoli_xiaohao>(*pad, HaoliType::xiaohao);
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(cost->ChargeTitle && cost->ChargeDes && cost->ChargeDes2 && cost->ChargeBtnLab && cost->CurChargeValue &&
                cost->ChargeLeftTime && cost->ChargeBtn && cost->ChargeGrid && cost->tempchargeItem);
    ASSERT_EQ(cost->ChargeItemList.size(), 1u);
    EXPECT_EQ(cost->ChargeItemList[0]->State, tempChargeItem::kClaimable);
    EXPECT_EQ(cost->CurChargeValue->text(), "1.23common.wan");
    // Same message as the charge page, told apart by its type: 1 for charging, 2 for spending. It
    // is then removed from the list.
    EXPECT_EQ(sent.back(), "C_GET_LEICHONG_INFO Type: 2");
    sent.pop_back();
    // Continuous charge: the tiers of ext 68 by the days charged (2 of 2 and 5 needed).
    Data().LastChargeDay = 2;
    // The tiers are common-reward rows 3 and 4, with requirements 2 and 5. Two days charged reach
    // the first exactly and miss the second. Setting the received list to row ID 3 then marks the
    // first as received at the next update.
    Haoli_lianxuchongzhi* days = Page<Haoli_lianxuchongzhi>(*pad, HaoliType::lianxuchongzhi);
    ASSERT_NE(days, nullptr);
    EXPECT_TRUE(days->ChargeGrid && days->tempchargeItem && days->LastChargeTime && days->LastChargeDay &&
                days->LastChargeDes && days->LastChargeBtnLab && days->LastChargeBtn);
    ASSERT_EQ(days->ChargeItemList.size(), 2u);
    EXPECT_EQ(days->ChargeItemList[0]->State, tempChargeItem::kClaimable);
    EXPECT_EQ(days->ChargeItemList[1]->State, tempChargeItem::kBelowTarget);
    Data()._receiveLastCharge = {3};
    days->UpdateLastCharge();
    EXPECT_EQ(days->ChargeItemList[0]->State, tempChargeItem::kReceived);
    // List A on the role's first day: its 60-diamond tier by today's charge, the free daily box.
    role.TodayPayDiamond = 60;
    // Row 4201 applies because its "1,60" names the role's first day; today's charge of 60 reaches
    // it exactly. Only the charge of today counts here, the other charge totals of the role play
    // no part.
    Haoli_leichong* daily = Page<Haoli_leichong>(*pad, HaoliType::leichongA);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->ChargeGrid && daily->tempchargeItem && daily->Bg1 && daily->Bg2 && daily->DesLab && daily->FunBtn &&
                daily->TotalChargeBtnLab && daily->TotalChargeTime && daily->TotalChargeNum && daily->DailyReward &&
                daily->DailyRewardRed && daily->BoxAnim);
    ASSERT_EQ(daily->ChargeItemList.size(), 1u);
    EXPECT_EQ(daily->ChargeItemList[0]->State, tempChargeItem::kClaimable);
    EXPECT_EQ(daily->DesLab->text(), "haoli.leichongA_1");
    EXPECT_TRUE(daily->DailyRewardRed->activeSelf());
    sent.clear();
    daily->OnClickDailyReward();
    // The reward ID is the value of constant 2446, so the box's reward follows the table and is
    // not fixed in the page.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_DAY_RECEIVE_COMMON_REWARD rewardID: 4209 source: 2"}));
    // Received: no red dot, the box back at rest, a tap sends nothing.
    Data()._receiveDayReward = {4209};
    // A tilt as the shaking box would leave it. The update has to turn the box back as well as
    // stop it, or it would rest crooked; w = 1 is the rotation of zero.
    daily->BoxAnim->transform()->SetLocalRotation(engine::Quaternion{0, 0, 0.2f, 0.98f});
    daily->UpdateTotalCharge();
    EXPECT_FALSE(daily->DailyRewardRed->activeSelf());
    EXPECT_FLOAT_EQ(daily->BoxAnim->transform()->localRotation().w, 1.0f);
    sent.clear();
    daily->OnClickDailyReward();
    EXPECT_TRUE(sent.empty());
    // The rove shop: its goods in table order, a limit of 999 or none shows no limit.
    Data().RoveLimitData.Set(1, 2);
    Data().RoveLimitData.Set(2, 999);
    sent.clear();
    Haoli_liulang* rove = Page<Haoli_liulang>(*pad, HaoliType::liulang);
    ASSERT_NE(rove, nullptr);
    EXPECT_TRUE(rove->RoveLeftTime && rove->RoveGrid && rove->temproveItem && rove->RoveContent);
    // Two rows from three table rows, the circus offer left out. The first good lists two items,
    // so its row makes two reward cells.
    ASSERT_EQ(rove->RoveItemList.size(), 2u);
    const tempRoveItem& good = *rove->RoveItemList[0];
    EXPECT_TRUE(good.Discount && good.PrePrice && good.CurPrice && good.Limit && good.Grid && good.tempBagItem &&
                good.BuyBtn && good.BtnLab);
    EXPECT_EQ(good.Rewards.size(), 2u);
    EXPECT_EQ(good.CurPrice->text(), "60");
    EXPECT_EQ(good.Limit->text(), "haoli.shoplimit");
    EXPECT_EQ(rove->RoveItemList[1]->Limit->text(), "");
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PAY_SHOP_INFO "}));
    // The row fills its cells but leaves its grid where the cells lie: the grid lays them out
    // itself when it starts, and a refill moves none.
    {
        tempRoveItem& row = *rove->RoveItemList[0];
        ASSERT_TRUE(row.Config);
        // The frame lets the grid start and lay out its cells, which the different positions of
        // the two cells confirm. Without it both checks of this block would compare cells that
        // were not placed yet.
        rt.Frames(1);
        const engine::Vector3 second = row.Rewards[1]->transform()->localPosition();
        EXPECT_NE(second, row.Rewards[0]->transform()->localPosition()) << "the grid laid its cells out";
        // Moves the second cell 300 aside and refills the row. If SetInfo laid the grid out again,
        // the cell would jump back, so finding it still displaced proves that the refill moves
        // nothing.
        row.Rewards[1]->transform()->SetLocalPosition(second + engine::Vector3(300, 0, 0));
        row.SetInfo(*row.Config);
        EXPECT_EQ(row.Rewards[1]->transform()->localPosition(), second + engine::Vector3(300, 0, 0));
    }
    // The circus shop: one offer; its limit badge shows only for a limit other than 999.
    Data().CircusLimitData.Set(11, 999);
    sent.clear();
    Haoli_maxituan* circus = Page<Haoli_maxituan>(*pad, HaoliType::maxituan);
    ASSERT_NE(circus, nullptr);
    EXPECT_TRUE(circus->CircusGrid && circus->tempcircusItem && circus->CircusLeftTime);
    ASSERT_EQ(circus->CircusItemList.size(), 1u);
    const tempCircusItem& offer = *circus->CircusItemList[0];
    EXPECT_TRUE(offer.Name && offer.BagItem && offer.Limit && offer.PrePrice && offer.CurPrice);
    // The badge is the label's parent object, so the whole badge is hidden and not just its
    // number. After the limit changes from 999 to 4 the same row object is updated, which is why
    // the reference taken above is still used.
    EXPECT_FALSE(offer.Limit->transform()->parent()->gameObject()->activeSelf());
    Data().CircusLimitData.Set(11, 4);
    circus->UpdateCircus();
    EXPECT_TRUE(offer.Limit->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(offer.CurPrice->text(), "40");
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_LOGIN_SHOP_INFO "}));
    // Selecting the card tab again repeats its request.
    sent.clear();
    // The page is already loaded from the start of the test. That the request goes out again shows
    // that it hangs on choosing the tab and not on loading the page.
    Page<Haoli_qishi>(*pad, HaoliType::qishi);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CARD_INFO "}));
}

// The red card's rewards (common-reward row 1302) fill its grid through the reward grid helper,
// counts shown, so a fix of that helper reaches this grid too.
TEST_F(HaoliPanel, TheRedCardsRewardsFillItsGridThroughTheRewardGridHelper) {
    Store<T_base_common_reward>("CommonRewardContainer",
                                "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,"
                                "REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n1302,0,0,,\"1,1001,2;1,1003,1\",0,,0,,0,0,0\n");
    // Must be in place before the page opens, because the reward cells are made through this hook
    // while the page fills. TearDown resets it.
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    constexpr const char* kGrid = "__UtilityTools__AddRewardToGrid_GameObject_String_UIGrid_Boolean_Boolean_String_Boolean_Void__Delegate";
    std::vector<std::string> asked;
    // While the page opens, this stands in for the grid helper and only records the reward string
    // and whether counts are wanted, so the grid gets no cells from it. One recorded call with the
    // raw string of row 1302 shows that the page leaves the splitting to the helper.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, Ref<engine::GameObject>, std::string_view, Ref<UIGrid>, bool, bool, std::string_view, bool)>(
        kGrid, [&](void*, Ref<engine::GameObject>, std::string_view res, Ref<UIGrid>, bool shownum, bool, std::string_view, bool) {
            asked.push_back(std::string(res) + (shownum ? " counted" : ""));
        })));
    Haoli_hongli* red = Page<Haoli_hongli>(*pad, HaoliType::hongli);
    // From here the helper's own code runs again. It also has to happen before the test ends,
    // since the replacement captures the local list by reference.
    hotfix::ClearSlot(kGrid);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"1,1001,2;1,1003,1 counted"});
    red->InitHongli();
    // Counts the active children only, as the grid may also hold hidden ones. The reward string
    // has two entries, parted by a semicolon, so two cells must be on.
    size_t shown = 0;
    for (int i = 0; i < red->HongliGrid->transform()->childCount(); ++i)
        shown += red->HongliGrid->transform()->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2u);
}

// Each selection of the charge tab counts; closing the hub reports the count once, and a hub
// closed without one reports nothing.
TEST_F(HaoliPanel, ClosingReportsHowOftenTheChargeTabWasChosen) {
    // Picks the count messages out of all that was sent. rfind with position 0 can only match at
    // the start, so it works as a prefix test.
    const auto reports = [this] {
        std::vector<std::string> out;
        for (const std::string& m : sent)
            if (m.rfind("C_COUNT_PANEL_INFO", 0) == 0) out.push_back(m);
        return out;
    };
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The charge tab is chosen three times with another tab in between, so each choice is a real
    // change of tab and the expected count is 3.
    ChargePage(*pad);
    Page<Haoli_qishi>(*pad, HaoliType::qishi);
    ChargePage(*pad);
    Page<Haoli_qishi>(*pad, HaoliType::qishi);
    ChargePage(*pad);
    sent.clear();
    // Switching the panel's object off is what closes the hub and sends the report, at once and
    // before the next frame.
    pad->gameObject()->SetActive(false);
    EXPECT_EQ(reports(), (std::vector<std::string>{"C_COUNT_PANEL_INFO type: 167 param: 200 cnt: 3"}));
    rt.Frames(1);
    sent.clear();
    // The new panel must count from zero. With the count of 3 left over, choosing only the card
    // tab would still produce a report.
    pad = Open();
    ASSERT_NE(pad, nullptr);
    Page<Haoli_qishi>(*pad, HaoliType::qishi);
    pad->gameObject()->SetActive(false);
    // The message part of a gtest check is evaluated only when the check fails, so front() is not
    // called on the empty list that is expected here.
    EXPECT_TRUE(reports().empty()) << reports().front();
}

TEST_F(HaoliPanel, InvestmentPlansByConditionPriceAndTakenLevels) {
    // The dialog used for confirming a purchase comes from the real tip template, read from the
    // source tree, or from the working directory when the variable is unset. The manager must be
    // set as the instance before the page asks for a dialog.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto tipsTemplate = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(tipsTemplate);
    Ref<engine::GameObject> tipsGo = tipsTemplate->Instantiate();
    tipsGo->SetActive(true);
    UIToolTipManager* tips = tipsGo->GetComponent<UIToolTipManager>().get();
    ASSERT_NE(tips, nullptr);
    UIToolTipManager::SetInstance(tips);
    role.level_(30);  // exactly the description's level limit
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_touzi* page = Page<Haoli_touzi>(*pad, HaoliType::touzi);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->InvestTitle && page->InvestDes && page->InvestBtnLab && page->InvestGrid && page->InvestBtn &&
                page->templvlInvest && page->InvestProgress && page->InvestTotal && page->InvestValue1 &&
                page->InvestValue2 && page->InvestValue3 && page->InvestTotalLab);
    ASSERT_EQ(page->_investList.size(), 3u);
    for (const auto& tile : page->_investList) EXPECT_TRUE(tile.Lock && tile.UnLock && tile.DownTip && tile.Diamond);
    // Both marks are pictures: a locked plan shows it apart from an open one.
    for (const auto& tile : page->_investList) EXPECT_TRUE(DrawsItsPicture(tile.Lock) && DrawsItsPicture(tile.UnLock));
    const tempLvlInvest& tmpl = *page->templvlInvest;
    EXPECT_TRUE(tmpl.LvlLab && tmpl.ExtLab && tmpl.LimitLab && tmpl.DesLab && tmpl.MoneyLab && tmpl.ExtMoneyLab &&
                tmpl.FunBtn && tmpl.HaveReceive && tmpl.FunBtnLab);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REBATE_HALL_LEVEL_INVEST_INFO "}));
    // Nothing bought, VIP 0: plan 1 is not allowed yet never looks locked; plan 3 needs level 50.
    EXPECT_EQ(page->InvestTitle->text(), "haoli.InvestTitle1");
    EXPECT_TRUE(page->InvestDes->gameObject()->activeSelf());
    EXPECT_TRUE(ExtensionMethods::isGray(page->InvestBtn));
    // Each pair is whether the lock mark and the open mark show. At level 30 plan 3 (level 50) is
    // locked. Plan 1 is refused for lack of VIP level but still shows the open mark, so the mark
    // cannot be used to tell whether a plan may be bought; the grey button does that.
    const std::vector<std::pair<bool, bool>> lockShown{{false, true}, {false, true}, {true, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page->_investList[i].Lock->activeSelf(), lockShown[i].first) << "plan " << i + 1;
        EXPECT_EQ(page->_investList[i].UnLock->activeSelf(), lockShown[i].second) << "plan " << i + 1;
    }
    EXPECT_EQ(page->_investList[1].Diamond->text(), "2000");
    sent.clear();
    page->OnClickInvest();
    EXPECT_TRUE(sent.empty());
    // The dialog is checked as well as the request: a refused plan must stop before the
    // confirmation, not after it.
    EXPECT_FALSE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf()) << "a disallowed plan asks nothing";

    // Plans 1 and 2 bought; levels taken, not, taken, not in table order.
    Com::Message::S_REBATE_HALL_LEVEL_INVEST_INFO info;
    // State 1 marks a plan as bought, 0 as not bought. For the levels below, 2 is taken, 1 can be
    // claimed and 0 is not yet reached, as the buttons checked further down show.
    for (auto [type, state] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 0}}) {
        auto* e = info.add_typestate();
        e->set_key(type);
        e->set_value(state);
    }
    for (auto [level, state] : std::vector<std::pair<int, int>>{{1, 2}, {30, 1}, {50, 2}, {70, 0}}) {
        auto* e = info.add_levelstate();
        e->set_key(level);
        e->set_value(state);
    }
    Data().HandleLevelInvestInfo(info);
    // The page follows the data's change only after a frame has run, so the rows are read after
    // it.
    rt.Frames(1);
    std::vector<std::string> limits;
    for (const auto& row : page->InvestList)
        if (row->gameObject()->activeSelf()) limits.push_back(row->LimitLab->text());
    // In table order the levels are 1 (taken), 30, 50 (taken), 70. Exchanging each taken row with
    // the next open one gives 30, 1, 50, 70 and then 30, 70, 50, 1. The taken levels therefore end
    // up reversed. Level 1 has a text of its own without a number.
    EXPECT_EQ(limits, (std::vector<std::string>{"haoli.investlimit 30", "haoli.investlimit 70", "haoli.investlimit 50",
                                                "haoli.investlimit1"}));
    ASSERT_EQ(page->InvestList.size(), 4u);
    // The four rows cover the cases in turn: 30 can be claimed, 70 is grey, 50 is taken and has
    // lost its button, and level 1 is taken and carries the received mark.
    EXPECT_FALSE(ExtensionMethods::isGray(page->InvestList[0]->FunBtn));
    EXPECT_TRUE(ExtensionMethods::isGray(page->InvestList[1]->FunBtn));
    EXPECT_FALSE(page->InvestList[2]->FunBtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->InvestList[3]->HaveReceive->activeSelf());
    EXPECT_EQ(page->InvestList[0]->DesLab->text(), "haoli.investdesc1");
    EXPECT_EQ(page->InvestBtnLab->text(), "haoli.touzi2");
    EXPECT_EQ(page->InvestTotal->text(), "3000");
    EXPECT_FLOAT_EQ(page->InvestProgress->value(), 0.66f);
    EXPECT_TRUE(page->_investList[0].DownTip->gameObject()->activeSelf());
    EXPECT_EQ(page->_investList[0].DownTip->text(), "haoli.invest2");
    EXPECT_FALSE(page->_investList[0].Diamond->transform()->parent()->gameObject()->activeSelf());
    sent.clear();
    // Both clicks go straight to the rows, and only level 30 may send. The refused click comes
    // first, so a request from it would stand at the head of the list.
    page->InvestList[1]->OnClickFunBtn();  // not reached: grey
    page->InvestList[0]->OnClickFunBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REBATE_HALL_LEVEL_INVEST_RECEIVE Level: 30"}));

    // A toggle switched off, or of another group, changes nothing; plan 3's toggle shows plan 3.
    Ref<engine::Transform> tog3 = page->transform()->Find("Togs/3");
    ASSERT_TRUE(tog3);
    UIToggle* toggle = tog3->gameObject()->GetComponent<UIToggle>().get();
    ASSERT_NE(toggle, nullptr);
    // ChangeInvestTog learns which toggle changed from this static. The toggle is still off, as
    // the one being left is when a group switches, and the method must ignore it or the plan would
    // change twice.
    UIToggle::current = toggle;
    page->ChangeInvestTog();  // still off
    EXPECT_EQ(page->_curInvestType, 1);
    // Released again so that the real click below sets it by itself and the result does not lean
    // on the value planted here.
    UIToggle::current = nullptr;
    // Reaches plan 3's condition before it is chosen. Level 50 is also above the description's
    // limit of 30, so the description disappears for a plan that is not bought.
    role.level_(50);
    toggle->OnClick();
    EXPECT_EQ(page->_curInvestType, 3);
    EXPECT_EQ(page->InvestTitle->text(), "haoli.InvestTitle3");
    EXPECT_FALSE(page->InvestDes->gameObject()->activeSelf()) << "above the limit, not bought";
    EXPECT_FALSE(ExtensionMethods::isGray(page->InvestBtn));
    // Plan 3 has no price: the confirmed dialog sends nothing.
    sent.clear();
    page->OnClickInvest();
    ASSERT_TRUE(tips->ToolDialogTip);
    tips->ToolDialogTip->OnClickSure();
    EXPECT_TRUE(sent.empty());
    // An allowed plan with its price, confirmed, buys it for that price.
    Data()._haveInvest.Set(2, false);
    // Plan 2 was reported as bought by the message above and has just been marked as not bought.
    // The plan is switched directly here, without its toggle, since only the purchase is being
    // tried. Its price of 2000 comes from the constant's second list.
    page->_curInvestType = 2;
    page->OnClickInvest();
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REBATE_HALL_LEVEL_INVEST Diamond: 2000 Type: 2"}));
    // The static instance is dropped before its object is destroyed, so nothing can reach the
    // manager in between or in a later test.
    UIToolTipManager::SetInstance(nullptr);
    engine::Destroy(tipsGo);
}

TEST_F(HaoliPanel, SevenDayBoxesClaimByTheAllTimeChargeAndTheBallsShakeInAWave) {
    role.totalPayDiamond = 30;  // exactly day 2's box
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    Data().InitData();  // the days' rewards as bag items
    // The states are keyed by table row, 2 to 8, and not by day, 1 to 7. A state of 2 means taken,
    // so only the first day's box is open.
    for (int day = 2; day <= 8; ++day) Data().SevenRewardState.Set(day, day == 2 ? 2 : 0);
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    Haoli_qiri* page = Page<Haoli_qiri>(*pad, HaoliType::qiri);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->SevenDayTitle && page->SevenDayValue && page->SevenBtnLab && page->SevenPro && page->CurBoxReward &&
                page->CurBox && page->SevenLeftTime && page->SevenBtn);
    ASSERT_EQ(page->Balls.size(), 7u);
    ASSERT_EQ(page->SevenRewards.size(), 7u);
    ASSERT_EQ(page->SevenHaveReceive.size(), 7u);
    ASSERT_EQ(page->SevenDayReward.size(), 7u);
    EXPECT_EQ(page->SevenDayReward[6]->text(), "haoli.SevenDayReward7");
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_SEVEN_PACKAGE_INFO "}));
    // Day 1 (row 2) taken; the next box is row 3 at 30, reached exactly.
    EXPECT_TRUE(page->SevenHaveReceive[0]->activeSelf());
    EXPECT_FALSE(page->SevenHaveReceive[1]->activeSelf());
    // The text counts boxes from 1 while the table row is 3, so the number shown is the row's ID
    // less 1.
    EXPECT_EQ(page->CurBox->text(), "haoli.CurBox 2");
    EXPECT_EQ(page->CurBoxReward->text(), "30");
    EXPECT_EQ(page->SevenPro->text(), "30/30");
    EXPECT_EQ(page->SevenBtnLab->text(), "haoli.Receive");
    sent.clear();
    page->OnClickSevenChargeBtn();
    // The request carries the table row's ID, 3, and not the number 2 that the player reads.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_SEVEN_PACKAGE_REWARD Id: 3"}));
    // Every box taken: seven opened, row 8's amount, the button goes charging and claims nothing.
    for (int day = 2; day <= 8; ++day) Data().SevenRewardState.Set(day, 2);
    // With no box left the page stays on the last row, 8, and does not run past it. The button
    // remains active because it still leads to charging.
    page->UpdateSevenDay();
    EXPECT_EQ(page->CurBox->text(), "haoli.CurBox 7");
    EXPECT_EQ(page->CurBoxReward->text(), "648");
    EXPECT_EQ(page->SevenBtnLab->text(), "haoli.Charge");
    EXPECT_FALSE(ExtensionMethods::isGray(page->SevenBtn));
    sent.clear();
    page->OnClickSevenChargeBtn();
    EXPECT_TRUE(sent.empty());

    // The wave: each ball one step later and 0.01 s shorter; each settles back at rest.
    auto shake = [&](size_t ball) {
        // -1 stands for a ball whose shake has not been added yet, so a wave that is late shows up
        // as a clear mismatch and not as a null access.
        Ref<TweenPunchRotation> t = page->Balls[ball]->GetComponent<TweenPunchRotation>();
        return t ? t->duration : -1.0f;
    };
    // 8 frames of 0.02 s are 0.16 s, enough for the wave to have reached the seventh ball. Ball i
    // shakes for 2.07 - 0.01 * i seconds, so the last one has 2.01; it is compared with a
    // tolerance because the small steps add up rounding.
    rt.Frames(8, 0.02f);
    EXPECT_FLOAT_EQ(shake(0), 2.07f);
    EXPECT_FLOAT_EQ(shake(1), 2.06f);
    EXPECT_FLOAT_EQ(shake(2), 2.05f);
    EXPECT_NEAR(shake(6), 2.01f, 1e-4);
    // Shown again: the wave starts over from the first ball at 2.07 s.
    page->gameObject()->SetActive(false);
    // The first ball starts as soon as the page is shown, with no frame in between. The stored
    // time is then already that of the next ball, 2.07 - 0.01 = 2.06. A wave that carried on from
    // before would give the first ball a shorter shake.
    page->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(page->_shakeEffectTime, 2.06f);
    EXPECT_FLOAT_EQ(shake(0), 2.07f);
    // 120 frames of 0.02 s are 2.4 s, longer than the longest shake of 2.07 s, so the first ball
    // must be back upright.
    rt.Frames(120, 0.02f);
    EXPECT_NEAR(page->Balls[0]->transform()->localEulerAngles().z, 0.0f, 1e-3);
}

TEST_F(HaoliPanel, FirstChargeDaysFollowTheTakenBitsTodaysFlagAndTheSelectedDay) {
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Started before the page opens, because the warning about the faulty entry is written while
    // the page is being opened and would be missed later.
    engine::LogCapture cap;
    Haoli_shouchong* page = Page<Haoli_shouchong>(*pad, HaoliType::shouchong);
    ASSERT_NE(page, nullptr);
    bool warned = false;
    // The message has to name the constant, 91, so that whoever edits the table can find the
    // entry.
    for (auto& l : cap.Lines()) warned = warned || l.message.find("common_constant_ext表91填写错误") != std::string::npos;
    EXPECT_TRUE(warned) << "the three-part entry names its constant";
    EXPECT_TRUE(page->FirstChargePrice && page->FirstChargePriceValue && page->FirstChargeItemName && page->FirstChargeBtn &&
                page->FirstChargeChargeBtnLab);
    ASSERT_EQ(page->FirstChargeItems.size(), 4u);
    ASSERT_EQ(page->dayToggles.size(), 3u);
    ASSERT_EQ(page->dayToggleReds.size(), 3u);
    for (const auto& red : page->dayToggleReds) EXPECT_TRUE(DrawsItsPicture(red)) << "a day's red dot is a picture";
    EXPECT_EQ(page->dayTogglesLab[2]->text(), "haoli.day3");
    // Four entries in the constant, three rewards: the faulty one is left out and the days before
    // it are kept.
    EXPECT_EQ(page->rewardData.size(), 3u);
    auto* first = PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData");
    ASSERT_NE(first, nullptr);
    // One row is a full situation: the amount ever charged, the role's flag bits, the chosen day
    // and whether a gift was already taken today, followed by what the button and the three red
    // dots must show.
    struct Case {
        int32_t paid, flag, day, today;
        const char* text;
        bool active;
        int red;  // the day tab (from 0) with the red dot, -1 none
    };
    // The bits 4, 8 and 16 mark days 1, 2 and 3 as taken. The gifts go in order: with nothing
    // taken, day 2 reads "receive" but is inactive and the dot stays on day 1. With 4 | 8 set, day
    // 3 is next; once today's gift is taken, its button goes inactive and no tab has a dot.
    const Case cases[] = {
        {0, 0, 1, 0, "haoli.Charge2", true, -1},
        {100, 0, 1, 0, "common.receive", true, 0},
        {100, 0, 2, 0, "common.receive", false, 0},
        {100, 4 | 8, 1, 0, "common.havereceive", false, 2},
        {100, 4 | 8, 3, 0, "common.receive", true, 2},
        {100, 4 | 8, 3, 1, "common.receive", false, -1},
        {100, 4 | 8 | 16, 3, 0, "common.havereceive", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paid " << c.paid << " flag " << c.flag << " day " << c.day << " today " << c.today);
        role.totalPayDiamond = c.paid;
        role.ExtFlag = c.flag;
        first->firstChargeReceiveState = c.today;
        // Set(true) chooses the day as the player would. The explicit update that follows is
        // needed for rows that keep the same day as the row before, where only the role's fields
        // have changed.
        page->dayToggles[size_t(c.day - 1)]->Set(true);
        page->UpdateFirstCharge();
        EXPECT_EQ(page->currToggle, c.day);
        EXPECT_EQ(page->FirstChargeChargeBtnLab->text(), c.text);
        // Compared with Disabled alone, since an active button may be in more than one other
        // state.
        EXPECT_EQ(page->FirstChargeBtn->state() != UIButtonColor::State::Disabled, c.active);
        // The dot's index counts from 0 while the day counts from 1. With -1 no index matches, so
        // all three dots must be off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(page->dayToggleReds[size_t(i)]->activeSelf(), i == c.red) << "tab " << i;
        // A grey button shows its grey copy, which carries the current text.
        Ref<engine::Transform> copy = page->FirstChargeBtn->transform()->Find(ExtensionMethods::GreyLabName);
        if (!c.active) {
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->gameObject()->GetComponent<UILabel>()->text(), c.text);
        }
    }
    // Day 2 shows common reward 3: its one item with its count and name.
    page->dayToggles[1]->Set(true);
    // Row 3 gives item 1001. The name shown is the language stub's answer, the group and the
    // item's number.
    EXPECT_EQ(page->FirstChargeItemName->text(), "ItemName.1001");
    // The tabs swap the page's day artwork: its textures 3 (day 1) and 5 (days 2 and 3), as the
    // template ships them, loaded.
    ASSERT_EQ(page->Textures.size(), 6u);
    for (const auto& t : page->Textures) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->mainTexture()) << t->gameObject()->name() << " loaded";
    }
    EXPECT_EQ(page->Textures[3]->gameObject()->name(), "Day1");
    EXPECT_EQ(page->Textures[5]->gameObject()->name(), "Day23");
    // The order goes to the later days and back and then to the other later day, so both textures
    // are switched on as well as off, and days 2 and 3 are each seen with the shared picture.
    for (int day : {1, 3, 1, 2}) {
        page->dayToggles[size_t(day - 1)]->Set(true);
        EXPECT_EQ(page->Textures[3]->gameObject()->activeSelf(), day == 1) << "day " << day;
        EXPECT_EQ(page->Textures[5]->gameObject()->activeSelf(), day != 1) << "day " << day;
    }
    // Not recharged: the button follows the recharge link and claims nothing; recharged with
    // today's flag clear it claims; with it set it only tells.
    role.totalPayDiamond = 0;
    sent.clear();
    page->OnClickFirstChargeBtn();
    EXPECT_TRUE(sent.empty());
    role.totalPayDiamond = 100;
    first->firstChargeReceiveState = 0;
    page->OnClickFirstChargeBtn();
    first->firstChargeReceiveState = 1;
    page->OnClickFirstChargeBtn();
    // Three taps and one request. The first tap is refused for want of a charge, the last because
    // today's gift is taken; no update is called in between, so the tap decides by the current
    // values.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_RECEIVE_FIRST_PAY "}));
}

TEST_F(HaoliPanel, GiftPacksBuyOnceUnderTheirConditionThenClaim) {
    // Six flags for three packs: the first three tell whether pack i was received, the last three
    // whether it was bought, so pack i is found at i and at 3 + i.
    std::vector<bool> flags{false, false, false, true, false, false};  // pack 0 bought, not received
    // Captured by reference but returned as a copy, so later changes to the local list are seen at
    // the next question without installing the link again.
    HaoliLinks::links().giftPackFlags = [&flags] { return flags; };
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_chaozhilibao* page = Page<Haoli_chaozhilibao>(*pad, HaoliType::chaozhilibao);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GiftPackTitle && page->GiftPackLeftTime);
    EXPECT_EQ(page->GiftPackTitle->text(), "haoli.GiftPackTitle");
    ASSERT_EQ(page->_giftPackList.size(), 3u);
    for (const auto& pack : page->_giftPackList)
        EXPECT_TRUE(pack.FunBtn && pack.FunBtnLab && pack.Item && pack.Grid && pack.Limit && pack.Condi);
    // References into the page's own list. They stay valid across UpdateGiftPack only because it
    // refills the packs in place; a list rebuilt there would leave them dangling.
    auto& bought = page->_giftPackList[0];
    auto& locked = page->_giftPackList[1];
    EXPECT_EQ(bought.Limit->text(), "haoli.GiftLimit 1");
    EXPECT_EQ(bought.FunBtnLab->text(), "common.receive");
    EXPECT_NE(bought.FunBtn->state(), UIButtonColor::State::Disabled);
    EXPECT_EQ(bought.Condi->text(), "");
    EXPECT_EQ(locked.Limit->text(), "haoli.GiftLimit 0");
    EXPECT_EQ(locked.Condi->text(), "haoli.GiftCondi1");
    EXPECT_EQ(locked.FunBtnLab->text(), "newserver.moneybuy1");
    // Two rows for three packs: the third keeps the template's content.
    EXPECT_EQ(page->_giftPackList[2].Limit->text(), "");
    // A pack without a row has no config, and code that handles a pack's click or update has to
    // allow for the null.
    EXPECT_EQ(page->_giftPackList[2]._config, nullptr);
    sent.clear();
    bought.OnClickFunBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REBATE_HALL_RECEIVE_GIFT RewardID: 4101"}));
    // The month card missing: a tap tells the condition and sends nothing.
    locked.OnClickFunBtn();
    // Still the one request from the pack before. sent was not cleared, so the size is what shows
    // that nothing was added.
    EXPECT_EQ(sent.size(), 1u);
    // Received: the button greys with its text, a tap claims nothing again.
    flags[0] = true;
    page->UpdateGiftPack();
    EXPECT_EQ(bought.FunBtn->state(), UIButtonColor::State::Disabled);
    sent.clear();
    page->_giftPackList[0].OnClickFunBtn();
    EXPECT_TRUE(sent.empty());
    // Pack 0 not bought and without a condition, but no product for this channel: nothing.
    flags = {false, false, false, false, false, false};
    // No update is called after the flags change, yet the tap treats the pack as not bought. It
    // therefore asks for the flags anew and does not trust what the button last showed.
    page->_giftPackList[0].OnClickFunBtn();
    EXPECT_TRUE(sent.empty());
    // The products are the new-server data's list: pack i buys its entry i, also as a downloaded
    // fix of that list gives it.
    ASSERT_NE(Pad_ShoppingMallData::Instance(), nullptr);
    // A product of the test's own with an ID to recognise, placed as the first of three list
    // entries. It is a local, so the replaced list may only be used while this test body runs.
    Rechargeinfo product;
    product.id = 77;
    constexpr const char* kList = "__Pad_NewServerData__GetChargeInfo_RechargeInfo_arr___Delegate";
    constexpr const char* kCharge = "__Pad_ShoppingMallData__Charge_Rechargeinfo_Void__Delegate";
    std::vector<int32_t> charged;
    ASSERT_TRUE((hotfix::FillSlot<Pad_NewServerData::ChargeInfo(void*)>(
        kList, [&](void*) { return Pad_NewServerData::ChargeInfo{&product, nullptr, nullptr}; })));
    // Takes the place of the purchase itself, so none is started. A null product is noted as -1,
    // which would reveal a page that passes an empty entry on.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const Rechargeinfo*)>(
        kCharge, [&](void*, const Rechargeinfo* p) { charged.push_back(p ? p->id : -1); })));
    page->_giftPackList[0].OnClickFunBtn();
    hotfix::ClearSlot(kList);
    // With the list's own code back, there is no product for the pack and the tap must not reach
    // the purchase. Only the 77 of the tap before may be recorded, so this second tap is what
    // proves the check for an empty entry.
    page->_giftPackList[0].OnClickFunBtn();
    hotfix::ClearSlot(kCharge);
    EXPECT_EQ(charged, std::vector<int32_t>{77}) << "pack 0 buys the list's first; unpatched the list has none";
    EXPECT_TRUE(sent.empty());
}

TEST_F(HaoliPanel, ALuckyDrawTurnsTheSwitchShakesTheBoxAndAsksOnceTheShakeEnds) {
    std::vector<std::string> rolled;
    // The page rolls its balls through this link, one call for each ball. Collecting the names
    // counts the rolls without needing the balls' own movement.
    HaoliLinks::links().eggBallMoveOnce = [&rolled](const Ref<engine::GameObject>& ball) { rolled.push_back(ball->name()); };
    Data().EggLeftTimes = 2;
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    Haoli_lunpan* page = Page<Haoli_lunpan>(*pad, HaoliType::lunpan);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->tempBagItem && page->EggGrid && page->SwitchBtn && page->EggLeftTime && page->DetailBtn &&
                page->DetailPanel && page->DetailMask && page->EggBtn && page->SwitchEffect && page->EggBox &&
                page->EggDes && page->EggDetail && page->EggDetail2 && page->EggPlayOnce && page->EggChargeBtnLab);
    ASSERT_EQ(page->EggBalls.size(), 5u);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_NIUDAN_INFO "}));
    EXPECT_EQ(page->EggLeftTime->text(), "haoli.EggTime 2");
    EXPECT_EQ(page->EggChargeBtnLab->text(), "haoli.Charge");
    EXPECT_FALSE(ExtensionMethods::isGray(page->EggBtn));

    sent.clear();
    // Starts a chain that runs over many frames: the lock is set, the switch turns, the balls
    // roll, the box shakes, and then the prize is asked for and the lock released. The lock is
    // what makes the second tap below harmless.
    page->OnClickEggBtn();
    EXPECT_TRUE(page->_lockEggBox);
    EXPECT_TRUE(page->SwitchEffect->enabled());
    page->OnClickEggBtn();  // during the draw: nothing more
    // 40 frames of 0.02 s are 0.8 s. The switch has finished its turn by then and begun its
    // return, whose end must not roll the balls a second time; hence exactly five names.
    rt.Frames(40, 0.02f);   // the switch turns (0.5 s), then plays back
    EXPECT_EQ(rolled.size(), 5u) << "each ball rolls once, the switch's return starts nothing";
    EXPECT_TRUE(page->EggBox->enabled());
    EXPECT_TRUE(sent.empty()) << "the prize is asked only once the shake ends";
    // 250 frames of 0.02 s cover the 5 s of shaking. Only then is the request sent, and the box
    // must be stopped, upright and unlocked for the next draw.
    rt.Frames(250, 0.02f);  // 5 s of shaking
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_NIUDAN_REWARD "}));
    EXPECT_FALSE(page->EggBox->enabled());
    EXPECT_FALSE(page->_lockEggBox);
    const engine::Quaternion rest = page->EggBox->transform()->localRotation();
    EXPECT_FLOAT_EQ(rest.w, 1.0f);
    EXPECT_EQ(rolled.size(), 5u);

    // No draws left: grey, a tap says so and starts nothing.
    Ref<engine::GameObject> tipsGo = engine::GameObject::Create("UIToolTipManager");
    // The tip goes through an instance of the manager, so a bare one is made here. Its display is
    // replaced by the spy, so it needs no template or bound parts.
    UIToolTipManager::SetInstance(tipsGo->AddComponent<UIToolTipManager>().get());
    // The count alone does not grey the button; the update does that. The tap after it must tell
    // the player and leave the lock open, or the page would stay blocked.
    Data().EggLeftTimes = 0;
    page->UpdateEgg();
    EXPECT_TRUE(ExtensionMethods::isGray(page->EggBtn));
    page->OnClickEggBtn();
    EXPECT_EQ(pops, (std::vector<std::string>{"haoli.outtimes"}));
    EXPECT_FALSE(page->_lockEggBox);

    // The prize list: reward 1211's entries, then 1219's.
    Store<T_base_common_reward>("CommonRewardContainer",
                                "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,"
                                "REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n1211,0,0,,\"1,1001,2;1,1003,1\",0,,0,,0,0,0\n"
                                "1219,0,0,,\"1,1005,9\",0,,0,,0,0,0\n");
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    page->OpenDetailPanel();
    EXPECT_TRUE(page->DetailPanel->activeSelf());
    // Row 1211 has two entries and row 1219 has one, so 2 + 1 = 3 cells. The rows were stored
    // after the page had opened, so the list is read when the detail panel opens.
    ASSERT_EQ(page->DetailItemList.size(), 3u);
    for (const auto& cell : page->DetailItemList) EXPECT_TRUE(cell->gameObject()->activeSelf());
    page->CloseDetailPanel();
    EXPECT_FALSE(page->DetailPanel->activeSelf());
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
}

TEST_F(HaoliPanel, TheDrawsBallRollAndShakeEndAreStepsAFixCanReplace) {
    constexpr const char* kMove = "__Haoli_lunpan__AllMoveOnce_Void__Delegate";
    constexpr const char* kFinish = "__Haoli_lunpan__FinishShakeEggBox_Void__Delegate";
    // Empties both slots when the test body is left, including the early return of a failed
    // ASSERT. Without it the replacements would stay in process-wide slots and hold references to
    // locals that are gone. Filling a slot with an empty function is what clears it.
    struct Clear {
        ~Clear() {
            hotfix::FillSlot(kMove, std::function<void(void*)>());
            hotfix::FillSlot(kFinish, std::function<void(void*)>());
        }
    } clear;
    std::vector<std::string> rolled;
    HaoliLinks::links().eggBallMoveOnce = [&rolled](const Ref<engine::GameObject>& ball) { rolled.push_back(ball->name()); };
    Data().EggLeftTimes = 2;
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_lunpan* page = Page<Haoli_lunpan>(*pad, HaoliType::lunpan);
    ASSERT_NE(page, nullptr);
    std::vector<void*> moved, finished;
    // The replacements note the object they are called for, so the test can tell that the step ran
    // for this page, and they do nothing else.
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kMove, [&moved](void* self) { moved.push_back(self); })));
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kFinish, [&finished](void* self) { finished.push_back(self); })));

    sent.clear();
    page->OnClickEggBtn();
    rt.Frames(40, 0.02f);  // the switch turns and plays back
    // Exactly one call: the switch's turn triggers the step, its return does not. Five names in
    // rolled would mean that the page rolled the balls beside the replacement.
    EXPECT_EQ(moved, (std::vector<void*>{page})) << "the turned switch rolls the balls through the named step";
    EXPECT_TRUE(rolled.empty()) << "the replaced step rolled no ball";
    rt.Frames(250, 0.02f);  // 5 s of shaking
    // Only the first call is examined. The replacement does not stop the shake, so the end may be
    // reported on further frames, and a fixed count would depend on the number of frames.
    ASSERT_FALSE(finished.empty()) << "the shake's end goes through the named step";
    EXPECT_EQ(finished.front(), static_cast<void*>(page));
    EXPECT_TRUE(sent.empty()) << "the replaced end asked for no prize";
    EXPECT_TRUE(page->_lockEggBox);

    // The page's own end, once the fix is gone: the box stops and the prize is asked once.
    hotfix::FillSlot(kFinish, std::function<void(void*)>());
    // The shake was left past its end, so with the slot empty the page's own ending runs within
    // these frames, without another tap or another 5 s. It sends one request, stops the box and
    // opens the lock.
    rt.Frames(2, 0.02f);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_NIUDAN_REWARD "}));
    EXPECT_FALSE(page->EggBox->enabled());
    EXPECT_FALSE(page->_lockEggBox);
}

TEST_F(HaoliPanel, RankLinesShowBadgeRankHeadAndTheHiddenFirstAmount) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // Loaded directly from the build's package and not through the hub, so the line is tested on
    // its own and has to be destroyed at the end of the test.
    auto t = engine::Template::Load(std::filesystem::path(bin) / "package" / "UIPrefabs" / "TempChargeRank.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    TempChargeRank* line = go->GetComponent<TempChargeRank>().get();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->Rank && line->Head && line->PlayerName && line->ChargeValue && line->HaveRank && line->NoRank &&
                line->NoRankTip);
    EXPECT_EQ(line->NoRankTip->text(), "newserver.NoRankTip");
    // The badge picture sits on the parent of the rank label, so it is reached through the label
    // and has no field of its own to check.
    Ref<UISprite> badge = line->Rank->transform()->parent()->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(badge);

    Com::Message::RankMsg first;
    first.mutable_basemsg()->set_rank(1);
    first.mutable_basemsg()->set_playerid(77);
    first.mutable_basemsg()->set_playername("甲");
    first.set_value(6480);
    std::vector<int32_t> asked;
    // Answers for rank 1 only and gives null for the others, which puts the line into its "no one
    // here" form. The returned pointer is to a local, so the link may not be used after this body.
    // Every rank asked for is noted.
    HaoliLinks::links().newServerRankMsg = [&](int32_t rank) -> const Com::Message::RankMsg* {
        asked.push_back(rank);
        return rank == 1 ? &first : nullptr;
    };
    struct Case {
        int32_t rank;
        const char* sprite;
        const char* text;
    };
    // Rank 3 has its own badge picture and needs no number. Rank 4 takes the common badge with the
    // number written on it, and 0 is handled the same way, so only the top places go without text.
    for (const Case& c : {Case{3, "3", ""}, Case{4, "普通等级", "4"}, Case{0, "普通等级", "0"}}) {
        line->SetInfo(c.rank, false);
        EXPECT_EQ(badge->spriteName(), c.sprite) << c.rank;
        EXPECT_EQ(line->Rank->text(), c.text) << c.rank;
        EXPECT_TRUE(line->NoRank->activeSelf()) << c.rank;
        EXPECT_FALSE(line->HaveRank->activeSelf()) << c.rank;
    }
    // One question for each SetInfo, also for rank 0, which is not filtered out beforehand.
    EXPECT_EQ(asked, (std::vector<int32_t>{3, 4, 0}));
    // First place on another player's line hides the amount; the own line shows it.
    line->SetInfo(1, false);
    EXPECT_TRUE(line->HaveRank->activeSelf());
    EXPECT_EQ(badge->spriteName(), "1");
    EXPECT_EQ(line->PlayerName->text(), "甲");
    EXPECT_EQ(line->ChargeValue->text(), "****");
    // This form takes the record itself and the flag for the player's own line. It is the same
    // record as before, so the difference between "****" and 6480 comes from the flag alone.
    line->SetInfo(&first, true);
    EXPECT_EQ(line->ChargeValue->text(), "6480");
    sent.clear();
    line->OnClickLine();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SELECT_BASE_PLAYER PlayerID: 77 From: 102"}));
    // The own record without a rank: "norank", the own name.
    role.name = "自己";
    // The base message is left unset, so its rank reads 0 and its name is empty. The line must
    // then fall back to the role's name while still showing the amount of 30.
    Com::Message::RankMsg own;
    own.set_value(30);
    line->SetInfo(&own, true);
    EXPECT_EQ(line->Rank->text(), "newserver.norank");
    EXPECT_EQ(line->PlayerName->text(), "自己");
    EXPECT_EQ(line->ChargeValue->text(), "30");
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(HaoliPanel, DailyChargeDaysWithAModelSwapTheBackgroundAndLayout) {
    // List A names model 7001 on day 1 and an unknown model on day 2.
    std::string ext = "KEY,VALUE,DESC\n71,1,\n72,0,\n68,\"3,4\",\n101,\"1,7001;2,9\",\n";
    // The constant table is written again with the windows of SetUp, which the pages still need to
    // be open; the only addition is key 101, pairs of a day and a model.
    for (int key : {9, 11, 12, 14, 16, 200}) ext += std::to_string(key) + ",1,\n";
    for (int key : {10, 13, 15, 17, 201}) ext += std::to_string(key) + ",999,\n";
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", ext);
    // Only model 7001 gets a row, so model 9 of day 2 is named by the constant but cannot be
    // found.
    Store<T_base_modelshow>("ModelShowContainer",
                            "ID,RESNAME,UIRESNAME,BINDPOINT1,BINDPOINT2,RELATEID,UISCALE,BOSS_HEIGHT,BOSS_ROT,BOSS_WITDH,"
                            "AUDIONAME,FUNNYIDLE,MountOffUp,MODEL_POSZ,MODEL_POSX,WEAPONEFFECTID,UIANIMATORID,"
                            "RelaEquipParticleID,MOUNTSPEED\n7001,resname_7001,,,,0,100,0,0,0,,0,0,0,0,0,0,,0\n");
    Pad_Haoli* pad = Open();
    ASSERT_NE(pad, nullptr);
    Haoli_leichong* page = Page<Haoli_leichong>(*pad, HaoliType::leichongA);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->ModelParent && page->DesBg && page->Bg1 && page->Bg2);
    EXPECT_EQ(page->DesLab->text(), "haoli.leichongA_1");
    EXPECT_FALSE(page->Bg1->activeSelf());
    EXPECT_TRUE(page->Bg2->activeSelf());
    // The positions are fixed values that belong to the background with a model. The other layout
    // has its own set, checked below, so each update must place all the parts again and cannot
    // rely on the template.
    EXPECT_EQ(page->TotalChargeTime->transform()->localPosition(), engine::Vector3(-300, 260, 0));
    EXPECT_EQ(page->FunBtn->transform()->localPosition(), engine::Vector3(-295, -252, 0));
    // Day 2 names a model without a row: the plain background and layout.
    TimerManager::Main().SetServerTime(1767225600000LL + 86400000LL);
    // The server time has just moved on by 86400000 ms, one day, so the role is on its second day.
    // The update reads the time itself, and the page needs no reopening.
    page->UpdateBg();
    EXPECT_EQ(page->DesLab->text(), "haoli.leichongA_2");
    EXPECT_TRUE(page->Bg1->activeSelf());
    EXPECT_FALSE(page->Bg2->activeSelf());
    EXPECT_EQ(page->DesBg->localPosition(), engine::Vector3(-284, 144, 0));
    EXPECT_EQ(page->TotalChargeNum->transform()->localPosition(), engine::Vector3(-175, -15, 0));
}

TEST_F(HaoliPanel, TheFirstChargePanelActsOnItsButtonText) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // The panel is opened through the ui opener like the hub, but its template is not among those
    // that Open copies, so it is put into the test package here.
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_FirstCharge.json",
                               packageDir() / "UIPrefabs" / "Pad_FirstCharge.json",
                               std::filesystem::copy_options::overwrite_existing);
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    // With an item row present the name comes from the row. Without one, as in the hub's
    // first-charge page test, the language source's text is shown.
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY\n1001,小还丹,1000,0,1\n");
    // Reward 3 given twice: the keyed row, the last, is the gift.
    Store<T_base_common_reward>("CommonRewardContainer",
                                "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,"
                                "REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n3,0,2,,\"1,1003,1;1,1003,2\",0,,0,,0,0,0\n"
                                "3,0,2,,\"1,1001,3\",0,,0,,0,0,0\n");
    role.totalPayDiamond = 0;
    ui->RunOpener("ShowPad_FirstCharge", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(2);
    Ref<engine::Transform> node = ui->UIParent->Find("Pad_FirstCharge");
    Pad_FirstCharge* pad = node ? node->gameObject()->GetComponent<Pad_FirstCharge>().get() : nullptr;
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->Bg && pad->SpecialName && pad->FunBtnLab && pad->PriceLab && pad->PriceValueLab);
    ASSERT_EQ(pad->Rewards.size(), 5u);
    EXPECT_EQ(pad->PriceLab->text(), "firstcharge.PriceLab");
    // Common reward 3 holds one entry: the other cells hide.
    EXPECT_TRUE(pad->Rewards[0]->gameObject()->activeSelf());
    // Five cells in the template and one entry in the reward: cells without an entry must be
    // hidden, or they would show the template's content. The first of the two rows numbered 3
    // would have filled two cells.
    EXPECT_FALSE(pad->Rewards[1]->gameObject()->activeSelf());
    EXPECT_EQ(pad->SpecialName->text(), "小还丹") << "the first item is named by its item row";
    EXPECT_EQ(pad->FunBtnLab->text(), "firstcharge.charge");
    sent.clear();
    pad->OnClickFunBtn();
    EXPECT_TRUE(sent.empty()) << "not recharged: it goes charging";
    role.totalPayDiamond = 60;
    // The charge has changed but the label has not; the update brings it to "receive" before the
    // tap. The same tap that led to charging above now claims the gift.
    pad->UpdateBtn();
    EXPECT_EQ(pad->FunBtnLab->text(), "firstcharge.receive");
    pad->OnClickFunBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_RECEIVE_FIRST_PAY "}));
    // Bit 16 alone is enough for this panel to treat the gift as finished, though the hub's page
    // reads the same flag day by day.
    role.ExtFlag = 16;
    pad->UpdateBtn();
    EXPECT_EQ(pad->FunBtnLab->text(), "firstcharge.havecharge");
    sent.clear();
    pad->OnClickFunBtn();
    EXPECT_TRUE(sent.empty());
}

TEST_F(HaoliPanel, TheDailyChargePanelPicksItsTierClaimsAndOpensTheBox) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_DailyCharge.json",
                               packageDir() / "UIPrefabs" / "Pad_DailyCharge.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Types 1 and 2 are the tiers of 60 and 300, one row each. Type 3 rows go by days charged, 2,
    // 4 and 6, and fill the three rows on the right. All are limited to levels 1 to 9.
    Store<T_base_day_pay_reward>("DayPayRewardContainer",
                                 "PAY_REWARD_ID,TYPE,MIN_LEVEL,MAX_LEVEL,REQUIREMENT,REWARD_INFO\n"
                                 "1,1,1,9,60,\"1,1001,2;1,1003,1\"\n2,2,1,9,300,\"1,1005,2\"\n"
                                 "3,3,1,9,2,\"1,1001,1\"\n4,3,1,9,4,\"1,1001,1\"\n5,3,1,9,6,\"1,1001,1\"\n");
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    auto* data = PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData");
    ASSERT_NE(data, nullptr);
    // The state comes as a bit mask. It is set before the panel opens, because the panel chooses
    // its starting tab from it.
    data->UpdateReceiveState(1 << 11, false);  // tier "60" taken today
    data->UpdatePayDays(3);
    role.TodayPayDiamond = 60;
    ui->RunOpener("ShowPad_DailyCharge", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(2);
    Ref<engine::Transform> node = ui->UIParent->Find("Pad_DailyCharge");
    Pad_DailyCharge* pad = node ? node->gameObject()->GetComponent<Pad_DailyCharge>().get() : nullptr;
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), 2u);
    ASSERT_EQ(pad->_rightReward.size(), 3u);
    ASSERT_TRUE(pad->FunBtn && pad->FunBtnLab && pad->LeftMoney && pad->LeftTime && pad->Box && pad->BoxAnim &&
                pad->BoxRed && pad->Tog60 && pad->Tog300 && pad->TitleDes);
    for (const auto& row : pad->_rightReward) EXPECT_TRUE(row.Title && row.Item && row.Grid && row.FunBtn && row.Red);
    EXPECT_EQ(pad->TitleDes->text(), "dailycharge.TitleDes");
    // The first tier taken, the second not: the "300" tab, 240 still to charge.
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_EQ(pad->LeftMoney->text(), "dailycharge.leftmoney");
    EXPECT_EQ(pad->FunBtnLab->text(), "dailycharge.charge");
    // Three pay-day rows fill the three row objects; 3 days reach the first only.
    EXPECT_EQ(pad->_rightReward[0]._config->PAY_REWARD_ID, 3);
    EXPECT_TRUE(pad->_rightReward[0].Red->activeSelf());
    EXPECT_FALSE(pad->_rightReward[1].Red->activeSelf());
    sent.clear();
    pad->_rightReward[1].OnClickBtn();
    EXPECT_TRUE(sent.empty()) << "4 days not reached";
    pad->_rightReward[0].OnClickBtn();
    pad->OnClickDailyBox();
    // Both claims use one message. Type 1 names the row it claims, type 2 is the box and has no
    // row, so that field is left unset and does not appear in the text.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_RECEIVE_DAY_PAY_REWARD payRewardID: 3 type: 1",
                                              "C_RECEIVE_DAY_PAY_REWARD type: 2"}));
    // The request alone changes nothing on the panel. The dot goes only when the server's answer
    // arrives, so a lost answer leaves the box open to another try.
    EXPECT_TRUE(pad->BoxRed->activeSelf());
    // The box opened: grey, still, no red dot.
    Com::Message::S_RECEIVE_DAY_PAY_REWARD box;
    // The server's answer for the box, handed straight to the data object. The panel learns of it
    // through the data, and the frame run afterwards lets the change reach its dot and its
    // animation.
    box.set_type(2);
    data->HandleReceiveDayPayReward(box);
    rt.Frames(1);
    EXPECT_FALSE(pad->BoxRed->activeSelf());
    EXPECT_FALSE(pad->BoxAnim->enabled());
}

}  // namespace
