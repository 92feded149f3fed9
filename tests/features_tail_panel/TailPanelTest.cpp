// The tail panel opened from its packaged template over a small set of tail tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_tail_addpoint.h"
#include "config/tables/T_base_tail_bless.h"
#include "config/tables/T_base_tail_enchant.h"
#include "engine/Log.h"
#include "engine/template/Template.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/tail/PadTailEvents.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/panel/Pad_Tail.h"
#include "features/tail/panel/Tail_Bless.h"
#include "features/tail/panel/Tail_Enchant.h"
#include "features/tail/panel/Tail_Xilian.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Item id under which gold appears as a cost cell. SetUp stores it both as coin_icon and as an
// item row, so the lookup and the cell agree.
constexpr int32_t kGold = 142101;

// Base for tests that drive the real panel. Its helpers open it, switch tabs and press buttons,
// and the results are read from the widgets, from `sent` and from the tips.
class TailPanelTest : public uitest::UiFixture {
protected:
    // Resets tables, bag and pad data before storing its own rows, since a reset after Store would
    // discard them.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        // Replaces the texts by "group.key", so expectations name the key and do not depend on a
        // language.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // Keys that the pages format: a {0} (and {1}) to fill.
            std::string text = std::string(g) + "." + std::string(k);
            // The placeholders make the arguments visible: fumorate with 25 and 5 reads
            // "tail.fumorate 25 5".
            for (std::string_view f : {"fumorate", "leftpoint"})
                if (k == f) text += " {0} {1}";
            for (std::string_view f : {"fumorate100", "curpoint", "buypointdes", "skillplus"})
                if (k == f) text += " {0}";
            return text;
        });
        // 5,000,000 gold covers the 1,000,000 asked for tail level 2.
        role.level = 60;
        role.gold = 5'000'000;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // One string for each request: the message name, a space, then its fields as text. Without
        // fields, or with zero values alone, the space stays at the end, as in "C_TAIL_UPGRADE ".
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_general>("generalContainer",
                              "KEY,VALUE\ncoin_icon," + std::to_string(kGold) + "\ntail_openlevel,\"1,1,1,1\"\n");
        // The items used as costs need rows here, including the gold item.
        Store<T_base_item>("ItemContainer", "ITEM_ID\n7001\n7002\n" + std::to_string(kGold) + "\n");
        // Level 1 costs nothing further; level 2 costs gold and two items; level 3 is the top.
        Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID,MONEY,ITEM_COST,PRO\n"
                                            "1,110001,0,,\"1,100;2,20\"\n"
                                            "2,110002,1000000,\"7001,2;7002,1\",\"1,200;2,40;3,5\"\n"
                                            "3,110003,0,\"7001,5\",\"1,300\"\n");
        // Attribute 12 is the one with IS_RATE 1; the enchant tests use it for the rate display.
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,1,0\n2,atk,5,0\n3,def,3,0\n12,crit,10,1\n");
    }
    void TearDown() override {
        // The callback captures the fixture, so it is cleared before anything else.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    static Pad_TailData& Data() { return *PadDataManager::Get<Pad_TailData>("TailData"); }
    // bagId is the key of the stack in the pack index, so two stacks need two different ids, even
    // for the same item.
    static void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = bagId;
        bi->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, bi);
    }

    // The tips layer of the game, for the pop tips and the dialog.
    void LoadTips() {
        // Falls back to the current directory when the variable is not set.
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

    // Copies the built template into the test's package directory, runs the registered opener and
    // two frames, then returns the panel component. The pointer is owned by the UI tree. It is
    // null when opening failed, so callers check it first.
    Pad_Tail* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // Returns before the path below is built from a null pointer.
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Tail.json",
                                   packageDir() / "UIPrefabs" / "Pad_Tail.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Started before the opener, so errors logged while the panel is being built are seen too.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Tail", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("Tail") != std::string::npos) ADD_FAILURE() << l.message;
        // The completion callback has to run exactly once, neither skipped nor repeated.
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Tail");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Tail>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Runs the delegates bound to the button, so the wiring in the template is covered along with
    // the method behind it.
    static void Tap(const Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        EventDelegate::Execute(b->onClick);
    }
    // The counterpart of Tap for objects that react through a UIEventListener. The handler is
    // checked before it is called, so an unbound object fails the test instead of crashing it.
    static void Click(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        auto l = UIEventListener::Get(go);
        ASSERT_TRUE(l->onClick);
        l->onClick(go);
    }
    // OnChangeToggleValue takes no argument, so the chosen toggle is handed over through the
    // static UIToggle::current. It is set just for the call and cleared afterwards, so no stale
    // toggle is left behind.
    static void ChooseTab(Pad_Tail& pad, int index) {
        pad.Toggles[size_t(index)]->Set(true);
        UIToggle::current = pad.Toggles[size_t(index)].get();
        pad.OnChangeToggleValue();
        UIToggle::current = nullptr;
    }
    // Sends an id without payload. EnchantResult needs a MsgOneParam<bool> instead, because its
    // listeners read a value from it.
    static void Post(PadTailEvents id) {
        CorvEventFrame::MsgBase msg{uint16_t(id)};
        CorvEventFrame::UIBase::SendMsg(msg);
    }
    // Tests the object's own flag and not that of its parents; a null reference counts as
    // inactive.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // The shown cells of a list.
    static std::vector<GuiBagItem*> Shown(const std::vector<Ref<GuiBagItem>>& cells) {
        // Lists may keep hidden cells for reuse, so a count of cells has to leave those out.
        std::vector<GuiBagItem*> out;
        for (const auto& c : cells)
            if (Active(c)) out.push_back(c.get());
        return out;
    }

    RoleInfo role;
    std::vector<std::string> sent;
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
};

// Checks the contract between template and code: each field has to be bound, and the child names
// looked up by string have to exist.
TEST_F(TailPanelTest, TemplateBindsEveryFieldOfThePanelAndItsPages) {
    Data().SetTailLevel(1);
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Each entry pairs a name with the result, so a failure says which field is unbound.
    const std::pair<const char*, bool> panel[] = {
        {"TogGrid", bool(pad->TogGrid)},         {"Name", bool(pad->Name)},
        {"FightValue", bool(pad->FightValue)},   {"Model", bool(pad->Model)},
        {"DragColid", bool(pad->DragColid)},     {"ModelParent", bool(pad->ModelParent)},
        {"tempUpPro", bool(pad->tempUpPro)},     {"TempBagitem", bool(pad->TempBagitem)},
        {"UpProGrid", bool(pad->UpProGrid)},     {"UpProSv", bool(pad->UpProSv)},
        {"UpCostGrid", bool(pad->UpCostGrid)},   {"UpProCost", bool(pad->UpProCost)},
        {"MaxUpProPic", bool(pad->MaxUpProPic)}, {"BtnRed", bool(pad->BtnRed)},
        {"TailBless", bool(pad->TailBless)},     {"TailXilian", bool(pad->TailXilian)},
        {"TailEnchant", bool(pad->TailEnchant)}, {"BaseProLab", bool(pad->BaseProLab)},
        {"UpLvlCostLab", bool(pad->UpLvlCostLab)}, {"UpLvlBtnLab", bool(pad->UpLvlBtnLab)},
    };
    for (const auto& [name, bound] : panel) EXPECT_TRUE(bound) << name;
    // The sizes are asserted because the loop below indexes all four lists up to 3.
    ASSERT_EQ(pad->Toggles.size(), 4u);
    ASSERT_EQ(pad->LeftReds.size(), 4u);
    ASSERT_EQ(pad->ChildPanel.size(), 4u);
    ASSERT_EQ(pad->TogLabs.size(), 4u);
    // Names in tab order: 0 level-up, 1 refine, 2 bless, 3 enchant. ChooseTab uses the same
    // indices.
    const char* names[] = {"shuxing", "xilian", "zhufu", "fumo"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i] && pad->ChildPanel[i] && pad->TogLabs[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), names[i]);
        // All four share one group, which is what makes the toggles exclude each other.
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Tail::kTabGroup);
        EXPECT_EQ(pad->TogLabs[i]->text(), "tail.tog_" + std::to_string(i));
    }
    EXPECT_EQ(pad->needCallBackUrl, "openui_tail");
    for (const char* child : {"value", "icon"}) EXPECT_TRUE(pad->tempUpPro->transform()->Find(child)) << child;
    // A tab shows the child panel of the same index, so each page component has to sit on the
    // matching object.
    EXPECT_EQ(pad->ChildPanel[1], pad->TailXilian->gameObject());
    EXPECT_EQ(pad->ChildPanel[2], pad->TailBless->gameObject());
    EXPECT_EQ(pad->ChildPanel[3], pad->TailEnchant->gameObject());

    // The pages come alive on their first showing.
    for (int tab : {1, 2, 3}) ChooseTab(*pad, tab);
    Tail_Bless& b = *pad->TailBless;
    EXPECT_EQ(b.Parent.get(), pad);
    for (bool bound : {bool(b.ProSv), bool(b.ProGrid), bool(b.CostGrid), bool(b.ActiveTex), bool(b.NotActiveTex),
                       bool(b.BlessFunBtnLab), bool(b.BlessFunBtn), bool(b.SelectBless), bool(b.SelectHeart),
                       bool(b.BlessProLab), bool(b.BlessCostLab), bool(b.BlessTip)})
        EXPECT_TRUE(bound);
    EXPECT_EQ(b.Bless.size(), 5u);
    for (auto* list : {&b.BlessPro}) EXPECT_EQ(list->size(), 5u);
    EXPECT_EQ(b.BlessProgress.size(), 5u);
    EXPECT_EQ(b.BlessRed.size(), 5u);
    // The per-heart lists are read with the same index as Heart, so their lengths must agree.
    EXPECT_EQ(b.HeartPro.size(), b.Heart.size());
    EXPECT_EQ(b.HeartRed.size(), b.Heart.size());
    // Creation names the bless buttons by bless id and the hearts by position.
    for (size_t i = 0; i < b.Bless.size(); ++i) EXPECT_EQ(b.Bless[i]->gameObject()->name(), std::to_string(i + 1));
    for (size_t j = 0; j < b.Heart.size(); ++j) EXPECT_EQ(b.Heart[j]->gameObject()->name(), std::to_string(j));

    Tail_Xilian& x = *pad->TailXilian;
    EXPECT_EQ(x.Parent.get(), pad);
    for (bool bound : {bool(x.tempSkill), bool(x.CurGo), bool(x.NewGo), bool(x.XilianBtn), bool(x.SaveBtn),
                       bool(x.CurGrid), bool(x.NewGrid), bool(x.CostGrid), bool(x.SkillProLab), bool(x.XilianCostLab),
                       bool(x.XilianBtnLab), bool(x.SaveBtnLab)})
        EXPECT_TRUE(bound);
    for (const char* child : {"icon", "name", "lvl"}) EXPECT_TRUE(x.tempSkill->transform()->Find(child)) << child;

    Tail_Enchant& e = *pad->TailEnchant;
    EXPECT_EQ(e.Parent.get(), pad);
    for (bool bound :
         {bool(e.BtnRed), bool(e.JieLab), bool(e.TempPro), bool(e.ProGrid), bool(e.ProSv), bool(e.Rate),
          bool(e.CostGrid), bool(e.CostParent), bool(e.MaxPic), bool(e.LeftPoint), bool(e.TipMask), bool(e.FivePros),
          bool(e.FiveProIcon), bool(e.FiveProName), bool(e.FiveCurPoint), bool(e.FiveProDes), bool(e.FiveProTitle),
          bool(e.FiveProPanel), bool(e.FiveProSv), bool(e.FiveProGrid), bool(e.TempFivePro), bool(e.ResetPanel),
          bool(e.ResetGrid), bool(e.ResetBtn), bool(e.FiveProDetailPanel), bool(e.FiveProDetailSv),
          bool(e.FiveProDetailGrid), bool(e.BuyPointPanel), bool(e.BuyPointGrid), bool(e.tempBuyCostItem),
          bool(e.BuyPointDes), bool(e.CostLab), bool(e.FumoBtnLab), bool(e.BuyPointTitleLab), bool(e.BuyPointCostLab),
          bool(e.BuyPointBtnLab), bool(e.FiveProBtnLab), bool(e.FiveProEffectLab), bool(e.FiveProEffectLab2),
          bool(e.EnchantTipLab), bool(e.FiveProResetTitleLab), bool(e.FiveProResetDesLab), bool(e.FiveProResetBtnLab),
          bool(e.FiveProResetCostLab)})
        EXPECT_TRUE(bound);
    EXPECT_GE(e.Stars.size(), 1u);
    ASSERT_EQ(e.FivePro.size(), 5u);
    EXPECT_EQ(e.FiveProLab.size(), 5u);
    EXPECT_EQ(e.FiveProProgress.size(), 5u);
    // These names count from 0, while the request for an element counts from 1.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(e.FivePro[i]->name(), std::to_string(i));
    for (const char* child : {"value", "plus", "icon"}) {
        EXPECT_TRUE(e.TempPro->transform()->Find(child)) << child;
        EXPECT_TRUE(e.TempFivePro->transform()->Find(child)) << child;
    }
    EXPECT_EQ(e.BuyPointBtnLab->text(), "common.buy");
}

// The page mixes two rows: name and attributes come from the current level, the cost from the next
// one.
TEST_F(TailPanelTest, LevelUpPageShowsTheNextCostGoldFirstAndTheTopLevelSendsNothing) {
    // One 7001 is owned where level 2 asks for two. The page lists the cost all the same, and the
    // request further down still goes out.
    Stack(1, 7001, 1);
    Stack(2, 7002, 3);
    Data().SetTailLevel(1);
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Text(pad->Name), "tail.levelname_1");
    // Two attribute rows of level 1, each with its big icon.
    ASSERT_EQ(pad->_upProList.size(), 2u);
    EXPECT_EQ(Text(pad->_upProList[0]), "AttName.1:");
    // Gold 1,000,000 and two items: three cells, the gold first showing only the amount.
    const std::vector<GuiBagItem*> cells = Shown(pad->_costItems);
    ASSERT_EQ(cells.size(), 3u);
    // The gold from MONEY joins the list as an item with id kGold, ahead of the two from
    // ITEM_COST.
    ASSERT_EQ(pad->_costList.size(), 3u);
    EXPECT_EQ(pad->_costList[0]->ItemId, kGold);
    EXPECT_EQ(pad->_costList[0]->Num, 1000000);
    EXPECT_EQ(pad->_costList[1]->ItemId, 7001);
    EXPECT_EQ(pad->_costList[2]->ItemId, 7002);
    EXPECT_TRUE(Active(pad->UpProCost));
    EXPECT_FALSE(Active(pad->MaxUpProPic));

    // The button is found through its label, whose parent object carries the UIButton.
    Tap(pad->UpLvlBtnLab->transform()->parent()->gameObject()->GetComponent<UIButton>());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_TAIL_UPGRADE ");

    // At the top level the cost area is hidden, the mark shown and the button sends nothing.
    Data().SetTailLevel(3);
    // Setting the level changes the data alone; the message makes the panel redraw.
    Post(PadTailEvents::UpdateUpProData);
    EXPECT_FALSE(Active(pad->UpProCost));
    EXPECT_TRUE(Active(pad->MaxUpProPic));
    EXPECT_EQ(Text(pad->Name), "tail.levelname_3");
    sent.clear();
    // Called directly, because the cost area is hidden at the top level; the method itself has to
    // refuse.
    pad->OnClickUplvlBtn();
    EXPECT_TRUE(sent.empty());
}

// Digits are written from the highest down, 1205 giving four groups. Zero still gives one group
// and not an empty text.
TEST_F(TailPanelTest, FightValueTextIsOneGroupPerDigit) {
    EXPECT_EQ(Pad_Tail::GetCombpt(1205), "(sq1)(sq2)(sq0)(sq5)");
    EXPECT_EQ(Pad_Tail::GetCombpt(0), "(sq0)");
}

TEST_F(TailPanelTest, ChoosingARefineTabClearsItsFlagAndUpdatesGoToTheCurrentTab) {
    Data().SetTailLevel(1);
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Raised before the tab is chosen, so that choosing it is what has to clear the flag.
    Data().XilianRed = true;
    ChooseTab(*pad, 1);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_FALSE(Data().XilianRed);
    EXPECT_TRUE(Active(pad->ChildPanel[1]));
    EXPECT_FALSE(Active(pad->ChildPanel[0]));
    // The model stays visible on the refine tab and is hidden on the bless tab.
    EXPECT_TRUE(Active(pad->ModelParent));
    ChooseTab(*pad, 2);
    EXPECT_FALSE(Active(pad->ModelParent));
    EXPECT_TRUE(Active(pad->ChildPanel[2]));
    // On the bless tab an update leaves the level-up page as it was.
    Data().SetTailLevel(2);
    Post(PadTailEvents::UpdateData);
    EXPECT_EQ(Text(pad->Name), "tail.levelname_1");
    ChooseTab(*pad, 0);
    Post(PadTailEvents::UpdateData);
    // The new level appears once the level-up tab is current again and a refresh arrives.
    EXPECT_EQ(Text(pad->Name), "tail.levelname_2");
}

// The refine page's dot refresh has no behaviour of its own: a script filling its slot is what
// runs each time the panel refreshes its tab dots.
TEST_F(TailPanelTest, RefinePageDotRefreshRunsTheScriptsSlot) {
    // Notes the object that each call is made on. Invoke is const, so the spy writes through a
    // pointer to the test's vector.
    struct Spy final : hotfix::TypedReplacement<void> {
        std::vector<void*>* out = nullptr;
        void Invoke(void* self) const override { out->push_back(self); }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__Tail_Xilian__CheckRed_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<void*> calls;
    auto* spy = new Spy;
    spy->out = &calls;
    ASSERT_TRUE(slot->Publish(spy));
    // Clears the slot on any way out of the test, including a failed ASSERT. Declared after
    // `calls`, it is destroyed first, so the slot is empty before the vector goes and before
    // TearDown closes the panel.
    struct Unpublish {
        hotfix::Slot* slot;
        ~Unpublish() { slot->Clear(); }
    } unpublish{slot};
    Data().SetTailLevel(1);
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->TailXilian);
    // Drops calls made while the panel was opening, so the count below belongs to the one message
    // posted.
    calls.clear();
    Post(PadTailEvents::CheckTogRed);
    ASSERT_EQ(calls.size(), 1u);
    // The slot receives the page itself as its object.
    EXPECT_EQ(calls[0], static_cast<void*>(pad->TailXilian.get()));
}

TEST_F(TailPanelTest, BlessPageCountsLitHeartsAndLightsOnlyAnUnlitOne) {
    // Bless 1 has three hearts (as many as the page shows), bless 2 one.
    std::string rows = "ID,BLESS_ID,TYPE,PRO,COST,MONEY,BLESS_PRO\n";
    // The first row comes out as 1,1,1 with MONEY 500; the other two hearts have 0, which gives
    // one heart with a gold cost and two without.
    for (int j = 0; j < 3; ++j)
        rows += std::to_string(j + 1) + ",1," + std::to_string(j + 1) + ",\"1,10\",\"7001,1\"," +
                (j == 0 ? "500" : "0") + ",\"1,100;2,5\"\n";
    rows += "4,2,1,\"2,3\",\"7001,9\",0,\"3,50\"\n";
    Store<T_base_tail_bless>("TailBlessContainer", rows);
    // One 7001 is enough for a heart of bless 1, but not for heart 4, which asks for nine.
    Stack(1, 7001, 1);
    Data().SetTailLevel(1);
    // Bit n stands for heart ID n + 1, so bits 0 and 3 light hearts 1 and 4.
    Data().UpdateBlessActive(0b1001);  // heart 1 of bless 1 and heart 4 (bless 2) lit
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 2);
    Tail_Bless& b = *pad->TailBless;
    ASSERT_EQ(b.Heart.size(), 3u);
    // A bless with all its hearts lit uses the picture with "_l", as bless 2 does below with 1/1.
    // Bless 1 has one of three and keeps the plain picture.
    EXPECT_EQ(b.Bless[0]->spriteName(), "bless_0");
    EXPECT_EQ(Text(b.BlessPro[0]), "1/3");
    // The bar is lit hearts divided by all hearts of the bless; the empty bless 5 below has to
    // avoid dividing 0 by 0.
    EXPECT_FLOAT_EQ(b.BlessProgress[0]->fillAmount(), 1.0f / 3.0f);
    // The hearts of bless 1: the lit one bright, the others grey, each with its attribute.
    EXPECT_EQ(b.Heart[0]->spriteName(), "许愿星-亮");
    EXPECT_EQ(b.Heart[1]->spriteName(), "许愿星-灰");
    EXPECT_EQ(Text(b.HeartPro[1]), "AttName.1\n+10");
    EXPECT_EQ(b.Bless[1]->spriteName(), "bless_1_l");
    EXPECT_EQ(Text(b.BlessPro[1]), "1/1");
    // A bless without hearts shows an empty bar.
    EXPECT_EQ(Text(b.BlessPro[4]), "0/0");
    EXPECT_FLOAT_EQ(b.BlessProgress[4]->fillAmount(), 0.0f);
    // Every bless and heart picture, lit or not, is a sprite of the page's atlas as it ships.
    for (const auto* list : {&b.Bless, &b.Heart})
        for (const auto& sprite : *list) {
            // A sprite name is plain text, so a wrong one would simply draw nothing; looking it up
            // in the atlas turns that into a failure.
            ASSERT_TRUE(sprite);
            EXPECT_TRUE(sprite->GetAtlasSprite()) << sprite->DumpDetails();
        }

    // The first heart is selected and lit: grey button, nothing sent; its gold cost comes first.
    ASSERT_NE(b._curSelect, nullptr);
    EXPECT_EQ(b._curSelect->ID, 1);
    EXPECT_EQ(Text(b.BlessFunBtnLab), "tail.Lighted");
    // The 500 gold and one 7001.
    ASSERT_EQ(b._costList.size(), 2u);
    EXPECT_EQ(b._costList[0]->ItemId, kGold);
    b.OnClickBlessBtn();
    EXPECT_TRUE(sent.empty());
    // The second heart: unlit, item cost only, lit on request.
    Click(b.Heart[1]->gameObject());
    EXPECT_EQ(b._curSelect->ID, 2);
    EXPECT_EQ(Text(b.BlessFunBtnLab), "tail.Light");
    // MONEY is 0 for this heart, so no gold cell is added.
    EXPECT_EQ(b._costList.size(), 1u);
    b.OnClickBlessBtn();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the heart's ID from the table and not its index: Heart[1] is sent as 2.
    EXPECT_EQ(sent[0], "C_TAIL_BLESS Id: 2");
    // The bonus rows of bless 1.
    ASSERT_GE(b._upProList.size(), 2u);
    EXPECT_EQ(Text(b._upProList[0]), "AttName.1:");
}

// Each row breaks one bound: heart 1 has TYPE 9, past the hearts the page shows, and heart 2
// belongs to bless 8, past the five bless buttons.
TEST_F(TailPanelTest, BlessDotOutsideThePageIsSkippedWithAnError) {
    Store<T_base_tail_bless>("TailBlessContainer", "ID,BLESS_ID,TYPE,PRO,COST,MONEY,BLESS_PRO\n"
                                                   "1,1,9,\"1,10\",\"7001,1\",0,\"1,100\"\n"
                                                   "2,8,1,\"1,10\",\"7001,1\",0,\"1,100\"\n");
    Stack(1, 7001, 5);
    Data().SetTailLevel(1);
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tail_Bless& b = *pad->TailBless;
    // Set by hand since the bless tab is not chosen in this test; the heart dots belong to the
    // selected bless.
    b._curSelectBless = 1;
    // Keyed by heart ID, from which the page finds the bless and the position.
    Data().BlessRedId = {{1, true}, {2, true}};
    // Started right before the call, so errors from opening the panel are not counted.
    engine::LogCapture cap;
    b.CheckRed();
    // Heart 1 belongs to a valid bless, so that bless still gets its dot although the heart's
    // position is out of range.
    EXPECT_TRUE(Active(b.BlessRed[0]));
    int errors = 0;
    for (auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error && l.message.find("Tail_Bless") != std::string::npos) ++errors;
    // One error for TYPE 9 and one for BLESS_ID 8; the loop goes on after the first.
    EXPECT_EQ(errors, 2);
    for (const auto& dot : b.HeartRed) EXPECT_FALSE(Active(dot));
}

// The refine cost: gold from the constant of key 2 shown as its amount, the energy of constant
// "1820" as item 142110 offered for buying, then the items of key 1; each text is red while the
// player has less than the cost and green from the exact amount on.
TEST_F(TailPanelTest, RefineCostShowsGoldEnergyAndItemsRedBelowTheCostGreenFromIt) {
    LoadConfigManager config;  // as in the client: the currency ids read the general table through it
    // Key 1 holds the item costs and key 2 the gold cost.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,\"7001,2;7002,5\"\n2,5000\n");
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1820,30\n");
    Data().SetTailLevel(1);
    // One skill in the form "id,level".
    Data().UpdateCurSkills("501,2");
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    Tail_Xilian& x = *pad->TailXilian;
    struct Case {
        int64_t gold;
        int32_t energy, own7001, own7002;
        std::vector<std::string> texts;
    };
    // The cases stand one below each cost, exactly on it, and mixed. In the last, 31 of 30 energy
    // is green while 0 of 2 of item 7001 is red, so each cell has to be judged on its own.
    const Case cases[] = {
        {4999, 29, 1, 4, {"[E74444]5000", "[E74444]29/30", "[E74444]1/2", "[E74444]4/5"}},
        {5000, 30, 2, 5, {"[68FF54]5000", "[68FF54]30/30", "[68FF54]2/2", "[68FF54]5/5"}},
        {9000, 31, 0, 6, {"[68FF54]5000", "[68FF54]31/30", "[E74444]0/2", "[68FF54]6/5"}},
    };
    for (const Case& c : cases) {
        role.gold = c.gold;
        role.Energy = c.energy;
        // Empties the bag, so stacks of the previous case do not count; an own count of 0 then
        // means no stack at all.
        BagPacks::Renew();
        if (c.own7001) Stack(1, 7001, c.own7001);
        if (c.own7002) Stack(2, 7002, c.own7002);
        Post(PadTailEvents::UpdateData);
        // Gold, energy and two items; asserted because the checks below index up to 3.
        ASSERT_EQ(x._costList.size(), 4u);
        EXPECT_EQ(x._costList[0]->ItemId, kGold);
        EXPECT_EQ(x._costList[1]->ItemId, 142110);
        EXPECT_EQ(x._costList[1]->posType, PositionType::QuickToBuy) << "its tip offers buying";
        EXPECT_EQ(x._costList[2]->ItemId, 7001);
        EXPECT_EQ(x._costList[3]->ItemId, 7002);
        const std::vector<GuiBagItem*> cells = Shown(x._costItems);
        ASSERT_EQ(cells.size(), 4u);
        std::vector<std::string> texts;
        for (GuiBagItem* cell : cells) texts.push_back(Text(cell->HaveNum));
        // Also fixes the order of the cells. Gold shows just its cost, the others show owned/cost.
        EXPECT_EQ(texts, c.texts) << c.gold;
    }
}

TEST_F(TailPanelTest, RefinePageLayoutFollowsThePreview) {
    // Gold is 0 and no "1820" row is stored, so neither currency gets a cell.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,\"7001,2\"\n2,0\n");
    // The confirm dialog used further down lives in the tips layer, so it is loaded before the
    // panel needs it.
    LoadTips();
    Data().SetTailLevel(1);
    Data().UpdateCurSkills("501,2;502,3");
    Pad_Tail* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    Tail_Xilian& x = *pad->TailXilian;
    // Without a preview: wide rows, no save button, the block and button at their wide places.
    ASSERT_EQ(x._curSkillList.size(), 2u);
    EXPECT_EQ(x._curSkillList[0]->Bg->width(), 252);
    // The colour key is the skill level minus one: level 2 takes lvlcolor1, level 3 takes
    // lvlcolor2. It is put in front of the formatted level.
    EXPECT_EQ(Text(x._curSkillList[0]->Lvl), "tail.lvlcolor1tail.skillplus 2");
    EXPECT_EQ(Text(x._curSkillList[1]->Lvl), "tail.lvlcolor2tail.skillplus 3");
    EXPECT_FALSE(Active(x.NewGo));
    EXPECT_FALSE(Active(x.SaveBtn));
    // These positions shift when a preview appears: the current block from -125 to -215 and the
    // button from 0 to 100, which makes room for the second block and the save button.
    EXPECT_FLOAT_EQ(x.CurGo->transform()->localPosition().x, -125.0f);
    EXPECT_FLOAT_EQ(x.XilianBtn->transform()->localPosition().x, 0.0f);
    // Gold and energy 0: the items only.
    ASSERT_EQ(x._costList.size(), 1u);
    EXPECT_EQ(x._costList[0]->ItemId, 7001);
    // With no preview to lose, the request goes out at once, even though the bag holds no 7001
    // here.
    x.OnClickXilianBtn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_TAIL_SKILL_XILIAN ");

    Data().UpdateNewSkills("501,4");
    Post(PadTailEvents::UpdateData);
    ASSERT_EQ(x._newSkillList.size(), 1u);
    EXPECT_EQ(x._newSkillList[0]->Bg->width(), 192);
    // The rows of the current list shrink as well, not just the new ones, so the two lists fit
    // side by side.
    EXPECT_EQ(x._curSkillList[0]->Bg->width(), 192);
    EXPECT_TRUE(Active(x.NewGo));
    EXPECT_TRUE(Active(x.SaveBtn));
    EXPECT_FLOAT_EQ(x.CurGo->transform()->localPosition().x, -215.0f);
    EXPECT_FLOAT_EQ(x.XilianBtn->transform()->localPosition().x, 100.0f);
    // With a preview the refine asks first and sends only on confirm.
    sent.clear();
    // A second refine would replace the unsaved preview, hence the question before sending.
    x.OnClickXilianBtn();
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(tips->ToolDialogTip);
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_TAIL_SKILL_XILIAN ");
    sent.clear();
    // Saving sends its request directly, without a dialog.
    x.OnClickSaveBtn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_TAIL_SKILL_XILIAN_CONFIRM ");
}

// Adds enchant and element rows to the panel fixture. Tips are loaded for all its tests because
// refusals and results are read from lastPopTip.
class TailEnchantTest : public TailPanelTest {
protected:
    void SetUp() override {
        // Has to come first, since it resets the tables that are filled below.
        TailPanelTest::SetUp();
        // The ID is the enchant step, while ENCHANT_LEVEL is the stage: steps 2 and 3 are both
        // stage 2. The zero in step 3's UP_ADDPOINT and the empty BUY_COST of step 1 are there for
        // the edge cases in the tests.
        Store<T_base_tail_enchant>(
            "TailEnchantContainer",
            "ID,ENCHANT_LEVEL,ENCHANT_STAR,PRO,COST,COST_ENERGY,MONEY,PROBABILITY,TIMES,FREE_POINT,MOST_POINT,"
            "UP_ADDPOINT,BUY_COST\n"
            "1,1,1,\"1,40\",\"7001,1\",0,0,500,3,0,0,0,\n"
            "2,2,1,\"1,45;2,5\",\"7001,2\",30,100,255,5,2,6,3,\"7002,1\"\n"
            "3,2,2,\"1,50;2,6\",\"7001,3\",0,0,100,5,4,8,0,\"7002,1\"\n");
        // Element 1 has rows for one and two points, element 2 for one point, and elements 3 to 5
        // have none.
        Store<T_base_tail_addpoint>("TailAddPointContainer", "ID,TYPE,POINT,POINT_PRO\n"
                                                             "1,1,1,\"1,10;12,100\"\n2,1,2,\"1,25;12,150\"\n"
                                                             "3,2,1,\"2,4\"\n");
        Data().SetTailLevel(1);
        LoadTips();
    }
    // Opens the panel and chooses the enchant tab. Null means the panel did not open, so callers
    // check it.
    Tail_Enchant* OpenEnchant() {
        Pad_Tail* pad = Open();
        if (!pad) return nullptr;
        ChooseTab(*pad, 3);
        return pad->TailEnchant.get();
    }
};

// A row pairs the value of the current step with the difference to the next one; cost and rate
// come from the next step's row.
TEST_F(TailEnchantTest, AttributeRowsShowTheNextGainAndTheRate) {
    Data().EnchantLevel = 1;
    Data().EnchantFailNum = 0;
    Tail_Enchant* e = OpenEnchant();
    ASSERT_NE(e, nullptr);
    // 40 now, 45 at the next level: "+5"; stage 1 hides the element area.
    ASSERT_GE(e->_upProList.size(), 3u);
    EXPECT_EQ(Text(e->_upProList[0]->AttName), "AttName.1:");
    EXPECT_EQ(Text(e->_upProList[0]->AttValue), "40");
    EXPECT_EQ(Text(e->_upProList[0]->AttPlus), "+5");
    // Level 1 gives no free points and no per-element maximum: both extra rows hidden.
    EXPECT_FALSE(Active(e->_upProList[1]->Go));
    // Step 1 has a single attribute and step 2 adds a second. The hidden rows here are the two
    // extra ones that follow the attributes.
    EXPECT_FALSE(Active(e->_upProList[2]->Go));
    EXPECT_FALSE(Active(e->FivePros));
    // The next attempt: gold, energy then items; rate 255 shows 25, 5 - 0 tries to the sure one.
    ASSERT_EQ(e->_costList.size(), 3u);
    // From step 2's row: MONEY 100, COST_ENERGY 30 and two of item 7001.
    EXPECT_EQ(e->_costList[0]->ItemId, kGold);
    EXPECT_EQ(e->_costList[1]->ItemId, 142110);
    // PROBABILITY 255 is shown as 25, so the last digit is cut off and not rounded.
    EXPECT_EQ(Text(e->Rate), "tail.fumorate 25 5");

    // TIMES is 5: after 3 failures 5 - 3 = 2 are left. After 4 just one is left, the next attempt
    // is certain, and the text changes to the one without a count.
    struct Case {
        int32_t fails;
        const char* rate;
    } cases[] = {{3, "tail.fumorate 25 2"}, {4, "tail.fumorate100 25"}};
    for (const Case& c : cases) {
        Data().EnchantFailNum = c.fails;
        e->UpdateData();
        EXPECT_EQ(Text(e->Rate), c.rate) << c.fails;
    }
    // The result message of the bus reaches the page's tip.
    for (bool success : {false, true}) {
        // The message is allocated and released around the send. It goes back right after SendMsg
        // returns, so a listener may not keep the pointer.
        auto* m = MsgOneParam<bool>::Allocate(uint16_t(PadTailEvents::EnchantResult), success);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<bool>::Release(m);
        EXPECT_EQ(tips->lastPopTip, success ? "tail.EnchantSuccess" : "tail.EnchantFail");
    }

    // At level 2 (stage 2): the element area, the free-point row with its gain.
    Data().EnchantLevel = 2;
    e->UpdateData();
    // Step 2 has ENCHANT_LEVEL 2, which opens the element area that stage 1 hid.
    EXPECT_TRUE(Active(e->FivePros));
    EXPECT_EQ(Text(e->_upProList[2]->AttName), "tail.fumopoint");
    // FREE_POINT is 2 now and 4 at step 3, hence "+2". The row has index 2 because two attribute
    // rows stand before it.
    EXPECT_EQ(Text(e->_upProList[2]->AttValue), "2");
    EXPECT_EQ(Text(e->_upProList[2]->AttPlus), "+2");
    // The maximum row never shows a negative gain (3 now, 0 next).
    EXPECT_EQ(Text(e->_upProList[3]->AttPlus), "");
    // At the top level: no cost, the mark, no rate.
    Data().EnchantLevel = 3;
    // Step 3 is the last row, so there is no next one to take a cost or rate from.
    e->UpdateData();
    EXPECT_FALSE(Active(e->CostParent));
    EXPECT_TRUE(Active(e->MaxPic));
    EXPECT_EQ(Text(e->Rate), "");
}

// Follows the element points through selecting, adding, buying, resetting and the totals. The
// steps build on each other: later checks use the points and the selected element left by earlier
// ones.
TEST_F(TailEnchantTest, ElementPointsSpendBuyAndReset) {
    Data().EnchantLevel = 3;  // UP_ADDPOINT 0: the bars stay empty rather than dividing by zero
    Data().CurEnchantPoint = 0;
    Tail_Enchant* e = OpenEnchant();
    ASSERT_NE(e, nullptr);
    // Level 1 has no points to buy.
    Data().EnchantLevel = 1;
    // The refusal has to come before the panel opens, so both the tip and the closed panel are
    // checked.
    e->OnClickPointAddBtn();
    EXPECT_EQ(tips->lastPopTip, "tail.nolevelbuy");
    EXPECT_FALSE(Active(e->BuyPointPanel));
    Data().EnchantLevel = 3;
    e->UpdateData();
    // Points in the element over the step's UP_ADDPOINT, both 0 at step 3.
    EXPECT_EQ(Text(e->FiveProLab[0]), "0/0");
    EXPECT_FLOAT_EQ(e->FiveProProgress[0]->fillAmount(), 0.0f);

    Data().EnchantLevel = 2;
    // One number for each of the five elements, in order.
    Data().UpdateFiveProPoint("1,0,0,0,0");
    Data().CurEnchantPoint = 0;
    e->UpdateData();
    EXPECT_EQ(Text(e->LeftPoint), "tail.leftpoint 0 1");
    // One point spent, and 3 is step 2's UP_ADDPOINT.
    EXPECT_EQ(Text(e->FiveProLab[0]), "1/3");
    // Element 0 at 1 point: 10 now and +15 to its next row; the rate attribute as a rate.
    Click(e->FivePro[0]);
    EXPECT_TRUE(Active(e->FiveProPanel));
    ASSERT_GE(e->_fiveProList.size(), 2u);
    EXPECT_EQ(Text(e->_fiveProList[0]->AttValue), "10");
    // Two points in element 1 give 25 for attribute 1 and one point gives 10, so the next point
    // adds 15.
    EXPECT_EQ(Text(e->_fiveProList[0]->AttPlus), "+15");
    // Each row's attribute icon is a sprite of its atlas as the package ships it.
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_TRUE(e->_fiveProList[k]->Icon);
        EXPECT_TRUE(e->_fiveProList[k]->Icon->GetAtlasSprite()) << e->_fiveProList[k]->Icon->DumpDetails();
    }
    // Element 1 has no point yet: "0" and the first point's gain.
    Click(e->FivePro[1]);
    EXPECT_EQ(Text(e->_fiveProList[0]->AttValue), "0");
    EXPECT_EQ(Text(e->_fiveProList[0]->AttPlus), "+4");
    // Element 2 has one attribute, so the second row, used for the element before, has to be
    // hidden again.
    EXPECT_FALSE(Active(e->_fiveProList[1]->Go));
    // No unspent point: the add is refused locally.
    e->OnClickAddFivePro();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips->lastPopTip, "tail.nopoint");
    Data().CurEnchantPoint = 2;
    e->OnClickAddFivePro();
    ASSERT_EQ(sent.size(), 1u);
    // The selected element is index 1, sent as 2.
    EXPECT_EQ(sent[0], "C_TAIL_ADD_WX_POINT Id: 2");

    // Buying: bought points over the limit MOST_POINT - FREE_POINT.
    e->OnClickPointAddBtn();
    EXPECT_TRUE(Active(e->BuyPointPanel));
    // Two unspent and one spent point make 3; 2 of them are free at step 2, so 1 is bought. The
    // limit is 6 - 2 = 4.
    EXPECT_EQ(Text(e->BuyPointDes), "tail.buypointdes 1/4");
    // One cost cell per BUY_COST item, copied from the buy template into the buy grid.
    int cells = 0;
    // Counts active children alone, so an inactive object kept in the grid does not add to the
    // number of cost cells.
    for (engine::Transform* c : e->BuyPointGrid->transform()->children()) cells += c->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(cells, 1);
    e->OnClickBuyPointBtn();
    EXPECT_EQ(sent.back(), "C_TAIL_BUY_POINT ");

    // Reset with a spent point sends element 0; with none spent it is greyed and sends nothing.
    sent.clear();
    e->ResetFivePro();
    // The first element still holds one point, so there is something to give back.
    EXPECT_FALSE(ExtensionMethods::isGray(e->ResetBtn));
    e->OnClickReset();
    ASSERT_EQ(sent.size(), 1u);
    // Element 0 is the default value of the field, so it is left out of the text and just the name
    // and the space remain.
    EXPECT_EQ(sent[0], "C_TAIL_ADD_WX_POINT ");
    EXPECT_FALSE(Active(e->ResetPanel));
    Data().UpdateFiveProPoint("0,0,0,0,0");
    e->ResetFivePro();
    EXPECT_TRUE(ExtensionMethods::isGray(e->ResetBtn));
    e->OnClickReset();
    // Still the one request from before: the refused reset added none.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(tips->lastPopTip, "tail.nofivereset");
    EXPECT_FALSE(Active(e->ResetPanel));

    // Totals: element 0 gives nothing now, so ids of next rows are listed with 0.
    e->OnClickShowDetail();
    EXPECT_TRUE(Active(e->FiveProDetailPanel));
    // Attributes 1 and 12 come from the first row of element 1, and attribute 2 from that of
    // element 2.
    ASSERT_EQ(e->_totalPro.size(), 3u);
    for (size_t k = 0; k < e->_totalPro.size(); ++k) {
        ASSERT_TRUE(e->_totalFiveProList[k]->Icon);
        EXPECT_TRUE(e->_totalFiveProList[k]->Icon->GetAtlasSprite()) << e->_totalFiveProList[k]->Icon->DumpDetails();
    }
    // The fallback -1 tells a listed attribute with value 0 from one that is not in the list.
    EXPECT_EQ(e->_totalPro.GetOr(1, -1), 0);
    EXPECT_EQ(e->_totalPro.GetOr(2, -1), 0);
}

}  // namespace
