// Opening panels through the UI manager: by message id, from the package and from bundles,
// the panel cache, counted texture loading and the failure paths of a load.
#include <gtest/gtest.h>

#include "resources/DynamicUIObject.h"

#include <fstream>
#include <iterator>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/LoggerHelper.h"
#include "engine/Paths.h"
#include "hotfix/FillSlot.h"
#include "session/GameServices.h"
#include "engine/asset/AssetKind.h"
#include "engine/asset/ImageCodec.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/dump/ScreenDump.h"
#include "uikit/UITexture.h"
#include "engine/object/Objects.h"
#include "ui/FeaturePadCalls.h"
#include "ui/UIToolTipManager.h"
#include "UiTestFixture.h"

namespace {

// A main screen with a skill pad that records what reaches it.
class MainScreenForTest : public PadBase, public SkillPadCalls {
public:
    int GetSKillPosBySkid(int skillid) override { return skillid / 10; }
    int GetNormalAttackID() override { return 1001; }
    int GetSkillIdByPos(int pos) override { return pos * 10; }
    bool IsSkillInCdStateBySkillId(int) override { return true; }
    void InitCDTime(int index, float t) override { calls.push_back("cd " + std::to_string(index) + " " + std::to_string(int(t))); }
    void InitMultistageCDTime(int pos, float) override { calls.push_back("multi " + std::to_string(pos)); }
    void ShowActionCd(int index, float) override { calls.push_back("action " + std::to_string(index)); }
    void ShowAcitonMultistageCd(int index, float) override { calls.push_back("multiaction " + std::to_string(index)); }
    void OpenDelayImg(int index, bool flag) override { calls.push_back("delay " + std::to_string(index) + (flag ? " on" : " off")); }
    void SkilltoBlack(bool isOpen) override { calls.push_back(isOpen ? "black" : "unblack"); }
    std::vector<std::string> calls;
};

// A loader's success callback kept to be called later with nothing loaded.
std::function<void()> Later(DynamicUILoaded ok) {
    return [full = std::move(ok).Take()] {
        if (full) full(0, DynamicUIObject{}, std::string());
    };
}

using OpenUiType = PadConst::OpenUiType;
using Four = MsgFourParam<bool, bool, std::function<void()>, OpenUiType>;
using Three = MsgThreeParam<bool, bool, std::function<void()>>;

class GUIManagerTest : public uitest::UiFixture {
protected:
    static constexpr const char* kTextureSlot =
        "__DynamicUIManager__LoadTexture_String_UITexture_Action_Boolean_Void__Delegate";
    void TearDown() override {
        GameServices::DownLoadErrorFlag = false;
        Tavik::Util::LoggerHelper::Flush();
        UiFixture::TearDown();
        Tavik::Util::LoggerHelper::Newm_logWriter();  // back on the data folder restored above
    }
    // The game log's files of this test's data folder.
    std::string LogFileText() {
        Tavik::Util::LoggerHelper::Flush();
        std::string text;
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(engine::paths::DataFolder() / "log", ec)) {
            std::ifstream in(f.path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), {});
        }
        return text;
    }
    void SendFour(uint16_t id, bool show, bool needback, std::function<void()> act, OpenUiType type) {
        Four* m = Four::Allocate(id, show, needback, std::move(act), type);
        CorvEventFrame::UIBase::SendMsg(*m);
        Four::Release(m);
    }

    // A panel declaring textures for a child texture widget.
    void WriteTexturedPanel(const std::string& name, const std::string& textureNamesJson) {
        WritePanel(name,
                   R"({"TextureNames": )" + textureNamesJson +
                       R"(, "Textures": [{"ref": "Tex", "component": "UITexture"}, {"ref": "Tex", "component": "UITexture"}]})",
                   R"([{"name": "Tex", "components": [{"type": "UITexture"}]}])");
    }
};

TEST_F(GUIManagerTest, SkillPadRelaysNeedTheMainScreen) {
    EXPECT_EQ(ui->GetSKillPosBySkid(50), -1);
    EXPECT_EQ(ui->GetNormalAttackID(), 0);
    EXPECT_FALSE(ui->IsSkillInCdStateBySkillId(50));
    ui->SkilltoBlack(true);  // nothing to reach

    engine::Ref<MainScreenForTest> main = engine::GameObject::Create("Pad_MainGUI")->AddComponent<MainScreenForTest>();
    ui->_MainGUIPanel = main;
    EXPECT_EQ(ui->GetSKillPosBySkid(50), 5);
    EXPECT_EQ(ui->GetNormalAttackID(), 1001);
    EXPECT_TRUE(ui->IsSkillInCdStateBySkillId(50));
    ui->InitSkillPadCdTime(2, 3.0f);
    ui->InitMultistageSkillPadCdTime(3, 1.0f);
    ui->ShowSkillPadActionCD(1, 0.5f);
    ui->ShowSkillMultistagePadActionID(4, 0.5f);
    ui->ShowSkillMult(2, true);
    ui->SkilltoBlack(false);
    EXPECT_EQ(main->calls,
              (std::vector<std::string>{"cd 2 3", "multi 3", "action 1", "multiaction 4", "delay 2 on", "unblack"}));
}

TEST_F(GUIManagerTest, MessageOpensThePanelFromThePackage) {
    WritePanel("Pad_Task");
    int done = 0;
    SendFour(39004, true, true, [&] { ++done; }, OpenUiType::OPENTYPE_HEADMENU);
    PadBase* task = ui->_pad_Task.get();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsShow());
    EXPECT_TRUE(task->IsDone);
    EXPECT_TRUE(task->NeedCallBack);
    EXPECT_EQ(task->OpenType, OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(logo, (std::vector<bool>{true, false}));
    EXPECT_EQ(mainScreen.ids, std::vector<uint16_t>{39118});  // head menu hidden
    ASSERT_EQ(ui->cachePanels().size(), 1u);
    EXPECT_EQ(ui->cachePanels()[0], task->gameObject());
    EXPECT_EQ(task->gameObject()->name(), "Pad_Task");
    EXPECT_NE(engine::ScreenDump::Render().find("Pad_Task"), std::string::npos);

    // A second open reuses the panel and runs the whole chain inside the call.
    engine::Ref<PadBase> first = ui->_pad_Task;
    SendFour(39004, false, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_FALSE(task->IsShow());
    SendFour(39004, true, false, [&] { ++done; }, OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_EQ(ui->_pad_Task, first);
    EXPECT_TRUE(task->IsShow());
    EXPECT_EQ(done, 2);
}

// The UI root hidden and shown again (the capture tool's "关闭UI" then "打开UI") still opens
// panels by message, and only once per message.
TEST_F(GUIManagerTest, TheUiRootHiddenAndShownAgainStillOpensPanelsByMessage) {
    WritePanel("Pad_Task");
    ui->gameObject()->SetActive(false);
    SendFour(39004, true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_EQ(ui->_pad_Task.get(), nullptr) << "a hidden UI root hears nothing";
    ui->gameObject()->SetActive(true);
    int done = 0;
    SendFour(39004, true, false, [&] { ++done; }, OpenUiType::OPENTYPE_DEFAULT);
    ASSERT_NE(ui->_pad_Task.get(), nullptr);
    EXPECT_TRUE(ui->_pad_Task->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds, 1);
}

// The card panel as the card opener meets it: it prepares its equipment page's resources.
class CardPanelForTest : public PadBase, public CardResourceCalls {
public:
    void InitResource() override { ++inits; }
    int inits = 0;
};

// The openers with a step of their own: the end-of-copy panel shown at once while it lives, the
// card panel's preparation on its first load only, the copy guide's debug line, and the silent
// elf prediction.
TEST_F(GUIManagerTest, TheOpenersWithAStepOfTheirOwn) {
    ui->SetCachePanelCount(20);  // hidden panels stay for the next open
    // Elf prediction (first, with nothing shown that it would hide with a sound): opened
    // without the click sound the other loads play.
    WritePanel("Pad_ElfPredict");
    ui->RunOpener("ShowPad_ElfPredict", true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(3);
    ASSERT_TRUE(ui->_pad_ElfPredict);
    EXPECT_TRUE(ui->_pad_ElfPredict->IsShow());
    EXPECT_EQ(sounds, 0);
    ui->_pad_ElfPredict->gameObject()->SetActive(false);
    sounds = 0;

    // End of copy, live: shown inside the call, before its resources are tested, with no sound.
    engine::Ref<PadBase> end = MakePanel("pad_CopyEnd");
    end->IsDone = false;
    ui->_pad_EndCopy = end;
    int done = 0;
    ui->RunOpener("ShowPad_EndCopy", true, true, [&] { ++done; }, OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_TRUE(end->IsShow());
    EXPECT_TRUE(end->NeedCallBack);
    EXPECT_EQ(end->OpenType, OpenUiType::NODE);
    EXPECT_EQ(sounds, 0);
    rt.Frames(3);
    EXPECT_TRUE(end->IsDone);
    EXPECT_EQ(done, 1);

    // Card: the preparation runs with the first resource load, not with a later open.
    engine::Ref<engine::GameObject> cardObject = engine::GameObject::Create("Pad_Card", ui->UIParent);
    cardObject->SetActive(false);
    engine::Ref<CardPanelForTest> card = cardObject->AddComponent<CardPanelForTest>();
    ui->_pad_Card = card;
    ui->RunOpener("ShowPad_Card", true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(3);
    EXPECT_TRUE(card->IsShow());
    EXPECT_EQ(card->inits, 1);
    ui->RunOpener("ShowPad_Card", false, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    ui->RunOpener("ShowPad_Card", true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(3);
    EXPECT_TRUE(card->IsShow());
    EXPECT_EQ(card->inits, 1) << "prepared once, with the first load";

    // Copy guide: its debug line first, then the usual open.
    const int levels = Tavik::Util::LoggerHelper::CurrentLogLevels();
    Tavik::Util::LoggerHelper::SetCurrentLogLevels(levels | int(Tavik::Util::LogLevel::DEBUG));
    WritePanel("Pad_CopyGuide");
    ui->ShowPad_CopyGuide(true, false, {});
    rt.Frames(3);
    Tavik::Util::LoggerHelper::SetCurrentLogLevels(levels);
    ASSERT_TRUE(ui->_pad_CopyGuide);
    EXPECT_TRUE(ui->_pad_CopyGuide->IsShow());
    const std::string log = LogFileText();
    const size_t line = log.find("ShowPadCopyGuide: isshow: True");
    ASSERT_NE(line, std::string::npos) << log;
    EXPECT_NE(log.rfind("[DEBUG]", line), std::string::npos) << log;

}

TEST_F(GUIManagerTest, HidingAPanelNeverLoadedDoesNothing) {
    WritePanel("Pad_Task");
    int done = 0;
    ui->ShowPad_Task(false, false, [&] { ++done; });
    EXPECT_FALSE(ui->_pad_Task);
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(logo.empty());
}

TEST_F(GUIManagerTest, MissingTemplateIsLoggedAndLowersTheIndicator) {
    engine::LogCapture cap;
    int done = 0;
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "Can not Load 'Pad_Pet' from UIPrefabs in Resources !!!!"));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(logo, (std::vector<bool>{true, false}));
}

TEST_F(GUIManagerTest, FormBOpenerOpensWithNode) {
    WritePanel("Pad_Chat");
    Three* m = Three::Allocate(39017, true, true, {});
    CorvEventFrame::UIBase::SendMsg(*m);
    Three::Release(m);
    ASSERT_TRUE(ui->_pad_Chat);
    EXPECT_EQ(ui->_pad_Chat->OpenType, OpenUiType::NODE);
    EXPECT_TRUE(ui->_pad_Chat->IsShow());
}

TEST_F(GUIManagerTest, WrongHolderIsRefused) {
    WritePanel("Pad_Task");
    Three* m = Three::Allocate(39004, true, false, {});
    EXPECT_ANY_THROW(ui->ProcessEvent(*m));
    Three::Release(m);
    EXPECT_FALSE(ui->_pad_Task);
}

TEST_F(GUIManagerTest, CacheBoundDestroysTheOldest) {
    ui->SetCachePanelCount(3);
    EXPECT_TRUE(ui->ChangeCacheMaxCount);
    for (const char* n : {"Pad_Pet", "Pad_Pvp", "Pad_Mount", "Pad_Wing"}) WritePanel(n);
    ui->ShowPad_Pet(true);
    engine::Ref<engine::GameObject> pet = ui->_pad_Pet->gameObject();
    ui->ShowPad_Pvp(true);
    ui->ShowPad_Mount(true);
    ui->ShowPad_Mount(true);  // already cached: no change
    ASSERT_EQ(ui->cachePanels().size(), 3u);
    ui->ShowPad_Wing(true);
    rt.Frames(1);
    EXPECT_FALSE(pet);
    ASSERT_EQ(ui->cachePanels().size(), 3u);
    EXPECT_EQ(ui->cachePanels()[0], ui->_pad_Pvp->gameObject());
    EXPECT_EQ(ui->cachePanels()[2], ui->_pad_Wing->gameObject());
    // The destroyed panel is loaded anew on its next open.
    ui->ShowPad_Pet(true);
    ASSERT_TRUE(ui->_pad_Pet);
    EXPECT_TRUE(ui->_pad_Pet->IsShow());

    ui->SetCachePanelCount(3);
    ui->ClearAllTextureCache();
    EXPECT_FALSE(ui->ChangeCacheMaxCount);
    EXPECT_TRUE(ui->cachePanels().empty());
}

TEST_F(GUIManagerTest, CacheOfZeroEmptiesOnEveryHide) {
    WritePanel("Pad_Pet");
    ui->ShowPad_Pet(true);
    ASSERT_EQ(ui->cachePanels().size(), 1u);
    engine::Ref<engine::GameObject> pet = ui->_pad_Pet->gameObject();
    ui->ShowPad_Pet(false);
    rt.Frames(1);
    EXPECT_FALSE(pet);
    for (const auto& go : ui->cachePanels()) EXPECT_FALSE(go);  // only dead entries, dropped later
}

TEST_F(GUIManagerTest, PanelObjectLookupsByName) {
    WritePanel("Pad_Pet");
    EXPECT_FALSE(ui->GetPanelObj("Pad_Pet"));
    ui->ShowPad_Pet(true);
    EXPECT_EQ(ui->GetPanelObj("Pad_Pet"), ui->_pad_Pet->gameObject());
    EXPECT_FALSE(ui->GetPanelObj("pad_pet"));
    ui->_pad_Pet->IsDone = false;  // still loading its resources
    EXPECT_FALSE(ui->GetPanelObj("Pad_Pet"));

    WritePanel("Pad_Glove");
    ui->ShowPad_Glove(true, false);
    EXPECT_TRUE(ui->GetPanelIsShowByName("PAD_GLOVE"));
    EXPECT_FALSE(ui->GetPanelIsShowByName("Pad_Pet"));  // not in the name table

    // The tips layer, where guide steps point at tips, is always answered while it exists.
    EXPECT_FALSE(ui->GetPanelObj("ToolTipsManager"));
    engine::Ref<engine::GameObject> layer = engine::GameObject::Create("ToolTipsManager");
    layer->SetActive(false);
    engine::Ref<UIToolTipManager> tips = layer->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    EXPECT_EQ(ui->GetPanelObj("ToolTipsManager"), layer) << "hidden, and never loaded by an opener";
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(layer);
}

TEST_F(GUIManagerTest, MessageOpensThePanelFromABundle) {
    PadHost::disableDynamicLoadAtlas = false;
    const std::string json = uitest::PanelJson("Pad_Task");
    WritePanelBundle("pad_task", json);
    int done = 0;
    SendFour(39004, true, false, [&] { ++done; }, OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_FALSE(ui->_pad_Task);
    {
        engine::LogCapture cap;
        SendFour(39004, true, false, [&] { done += 10; }, OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Warning, "OpenPad pad_task, padBase is loading"));
    }
    for (int i = 0; i < 10 && !ui->_pad_Task; ++i) rt.Frames(1);
    ASSERT_TRUE(ui->_pad_Task);
    EXPECT_EQ(ui->_pad_Task->gameObject()->name(), "Pad_Task");
    EXPECT_TRUE(ui->_pad_Task->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds, 2);                                    // one click per request
    EXPECT_EQ(logo, (std::vector<bool>{true, true, false}));  // raised per request, lowered once loaded
    EXPECT_EQ(mainScreen.ids, std::vector<uint16_t>{39121});
    EXPECT_EQ(ui->cachePanels().size(), 1u);
    EXPECT_NE(engine::ScreenDump::Render().find("Pad_Task"), std::string::npos);
}

// A texture that fails to load is left out: the panel opens without it, its opener goes on and
// the error names what is missing.
TEST_F(GUIManagerTest, AFailedTextureIsLeftOutAndThePanelOpensWithoutIt) {
    WriteTexturedPanel("Pad_Pet", R"(["missing_tex"])");
    engine::LogCapture cap;
    int done = 0;
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    ASSERT_TRUE(ui->_pad_Pet);
    EXPECT_TRUE(ui->_pad_Pet->isLoading);
    rt.Frames(3);
    EXPECT_FALSE(ui->_pad_Pet->isLoading);
    EXPECT_TRUE(ui->_pad_Pet->IsDone);
    EXPECT_TRUE(ui->_pad_Pet->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(logo, (std::vector<bool>{true, false}));
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "OnDynamicUILoadFail  Error uiName = missing_tex"));
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error,
                               "Panel Pad_Pet opens without resources that failed to load: missing_tex"));
    // Shown again, it is already loaded: the opener runs at once.
    ui->ShowPad_Pet(false, false);
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    EXPECT_TRUE(ui->_pad_Pet->IsShow());
    EXPECT_EQ(done, 2);
}

// A request arriving while an earlier one prepares the panel is dropped with an error naming its
// caller; its flags are written, and the earlier show runs when the load ends.
TEST_F(GUIManagerTest, AHideWhileLoadingIsDroppedAndTheEarlierShowRuns) {
    WriteTexture("tex_a");
    WriteTexturedPanel("Pad_Pet", R"(["tex_a"])");
    Tavik::Util::LoggerHelper::Newm_logWriter();  // into this test's data folder
    int done = 0, hideDone = 0;
    ui->ShowPad_Pet(true, true, [&] { ++done; }, OpenUiType::OPENTYPE_HEADMENU);
    ASSERT_TRUE(ui->_pad_Pet->isLoading);
    ui->ShowPad_Pet(false, false, [&] { ++hideDone; });  // through the opener, as the close control does
    EXPECT_FALSE(ui->_pad_Pet->NeedCallBack) << "the later request's flags are written";
    EXPECT_EQ(ui->_pad_Pet->OpenType, OpenUiType::OPENTYPE_DEFAULT);
    rt.Frames(3);
    EXPECT_TRUE(ui->_pad_Pet->IsDone);
    EXPECT_TRUE(ui->_pad_Pet->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hideDone, 0);
    const std::string log = LogFileText();
    // The panel by its text form: its object's name and its class.
    const size_t at = log.find("[ERROR]: LoadResource when pad is Loading,Return!:Pad_Pet (PadBase)\n");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.compare(log.find('\n', at) + 1, 5, "  at "), 0) << "the call stack follows: " << log;
}

// A load that never answers waits until a background download fails; each failure lets one
// waiting panel finish with what it has and is then cleared.
TEST_F(GUIManagerTest, AFailedDownloadEndsOneWaitingLoadAFrameLater) {
    WriteTexturedPanel("Pad_Pet", R"(["never_a"])");
    WriteTexturedPanel("Pad_Pvp", R"(["never_b"])");
    std::vector<std::string> asked;
    std::vector<std::function<void()>> kept;  // the loader's callbacks, never called
    ASSERT_TRUE((hotfix::FillSlot<void(void*, std::string, engine::Ref<UITexture>, DynamicUILoaded, bool,
                                       std::function<void()>)>(
        kTextureSlot, [&](void*, std::string name, engine::Ref<UITexture>, DynamicUILoaded ok, bool,
                          std::function<void()> failed) {
            asked.push_back(name);
            kept.push_back(Later(std::move(ok))), kept.push_back(failed);
        })));
    int petDone = 0, pvpDone = 0;
    ui->ShowPad_Pet(true, false, [&] { ++petDone; });
    rt.Frames(3);
    ui->ShowPad_Pvp(true, false, [&] { ++pvpDone; });
    rt.Frames(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"never_a", "never_b"}));
    ASSERT_TRUE(ui->_pad_Pet && ui->_pad_Pvp);
    EXPECT_TRUE(ui->_pad_Pet->isLoading && ui->_pad_Pvp->isLoading);
    GameServices::DownLoadErrorFlag = true;
    rt.Frames(1);
    EXPECT_FALSE(GameServices::DownLoadErrorFlag) << "taken by the panel it ended";
    EXPECT_EQ(petDone + pvpDone, 1);
    EXPECT_NE(ui->_pad_Pet->isLoading, ui->_pad_Pvp->isLoading) << "the other one keeps waiting";
    rt.Frames(3);
    EXPECT_EQ(petDone + pvpDone, 1);
    GameServices::DownLoadErrorFlag = true;
    rt.Frames(1);
    EXPECT_EQ(petDone, 1);
    EXPECT_EQ(pvpDone, 1);
    ASSERT_TRUE(ui->_pad_Pvp);
    EXPECT_TRUE(ui->_pad_Pvp->IsDone);
    EXPECT_TRUE(ui->_pad_Pvp->IsShow());
    hotfix::FillSlot(kTextureSlot, std::function<void(void*, std::string, engine::Ref<UITexture>, DynamicUILoaded,
                                                      bool, std::function<void()>)>{});
}

// A panel destroyed while its resources still load ends its opener's chain a frame later: the
// follow-up runs, the show finds no panel, the dead panel stays out of the cache and the loading
// indicator comes down.
TEST_F(GUIManagerTest, APanelDestroyedWhileLoadingStillEndsItsOpenersChain) {
    WriteTexturedPanel("Pad_Pet", R"(["never_a"])");
    ui->SetCachePanelCount(10);
    std::vector<std::function<void()>> kept;  // the loader's callbacks, never called
    ASSERT_TRUE((hotfix::FillSlot<void(void*, std::string, engine::Ref<UITexture>, DynamicUILoaded, bool,
                                       std::function<void()>)>(
        kTextureSlot, [&](void*, std::string, engine::Ref<UITexture>, DynamicUILoaded ok, bool,
                          std::function<void()> failed) { kept.push_back(Later(std::move(ok))), kept.push_back(failed); })));
    int done = 0;
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    rt.Frames(3);
    ASSERT_TRUE(ui->_pad_Pet && ui->_pad_Pet->isLoading);
    ASSERT_EQ(kept.size(), 2u);
    engine::Ref<engine::GameObject> pet = ui->_pad_Pet->gameObject();
    logo.clear();
    engine::Destroy(engine::Ref<engine::Object>(pet));
    EXPECT_EQ(done, 0) << "the panel still lives in its own frame";
    rt.Frames(2);
    EXPECT_FALSE(pet);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(logo, std::vector<bool>{false});
    EXPECT_TRUE(ui->cachePanels().empty());
    for (auto& late : kept) late();  // a loader answering after all reaches nothing
    rt.Frames(2);
    EXPECT_EQ(done, 1);
    hotfix::FillSlot(kTextureSlot, std::function<void(void*, std::string, engine::Ref<UITexture>, DynamicUILoaded,
                                                      bool, std::function<void()>)>{});
}

// A panel's template names objects for lookups by name; the table is the panel base's.
TEST_F(GUIManagerTest, APanelTemplatesNamedObjectsReachThePanelBase) {
    WritePanel("Pad_Pet", R"({"corvaneObjects": {"keys": ["tip", "icon"], "values": [{"ref": "Tip"}, {"ref": "Tip/Icon"}]}})",
               R"([{"name": "Tip", "components": [{"type": "UITexture"}], "children": [{"name": "Icon"}]}])");
    ui->ShowPad_Pet(true);
    rt.Frames(3);
    ASSERT_TRUE(ui->_pad_Pet);
    engine::Ref<engine::Transform> tip = ui->_pad_Pet->transform()->Find("Tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(ui->_pad_Pet->corvaneObjects.Get("tip").get(), static_cast<engine::Object*>(tip->gameObject().get()));
    EXPECT_EQ(ui->_pad_Pet->corvaneObjects.Get("icon").get(),
              static_cast<engine::Object*>(tip->Find("Icon")->gameObject().get()));
}

TEST_F(GUIManagerTest, TexturesAreCountedAndReleasedWithThePanel) {
    WriteTexture("tex_a");
    WriteTexturedPanel("Pad_Pet", R"(["tex_a", "tex_a"])");
    ui->ShowPad_Pet(true);
    rt.Frames(3);
    ASSERT_TRUE(ui->_pad_Pet->IsShow());
    EXPECT_EQ(ui->_pad_Pet->_unloadtextureNamesFormPrefab.at("tex_a"), 2);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 2);
    engine::Ref<UITexture> tex = ui->_pad_Pet->Textures[0];
    EXPECT_TRUE(tex->mainTexture());
    engine::DestroyImmediate(engine::Ref<engine::Object>(ui->_pad_Pet->gameObject()));
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 0);
}

// An opener with a tab or page passes its number on as given, a negative one too; an opener
// without one shows the panel plainly.
TEST_F(GUIManagerTest, ATypedOpenerPassesEvenANegativeTabOn) {
    constexpr const char* kTypedSlot = "__PadBase__ShowPad_Boolean_Int32_Void__Delegate";
    std::vector<int> typed;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, bool, int)>(kTypedSlot, [&](void*, bool, int type) { typed.push_back(type); })));
    WritePanel("Pad_Prestige");
    WritePanel("Pad_Task");
    ui->ShowPad_Presige(true, -1);
    rt.Frames(3);
    ui->ShowPad_Task(true, false);
    rt.Frames(3);
    hotfix::FillSlot(kTypedSlot, std::function<void(void*, bool, int)>{});
    EXPECT_EQ(typed, (std::vector<int>{-1})) << "the prestige tab as given; the task panel has none";
}

// The panels the manager's static properties give: what the opener stored, as a fix of the
// getter says otherwise, and what the setter writes.
TEST_F(GUIManagerTest, TheSocialAndMallPropertiesGiveTheStoredPanelAndAFixCanReplaceThem) {
    using Get = engine::Ref<PadBase> (*)();
    using Set = void (*)(engine::Ref<PadBase>);
    struct Row {
        const char* opener;
        const char* templ;
        Get get;
        Set set;
        engine::Ref<PadBase> GUIManager::*field;
        const char* getSlot;
        bool openerReadsTheProperty;
    };
    const Row rows[] = {
        {"ShowPad_SocialInfo", "Pad_SocialInfo", &GUIManager::_Pad_SocialInfo, &GUIManager::set__Pad_SocialInfo,
         &GUIManager::m_Pad_SocialInfo, "__GUIManager__get__Pad_SocialInfo_PadBase__Delegate", true},
        {"ShowPad_ShopMall", "Pad_ShoppingMall", &GUIManager::pad_ShopMall, &GUIManager::set_pad_ShopMall,
         &GUIManager::_pad_ShopMall, "__GUIManager__get_pad_ShopMall_PadBase__Delegate", false},
        {"ShowPad_ScreenCapture", "Pad_Photograph", &GUIManager::pad_Photograph, &GUIManager::set_pad_Photograph,
         &GUIManager::_pad_Photograph, "__GUIManager__get_pad_Photograph_PadBase__Delegate", true},
        {"ShowPad_LogiGift", "Pad_LoginGift", &GUIManager::pad_LoginGift, &GUIManager::set_pad_LoginGift,
         &GUIManager::_pad_LoginGift, "__GUIManager__get_pad_LoginGift_PadBase__Delegate", true},
    };
    ui->SetCachePanelCount(20);  // a panel the next opener hides stays
    engine::Ref<PadBase> other = MakePanel("Pad_Other");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.opener);
        EXPECT_FALSE(r.get()) << "none before the panel is loaded";
        WritePanel(r.templ);
        ui->RunOpener(r.opener, true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        const engine::Ref<PadBase> loaded = (*ui).*r.field;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(r.get(), loaded);

        ASSERT_TRUE((hotfix::FillSlot<engine::Ref<PadBase>(void*)>(r.getSlot, [other](void*) { return other; })));
        EXPECT_EQ(r.get(), other) << "a fix of the getter answers for it";
        if (r.openerReadsTheProperty) {
            // The opener sees the fix: it shows the panel the getter gives.
            other->gameObject()->SetActive(false);
            ui->RunOpener(r.opener, true, false, {}, OpenUiType::OPENTYPE_DEFAULT);
            rt.Frames(2);
            EXPECT_TRUE(other->IsShow());
            EXPECT_EQ((*ui).*r.field, other) << "and stores it";
            other->gameObject()->SetActive(false);
            r.set(loaded);
        }
        hotfix::FillSlot(r.getSlot, std::function<engine::Ref<PadBase>(void*)>{});
        EXPECT_EQ(r.get(), loaded);

        r.set(other);
        EXPECT_EQ((*ui).*r.field, other) << "the setter writes the instance's field";
        EXPECT_EQ(r.get(), other);
        r.set(loaded);
    }
}

}  // namespace
