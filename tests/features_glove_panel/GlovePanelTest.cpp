// The gauntlet panel opened from its packaged template over small gauntlet tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/FingerDrag.h"
#include "../ui/FingerTap.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/Glove_Active.h"
#include "features/glove/panel/Glove_Forge.h"
#include "features/glove/panel/Glove_Upgrade.h"
#include "features/glove/panel/Pad_Glove.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/glove.pb.h"
#include "ui/GuiModelBag.h"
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

// Fixture that opens the gauntlet panel on tables, a role and a bag built in memory. SetUp fills
// the shared singletons, a test puts gauntlet state into Data() and items into the bag, and Open()
// then shows the panel, which reads both. Requests the panel sends end up as text in sent, and
// pop-up tips in tips->lastPopTip, so tests compare those with label texts and active flags. State
// written before Open() decides which page comes up first; state written later is shown only after
// a refresh, a tab change or a handled reply.
class GlovePanelTest : public uitest::UiFixture {
protected:
    // The base fixture goes first, and old tables, bag and panel data are dropped before new ones
    // are filled in, so nothing left by an earlier test can decide a result.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        // Texts resolve to "group.key", so expectations name the key and not a translation. Keys
        // whose values the tests or the panel fill in also get placeholders: "activecondition"
        // becomes "glove.activecondition {0} {1} {2}", and without them the filled-in values would
        // not show up in the label.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "activecondition") text += " {0} {1} {2}";
            if (k == "base" || k == "bless") text += " {0}";
            return text;
        });
        // These figures are set against gauntlet 1's CONDITION "40,400,5": level 35 misses 40,
        // combpt 500 passes 400 and wuxun 3 misses 5, which gives the activation test both
        // colours. The cid becomes the prefix of the stored settings keys.
        role.level = 35;
        role.cid = 9001;
        role.combpt = 500;
        role.wuxun = 3;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Records a request as its message name, a space and its fields on one line, for example
        // "C_QUANTAO_FORGE Idx: 1". The lambda captures this fixture, so TearDown has to clear it
        // before the fixture is gone.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_item>("ItemContainer", "ITEM_ID\n7001\n7002\n7003\n1800100\n1800200\n1800300\n");
        Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        // Key 1511 is the maximum of the forge failure bar: with 100 a count of 40 reads "40/100",
        // and the test that stores 0 here reads "40/0".
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1511,100,\n");
        // Gauntlet 1 has levels 1 to 3; the next-level attribute 2 is missing at level 3.
        Store<T_base_quantao>("GloveContainer",
                              "ID,QT_ID,LEVEL,CONDITION,EXP,COST_ITEM,EXP_ITEM,ADD_POINT,PRO\n"
                              "101,1,1,\"40,400,5\",100,\"7001,1;7002,2\",\"7001,10;7002,20;7003,30\",1,\"1,40;2,10\"\n"
                              "102,1,2,\"-1,0,0\",200,,\"7001,10;7002,20;7003,30\",1,\"1,45;2,10\"\n"
                              "103,1,3,\"-1,0,0\",300,,\"7001,10;7002,20;7003,30\",1,\"1,60\"\n"
                              "201,2,1,\"-1,0,0\",100,\"7001,1\",\"7001,10;7002,20;7003,30\",1,\"1,10\"\n"
                              "301,3,1,\"-1,0,0\",100,\"7001,1\",\"7001,10;7002,20;7003,30\",1,\"1,10\"\n");
        // Gauntlet 1 forges from level 0 to 10; 155 is the special attribute.
        std::string forge = "ID,QT_ID,LEVEL,PRO,COST_ITEM,FAIL_VALUE,ADD_VALUE,LEFT_MODEL,RIGHT_MODEL,SHOW_ITEM\n";
        // Row lv gives attribute 1 the value 10 * lv, so level 3 has PRO "1,30;155,5;2,3".
        // Attribute 155 sits between the other two on purpose: a page that only skipped the last
        // or first entry would put the wrong attribute in its list. The eleven rows end at 10,
        // which is what makes 10 the last level.
        for (int lv = 0; lv <= 10; ++lv)
            forge += std::to_string(lv + 1) + ",1," + std::to_string(lv) + ",\"1," + std::to_string(10 * lv) +
                     ";155,5;2,3\",\"7001,2;7002,1\",10,5,0,0,0\n";
        forge += "20,2,0,\"1,1\",\"7001,1\",10,5,0,0,0\n30,3,0,\"1,1\",\"7001,1\",10,5,0,0,0\n";
        Store<T_base_quantao_forge>("GloveForgeContainer", forge);
        // The bag's counts as the bag home gives them to the item checks.
        savedServices = RewardCell::services();
        // Works on a copy and replaces only the count lookup, so the other services stay as they
        // were and TearDown can put the saved set back whole.
        RewardCell::Services services = savedServices;
        services.bagCount = [](int32_t id) -> int64_t { return BagPacks::Instance().GetItemCount(id); };
        RewardCell::SetServices(services);
        // The tip manager is a component of an object owned by the fixture. It is installed as the
        // global instance so that tests can read the last tip the panel raised.
        tipsObj = engine::GameObject::Create("ToolTipsManager");
        tips = tipsObj->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
    }
    // Global pointers to fixture members, such as the role, the request hook and the tip manager,
    // are cleared here because those members die with the fixture. The tip instance is reset
    // before its object is destroyed, so the global never points at a destroyed component, and the
    // base fixture is torn down last.
    void TearDown() override {
        UICamera::ResetInputState();
        UIToolTipManager::SetInstance(nullptr);
        RewardCell::SetServices(savedServices);
        if (tipsObj) engine::DestroyImmediate(Ref<engine::Object>(tipsObj));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Looks the data up on each call instead of caching it, because DisposAll in SetUp and
    // TearDown ends the life of the previous object.
    static Pad_GloveData& Data() { return *PadDataManager::Get<Pad_GloveData>("GloveData"); }
    // Puts a stack straight into a bag slot. The slot id is the key, so a second call with the
    // same slot replaces the stack: Stack(2, 7002, 1) followed by Stack(2, 7002, 2) leaves two
    // pieces, not three.
    static void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = bagId;
        bi->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, bi);
    }
    // Copies the packaged template into the test's package folder and opens the panel through the
    // normal opener. Overwriting is needed because some tests open twice. The result is null when
    // CORV_BINARY_DIR is unset or the panel is not found, so callers assert on it before use. This
    // function returns a value, which rules out ASSERT macros inside it and explains the EXPECT
    // checks with an early return.
    Pad_Glove* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Glove.json",
                                   packageDir() / "UIPrefabs" / "Pad_Glove.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capture starts before the opener runs, so errors logged while the template is loaded and
        // bound are seen too. Only messages of level Error or higher that contain "Glove" fail the
        // test.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Glove", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("Glove") != std::string::npos) ADD_FAILURE() << l.message;
        // The opener's callback must have run exactly once by the end of the two frames; zero
        // means the panel did not finish opening, two a repeated notification.
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Glove");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Glove>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    void Close() {
        ui->RunOpener("ShowPad_Glove", false, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
    }
    // Runs a button's delegates directly, without a hit test, so it works even if something covers
    // the button. The delegates get no argument, so UIButton::current is set for the duration of
    // the call and cleared afterwards. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    static void Tap(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        Ref<UIButton> b = go->GetComponent<UIButton>();
        ASSERT_TRUE(b);
        UIButton::current = b.get();
        EventDelegate::Execute(b->onClick);
        UIButton::current = nullptr;
    }
    // For objects that listen through UIEventListener instead of a UIButton. Get adds a listener
    // when there is none, so the check on onClick is what proves that the panel registered a
    // handler.
    static void Click(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        auto l = UIEventListener::Get(go);
        ASSERT_TRUE(l->onClick);
        l->onClick(go);
    }
    // Switches the toggle and then calls the panel's handler by hand with UIToggle::current set,
    // since the handler learns the chosen tab from it. With a null current the handler leaves the
    // page as it is, which the tab test checks.
    static void ChooseTab(Pad_Glove& pad, int index) {
        pad.Toggles[size_t(index)]->Set(true);
        UIToggle::current = pad.Toggles[size_t(index)].get();
        pad.OnChangeLeftToggles();
        UIToggle::current = nullptr;
    }
    // Prepares the screen for finger input. The finger tests call it after Open() and before their
    // first FingerAt or FingerOn, both of which return the path of the object that was hit, to be
    // compared with PathOf.
    void Fingers() { uitest::ScreenForFingers(uiRoot, ui->UIParent->gameObject()); }
    std::string FingerAt(engine::Vector2 at) { return uitest::TapAt(at, rt); }
    std::string FingerOn(const Ref<engine::GameObject>& go) { return uitest::TapOn(go, rt); }
    static std::string PathOf(const Ref<engine::GameObject>& go) { return go ? go->transform()->GetPath() : "<none>"; }
    // A null reference counts as inactive, so EXPECT_FALSE(Active(x)) also passes for an unbound
    // field; the template test covers that case. Only the object's own switch is read, so a page
    // can be active here while a parent is hidden.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Gauntlet 1 activated at a level, at a forge level; worn when wear.
    static void Glove1(int32_t level, int32_t forge, bool wear) {
        // An entry in _gloveLevel is what marks a gauntlet as activated. Without wear, CurEquipID
        // is left alone and the panel would open on the activation page.
        Data()._gloveLevel[1] = level;
        Data()._gloveForge[1] = forge;
        if (wear) Data().CurEquipID = 1;
    }

    RoleInfo role;
    RewardCell::Services savedServices;
    std::vector<std::string> sent;
    Ref<engine::GameObject> tipsObj;
    // Not owned: it points into tipsObj and is valid only while that object lives.
    UIToolTipManager* tips = nullptr;
};

TEST_F(GlovePanelTest, TemplateBindsEveryFieldOfThePanelAndItsPages) {
    // Gauntlet 1 is worn so that the panel opens on its pages. The test then visits the upgrade,
    // forge and activation pages in turn, because a page is checked only after it has been shown.
    Glove1(1, 0, true);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    for (bool bound : {bool(pad->Tex), bool(pad->Bg), bool(pad->Glove_Active), bool(pad->Glove_Upgrade),
                       bool(pad->Glove_Forge), bool(pad->Glove_Talent), bool(pad->Glove_Rune), bool(pad->tempPro)})
        EXPECT_TRUE(bound);
    const char* tabs[] = {"upgrade", "forge", "talent", "rune"};
    ASSERT_EQ(pad->Toggles.size(), 4u);
    ASSERT_EQ(pad->LeftReds.size(), 4u);
    ASSERT_EQ(pad->ChildPanel.size(), 4u);
    ASSERT_EQ(pad->TogLab.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i] && pad->ChildPanel[i] && pad->TogLab[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Glove::kTabGroup);
        EXPECT_EQ(pad->TogLab[i]->text(), "glove.toglab" + std::to_string(i + 1));
    }
    EXPECT_EQ(pad->ChildPanel[0], pad->Glove_Upgrade->gameObject());
    EXPECT_EQ(pad->ChildPanel[1], pad->Glove_Forge->gameObject());
    EXPECT_EQ(pad->ChildPanel[2], pad->Glove_Talent);
    EXPECT_EQ(pad->ChildPanel[3], pad->Glove_Rune);
    for (const char* child : {"name", "value", "plus"}) EXPECT_TRUE(pad->tempPro->transform()->Find(child)) << child;
    EXPECT_TRUE(pad->tempPro->GetComponent<UISprite>());

    Glove_Upgrade& u = *pad->Glove_Upgrade;
    EXPECT_EQ(u.Parent.get(), pad);
    for (bool bound : {bool(u.Name), bool(u.Model), bool(u.DragColid), bool(u.ProGrid), bool(u.ProSv), bool(u.Progress),
                       bool(u.ProgressLab), bool(u.Cost), bool(u.MaxPic), bool(u.Des), bool(u.BtnLab), bool(u.CurProLab)})
        EXPECT_TRUE(bound);
    ASSERT_EQ(u.CostItems.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(u.CostItems[i]);
        EXPECT_EQ(u.CostItems[i]->gameObject()->name(), std::to_string(i + 1));
    }

    // The forge page is opened before its fields are read, since _curPro and _nextPro are looked
    // at as built blocks and not just as template references.
    ChooseTab(*pad, 1);
    Glove_Forge& f = *pad->Glove_Forge;
    EXPECT_EQ(f.Parent.get(), pad);
    for (bool bound : {bool(f.Next), bool(f.MaxPic), bool(f.CurPro), bool(f.NextPro), bool(f.CostGrid),
                       bool(f.tempBagitem), bool(f.Bless), bool(f.Progress), bool(f.ProgressLab), bool(f.Name),
                       bool(f.Model), bool(f.DragColid), bool(f.Tips), bool(f.TipsMask), bool(f.DetailPanel),
                       bool(f.DetailMask), bool(f.DetailGrid), bool(f.TempDetail), bool(f.DetailSv), bool(f.Des),
                       bool(f.Des2), bool(f.BtnLab1), bool(f.BtnLab2), bool(f.LookInfoLab), bool(f.CurProLab),
                       bool(f.TipsLab), bool(f.PreviewLab)})
        EXPECT_TRUE(bound);
    ASSERT_TRUE(f._curPro && f._nextPro);
    EXPECT_TRUE(f._curPro->Title && f._curPro->Special);
    EXPECT_EQ(f._curPro->Pro.size(), 4u);
    EXPECT_EQ(Text(f.PreviewLab), "glove_forge.PreviewLab");

    pad->ReturnToActive();
    Glove_Active& a = *pad->Glove_Active;
    EXPECT_EQ(a.Parent.get(), pad);
    for (bool bound : {bool(a.ActivePanel), bool(a.tempBagitem), bool(a.ActiveConditions), bool(a.CostGrid),
                       bool(a.DesPanel), bool(a.HideSelfEffect), bool(a.HideAllEffect), bool(a.HideEffect1),
                       bool(a.HideEffect2), bool(a.FunDesLab), bool(a.ActiveTitleLab), bool(a.ActiveCostLab),
                       bool(a.ActiveBtnLab), bool(a.DetailTitle), bool(a.DetailUp)})
        EXPECT_TRUE(bound);
    for (const auto* list : {&a.Reds, &a.NotActiveTip, &a.ActiveBtns, &a.GloveBg}) {
        ASSERT_EQ(list->size(), 3u);
        for (size_t k = 0; k < 3; ++k) ASSERT_TRUE((*list)[k]) << k;
    }
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(a.ActiveBtns[k]->name(), std::to_string(k + 1));
        EXPECT_EQ(a.GloveBg[k]->name(), std::to_string(k + 1));
        EXPECT_TRUE(a.Models[k] && a.ActiveBtnLabs[k] && a.GloveName[k] && a.GloveRestrain[k]);
        EXPECT_EQ(Text(a.GloveRestrain[k]), "glove.restrain" + std::to_string(k + 1));
    }
    EXPECT_EQ(a.HideSelfEffect->gameObject()->name(), "HideSelfEffect");
    EXPECT_EQ(a.HideAllEffect->gameObject()->name(), "HideAllEffect");
    ASSERT_EQ(a.DetailIcon.size(), 3u);
    // The detail icons stand for items 1800100, 1800200 and 1800300 of the small item table, so
    // index 2 is the last one. The detail names count from 0, unlike the tab and restrain
    // captions, which count from 1.
    EXPECT_EQ(a.DetailIcon[2]->bagItem()->ItemId, 1800300);
    EXPECT_EQ(Text(a.DetailName[1]), "glove.DetailName1");
}

TEST_F(GlovePanelTest, EnablingShowsTheWornGauntletsPagesOrTheActivationPage) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->Glove_Active));
    EXPECT_FALSE(Active(pad->Bg));
    EXPECT_EQ(pad->CurSelectGlove, 0);

    Close();
    // Activated and worn are separate facts: the level entry gives the first and CurEquipID the
    // second.
    Data()._gloveLevel[2] = 1;
    Data().CurEquipID = 2;
    // A selection that differs from the worn gauntlet, so finding 2 after reopening proves that it
    // was taken from CurEquipID and not kept from before.
    pad->CurSelectGlove = 3;
    pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(1);
    EXPECT_EQ(pad->CurSelectGlove, 2);
    EXPECT_FALSE(Active(pad->Glove_Active));
    EXPECT_TRUE(Active(pad->Bg));

    // The worn gauntlet's answer switches views through the panel's message.
    pad->ReturnToActive();
    ASSERT_TRUE(Active(pad->Glove_Active));
    Com::Message::S_QUANTAO_PUTON on;
    on.set_idx(2);
    // CurEquipID is already 2, so the view must switch because of the answer itself and not
    // because the worn gauntlet changed. The frame afterwards lets the panel's message arrive.
    Data().HandleQuantaoPutOn(on);
    rt.Frames(1);
    EXPECT_TRUE(Active(pad->Bg));
    EXPECT_FALSE(Active(pad->Glove_Active));
}

TEST_F(GlovePanelTest, LeftTabsSwitchPagesRestyleCaptionsAndGiveTheBackLink) {
    Glove1(1, 0, true);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_TRUE(Active(pad->Glove_Forge));
    EXPECT_FALSE(Active(pad->Glove_Upgrade));
    // The four toggles share one group, so choosing tab 1 must also switch the others off.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pad->Toggles[i]->value(), i == 1) << i;
    // A toggle of another group changes nothing.
    UIToggle::current = nullptr;
    pad->OnChangeLeftToggles();
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    ChooseTab(*pad, 2);
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_glove_2");
    EXPECT_EQ(pad->needCallBackUrl, "openui_glove_2");
    EXPECT_TRUE(Active(pad->Glove_Talent));

    // A bag change on the talent page refreshes no forge cost.
    const size_t cells = pad->Glove_Forge->_costItemsData.size();
    // The list was filled by the visit to tab 1 and is emptied by hand, so it would hold cells
    // again if the refresh touched the forge page. The size taken before, 2, shows that there was
    // something to rebuild.
    pad->Glove_Forge->_costItemsData.clear();
    pad->RefreshCurPadGoldAndItem();
    EXPECT_TRUE(pad->Glove_Forge->_costItemsData.empty());
    EXPECT_EQ(cells, 2u);
}

TEST_F(GlovePanelTest, AttributeRowShowsTheNextLevelValueOnlyWithAGain) {
    Glove1(1, 0, true);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Pad_Glove::TempPro row(pad->tempPro);
    // The third argument is the gain, while the label shows the resulting value: 40 + 5 gives
    // "45". A gain of 0 hides the label instead of repeating 40.
    row.SetInfo(3, 40, 5);
    EXPECT_EQ(row.Icon->spriteName(), "pro_3");
    EXPECT_TRUE(row.Icon->GetAtlasSprite()) << row.Icon->DumpDetails();
    EXPECT_EQ(Text(row.Name), "AttName.3:");
    EXPECT_TRUE(Active(row.Plus));
    EXPECT_EQ(Text(row.Plus), "45");
    row.SetInfo(3, 40, 0);
    EXPECT_FALSE(Active(row.Plus));

    // The upgrade page at level 1: attribute 1 gains 5, attribute 2 gains nothing.
    const Glove_Upgrade& u = *pad->Glove_Upgrade;
    // The gains come from comparing the rows of levels 1 and 2: attribute 1 goes from 40 to 45,
    // attribute 2 stays at 10.
    ASSERT_GE(u._proList.size(), 2u);
    EXPECT_EQ(Text(u._proList[0].Plus), "45");
    EXPECT_FALSE(Active(u._proList[1].Plus));
    // Every row's icon is a picture of the panel's atlas as it ships.
    for (const Pad_Glove::TempPro& r : u._proList) EXPECT_TRUE(r.Icon && r.Icon->GetAtlasSprite()) << r.Icon->DumpDetails();
}

TEST_F(GlovePanelTest, UpgradePageCellsBarAndRequests) {
    Glove1(1, 0, true);
    Data()._gloveExp[1] = 50;
    Stack(1, 7002, 4);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Upgrade& u = *pad->Glove_Upgrade;
    EXPECT_EQ(Text(u.Name), "glove.name_0_1.1common.level");
    // Below the top level the need comes from the next level's row: level 1 has EXP 100 but the
    // bar uses level 2's 200, so 50 gives a quarter.
    EXPECT_EQ(Text(u.ProgressLab), "50/200");
    EXPECT_FLOAT_EQ(u.Progress->value(), 0.25f);
    EXPECT_TRUE(Active(u.Cost));
    EXPECT_FALSE(Active(u.MaxPic));
    EXPECT_EQ(Text(u.CostItems[0]->CountLabel), "x0");
    EXPECT_EQ(Text(u.CostItems[1]->CountLabel), "x4");
    // The experience of a single piece as listed in EXP_ITEM, not of the whole stack: four pieces
    // of 7002 still read 20 and not 80.
    EXPECT_EQ(Text(u.CostItems[1]->HaveNum), "20");
    // Only owned items take taps.
    EXPECT_FALSE(u.CostItems[0]->ActionOnClick);
    ASSERT_TRUE(u.CostItems[1]->ActionOnClick);
    u.CostItems[1]->ActionOnClick(*u.CostItems[1]);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_QUANTAO_UPGRADE Idx: 1 ItemIdx: 2");
    // The cells send their own position, 1 to 3; the button for everything sends 4, one past the
    // last cell.
    u.OnClickUpgradeAll();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "C_QUANTAO_UPGRADE Idx: 1 ItemIdx: 4");

    // At the top level the cost gives way to the mark and the bar reads the level's own need.
    Data()._gloveLevel[1] = 3;
    // Writing to the data directly notifies nobody, so the page is refreshed by hand. Level 3 is
    // the last row and has no next need, so its own 300 is used, and no attribute can show a gain.
    u.UpdateData(false);
    EXPECT_FALSE(Active(u.Cost));
    EXPECT_TRUE(Active(u.MaxPic));
    EXPECT_EQ(Text(u.ProgressLab), "50/300");
    for (const Pad_Glove::TempPro& r : u._proList) EXPECT_FALSE(Active(r.Plus));

    // Nothing owned: the button names the first cell's item and sends nothing.
    BagPacks::Renew();
    u.UpdateData(false);
    u.OnClickUpgradeAll();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_NE(tips->lastPopTip.find("ItemNotEnough.base"), std::string::npos);
}

TEST_F(GlovePanelTest, ForgePageBlocksCostBarAndPreview) {
    Glove1(1, 3, true);
    Data()._gloveForgeFailNum[1] = 40;
    Stack(1, 7002, 1);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    Glove_Forge& f = *pad->Glove_Forge;
    EXPECT_TRUE(Active(f.Next));
    EXPECT_FALSE(Active(f.MaxPic));
    EXPECT_EQ(Text(f._curPro->Title), "glove.name_3_1");
    // The special attribute only in its label; the others fill the list in order.
    EXPECT_NE(Text(f._curPro->Special).find("AttName.155"), std::string::npos);
    // A result of 0 from rfind with start 0 means that the text begins with this prefix, so the
    // check covers colours and name but not the value. Dropping 155 moves attribute 2 up to
    // position 1.
    EXPECT_EQ(Text(f._curPro->Pro[0]).rfind("[2E5B90]AttName.1[-][198F4E] +", 0), 0u) << Text(f._curPro->Pro[0]);
    EXPECT_NE(Text(f._curPro->Pro[1]).find("AttName.2"), std::string::npos);
    EXPECT_EQ(Text(f._nextPro->Title), "glove.name_4_1");
    EXPECT_EQ(Text(f.ProgressLab), "40/100");
    EXPECT_FLOAT_EQ(f.Progress->value(), 0.4f);
    // Two cost cells: the first short (click effect), the second covered.
    ASSERT_EQ(f._costItemsData.size(), 2u);
    // Num of a cost cell is the amount needed, taken from "7001,2", while the label puts the owned
    // count in front of it.
    EXPECT_EQ(f._costItemsData[0]->Num, 2);
    EXPECT_EQ(Text(f._costItems[0]->CountLabel), "0/2");
    EXPECT_EQ(Text(f._costItems[1]->CountLabel), "1/1");
    EXPECT_EQ(BagPacks::Instance().GetItemCount(7002), 1);

    // Forge once names the short item; forge all goes on since the second item is owned.
    f.OnClickForge();
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(tips->lastPopTip.find("ItemNotEnough.base"), std::string::npos);
    // One forging needs both items, but the automatic run starts as soon as one of them is owned
    // in sufficient number: 7002 reads 1/1, 7001 only 0/2.
    f.OnClickForgeAll();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_QUANTAO_FORGE Idx: 1");
    EXPECT_TRUE(Data().GloveForgeAuto);
    // Each reply below the last row sends once more; the reply at it stops.
    Com::Message::S_QUANTAO_FORGE reply;
    reply.set_idx(1);
    reply.set_level(9);
    // With the automatic flag set, handling a reply sends the next request at once. Level 9 still
    // has a row after it, so the count goes from 1 to 2; level 10 is the last row, so nothing is
    // sent and the flag is cleared.
    Data().HandleQuantaoForge(reply);
    EXPECT_EQ(sent.size(), 2u);
    reply.set_level(10);
    Data().HandleQuantaoForge(reply);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(Data().GloveForgeAuto);
    // At the last level: the mark, a full bar, the cost cells as they were.
    EXPECT_FALSE(Active(f.Next));
    EXPECT_TRUE(Active(f.MaxPic));
    EXPECT_EQ(Text(f.ProgressLab), "100/100");
    EXPECT_EQ(f._costItemsData.size(), 2u);

    // Leaving the page ends an automatic run.
    Data().GloveForgeAuto = true;
    ChooseTab(*pad, 0);
    EXPECT_FALSE(Data().GloveForgeAuto);
}

TEST_F(GlovePanelTest, ForgePreviewListsTheLevelsFromTheCurrentOne) {
    Glove1(1, 3, true);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    Glove_Forge& f = *pad->Glove_Forge;
    f.OnClickDetilPanel();
    EXPECT_TRUE(Active(f.DetailPanel));
    std::vector<std::string> titles;
    // Only active blocks count, because the list keeps blocks it no longer needs. From level 3 to
    // 10 that makes 8.
    for (const Glove_Forge::TempPro& b : f._detailList)
        if (Active(b.Go)) titles.push_back(Text(b.Title));
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_EQ(titles.front(), "glove.name_3_1");
    EXPECT_EQ(titles.back(), "glove.name_10_1");
    // No colour prefixes in the preview.
    EXPECT_EQ(Text(f._detailList[0].Pro[0]).rfind("AttName.1[-] +", 0), 0u);
    Click(f.DetailMask);
    EXPECT_FALSE(Active(f.DetailPanel));

    // A later preview from a higher level hides the extra blocks.
    Data()._gloveForge[1] = 9;
    // Levels 9 and 10 need two blocks. The other six are hidden and kept for reuse, so the list
    // still holds 8.
    f.OnClickDetilPanel();
    size_t shown = 0;
    for (const Glove_Forge::TempPro& b : f._detailList) shown += Active(b.Go);
    EXPECT_EQ(shown, 2u);
    EXPECT_EQ(f._detailList.size(), 8u);
}

TEST_F(GlovePanelTest, FailureBarWithoutItsMaximumIsEmpty) {
    // Replaces the table from SetUp before the panel opens. A maximum of 0 must give an empty bar
    // instead of a division by zero, while the label still shows both numbers.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1511,0,\n");
    Glove1(1, 3, true);
    Data()._gloveForgeFailNum[1] = 40;
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    ChooseTab(*pad, 1);
    EXPECT_FLOAT_EQ(pad->Glove_Forge->Progress->value(), 0.0f);
    EXPECT_EQ(Text(pad->Glove_Forge->ProgressLab), "40/0");
}

TEST_F(GlovePanelTest, ActivationPageButtonsPicturesCostAndConditions) {
    Data()._gloveLevel[2] = 1;
    Data()._gloveLevel[3] = 1;
    // Covers three states at once: gauntlet 1 is not activated and offers activation, 2 is worn
    // and has no button, 3 is activated but not worn and offers to be equipped.
    Data().CurEquipID = 2;
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->ReturnToActive();
    Glove_Active& a = *pad->Glove_Active;
    EXPECT_TRUE(Active(a.ActiveBtns[0]));
    EXPECT_FALSE(Active(a.ActiveBtns[1]));
    EXPECT_TRUE(Active(a.ActiveBtns[2]));
    EXPECT_EQ(Text(a.ActiveBtnLabs[0]), "common.active");
    EXPECT_EQ(Text(a.ActiveBtnLabs[2]), "common.equip");
    EXPECT_TRUE(Active(a.NotActiveTip[0]));
    EXPECT_FALSE(Active(a.NotActiveTip[2]));
    EXPECT_EQ(Text(a.GloveName[0]), "glove.name_0_1");

    // A picture of a gauntlet that is not activated does nothing; an activated one opens its pages.
    Click(a.GloveBg[0]);
    EXPECT_TRUE(Active(pad->Glove_Active));
    Click(a.GloveBg[2]);
    EXPECT_EQ(pad->CurSelectGlove, 3);
    EXPECT_TRUE(Active(pad->Bg));
    pad->ReturnToActive();

    // Gauntlet 1's button opens the activation panel: two cost cells and three conditions.
    Stack(1, 7001, 1);
    Stack(2, 7002, 1);
    Tap(a.ActiveBtns[0]);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(pad->CurSelectGlove, 1);
    EXPECT_TRUE(Active(a.ActivePanel));
    ASSERT_EQ(a._cost.size(), 2u);
    EXPECT_EQ(a._cost[0]->ItemId, 7001);
    EXPECT_EQ(a._cost[1]->Num, 2);
    EXPECT_EQ(Text(a.ActiveConditions), "glove.activecondition [E74444]35/40[-] [198F4E]500/400[-] [E74444]3/5[-]");
    // The second item is one short: the tip, nothing sent, the panel stays.
    a.OnClickJihuoBtn();
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(tips->lastPopTip.find("ItemNotEnough.base"), std::string::npos);
    EXPECT_TRUE(Active(a.ActivePanel));
    Stack(2, 7002, 2);
    // With the items complete the request goes out although two conditions are still red; the
    // button is held back by the items alone. Activation uses the upgrade message without an
    // ItemIdx, which is how it differs from feeding an item.
    a.OnClickJihuoBtn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_QUANTAO_UPGRADE Idx: 1");
    EXPECT_FALSE(Active(a.ActivePanel));

    // An activated gauntlet's button wears it.
    Tap(a.ActiveBtns[2]);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "C_QUANTAO_PUTON Idx: 3");
}

TEST_F(GlovePanelTest, HideSwitchesAreStoredPerRoleAndReadBack) {
    // Stored settings are not part of what SetUp resets, so they are wiped at the start and again
    // at the end, keeping the switches from reaching other tests.
    engine::Settings::DeleteAll();
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Active* a = pad->Glove_Active.get();
    EXPECT_FALSE(a->HideAllEffect->value());
    a->HideAllEffect->Set(true);
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_alleffect", 0), 1);
    EXPECT_TRUE(Data().HideAllEffect());
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_selfeffect", 0), 0);
    a->HideSelfEffect->Set(true);
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_selfeffect", 0), 1);

    // Shown again, the page reads the stored switches.
    engine::Settings::SetInt("9001_glove_selfeffect", 0);
    Close();
    pad = Open();
    ASSERT_NE(pad, nullptr);
    a = pad->Glove_Active.get();
    EXPECT_FALSE(a->HideSelfEffect->value());
    EXPECT_TRUE(a->HideAllEffect->value());
    engine::Settings::DeleteAll();
}

// The activation pop-up by finger: a tap on its texts lands on its body (not on the closing mask,
// nor on the gauntlet picture behind) and keeps it open; its button lies over the body; a tap
// beside the body, on the mask, closes it.
TEST_F(GlovePanelTest, AFingerOnTheActivationPopupsBodyKeepsItAndOneBesideItClosesIt) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Fingers();
    pad->ReturnToActive();
    Glove_Active& a = *pad->Glove_Active;
    Stack(1, 7001, 1);
    // Tapping by finger goes through the hit test, so this also proves that nothing lies over the
    // button.
    EXPECT_EQ(FingerOn(a.ActiveBtns[0]), PathOf(a.ActiveBtns[0]));
    ASSERT_TRUE(Active(a.ActivePanel));
    const std::string body = PathOf(a.ActivePanel) + "/Bg";
    // The labels must not catch the touch themselves: the hit has to be the body, and the panel is
    // checked after each tap because a hit on the mask would already have closed it.
    for (const Ref<UILabel>& text : {a.ActiveTitleLab, a.ActiveCostLab, a.ActiveConditions}) {
        ASSERT_TRUE(text);
        EXPECT_EQ(FingerOn(text->gameObject()), body) << PathOf(text->gameObject());
        EXPECT_TRUE(Active(a.ActivePanel)) << "a tap on " << PathOf(text->gameObject()) << " closed the pop-up";
    }
    Ref<engine::Transform> button = a.ActivePanel->transform()->Find("JihuoBtn");
    ASSERT_TRUE(button);
    // Only asks what lies under the button's aim point and presses nothing, so the panel stays
    // open and the final check on sent still holds.
    EXPECT_EQ(UICamera::ObjectAt(UICamera::AimPointOf(button->gameObject())), button->gameObject());
    // The lower left corner of the screen lies outside the body, over the close button's row.
    EXPECT_EQ(FingerAt(engine::Vector2(20, 20)), PathOf(a.ActivePanel) + "/Mask");
    EXPECT_FALSE(Active(a.ActivePanel));
    EXPECT_TRUE(sent.empty());
}

// The forge preview by finger: a drag on a block moves the list, a tap on a block keeps the
// preview, a tap beside the list closes it.
TEST_F(GlovePanelTest, AFingerDragsTheForgePreviewByItsBlocksAndClosesItBeside) {
    Glove1(1, 0, true);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Fingers();
    ChooseTab(*pad, 1);
    Glove_Forge& f = *pad->Glove_Forge;
    // From forge level 0 the preview has eleven blocks, enough to scroll. The extra frames let the
    // new list settle before a finger touches it.
    f.OnClickDetilPanel();
    rt.Frames(4, 0.02f);
    ASSERT_TRUE(Active(f.DetailPanel));
    ASSERT_GE(f._detailList.size(), 5u);
    const Ref<engine::GameObject> first = f._detailList[0].Go;
    const uitest::FingerDrag d = uitest::DragUpOn(first, *f.DetailSv->transform(), rt);
    EXPECT_EQ(d.hit, PathOf(first));
    EXPECT_TRUE(d.moved) << "the preview list follows the finger";
    EXPECT_TRUE(Active(f.DetailPanel));
    // The drag has moved the list, so it is put back first; otherwise the second block might no
    // longer be where a tap can reach it.
    f.DetailSv->ResetPosition();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(FingerOn(f._detailList[1].Go), PathOf(f._detailList[1].Go));
    EXPECT_TRUE(Active(f.DetailPanel)) << "a tap on a block closed the preview";
    EXPECT_EQ(FingerAt(engine::Vector2(20, 20)), PathOf(f.DetailMask));
    EXPECT_FALSE(Active(f.DetailPanel));
}

}  // namespace
