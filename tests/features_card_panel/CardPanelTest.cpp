// The card panel opened from its packaged template over small card tables: every bound field and
// path, the tab masks of the opened pages, the first page's tiles and level bar, the tab switch
// to the role cards, the card message routing, and the role-card page's attribute lines,
// targets, activation request and break panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/FingerTap.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_card_target.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/card/PadCardEvents.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/Card_Activity.h"
#include "features/card/panel/Card_FirstPage.h"
#include "features/card/panel/Card_Role.h"
#include "features/card/panel/Pad_Card.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Card 101 and 102 are of kind 1 (three levels for 101, one for 102), 201-203 of kind 2.
constexpr int32_t kCostItem = 5001, kCardItem101 = 6101, kCardItem102 = 6102;

// Fixture for the card panel. The tables, the bags, the pad data, the text hook, the card data
// hooks and the send hook are static state shared with other tests, so SetUp resets them and
// TearDown resets them again. A test puts its bag items and card levels in place, calls Open, then
// drives the page objects directly or by finger.
class CardPanelTest : public uitest::UiFixture {
protected:
    // The order matters: the base fixture comes first, the old tables, bags and pad data are
    // dropped next, then hooks and tables are put in, and the card data is initialised last, when
    // the tables and hooks are already there.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so an expectation shows which caption was asked for.
        // Only keys whose arguments are tested get placeholders: breaktip filled with 40 reads
        // "card_role.breaktip 40", and the card_role "des" text takes two arguments.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (g == "card_role" && k == "des") return std::string("target{0}:{1}");
            if (k == "playerlvl" || k == "breaktip") text += " {0}";
            return text;
        });
        role.level = 60;
        role.name = "卡牌测试";
        // The player manager gets a plain pointer to a member of this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each sent message is kept as its type name and serialised bytes, in sending order, for
        // Sent to filter. The lambda captures this fixture, so it must not stay installed after
        // the test.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        // The card data reads the bag through these two functions. Both ask for the bag instance
        // on each call rather than holding a pointer, so BagPacks::Renew leaves nothing stale in
        // them.
        Pad_CardData::BagItems = [] { return &BagPacks::Instance().BagItemPackIndexs; };
        Pad_CardData::ItemNum = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        // The listed numbers are the open tabs, counted from 0. Tabs 3 and 4 are absent, and those
        // are the two the mask test expects to be closed.
        Store<T_base_general>("generalContainer", "KEY,VALUE\ntujian_open_page,\"0,1,2,5,6\"\ncoin_icon,142101\n");
        // Two collection levels, needing 100 and 300 experience. Level 2 is the highest, which
        // lets the first-page test check the bar when no further row exists.
        Store<T_base_tujian>("TujianContainer", "LEVEL,EXP,POINT\n1,100,1\n2,300,1\n");
        // Six entries of page 0 make six tiles; page 1 has two entries with 3 tasks in all; an
        // entry of page 12 is outside the pages.
        Store<T_base_tujian_show>("TujianShowContainer", "ID,SEX,CAREER,PAGE,TYPE,TYPE_LEVEL,ITEMID,TASKID\n"
                                                         "1,2,0,0,1,-1,0,\n2,2,0,0,1,-1,0,\n3,2,0,0,1,-1,0,\n"
                                                         "4,2,0,0,1,-1,0,\n5,2,0,0,1,-1,0,\n6,2,0,0,1,-1,0,\n"
                                                         "11,2,0,1,1,-1,0,\"9001,9002\"\n12,2,0,1,1,-1,0,9003\n"
                                                         "13,2,0,12,1,-1,0,9004\n");
        // One row per card and level. PRO holds "attribute,value" pairs split by semicolons,
        // COST_ITEM an item with an optional count. TUJIAN_EXP and TUJIAN_EXP_SHOW differ on
        // purpose for card 101 (20 against 15 at level 2), so the attribute lines prove that the
        // second column is the one displayed.
        Store<T_base_tujian_card>("TujianCardContainer",
                                  "ID,LEVEL,EXP,COST_ITEM,PRO,TUJIAN_EXP,TUJIAN_EXP_SHOW,QUALITY,UI_NAME,HEAD_ICON,TYPE,ATLAS\n"
                                  "101,1,0,\"5001,2\",\"1,100;9,50\",10,10,q3,card101,7101,1,0\n"
                                  "101,2,50,,\"1,150;9,80\",20,15,q3,card101,7101,1,0\n"
                                  "101,3,120,,\"1,180;9,80\",30,15,q3,card101,7101,1,0\n"
                                  "102,1,0,5001,\"1,10\",5,5,q2,card102,7102,1,1\n"
                                  "201,1,0,\"5002,1\",\"1,1\",1,1,q1,c201,7201,2,0\n"
                                  "202,1,0,\"5002,1\",\"1,1\",1,1,q1,c202,7202,2,0\n"
                                  "203,1,0,\"5002,1\",\"1,1\",1,1,q1,c203,7203,2,0\n");
        // Target 1 needs two active cards and target 2 needs three. Kind 1 has just two cards, so
        // with both active the first target is met and the second is not.
        Store<T_base_tujian_card_target>("TujianCardTargetContainer", "ID,PRO,REQ_NUM\n1,\"1,500\",2\n2,\"1,900\",3\n");
        // Attribute 1 is a plain number and attribute 9 a rate: a value of 50 is shown as "5%",
        // where 100 of attribute 1 is shown as "100".
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,1,0\n9,crit,10,1\n");
        // For the two card items, EFFECT_VALUE is the card experience gained by breaking one (10
        // and 30), EFFECT_VALUE1 the card they belong to, and QUALITY what the break filter
        // compares. The ids from 7101 on are the HEAD_ICON values of the card rows.
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE,EFFECT_VALUE1,QUALITY\n"
                                            "5001,0,0,0,0,1\n6101,22000,22000,10,101,3\n6102,22000,22000,30,102,2\n"
                                            "266000,0,0,0,0,1\n5002,0,0,0,0,1\n7101,0,0,0,0,3\n7102,0,0,0,0,2\n7201,0,0,0,0,1\n"
                                            "7202,0,0,0,0,1\n7203,0,0,0,0,1\n");
        Data().InitData();
    }
    // Undoes SetUp before the base fixture goes down. The send hook and characterInfo refer to
    // this object and would dangle in the next test, and the input state is static too, so a
    // finger test would otherwise leave its touches behind.
    void TearDown() override {
        UICamera::ResetInputState();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        Pad_CardData::BagItems = nullptr;
        Pad_CardData::ItemNum = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Looks the card data up on each call. Don't keep the reference across DisposAll, which SetUp
    // and TearDown both call.
    static Pad_CardData& Data() { return *PadDataManager::Get<Pad_CardData>("CardData"); }
    // Puts a stack into the bag under bagId, which is both the container's key and the item's own
    // PlayerBackpackID. To take a stack out again, a test removes it by bagId, not by itemId.
    static void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = bagId;
        bi->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, bi);
    }
    // Needed by tests that read lastPopTip. The template comes from the source tree, with the
    // working directory as fallback when CORV_SOURCE_DIR is unset. The ASSERT macros leave just
    // this helper, not the calling test.
    void LoadTips() {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
    }
    // Copies the packaged template into the fixture's package folder, opens the panel through the
    // regular opener and runs two frames. It returns null when CORV_BINARY_DIR is unset or the
    // panel isn't found, so callers must check the result. Items and levels set before this call
    // are what the panel first draws.
    Pad_Card* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Card.json",
                                   packageDir() / "UIPrefabs" / "Pad_Card.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts before the opener runs, so errors logged while the template is built
        // and bound are seen as well.
        engine::LogCapture cap;
        int done = 0;
        // The callback counts instead of setting a flag: the check below fails if the opener
        // reports completion twice as well as when it never does.
        ui->RunOpener("ShowPad_Card", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        // Turns error lines that mention a card into test failures. Lines with "page 12" are let
        // through because the tables hold an entry for that page on purpose; errors about other
        // things are ignored.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("page 12") == std::string::npos &&
                (l.message.find("card") != std::string::npos || l.message.find("Card") != std::string::npos))
                ADD_FAILURE() << l.message;
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Card");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Card>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // The handler takes no argument; the toggle it should answer to is handed over in
    // UIToggle::current. That is static, so it is set just for the call and cleared afterwards, or
    // a later handler would see a toggle that did not change.
    static void ChooseTab(Pad_Card& pad, int index) {
        pad.Toggles[size_t(index)]->Set(true);
        UIToggle::current = pad.Toggles[size_t(index)].get();
        pad.OnChangeLeftToggle();
        UIToggle::current = nullptr;
    }
    // Sends a message that carries nothing but its id. It lives on the stack, and the tests check
    // the result right after the call, so the panel has to handle it before SendMsg returns.
    static void Post(PadCardEvents id) {
        CorvEventFrame::MsgBase msg{uint16_t(id)};
        CorvEventFrame::UIBase::SendMsg(msg);
    }
    // Calls the object's click listener directly, with no hit test, so it works on objects that
    // are covered or off screen. Use FingerOn where it matters what a touch really reaches.
    static void Click(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        auto l = UIEventListener::Get(go);
        ASSERT_TRUE(l->onClick);
        l->onClick(go);
    }
    // The same shortcut for a UIButton, whose handlers are a delegate list rather than a listener.
    static void Tap(const Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        EventDelegate::Execute(b->onClick);
    }
    // Prepares the screen for hit tests, so a test calls it before the first FingerAt or FingerOn.
    // Those two return the path of the object that took the tap, which the tests compare with
    // FullPath.
    void Fingers() { uitest::ScreenForFingers(uiRoot, ui->UIParent->gameObject()); }
    std::string FingerAt(engine::Vector2 at) { return uitest::TapAt(at, rt); }
    std::string FingerOn(const Ref<engine::GameObject>& go) { return uitest::TapOn(go, rt); }
    static std::string FullPath(const Ref<engine::GameObject>& go) { return go ? go->transform()->GetPath() : "<none>"; }
    // Reads the object's own switch, not that of its parents: a part can be "active" on a hidden
    // page. An unset reference counts as inactive. For a GameObject reference this overload is
    // preferred to the template below, which goes through the component's object.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        // Walks up the parents and puts each name in front, stopping before root, so root's own
        // name is not in the result: a direct child gives "Bg", a deeper one
        // "Pages/Role/Left/Pro".
        if (!c) return "<unset>";
        std::string path;
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // The role-card page on tab 6 (kind 1) or 5 (kind 2).
    Card_Role& RolePage(Pad_Card& pad, int tab) {
        // Both tabs share one Card_Role object. Choosing the other tab refills the same page, so
        // references returned for tab 5 and tab 6 are the same object.
        ChooseTab(pad, tab);
        return *pad.Card_Role;
    }
    // Returns the payloads of one message type in sending order, so a test can check both how many
    // were sent and what was in them.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, bytes] : sent)
            if (n == name) out.push_back(bytes);
        return out;
    }

    RoleInfo role;
    // Pairs of message type name and serialised bytes, filled by the hook installed in SetUp.
    std::vector<std::pair<std::string, std::string>> sent;
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
};

// Checks list sizes with ASSERT before indexing, since a short list would otherwise be read past
// its end. The paths are the contract between the template and the code: renaming or moving a node
// must be matched here.
TEST_F(CardPanelTest, TemplateBindsEveryFieldOfThePanelAndItsPages) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), 7u);
    ASSERT_EQ(pad->LeftReds.size(), 7u);
    ASSERT_EQ(pad->TogMask.size(), 7u);
    ASSERT_EQ(pad->ChildPanel.size(), 5u);
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i] && pad->TogMask[i]) << i;
        // The nodes are named from 1 and the list starts at 0, so Toggles[0] must be "tog1". This
        // catches entries that are all bound but in the wrong order.
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), "tog" + std::to_string(i + 1));
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Card::kTabGroup);
    }
    for (const auto& page : pad->ChildPanel) EXPECT_TRUE(page);
    ASSERT_TRUE(pad->Card_FirstPage && pad->Card_Role && pad->Card_Activity);
    EXPECT_EQ(pad->ChildPanel[0], pad->Card_FirstPage->gameObject());
    ChooseTab(*pad, 6);  // wakes the role-card page
    Card_FirstPage& f = *pad->Card_FirstPage;
    Card_Role& r = *pad->Card_Role;
    EXPECT_EQ(f.Parent.get(), pad);
    EXPECT_EQ(r.Parent.get(), pad);
    ASSERT_EQ(r.Stars.size(), 5u);
    ASSERT_EQ(r.UpArrow.size(), 6u);
    ASSERT_EQ(r.BreakTogs.size(), 5u);
    ASSERT_EQ(r.BreakTogLab.size(), 5u);
    for (const auto& s : r.Stars) EXPECT_TRUE(s);
    for (const auto& a : r.UpArrow) EXPECT_TRUE(a);
    for (size_t q = 0; q < 5; ++q) {
        ASSERT_TRUE(r.BreakTogs[q] && r.BreakTogLab[q]);
        EXPECT_EQ(r.BreakTogs[q]->gameObject()->name(), std::to_string(q + 1));  // the quality it filters
        EXPECT_EQ(r.BreakTogs[q]->group, Card_Role::kBreakTogGroup);
    }
    const Ref<engine::GameObject> root = pad->gameObject();
    // Each row has the field's name for the failure message, the path found and the path wanted.
    // Both strings are computed before the loop, and an unset field gives "<unset>", so one run
    // reports every wrong binding.
    const struct {
        const char* field;
        std::string got, want;
    } paths[] = {
        {"Bg", PathOf(pad->Bg, root), "Bg"},
        {"SkillRed", PathOf(pad->SkillRed, root), "Pages/FirstPage/Ability/SkillRed"},
        {"Card_Activity", PathOf(pad->Card_Activity, root), "Pages/Activity"},
        {"Card_Role", PathOf(pad->Card_Role, root), "Pages/Role"},
        {"Head", PathOf(f.Head, root), "Pages/FirstPage/Head"},
        {"Name", PathOf(f.Name, root), "Pages/FirstPage/Name"},
        {"PlayerLvl", PathOf(f.PlayerLvl, root), "Pages/FirstPage/PlayerLvl"},
        {"FightLvl", PathOf(f.FightLvl, root), "Pages/FirstPage/FightLvl"},
        {"Progress", PathOf(f.Progress, root), "Pages/FirstPage/Progress"},
        {"ProLab", PathOf(f.ProLab, root), "Pages/FirstPage/Progress/ProLab"},
        {"tempPage", PathOf(f.tempPage, root), "Pages/FirstPage/tempPage"},
        {"Grid", PathOf(f.Grid, root), "Pages/FirstPage/Grid"},
        {"DesLab", PathOf(f.DesLab, root), "Pages/FirstPage/DesLab"},
        {"SkillLab", PathOf(f.SkillLab, root), "Pages/FirstPage/Ability/SkillLab"},
        {"CardGrid", PathOf(r.CardGrid, root), "Pages/Role/CardSv/CardGrid"},
        {"CardSv", PathOf(r.CardSv, root), "Pages/Role/CardSv"},
        {"tempCard", PathOf(r.tempCard, root), "Pages/Role/tempCard"},
        {"CardTitle", PathOf(r.CardTitle, root), "Pages/Role/Left/CardTitle"},
        {"Role.Name", PathOf(r.Name, root), "Pages/Role/Left/Name"},
        {"Stars[4]", PathOf(r.Stars[4], root), "Pages/Role/Left/Stars/s4"},
        {"CostItem", PathOf(r.CostItem, root), "Pages/Role/Left/InActive/CostItem"},
        {"Role.Progress", PathOf(r.Progress, root), "Pages/Role/Left/Active/Progress"},
        {"Role.ProLab", PathOf(r.ProLab, root), "Pages/Role/Left/Active/Progress/ProLab"},
        {"Active", PathOf(r.Active, root), "Pages/Role/Left/Active"},
        {"InActive", PathOf(r.InActive, root), "Pages/Role/Left/InActive"},
        {"BreakRed", PathOf(r.BreakRed, root), "Pages/Role/Left/Active/BreakBtn/BreakRed"},
        {"Pro", PathOf(r.Pro, root), "Pages/Role/Left/Pro"},
        {"Plus", PathOf(r.Plus, root), "Pages/Role/Left/Plus"},
        {"UpArrow[5]", PathOf(r.UpArrow[5], root), "Pages/Role/Left/Plus/UpArrow5"},
        {"TargetPanel", PathOf(r.TargetPanel, root), "Pages/Role/TargetPanel"},
        {"tempTarget", PathOf(r.tempTarget, root), "Pages/Role/TargetPanel/tempTarget"},
        {"TargetGrid", PathOf(r.TargetGrid, root), "Pages/Role/TargetPanel/TargetSv/TargetGrid"},
        {"BreakPanel", PathOf(r.BreakPanel, root), "Pages/Role/BreakPanel"},
        {"BreakSv", PathOf(r.BreakSv, root), "Pages/Role/BreakPanel/BreakSv"},
        {"BreakGrid", PathOf(r.BreakGrid, root), "Pages/Role/BreakPanel/BreakSv/BreakGrid"},
        {"BreakTip", PathOf(r.BreakTip, root), "Pages/Role/BreakPanel/BreakTip"},
        {"tempBagitem", PathOf(r.tempBagitem, root), "Pages/Role/BreakPanel/tempBagitem"},
        {"TargetLab", PathOf(r.TargetLab, root), "Pages/Role/Left/TargetBtn/TargetLab"},
        {"ExpLab", PathOf(r.ExpLab, root), "Pages/Role/Left/Active/ExpLab"},
        {"BreakBtnLab", PathOf(r.BreakBtnLab, root), "Pages/Role/Left/Active/BreakBtn/BreakBtnLab"},
        {"UplvlBtnLab", PathOf(r.UplvlBtnLab, root), "Pages/Role/Left/Active/UplvlBtn/UplvlBtnLab"},
        {"ActiveBtnLab", PathOf(r.ActiveBtnLab, root), "Pages/Role/Left/InActive/ActiveBtn/ActiveBtnLab"},
        {"ColTitleLab", PathOf(r.ColTitleLab, root), "Pages/Role/TargetPanel/ColTitleLab"},
        {"ColActiveLab", PathOf(r.ColActiveLab, root), "Pages/Role/TargetPanel/ColActiveLab"},
        {"ColActiveBtnLab", PathOf(r.ColActiveBtnLab, root), "Pages/Role/TargetPanel/tempTarget/activebtn/ColActiveBtnLab"},
        {"BreakTitleLab", PathOf(r.BreakTitleLab, root), "Pages/Role/BreakPanel/BreakTitleLab"},
        {"AccesBtnLab", PathOf(r.AccesBtnLab, root), "Pages/Role/Left/InActive/AccesBtn/AccesBtnLab"},
        {"StartBreakBtnLab", PathOf(r.StartBreakBtnLab, root), "Pages/Role/BreakPanel/StartBreakBtn/StartBreakBtnLab"},
    };
    for (const auto& p : paths) EXPECT_EQ(p.got, p.want) << p.field;
    // The parts the cells, tiles and target lines find by name.
    for (const char* c : {"title", "prolab", "pro"}) EXPECT_TRUE(f.tempPage->transform()->Find(c)) << c;
    for (const char* c : {"tex", "grid", "red"}) EXPECT_TRUE(r.tempCard->transform()->Find(c)) << c;
    for (const char* c : {"des", "pro", "active", "activebtn"}) EXPECT_TRUE(r.tempTarget->transform()->Find(c)) << c;
    EXPECT_TRUE(r.tempBagitem->ArrowSprite);
    // The captions of creation.
    EXPECT_EQ(Text(f.DesLab), "card_shouye.des");
    EXPECT_EQ(Text(r.ColActiveBtnLab), "card_role.ActiveBtnLab");
    // The caption key counts from 0 while the toggle's node name counts from 1: index 2 has the
    // key BreakTogLab2 but sits on the node named "3".
    EXPECT_EQ(Text(r.BreakTogLab[2]), "card_role.BreakTogLab2");
}

TEST_F(CardPanelTest, PagesTheConfigurationLeavesClosedAreMaskedAndAnswerWithTheTip) {
    LoadTips();
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Mask indexes equal the tab numbers of tujian_open_page. With "0,1,2,5,6" open, just masks 3
    // and 4 may be shown.
    for (int tab = 0; tab < 7; ++tab) EXPECT_EQ(Active(pad->TogMask[size_t(tab)]), tab == 3 || tab == 4) << tab;
    Click(pad->TogMask[3]);
    EXPECT_EQ(tips->lastPopTip, "card.notopentip");
    // The first page's tile of page 4 answers the same; the tile of page 1 switches to its tab.
    Card_FirstPage& f = *pad->Card_FirstPage;
    // Cleared first, so the tip found next must come from the tile and not from the mask clicked
    // before.
    tips->lastPopTip.clear();
    // Tile indexes lag the page number by one: _pageList[3] is page 4, which is closed, and
    // _pageList[0] is page 1. The tab index must stay at 0 after the refused click.
    Click(f._pageList[3].Go);
    EXPECT_EQ(tips->lastPopTip, "card.notopentip");
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    Click(f._pageList[0].Go);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_TRUE(pad->Toggles[1]->value());
    EXPECT_FALSE(pad->Toggles[0]->value());
    EXPECT_TRUE(Active(pad->ChildPanel[1]));
    EXPECT_FALSE(Active(pad->ChildPanel[0]));
}

TEST_F(CardPanelTest, FirstPageTilesCountThePageEntriesAndTheCardLevels) {
    // The level, experience and progress are set before Open, because the checks below read what
    // the page drew on opening and no redraw is requested later.
    Data().PlayerLvl = 2;  // the highest level: the bar uses the last row
    Data().CurExp = 300;
    // One number per page, starting at page 1: page 1 has progress 2, page 5 has 3 and page 6 has
    // 1. These are the left-hand numbers in the tile labels.
    Data().UpdateTypeExp("2,0,0,0,3,1");
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_FirstPage& f = *pad->Card_FirstPage;
    // Six entries of page 0; the page-12 entry is left out of the task counts.
    EXPECT_EQ(f._group, 6);
    // Tasks are counted, not entries: page 1 has an entry with two task ids and one with a single
    // id, which makes 3. Page 12 has an entry with a task too, but gives 0.
    EXPECT_EQ(f.GroupNum(1), 3);
    EXPECT_EQ(f.GroupNum(12), 0);
    ASSERT_EQ(f._pageList.size(), 6u);
    const struct {
        int tile;
        const char* name;
        const char* prolab;
        float bar;
    } tiles[] = {
        {0, "1", "2/3", 2.0f / 3.0f},  // page 1: progress 2 of its 3 tasks
        {1, "2", "0/0", 0.0f},         // no tasks: an empty bar
        {4, "5", "3/3", 1.0f},         // kind 2: three card levels
        {5, "6", "1/4", 0.25f},        // kind 1: four card levels
    };
    for (const auto& t : tiles) {
        const Card_FirstPage::TempPage& p = f._pageList[size_t(t.tile)];
        EXPECT_EQ(p.Go->name(), t.name);
        EXPECT_EQ(p.Page, t.tile + 1);
        EXPECT_EQ(Text(p.ProLab), t.prolab) << t.name;
        // Checked together with the label because of the "0/0" tile, where dividing progress by
        // total has no usable result; the bar must be exactly 0 there.
        EXPECT_FLOAT_EQ(p.Pro->value(), t.bar) << t.name;
        EXPECT_EQ(Text(p.Title), "card.tog_" + std::string(t.name));
        EXPECT_EQ(p.Bg->spriteName(), "page_" + std::string(t.name));
    }
    EXPECT_EQ(Text(f.Name), "卡牌测试");
    EXPECT_EQ(Text(f.PlayerLvl), "card_shouye.playerlvl 2");
    // There is no row after level 2, so the bar stays on that row's 300 and the 300 held fill it
    // completely.
    EXPECT_EQ(Text(f.ProLab), "300/300");
    EXPECT_FLOAT_EQ(f.Progress->value(), 1.0f);
}

TEST_F(CardPanelTest, RoleCardTabsShowTheirKindAndShowCardPicksTheKindsTab) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_Role& kind2 = RolePage(*pad, 5);
    EXPECT_EQ(pad->CurrentToggleIndex, 5);
    EXPECT_EQ(kind2.CardType, 2);
    // With no card asked for, the first card of the kind is selected: 201 for kind 2, and 101 for
    // kind 1 further down.
    EXPECT_EQ(kind2._curCard, 201);
    // The role-card page is not one of the five ChildPanel entries, so tabs 5 and 6 have to hide
    // all five and show it separately.
    for (const auto& page : pad->ChildPanel) EXPECT_FALSE(Active(page));
    EXPECT_TRUE(Active(kind2.gameObject()));
    // Kind 1 reuses the first two cells and hides the third.
    Card_Role& kind1 = RolePage(*pad, 6);
    // The list keeps the three cells made for cards 201 to 203. Surplus cells are switched off,
    // not removed, so the size stays 3 although kind 1 has two cards.
    ASSERT_EQ(kind1._cardList.size(), 3u);
    EXPECT_EQ(kind1._cardList[0].Go->name(), "101");
    EXPECT_EQ(kind1._cardList[1].Go->name(), "102");
    EXPECT_FALSE(Active(kind1._cardList[2].Go));
    EXPECT_EQ(kind1._curCard, 101);
    EXPECT_TRUE(kind1._cardList[0].Tog->value());
    // Another tab hides the role-card page again.
    ChooseTab(*pad, 0);
    EXPECT_FALSE(Active(kind1.gameObject()));
    EXPECT_TRUE(Active(pad->ChildPanel[0]));

    // A kind-1 card's item opens tab 6, a kind-2 card tab 5, each on that card; an unknown id
    // changes nothing.
    const struct {
        int32_t card;
        int tab;
        int32_t shown;
    } cases[] = {{102, 6, 102}, {203, 5, 203}, {999, 5, 203}};
    // The cases run in order on the same panel, and the last depends on the one before: 999 has no
    // rows, so tab 5 and card 203 must remain from the previous message. _selectCard must read -1
    // after each message, the unknown card included.
    for (const auto& c : cases) {
        // The message comes from an allocator and is handed back after sending, so it must not be
        // read after Release. The card id travels as its one parameter.
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(PadCardEvents::ShowCard), c.card);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
        EXPECT_EQ(pad->CurrentToggleIndex, c.tab) << c.card;
        EXPECT_TRUE(pad->Toggles[size_t(c.tab)]->value()) << c.card;
        // kind1 and kind2 refer to the same page object, so both branches read the same _curCard;
        // the names just tell which kind is expected.
        EXPECT_EQ((c.tab == 6 ? kind1 : kind2)._curCard, c.shown) << c.card;
        EXPECT_EQ(pad->_selectCard, -1) << c.card;
    }
    // Show with a card of another kind selects nothing and keeps the card.
    kind1.Show(1, 203);
    EXPECT_EQ(kind1._curCard, 203);
    for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(kind1._cardList[i].Tog->value());
}

TEST_F(CardPanelTest, CardMessagesRedrawTheTabDotsAndTheOpenRolePage) {
    // Card 101 costs two of this item, so tab 6 gets its dot. The kind-2 cards cost item 5002, of
    // which there is none, so tab 5 stays without one.
    Stack(1, kCostItem, 2);  // enough to activate card 101
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->LeftReds[6]));
    EXPECT_FALSE(Active(pad->LeftReds[5]));
    Card_Role& r = RolePage(*pad, 6);
    EXPECT_TRUE(Active(r._cardList[0].Red));
    EXPECT_TRUE(Active(r.InActive));
    EXPECT_FALSE(Active(r.Active));
    // The activation arrives as the card's level: the page turns to the active look.
    BagPacks::Instance().BagItemPackIndexs.Remove(1);
    // This changes the data alone. The dots and the open page follow when the UpdateTogData
    // message is posted.
    Data().UpdataCardLevel("101,1");
    Post(PadCardEvents::UpdateTogData);
    EXPECT_FALSE(Active(pad->LeftReds[6]));
    EXPECT_FALSE(Active(r._cardList[0].Red));
    EXPECT_TRUE(Active(r.Active));
    EXPECT_FALSE(Active(r.InActive));
    EXPECT_EQ(Text(r.ProLab), "0/50");
}

TEST_F(CardPanelTest, ActivateAndUpgradeAskForTheSelectedCard) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_Role& r = RolePage(*pad, 6);
    r.OnClickActiveBtn();
    // No server answers in the test, so the level is set by hand between the two clicks: the first
    // request is made for an inactive card, the second for an active one.
    Data().UpdataCardLevel("101,1");
    r.OnClickUpgradeBtn();
    // Activating and upgrading share one message type, so two of them are expected, with equal
    // content.
    const std::vector<std::string> upgrades = Sent("C_TUJIAN_CARD_UPGRADE");
    ASSERT_EQ(upgrades.size(), 2u);
    // In the protobuf encoding, byte 0x08 is field 1 as a varint and 0x65 is 101. The explicit
    // length compares exactly two bytes, so an additional field in the request would fail here.
    for (const std::string& bytes : upgrades) EXPECT_EQ(bytes, std::string("\x08\x65", 2));  // card 101
}

TEST_F(CardPanelTest, AttributeLinesShowTheNextLevelsGain) {
    // One item held against a cost of two, which gives the "1/2" in the colour of an unmet count.
    Stack(1, kCostItem, 1);
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_Role& r = RolePage(*pad, 6);
    const std::string hp = "[2E5B90]AttName.1[-][D06016]", crit = "[2E5B90]AttName.9[-][D06016]",
                      exp = "[2E5B90]card.expname[-][D06016]";
    // Not active: "+0" on the left, the first level's values on the right, every arrow lit; the
    // activation cost of two with one held.
    EXPECT_EQ(Text(r.Pro), hp + "  +0[-]\n" + crit + "  +0%[-]\n" + exp + " +0[-]");
    // The gain is counted from nothing while the card is inactive, so the right side shows the
    // whole first row: 100, 50 as a rate of 5%, and 10 collection experience.
    EXPECT_EQ(Text(r.Plus), "100\n5%\n10\n");
    // Six arrows exist and three lines are shown (two attributes and the experience), so arrows 3
    // to 5 must be off.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Active(r.UpArrow[i]), i < 3) << i;
    // On the cell's count label, not the owned line under its name.
    EXPECT_EQ(Text(r.CostItem->CountLabel), "[E74444]1/2");
    EXPECT_FALSE(Active(r.CostItem->HaveNum));
    EXPECT_EQ(Text(r.CostItem->DownName), "ItemName.5001");
    // The attribute text sits at height 90 while the card is inactive and at 57 once it is active;
    // the second value is checked after the loop.
    EXPECT_EQ(r.Pro->transform()->localPosition().y, 90.0f);

    // Each case gives the level of card 101, the left text, the right text, the arrows and the
    // bar. A line without gain stays in the right text as an empty line, so later gains still
    // stand beside their own attribute.
    const struct {
        const char* levels;
        std::string pro, plus;
        std::vector<bool> arrows;
        const char* prolab;
    } cases[] = {
        // Level 1 to 2: hp +50, crit +3%, collection experience +5.
        {"101,1", hp + "  +100[-]\n" + crit + "  +5%[-]\n" + exp + " +10[-]", "50\n3%\n5\n", {true, true, true}, "0/50"},
        // Level 2 to 3: crit and the experience do not grow: empty lines, no arrows.
        {"101,2", hp + "  +150[-]\n" + crit + "  +8%[-]\n" + exp + " +15[-]", "30\n\n\n", {true, false, false}, "0/120"},
        // The last level: every right line empty, the bar over the current row's experience.
        {"101,3", hp + "  +180[-]\n" + crit + "  +8%[-]\n" + exp + " +15[-]", "\n\n\n", {false, false, false}, "0/120"},
    };
    for (const auto& c : cases) {
        // Each string replaces the level of card 101, and UpdateData redraws the page without a
        // message. At level 1 the bar reads "0/50" because it takes the experience of the level 2
        // row; level 2 reads 120 from row 3.
        Data().UpdataCardLevel(c.levels);
        r.UpdateData();
        EXPECT_EQ(Text(r.Pro), c.pro) << c.levels;
        EXPECT_EQ(Text(r.Plus), c.plus) << c.levels;
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Active(r.UpArrow[i]), i < 3 && c.arrows[i]) << c.levels << " " << i;
        EXPECT_EQ(Text(r.ProLab), c.prolab) << c.levels;
    }
    EXPECT_EQ(r.Pro->transform()->localPosition().y, 57.0f);
    // The loop ends with card 101 at level 3. The second star then has the lit sprite and the
    // third the greyed one.
    EXPECT_EQ(r.Stars[1]->spriteName(), "星星");
    EXPECT_EQ(r.Stars[2]->spriteName(), "灰化五角星");
}

TEST_F(CardPanelTest, TargetsCountTheActiveCardsOfTheKindShown) {
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_Role& r = RolePage(*pad, 6);
    Data().UpdataCardLevel("101,1");
    r.OnClickTargetBtn();
    ASSERT_EQ(r._target.size(), 2u);
    // These references are kept across the redraws below, so a redraw has to update the existing
    // target lines in place; rebuilding the list would leave them dangling.
    Card_Role::TempTarget& two = r._target[0];
    Card_Role::TempTarget& three = r._target[1];
    // One of the two cards needed is active, so the count is red and there is no activation
    // button. With card 102 active too, it turns to the green "2/2" and the button appears.
    EXPECT_EQ(Text(two.Des), "target1:[E74444]1/2[-]");
    EXPECT_EQ(Text(two.Pro), "AttName.1500");
    EXPECT_FALSE(Active(two.ActiveBtn));
    Data().UpdataCardLevel("102,1");
    Post(PadCardEvents::UpdateTogData);
    EXPECT_EQ(Text(two.Des), "target1:[198F4E]2/2[-]");
    EXPECT_TRUE(Active(two.ActiveBtn));
    EXPECT_FALSE(Active(two.HaveActive));
    EXPECT_FALSE(Active(three.ActiveBtn));
    Tap(two.ActiveBtn);
    // Byte 0x08 is field 1 as a varint, and the value is 1: the id of the target, not the number
    // of cards it needs.
    EXPECT_EQ(Sent("C_TUJIAN_CARD_SUIT"), std::vector<std::string>{std::string("\x08\x01", 2)});
    // Marks target 1 as received, as if the request had been answered. The button must give way to
    // the "have active" mark even though the count is still met.
    Data().UpdateTargetReceive("1");
    Post(PadCardEvents::UpdateTogData);
    EXPECT_TRUE(Active(two.HaveActive));
    EXPECT_FALSE(Active(two.ActiveBtn));
}

TEST_F(CardPanelTest, BreakPanelCountsTheChoiceAndKeepsItAcrossARefill) {
    // Both cards are active before the panel opens, and one item of each is held, so the break
    // button's dot is lit and both items are listed.
    Data().UpdataCardLevel("101,1;102,1");
    Stack(10, kCardItem101, 1);  // 10 card experience
    Stack(11, kCardItem102, 1);  // 30
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Card_Role& r = RolePage(*pad, 6);
    EXPECT_TRUE(Active(r.BreakRed));
    r.OnClickBreakBtn();
    ASSERT_EQ(r._breakItems.size(), 2u);
    GuiBagItem& first = *r._breakList[0];
    GuiBagItem& second = *r._breakList[1];
    // A click on a cell toggles its item in the choice. Experience follows: 10, then 10 + 30 = 40,
    // then 30 when the first is taken out, and 40 again when it is put back before the filter
    // changes.
    first.ActionOnClick(first);
    second.ActionOnClick(second);
    EXPECT_EQ(r._showexp, 40);
    EXPECT_EQ(Text(r.BreakTip), "card_role.breaktip 40");
    first.ActionOnClick(first);
    EXPECT_EQ(r._showexp, 30);
    EXPECT_FALSE(Active(first.ArrowSprite));
    first.ActionOnClick(first);

    // A re-fill (a filter change) keeps the chosen items that are still listed, marked; an
    // item the filter drops leaves the choice and its experience with it.
    r.BreakTogs[2]->Set(false);  // quality 3: card 101's item
    // As in ChooseTab, the handler learns which toggle changed from UIToggle::current, so the
    // toggle is set first and the static cleared afterwards.
    UIToggle::current = r.BreakTogs[2].get();
    r.OnChangeBreakTog();
    UIToggle::current = nullptr;
    ASSERT_EQ(r._breakItems.size(), 1u);
    EXPECT_EQ(r._breakItems[0]->ItemId, kCardItem102);
    // From 40, the 10 of the dropped item is gone and the 30 of card 102's item stays.
    EXPECT_EQ(r._showexp, 30);
    EXPECT_EQ(r._selectItem.size(), 1u);
    // Cells are refilled from the front: cell 0, which showed card 101's item, now shows card
    // 102's. Its mark must follow the chosen item and not the cell, and cell 1 is hidden.
    EXPECT_TRUE(Active(r._breakList[0]->ArrowSprite));
    EXPECT_FALSE(Active(r._breakList[1]));

    // Sends one use request for the one chosen item, then empties the choice and its total at
    // once, without waiting for an answer. That is why a second press finds nothing to send.
    r.OnClickStartBreakBtn();
    const std::vector<std::string> uses = Sent("C_USE_BACKPACK_ITEM");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_TRUE(r._selectItem.empty());
    EXPECT_EQ(r._showexp, 0);
    EXPECT_EQ(Text(r.BreakTip), "card_role.breaktip 0");
    // Nothing chosen: the start button sends nothing.
    r.OnClickStartBreakBtn();
    EXPECT_EQ(Sent("C_USE_BACKPACK_ITEM").size(), 1u);
}

// The role page's two pop-ups by finger: a tap on a pop-up's text lands on its body and keeps it
// open, a tap beside the body closes it (the target list too, which had no way to close).
TEST_F(CardPanelTest, AFingerKeepsTheBreakAndTargetPopupsOnTheirBodiesAndClosesThemBeside) {
    Data().UpdataCardLevel("101,1;102,1");
    Stack(10, kCardItem101, 1);
    Pad_Card* pad = Open();
    ASSERT_NE(pad, nullptr);
    Fingers();
    Card_Role& r = RolePage(*pad, 6);
    // Lets the freshly shown page run a few frames before taps are aimed at its parts.
    rt.Frames(4, 0.02f);
    ASSERT_TRUE(r.BreakPanel && r.TargetPanel && r.BreakTip && r.ColTitleLab);

    r.OnClickBreakBtn();
    ASSERT_TRUE(Active(r.BreakPanel));
    // The label itself does not take the touch; the pop-up's Bg does. Without Bg in between, the
    // tap would fall through to BreakMask, whose job is to close the pop-up.
    EXPECT_EQ(FingerOn(r.BreakTip->gameObject()), FullPath(r.BreakPanel) + "/Bg");
    EXPECT_TRUE(Active(r.BreakPanel)) << "a tap on the tip closed the break pop-up";
    Ref<engine::Transform> start = r.BreakPanel->transform()->Find("StartBreakBtn");
    ASSERT_TRUE(start);
    // Only asks which object a finger would hit, without tapping, so the pop-up stays open for the
    // next step. Bg must not cover the button.
    EXPECT_EQ(UICamera::ObjectAt(UICamera::AimPointOf(start->gameObject())), start->gameObject());
    // A point near the screen's corner lies outside the body, so BreakMask takes the tap and the
    // pop-up closes.
    EXPECT_EQ(FingerAt(engine::Vector2(20, 20)), FullPath(r.BreakPanel) + "/BreakMask");
    EXPECT_FALSE(Active(r.BreakPanel));

    // The target list is opened by finger through its button, which also proves that the closed
    // break pop-up no longer catches touches over the page.
    Ref<engine::Transform> button = pad->transform()->Find("Pages/Role/Left/TargetBtn");
    ASSERT_TRUE(button);
    EXPECT_EQ(FingerOn(button->gameObject()), FullPath(button->gameObject()));
    ASSERT_TRUE(Active(r.TargetPanel));
    ASSERT_FALSE(r._target.empty());
    // Checks a fixed caption and a label of a generated target line, since the lines sit inside
    // their own scroll view. Both taps must end on the body, and the list must stay open after
    // each.
    for (const Ref<engine::GameObject>& text : {r.ColTitleLab->gameObject(), r._target[0].Des->gameObject()}) {
        EXPECT_EQ(FingerOn(text), FullPath(r.TargetPanel) + "/Bg") << FullPath(text);
        EXPECT_TRUE(Active(r.TargetPanel)) << "a tap on " << FullPath(text) << " closed the targets";
    }
    EXPECT_EQ(FingerAt(engine::Vector2(20, 20)), FullPath(r.TargetPanel) + "/TargetMask");
    EXPECT_FALSE(Active(r.TargetPanel));
}

}  // namespace
