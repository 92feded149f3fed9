// The resource-download panel on its real template: progress display, start and pause, the
// ready check's offers, the map name, the calls made while it loads, and dragging its icon.
#include <gtest/gtest.h>

#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/template/Template.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/panel/ResPanelLinks.h"
#include "resources/panel/Pad_LoadResPanel.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "common/GameEvents.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

namespace {

// Drives the download panel from its real JSON template and reads the results back from its
// widgets, the tips dialog and the panel's static members. The fixture builds a fresh panel for
// each test, and a frame must run after activation before the panel is in use. Tests then feed it
// through three inputs: progress messages sent by the UI manager, names put into the
// loaded-resource table, and direct calls. Key, counts, state and that table are static and
// outlive a panel, so they are reset on both sides of each test.
class LoadResPanelTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Texts come back as group and key joined by a slash, so a test can tell which text was
        // asked for: group "system" with key "download4" reads "system/download4".
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
        Pad_LoadResPanel::ResetStatics();
        SectionUpdateManager::allLoadedResource.clear();
        // Records opened links instead of opening them. The lambda holds this, so TearDown has to
        // drop it before the fixture goes.
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { links.push_back(url); };
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/resources/panel/ui/Pad_LoadResPanel.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        root->SetActive(true);
        panel = root->GetComponent<Pad_LoadResPanel>();
        ASSERT_TRUE(panel);
        // One frame lets the activated panel start; the check below relies on it having registered
        // itself as the instance.
        rt.Frames(1);
        ASSERT_EQ(Pad_LoadResPanel::Instance(), panel.get());
    }
    void TearDown() override {
        // Tests that destroy the panel themselves clear root, or put a new panel in it, so this
        // destroys what is still there and skips an empty reference.
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        Pad_LoadResPanel::ResetStatics();
        SectionUpdateManager::allLoadedResource.clear();
        PadHost::Linkfun = {};
        common::GameTexts::SetLanguage({});
        TipsFixture::TearDown();
    }
    // Looks at the object's own flag, not its parents', so a widget inside a hidden window can
    // still count as shown. A null reference counts as hidden, so EXPECT_FALSE(Shown(x)) also
    // passes for a widget that is not bound.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    template <class W>
    static bool Shown(const engine::Ref<W>& w) { return w && w->gameObject()->activeSelf(); }
    // Unlike Shown, this takes the parents into account: the dialog must really be visible.
    bool DialogShown() const { return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeInHierarchy(); }
    // Needs an existing dialog; callers assert DialogShown() first. A dialog without a title label
    // gives an empty string.
    std::string DialogTitle() const { return tips->ToolDialogTip->labTitle ? tips->ToolDialogTip->labTitle->text() : ""; }
    // value is the slider's position, while count is set against the static AllCount for the
    // percentage and the file count. The message is released right after sending, and callers
    // check the labels without running a frame, so the panel has to take its values during
    // SendMsg.
    void SendProgress(float value, const std::string& size, int count) {
        auto* msg = MsgFourParam<float, std::string, std::string, int>::Allocate(40311, value, size, "/a.corvpak", count);
        CorvEventFrame::UIManager::instance().SendMsg(*msg);
        MsgFourParam<float, std::string, std::string, int>::Release(msg);
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<Pad_LoadResPanel> panel;
    std::vector<std::string> links;
};

TEST_F(LoadResPanelTest, StartsWithTheIconAndTheCaptionsOfTheSystemTexts) {
    EXPECT_TRUE(Shown(panel->BTLoad));
    EXPECT_FALSE(Shown(panel->loadResPanel_));
    EXPECT_EQ(panel->titleName->text(), "system/download4");
    EXPECT_EQ(panel->networkStatus->text(), "system/download1");  // the device stand-in is on Wi-Fi
    EXPECT_EQ(panel->pauseDownloadLable->text(), "system/download15");
}

// The percentage is count over all, with one decimal: 1 of 4 gives 25.0%, 1 of 3 gives 33.3%, and
// 9 of 4 stops at 100.0% though the count text still says 9/4. A total of 0 must give 0.0% rather
// than a division by zero.
TEST_F(LoadResPanelTest, ProgressMessagesFillTheBarsAndCountOnlyWhileStarted) {
    struct Case {
        int all;
        int count;
        Download_States state;
        const char* percent;
        const char* countText;
    } cases[] = {
        {4, 1, Download_States::start, "25.0%", "1/4"},
        {4, 9, Download_States::start, "100.0%", "9/4"},  // a ratio above 1 is capped in the text
        {3, 1, Download_States::pause, "33.3%", ""},       // paused: no file count
        {0, 2, Download_States::start, "0.0%", "2/0"},     // no total yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // Clears what the case before wrote. Otherwise the paused case would still show "9/4" and
        // could not prove that no count is written.
        panel->ResourceDownloadProgress->SetText("");
        Pad_LoadResPanel::AllCount = c.all;
        Pad_LoadResPanel::state = c.state;
        SendProgress(0.5f, "1.2MB", c.count);
        EXPECT_EQ(panel->prompt->text(), c.percent);
        EXPECT_EQ(panel->downLoad_Progress_Lable->text(), c.percent);
        EXPECT_EQ(panel->ResourceDownloadProgress->text(), c.countText);
        EXPECT_EQ(panel->DownloadSize->text(), "1.2MB");
        // The slider follows the message's own value, 0.5 in each case, whatever the ratio of
        // files is.
        EXPECT_FLOAT_EQ(panel->DownloadProgressSlider->value(), 0.5f);
        EXPECT_LE(panel->downLoad_Progress->fillAmount(), 1.0f);
    }
}

TEST_F(LoadResPanelTest, StartAndPauseSwitchTheButtonsOnceEach) {
    panel->StartDownload();
    EXPECT_EQ(Pad_LoadResPanel::state, Download_States::start);
    EXPECT_FALSE(Shown(panel->startDownload));
    EXPECT_TRUE(Shown(panel->pauseDownload));
    EXPECT_TRUE(Shown(panel->DownloadSize));
    EXPECT_FALSE(Shown(panel->pausePrompt));
    // Puts the button in a state that a second full start would undo; if it stays hidden, the
    // repeated call returned early. The pause below is checked the same way with the start button.
    panel->pauseDownload->SetActive(false);
    panel->StartDownload();  // already started: nothing changes
    EXPECT_FALSE(Shown(panel->pauseDownload));
    panel->pauseDownload->SetActive(true);
    panel->PauseDownload();
    EXPECT_EQ(Pad_LoadResPanel::state, Download_States::pause);
    EXPECT_TRUE(Shown(panel->startDownload));
    EXPECT_FALSE(Shown(panel->DownloadProgressSlider));
    EXPECT_TRUE(Shown(panel->pausePrompt));
    panel->startDownload->SetActive(false);
    panel->PauseDownload();
    EXPECT_FALSE(Shown(panel->startDownload));
}

TEST_F(LoadResPanelTest, ATextLinkWhoseFilesArrivedIsOfferedOnceAndConfirmRunsIt) {
    Pad_LoadResPanel::currentDownLoadKey = "openui_shop_3";
    // These names start with a slash and the keys of the loaded table do not, so the panel has to
    // match "/panel/shop.corvpak" with "panel/shop.corvpak".
    panel->addResDependences({"/panel/shop.corvpak", "/atlas/shop.corvpak"});
    panel->loadResPanel_->SetActive(true);
    // An entry with a default value is enough: being in the table is what marks a file as arrived.
    SectionUpdateManager::allLoadedResource["panel/shop.corvpak"] = {};
    rt.Frames(2);
    EXPECT_FALSE(DialogShown()) << "one file is still missing";
    // The file still waited for is kept as it was given, leading slash included.
    EXPECT_EQ(panel->currentDownLoadFime, "/atlas/shop.corvpak");
    SectionUpdateManager::allLoadedResource["atlas/shop.corvpak"] = {};
    rt.Frames(1);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "system/download6");
    EXPECT_TRUE(panel->resDependences.empty());
    EXPECT_FALSE(Shown(panel->loadResPanel_));
    ASSERT_EQ(tips->ToolDialogTip->ActionOnSure.size(), 1u);
    // The linked panel reports its load through the completion action; until then the loading
    // indicator stays raised.
    std::function<void()> linkDone;
    // Replaces the fixture's recorder with one that keeps the completion action, so the test
    // decides when the linked panel has finished loading.
    PadHost::Linkfun = [&](const std::string& url, std::function<void()> done, PadConst::OpenUiType type) {
        links.push_back(url);
        EXPECT_EQ(type, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        linkDone = std::move(done);
        return true;
    };
    std::vector<bool> logo;
    GameCallBack<bool> onLogo([&](bool v) { logo.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowPadLoadResouseLogo, onLogo);
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(links, std::vector<std::string>{"openui_shop_3"});
    EXPECT_TRUE(logo.empty()) << "the window waits for the linked panel";
    ASSERT_TRUE(linkDone);
    linkDone();
    EXPECT_EQ(logo, std::vector<bool>{false});
    // The handler writes into the local logo vector, so it must be off the event list before the
    // test returns.
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowPadLoadResouseLogo, onLogo);
    // Further frames with both files still in the table must not offer or open the link a second
    // time.
    rt.Frames(3);
    EXPECT_EQ(links.size(), 1u) << "the key left the wait list before the dialog";
}

// Both rounds use the same map and differ in isGoWorldMap. With true the title is download17 and
// the dialog has a confirm action; with false it is download18 and the action list is empty. The
// flag is used up by the offer, so each round sets it again.
TEST_F(LoadResPanelTest, AMapThatArrivedIsOfferedByTheChoiceOfTheWorldMap) {
    for (bool worldMap : {false, true}) {
        SCOPED_TRACE(worldMap);
        Pad_LoadResPanel::currentDownLoadKey = "land_xsc";
        panel->ShowMapName_DownLoad("新手村", 0);
        EXPECT_TRUE(Shown(panel->resFileName));
        EXPECT_EQ(panel->resFileName->text(), "新手村");
        Pad_LoadResPanel::isGoWorldMap = worldMap;
        // No leading slash this time: both spellings of a path have to match the table.
        panel->addResDependences({"scene/land_xsc.corvpak"});
        SectionUpdateManager::allLoadedResource["scene/land_xsc.corvpak"] = {};
        rt.Frames(1);
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(DialogTitle(), worldMap ? "system/download17" : "system/download18");
        EXPECT_EQ(tips->ToolDialogTip->ActionOnSure.empty(), !worldMap);
        EXPECT_FALSE(Shown(panel->resFileName));
        EXPECT_FALSE(Pad_LoadResPanel::isGoWorldMap);
        // Map 0: confirming sends no transfer (and does not fail without a connection).
        if (worldMap) tips->ToolDialogTip->OnClickSure();
        else tips->ToolDialogTip->OnClickCancel();
        // Without this, the second round's file would count as arrived before it is even added to
        // the wait list.
        SectionUpdateManager::allLoadedResource.clear();
    }
}

TEST_F(LoadResPanelTest, TheMapNameHidesForAKeyThatIsNoMap) {
    Pad_LoadResPanel::currentDownLoadKey = "openui_shop_3";
    // Shown by hand first, so that the check sees the call hide it. The id 7 passed below must not
    // be kept either: mapID stays 0.
    panel->resFileName->gameObject()->SetActive(true);
    panel->ShowMapName_DownLoad("新手村", 7);
    EXPECT_FALSE(Shown(panel->resFileName));
    EXPECT_EQ(panel->mapID, 0);
}

TEST_F(LoadResPanelTest, ClosingHidesTheWindowAndDropsTheWaitedForKey) {
    Pad_LoadResPanel::currentDownLoadKey = "land_ly";
    panel->addResDependences({"scene/land_ly.corvpak"});
    panel->loadResPanel_->SetActive(true);
    // The awaited file has not arrived, so the empty list checked next comes from closing and not
    // from a finished download.
    panel->ClosePanel();
    EXPECT_TRUE(panel->resDependences.empty());
    EXPECT_FALSE(Shown(panel->loadResPanel_));
    EXPECT_TRUE(Shown(panel->BTLoad));
}

// The background download's end on the map: the window closes and the panel hides; with no
// panel loaded nothing waits to hide the next one.
TEST_F(LoadResPanelTest, TheRunEndsCloseClosesTheWindowAndHidesThePanel) {
    InstallResPanelLinks();
    panel->loadResPanel_->SetActive(true);
    LoadResPanelState::ClosePad();
    EXPECT_FALSE(Shown(panel->loadResPanel_));
    EXPECT_FALSE(root->activeSelf());
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    root = {};
    // With no panel alive this call must have no later effect; the new panel below has to stay
    // visible after its first frame.
    LoadResPanelState::ClosePad();
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/resources/panel/ui/Pad_LoadResPanel.json");
    root = t->Instantiate();
    root->SetActive(true);
    rt.Frames(1);
    EXPECT_TRUE(root->activeSelf());
    // The hook is shared state that TearDown does not reset, so the test removes it itself.
    resources::links().resourcePanelClose = nullptr;
}

TEST_F(LoadResPanelTest, CallsMadeWhileThePanelLoadsWaitForItsStart) {
    // The fixture's panel has to go first, so that WithPanel finds no instance and must hold the
    // call back.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    root = {};
    // A map key is needed here: for a key that is no map, ShowMapName_DownLoad would leave mapID
    // at 0 and the 3 checked at the end would not arrive.
    Pad_LoadResPanel::currentDownLoadKey = "land_ly";
    int ran = 0;
    Pad_LoadResPanel::WithPanel([&](Pad_LoadResPanel& p) {
        ++ran;
        p.ShowMapName_DownLoad("龙原", 3);
    });
    EXPECT_EQ(ran, 0);
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/resources/panel/ui/Pad_LoadResPanel.json");
    root = t->Instantiate();
    root->SetActive(true);
    rt.Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Pad_LoadResPanel::Instance()->mapID, 3);
}

TEST_F(LoadResPanelTest, DraggingTheIconMovesItInRootPixelsWithItsColliderOffWhileDragging) {
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    auto uiRoot = engine::GameObject::Create("UI Root");
    auto rootComp = uiRoot->AddComponent<UIRoot>();
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/resources/panel/ui/Pad_LoadResPanel.json");
    root = t->Instantiate();
    // The panel is parented before it is activated, so that the drag component can find the UIRoot
    // above it when it starts; uiRoot_ is checked below.
    root->transform()->SetParent(uiRoot->transform(), false);
    root->SetActive(true);
    rt.Frames(1);
    panel = root->GetComponent<Pad_LoadResPanel>();
    auto drag = panel->BTLoad->GetComponent<LoadRes_DragAndDrop>();
    ASSERT_TRUE(drag);
    ASSERT_TRUE(drag->uiRoot_);
    auto collider = panel->BTLoad->GetComponent<engine::Collider>();
    ASSERT_TRUE(collider);
    // Drag deltas are scaled by this factor: at 1.5, for example, a delta of (10, -4) moves the
    // icon by (15, -6). Depth stays as it was.
    const float adjust = rootComp->pixelSizeAdjustment();
    const engine::Vector3 before = panel->BTLoad->transform()->localPosition();
    drag->OnDragStart();
    EXPECT_FALSE(collider->enabled());
    drag->OnDrag({10, -4});
    const engine::Vector3 after = panel->BTLoad->transform()->localPosition();
    EXPECT_FLOAT_EQ(after.x, before.x + 10 * adjust);
    EXPECT_FLOAT_EQ(after.y, before.y - 4 * adjust);
    EXPECT_FLOAT_EQ(after.z, before.z);
    drag->OnDragEnd();
    EXPECT_TRUE(collider->enabled());
    engine::DestroyImmediate(engine::Ref<engine::Object>(uiRoot));
    // The panel was destroyed along with its parent, so the reference is cleared to keep TearDown
    // from destroying it again.
    root = {};
}

}  // namespace
