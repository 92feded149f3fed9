// The transformation panel opened from its packaged template over a small set of transformation
// tables: its bound paths, tabs and list cell, and the talent, active-skill, purchase and reset
// popups with what they send and refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_point.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/transform/PadTransformEvents.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransNoModelMasteryPanel.h"
#include "features/transform/panel/TransResetTalentPanel.h"
#include "features/transform/panel/TransSecondControl.h"
#include "features/transform/panel/TransTalentBuyPanel.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "features/transform/panel/TransTaneltSkillUpPanel.h"
#include "features/transform/panel/TransZdSkillUpLevelPanel.h"
#include "features/transform/panel/TransfromRightControl.h"
#include "features/transform/panel/TransfromSecondAtt.h"
#include "features/transform/panel/TransfromUnAcive.h"
#include "features/transform/panel/TransfromUpStar.h"
#include "features/transform/panel/pvpTransformItem.h"
#include "features/transform/panel/tempTalentSkill.h"
#include "features/transform/panel/tempTransformItem.h"
#include "features/transform/panel/tempTransformZDSkill.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// The gold item's id. SetUp writes it as the general table's "coin_icon" value and as the id of
// the item named "gold", so gold price cells can be compared with it.
constexpr int32_t kGold = 142101;

// Every test gets its own tables, bag, role and transformation data. Tests change the role and the
// data directly, fill or refresh a popup, then read its labels and the messages collected in sent.
// Star -1 stands for a transformation the player does not own, and star 0 already counts as owned.
class TransformPanelTest : public uitest::UiFixture {
protected:
    // Tables and bag are emptied first, the hooks and the role come next, then the tables are
    // stored, and the transformation data is built last, when the rows it describes are in place.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        savedServices = RewardCell::services();
        RewardCell::Services services = savedServices;
        // Counts come from the same bag that Stack fills, so a test changes what a price check
        // sees just by stacking items. The other services are kept as copied from the saved set.
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so expectations can name the key instead of a
        // translation. The four listed names also get a " {0}" slot, without which the argument
        // would be lost: "ItemNotEnough.base {0}" filled with "gold" gives "ItemNotEnough.base
        // gold".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            for (std::string_view f : {"ItemNotEnough", "TalentUpLvlBtnLab", "ZDSkillLvl", "fightvalue"})
                if (k == f || g == f) text += " {0}";
            return text;
        });
        role.level = 60;
        role.gold = 1000;
        // The player is this fixture's own role, held by address, so a test that sets role.gold
        // changes the player's gold at once. TearDown takes the pointer back before the role goes
        // away.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Outgoing messages are recorded as the message name, a space and the fields as text. A
        // message with no field set is recorded as its name followed by the space.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon," + std::to_string(kGold) + "\n");
        // The names matter as well as the ids: the refusal message for missing gold is expected to
        // end in the "gold" stored here.
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n7001,stone\n7002,scroll\n" + std::to_string(kGold) + ",gold\n");
        // Transformation 1 with two stars, 2 with one; 1 has a talent of two levels and an active
        // skill of three levels, the third level without its active-skill row.
        Store<T_base_transform>("TransformContainer",
                                "TRANSFORM_ID,STAR_LEVEL,COST_ITEM,ADVANCE_GROUP,GEN_PRO,SPECIAL_NAME,TRANSFORM_DESC\n"
                                "1,0,\"7001,1\",0,\"1,100\",sp1,d1|d2|d3\n"
                                "1,1,\"7001,2\",0,\"1,200\",sp1,d1|d2|d3\n"
                                "2,0,\"7001,1\",0,\"1,100\",sp2,d1\n");
        // Rows sharing a BASE_SKILL are the levels of one skill: 501 and 502 for the talent, 601
        // to 603 for the active skill. The talent's levels carry skill points, while the upper
        // active levels carry an advance level, 2 for 602 and 3 for 603.
        Store<T_base_transform_skill>("TransformSkillContainer",
                                      "SKILL_ID,BASE_SKILL,TRANSFORM_ID,SKILL_LEVEL,CONTENT_PARAM,ADD_BATTLE,SKILL_POINT,"
                                      "POINT_LIMIT,ADVANCE_LEVEL,SKILL_ICON\n"
                                      "501,50,1,1,p1,10,1,\"1,0\",0,t50\n"
                                      "502,50,1,2,p2,20,2,\"1,3\",0,t50\n"
                                      "601,60,1,1,q1,10,0,,0,z60\n"
                                      "602,60,1,2,q2,20,0,,2,z60\n"
                                      "603,60,1,3,q3,30,0,,3,z60\n");
        // The price of a step stands in the row of the level it leads to: going from 601 to 602
        // costs the 500 gold and the one 7001 of row 602.
        Store<T_base_zd_skill>("ZdSkillContainer", "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,COST_MONEY,COST_ITEM,CONTENT_PARAM\n"
                                                   "601,60,1,0,,q1\n"
                                                   "602,60,2,500,\"7001,1\",q2\n");
        // MAX_NUM less FREE_NUM is the number of points that can be bought, 5 - 2 = 3 for
        // transformation 1. Its item and gold are also the reset price. Transformation 2 has an
        // empty price, which the reset test relies on.
        Store<T_base_transform_point>("TransformPointContainer", "TRANSFORM_ID,MAX_NUM,FREE_NUM,COST_ITEM,COST_MONEY\n"
                                                                 "1,5,2,\"7001,1\",2000\n"
                                                                 "2,5,0,,0\n");
        // BUY_NUM counts from 1, so with n purchases made the next price is row n + 1. Row 4 lies
        // past the three purchases allowed and is cheap on purpose: a refusal there comes from the
        // limit and not from the price.
        Store<T_base_transform_point_cost>("TransformCostContainer", "TRANSFORM_ID,BUY_NUM,NEED_ITEM,COST_MONEY\n"
                                                                     "1,1,\"7001,1\",2000\n"
                                                                     "1,2,,0\n"
                                                                     "1,3,\"7001,1;7002,1\",9999\n"
                                                                     "1,4,\"7001,1\",10\n");
        Data().InitData();
    }
    // The send hook captures this fixture and characterInfo points into it, so both are cleared
    // before the fixture is destroyed. The base fixture is torn down last, as it was set up first.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        RewardCell::SetServices(savedServices);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Looked up on each call and not kept, because SetUp and TearDown both dispose of the managed
    // data.
    static Pad_TransformData& Data() { return *PadDataManager::Get<Pad_TransformData>("TransformData"); }
    // The id must be one from the transformation table, 1 or 2 here, since the result is
    // dereferenced directly.
    static Pad_TransformData::TransData& Trans(int32_t id) { return *Data().GetTransData(id); }
    // Puts a stack straight into the bag under its slot number, with no server message involved.
    // Different items are given different slots: 7001 goes to slot 1 and 7002 to slot 2.
    static void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = bagId;
        bi->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, bi);
    }
    // Loads the tooltip manager from the source tree, or from the working directory when
    // CORV_SOURCE_DIR is unset. A failed assertion here ends this helper but not the calling test,
    // which is why tests check tips before reading lastPopTip.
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
    // Opens the panel the way the game does, through the registered opener, after copying the
    // built template into the test's package directory. It returns a value, so it cannot use
    // ASSERT macros; it reports with EXPECT and may return null, which callers assert against
    // first.
    Pad_Transform* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Transform.json",
                                   packageDir() / "UIPrefabs" / "Pad_Transform.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capturing starts before the opener runs, so a warning or error logged while the template
        // is loaded and bound fails the test if its text contains "Trans".
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Transform", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Warning && l.message.find("Trans") != std::string::npos)
                ADD_FAILURE() << l.message;
        // The opener's callback must have run exactly once by the end of the two frames.
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Transform");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Transform>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Calls the click handler directly, without input or hit testing, so a button can be tapped
    // whether or not it is visible. The assertions also prove that the panel attached a handler.
    static void Tap(const Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        auto l = UIEventListener::Get(b->gameObject());
        ASSERT_TRUE(l->onClick);
        l->onClick(b->gameObject());
    }
    // Looks at the object's own flag. A null reference counts as inactive, so an expected false
    // would also hold for an unbound field; the binding test is what rules that out.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Counts the recorded messages of one type. The space added to the name makes it match whole
    // names, so a longer name with the same beginning is not counted, and rfind from position 0
    // looks at the start of the string alone.
    size_t Sent(std::string_view name) const {
        size_t n = 0;
        for (const std::string& s : sent) n += s.rfind(std::string(name) + " ", 0) == 0 || s == name;
        return n;
    }

    RoleInfo role;
    // The services in force before SetUp, given back in TearDown so that the bag-backed count does
    // not outlive the test.
    RewardCell::Services savedServices;
    // Messages in sending order. Tests clear it between steps, so that an empty list means nothing
    // of any type was sent since.
    std::vector<std::string> sent;
    Ref<engine::GameObject> tipsGo;
    // Stays null in tests that do not call LoadTips.
    Ref<UIToolTipManager> tips;
};

TEST_F(TransformPanelTest, TemplateBindsEveryFieldOfThePanelAndItsPopups) {
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Each reference is paired with its name so that a failure says which field the template left
    // unbound.
    const std::pair<const char*, bool> panel[] = {
        {"CloseBtn", bool(pad->CloseBtn)},
        {"CloseTexture", bool(pad->CloseTexture)},
        {"Bg", bool(pad->Bg)},
        {"TaneltListPanel", bool(pad->TaneltListPanel)},
        {"SecondObj", bool(pad->SecondObj)},
        {"ZdSkillUpLvlPanel", bool(pad->ZdSkillUpLvlPanel)},
        {"NoModelMasteryPanel", bool(pad->NoModelMasteryPanel)},
        {"ModelUiControl", bool(pad->ModelUiControl)},
        {"RightContrl", bool(pad->RightContrl)},
        {"UnActivePage", bool(pad->UnActivePage)},
        {"UpStarPage", bool(pad->UpStarPage)},
        {"UpGradePage", bool(pad->UpGradePage)},
        {"AttPanel", bool(pad->AttPanel)},
        {"HasModelMasteryPanel", bool(pad->HasModelMasteryPanel)},
    };
    for (const auto& [name, bound] : panel) EXPECT_TRUE(bound) << name;
    // The sizes are asserted first because the loop below indexes both lists.
    ASSERT_EQ(pad->Toggles.size(), 3u);
    ASSERT_EQ(pad->LeftReds.size(), 3u);
    // The order is part of the contract: other tests reach the talents tab as index 2, both
    // through Toggles and through the OpenChild event.
    const char* tabNames[] = {"UpStar", "UpStep", "Talent"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(pad->Toggles[i]);
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabNames[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Transform::kTabGroup);
        EXPECT_TRUE(pad->LeftReds[i]);
    }
    // Both labels of a tab carry its text.
    auto tab = pad->Toggles[1]->transform();
    // The first child is one label and the second child holds the other. The object is called
    // "UpStep" while its text key is "UpGrade", so the two are checked separately.
    EXPECT_EQ(Text(tab->GetChild(0)->gameObject()->GetComponent<UILabel>()), "Trans.UpGrade");
    EXPECT_EQ(Text(tab->GetChild(1)->GetChild(0)->gameObject()->GetComponent<UILabel>()), "Trans.UpGrade");

    TransTalentListPanel& list = *pad->TaneltListPanel;
    EXPECT_TRUE(list.Father && list.BgObj && list.Ttitle && list.Close && list.MaskBtn && list.Grid && list.Scrollveiw &&
                list.LeftPointLab && list.LeftPoinValue && list.AddButton && list.HelpTip && list.ResetBtn &&
                list.ResetLab && list.TaneltSkillPanel && list.TaneltResetPanel && list.BuyTalentPointPanel);
    TransTaneltSkillUpPanel& up = *list.TaneltSkillPanel;
    EXPECT_TRUE(up.Father && up.Title && up.CloseBtn && up.MaskBtn && up.Box && up.SkillName && up.SkillLevel &&
                up.RequestCondtiodinLab && up.CurEffectTitle && up.CurEffectLab && up.NextEffectTitle &&
                up.NextEffectLab && up.AddBtn && up.AddLab);
    TransTalentBuyPanel& buy = *list.BuyTalentPointPanel;
    EXPECT_TRUE(buy.Title && buy.CloseBtn && buy.MaskBtn && buy.CostTip && buy.HelpTip && buy.CostLab && buy.BuyBtn &&
                buy.BuyLab);
    TransResetTalentPanel& reset = *list.TaneltResetPanel;
    EXPECT_TRUE(reset.CloseBtn && reset.Title && reset.HekpTip && reset.BuyBtn && reset.BuyLab && reset.MaskBtn);
    TransZdSkillUpLevelPanel& zd = *pad->ZdSkillUpLvlPanel;
    EXPECT_TRUE(zd.Father && zd.BgObj && zd.Ttitle && zd.Close && zd.MaskBtn && zd.UpBtn && zd.UpLabel &&
                zd.CurrEffectLab && zd.CurSkillLevel && zd.CurSkillContent && zd.NextEffectLab && zd.NextSkillLevel &&
                zd.NextSkillContent && zd.SkillTip && zd.CostLab);
    TransNoModelMasteryPanel& nm = *pad->NoModelMasteryPanel;
    EXPECT_TRUE(nm.Father && nm.Title && nm.Close && nm.MaskBtn && nm.Table && nm.HelpTip && nm.ScrollView);
    // These three popups share one layout of two price cells. Later tests rely on the order for a
    // price of one item and gold: the item in cell 0, the gold in cell 1.
    for (const auto* cells : {&buy.CostItems, &reset.CostItems, &zd.CostItem}) {
        ASSERT_EQ(cells->size(), 2u);
        for (const auto& c : *cells) EXPECT_TRUE(c);
    }
    for (const auto& d : nm.Desc) EXPECT_TRUE(d);
    // The talent cells under the list's grid, each bound to the list.
    list.Init();
    // Two cells are the least the talent test needs: one to show the single talent and one to
    // prove that unused cells are hidden.
    ASSERT_GE(list.Items.size(), 2u);
    for (const auto& cell : list.Items) EXPECT_TRUE(cell && cell->Parent.get() == &list && cell->Box && cell->Name && cell->Progress);
    auto second = pad->transform()->Find("Popups")->gameObject()->GetComponent<TransSecondControl>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->MiddleObj && second->SmallObj && second->ResetTalenObj && second->HasMasteryObj &&
                second->MiddleTtile && second->MiddleClose && second->SmallTtile && second->SmallClose);
    // The attribute popup carries the second-attribute behaviour the hot-fix layer drives.
    EXPECT_TRUE(pad->transform()->Find("Popups/AttPanel")->gameObject()->GetComponent<TransfromSecondAtt>());
}

// Walks the purchase popup through the cost table. The number already bought picks the row, and
// the shape of that row's price decides whether gold is asked for at all.
TEST_F(TransformPanelTest, PurchaseSendsOnlyACoveredPurchaseThatIsLeft) {
    LoadTips();
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    TransTalentBuyPanel& buy = *pad->TaneltListPanel->BuyTalentPointPanel;
    // Star 0 makes the transformation owned, so ownership cannot be what refuses a purchase.
    Trans(1).SetStar(0);
    // What is set up before the popup is filled, then what is expected of it. The tip is compared
    // for refused purchases alone; cell0 and cell1 tell whether each price cell is shown.
    struct Case {
        const char* what;
        int32_t bought;
        int64_t gold;
        int32_t stones, scrolls;
        bool sends;
        const char* tip;
        bool cell0, cell1;
    };
    const Case cases[] = {
        // One item and gold, both short: the message names gold.
        {"item and gold short", 0, 10, 0, 0, false, "ItemNotEnough.base gold", true, true},
        {"item and gold covered", 0, 5000, 1, 0, true, "", true, true},
        // Neither items nor gold: both cells hidden, never bought.
        {"empty price", 1, 5000, 1, 1, false, "ItemNotEnough.base 0", false, false},
        // Two items: gold plays no part.
        {"two items", 2, 0, 1, 1, true, "", true, true},
        // MAX_NUM 5, FREE_NUM 2, 3 made: none left although covered.
        {"none left", 3, 5000, 1, 1, false, "Trans.TalentBuyNone", true, true},
    };
    // Messages, tip and bag are cleared on each turn, so nothing from one case can satisfy the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        if (tips) tips->lastPopTip.clear();
        BagPacks::Renew();
        // A count of zero leaves the slot empty instead of adding a stack of zero.
        if (c.stones) Stack(1, 7001, c.stones);
        if (c.scrolls) Stack(2, 7002, c.scrolls);
        role.gold = c.gold;
        Trans(1).SetTalentBuyNum(c.bought);
        // Filled after the bag, the gold and the bought count are set. With 2 bought, row 3
        // applies: it asks for one 7001 and one 7002, and the purchase goes out with 0 gold
        // although the row lists 9999.
        buy.UpdateTalentBuyPanel(1);
        EXPECT_TRUE(Active(buy.gameObject()));
        EXPECT_EQ(Active(buy.CostItems[0]), c.cell0);
        EXPECT_EQ(Active(buy.CostItems[1]), c.cell1);
        Tap(buy.BuyBtn);
        EXPECT_EQ(Sent("C_BIANSHEN_BUY_SKILLPOINT"), c.sends ? 1u : 0u);
        // The tip tells the reasons for refusal apart, such as "ItemNotEnough.base gold" for a
        // short price and "Trans.TalentBuyNone" when the limit is reached.
        if (!c.sends && tips) EXPECT_EQ(tips->lastPopTip, c.tip);
    }
}

TEST_F(TransformPanelTest, ResetRefusesAnUnreadablePriceAndAShortOne) {
    LoadTips();
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    TransResetTalentPanel& reset = *pad->TaneltListPanel->TaneltResetPanel;
    {
        // An empty reset price is a config error: logged, never covered.
        engine::LogCapture cap;
        // Transformation 2 has neither an item nor gold in its price. The popup still opens and
        // logs a single error, and the tap that follows is refused with a tip.
        reset.Open(2);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
        Tap(reset.BuyBtn);
        EXPECT_EQ(Sent("C_RESET_SKILLPOINT"), 0u);
        if (tips) EXPECT_EQ(tips->lastPopTip, "Trans.CanNotReset");
    }
    // One item and gold: short of gold, nothing is sent.
    Stack(1, 7001, 1);
    // The reset costs one 7001 and 2000 gold. The stone is in the bag, so 100 gold is the one
    // thing short.
    role.gold = 100;
    reset.Open(1);
    EXPECT_FALSE(reset._moneyCan);
    Tap(reset.BuyBtn);
    EXPECT_EQ(Sent("C_RESET_SKILLPOINT"), 0u);
    // A refused reset leaves the popup open; the accepted one further down closes it.
    EXPECT_TRUE(Active(reset.gameObject()));
    role.gold = 5000;
    // Opened again so that the price is weighed against the new gold.
    reset.Open(1);
    Tap(reset.BuyBtn);
    EXPECT_EQ(Sent("C_RESET_SKILLPOINT"), 1u);
    EXPECT_FALSE(Active(reset.gameObject()));
}

TEST_F(TransformPanelTest, ActiveSkillUpgradeIsPricedByTheNextLevelsRow) {
    LoadTips();
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    TransZdSkillUpLevelPanel& popup = *pad->ZdSkillUpLvlPanel;
    // The cell is built by hand and not taken from the panel, so its Parent has to be set before
    // the popup uses it.
    auto go = engine::GameObject::Create("zd");
    auto cell = go->AddComponent<tempTransformZDSkill>();
    cell->Parent = Ref<Pad_Transform>(pad);
    const auto* skills = LoadConfigManager::TransformSkillContainer;
    cell->SetInfo(skills->dict.Get(config::DecKey(601)));
    ASSERT_TRUE(cell->NextConfig);
    // SetInfo finds the next level itself: from 601, level 1 of base skill 60, it arrives at 602.
    EXPECT_EQ(cell->NextConfig->SKILL_ID, 602);

    // One item and gold: the gold is in cell 1, red while short; nothing is sent.
    role.gold = 100;
    popup.UpdateZdSkillUpLvlPanel(cell);
    EXPECT_TRUE(Active(pad->SecondObj));
    EXPECT_TRUE(Active(popup.CostItem[1]));
    EXPECT_FALSE(popup._canUp);
    Tap(popup.UpBtn);
    EXPECT_EQ(Sent("C_BIANSHEN_SKILL_UPLEVEL"), 0u);
    if (tips) EXPECT_EQ(tips->lastPopTip, "Trans.CanNotUp");

    Stack(1, 7001, 1);
    role.gold = 500;
    // Called without a cell, the popup refreshes for the one it was last given. One stone and
    // exactly 500 gold are enough, as the price may be matched and need not be exceeded.
    popup.UpdateZdSkillUpLvlPanel();
    Tap(popup.UpBtn);
    ASSERT_EQ(Sent("C_BIANSHEN_SKILL_UPLEVEL"), 1u);
    // The message names the level being upgraded, 601, and not the level it leads to. Type 1 marks
    // an active skill; the talent test expects Type 2 in the same message.
    EXPECT_NE(sent.back().find("SkillId: 601"), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find("Type: 1"), std::string::npos) << sent.back();

    // A level whose next level has no active-skill row: logged and shown as the top level (its
    // own texts, "IsMax", the top-level tip), no price, nothing sent.
    sent.clear();
    cell->SetInfo(skills->dict.Get(config::DecKey(602)));
    // Planted text: if the popup returned early on the missing row, "stale" would still be there
    // afterwards.
    popup.CurSkillContent->SetText("stale");
    {
        engine::LogCapture cap;
        popup.UpdateZdSkillUpLvlPanel(cell);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    }
    EXPECT_NE(popup.CurSkillContent->text(), "stale");
    EXPECT_NE(popup.NextSkillContent->text().find("MountPanel.IsMax"), std::string::npos) << popup.NextSkillContent->text();
    EXPECT_FALSE(Active(popup.CostItem[0]));
    EXPECT_FALSE(Active(popup.CostItem[1]));
    Tap(popup.UpBtn);
    EXPECT_TRUE(sent.empty());
    if (tips) EXPECT_EQ(tips->lastPopTip, "Trans.Maxlvl");
    // Closing the popup must also switch off the pad's SecondObj, which filling it switched on.
    Tap(popup.Close);
    EXPECT_FALSE(Active(pad->SecondObj));
}

// An active skill's arrow marks an upgrade the player can buy now: the next level's items and
// gold covered and the transformation advanced far enough; any one short hides it.
TEST_F(TransformPanelTest, TheActiveSkillArrowNeedsTheItemsTheGoldAndTheAdvanceLevel) {
    auto go = engine::GameObject::Create("zd");
    auto cell = go->AddComponent<tempTransformZDSkill>();
    // No panel is opened here. The arrow object is supplied by hand, as it is the one part of the
    // cell this test looks at.
    cell->Up = engine::GameObject::Create("up", go->transform());
    const auto* skills = LoadConfigManager::TransformSkillContainer;
    struct Case {
        int32_t stones, gold, advance;
        bool up;
        const char* why;
    };
    // Level 2 (602) costs one 7001 and 500 gold and needs advance level 2.
    const Case cases[] = {
        {1, 500, 2, true, "all covered"},
        {0, 500, 2, false, "the item short"},
        {1, 499, 2, false, "the gold short"},
        {1, 500, 1, false, "the advance level short"},
        {3, 9000, 5, true, "more than enough"},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        if (c.stones) Stack(1, 7001, c.stones);
        role.gold = c.gold;
        Trans(1).SetAdvanceLvl(c.advance);
        // SetInfo comes after the bag, the gold and the advance level are set, because it is the
        // call that decides the arrow.
        cell->SetInfo(skills->dict.Get(config::DecKey(601)));
        EXPECT_EQ(cell->Up->activeSelf(), c.up) << c.why;
    }
    // The top level has no next level: no arrow.
    cell->SetInfo(skills->dict.Get(config::DecKey(603)));
    EXPECT_FALSE(cell->Up->activeSelf());
    engine::DestroyImmediate(go);
}

// A price cell shows the item and, below it, what is owned against what is needed; the cell's
// own count label stays empty, so neither the needed count nor the gold price shows twice.
TEST_F(TransformPanelTest, PriceCellsShowOwnedAgainstNeededAndTheGoldOnce) {
    // Stores the upgrade price again with three stones in place of one, before the panel opens.
    // The same two stones then fall short here and cover the one-stone prices further down.
    Store<T_base_zd_skill>("ZdSkillContainer", "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,COST_MONEY,COST_ITEM,CONTENT_PARAM\n"
                                               "601,60,1,0,,q1\n"
                                               "602,60,2,500,\"7001,3\",q2\n");
    // The coin of the upgrade price is the general table's "coin_icon".
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
        return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
    });
    // Checked before anything else: if the coin did not resolve to kGold, every gold cell below
    // would be compared with the wrong item.
    ASSERT_EQ(ExtensionMethods::GetSpecialId("1"), kGold);
    LoadTips();
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    Stack(1, 7001, 2);
    role.gold = 1000;
    // The expected text starts with a colour code, E74444 for short and 198F4E for covered. An
    // item then shows owned against needed, as in "2/3", while gold shows the price alone.
    struct Cell {
        const char* what;
        Ref<GuiBagItem> cell;
        int32_t item;
        const char* have;
    };
    // A lambda of its own, so a failed assertion ends the check of that one cell and the remaining
    // cells are still checked.
    auto check = [](const Cell& c) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.cell && c.cell->bagItem());
        EXPECT_TRUE(Active(c.cell));
        EXPECT_EQ(c.cell->bagItem()->ItemId, c.item);
        EXPECT_EQ(Text(c.cell->CountLabel), "");
        EXPECT_EQ(Text(c.cell->HaveNum), c.have);
    };

    // The active-skill upgrade: 3 stones (2 owned) and 500 gold (1000 owned).
    TransZdSkillUpLevelPanel& popup = *pad->ZdSkillUpLvlPanel;
    auto go = engine::GameObject::Create("zd");
    auto zd = go->AddComponent<tempTransformZDSkill>();
    zd->Parent = Ref<Pad_Transform>(pad);
    zd->SetInfo(LoadConfigManager::TransformSkillContainer->dict.Get(config::DecKey(601)));
    popup.UpdateZdSkillUpLvlPanel(zd);
    check({"upgrade stones", popup.CostItem[0], 7001, "[E74444]2/3"});
    check({"upgrade gold", popup.CostItem[1], kGold, "[198F4E]500"});

    // The first talent-point purchase: 1 stone and 2000 gold, the gold short.
    TransTalentBuyPanel& buy = *pad->TaneltListPanel->BuyTalentPointPanel;
    // With nothing bought yet, row 1 sets the price. Its 2000 gold is more than the 1000 owned, so
    // the gold shows as short while 2 stones cover the 1 needed.
    Trans(1).SetTalentBuyNum(0);
    buy.UpdateTalentBuyPanel(1);
    check({"purchase stone", buy.CostItems[0], 7001, "[198F4E]2/1"});
    check({"purchase gold", buy.CostItems[1], kGold, "[E74444]2000"});

    // The reset: 1 stone and 2000 gold.
    TransResetTalentPanel& reset = *pad->TaneltListPanel->TaneltResetPanel;
    reset.Open(1);
    check({"reset stone", reset.CostItems[0], 7001, "[198F4E]2/1"});
    check({"reset gold", reset.CostItems[1], kGold, "[E74444]2000"});
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    // This lookup was installed by the test itself and not by SetUp, so it is cleared here.
    common::GameTexts::SetGeneral(nullptr);
}

TEST_F(TransformPanelTest, TalentPopupShowsLevelZeroAndTopLevelAndChecksThePointsShown) {
    LoadTips();
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    Trans(1).SetStar(0);
    // Sets the points left to spend, the number that LeftPoinValue shows.
    Trans(1).SetTalentNum(0);
    TransTalentListPanel& list = *pad->TaneltListPanel;
    list.UpdateTalent(1);
    EXPECT_TRUE(Active(list.gameObject()));
    // One talent: the first cell shown, the others hidden; no point left shows red.
    ASSERT_GE(list.Items.size(), 2u);
    EXPECT_TRUE(Active(list.Items[0]));
    EXPECT_FALSE(Active(list.Items[1]));
    EXPECT_EQ(Text(list.LeftPoinValue), "[E74444]0");
    // Level 0 of the talent's 2 rows, 501 and 502.
    EXPECT_EQ(Text(list.Items[0]->Progress), "[E74444]0/2");

    TransTaneltSkillUpPanel& up = *list.TaneltSkillPanel;
    list.OpenTalentSkillPanel(list.Items[0]);
    EXPECT_EQ(Text(up.CurEffectLab), "[2E5B90]Trans.None");
    EXPECT_EQ(Text(up.RequestCondtiodinLab), "");
    // The first level costs one skill point and none is left, so the tap brings up a tip and sends
    // nothing.
    Tap(up.AddBtn);
    EXPECT_EQ(Sent("C_BIANSHEN_SKILL_UPLEVEL"), 0u);
    if (tips) EXPECT_EQ(tips->lastPopTip, "Trans.SkillCanNotUp");

    Trans(1).SetTalentNum(3);
    // The list is refreshed and the skill popup opened again after the points change, so that both
    // work with the 3 points now shown.
    list.RefrshTalent(1);
    EXPECT_EQ(Text(list.LeftPoinValue), "[198F4E]3");
    list.OpenTalentSkillPanel(list.Items[0]);
    Tap(up.AddBtn);
    ASSERT_EQ(Sent("C_BIANSHEN_SKILL_UPLEVEL"), 1u);
    EXPECT_NE(sent.back().find("Type: 2"), std::string::npos) << sent.back();

    // The last row of its skill: the top text, and the button refuses without sending.
    sent.clear();
    // Hands the list the row of the new level while the skill popup is still open. The matching
    // cell takes the row over, and the popup's texts follow without being opened again.
    list.UpdateSkill(LoadConfigManager::TransformSkillContainer->dict.Get(config::DecKey(502)));
    EXPECT_EQ(list.Items[0]->Config->SKILL_ID, 502);
    EXPECT_EQ(Text(up.NextEffectLab), "[2E5B90]Trans.maxlvl");
    EXPECT_NE(Text(up.RequestCondtiodinLab), "");
    Tap(up.AddBtn);
    EXPECT_TRUE(sent.empty());
    if (tips) EXPECT_EQ(tips->lastPopTip, "Trans.Maxlvl");

    // Closed and opened again: the list comes back with its backdrop.
    Tap(list.Close);
    EXPECT_FALSE(Active(list.gameObject()));
    list.UpdateTalent(1);
    EXPECT_TRUE(Active(list.gameObject()));
    EXPECT_TRUE(Active(list.BgObj));

    // Opened for a transformation not owned: no cell of the one shown before stays up to open
    // an empty popup, and no points show.
    ASSERT_TRUE(Active(list.Items[0]));
    // Star -1 makes transformation 2 not owned. The list still has cell 0 up from transformation
    // 1, as just asserted, so the loop below proves that it is taken down.
    Trans(2).SetStar(-1);
    list.UpdateTalent(2);
    for (const auto& cell : list.Items) EXPECT_FALSE(Active(cell));
    EXPECT_EQ(Text(list.LeftPoinValue), "[E74444]0");
}

TEST_F(TransformPanelTest, ListCellsShowLockEquipAndStarsAndTabsFollowOwnership) {
    // Ownership and the equipped id are set before the panel opens, so the cells are filled from
    // them. Transformation 1 gets no star and stays locked.
    Trans(2).SetStar(0);
    Data().UpdateCurEquipTransformID(2);
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->RightContrl);
    const auto& cells = pad->RightContrl->_transfromItems;
    ASSERT_GE(cells.size(), 2u);
    // Finds a cell by its transformation id, because its place in the list is not part of what is
    // tested. Empty entries and cells without data are passed over, and null means no match.
    auto cellOf = [&](int32_t id) -> tempTransformItem* {
        for (const auto& c : cells)
            if (c && c->Data && c->Data->TransformID() == id) return c.get();
        return nullptr;
    };
    tempTransformItem* locked = cellOf(1);
    tempTransformItem* equipped = cellOf(2);
    ASSERT_TRUE(locked && equipped);
    // Not owned: lock, grey icon and background, no stars, no equipped mark, no level.
    EXPECT_TRUE(Active(locked->LockObj));
    EXPECT_FALSE(Active(locked->StarObj));
    EXPECT_FALSE(Active(locked->EquipObj));
    EXPECT_TRUE(ExtensionMethods::IsGray(locked->Icon.as<UIWidget>()));
    EXPECT_TRUE(ExtensionMethods::IsGray(locked->Bg.as<UIWidget>()));
    EXPECT_EQ(Text(locked->Name), "TransName.1");
    EXPECT_EQ(Text(locked->LvlValue), "");
    // The equipped one: its mark with its text, stars, and never the advance level group.
    EXPECT_FALSE(Active(equipped->LockObj));
    EXPECT_TRUE(Active(equipped->EquipObj));
    EXPECT_EQ(Text(equipped->EqpLabel), "Trans.IsEquip");
    EXPECT_TRUE(Active(equipped->StarObj));
    EXPECT_FALSE(ExtensionMethods::IsGray(equipped->Icon.as<UIWidget>()));
    for (tempTransformItem* c : {locked, equipped}) EXPECT_FALSE(Active(c->Lvl));
    // Every cell's icon, owned or not, is drawn from the atlas its template gives it.
    for (const auto& [cell, id] : {std::pair{locked, 1}, std::pair{equipped, 2}}) {
        ASSERT_TRUE(cell->Icon);
        EXPECT_EQ(cell->Icon->spriteName(), "Trans_" + std::to_string(id));
        // The right name is not enough to draw anything: the sprite must also be found in the
        // atlas. On failure the sprite's details are printed.
        EXPECT_TRUE(cell->Icon->GetAtlasSprite()) << cell->Icon->DumpDetails();
    }

    // The first transformation (1) is selected and not owned: the talents tab shows the
    // activation page and keeps the talent list hidden.
    ASSERT_EQ(pad->SelectedId(), 1);
    // Plays a tab change by hand. The handler learns which toggle changed from UIToggle::current,
    // so that is set for the call and cleared afterwards.
    pad->Toggles[2]->Set(true);
    UIToggle::current = pad->Toggles[2].get();
    pad->OnChangeToggleValue();
    UIToggle::current = nullptr;
    EXPECT_EQ(pad->CurrentToggleIndex, 2);
    EXPECT_TRUE(Active(pad->UnActivePage));
    EXPECT_FALSE(Active(pad->TaneltListPanel));
    // Selecting the owned one on that tab opens its talent list each time.
    pad->SelectItem(Ref<tempTransformItem>(equipped));
    EXPECT_TRUE(Active(pad->TaneltListPanel));
    EXPECT_FALSE(Active(pad->UnActivePage));
    EXPECT_FALSE(Active(pad->UpStarPage));
}

TEST_F(TransformPanelTest, OpenChildPastTheLastTabChangesNothing) {
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    const int before = pad->CurrentToggleIndex;
    // The three tabs have indexes 0 to 2, so 3 is the first value out of range.
    MsgOneParam<int32_t> msg(uint16_t(PadTransformEvents::OpenChild), 3);
    pad->ProcessEvent(msg);
    EXPECT_EQ(pad->CurrentToggleIndex, before);
    // The same event with a valid index does change the tab, which shows that the first one was
    // ignored for its index and not for lack of handling.
    MsgOneParam<int32_t> talents(uint16_t(PadTransformEvents::OpenChild), 2);
    pad->ProcessEvent(talents);
    EXPECT_EQ(pad->CurrentToggleIndex, 2);
}

TEST_F(TransformPanelTest, PvpCellShowsLockAndKeepsItsScoreWhenFilledAsASlot) {
    auto go = engine::GameObject::Create("pvp");
    auto cell = go->AddComponent<pvpTransformItem>();
    auto lock = engine::GameObject::Create("lock");
    auto score = engine::GameObject::Create("score");
    cell->LockObj = lock;
    cell->combptLab = score->AddComponent<UILabel>();
    // Transformation 2 has been given no star, so it is not owned and the cell counts as locked.
    cell->SetData(&Trans(2));
    EXPECT_TRUE(cell->IsLock());
    EXPECT_TRUE(lock->activeSelf());
    const std::string shown = cell->combptLab->text();
    EXPECT_NE(shown.find("hero.fightvalue"), std::string::npos) << shown;
    cell->ClearData();
    // A cleared cell still reports itself as locked, since it has no data, but its lock picture is
    // hidden. The two are separate and callers should not read one from the other.
    EXPECT_TRUE(cell->IsLock());
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(cell->Data(), nullptr);
    cell->combptLab->SetText("kept");
    Trans(1).SetStar(0);
    // Filling the cell as a slot updates the lock state but must leave the score label alone; the
    // planted "kept" would be overwritten otherwise.
    cell->SetSelectData(&Trans(1));
    EXPECT_FALSE(cell->IsLock());
    EXPECT_EQ(cell->combptLab->text(), "kept");
    // Without a click action a tap does nothing.
    cell->OnClick();
    int taps = 0;
    // The count starts after the tap without an action, so exactly one call is expected.
    cell->ActionOnClick = [&](Ref<pvpTransformItem>) { ++taps; };
    cell->OnClick();
    EXPECT_EQ(taps, 1);
}

}  // namespace
