// The UI manager's messages that reach feature panels beyond PadBase: the NPC dialog, the
// bag's page and model, the title display, the elf prediction and another player's info.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/Pad_Bag.h"
#include "features/mainui/TitleShow.h"
#include "features/npc/pad_npc.h"
#include "features/role/Pad_LookInfo.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/tutorial/Pad_ElfPredict.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "../config_tables/TableFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "uikit/UIGrid.h"
#include "hotfix/HFManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIPanel.h"
#include "uikit/UIToggle.h"
#include "UiTestFixture.h"
#include "../ui_tips/CellFrames.h"

namespace {

using OpenUiType = PadConst::OpenUiType;

// Sends one message the way the game does: take a holder, send it, give it back. The handlers run
// inside SendMsg, so tests can check the result on the next line, and the holder must not be used
// after Release. H has to be the holder type the id's handler expects. A callback is wrapped in
// std::function by the caller, since V is deduced from the argument exactly as written.
template <class H, class... V>
void Send(uint16_t id, V... values) {
    H* m = H::Allocate(id, values...);
    CorvEventFrame::UIBase::SendMsg(*m);
    H::Release(m);
}

// Panels come from two sources here. RootPanel writes a small template with just the parts a test
// needs, while UseRealTemplates points loading at the built package, so a test also depends on the
// real template's layout and references.
class FeaturePanelsTest : public uitest::UiFixture {
protected:
    // A panel of class type, as the UI root supplies it.
    template <class T>
    engine::Ref<T> RootPanel(const std::string& name, const std::string& type, const std::string& children = "[]",
                             const std::string& fields = "{}") {
        // The template is joined from text, so children must be a JSON array and fields a JSON
        // object, and each "ref" in fields has to name one of the children. The root starts
        // inactive, so a later IsShow() proves that the message opened the panel and not the
        // loading.
        WriteTemplate(name, R"({"root": {"name": ")" + name + R"(", "active": false, "components": [{"type": "UIPanel"}, {"type": ")" +
                                type + R"(", "fields": )" + fields + R"(}], "children": )" + children + "}}");
        engine::Ref<T> p = ui->LoadPrefeb<T>(name);
        EXPECT_TRUE(p) << name;
        // Marks the panel's resources as loaded. The tests that use this helper check right after
        // Send and run no frames, so a show that waited for resources would come too late for
        // them.
        if (p) p->IsDone = true;
        return p;
    }
    // Call this before the first panel is loaded. CORV_BINARY_DIR has to be set in the
    // environment, because getenv gives null otherwise and no path can be built from that.
    void UseRealTemplates() {
        // The build gathers every panel template into the package's UIPrefabs/.
        engine::paths::SetPackageFolder(std::filesystem::path(std::getenv("CORV_BINARY_DIR")) / "package");
    }
};

TEST_F(FeaturePanelsTest, NpcTalkAtTheBottomHidesTheMainScreenFirst) {
    engine::Ref<pad_npc> npc = RootPanel<pad_npc>("Pad_Npc", "pad_npc");
    ui->_npcPanel = npc;
    // Two further ids for the recording main screen to hear. 39121 also turns up in its list below
    // without being named here, as the fixture already listens for it.
    static constexpr uint16_t kMore[] = {39126, 39039};
    CorvEventFrame::UIBase::RegistSelf(&mainScreen, kMore);
    bool headTexts = true;
    PadHost::HeadTextSetHideShow = [&](bool v) { headTexts = v; };
    // Starts from a value other than NODE, so the check below shows that the message wrote it.
    npc->OpenType = OpenUiType::OPENTYPE_DEFAULT;

    Send<MsgTwoParam<bool, NpcTalkType>>(39009, true, NpcTalkType::TALK_TYPE_DOWN);
    EXPECT_TRUE(npc->IsShow());
    EXPECT_EQ(npc->OpenType, OpenUiType::NODE);
    EXPECT_EQ(npc->talkType, NpcTalkType::TALK_TYPE_DOWN);
    EXPECT_FALSE(headTexts);
    // The comparison covers order as well as content: 39121 has to arrive before 39126 and 39039.
    EXPECT_EQ(mainScreen.ids, (std::vector<uint16_t>{39121, 39126, 39039}));

    // Closing gives the main screen and the titles back; another talk type shows without
    // touching the main screen.
    mainScreen.ids.clear();
    // The hide carries TALK_TYPE_LEFT although the dialog was opened with TALK_TYPE_DOWN. The main
    // screen still gets 39126 and 39039, so giving it back does not hang on the type sent with the
    // hide.
    Send<MsgTwoParam<bool, NpcTalkType>>(39009, false, NpcTalkType::TALK_TYPE_LEFT);
    EXPECT_EQ(mainScreen.ids, (std::vector<uint16_t>{39126, 39039}));
    mainScreen.ids.clear();
    Send<MsgTwoParam<bool, NpcTalkType>>(39009, true, NpcTalkType::TALK_TYPE_TEAM);
    EXPECT_TRUE(npc->IsShow());
    EXPECT_TRUE(mainScreen.ids.empty());

    // The team talk above left the dialog open, so this closes a visible panel and the cutscene
    // line that follows has to show it again.
    ui->CloseTimelineTalk();
    EXPECT_FALSE(npc->IsShow());
    int paused = 0;
    PadHost::PauseTimeline = [&] { ++paused; };
    ui->ShowTimelineTalk(3001, "你好");
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(npc->IsShow());
    EXPECT_EQ(npc->talkModelId, 3001);
    EXPECT_EQ(npc->talkText, "你好");
    // Takes back the registration made at the start of the test, with the same id list.
    CorvEventFrame::UIBase::UnRegistSelf(&mainScreen, kMore);
}

// A cutscene's line before any NPC talk of the session: the dialog is made from its template
// and shows the line.
TEST_F(FeaturePanelsTest, ACutsceneLineBeforeAnyNpcTalkMakesTheDialogAndShowsIt) {
    UseRealTemplates();
    // The case depends on starting with no dialog. With one already stored, the call below would
    // reuse it and the making from the template would go untested.
    ASSERT_FALSE(ui->_npcPanel);
    int paused = 0;
    PadHost::PauseTimeline = [&] { ++paused; };
    ui->ShowTimelineTalk(3001, "你好");
    // The lambda refers to the local counter, so it is dropped before that counter goes out of
    // scope.
    PadHost::PauseTimeline = nullptr;
    EXPECT_EQ(paused, 1);
    // The manager's field is read here as a base panel, so the cast is needed to reach the talk
    // fields. It gives null both when no panel was made and when the template holds another class.
    auto* npc = dynamic_cast<pad_npc*>(ui->_npcPanel.get());
    ASSERT_NE(npc, nullptr) << "no NPC dialog was made";
    EXPECT_TRUE(npc->IsShow());
    EXPECT_EQ(npc->talkModelId, 3001);
    EXPECT_EQ(npc->talkText, "你好");
}

TEST_F(FeaturePanelsTest, BagOpensOnItsPageAndSwitchesItsModel) {
    // Tab 1 (the attribute tab) is the first toggle and the first page.
    engine::Ref<Pad_Bag> bag = RootPanel<Pad_Bag>(
        "Pad_Bag", "Pad_Bag",
        R"([{"name": "AttTog", "components": [{"type": "UIToggle", "fields": {"group": 1}}]},
            {"name": "BagTog", "components": [{"type": "UIToggle", "fields": {"group": 1}}]},
            {"name": "Page0", "active": false, "components": [{"type": "PageBase"}]},
            {"name": "Page1", "components": [{"type": "PageBase"}]},
            {"name": "Model", "components": [{"type": "GuiModelBag"}]}])",
        R"({"Toggles": [{"ref": "AttTog", "component": "UIToggle"}, {"ref": "BagTog", "component": "UIToggle"}],
            "ChildPanel": [{"ref": "Page0"}, {"ref": "Page1"}], "modelbag": {"ref": "Model", "component": "GuiModelBag"}})");
    // Stores the panel where the manager looks for it, so the message shows this one instead of
    // loading a template.
    ui->pad_Bag = bag;
    std::vector<bool> cameraLayersShown;
    PadHost::SetMainCameraMask = [&](const std::vector<std::string>& layers, bool show) {
        EXPECT_EQ(layers.size(), 7u);
        cameraLayersShown.push_back(show);
    };
    bag->OpenType = OpenUiType::OPENTYPE_DEFAULT;
    // The tab number counts from 1: the value 1 selects Toggles[0] and ChildPanel[0]. The template
    // starts with Page0 inactive and Page1 active, so both pages have to change for the checks to
    // hold.
    Send<MsgOneParam<int>>(39023, 1);
    EXPECT_TRUE(bag->IsShow());
    EXPECT_EQ(bag->OpenType, OpenUiType::NODE);
    EXPECT_EQ(bag->CurrentToggleIndex, 1);
    EXPECT_TRUE(bag->Toggles[0]->value());
    EXPECT_FALSE(bag->Toggles[1]->value());
    EXPECT_TRUE(bag->ChildPanel[0]->activeSelf());
    EXPECT_FALSE(bag->ChildPanel[1]->activeSelf());
    EXPECT_EQ(cameraLayersShown, std::vector<bool>{false});  // the world is masked

    engine::Ref<engine::GameObject> model = bag->transform()->Find("Model")->gameObject();
    Send<MsgOneParam<bool>>(39093, false);
    EXPECT_FALSE(model->activeSelf());
    Send<MsgOneParam<bool>>(39093, true);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(FeaturePanelsTest, TitleDisplaySwitches) {
    WriteTemplate("TitleShow", R"({"root": {"name": "TitleShow", "components": [{"type": "UIPanel"}, {"type": "TitleShow"}],
                                  "children": [{"name": "RightBg", "active": false, "components": []}]}})");
    engine::Ref<TitleShow> title = ui->LoadPrefeb<TitleShow>("TitleShow");
    ASSERT_TRUE(title);
    ui->titleShow = title->gameObject();
    EXPECT_EQ(ui->GetPanelObj("TitleShow"), title->gameObject());
    engine::Ref<engine::GameObject> bg = title->transform()->Find("RightBg")->gameObject();
    // The two ids act on different things. 39038 switches the RightBg child on and off, and 39039
    // sets the alpha of the title's UIPanel to 0 or 1.
    Send<MsgOneParam<bool>>(39038, true);
    EXPECT_TRUE(bg->activeSelf());
    Send<MsgOneParam<bool>>(39039, false);
    EXPECT_FLOAT_EQ(title->gameObject()->GetComponent<UIPanel>()->alpha(), 0.0f);
    Send<MsgOneParam<bool>>(39039, true);
    EXPECT_FLOAT_EQ(title->gameObject()->GetComponent<UIPanel>()->alpha(), 1.0f);
    // A panel that shows the title bar asks for it through the same message.
    Send<MsgOneParam<bool>>(39038, false);
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(FeaturePanelsTest, ElfPredictShownIsRefreshedNotReopened) {
    UseRealTemplates();
    using Four = MsgFourParam<bool, bool, std::function<void()>, OpenUiType>;
    int done = 0;
    // The values are show, the call-back flag, the function to run after opening, and the open
    // type.
    Send<Four>(39043, false, false, std::function<void()>([&] { ++done; }), OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_FALSE(ui->_pad_ElfPredict);  // hiding a panel never loaded does nothing
    Send<Four>(39043, true, false, std::function<void()>([&] { ++done; }), OpenUiType::OPENTYPE_HEADMENU);
    auto* elf = dynamic_cast<Pad_ElfPredict*>(ui->_pad_ElfPredict.get());
    ASSERT_NE(elf, nullptr);
    EXPECT_TRUE(elf->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds, 0);  // silent opener
    // Both references are filled from the real template. They are asserted here because the page
    // checks further down dereference them.
    ASSERT_TRUE(elf->ElfAskTrust);
    ASSERT_TRUE(elf->ElfReady);

    // A refresh recomputes the state and shows its page: a task handed in, the chain going on.
    auto* data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    ASSERT_NE(data, nullptr);
    // Trust 5 with both task numbers at 0 is the combination that gives the Ready state. It is set
    // after the first opening, so the page can change just through the refresh.
    data->SetTrustValue(5);
    data->SetCurDoTask(0);
    data->SetLastSubmitTask(0);
    Send<Four>(39043, true, false, std::function<void()>([&] { ++done; }), OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_EQ(done, 1);  // not opened again
    // The refresh sets NODE, although the message carried OPENTYPE_HEADMENU.
    EXPECT_EQ(elf->OpenType, OpenUiType::NODE);
    EXPECT_EQ(data->ElfState, Pad_ElfPredictData::Ready);
    EXPECT_TRUE(elf->ElfReady->activeSelf());
    EXPECT_FALSE(elf->ElfAskTrust->gameObject()->activeSelf());

    Send<Four>(39043, false, false, std::function<void()>(), OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_FALSE(elf->IsShow());
    // The data is reached through a static manager and would carry this state into later tests.
    // The data pointer must not be used after this.
    PadDataManager::DisposAll();
}

// The prediction's ready page shows the activity's rewards in cells made from the panel's own
// reward cell, each with its item's quality frame over the icon.
TEST_F(FeaturePanelsTest, ElfPredictRewardCellsShowTheirQualityFrames) {
    UseRealTemplates();
    // Starts from empty tables, so the rows stored below are the ones the panel reads.
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n1001,a,3\n1002,b,7\n");
    // Rewards are parted by semicolons, and the field is quoted because each reward contains
    // commas. The second number of a reward is the item id: "1,1001,2" leads to item 1001 with
    // quality 3, and "1,1002,1" to item 1002 with quality 7, hence the frames {3, 7} expected
    // below.
    config_tables_test::Store<T_base_daily_activity>("DailyActivityContainer",
                                                     "ACTIVITY_ID,REWARD_INFO\n71,\"1,1001,2;1,1002,1\"\n");
    cellframes::GuildRewardCells rewardCells;
    auto* data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    ASSERT_NE(data, nullptr);
    // Here the state is set before the panel opens, so the first opening itself has to land on the
    // ready page and fill the grid.
    data->SetTrustValue(5);
    data->SetCurDoTask(0);
    data->SetLastSubmitTask(0);
    using Four = MsgFourParam<bool, bool, std::function<void()>, OpenUiType>;
    Send<Four>(39043, true, false, std::function<void()>(), OpenUiType::OPENTYPE_DEFAULT);
    auto* elf = dynamic_cast<Pad_ElfPredict*>(ui->_pad_ElfPredict.get());
    ASSERT_NE(elf, nullptr);
    ASSERT_EQ(data->ElfState, Pad_ElfPredictData::Ready);
    ASSERT_TRUE(elf->RewardGrid);
    EXPECT_EQ(cellframes::Shown(elf->RewardGrid->transform()), cellframes::Of({3, 7}));
    Send<Four>(39043, false, false, std::function<void()>(), OpenUiType::OPENTYPE_DEFAULT);
    // The panel is hidden first, then its data is dropped and the tables are cleared, so the
    // invented rows do not reach later tests.
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}

TEST_F(FeaturePanelsTest, LookInfoShowsThePlayerOnItsTab) {
    UseRealTemplates();
    using Five = MsgFiveParam<bool, int, bool, int, OpenUiType>;
    // The values are show, the player's id, the call-back flag, the tab and the open type, each
    // checked below.
    Send<Five>(39047, true, 4242, true, 2, OpenUiType::OPENTYPE_HEADMENU);
    auto* look = dynamic_cast<Pad_LookPlayerInfo*>(ui->_pad_lookinfo.get());
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->IsShow());
    EXPECT_TRUE(look->NeedCallBack);
    EXPECT_EQ(look->OpenType, OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_EQ(Pad_LookPlayerInfo::_cid, 4242);
    // This tab counts from 0, unlike the bag's: the value 2 selects Toggles[2], the last of the
    // three.
    EXPECT_EQ(look->CurrentToggleIndex, 2);
    ASSERT_EQ(look->Toggles.size(), 3u);
    EXPECT_FALSE(look->Toggles[0]->value());
    EXPECT_TRUE(look->Toggles[2]->value());
    ui->ShowPad_LookInfo(false, 0, false);
    EXPECT_FALSE(look->IsShow());
}

// Nothing in the client opens the player info card: a script's opening with an answer loads the
// card's own template, shows it and hands it the answer; its close button destroys it, and the
// next opening loads it again.
TEST_F(FeaturePanelsTest, AScriptsOpeningShowsTheInfoCardWithItsAnswer) {
    UseRealTemplates();
    Com::Message::S_SHOW_PLAYER_INFO answer;
    answer.set_battlevalue(31415);
    const std::string bytes = answer.SerializeAsString();
    // The script call takes its arguments as std::any, which gives a value back just for the exact
    // type stored. The serialized message is therefore copied from a string into a vector of
    // bytes.
    const std::vector<std::any> args{std::any(std::vector<uint8_t>(bytes.begin(), bytes.end()))};
    HFManager::InvokeStatic("Pad_LookInfo", "ShowCard", args);
    rt.Frames(2);
    engine::Ref<Pad_LookInfo> card;
    // The search may also return cards that are not on screen, so one counts when it is active in
    // the hierarchy.
    for (const auto& c : engine::FindObjectsOfType<Pad_LookInfo>())
        if (c->gameObject()->activeInHierarchy()) card = c;
    ASSERT_TRUE(card) << "no info card shown";
    // rfind with position 0 matches at the start of the name alone, so this is a prefix test that
    // lets the loaded object's name carry a suffix.
    EXPECT_EQ(card->gameObject()->name().rfind("Pad_LookInfoCard", 0), 0u) << card->gameObject()->name();
    ASSERT_TRUE(card->FightValue && card->BigTitleLab);
    EXPECT_EQ(card->FightValue->text(), "31415");
    EXPECT_EQ(card->BigTitleLab->text(), "查看信息");
    card->Closed();
    // Destruction takes effect as frames run. Afterwards the reference tests false, although it
    // was never reset here.
    rt.Frames(2);
    EXPECT_FALSE(card) << "a hidden card is destroyed";
    // A second value, so the text 27 cannot be left over from the first card.
    answer.set_battlevalue(27);
    const std::string again = answer.SerializeAsString();
    HFManager::InvokeStatic("Pad_LookInfo", "ShowCard", {std::any(std::vector<uint8_t>(again.begin(), again.end()))});
    rt.Frames(2);
    engine::Ref<Pad_LookInfo> next;
    for (const auto& c : engine::FindObjectsOfType<Pad_LookInfo>())
        if (c->gameObject()->activeInHierarchy()) next = c;
    ASSERT_TRUE(next);
    EXPECT_EQ(next->FightValue->text(), "27");
    next->Closed();
    rt.Frames(2);
}

}  // namespace
