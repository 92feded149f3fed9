// The prestige panel opened from its packaged template over a three-realm ladder and two bed
// groups: every bound field, the tab choice by type, the success effect, the realm page's right
// side and clicks, and the bed page's cost slots and group entries.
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
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_realm.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/prestige/panel/BedLeftTog.h"
#include "features/prestige/panel/BedPage.h"
#include "features/prestige/panel/Pad_Prestige.h"
#include "features/prestige/panel/PrestigeLeftTog.h"
#include "features/prestige/panel/PrestigePage.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/TweenScale.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Realms 1-3 make one sub-realm. Each entry carries the next realm's needs: entry 1 realm 2's
// 300 points and no experience, entry 2 realm 3's level 30 and 400 experience. Realm 3 adds
// attribute 4 and drops attribute 3.
constexpr const char* kRealms =
    "REALM_ID,LEVEL,NAME,NEED_LEVEL,NEED_EXP,EXP_ADD,NEED_GOLD,NEED_WUXUN,PRO,TYPE,SUB_TYPE,ACHIEVEMENT_ID,"
    "PRIVILEGE_ID,DAILY_REWARD_ID,LINK\n"
    "1,1,r1,10,100,0,0,0,\"1,500;3,50\",1,1,0,0,0,0\n"
    "2,2,r2,20,0,0,0,300,\"1,1000;3,100\",1,1,0,0,0,0\n"
    "3,3,r3,30,400,0,0,0,\"1,1500;4,20\",1,1,0,0,0,0\n";
// Kept apart from the rows so that a test can store the header alone as an empty table, or append
// further rows after kBeds.
constexpr const char* kBedHeader =
    "BED_ID,LEVEL,NAME,NEED_LEVEL,NEED_GOLD,COST_ITEM,PRO,TYPE,SUB_TYPE,ACTIVATE_COST_ITEM,NEED_WUXUN,REALM_ID,"
    "MODEL_ID,PRIVILEGE_ID\n";
// Group 3: a bed paid in gold alone; group 4: gold and five of item 1001.
constexpr const char* kBeds = "301,1,b,1,100,,\"1,50\",1,3,,0,1,0,0\n401,1,c,1,200,\"1001,5\",\"1,60\",1,4,,0,1,0,0\n";

// Shared ground for the panel tests: small hand-written tables, one role whose numbers sit just on
// either side of the tables' needs, and a list of the requests the client would have sent. Tests
// change the role or the pad data, call the page's methods directly and then read the widgets.
class PrestigePanelTest : public uitest::UiFixture {
protected:
    // The resets come before the stores, since ResetTables after them would wipe the rows just
    // written. The base fixture goes first here and last in TearDown.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so an expectation such as "Prestige.UpLevel" checks
        // which key the panel asked for and does not depend on a translation.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // The values are picked against the tables: level 25 meets realm 2's 20 but not realm 3's
        // 30, 100 experience is a quarter of 400, 100 points fall short of 300, and 150 gold pays
        // for bed 301 (100) but not for bed 401 (200).
        role.level = 25;
        role.wuxunId = 2;
        role.wuxunExp = 100;
        role.prestige = 100;
        role.gold = 150;
        role.CAREER = 1;
        // The global points at a member of this fixture, so it must be cleared before the fixture
        // is destroyed; TearDown does that.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Requests are recorded here as pairs of message name and serialized bytes. The bytes are
        // taken at once because the message is only borrowed for the call. The lambda holds this,
        // so it must not outlive the test.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        Store<T_base_realm>("RealmContainer", kRealms);
        Store<T_base_bed>("BedContainer", std::string(kBedHeader) + kBeds);
        // The cost slots read the gold item's id and the items' rows.
        Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        // Both rows are needed: 1001 is the item bed 401 costs, and 142101 is the id that
        // coin_icon names for the gold slot.
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE,EFFECT_VALUE1,QUALITY\n"
                                            "1001,0,0,0,0,1\n142101,0,0,0,0,1\n");
    }
    // The hook and the role pointer refer to this fixture and go first; then the language and the
    // shared pad data, packs and tables are put back so that nothing leaks into the next test.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Fetched from the manager on each call instead of being kept, because DisposAll runs between
    // tests and also in the middle of one; a reference held across it would refer to the old data.
    static Pad_PrestigeData& Data() { return *PadDataManager::Get<Pad_PrestigeData>("PadPrestigeData"); }
    // Builds the tooltip manager from its source template, for the test that expects a dialog. The
    // assertions in here end this helper and not the calling test, so callers still check what
    // they use, such as tips->ToolDialogTip.
    void LoadTips() {
        // Without CORV_SOURCE_DIR the template is looked up from the current directory.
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
    // Opens the panel the way the game does, through the UI's own show call, with type choosing
    // the tab (1 is the bed tab). It gives back a plain pointer that owns nothing, or null on
    // failure, so each test asserts on it before use.
    Pad_Prestige* Open(int type) {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // EXPECT is used with an explicit return because the ASSERT macros can only be used in
        // functions that return void.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The built panel template is put into the fixture's package folder before the show call.
        // Overwriting is allowed because copy_file would otherwise throw if a file of that name
        // were already there.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Prestige.json",
                                   packageDir() / "UIPrefabs" / "Pad_Prestige.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->ShowPad_Presige(true, type);
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Prestige");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Prestige>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Sends a two-number message to the panel and hands it back to its pool right after. The tests
    // read the result without running a frame, so they rely on the message being handled inside
    // SendMsg.
    static void Post(uint16_t id, int a, int b) {
        auto* m = MsgTwoParam<int32_t, int32_t>::Allocate(id, a, b);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgTwoParam<int32_t, int32_t>::Release(m);
    }
    // Looks at the object's own flag and not at its parents, so a widget on a hidden page can
    // still count as active. An unset reference counts as inactive, which means a false result
    // alone does not prove that the field is bound.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // For widgets and other components. A Ref to a GameObject matches the plain overload above
    // exactly, and overload resolution prefers that one to the template.
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Builds the path by walking up from the component and putting each parent's name in front,
    // leaving out the root: the red dot of the reward button becomes "PrestigePage/RewardBtn/Red".
    // For a component outside the root the walk ends at the top of its own tree, so the path does
    // not match the expected one.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // The payloads of one message type in the order they were sent. Names are compared without the
    // package, as the hook stores the descriptor's short name.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, bytes] : sent)
            if (n == name) out.push_back(bytes);
        return out;
    }

    RoleInfo role;
    std::vector<std::pair<std::string, std::string>> sent;
    // Both stay unset unless the test calls LoadTips.
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
};

// Guards the link between template and code: a node that is renamed or moved in the template shows
// up here as a wrong path or as "<unset>". It opens on the realm tab and taps nothing, so widgets
// that are moved by a tap, such as TipBg, are still at their home place.
TEST_F(PrestigePanelTest, TemplateBindsEveryFieldOfThePanelAndBothPages) {
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // The sizes are asserted because the loop below indexes both lists.
    ASSERT_EQ(pad->Toggles.size(), 2u);
    ASSERT_EQ(pad->LeftReds.size(), 2u);
    const char* tabs[] = {"Prestige", "Bed"};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i]);
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Prestige::kTabGroup);
        // Both looks carry the tab's caption first.
        Ref<engine::Transform> t = pad->Toggles[i]->transform();
        // Children 0 and 1 of a tab are its two looks, and both must show the same caption. The
        // keys count from 1, so tab 0 reads RealmPage.1 and tab 1 RealmPage.2.
        for (int look = 0; look < 2; ++look)
            EXPECT_EQ(t->GetChild(look)->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(),
                      "RealmPage." + std::to_string(i + 1));
    }
    EXPECT_EQ(pad->needCallBackUrl, "openui_prestige");
    ASSERT_TRUE(pad->PrestigePage && pad->BedPage);
    PrestigePage& p = *pad->PrestigePage;
    BedPage& b = *pad->BedPage;
    EXPECT_EQ(p.Prestige.get(), pad);
    // One row per field, so that a failure names the field and the remaining rows are still
    // checked. SelectBg and EquipTag are checked for being set but not for their path, because the
    // pages hang them under the selected row and under the entry of the bed in use.
    const struct {
        const char* field;
        std::string got, want;
    } paths[] = {
        {"CloseButton", PathOf(pad->CloseButton, root), "BtnClose"},
        {"TitleLabel", PathOf(pad->TitleLabel, root), "Title"},
        {"Bg", PathOf(pad->Bg, root), "Bg"},
        {"BoxRed", PathOf(pad->BoxRed, root), "PrestigePage/RewardBtn/Red"},
        {"SuccessEffect", PathOf(pad->SuccessEffect, root), "SuccessEffect"},
        {"EffectMask", PathOf(pad->EffectMask, root), "SuccessEffect/EffectMask"},
        {"EffectCont", PathOf(pad->EffectCont, root), "SuccessEffect/EffectCont"},
        {"EffectTip", PathOf(pad->EffectTip, root), "SuccessEffect/EffectTip"},
        {"AddPrestigeBtn", PathOf(p.AddPrestigeBtn, root), "PrestigePage/RightPanel/AddPrestigeBtn"},
        {"UpLevelBtn", PathOf(p.UpLevelBtn, root), "PrestigePage/RightPanel/UpLevelBtn"},
        {"UpLevelBtnLabel", PathOf(p.UpLevelBtnLabel, root), "PrestigePage/RightPanel/UpLevelBtn/Label"},
        {"CurProLab", PathOf(p.CurProLab, root), "PrestigePage/RightPanel/CurProLab"},
        {"UpLvlLab", PathOf(p.UpLvlLab, root), "PrestigePage/RightPanel/UpLvlLab"},
        {"DownTipLab", PathOf(p.DownTipLab, root), "PrestigePage/DownTipBtn/Label"},
        {"TipMask", PathOf(p.TipMask, root), "PrestigePage/TipMask"},
        {"TipBg", PathOf(p.TipBg, root), "PrestigePage/TipBg"},
        {"TipCont", PathOf(p.TipCont, root), "PrestigePage/TipBg/TipCont"},
        {"DownTipMask", PathOf(p.DownTipMask, root), "PrestigePage/DownTipBg/DownTipMask"},
        {"DownTipBg", PathOf(p.DownTipBg, root), "PrestigePage/DownTipBg"},
        {"TweenChild", PathOf(p.TweenChild, root), "PrestigePage/TweenChild"},
        {"LeftTweenTransfrom", PathOf(p.LeftTweenTransfrom, root), "PrestigePage/LeftScroll/LeftTween"},
        {"LeftTweenPage", PathOf(p.LeftTweenPage, root), "PrestigePage/LeftScroll/LeftTween"},
        {"SelectBg", p.SelectBg ? "set" : "<unset>", "set"},
        {"RightPanel", PathOf(p.RightPanel, root), "PrestigePage/RightPanel"},
        {"RightTitelLabel", PathOf(p.RightTitelLabel, root), "PrestigePage/RightPanel/RightTitel"},
        {"CombptLabel", PathOf(p.CombptLabel, root), "PrestigePage/RightPanel/Combpt"},
        {"CurExpLabel", PathOf(p.CurExpLabel, root), "PrestigePage/RightPanel/Slider/CurExp"},
        {"Slider", PathOf(p.Slider, root), "PrestigePage/RightPanel/Slider"},
        {"NeedPrestigeValue", PathOf(p.NeedPrestigeValue, root), "PrestigePage/RightPanel/Down/NeedPrestigeValue"},
        {"NeedPrestigeLabel", PathOf(p.NeedPrestigeLabel, root), "PrestigePage/RightPanel/Down/NeedPrestigeLabel"},
        {"Down", PathOf(p.Down, root), "PrestigePage/RightPanel/Down"},
        {"MaxPic", PathOf(p.MaxPic, root), "PrestigePage/RightPanel/MaxPic"},
        {"NeedCondition", PathOf(p.NeedCondition, root), "PrestigePage/RightPanel/NeedCondition"},
        {"Model", PathOf(p.Model, root), "PrestigePage/ModelParent/Model"},
        {"RewardPanel", PathOf(p.RewardPanel, root), "PrestigePage/RewardPanel"},
        {"CurRwdGrid", PathOf(p.CurRwdGrid, root), "PrestigePage/RewardPanel/Cur/CurRwdGrid"},
        {"NextRwdGrid", PathOf(p.NextRwdGrid, root), "PrestigePage/RewardPanel/Next/NextRwdGrid"},
        {"tempBagitem", PathOf(p.tempBagitem, root), "PrestigePage/RewardPanel/tempBagitem"},
        {"RewardReceiveBtn", PathOf(p.RewardReceiveBtn, root), "PrestigePage/RewardPanel/RewardReceiveBtn"},
        {"RewardReceiveBtnLab", PathOf(p.RewardReceiveBtnLab, root), "PrestigePage/RewardPanel/RewardReceiveBtn/Label"},
        {"RewardTitle", PathOf(p.RewardTitle, root), "PrestigePage/RewardPanel/RewardTitle"},
        {"RewardCurTitle", PathOf(p.RewardCurTitle, root), "PrestigePage/RewardPanel/Cur/RewardCurTitle"},
        {"RewardNextTitle", PathOf(p.RewardNextTitle, root), "PrestigePage/RewardPanel/Next/RewardNextTitle"},
        {"RewardDes", PathOf(p.RewardDes, root), "PrestigePage/RewardPanel/RewardDes"},
        {"RewardBtnLab", PathOf(p.RewardBtnLab, root), "PrestigePage/RewardBtn/Label"},
        {"Btn", PathOf(b.Btn, root), "BedPage/Right/Btn"},
        {"BtnLabel", PathOf(b.BtnLabel, root), "BedPage/Right/Btn/Label"},
        {"SelectBtn", PathOf(b.SelectBtn, root), "BedPage/Right/SelectBtn"},
        {"EquipTag", b.EquipTag ? "set" : "<unset>", "set"},
        {"EquipTag2", PathOf(b.EquipTag2, root), "BedPage/Right/EquipTag2"},
        {"CurrEffectLabel", PathOf(b.CurrEffectLabel, root), "BedPage/Right/CurrEffectLabel"},
        {"ActiveLabel", PathOf(b.ActiveLabel, root), "BedPage/Right/Cond/ActiveLabel"},
        {"CurrEffectValue", PathOf(b.CurrEffectValue, root), "BedPage/Right/CurrEffectValue"},
        {"Name", PathOf(b.Name, root), "BedPage/Right/Name"},
        {"NeedLabel", PathOf(b.NeedLabel, root), "BedPage/Right/Cond/NeedLabel"},
        {"MaxObj", PathOf(b.MaxObj, root), "BedPage/Right/MaxObj"},
        {"Cond", PathOf(b.Cond, root), "BedPage/Right/Cond"},
        {"bed MaxPic", PathOf(b.MaxPic, root), "BedPage/Right/MaxPic"},
        {"BedTexture", PathOf(b.BedTexture, root), "BedPage/BedTexture"},
        {"modelPlayer", PathOf(b.modelPlayer, root), "BedPage/ModelRoot/modelPlayer"},
        {"modelbag", PathOf(b.modelbag, root), "BedPage/ModelRoot/modelbag"},
    };
    for (const auto& row : paths) EXPECT_EQ(row.got, row.want) << row.field;
    EXPECT_EQ(p.DownTip.size(), 3u);
    // These three lists run in parallel, one place per attribute line, and are indexed together
    // below; a shorter list must stop the test here.
    ASSERT_EQ(p.CurAttSprite.size(), 4u);
    ASSERT_EQ(p.CurAttLabels.size(), 4u);
    ASSERT_EQ(p.NextAttLabels.size(), 4u);
    EXPECT_EQ(p.StartsList.size(), 10u);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(p.CurAttSprite[i] && p.CurAttLabels[i] && p.NextAttLabels[i]) << i;
    for (const auto& s : p.StartsList) EXPECT_TRUE(s);
    for (const auto& l : p.DownTip) EXPECT_TRUE(l);
    // The row template carries the children the list reads.
    for (const char* child : {"No", "name", "BG", "active", "inactive"})
        EXPECT_TRUE(p.TweenChild->transform()->Find(child)) << child;
    // Two slots because a bed can cost gold and an item at once; the count label is checked on
    // both.
    ASSERT_EQ(b.CostItems.size(), 2u);
    for (const auto& c : b.CostItems) EXPECT_TRUE(c && c->CountLabel);
    EXPECT_EQ(b.currEffectIcon.size(), 5u);
    ASSERT_EQ(b.LeftTogs.size(), 3u);
    // Each entry needs its way back to the page, since a tap on an entry changes the bed the page
    // shows, as the bed page test relies on.
    for (const auto& t : b.LeftTogs) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Page.get(), &b);
        EXPECT_TRUE(t->TitelLabel && t->GreyLabel && t->UnLockTips && t->No && t->LockObj && t->SelectObj &&
                    t->NotSelectObj && t->Red && t->UnLockBtn && t->Btn);
    }
    // The collapsible group entry rides along in the realm page.
    Ref<engine::Transform> g = root->transform()->Find("PrestigePage/LeftTogGroup");
    ASSERT_TRUE(g);
    Ref<PrestigeLeftTog> lt = g->gameObject()->GetComponent<PrestigeLeftTog>();
    ASSERT_TRUE(lt);
    EXPECT_TRUE(lt->Title && lt->LockName && lt->SelectObj && lt->NotSelectObj && lt->LockGameobject && lt->Child &&
                lt->Parent && lt->Bg && lt->ChildScale && lt->Tween && lt->LockBtn && lt->TweenBoxCollider);
}

// A realm group's rows unfold while one of them is the chosen realm and fold away otherwise, as
// often as the choice changes: folding leaves the block at its folded height, so the next choice
// unfolds it again.
TEST_F(PrestigePanelTest, AGroupsRowsUnfoldEachTimeOneOfThemIsChosen) {
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    Ref<engine::Transform> g = pad->transform()->Find("PrestigePage/LeftTogGroup");
    ASSERT_TRUE(g);
    Ref<PrestigeLeftTog> lt = g->gameObject()->GetComponent<PrestigeLeftTog>();
    ASSERT_TRUE(lt && lt->ChildScale);
    Ref<engine::GameObject> block = lt->ChildScale->gameObject();
    // A hand-made group with a single sub-type that holds realm 2, so the chosen flag of realm 2
    // alone decides whether the block unfolds.
    PrestigeGroupData group;
    group.GroupName = "g";
    group.IsLearn = true;
    group.Child.Set(1, SubTypedData{1, {2}});
    // The choice flips four times, so unfolding is checked again after each fold. A block that
    // folded to a wrong height, or that unfolded just once, would fail on a later round.
    for (const bool chosen : {true, false, true, false, true}) {
        // The choice is not an argument of SetLeftTog; the entry reads it from the shared pad
        // data, so it must be set before the call.
        Data().AllPrestigData.GetOrAdd(2).IsCurSelect = chosen;
        lt->SetLeftTog(group, true, 0);
        // Gives the scale tween time to arrive at its end before the height is read.
        rt.Frames(2);
        EXPECT_EQ(block->activeSelf(), chosen) << "chosen: " << chosen;
        // Folded means a height of 0.01 and not 0, together with an inactive block.
        EXPECT_FLOAT_EQ(block->transform()->localScale().y, chosen ? 1.0f : 0.01f) << "chosen: " << chosen;
    }
}

TEST_F(PrestigePanelTest, TypeChoosesTheTabAndAHideReturnsToTheRealmTab) {
    Pad_Prestige* pad = Open(1);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->_curTogEnum, PrestigeTogEnum::BED);
    EXPECT_TRUE(Active(pad->BedPage));
    EXPECT_FALSE(Active(pad->PrestigePage));
    EXPECT_EQ(Text(pad->TitleLabel), "RealmPage.2");
    // Hiding puts the tab back to the realm tab and switches the bed page off, so the next show
    // does not start from the tab that was last open.
    pad->ShowPad(false);
    EXPECT_EQ(pad->_curTogEnum, PrestigeTogEnum::PRESTIGE);
    EXPECT_FALSE(Active(pad->BedPage));
    // Any other type after a hide opens the realm tab.
    pad->ShowPad(true, 7);
    EXPECT_TRUE(Active(pad->PrestigePage));
    EXPECT_FALSE(Active(pad->BedPage));
    EXPECT_EQ(Text(pad->TitleLabel), "RealmPage.1");
}

TEST_F(PrestigePanelTest, AShowWithoutATypeShowsThePanelAndChoosesNoTab) {
    Pad_Prestige* pad = Open(1);
    ASSERT_NE(pad, nullptr);
    pad->ShowPad(false);
    // Every opener names a tab; the plain show is the panel base's alone.
    pad->ShowPad(true);
    EXPECT_TRUE(pad->IsShow());
    // This value is left over from the hide and is no choice made by the show, which is why both
    // pages are still inactive.
    EXPECT_EQ(pad->_curTogEnum, PrestigeTogEnum::PRESTIGE);
    EXPECT_FALSE(Active(pad->PrestigePage));
    EXPECT_FALSE(Active(pad->BedPage));
    pad->ShowPad(false);
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(PrestigePanelTest, TextLinksOpenTheTabTheirNumberNames) {
    ASSERT_NE(Open(0), nullptr);
    // The panel is hidden first, so that it can only be the link that brings it back.
    ui->ShowPad_Presige(false);
    rt.Frames(1);
    // The number at the end of the link is the panel type: "_1" opens the bed tab, and a link
    // without a number opens the realm tab.
    const struct {
        const char* link;
        PrestigeTogEnum tab;
    } cases[] = {{"openui_prestige_1", PrestigeTogEnum::BED}, {"openui_prestige", PrestigeTogEnum::PRESTIGE}};
    for (const auto& c : cases) {
        UrlTrigger::Linkfun(c.link, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(4);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Prestige");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Prestige>().get() : nullptr;
        ASSERT_NE(pad, nullptr) << c.link;
        EXPECT_TRUE(pad->IsShow()) << c.link;
        EXPECT_EQ(pad->_curTogEnum, c.tab) << c.link;
        // Needed besides the tab value: after a hide that value is already PRESTIGE, so for the
        // second link it is the active page that proves a tab was opened.
        EXPECT_TRUE(Active(c.tab == PrestigeTogEnum::BED ? pad->BedPage->gameObject() : pad->PrestigePage->gameObject()))
            << c.link;
        ui->ShowPad_Presige(false);
        rt.Frames(1);
    }
}

// The first number of the message is the kind (1 a realm, 2 a bed) and the second the id. For a
// realm, the next realm's attributes pick the lines while the values come from the realm just
// reached. Realm 2 therefore gives attribute 1 with 1000 and attribute 4 with 0, and leaves out
// attribute 3, which realm 3 does not have.
TEST_F(PrestigePanelTest, SuccessEffectListsTheReachedTotalsOfTheNextIncreaseTable) {
    Data().InitBedData();
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    const uint16_t effect = Pad_PrestigeData::kShowPrestigeUpLvLEffect;
    // While hidden the message shows nothing.
    pad->ShowPad(false);
    Post(effect, 1, 2);
    EXPECT_FALSE(Active(pad->SuccessEffect));
    pad->ShowPad(true, 0);
    // Bed 401 is the one bed of its group and still lists its own 60. An unknown bed, an unknown
    // kind and the highest realm give an empty text.
    const struct {
        int kind, id;
        const char* text;
    } cases[] = {
        // Realm 3 adds attribute 4, which realm 2 lacks; it drops attribute 3.
        {1, 2, "AttName.1[68ff54] +1000[-]\nAttName.4[68ff54] +0[-]\n"},
        // The highest realm has no next table.
        {1, 3, ""},
        {2, 401, "AttName.1[68ff54] +60[-]\n"},
        {2, 999, ""},
        {5, 2, ""},
    };
    for (const auto& c : cases) {
        Post(effect, c.kind, c.id);
        // The effect opens even when there is nothing to list; just the text is empty.
        EXPECT_TRUE(Active(pad->SuccessEffect)) << c.kind << "/" << c.id;
        EXPECT_EQ(Text(pad->EffectCont), c.text) << c.kind << "/" << c.id;
        // Closed after each case, so the next check sees the effect being opened anew and not left
        // open.
        pad->CloseSuccesEffect();
    }
    // A tap on the mask closes it.
    Post(effect, 1, 2);
    UIEventListener::Get(pad->EffectMask)->onClick(pad->EffectMask);
    EXPECT_FALSE(Active(pad->SuccessEffect));
}

TEST_F(PrestigePanelTest, RightSideShowsThePlayersRealmAndTheNextNeeds) {
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    PrestigePage& p = *pad->PrestigePage;
    // Realm 2: two of ten stars, realm 3's level need, 100 of 400 experience.
    EXPECT_EQ(Text(p.UpLevelBtnLabel), "Prestige.UpLevel");
    // 100 experience out of the 400 that realm 3 needs.
    EXPECT_EQ(Text(p.CurExpLabel), "25%");
    // The list counts from 0, so index 1 is the second star, the last one lit for realm 2, and
    // index 2 is the first grey one.
    EXPECT_EQ(p.StartsList[1]->spriteName(), "星星-大版");
    EXPECT_EQ(p.StartsList[2]->spriteName(), "星灰化-大版");
    // The lines follow the next realm's attributes with the current realm's values, as in the
    // success effect. Realm 3 has two attributes, so the third line is hidden.
    EXPECT_EQ(Text(p.CurAttLabels[0]), "AttName.1: +1000");
    EXPECT_EQ(Text(p.CurAttLabels[1]), "AttName.4: +0");
    EXPECT_FALSE(Active(p.CurAttSprite[2]));
    // Level 25 is under the 30 needed, so the pair is red and blocks the level-up. The points are
    // judged apart from this: realm 3 asks for 0, so _valueEnough is true.
    EXPECT_EQ(Text(p.NeedCondition), "[2E5B90]Prestige.Level[E74444]25/30[-]\n\n");
    EXPECT_FALSE(p._canUpLevel);
    EXPECT_TRUE(p._valueEnough);
    // The row of the player's realm is selected (rows are named after their realm).
    ASSERT_TRUE(p.SelectBg && p.SelectBg->transform()->parent());
    EXPECT_EQ(p.SelectBg->transform()->parent()->gameObject()->name(), "2");

    // The highest realm: every star lit, full, the max mark instead of the points.
    role.wuxunId = 3;
    // The argument is the realm to show and role.wuxunId the realm the player has reached; both
    // are set to 3 here to get the view of the highest realm.
    p.ShowCurrentPrestige(3);
    for (const auto& s : p.StartsList) EXPECT_EQ(s->spriteName(), "星星-大版");
    EXPECT_EQ(Text(p.CurExpLabel), "100%");
    EXPECT_FLOAT_EQ(p.Slider->value(), 1.0f);
    EXPECT_TRUE(Active(p.MaxPic));
    EXPECT_FALSE(Active(p.Down));
    // With no next realm there is no need left that could fail, so the flag is true although the
    // role is still level 25.
    EXPECT_TRUE(p._canUpLevel);

    // Before the first realm: the button activates; realm 1 needs no experience, so 0%.
    role.wuxunId = 0;
    p.ShowCurrentPrestige(0);
    EXPECT_EQ(Text(p.UpLevelBtnLabel), "Prestige.Acitve");
    // Realm 1's entry carries the needs of realm 2: no experience, where the share must come out
    // as 0% and not as a division by zero, and 300 points, of which the role has 100, shown in
    // red.
    p.ShowCurrentPrestige(1);
    EXPECT_EQ(Text(p.CurExpLabel), "0%");
    EXPECT_EQ(Text(p.NeedPrestigeValue), "[E74444]100/300");
    EXPECT_FALSE(p._valueEnough);
}

TEST_F(PrestigePanelTest, ARowsTipButtonTogglesTheRealmTipBesideThatRow) {
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    PrestigePage& p = *pad->PrestigePage;
    ASSERT_TRUE(p.LeftTweenTransfrom);
    // Looks the row up by realm name on each tap, since a refresh can rename the rows, and calls
    // the button's click listener directly. A failed assertion in here ends the lambda only.
    auto tap = [&](const char* realm) {
        Ref<engine::Transform> btn = p.LeftTweenTransfrom->Find(std::string(realm) + "/TipBtn");
        ASSERT_TRUE(btn) << realm;
        auto listener = btn->gameObject()->GetComponent<UIEventListener>();
        ASSERT_TRUE(listener && listener->onClick) << realm;
        listener->onClick(btn->gameObject());
    };
    // There is one tip box for the whole list, and a tap moves it under the tapped row, so its
    // parent's name tells whose tip is shown.
    auto tipRow = [&] { return p.TipBg->transform()->parent()->gameObject()->name(); };
    tap("2");
    EXPECT_TRUE(Active(p.TipBg));
    EXPECT_EQ(tipRow(), "2");
    EXPECT_EQ(Text(p.TipCont), "Prestige.Tip2");
    tap("2");
    EXPECT_FALSE(Active(p.TipBg)) << "a second tap on the same row hides the tip";
    // The one row of the sub-realm shows the player's next realm after a level-up: its tip follows.
    role.wuxunId = 3;
    // After the refresh the row is named "3". The tap must use the realm the row has now and not
    // the one it was built with, or the tip would still show realm 2's text.
    p.RefreshPage();
    tap("3");
    EXPECT_TRUE(Active(p.TipBg));
    EXPECT_EQ(tipRow(), "3");
    EXPECT_EQ(Text(p.TipCont), "Prestige.Tip3");
}

TEST_F(PrestigePanelTest, LevelUpAndRewardClicksSendOnlyWhatTheNeedsAllow) {
    // The dialog for missing points is shown by the tooltip manager, so the manager has to exist
    // before the first click.
    LoadTips();
    Pad_Prestige* pad = Open(0);
    ASSERT_NE(pad, nullptr);
    PrestigePage& p = *pad->PrestigePage;
    // Points short (entry 1 needs 300): the dialog, no request.
    p.ShowCurrentPrestige(1);
    // The click goes by what the last ShowCurrentPrestige call worked out: realm 1's entry needs
    // 300 points and the role has 100.
    p.OnClickUpLevel();
    EXPECT_TRUE(Sent("C_WUXUN_UPLEVEL").empty());
    ASSERT_TRUE(tips->ToolDialogTip);
    EXPECT_TRUE(Active(tips->ToolDialogTip));
    EXPECT_EQ(Text(tips->ToolDialogTip->labTitle), "Prestige.ValueTip");
    // All met: the empty request.
    role.level = 30;
    // Shown again after the level change, because the flags that the click depends on are worked
    // out here and would otherwise still belong to realm 1.
    p.ShowCurrentPrestige(2);
    p.OnClickUpLevel();
    ASSERT_EQ(Sent("C_WUXUN_UPLEVEL").size(), 1u);
    // The request carries no field, so it serializes to zero bytes.
    EXPECT_EQ(Sent("C_WUXUN_UPLEVEL")[0], "");
    // Today's reward already taken: the receive click sends nothing; not yet taken: it asks.
    Data().PrestigeDailyReceive = true;
    p.OnClickReceiveReward();
    EXPECT_TRUE(Sent("C_GET_SHENGWANG_DAILYREWARD").empty());
    Data().PrestigeDailyReceive = false;
    p.OnClickReceiveReward();
    EXPECT_EQ(Sent("C_GET_SHENGWANG_DAILYREWARD").size(), 1u);
}

TEST_F(PrestigePanelTest, BedPageCostSlotsGroupEntriesAndTheBedInUse) {
    // The role owns group 4's bed and lies on it; group 3 is locked.
    role.BedList = {{4, 401}};
    // The pair in BedList is the group and the bed owned in it; UseBedId names the bed itself and
    // not its group.
    role.UseBedId = 401;
    Data().InitBedData();
    Pad_Prestige* pad = Open(1);
    ASSERT_NE(pad, nullptr);
    BedPage& b = *pad->BedPage;
    ASSERT_EQ(b.CostItems.size(), 2u);
    // The first bed (group 3) costs gold alone: one slot, centred; 150 gold covers 100.
    EXPECT_EQ(b.selectBedId, 301);
    // 155 is the place of a single slot in the middle. With two slots the first one moves to 84,
    // as checked for bed 401 below.
    EXPECT_FLOAT_EQ(b.CostItems[0]->transform()->localPosition().x, 155.0f);
    EXPECT_FALSE(Active(b.CostItems[1]->gameObject()));
    EXPECT_TRUE(b._enoughGold);
    EXPECT_EQ(Text(b.BtnLabel), "Prestige.Acitve");
    EXPECT_TRUE(Active(b.Btn));
    // Two groups on three entries: the third is hidden. The locked group is affordable and its
    // realm reached: red; the owned one is not locked: no red, but the in-use tag.
    EXPECT_TRUE(Active(b.LeftTogs[0]->gameObject()));
    EXPECT_TRUE(Active(b.LeftTogs[1]->gameObject()));
    EXPECT_FALSE(Active(b.LeftTogs[2]->gameObject()));
    EXPECT_EQ(Text(b.LeftTogs[1]->No), "2");
    EXPECT_TRUE(Active(b.LeftTogs[0]->Red));
    EXPECT_FALSE(Active(b.LeftTogs[1]->Red));
    EXPECT_TRUE(Active(b.LeftTogs[0]->LockObj));
    EXPECT_TRUE(Active(b.EquipTag));
    // The tag is one object that is hung under the entry of the bed in use, so its parent is
    // checked as well as its being active.
    EXPECT_EQ(b.EquipTag->transform()->parent(), b.LeftTogs[1]->transform());
    b.OnClickAcite();
    ASSERT_EQ(Sent("C_BED_UPLEVEL").size(), 1u);
    // Protobuf bytes: 0x10 is the key of field 2 as a varint, and 3 is its value. The type is 0,
    // the default, and so is not written at all.
    EXPECT_EQ(Sent("C_BED_UPLEVEL")[0], std::string("\x10\x03", 2));  // type 0, group 3
    // Group 4's bed also costs items: both slots. It is the bed in use: no button, the tag; the
    // select request names it.
    b.LeftTogs[1]->OnClickTog();
    EXPECT_EQ(b.selectBedId, 401);
    EXPECT_FLOAT_EQ(b.CostItems[0]->transform()->localPosition().x, 84.0f);
    EXPECT_TRUE(Active(b.CostItems[1]->gameObject()));
    // Bed 401 costs 200 gold and the role has 150.
    EXPECT_FALSE(b._enoughGold);
    EXPECT_FALSE(Active(b.Btn));
    EXPECT_TRUE(Active(b.EquipTag2));
    b.OnClickSelect();
    ASSERT_EQ(Sent("C_BED_USED").size(), 1u);
    // 0x08 is the key of field 1 as a varint. The value comes in groups of seven bits, lowest
    // first: 0x91 gives 17 and 0x03 gives 3 * 128 = 384, together 401.
    EXPECT_EQ(Sent("C_BED_USED")[0], std::string("\x08\x91\x03", 3));
}

TEST_F(PrestigePanelTest, AnEmptyBedTableShowsNoBedAndGroupsBeyondTheEntriesAreLeftOut) {
    // No bed rows: there is no first bed, so the detail side stays empty.
    Store<T_base_bed>("BedContainer", kBedHeader);
    // The bed data is built after the table is stored and before the page opens, so the page finds
    // no group at all.
    Data().InitBedData();
    Pad_Prestige* pad = Open(1);
    ASSERT_NE(pad, nullptr);
    // 0 stands for no bed chosen, and the detail data stays unset instead of holding an empty row.
    EXPECT_EQ(pad->BedPage->selectBedId, 0);
    EXPECT_FALSE(pad->BedPage->_curData.has_value());
    for (const auto& t : pad->BedPage->LeftTogs) EXPECT_FALSE(Active(t->gameObject()));
    pad->ShowPad(false);

    // Four groups on three entries: the fourth is left out, logged.
    PadDataManager::DisposAll();
    // Groups 5 and 6 join 3 and 4, one more than the page has entries. The old pad data was
    // dropped first, so the groups are built from the new rows.
    Store<T_base_bed>("BedContainer", std::string(kBedHeader) + kBeds +
                                          "501,1,d,1,1,,\"1,1\",1,5,,0,1,0,0\n601,1,e,1,1,,\"1,1\",1,6,,0,1,0,0\n");
    Data().InitBedData();
    // Has to exist before the show call, since the message is logged while the page fills its
    // entries.
    engine::LogCapture cap;
    pad->ShowPad(true, 1);
    bool logged = false;
    // Collects over all the lines, because other messages may be logged before or after the one
    // looked for.
    for (const auto& l : cap.Lines()) logged |= l.message.find("extra groups are not shown") != std::string::npos;
    EXPECT_TRUE(logged);
    for (const auto& t : pad->BedPage->LeftTogs) EXPECT_TRUE(Active(t->gameObject()));
    // Too many groups must not disturb the start: the first bed is still the one chosen.
    EXPECT_EQ(pad->BedPage->selectBedId, 301);
}

}  // namespace
