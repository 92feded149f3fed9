// The transfer panel opened from its packaged template with its packaged pages over a small
// transfer table: every bound field and path of the panel and its pages, one page per level made
// on demand, the toggle table and its centring, the link's sub-panel message, the transfer-over
// view with its close gate and reward slots, and the normal page's button state and bonus.
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ui/ShownSprites.h"
#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/object/Transform.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/transfer/AdvancedTransfer.h"
#include "features/transfer/FirstTransfer.h"
#include "features/transfer/MediumTransfer.h"
#include "features/transfer/NormalTransfer.h"
#include "features/transfer/Pad_Transfer.h"
#include "features/transfer/TransferRequire.h"
#include "features/transfer/TransferStarControl.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/role.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UIPanel.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Drives the transfer panel as the client would: the fixture supplies a role, a small transfer
// table and the built templates, Open runs the panel's opener, and the tests act through UI
// messages, toggles, clicks and frames before reading the widgets back. What the panel shows
// depends on the role in PlayerManager, the flag in MissionData and the loaded tables, so a test
// sets these before the message or page call that reads them. Requests and chat lines are
// collected through callbacks. Statics that refer to a fixture member or a test's local are reset
// before that object dies.
constexpr int kCareer = 1, kBranch = 11;

// The static hooks set in SetUp capture this object, and PlayerManager holds the address of its
// role, so the members have to stay valid until TearDown has detached them.
class TransferPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and pad data are held outside the fixture, so both are reset before this test's
        // rows go in; otherwise an earlier test's rows or star data could answer a lookup here.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        MissionData::Instance().IsCanTransfer = false;
        // Each text comes back as "group.key", so an expectation shows which text was asked for.
        // The two keys that take an argument get a " {0}" as well, so the argument can be seen:
        // TransferLimit with 40 reads "padTransfer.TransferLimit 40".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "TransferLimit" || k == "transferOverTips") text += " {0}";
            return text;
        });
        // Level 60 is above the 40 that transfer 2 asks for, so the level gate is open unless a
        // test lowers it. Tests change this role in place, and the panel sees it through
        // characterInfo.
        role.level = 60;
        role.CAREER = kCareer;
        role.ZzCAREER = kBranch;
        role.ZzLevel = 4;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Only the message type's name is kept, so tests can count requests by name but cannot see
        // their fields.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name());
        };
        // Type and text are joined into one string, so a single comparison covers both, as in
        // "0:ChangeJob.changeOverUrl3".
        RoleLinks::links().chatSendMsg = [this](int32_t type, const std::string& text, bool, bool) {
            chat.emplace_back(std::to_string(type) + ":" + text);
        };
        // Transfer 2 needs role level 40 and adds 1:150, 2:50, 3:20 over transfer 1's 1:100, 2:50.
        Store<T_base_transfer_pro>(
            "TransferProContainer",
            "TRANSFER_ID,CAREER,TYPE,TRANSFER_CARR,NAME,TASK_ID,LEVEL,PLAYER_LEVEL,MAX_LEVEL,PRO,DESC,MODEL_ID,ICON,"
            "PREVIEW_ICON,TASKCHANGECLOTH\n"
            "101,1,0,11,t1,0,1,-1,0,\"1,100;2,50\",,\"1,2,3;4,5,6\",icon1,\"7001,7002|7003;8001\",\n"
            "102,1,0,11,t2,0,2,40,0,\"1,150;2,50;3,20\",,\"1,2,3;4,5,6\",icon2,\"7001|7003;8001,8002\",\n"
            "103,1,0,11,t3,0,3,-1,0,\"1,200\",,,zz_icon_11_3,,\n"
            "104,1,0,11,t4,0,4,-1,0,,,,icon4,,\n"
            "105,1,0,11,t5,0,5,-1,0,,,,icon5,,\n");
        // A fatal failure in SetUp keeps the test body from running, so the tests need not check
        // this pointer again.
        ASSERT_NE(Pad_TransferData::Get(), nullptr);
    }
    void TearDown() override {
        // The hooks and the role pointer refer to members of this fixture, so they are detached
        // first, before the base class tears down and the members are destroyed.
        RoleLinks::links().chatSendMsg = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        MissionData::Instance().IsCanTransfer = false;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // Copies the built templates into the fixture's package, runs the opener and returns the
    // panel. It reports with EXPECT because ASSERT can only return from a void function, so a
    // failure comes back as null and each caller has to check for it before using the pointer.
    Pad_Transfer* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // Building a path from a null pointer is undefined, so the missing variable ends the call
        // here with the failure already recorded.
        if (!bin) return nullptr;
        const std::filesystem::path from = std::filesystem::path(bin) / "package" / "UIPrefabs";
        const auto over = std::filesystem::copy_options::overwrite_existing;
        // Without the overwrite option copy_file throws when the target exists, which would make a
        // second copy into the same package fail. The page templates go into a folder of their
        // own, which has to exist before they are copied.
        std::filesystem::copy_file(from / "Pad_Transfer.json", packageDir() / "UIPrefabs" / "Pad_Transfer.json", over);
        std::filesystem::create_directories(packageDir() / "UIPrefabs" / "Pad_Transfer");
        for (const char* page : {"FirstTransfer", "NormalTransfer", "MediumTransfer", "AdvancedTransfer"})
            std::filesystem::copy_file(from / "Pad_Transfer" / (std::string(page) + ".json"),
                                       packageDir() / "UIPrefabs" / "Pad_Transfer" / (std::string(page) + ".json"), over);
        // The capture starts before the opener runs, so errors logged while the templates are
        // loaded and bound are seen too. The search text leaves out the first letter so that it
        // matches both "Transfer" and "transfer"; errors that mention neither are not counted
        // here.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Transfer", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        // Two frames pass before the log is read, so errors from the panel's first updates count
        // as well.
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("ransfer") != std::string::npos)
                ADD_FAILURE() << l.message;
        // Exactly one call is expected: 0 would mean the opener never finished, 2 that it reported
        // twice.
        EXPECT_EQ(done, 1);
        // The panel is looked up by its node name under UIParent, as the opener hands nothing
        // back. The plain pointer returned does not keep the component alive; it is good only
        // while the node exists.
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Transfer");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Transfer>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Stands in for a tap on a toggle. LeftTogValueChange takes no argument and learns which
    // toggle changed from UIToggle::current, so that is set around the call and cleared
    // afterwards. The index counts from 0, so 5 picks SixTransfer, the page of level 6.
    static void Choose(Pad_Transfer& pad, size_t index) {
        pad.Toggles[index]->Set(true, false);
        UIToggle::current = pad.Toggles[index].get();
        pad.LeftTogValueChange();
        UIToggle::current = nullptr;
    }
    // Sends a message that has an id and no parameters. It is handled before SendMsg returns,
    // which is why callers can check the panel on the next line without running a frame.
    static void Post(PadTransferEvents id) {
        CorvEventFrame::MsgBase msg{uint16_t(id)};
        CorvEventFrame::UIBase::SendMsg(msg);
    }
    // Looks at the object's own switch and not its parents', so a widget inside a hidden panel can
    // still count as active. A null reference gives false, so a false result alone does not tell a
    // hidden object from an unset one.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Builds the node path by walking up from the component and putting each parent's name in
    // front, stopping below the root, as in "TransferPanel/Left/Grid". A component outside the
    // root is followed to the top of its own tree, so its path will not match an expected one by
    // accident of its last name.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Makes the page of a level without showing it and returns it as the wanted class. The result
    // is null both when there is no page and when the page is of another class. Calling it again
    // for the same level gives the page already made.
    template <class P>
    static P* PageOf(Pad_Transfer& pad, int level) {
        pad.OpenPage(level, false, {});
        return dynamic_cast<P*>(pad.ChildPage(level));
    }

    // Returns one entry for each request of that type, so the size is the number sent since the
    // fixture was set up.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& n : sent)
            if (n == name) out.push_back(n);
        return out;
    }

    RoleInfo role;
    std::vector<std::string> chat;
    std::vector<std::string> sent;
};

// An unbound field would otherwise show only when some later action reads it, so the fields and
// their node paths are checked right after opening, first on the panel and then on one page after
// another.
TEST_F(TransferPanelTest, TemplateBindsEveryFieldOfThePanelAndItsPages) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    const char* names[] = {"OneTransfer", "TwoTransfer", "ThreeTransfer", "FourTransfer",
                           "FiveTransfer", "SixTransfer", "SevenTransfer", "EightTransfer"};
    // The sizes are asserted, not just expected, because the loop below indexes both lists.
    ASSERT_EQ(pad->Toggles.size(), 8u);
    ASSERT_EQ(pad->TrasferPanelInfo.size(), 8u);
    // Toggles count from 0 and transfer levels from 1, so Toggles[4] is FiveTransfer and belongs
    // to level 5. All eight share one group, which makes them exclusive: switching one on switches
    // the others off.
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(pad->Toggles[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Transfer::kToggleGroup);
        EXPECT_EQ(pad->TrasferPanelInfo[i].TransferLevel, int(i + 1));
        EXPECT_NE(pad->TrasferPanelType.Find(int(i + 1)), nullptr);
    }
    EXPECT_EQ(pad->needCallBackUrl, "openui_transfer_0");
    EXPECT_EQ(pad->PanelRootName, "Pad_Transfer");
    const Ref<engine::GameObject> root = pad->gameObject();
    ASSERT_EQ(pad->changeOverAwd.size(), 4u);
    ASSERT_EQ(pad->changeOverSp.size(), 4u);
    ASSERT_EQ(pad->changeOverlock.size(), 4u);
    ASSERT_EQ(pad->changeOverLab.size(), 4u);
    // The four lists run in parallel, one entry per reward slot. The text keys count from 1, so
    // slot 0 shows changeOverAwd1.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(pad->changeOverAwd[k] && pad->changeOverSp[k] && pad->changeOverlock[k] && pad->changeOverLab[k]);
        EXPECT_EQ(Text(pad->changeOverLab[k]), "ChangeJob.changeOverAwd" + std::to_string(k + 1));
    }
    EXPECT_EQ(Text(pad->closeTips), "common.clickclose");
    EXPECT_EQ(pad->Toggles[4]->gameObject()->GetComponentInChildren<UILabel>(true)->text(), "common.Number5transfer.transfer");

    // The paths are all computed while this table is built, so the game object fields dereferenced
    // here have to be bound already. The field name in each row goes into the failure text and
    // tells which binding is off. Paths are relative to the panel and leave out its own name.
    const struct {
        const char* field;
        std::string got, want;
    } paths[] = {
        {"BgTexture", PathOf(pad->BgTexture, root), "BgTexture"},
        {"BgTexture2", PathOf(pad->BgTexture2, root), "BgTexture2"},
        {"PageTransform", PathOf(pad->PageTransform, root), "TransferPanel/Pages"},
        {"TransferPanel", PathOf(pad->TransferPanel->transform(), root), "TransferPanel"},
        {"TransferOverPanel", PathOf(pad->TransferOverPanel->transform(), root), "TransferOverPanel"},
        {"ChooseCareerIcon", PathOf(pad->ChooseCareerIcon, root), "TransferOverPanel/ChooseCareerIcon"},
        {"ChooseCareerTips", PathOf(pad->ChooseCareerTips, root), "TransferOverPanel/ChooseCareerTips"},
        {"closeTips", PathOf(pad->closeTips, root), "TransferOverPanel/closeTips"},
        {"Mask", PathOf(pad->Mask, root), "TransferOverPanel/Mask"},
        {"normalTransferBg", PathOf(pad->normalTransferBg->transform(), root), "TransferPanel/normalTransferBg"},
        {"mediumTransferBg", PathOf(pad->mediumTransferBg->transform(), root), "TransferPanel/mediumTransferBg"},
        {"LeftCenterOnClild", PathOf(pad->LeftCenterOnClild, root), "TransferPanel/Left/Grid"},
        {"testInput", PathOf(pad->testInput, root), "TransferPanel/TestInput"},
        {"TransferRequirePanel", PathOf(pad->TransferRequirePanel, root), "TransferRequire"},
    };
    for (const auto& p : paths) EXPECT_EQ(p.got, p.want) << p.field;
    // The handler is bound by method name from the template, so the name is what has to match; the
    // assert guards the index on the next line.
    ASSERT_FALSE(pad->testInput->onSubmit.empty());
    EXPECT_EQ(pad->testInput->onSubmit[0].methodName, "OnSendTestInputData");

    TransferRequire& req = *pad->TransferRequirePanel;
    EXPECT_TRUE(req.ExpName && req.UpNeedExp && req.NeedItemName && req.UpNeedItem && req.Name1 && req.Value1 &&
                req.Name2 && req.Value2);
    EXPECT_EQ(req.Lanbase.size(), 6u);
    for (const auto& l : req.Lanbase) EXPECT_TRUE(l);

    // Each kind of page from its own template, with every field the page reads.
    auto* first = PageOf<FirstTransfer>(*pad, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TransferSelect.size(), 2u);
    EXPECT_TRUE(first->SelectSprite && first->TransferBtnLabel);
    EXPECT_EQ(first->PageType, TransferPageType::FistTransfer);
    // Levels 2 to 4 use the normal page, 5 to 7 the medium one, and 1 and 8 each have a kind of
    // their own. TransferLevel is checked per level because pages made from one template differ
    // only by what their set-up writes into them.
    for (int level : {2, 3, 4}) {
        auto* normal = PageOf<NormalTransfer>(*pad, level);
        ASSERT_NE(normal, nullptr) << level;
        EXPECT_EQ(normal->TransferLevel, level);
        EXPECT_EQ(normal->PageType, TransferPageType::NormalTransfer);
        EXPECT_EQ(normal->transform()->parent(), pad->PageTransform);
    }
    // This gets the level 2 page from the loop again, not a new copy.
    NormalTransfer& n = *PageOf<NormalTransfer>(*pad, 2);
    EXPECT_TRUE(n.ShowModel && n.BagItemTemplate && n.OpenSuitGrid && n.TempSkillItem && n.OpenSkillGrid && n.TempSkill);
    EXPECT_TRUE(n.TaskInfo && n.TransferBtn && n.TransferBtnLabel && n.TransferOverShow && n.OpenSuit && n.OpenSkill);
    EXPECT_TRUE(n.OpenSystem && n.AddProperty && n.OtherInfo && n.SystemFunc && n.TransferOverTip);
    EXPECT_TRUE(n.BeforeCareerName && n.NowCareerName && n.Name1 && n.Value1 && n.Name2 && n.Value2);
    EXPECT_TRUE(n.BagItemTemplate->QualSprite && n.BagItemTemplate->CountLabel && n.BagItemTemplate->BgSprite);
    ASSERT_FALSE(n.TransferBtn->onClick.empty());
    EXPECT_EQ(n.TransferBtn->onClick[0].methodName, "OnClickTransferBtn");
    for (int level : {5, 6, 7}) {
        auto* medium = PageOf<MediumTransfer>(*pad, level);
        ASSERT_NE(medium, nullptr) << level;
        EXPECT_TRUE(medium->starControl && medium->TransferBtnLabel) << level;
        EXPECT_EQ(medium->PageType, TransferPageType::MediumTransfer);
    }
    // The last level has no star board: the later-level page, with its state caption.
    auto* advanced = PageOf<AdvancedTransfer>(*pad, 8);
    ASSERT_NE(advanced, nullptr);
    EXPECT_TRUE(advanced->TransferBtnLabel);
    EXPECT_EQ(advanced->PageType, TransferPageType::AdvancedTransfer);
    EXPECT_EQ(advanced->TransferLevel, 8);
    EXPECT_EQ(advanced->transform()->parent(), pad->PageTransform);
}

// Opening shows the panel and brings it to the front: its panels take the focus depth (above
// the main screen's), the tab column staying one above the panel's own widgets.
TEST_F(TransferPanelTest, OpeningBringsThePanelAboveTheMainScreen) {
    // Open has already run two frames, so the depths read here are the settled ones.
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(PadBase::FocusPad.get(), pad);
    Ref<UIPanel> root = pad->gameObject()->GetComponent<UIPanel>();
    ASSERT_TRUE(root);
    EXPECT_GT(pad->Depth(), 0);
    // Each pad depth covers ten panel depths: a pad at depth 3 puts its root panel at 30 and one
    // at depth 4 at 40. The tab column at 31 is therefore above its own panel and still below the
    // next pad.
    EXPECT_EQ(root->depth(), pad->Depth() * 10);
    Ref<engine::Transform> left = pad->transform()->Find("TransferPanel/Left");
    ASSERT_TRUE(left);
    Ref<UIPanel> column = left->gameObject()->GetComponent<UIPanel>();
    ASSERT_TRUE(column);
    EXPECT_EQ(column->depth(), root->depth() + 1);
}

// Pages are kept by level and templates by name. The test tells the two apart by counting the
// cached templates while a second level with the same template is opened.
TEST_F(TransferPanelTest, EachLevelGetsOnePageMadeOnceAndSharedTemplatesLoadOnce) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    int ran = 0;
    pad->OpenPage(2, false, [&] { ++ran; });
    TransferBase* page = pad->ChildPage(2);
    ASSERT_NE(page, nullptr);
    // A second opening neither makes a copy nor initialises the page again.
    page->TransferLevel = 99;
    // The 99 written just above is a mark: setting the page up again would put its real level, 2,
    // back.
    pad->OpenPage(2, false, [&] { ++ran; });
    EXPECT_EQ(pad->ChildPage(2), page);
    EXPECT_EQ(page->TransferLevel, 99);
    // The callback runs on each successful opening, also when the page already existed, so a
    // caller can rely on it either way.
    EXPECT_EQ(ran, 2);
    // Level 3 names the same template: loaded once, a copy of its own.
    const size_t templates = pad->PageCache.size();
    EXPECT_TRUE(pad->PageCache.ContainsKey("NormalTransfer"));
    // The page of level 2 was opened with false both times, so it stays hidden while this one is
    // made and shown.
    pad->OpenPage(3, true, {});
    ASSERT_NE(pad->ChildPage(3), nullptr);
    EXPECT_NE(pad->ChildPage(3), page);
    EXPECT_EQ(pad->PageCache.size(), templates);
    EXPECT_TRUE(pad->ChildPage(3)->IsShow());
    EXPECT_FALSE(page->IsShow());
    // A level without a key opens nothing and runs nothing.
    engine::LogCapture cap;
    pad->OpenPage(9, true, [&] { ++ran; });
    // The count is still 2, so a caller waiting on its callback gets no answer for a level that
    // has no page.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(pad->ChildPage(9), nullptr);
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message == "面板9不存在";
    EXPECT_TRUE(logged);
}

TEST_F(TransferPanelTest, ToggleNamesGiveTheirLevels) {
    const std::pair<const char*, int> cases[] = {{"OneTransfer", 1},  {"FiveTransfer", 5}, {"EightTransfer", 8},
                                                 {"NineTransfer", 0}, {"fiveTransfer", 0}, {"", 0}};
    // The match is exact and case sensitive. A name that is not in the table gives 0, which is
    // free to mean "no level" because real levels start at 1.
    for (const auto& [name, level] : cases) EXPECT_EQ(Pad_Transfer::GetToggleIndex(name), level) << name;
}

TEST_F(TransferPanelTest, LinkSelectsTheTogglePageAndCentresFromLevelFive) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    // "openui_transfer_4": the link's follow-up selects toggle 4, the page of transfer 5.
    auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(PadTransferEvents::OpenSubPanel), 4);
    // The message is allocated and released by the sender. Handling ends before SendMsg returns,
    // so it can be released straight away. Its parameter is a toggle index counted from 0: 4
    // becomes CurrentToggleIndex 4 and NowSelectToggle 5.
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
    EXPECT_EQ(pad->CurrentToggleIndex, 4);
    EXPECT_EQ(pad->NowSelectToggle, 5);
    EXPECT_TRUE(pad->Toggles[4]->value());
    EXPECT_FALSE(pad->Toggles[0]->value());
    ASSERT_NE(dynamic_cast<MediumTransfer*>(pad->ChildPage(5)), nullptr);
    EXPECT_TRUE(pad->ChildPage(5)->IsShow());
    EXPECT_TRUE(Active(pad->mediumTransferBg));
    EXPECT_FALSE(Active(pad->normalTransferBg));
    // The first centring waits three frames.
    EXPECT_TRUE(pad->bAwakeCenterOn);
    // Four frames outlast the wait of three, so the centring has run by the time centeredObject is
    // read.
    rt.Frames(4);
    EXPECT_FALSE(pad->bAwakeCenterOn);
    EXPECT_EQ(pad->LeftCenterOnClild->centeredObject(), pad->Toggles[4]->gameObject());

    Choose(*pad, 5);  // SixTransfer centres
    EXPECT_EQ(pad->NowSelectToggle, 6);
    // No frame is run here: after the first centring, which had to wait, later ones take effect at
    // once.
    EXPECT_EQ(pad->LeftCenterOnClild->centeredObject(), pad->Toggles[5]->gameObject());
    EXPECT_TRUE(pad->LeftCenterOnClild->enabled());
    Choose(*pad, 2);  // ThreeTransfer does not move the list
    EXPECT_EQ(pad->NowSelectToggle, 3);
    // For a lower level the centring component is switched off and not given a new target, so it
    // still names SixTransfer from the step before.
    EXPECT_EQ(pad->LeftCenterOnClild->centeredObject(), pad->Toggles[5]->gameObject());
    EXPECT_FALSE(pad->LeftCenterOnClild->enabled());
    EXPECT_TRUE(pad->ChildPage(3)->IsShow());
    EXPECT_FALSE(pad->ChildPage(5)->IsShow());
    EXPECT_TRUE(Active(pad->normalTransferBg));
}

TEST_F(TransferPanelTest, TransferFlagReachesThePageOfTheRolesLevelAndLevelZeroMeansOne) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Set before the message, because the handler reads the role's level when the message arrives
    // and picks the page from it.
    role.ZzLevel = 0;
    Post(PadTransferEvents::CheckTransfer);
    auto* first = dynamic_cast<FirstTransfer*>(pad->ChildPage(1));
    ASSERT_NE(first, nullptr);
    // Exactly one page exists, so level 0 was treated as level 1 and left no page of its own
    // behind.
    EXPECT_EQ(pad->childPages.size(), 1u);
    // The branch card of the career's one transfer branch shows its row's name and picture; the
    // card without a branch keeps its template.
    ASSERT_EQ(first->TransferSelect.size(), 2u);
    const auto card = first->TransferSelect[0];
    // The card is named after its branch. Every row of the test table has branch 11, so only the
    // first card is filled, from the row of transfer 1: name t1 and picture icon1.
    EXPECT_EQ(card->name(), "11");
    EXPECT_EQ(card->GetComponentInChildren<UILabel>(true)->text(), "t1");
    EXPECT_EQ(card->GetComponent<UISprite>()->spriteName(), "icon1");
    EXPECT_EQ(first->TransferSelect[1]->GetComponentInChildren<UILabel>(true)->text(), "");
    // The panel stays open while the role changes; the next message reads the new level and goes
    // to page 2.
    role.ZzLevel = 2;
    MissionData::Instance().IsCanTransfer = true;
    Post(PadTransferEvents::CheckTransfer);
    auto* normal = dynamic_cast<NormalTransfer*>(pad->ChildPage(2));
    ASSERT_NE(normal, nullptr);
    // Transfer 2 is done: the page says so and hides its button.
    EXPECT_EQ(Text(normal->TransferBtnLabel), "padTransfer.TransferOver");
    // The role's level equals the page's, so the transfer counts as done and the button goes, even
    // though the transfer flag is set.
    EXPECT_FALSE(Active(normal->TransferBtn));
    EXPECT_TRUE(Active(normal->TransferOverShow));
}

TEST_F(TransferPanelTest, LastLevelPageCaptionFollowsTheRolesLevelAndTheTransferFlag) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The flag's answer at transfer level 8 reaches the later-level page, which says it is done.
    role.ZzLevel = 8;
    Post(PadTransferEvents::CheckTransfer);
    auto* page = dynamic_cast<AdvancedTransfer*>(pad->ChildPage(8));
    ASSERT_NE(page, nullptr);
    // The captions of this page are literal texts and do not pass through the language table,
    // which would have given a "group.key" here.
    EXPECT_EQ(Text(page->TransferBtnLabel), "转职完成");
    // Below the page's level the caption follows the permission.
    role.ZzLevel = 7;
    MissionData::Instance().IsCanTransfer = true;
    // The page is called directly because the message would go to the page of the role's level,
    // now 7, and not to this one.
    page->CheckTransfer();
    EXPECT_EQ(Text(page->TransferBtnLabel), "转职");
    MissionData::Instance().IsCanTransfer = false;
    page->CheckTransfer();
    EXPECT_EQ(Text(page->TransferBtnLabel), "任务追踪");
}

TEST_F(TransferPanelTest, StarMessagesShowTheRequirementPanelAndTheReplyHidesIt) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->TransferRequirePanel);
    EXPECT_FALSE(Active(pad->TransferRequirePanel));
    using Show = MsgTwoParam<bool, std::shared_ptr<TranferStarData>>;
    // An empty star record will do, since the test only looks at whether the requirement panel
    // shows.
    Show* show = Show::Allocate(uint16_t(PadTransferEvents::OpenTransferRequirePanel), true,
                                std::make_shared<TranferStarData>());
    CorvEventFrame::UIBase::SendMsg(*show);
    Show::Release(show);
    EXPECT_TRUE(Active(pad->TransferRequirePanel));
    // A reply for transfer level 1 opens the page of transfer 2, which is no star page: it
    // changes no page, and the requirement panel closes.
    auto reply = std::make_shared<const Com::Message::S_TRANSFER_LEVEL_STAR>([] {
        // The reply is filled inside a lambda that runs at once, so it can be handed on as a
        // pointer to const.
        Com::Message::S_TRANSFER_LEVEL_STAR m;
        m.set_zzlevel(1);
        return m;
    }());
    using Reply = MsgOneParam<std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR>>;
    Reply* r = Reply::Allocate(uint16_t(PadTransferEvents::OnTransferStarUpLevelMsgReturn), reply);
    CorvEventFrame::UIBase::SendMsg(*r);
    Reply::Release(r);
    EXPECT_FALSE(Active(pad->TransferRequirePanel));
    // The page opened is that of the reply's level plus one: 1 leads to 2. It is made without
    // being shown, which the next check confirms.
    ASSERT_NE(dynamic_cast<NormalTransfer*>(pad->ChildPage(2)), nullptr);
    EXPECT_FALSE(pad->ChildPage(2)->IsShow());
}

TEST_F(TransferPanelTest, TransferOverViewLightsTheSlotsAndClosesOnlyAfterTheGate) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The level has to be set before the message, because the view takes the new career's icon,
    // its name and the chat key from it. Level 3 leads to the table row with zz_icon_11_3 and to
    // the key ending in 3.
    role.ZzLevel = 3;
    Post(PadTransferEvents::OnTransferOver);
    EXPECT_FALSE(Active(pad->TransferPanel));
    EXPECT_TRUE(Active(pad->TransferOverPanel));
    EXPECT_FALSE(Active(pad->closeTips));
    EXPECT_EQ(pad->ChooseCareerIcon->spriteName(), "zz_icon_11_3");
    // The language hook gives "transfer.transferOverTips {0}", and the career's name text has
    // taken the place of {0}.
    EXPECT_EQ(Text(pad->ChooseCareerTips), "transfer.transferOverTips padTransfer.zzCarrer_11_3");
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0], "0:ChangeJob.changeOverUrl3");
    for (const auto& lock : pad->changeOverlock) EXPECT_TRUE(Active(lock));
    // One slot a second: three lit after 3 s, the last at 4 s.
    rt.Frames(155, 0.02f);
    // 155 frames of 0.02 s make 3.1 s, past the third slot's second and short of the fourth's. The
    // margin of 0.1 s keeps rounding in the summed frame times from deciding the result.
    EXPECT_FALSE(Active(pad->changeOverlock[2]));
    EXPECT_TRUE(Active(pad->changeOverlock[3]));
    // An icon is black while its slot is locked and turns white when the slot is lit.
    EXPECT_EQ(pad->changeOverAwd[3]->color(), engine::Color::black());
    // A click before the hint is back is ignored.
    pad->Mask->onClick(pad->Mask->gameObject());
    // The handler was called directly, with no hit test in between, so it is the gate in the
    // handler that keeps the view open.
    EXPECT_TRUE(Active(pad->TransferOverPanel));
    // Another 60 frames bring the total to 4.3 s, enough for the last slot and the close hint.
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(Active(pad->changeOverlock[3]));
    EXPECT_EQ(pad->changeOverAwd[3]->color(), engine::Color::white());
    EXPECT_TRUE(Active(pad->closeTips));
    // The new career's icon and every reward slot's pictures are in the atlases they name.
    EXPECT_EQ(uitest::UndrawnSprites(pad->TransferOverPanel), std::vector<std::string>{});
    // The hint is showing now, so the same click that was ignored before closes the view.
    pad->Mask->onClick(pad->Mask->gameObject());
    EXPECT_TRUE(Active(pad->TransferPanel));
    EXPECT_FALSE(Active(pad->TransferOverPanel));
    // The page of the transfer just made is selected.
    EXPECT_EQ(pad->NowSelectToggle, 3);
    // Toggle index 2 stands for level 3, the role's level.
    EXPECT_TRUE(pad->Toggles[2]->value());
    ASSERT_NE(pad->ChildPage(3), nullptr);
    EXPECT_TRUE(pad->ChildPage(3)->IsShow());
}

TEST_F(TransferPanelTest, NormalPageGatesByLevelAndListsTheBonusOverThePreviousTransfer) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The role has made transfer 1 and is at level 39, one short of the 40 in the row of transfer
    // 2. The page therefore hides the button and shows the limit text with 40 filled in.
    role.ZzLevel = 1;
    role.level = 39;
    pad->OpenPage(2, true, {});
    auto* page = dynamic_cast<NormalTransfer*>(pad->ChildPage(2));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Active(page->TransferBtn));
    EXPECT_TRUE(Active(page->TaskInfo));
    EXPECT_EQ(Text(page->TaskInfo), "padTransfer.TransferLimit 40");
    // Attribute 1 +50, 2 +0 and 3 +20, alternating between the two columns.
    const std::string c = UtilityTools::GetColorByCode("a9");
    // The gains are the row of transfer 2 minus that of transfer 1: 150 - 100 = 50 and 50 - 50 =
    // 0, while attribute 3 is missing from the earlier row and counts in full, 20. A gain of 0
    // still gets a line. The first and third lines go to the left column, the second to the right.
    EXPECT_EQ(Text(page->Name1), "AttName.1\nAttName.3\n");
    EXPECT_EQ(Text(page->Value1), c + "+50[-]\n" + c + "+20[-]\n");
    EXPECT_EQ(Text(page->Name2), "AttName.2\n");
    EXPECT_EQ(Text(page->Value2), c + "+0[-]\n");
    EXPECT_EQ(Text(page->BeforeCareerName), "padTransfer.zzCarrer_11_1");
    EXPECT_EQ(Text(page->NowCareerName), "padTransfer.zzCarrer_11_2");
    // The outfit preview of sex 0 (the first group) and the skill preview, in skill looks.
    ASSERT_EQ(page->OpenSuitList.size(), 1u);
    EXPECT_TRUE(Active(page->OpenSuitList[0]));
    // The preview column of this row is "7001|7003;8001,8002". The part before the semicolon holds
    // one outfit group per sex, so sex 0 gets 7001 alone; the part after it lists the skills, 8001
    // and 8002. That gives one outfit piece and two skills.
    ASSERT_EQ(page->OpenSkillItemList.size(), 2u);
    // The skills are shown with the bag item template, so the quality frame that belongs to items
    // is switched off.
    EXPECT_FALSE(Active(page->OpenSkillItemList[0]->QualSprite));
    EXPECT_TRUE(Active(pad->normalTransferBg));
    EXPECT_FALSE(Active(pad->mediumTransferBg));

    // Level reached and the task done: the button transfers, and sends the transfer request.
    role.level = 40;
    MissionData::Instance().IsCanTransfer = true;
    // The page is already open and does not watch the role or the flag, so it is asked to look at
    // both again.
    page->CheckTransfer();
    EXPECT_TRUE(Active(page->TransferBtn));
    EXPECT_FALSE(Active(page->TaskInfo));
    EXPECT_EQ(Text(page->TransferBtnLabel), "common.Transfer");
    // Running the button's own handler list goes through the binding made by the template, so a
    // lost binding would fail here as well.
    EventDelegate::Execute(page->TransferBtn->onClick);
    EXPECT_EQ(Sent("C_TRANSFER_LEVEL").size(), 1u);

    // PLAYER_LEVEL -1 never limits.
    role.ZzLevel = 0;
    role.level = 1;
    pad->OpenPage(3, true, {});
    auto* third = dynamic_cast<NormalTransfer*>(pad->ChildPage(3));
    ASSERT_NE(third, nullptr);
    // The transfer flag is still set from the step before, so this case turns on the level limit:
    // a role of level 1 gets the button because -1 stands for no limit.
    EXPECT_TRUE(Active(third->TransferBtn));
    EXPECT_EQ(Text(third->Value1), c + "+50[-]\n");  // 1:200 over 1:150; 2 and 3 only in the previous row
    EXPECT_EQ(Text(third->Name2), "");
}

// The test input is a text command box: each text is set on the input and then handled by the
// method that the template binds to its submit.
TEST_F(TransferPanelTest, TestInputHidesThePagesAndArmsThePointerReadout) {
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OpenPage(2, true, {});
    ASSERT_TRUE(pad->ChildPage(2)->IsShow());
    // The order of the rows matters, because the armed state carries over from one to the next.
    // "test" arms the readout, and it is armed again before the empty text to show that this
    // clears it too. "start" comes last, as the checks after the loop need the layout page it
    // opens.
    const struct {
        const char* text;
        bool armed;
    } cases[] = {{"test", true}, {"1#2#3", false}, {"test", true}, {"", false}, {"start", false}};
    for (const auto& c : cases) {
        pad->testInput->SetValue(c.text);
        pad->OnSendTestInputData();
        EXPECT_EQ(pad->startTestPos, c.armed) << c.text;
    }
    // "start" hid every page for the layout page, which the panel carries.
    EXPECT_FALSE(pad->ChildPage(2)->IsShow());
    ASSERT_TRUE(pad->testTransfer && pad->testTransfer->starControl);
    EXPECT_TRUE(pad->testTransfer->IsShow());
    // "level#career" lays that level's stars out on the layout page.
    config_tables_test::Store<T_base_transfer_star>(
        "TransferStarContainer",
        "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_EXP,NEED_ITEM,POS\n"
        "401,1,1,11,4,1,1,25000,\"800,5\",\"0,0\"\n"
        "402,1,1,11,4,2,1,25000,\"800,5\",\"100,0\"\n");
    // The two parts are level and career, matching both rows stored above, which have ZZ_LEVEL 4
    // and CAREER 1.
    pad->testInput->SetValue("4#1");
    pad->OnSendTestInputData();
    EXPECT_EQ(pad->testTransfer->starControl->TransferLevel, 4);
    pad->testInput->SetValue("end");
    pad->OnSendTestInputData();
    // "end" puts the layout page away again.
    EXPECT_FALSE(pad->testTransfer->IsShow());
}

TEST_F(TransferPanelTest, TransferTaskOfAnExperienceInstanceEntersItAndClosesThePanel) {
    // Task 9601 has a target of three numbers with the instance id first; 9602 has only two and is
    // the malformed case. Instance 30001 is of type 29, which the page takes as the experience
    // kind.
    Store<T_base_game_task>("GameTaskContainer", "GAME_TASK_ID,TYPE,FUN_TYPE,NAME,TARGET_INFO\n"
                                                 "9601,6,20,trial,\"30001,1001,10\"\n9602,6,20,bad,\"30001,1001\"\n");
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,NAME,TYPE,MAP_ID\n30001,trial,29,5\n");
    std::vector<int32_t> entered;
    // The hook writes to a local of this test, so it is set back to null at the end, before that
    // local goes away.
    RoleLinks::links().sendEnterInstance = [&](int32_t id, int32_t npc) {
        entered.push_back(id);
        EXPECT_EQ(npc, 0);
    };
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    role.ZzLevel = 1;
    MissionData& missions = MissionData::Instance();
    // MissionData is a singleton and TearDown does not empty its task list, so the test clears it
    // here and once more when it is done.
    missions.mPlayerTask.clear();
    missions.mPlayerTask.emplace_back(MissionData::TRANSFER_TASK, 0, 20, 9601, 0);
    pad->OpenPage(2, true, {});
    auto* page = dynamic_cast<NormalTransfer*>(pad->ChildPage(2));
    ASSERT_NE(page, nullptr);
    // The role's level passes the gate and the transfer flag is clear, so the caption comes from
    // the running transfer task.
    EXPECT_EQ(Text(page->TransferBtnLabel), "padTransfer.acceptCheck");
    EXPECT_TRUE(Active(page->TransferBtn));
    EventDelegate::Execute(page->TransferBtn->onClick);
    EXPECT_EQ(entered, std::vector<int32_t>{30001});
    EXPECT_FALSE(pad->IsShow());
    // Entering the instance takes the place of the transfer request; one press must not send both.
    EXPECT_TRUE(Sent("C_TRANSFER_LEVEL").empty());

    // A target of two parts is logged; the caption stays that of the task and nothing is entered.
    missions.mPlayerTask.clear();
    missions.mPlayerTask.emplace_back(MissionData::TRANSFER_TASK, 0, 20, 9602, 0);
    engine::LogCapture cap;
    page->CheckTransfer();
    EXPECT_EQ(Text(page->TransferBtnLabel), "padTransfer.DoTransferTask");
    page->OnClickTransferBtn();
    // The size is still 1 from the first task, so the second press entered nothing.
    EXPECT_EQ(entered.size(), 1u);
    size_t logged = 0;
    for (auto& l : cap.Lines()) logged += l.message == "Shit! 读取的任务--单人引导副本要求杀怪的配置不对";
    // The target is read once by CheckTransfer and once more by the press, and each reading logs
    // the message, which makes two.
    EXPECT_EQ(logged, 2u);
    missions.mPlayerTask.clear();
    RoleLinks::links().sendEnterInstance = nullptr;
}

TEST_F(TransferPanelTest, ASkillIconOfTheAlternativeDisplayShowsItsSkillTipWhenTapped) {
    // Replaces the tip function through its slot and notes the skill ids asked for. Calls that
    // hide a tip are left out, so the list holds only what the taps brought up. Invoke is const,
    // so it writes through a pointer to the test's own vector.
    struct TipSpy final : hotfix::TypedReplacement<void, bool, int, std::function<void()>, engine::Vector3> {
        std::vector<int>* out = nullptr;
        void Invoke(void*, const bool& show, const int& id, const std::function<void()>&,
                    const engine::Vector3&) const override {
            if (show) out->push_back(id);
        }
    };
    hotfix::Slot* slot =
        hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowSkillInfoTips_Boolean_Int32_Action_Vector3_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<int> tips;
    auto* spy = new TipSpy;
    spy->out = &tips;
    ASSERT_TRUE(slot->Publish(spy));
    Ref<engine::GameObject> tipsGo = engine::GameObject::Create("Tips");
    // The taps reach the tip function through the manager's instance, so one has to exist even
    // though the spy takes over the call itself.
    UIToolTipManager::SetInstance(tipsGo->AddComponent<UIToolTipManager>().get());

    NewSkillsData* skills = NewSkillsData::Instance();
    ASSERT_NE(skills, nullptr);
    // The base skill id is the id divided by 100, so 5101 gives 51 and 5201 gives 52, which is
    // what the third entry is checked for further down.
    for (int id : {5101, 5201}) {
        auto skill = std::make_shared<skillsInfo>();
        skill->BaseSkillId = id / 100;
        skills->AllSkills.GetOrAdd(id) = skill;
    }
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    role.ZzLevel = 1;
    pad->OpenPage(2, true, {});
    auto* page = dynamic_cast<NormalTransfer*>(pad->ChildPage(2));
    ASSERT_NE(page, nullptr);
    Ref<engine::GameObject> gridGo = engine::GameObject::Create("IconGrid", page->transform());
    Ref<UIGrid> grid = gridGo->AddComponent<UIGrid>();
    ConfigStringDataBase group(0);
    group.data = {5101, 9999, 5201};  // the role lacks 9999: its icon shows but names no skill
    page->ShowOpenSkill(page->TempSkill, &group, grid);
    // The id the role lacks still takes an entry and an icon; dropping it would shift later icons
    // against their list positions.
    ASSERT_EQ(page->OpenSkillList.size(), 3u);
    ASSERT_EQ(gridGo->transform()->childCount(), 3);
    EXPECT_EQ(page->OpenSkillList[2].BaseSkillID, 52);
    // The icons are tapped from last to first, so the expected list 5201, 0, 5101 holds only if
    // each handler kept its own index. Handlers sharing one index would repeat an id, and ids
    // noted while the icons were made would come in the opposite order.
    for (int i : {2, 1, 0}) {
        Ref<engine::GameObject> icon = gridGo->transform()->GetChild(i)->gameObject();
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_TRUE(icon->GetComponent<engine::BoxCollider>()) << "the shipped icon template takes taps";
        auto listener = icon->GetComponent<UIEventListener>();
        ASSERT_TRUE(listener && listener->onClick);
        listener->onClick(icon);
    }
    // Each tap asks for the skill at the icon's position; the one the role lacks names skill 0,
    // which the tip manager ignores.
    EXPECT_EQ(tips, (std::vector<int>{5201, 0, 5101}));
    // The replacement is taken out before the vector it writes to goes away, and the manager
    // instance is unset before its object is destroyed.
    slot->Clear();
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(Ref<engine::Object>(tipsGo));
    skills->AllSkills.Clear();
}

TEST_F(TransferPanelTest, ATransferTaskOfAnotherKindFollowsItsTextLinkAndEveryPressWithoutStopClosesThePanel) {
    // The tracking text comes from the task-text builder; here it is fixed per task.
    struct DescSpy final : hotfix::TypedReplacement<std::string, const T_base_game_task*, const PlayerTaskData*> {
        // Only task 9603 gets a text with a link in it; the others get one without, so the link
        // cases depend on this text and not on the task tables.
        std::string Invoke(void*, const T_base_game_task* const& row, const PlayerTaskData* const&) const override {
            return row && row->GAME_TASK_ID == 9603 ? "[e74444]去[url=openui_skill]学习技能[/url][-]" : "no link";
        }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__MissionData__GetBaseTaskFunDesc_T_base_game_task_PlayerTaskData_String__Delegate");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Publish(new DescSpy));
    std::vector<std::string> links;
    std::vector<PadConst::OpenUiType> openTypes;
    // The link function and the enter hook both capture locals by reference, so they are reset at
    // the end of the test.
    PadHost::Linkfun = [&links, &openTypes](const std::string& url, PadConst::OpenUiType type) {
        links.push_back(url);
        openTypes.push_back(type);
    };
    std::vector<int32_t> entered;
    RoleLinks::links().sendEnterInstance = [&](int32_t id, int32_t) { entered.push_back(id); };
    Store<T_base_game_task>("GameTaskContainer", "GAME_TASK_ID,TYPE,FUN_TYPE,NAME,TARGET_INFO\n"
                                                 "9603,6,3,talk,\"1,2,3\"\n9604,6,3,plain,\n"
                                                 "9605,6,20,other,\"30002,1001,10\"\n");
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,NAME,TYPE,MAP_ID\n30002,team,5,5\n");
    Pad_Transfer* pad = Open();
    ASSERT_NE(pad, nullptr);
    role.ZzLevel = 1;
    MissionData& missions = MissionData::Instance();
    const struct {
        int32_t task;
        std::vector<std::string> links;
    } cases[] = {
        {9603, {"openui_skill"}},  // the text between "url=" and the first "]"
        {9604, {}},                // no link: nothing followed, the panel closes all the same
        {9605, {}},                // an instance task whose instance is not the experience kind
    };
    for (const auto& c : cases) {
        missions.mPlayerTask.clear();
        missions.mPlayerTask.emplace_back(MissionData::TRANSFER_TASK, 0, 20, c.task, 0);
        links.clear();
        openTypes.clear();
        // The press in the round before hid the panel, so it is shown again; otherwise the check
        // that the press closes it would pass without the press doing anything.
        pad->ShowPad(true);
        pad->OpenPage(2, true, {});
        auto* page = dynamic_cast<NormalTransfer*>(pad->ChildPage(2));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(pad->IsShow()) << c.task;
        // The press is made through the template's binding, and none of the three tasks may stop
        // the panel from closing.
        EventDelegate::Execute(page->TransferBtn->onClick);
        EXPECT_EQ(links, c.links) << c.task;
        // The link opens its panel the ordinary way (main-screen parts hidden while it shows).
        EXPECT_EQ(openTypes, std::vector<PadConst::OpenUiType>(c.links.size(), PadConst::OpenUiType::OPENTYPE_DEFAULT))
            << c.task;
        EXPECT_FALSE(pad->IsShow()) << c.task;
    }
    // Task 9605 has a complete target, but its instance is of type 5 and not 29, so no instance is
    // entered for it either.
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(Sent("C_TRANSFER_LEVEL").empty());
    missions.mPlayerTask.clear();
    // The slot and the hooks are static, so they are cleared here and do not reach into the next
    // test.
    slot->Clear();
    PadHost::Linkfun = nullptr;
    RoleLinks::links().sendEnterInstance = nullptr;
}

TEST_F(TransferPanelTest, TaskLinkIsTheTextBetweenUrlAndTheFirstBracket) {
    const std::pair<const char*, const char*> cases[] = {
        {"[e74444]去[url=openui_skill]学习技能[/url][-]", "openui_skill"},
        {"[url=openui_skill_4]x[/url] [url=other]y[/url]", "openui_skill_4"},
        {"no link here", ""},
    };
    // TaskLink needs no panel, as it is static and works on the text alone. With two links in the
    // text the first one wins, a suffix such as "_4" is kept, and a text without a link gives an
    // empty string, the case in which a press follows nothing.
    for (const auto& [track, link] : cases) EXPECT_EQ(NormalTransfer::TaskLink(track), link) << track;
}

}  // namespace
