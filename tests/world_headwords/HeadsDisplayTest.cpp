// The head display panel built from the map scene's own template, on the virtual clock: the
// parts each plate kind binds, lending and releasing, the position pass, the colour rules, the
// timed marks, the anger mark and the mini map's scales and icon pools.
#include <gtest/gtest.h>

#include "../common/GameLogFile.h"
#include "protocol/proto/player.pb.h"

#include "ui/PadDataManager.h"

#include "features/marry/MarryData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "engine/Paths.h"
#include "common/UtilityTools.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "uikit/UISprite.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/template/Template.h"
#include "world/player/PlayController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/effects/headwords/HeadDisplayOwners.h"
#include "features/role/RoleInfo.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "features/mainui/UIFollowTarget.h"
#include "uikit/UICamera.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/effects/headwords/HeadsLinks.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/CacheModelInfo.h"
#include "world/objects/NpcManager.h"
#include "world/entity/controller/BaseController.h"
#include "uikit/UIGrid.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace {

using Tavik::Util::FrameTimerHeap;
using G = GeneralHeadInfoGroup;
using GO = engine::Ref<engine::GameObject>;

struct Owner : IHeadDisplay {
    uint32_t guid = 1;
    // -1 means no plate is held; both indexes start that way.
    int index = -1, speak = -1;
    eObjectType type = eObjectType::RemoteCharacter;
    std::string name = "who";
    eMonsterType mt = eMonsterType::None;
    AllianceType at = AllianceType::None;
    uint32_t GUID_HeadDisplay() const override { return guid; }
    int mHeadInfoIndex_HeadDisplay() const override { return index; }
    int mHeadSpeakIndex_HeadDisplay() const override { return speak; }
    // The panel writes back to the owner through this setter: when a speech bubble runs out, the
    // index returns to -1, which the timed marks test reads from speak.
    void SetmHeadSpeakIndex_HeadDisplay(int v) override { speak = v; }
    eObjectType ObType_HeadDisplay() const override { return type; }
    std::string Name_HeadDisplay() const override { return name; }
    eMonsterType MonsterType_HeadDisplay() const override { return mt; }
    AllianceType AllianceType_HeadDisplay() const override { return at; }
    std::string FighterID_HeadDisplay() const override { return "f" + std::to_string(guid); }
    bool IsCompInitialed_get_HeadDisplay() const override { return true; }
    engine::Vector3 Position_HeadDisplay() const override { return {}; }
};

using config_test::Fill;

// Reads the map scene under CORV_SOURCE_DIR, or under the working directory when the variable is
// not set, and cuts the head panel out of it. Null means that the scene has no root of that name.
// A file that cannot be opened leaves the text empty, and the JSON parser throws on that.
std::shared_ptr<const engine::Template> PanelTemplate() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    // The scene holds a list of roots, while the template is parsed from a document with a single
    // "root", so the matching entry is wrapped again before parsing.
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_HeadsDisplay") return engine::Template::Parse(nlohmann::json{{"root", r}}.dump(), "heads");
    return nullptr;
}

using GameLog = test_support::GameLogFile;

// Gives each test a fresh panel, camera and role on a virtual clock. Much of what SetUp touches is
// process-wide static state, so a hook, table or pointer set here or in a test has to be cleared
// again before the next test runs.
class HeadsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is swapped before anything else is created, so the panel and its timers live
        // on virtual time from the start. The former clock is kept for TearDown.
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        role.name = "me";
        // Points at a member of the fixture, so it must be cleared before the fixture is
        // destroyed. Tests change the main player by writing to role.
        PlayerManager::characterInfo = &role;
        auto camGo = engine::GameObject::Create("cam");
        cam = camGo->AddComponent<engine::Camera>();
        // The camera stands at z = -10 and looks towards larger z. The tests rely on this: an
        // anchor at z = 5 is in front of it, one at z = -20 behind it.
        camGo->transform()->SetPosition({0, 0, -10});
        PlayerManagerHooks::MainCamera = [this] { return cam; };
        PlayerManager::EnsureInstance();
        // Text hints resolve to their own key in brackets, so an expected label such as
        // "[FratName]" tells which colour entry was chosen without depending on real colour
        // values.
        common::GameTexts::SetTextHint([](std::string_view k) { return std::optional<std::string>("[" + std::string(k) + "]"); });
        // The two red name limits used by the name colour test: 10 and 100. Other keys have no
        // text.
        common::GameTexts::SetGeneral([](std::string_view k) -> std::optional<std::string> {
            if (k == "RedName_0") return "10";
            if (k == "RedName_1") return "100";
            return std::nullopt;
        });
        // A fatal failure here makes gtest skip the test body, so the tests can use hd without
        // checking it. TearDown still runs.
        auto t = PanelTemplate();
        ASSERT_TRUE(t);
        panelGo = t->Instantiate();
        // The instance comes into being with the panel, so it can be fetched only after the
        // template is instantiated.
        hd = HeadsDisplay::Instance();
        ASSERT_NE(hd, nullptr);
    }
    // Hooks are cleared before the runtime is reset, so objects torn down there cannot call a
    // lambda that captured this fixture. The real clock comes back last, after the timers and
    // objects that ran on the virtual one are gone.
    void TearDown() override {
        HeadsDisplay::MainPlayerReady = nullptr;
        HeadsDisplay::MainPlayerTarget = nullptr;
        HeadsDisplay::OwnServerName = nullptr;
        FighterRegistryHooks::IsInCrossServer = nullptr;
        PlayerManagerHooks::MainCamera = nullptr;
        // The tables belong to unique_ptrs local to the test bodies and are already freed at this
        // point, so the static pointers must not be carried into the next test.
        LoadConfigManager::SceneMonsterContainer = nullptr;
        LoadConfigManager::MapContainer = nullptr;
        common::GameTexts::SetTextHint(nullptr);
        common::GameTexts::SetGeneral(nullptr);
        FrameTimerHeap::Reset();
        engine::Runtime::Reset(false);
        PlayerManager::characterInfo = nullptr;
        engine::SetClock(prev_);
    }
    GO Anchor(engine::Vector3 p) {
        GO g = engine::GameObject::Create("anchor");
        g->transform()->SetPosition(p);
        return g;
    }
    // Lends a player plate with default title data. The result is the plate's index in mHeadInfos,
    // or -1 when none is free.
    int Lend(GO anchor, eObjectType t = eObjectType::RemoteCharacter) {
        HeadTitleInfo info;
        return hd->SetHeadInfo(anchor, t, info);
    }
    // Reads the flag set by the position pass, not the active state of the plate's object. Frames
    // must have run since the last change for it to be up to date.
    bool NameShown(HeadTexInfo& p) const { return p.isShow; }
    // Moves time in steps of 100 ms and ticks the timers after each one, so a chain of timers
    // fires in order. Division drops the remainder: 1950 would advance 1900 ms. No frames run
    // here, so the position pass does not happen.
    void AdvanceMs(int ms) {
        for (int i = 0; i < ms / 100; ++i) {
            clock_->AdvanceReal(0.1);
            FrameTimerHeap::Tick();
        }
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    RoleInfo role;
    engine::Ref<engine::Camera> cam;
    GO panelGo;
    // Not owned: it is valid while panelGo stands. A test that destroys the panel must not use it
    // afterwards.
    HeadsDisplay* hd = nullptr;
    // The main player with a model and its name anchor, its model just loaded (its plate lent).
    static BaseController* MainPlayerWithModel(GO& body) {
        body = engine::GameObject::Create("me");
        // The caller gets a plain pointer to the component and must keep body alive for as long as
        // it uses it.
        BaseController* me = body->AddComponent<BaseController>().get();
        me->MainObject = body;
        me->CacheTrans = body->transform();
        me->ObType = eObjectType::MajorCharacter;
        GO model = engine::GameObject::Create("model", body->transform());
        me->cacheModelInfo = model->AddComponent<CacheModelInfo>();
        me->cacheModelInfo->nameTrans = engine::GameObject::Create("name", model->transform())->transform();
        // Must come last: the plate is hung on nameTrans, and the text is taken from the role as
        // it stands at this moment. Tests that change the role do so before calling this helper.
        HeadDisplayOwners::OnModelLoaded(*me);
        return me;
    }
};

TEST_F(HeadsDisplayTest, EveryPlateKindBindsItsPartsFromTheTemplate) {
    ASSERT_EQ(hd->mHeadInfos.size(), 35u);
    HeadTexInfo& p = *hd->mHeadInfos[0];
    EXPECT_EQ(p.gameObject()->name(), "headtext 0");
    EXPECT_EQ(p.SaveName(), "headtext 0");
    // Each reference converts to true when the binding found its object in the template. A part
    // renamed or removed in the scene file shows up here as an empty reference.
    for (bool bound : {bool(p.mSubHeadNamInfoObj), bool(p.mLabelName), bool(p.mLabelPrestige), bool(p.mLabelSchool),
                       bool(p.mLabelWuxun), bool(p.titlesParent), bool(p.titlesLabParent), bool(p.TextInfoGrid),
                       bool(p.mForceIcon), bool(p.mVipIcon), bool(p.mVipLevel), bool(p.emoticon), bool(p.yap),
                       bool(p.ComboFail), bool(p.ComboFailLable), bool(p.comboFinish), bool(p.mSkillSpeak),
                       bool(p.mSkillLableSpeak), bool(p.BuffIcon), bool(p.BuffLab)})
        EXPECT_TRUE(bound);
    EXPECT_EQ(p.titles.size(), 2u);
    EXPECT_EQ(p.title_labs.size(), 2u);
    // The first ten plates start active and the rest inactive, so the border lies between index 9
    // and index 10.
    EXPECT_TRUE(hd->mHeadInfos[9]->gameObject()->activeSelf());
    EXPECT_FALSE(hd->mHeadInfos[10]->gameObject()->activeSelf());
    // One row per plate group, with the optional parts its template is expected to carry. The name
    // label is not listed because all the groups tested have it.
    struct Case {
        int group;
        bool prestige, wuxun, npcTitle, speak, anger;
    };
    for (const Case& c : {Case{G::normal, true, false, false, false, false}, Case{G::bossgrave, true, true, false, false, false},
                          Case{G::npc, true, false, true, false, false}, Case{G::generalSpeak, false, false, false, true, false},
                          Case{G::collectedMonster, false, false, false, false, true}}) {
        HeadTexInfo* g = hd->GetGeneralHeadinfo(c.group, 0);
        ASSERT_NE(g, nullptr) << c.group;
        EXPECT_EQ(g->gameObject()->name(), std::string("general ") + G::GroupTypeName(c.group) + " 0");
        EXPECT_TRUE(g->mLabelName) << c.group;
        EXPECT_EQ(bool(g->mLabelPrestige), c.prestige) << c.group;
        EXPECT_EQ(bool(g->mLabelWuxun), c.wuxun) << c.group;
        EXPECT_EQ(bool(g->npcTitle_labs), c.npcTitle) << c.group;
        // Speech needs three parts together. For a speaking group all three must be bound; for the
        // others it is enough that one of them is missing.
        EXPECT_EQ(bool(g->mLableSpeak) && bool(g->SpriteSpeakObj) && bool(g->mSkillLableSpeak), c.speak) << c.group;
        EXPECT_EQ(bool(g->monsterAnger) && bool(g->monsterAngerValue), c.anger) << c.group;
    }
    // The plate over the main player's target is a single object outside the groups, and its
    // object name ends with a space.
    ASSERT_TRUE(hd->monsterHeadInfo);
    EXPECT_EQ(hd->monsterHeadInfo->gameObject()->name(), "monsterHeadText ");
    EXPECT_TRUE(hd->monsterHeadInfo->mLabelName && hd->monsterHeadInfo->monsterAnger);
}

// Only-name mode switches the title row's own parts; the title sprites and labels in the grids
// keep showing, and a plate without titles never touches them.
TEST_F(HeadsDisplayTest, OnlyNameModeSwitchesTheTitleRowPartsNotTheTitleGrids) {
    HeadTexInfo& p = *hd->mHeadInfos[0];
    ASSERT_TRUE(p.HasTitle) << "the player plate's template";
    ASSERT_TRUE(p.titlesParent && p.titlesLabParent);
    ASSERT_EQ(p.titles.size(), 2u);
    ASSERT_EQ(p.title_labs.size(), 2u);
    p.titlesParent->gameObject()->SetActive(true);
    p.titlesLabParent->gameObject()->SetActive(true);
    // The title row's parts are pointed at the first entry of each list. The second entries stay
    // outside the row and serve as a control: they must keep showing whatever the mode does.
    p.mTitleIcons = p.title_labs[0];
    p.mTitleIconsSpr = p.titles[0];
    for (auto* part : {p.title_labs[0]->gameObject().get(), p.titles[0]->gameObject().get(),
                       p.title_labs[1]->gameObject().get(), p.titles[1]->gameObject().get()})
        part->SetActive(true);
    // The order of the cases matters, as they share one plate. The first hides the parts, the
    // second shows them again, and the third relies on that: without a title, only-name mode must
    // leave them as they are, which is shown.
    const struct {
        bool hasTitle, onlyName, partsShown;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        p.HasTitle = c.hasTitle;
        p.HeadInfoShowModeChange(c.onlyName);
        // The mode is recorded even on a plate without a title, where it switches nothing.
        EXPECT_EQ(p.OnlyNameMode, c.onlyName);
        EXPECT_EQ(p.mTitleIcons->gameObject()->activeSelf(), c.partsShown) << c.hasTitle << c.onlyName;
        EXPECT_EQ(p.mTitleIconsSpr->gameObject()->activeSelf(), c.partsShown) << c.hasTitle << c.onlyName;
        EXPECT_TRUE(p.titlesParent->gameObject()->activeSelf()) << c.hasTitle << c.onlyName;
        EXPECT_TRUE(p.titlesLabParent->gameObject()->activeSelf()) << c.hasTitle << c.onlyName;
        EXPECT_TRUE(p.titles[1]->gameObject()->activeSelf()) << c.hasTitle << c.onlyName;
        EXPECT_TRUE(p.title_labs[1]->gameObject()->activeSelf()) << c.hasTitle << c.onlyName;
    }
}

TEST_F(HeadsDisplayTest, PlayerPlatesLendTheLowestFreeIndexUpToThirtyFive) {
    std::vector<GO> anchors;
    for (int i = 0; i < 5; ++i) anchors.push_back(Anchor({}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Lend(anchors[size_t(i)]), i);
    // With 0 to 4 lent, giving back 3 makes it the lowest free index, so the next loan gets 3 and
    // not 5.
    hd->RemoveHeadInfo(3);
    // Releasing a plate writes the neutral text "name" back, so the last owner's name does not
    // stay on a free plate.
    EXPECT_EQ(hd->mHeadInfos[3]->mLabelName->text(), "name");
    EXPECT_EQ(Lend(anchors[3]), 3);
    for (int i = 5; i < 35; ++i) EXPECT_EQ(Lend(Anchor({})), i);
    const GameLog gameLog;
    // All 35 plates are lent at this point, so one more request is refused with -1 instead of
    // taking a plate from another owner.
    EXPECT_EQ(Lend(Anchor({})), -1);
    // A missing owner is refused with -1 as well, but under its own log message, so the two
    // failures can be told apart.
    EXPECT_EQ(hd->AddHeadInfo({}, eObjectType::RemoteCharacter, HeadTitleInfo{}), -1);
    // Pool exhaustion is an info line of the game log, with the caller's place.
    const std::string text = gameLog.Text();
    EXPECT_NE(text.find(" [INFO]: HeadsDisplay.FindEmptyHeadInfo(): add remotePlayer or selft name error :Beyond "
                        "mHeadInfos length "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" [INFO]: HeadsDisplay.AddHeadInfo(): add remotePlayer or selft name error : owner is null"),
              std::string::npos)
        << text;
    // The map change deactivates free plates past the first ten, never lent ones.
    hd->RemoveHeadInfo(20);
    hd->RemoveHeadInfo(4);
    hd->CloseNeedlessHeadinfos();
    EXPECT_FALSE(hd->mHeadInfos[20]->gameObject()->activeSelf());
    EXPECT_TRUE(hd->mHeadInfos[21]->gameObject()->activeSelf());
    EXPECT_TRUE(hd->mHeadInfos[4]->gameObject()->activeSelf());
}

TEST_F(HeadsDisplayTest, GeneralGroupsFallBackAndReleaseByIndex) {
    // An unknown group number yields the first group, not null, so a caller may use the result
    // without a check.
    EXPECT_EQ(hd->FindHeadinfoGroup(42), &hd->headInfoGroups.front());
    GO a = Anchor({});
    const std::string colour = "[ff0000]";
    const int i = hd->AddHeadInfo_general(a, eObjectType::Npc, "Ann", &colour, G::npc, 0, nullptr);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(hd->GetGeneralHeadinfo(G::npc, i)->mLabelName->text(), "[ff0000]Ann");
    // Releasing returns -1 whether or not there was something to release, so a caller can assign
    // the result straight to its stored index. An index of -1 leaves the group's list alone: it
    // still holds one entry.
    EXPECT_EQ(hd->RemoveHeadInfo_general(-1, G::npc), -1);
    EXPECT_EQ(hd->FindHeadinfoGroup(G::npc)->indexList.size(), 1u);
    EXPECT_EQ(hd->RemoveHeadInfo_general(i, G::npc), -1);
    EXPECT_TRUE(hd->FindHeadinfoGroup(G::npc)->indexList.empty());
    // A recolour keeps the text after the first colour code.
    hd->AddHeadInfo_general(a, eObjectType::Npc, "Bo[-]", &colour, G::npc, 0, nullptr);
    // The label reads "[ff0000]Bo[-]" before this call. Everything up to the first closing bracket
    // is exchanged, and the closing "[-]" after the name must survive, or the colour would run on.
    hd->SetHeadNameColor(0, "[00ff00]", G::npc);
    EXPECT_EQ(hd->GetGeneralHeadinfo(G::npc, 0)->mLabelName->text(), "[00ff00]Bo[-]");
}

// A partner's plate carries its name in its alliance colour; a summon's plate shows only once it
// has a name; leaving gives the plate back.
TEST_F(HeadsDisplayTest, PartnersAndNamedSummonsGetANamePlateWhenTheirModelIsBuilt) {
    struct Case {
        const char* what;
        eObjectType type;
        const char* name;
        bool plate;
        // The plate records another type than its owner has: a partner's plate is marked Summon
        // and a summon's plate Elf. Code that reads objectType from a plate must not expect the
        // owner's ObType there.
        eObjectType plateType;
    } cases[] = {
        {"a partner", eObjectType::Partner, "阿青的伙伴", true, eObjectType::Summon},
        {"a named summon", eObjectType::Summon, "阿青的宝宝", true, eObjectType::Elf},
        {"a summon without a name", eObjectType::Summon, "", false, eObjectType::None},
    };
    for (const Case& c : cases) {
        auto go = engine::GameObject::Create("follower");
        engine::Ref<BaseController> bc = go->AddComponent<BaseController>();
        bc->ObType = c.type;
        bc->CacheTrans = go->transform();
        // Creates the components; components->attr is used a few lines below, so this cannot be
        // moved down.
        bc->InitComponents();
        BaseAttrInfo attr;
        attr.name = c.name;
        // The attributes are a local of this loop pass. The pointer is cleared again before the
        // follower is destroyed, so nothing reads them after their scope ends.
        bc->components->attr->mBaseAttrib = &attr;
        auto info = go->AddComponent<CacheModelInfo>();
        bc->cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
        info->nameTrans = engine::GameObject::Create("name", go->transform())->transform();
        HeadDisplayOwners::OnModelLoaded(*bc);
        // A summon with an empty name is not an error: no plate is taken and the index stays at
        // -1.
        if (!c.plate) {
            EXPECT_EQ(bc->mHeadInfoIndex, -1) << c.what;
        } else {
            ASSERT_GE(bc->mHeadInfoIndex, 0) << c.what;
            HeadTexInfo* plate = hd->GetGeneralHeadinfo(G::normal, bc->mHeadInfoIndex);
            ASSERT_NE(plate, nullptr) << c.what;
            // The label holds colour codes around the name, so the name is searched for and not
            // compared with the whole text.
            EXPECT_NE(plate->mLabelName->text().find(c.name), std::string::npos) << c.what;
            EXPECT_EQ(plate->objectType, c.plateType) << c.what;
            HeadDisplayOwners::OnLeave(*bc);
            EXPECT_EQ(bc->mHeadInfoIndex, -1) << c.what;
        }
        bc->components->attr->mBaseAttrib = nullptr;
        engine::DestroyImmediate(go);
    }
}

TEST_F(HeadsDisplayTest, ThePositionPassReleasesPlatesOfGoneOwnersAndHidesThoseBehindTheCamera) {
    // The destroyed anchor stands at the same point as the visible one, so a released plate can be
    // explained only by the owner being gone, not by its position.
    GO front = Anchor({0, 0, 5}), back = Anchor({0, 0, -20}), gone = Anchor({0, 0, 5});
    const int pf = Lend(front), pb = Lend(back);
    const int g = hd->AddHeadInfo_general(gone, eObjectType::Monster, "x", nullptr, G::normal, 0, nullptr);
    engine::Destroy(engine::Ref<engine::Object>(gone));
    Owner target;
    target.type = eObjectType::Monster;
    // The hook below captures nothing and reaches the anchor and the target through statics. The
    // anchor is emptied at the end of the test so that the static does not hold an object past the
    // runtime reset.
    static GO monsterAnchor;
    monsterAnchor = Anchor({0, 0, -20});
    HeadsDisplay::MainPlayerReady = [] { return true; };
    static Owner* t = &target;
    // The hook has two results: it returns the target and hands out the target's anchor through
    // the pointer. The monster plate needs both.
    HeadsDisplay::MainPlayerTarget = [](engine::Ref<engine::Transform>* a) -> IHeadDisplay* {
        *a = monsterAnchor->transform();
        return t;
    };
    // The position pass runs inside the frames. An owner behind the camera keeps its plate and
    // merely has it hidden; a destroyed owner loses it, with mOwner emptied and the index taken
    // off the group's list.
    engine::Runtime::RunFrames(2, 0.03f);
    EXPECT_TRUE(NameShown(*hd->mHeadInfos[size_t(pf)]));
    EXPECT_FALSE(NameShown(*hd->mHeadInfos[size_t(pb)]));
    EXPECT_FALSE(hd->GetGeneralHeadinfo(G::normal, g)->mOwner);
    EXPECT_TRUE(hd->FindHeadinfoGroup(G::normal)->indexList.empty());
    // The monster plate shows over its target whatever its depth.
    EXPECT_TRUE(NameShown(*hd->monsterHeadInfo));
    // The switch takes effect with the next pass, so one more frame is run. It outranks the rule
    // for the target's plate, which otherwise shows even behind the camera.
    hd->HideAllName = true;
    engine::Runtime::RunFrames(1, 0.03f);
    EXPECT_FALSE(NameShown(*hd->monsterHeadInfo));
    EXPECT_FALSE(NameShown(*hd->mHeadInfos[size_t(pf)]));
    monsterAnchor = {};
}

TEST_F(HeadsDisplayTest, NameColoursPutRedNameOverAllianceAndPrefixCrossServerNames) {
    Owner me;
    me.type = eObjectType::MajorCharacter;
    me.name = "me";
    struct Case {
        int red;
        AllianceType at;
        std::string colour;
    };
    // With the limits 10 and 100, a value of 50 gives the colour FratName although the alliance is
    // Wanted, and 100 gives CrimeName without any alliance. A value of 9 is below the first limit,
    // so the alliance decides again.
    for (const Case& c : {Case{0, AllianceType::Frat, "[FratName]"}, Case{0, AllianceType::None, "[SelfName]"},
                          Case{50, AllianceType::Wanted, "[FratName]"}, Case{100, AllianceType::None, "[CrimeName]"},
                          Case{9, AllianceType::Crime, "[CrimeName]"}}) {
        role.RedNameValue = c.red;
        me.at = c.at;
        EXPECT_EQ(hd->GetAllianceColor(&me), c.colour) << c.red;
    }
    role.RedNameValue = 0;
    me.at = AllianceType::None;
    // UpdateHeadDisplay writes to the plate named by the owner's index, so a plate has to be lent
    // first.
    me.index = Lend(Anchor({}), eObjectType::MajorCharacter);
    FighterRegistryHooks::IsInCrossServer = [] { return true; };
    HeadsDisplay::OwnServerName = [] { return std::string("S7"); };
    hd->UpdateHeadDisplay(&me, "", "", 0, nullptr);
    // On a cross server the server name goes in front in its own colour, closed by "[-]" before
    // the name's colour code begins.
    EXPECT_EQ(hd->mHeadInfos[size_t(me.index)]->mLabelName->text(), "[E74444]S7[-] [SelfName]me[-]");
    Owner other;
    other.guid = 2;
    other.name = "you";
    other.index = Lend(Anchor({}));
    hd->UpdateHeadDisplay(&other, "", "", 9, nullptr);
    // Another player's prefix has a different colour from the own one. Here the server name
    // between its codes is empty, and the codes are written all the same.
    EXPECT_EQ(hd->mHeadInfos[size_t(other.index)]->mLabelName->text(), "[FFDCDC][-] [RemotePlayerName]you[-]");
    FighterRegistryHooks::IsInCrossServer = [] { return false; };
    // The label is built anew on an alliance change. Off the cross server the coloured prefix is
    // gone, but the space that separated it from the name remains at the front.
    hd->OnAllianceChanged(&other);
    EXPECT_EQ(hd->mHeadInfos[size_t(other.index)]->mLabelName->text(), " [RemotePlayerName]you[-]");
}

TEST_F(HeadsDisplayTest, TimedMarksRestartOnASecondShowAndBubblesEndApart) {
    Owner me;
    me.index = Lend(Anchor({}));
    HeadTexInfo& p = *hd->mHeadInfos[size_t(me.index)];
    // A mark may be hidden by moving it off the screen as well as by switching its object off, so
    // activeSelf alone would not be enough.
    auto shown = [](const engine::Ref<UILabel>& l) { return !UtilityTools::isMoveOutOrInActive(l->gameObject()); };
    // A mark lasts about 2 s from its latest show. The second show comes at 1.5 s; 1.9 s later,
    // 3.4 s after the first, the mark still stands, and another 0.2 s ends it. If the first timer
    // were left running, the mark would vanish at 2 s.
    hd->ShowComboFinish(&me, "w", true);
    AdvanceMs(1500);
    hd->ShowComboFinish(&me, "w", true);
    AdvanceMs(1900);
    EXPECT_TRUE(shown(p.comboFinish));
    AdvanceMs(200);
    EXPECT_FALSE(shown(p.comboFinish));
    // A speech-plate bubble and a player-plate bubble of one owner each end on their own.
    GO a = Anchor({});
    me.speak = hd->AddHeadSpeak_general(a, G::generalSpeak);
    ASSERT_GE(me.speak, 0);
    // Two bubbles for one owner, of 3 s and 1 s, each with its own timer. After 1.1 s the player
    // plate's bubble is off; after 3.1 s the speech plate has gone back to its group and the
    // owner's speak index is -1.
    hd->ShowSpeak_general(&me, true, "hi", 3);
    hd->ShowSpeak(&me, true, "yo", 1);
    EXPECT_TRUE(p.mSkillSpeak->activeSelf());
    AdvanceMs(1100);
    EXPECT_FALSE(p.mSkillSpeak->activeSelf());
    AdvanceMs(2000);
    EXPECT_EQ(me.speak, -1);
    EXPECT_TRUE(hd->FindHeadinfoGroup(G::generalSpeak)->indexList.empty());
}

TEST_F(HeadsDisplayTest, TheAngerMarkFollowsTheSceneMonsterRow) {
    std::unique_ptr<T_base_scene_monsterContainer> rows;
    auto row = [](int id, int type, int point) {
        T_base_scene_monster r;
        r.SCENE_MONSTER_ID = id, r.BOSS_SHOW_TYPE = type, r.POINT = point;
        return std::pair<std::string, T_base_scene_monster>{std::to_string(id), r};
    };
    // Row 1 (type 5, POINT 125) shows 2, while row 3 (type 6, POINT 61) shows 10: the value
    // depends on the type, not on POINT alone. Row 2 has no points and row 4 another type, so both
    // hide the mark; 99 has no row and hides it too.
    Fill(rows, std::vector<std::pair<std::string, T_base_scene_monster>>{row(1, 5, 125), row(2, 6, 0), row(3, 6, 61),
                                                                        row(4, 1, 500)});
    LoadConfigManager::SceneMonsterContainer = rows.get();
    GO mark = engine::GameObject::Create("anger");
    auto text = engine::GameObject::Create("value")->AddComponent<UILabel>();
    struct Case {
        int id;
        bool active;
        std::string value;
    };
    for (const Case& c : {Case{1, true, "2"}, Case{2, false, ""}, Case{3, true, "10"}, Case{4, false, ""},
                          Case{99, false, ""}}) {
        // Label and mark are shared by all cases. Clearing the text keeps the last case's number
        // from passing for a new one, while the mark is left as it is, so a hidden case after a
        // shown one proves that it is switched off.
        text->SetText("");
        HeadsDisplay::MonsterAnger(c.id, mark, text);
        EXPECT_EQ(mark->activeSelf(), c.active) << c.id;
        EXPECT_EQ(text->text(), c.value) << c.id;
    }
}

TEST_F(HeadsDisplayTest, MiniMapScalesIconPoolsAndCoordinates) {
    std::unique_ptr<T_base_mapContainer> maps;
    auto row = [](int id, int w, int h) {
        T_base_map r;
        r.MAP_ID = id, r.MININAME = "Mini" + std::to_string(id), r.MINIWIDTH = w, r.MINIHEIGH = h;
        return std::pair<int32_t, T_base_map>{id, r};
    };
    Fill(maps, std::vector<std::pair<int32_t, T_base_map>>{row(1, 1024, 512), row(2, 256, 128)});
    LoadConfigManager::MapContainer = maps.get();
    GO go = engine::GameObject::Create("MiniMap");
    MiniMap* mm = go->AddComponent<MiniMap>().get();
    GO tex = engine::GameObject::Create("tex");
    auto t = tex->AddComponent<UITexture>();
    t->SetWidth(256);
    t->SetHeight(256);
    tex->SetActive(false);
    mm->minimapTexture = tex;
    mm->minimapPanel = go;
    mm->bossIcon = engine::GameObject::Create("boss");
    mm->PlayIcon = engine::GameObject::Create("me");
    // The texture is 256 by 256 and map 1 is 1024 by 512, which matches 256 / 1024 = 0.25 across
    // and 256 / 512 = 0.5 down. Width and height scale apart from each other.
    mm->OnChangeMap(1);
    EXPECT_FLOAT_EQ(mm->Scale, 0.25f);
    EXPECT_FLOAT_EQ(mm->_scaleY, 0.5f);
    mm->OnChangeMap(2);
    // On the small map 2 (256 by 128) the factors are 2 and 4, twice the plain quotients 1 and 2.
    // The icon positions checked below are worked out with these factors.
    EXPECT_FLOAT_EQ(mm->Scale, 2.0f);
    EXPECT_FLOAT_EQ(mm->_scaleY, 4.0f);
    {
        engine::LogCapture log;
        // A map without a row is logged and otherwise ignored: the mini map stays on map 2 with
        // its scales.
        mm->OnChangeMap(77);
        EXPECT_EQ(mm->_mapId, 2);
        EXPECT_TRUE(log.Contains("map 77"));
    }
    // Neither call leaves an entry: no remoteIcons were supplied for the player, and an ordinary
    // monster is not marked the way a boss is.
    mm->AddMiniMapIcon(10, eObjectType::RemoteCharacter, eMonsterType::None, {});
    mm->AddMiniMapIcon(11, eObjectType::Monster, eMonsterType::Normal, {});
    EXPECT_TRUE(mm->mIconList.empty());
    mm->AddMiniMapIcon(12, eObjectType::Monster, eMonsterType::Boss, {1, 0, 2});
    ASSERT_EQ(mm->mIconList.count(12), 1u);
    GO boss = mm->mIconList[12];
    // World x and z become map x and y, and the height is dropped: x 1 * 2 = 2, z 2 * 4 = 8.
    EXPECT_EQ(boss->transform()->localPosition(), engine::Vector3(2, 8, 0));
    // Adding an id that is already listed neither makes a second icon nor moves the first one.
    mm->AddMiniMapIcon(12, eObjectType::Monster, eMonsterType::Boss, {5, 0, 5});
    EXPECT_EQ(boss->transform()->localPosition(), engine::Vector3(2, 8, 0));
    // A removed icon is not destroyed but shrunk to zero scale and put in bossIcons. The next boss
    // gets the same object back at full scale, so a reference kept to a removed icon may come to
    // mark another monster.
    mm->RemoveMiniMapIcon(12, eObjectType::Monster, eMonsterType::Boss);
    EXPECT_EQ(mm->bossIcons.size(), 1u);
    EXPECT_EQ(boss->transform()->localScale(), engine::Vector3(0, 0, 0));
    mm->AddMiniMapIcon(13, eObjectType::Monster, eMonsterType::Boss, {});
    EXPECT_EQ(mm->mIconList[13], boss);
    EXPECT_EQ(boss->transform()->localScale(), engine::Vector3(1, 1, 1));
    // The height is left out, a negative coordinate becomes 0 and the fraction is cut off, not
    // rounded: -3.5 gives 0 and 42.9 gives 42.
    EXPECT_EQ(MiniMap::PosText({-3.5f, 1, 42.9f}), "(0,42)");
}

}  // namespace

namespace {

TEST_F(HeadsDisplayTest, AFollowerCountsTheViewportEdgeAsOutOfView) {
    GO uiGo = engine::GameObject::Create("uicam");
    uiGo->AddComponent<engine::Camera>();
    auto ui = uiGo->AddComponent<UICamera>();
    GO text = engine::GameObject::Create("text");
    auto f = text->AddComponent<UIFollowTarget>();
    std::vector<bool> told;
    // Records each report of a change, so the order and the number of calls can be checked at the
    // end and not just the final state.
    f->onChange = [&](bool v) { told.push_back(v); };
    f->gameCamera = cam;
    f->uiCamera = ui;
    GO target = Anchor({0, 0, 5});
    f->target = target->transform();
    f->Inital();
    EXPECT_TRUE(f->isVisible());
    // Exactly on the left edge of the viewport: out of view, parked.
    const engine::Vector3 edge = cam->ViewportToWorldPoint({0, 0.5f, 15});
    target->transform()->SetPosition(edge);
    f->Follow();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(text));
    // Behind an orthographic camera but inside the viewport: in view.
    cam->orthographic = true;
    target->transform()->SetPosition({0, 0, -20});
    f->Follow();
    EXPECT_TRUE(f->isVisible());
    // One report for the initial state and one for each change.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    // A follower that has lost its target switches itself off at the next Follow.
    f->target = {};
    f->Follow();
    EXPECT_FALSE(f->enabled());
}

}  // namespace

namespace {

TEST_F(HeadsDisplayTest, TheDragMapStaysInsideItsBorders) {
    GO go = engine::GameObject::Create("drag");
    auto drag = go->AddComponent<DragMap>();
    GO target = engine::GameObject::Create("map");
    drag->Target = target->transform();
    drag->BorderX = {-100, 100};
    drag->BorderY = {-50, 50};
    drag->DragSpeed = 2;
    // The drag is multiplied by the speed: 30 and 10 become 60 and 20.
    drag->OnDrag({30, 10});
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(60, 20, 0));
    // 60 + 1000 and 20 - 1000 are both far outside, so each axis is held at its own border, 100
    // and -50.
    drag->OnDrag({500, -500});
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(100, -50, 0));
    // Crossed borders: x always ends at the smaller border's value.
    drag->BorderX = {80, 10};
    drag->OnDrag({-1000, 0});
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 80);
    drag->OnDrag({1000, 0});
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 80);
    // The map itself moves: starting a drag lifts no copy of the texture.
    drag->OnDragStart();
    EXPECT_FALSE(drag->isDragging());
}

// The spoken words of a release and of a monster's AI hang their speech plate on the name anchor
// of the speaker's model; a speaker whose model has no name anchor shows nothing.
TEST_F(HeadsDisplayTest, SpokenWordsHangOnTheNameAnchorAndNeedOne) {
    // Fills the static hooks through which the combat, AI and plot code reach the panel. The three
    // speech hooks are emptied again at the end, as TearDown does not do it.
    InstallHeadsLinks();
    ASSERT_TRUE(SkillMgr::HeadSpeak);
    ASSERT_TRUE(MonsterAI::HeadSpeak);
    GO body = engine::GameObject::Create("speaker");
    BaseController* who = body->AddComponent<BaseController>().get();
    who->MainObject = body;
    who->ObType = eObjectType::MajorCharacter;
    SkillMgr::HeadSpeak(*who, "hi");
    EXPECT_EQ(who->mHeadSpeakIndex, -1) << "no model, no name anchor";
    MonsterAI::HeadSpeak(*who, "hi");
    EXPECT_EQ(who->mHeadSpeakIndex, -1);
    ASSERT_TRUE(PlotHooks::PetHeadSpeak);
    // The pet's hook hands the index to its caller, while the other two store it in the speaker's
    // mHeadSpeakIndex. In both cases -1 means that no bubble was opened.
    EXPECT_EQ(PlotHooks::PetHeadSpeak(*who, "woof", 3), -1) << "a pet without a name anchor says nothing";

    GO model = engine::GameObject::Create("model", body->transform());
    who->cacheModelInfo = model->AddComponent<CacheModelInfo>();
    GO name = engine::GameObject::Create("name", model->transform());
    who->cacheModelInfo->nameTrans = name->transform();
    SkillMgr::HeadSpeak(*who, "hi");
    ASSERT_GE(who->mHeadSpeakIndex, 0);
    HeadTexInfo* plate = hd->GetGeneralHeadinfo(G::generalSpeak, who->mHeadSpeakIndex);
    ASSERT_NE(plate, nullptr);
    // The plate follows the anchor inside the model. Hung on the speaker's root, the bubble would
    // not be placed at the height of the name.
    EXPECT_EQ(plate->mOwner, name->transform());
    AdvanceMs(3100);
    EXPECT_EQ(who->mHeadSpeakIndex, -1) << "the bubble's 3 s are up";
    // The pet's bubble hangs on the same anchor, not on the pet's root.
    const int pet = PlotHooks::PetHeadSpeak(*who, "woof", 3);
    ASSERT_GE(pet, 0);
    HeadTexInfo* petPlate = hd->GetGeneralHeadinfo(G::generalSpeak, pet);
    ASSERT_NE(petPlate, nullptr);
    EXPECT_EQ(petPlate->mOwner, name->transform());
    SkillMgr::HeadSpeak = nullptr;
    MonsterAI::HeadSpeak = nullptr;
    PlotHooks::PetHeadSpeak = nullptr;
    engine::DestroyImmediate(body);
}

// An emoticon over a player's head: the shown one is replaced by the next, removing any row clears
// whatever shows, and a row without an icon changes nothing.
TEST_F(HeadsDisplayTest, EmoticonsReplaceEachOtherAndARemovalClearsWhateverShows) {
    InstallHeadsLinks();
    ASSERT_TRUE(FighterRegistryHooks::UpdateEmoticon);
    const auto row = [](int id, const char* icon) {
        T_base_biaoqing r;
        r.ID = id;
        r.ICON = icon;
        r.SPEED = 8;
        return std::pair<std::string, T_base_biaoqing>(std::to_string(id), r);
    };
    std::unique_ptr<T_base_biaoqingContainer> rows;
    Fill(rows, std::vector<std::pair<std::string, T_base_biaoqing>>{row(1, "smile"), row(2, "cry"), row(3, "")});
    // The hook looks up the icon by row id in this table, so the table has to be in place before
    // the first step.
    LoadConfigManager::BiaoqingContainer = rows.get();
    GO body;
    BaseController* me = MainPlayerWithModel(body);
    ASSERT_GE(me->mHeadInfoIndex, 0);
    HeadTexInfo* plate = hd->PlayerPlate(me->mHeadInfoIndex);
    ASSERT_TRUE(plate && plate->emoticon);
    // The steps build on each other: shown is what the plate must display after this step, given
    // what the steps before it left there.
    struct Step {
        int id;
        bool add;
        const char* shown;
        const char* why;
    };
    const Step steps[] = {
        {1, true, "smile", "shown"},
        {2, true, "cry", "the next replaces it"},
        {1, false, "", "removing another row still clears it"},
        {2, true, "cry", "shown again"},
        {3, true, "cry", "a row without an icon changes nothing"},
        {3, false, "cry", "nor does its removal"},
        {2, false, "", "cleared"},
    };
    // Two steps carry the less obvious rules. Removing row 1 while "cry" from row 2 shows clears
    // it, so the id is not compared with what is shown. Removing row 3 does not, because a row
    // with an empty icon is passed over before anything is cleared.
    for (const Step& st : steps) {
        FighterRegistryHooks::UpdateEmoticon(*me, st.id, st.add);
        EXPECT_EQ(plate->emoticon->spriteName(), st.shown) << st.why;
    }
    HeadDisplayOwners::OnLeave(*me);
    // TearDown does not clear this table pointer, and the rows are freed when the test returns.
    LoadConfigManager::BiaoqingContainer = nullptr;
    engine::DestroyImmediate(body);
}

// The own plate shows the guild's name as it stands and the mate the marriage data holds;
// another player's plate is not given the own mate.
TEST_F(HeadsDisplayTest, TheOwnPlateShowsTheGuildNameAndTheMarriageDatasMate) {
    // Guild and mate must be set before the model is loaded, since the plate's lines are filled at
    // that point.
    role.clanName = "青云门";
    role.clanid = 9;
    auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
    ASSERT_NE(marry, nullptr);
    marry->MateDetialInfo = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>();
    marry->MateDetialInfo->mutable_playermsg()->set_name("阿青");
    marry->MateDetialInfo->mutable_playermsg()->set_gender(1);
    marry->MateDetialInfo->set_mateflag(2);
    GO body;
    BaseController* me = MainPlayerWithModel(body);
    ASSERT_GE(me->mHeadInfoIndex, 0);
    HeadTexInfo* plate = hd->PlayerPlate(me->mHeadInfoIndex);
    ASSERT_NE(plate, nullptr);
    // The field names do not tell what they hold here: mSchool carries the guild line and mwuxun
    // the mate's name.
    EXPECT_EQ(plate->mSchool, "青云门");
    EXPECT_EQ(plate->mwuxun, "阿青");
    HeadDisplayOwners::OnLeave(*me);
    // The marriage data comes from a shared manager and is not recreated by the fixture, so the
    // mate is taken out again for the tests that follow.
    marry->MateDetialInfo.reset();
    engine::DestroyImmediate(body);
}

// The guild colour: the main player's own guild is green whatever the PK mode; otherwise the PK
// mode decides, camp mode by whether the owner is of the rival camp.
TEST_F(HeadsDisplayTest, TheGuildColourFollowsTheOwnGuildThenThePkMode) {
    // isCamp says whether the owner is of the rival camp. The table gives it in modes 2 and 5 as
    // well, where the colour comes out red and white, but only for mode 4 are both values
    // compared.
    struct Case {
        uint32_t pk;
        uint32_t clan;
        bool isCamp;
        const char* colour;
    } const cases[] = {
        {1, 7, false, "[00ff00]"}, {0, 8, false, "[ffffff]"}, {1, 8, false, "[ff0000]"}, {2, 8, true, "[ff0000]"},
        {3, 8, false, "[ff0000]"}, {4, 8, true, "[ff0000]"},  {4, 8, false, "[00ff00]"}, {5, 8, true, "[ffffff]"},
    };
    // Guild 7 becomes the main player's own. That is why the first case is green although its PK
    // mode 1 turns guild 8 red.
    role.ClanId(7);
    Owner other;
    for (const Case& c : cases) {
        role.pk_state = c.pk;
        EXPECT_EQ(hd->GetClanColor(&other, c.clan, c.isCamp), c.colour) << "pk " << c.pk << " clan " << c.clan;
    }
}

// A plate given back while its owner was shielded shows its next owner's name: the new owner
// writes the shield flag only when its own shield state changes.
TEST_F(HeadsDisplayTest, APlateLentAgainIsNotShieldedByItsLastOwner) {
    GO first = Anchor({0, 0, 5});
    const int i = Lend(first);
    ASSERT_GE(i, 0);
    // Set by hand in place of an owner that was shielded while it held the plate.
    hd->mHeadInfos[size_t(i)]->IsShield = true;
    hd->RemoveHeadInfo(i);
    EXPECT_TRUE(hd->mHeadInfos[size_t(i)]->IsShield) << "a free plate keeps what its owner left";
    GO next = Anchor({0, 0, 5});
    // The lowest free index is lent, so the second owner gets the very plate that still carries
    // the flag. It is the lending that clears it, not the release; otherwise the new name would
    // stay hidden.
    ASSERT_EQ(Lend(next), i);
    EXPECT_FALSE(hd->mHeadInfos[size_t(i)]->IsShield);
    engine::Runtime::RunFrames(2, 0.03f);
    EXPECT_TRUE(NameShown(*hd->mHeadInfos[size_t(i)]));
}

}  // namespace

namespace {

// A remote player whose body the display limit tears down gives its plate back but keeps its
// minimap icon while it walks there; leaving takes the icon too. The head display layer's
// presence is what the followers ask before they name themselves.
// An NPC hidden and shown in place (a cut-scene) loses and gets back its name plate only: its
// minimap icon stays, and the plate comes back shown.
TEST_F(HeadsDisplayTest, AnNpcHiddenAndShownInPlaceChangesOnlyItsNamePlate) {
    InstallHeadsLinks();
    GO mapGo = engine::GameObject::Create("MiniMap");
    MiniMap* mm = mapGo->AddComponent<MiniMap>().get();
    // Mini map icons for NPCs are taken from this list, so one is supplied for the NPC to have an
    // icon to keep.
    mm->npcIcons.push_back(engine::GameObject::Create("npcIcon"));
    GO body = engine::GameObject::Create("npc");
    NPCController* npc = body->AddComponent<NPCController>().get();
    npc->ObType = eObjectType::Npc;
    npc->CacheTrans = body->transform();
    npc->InitComponents();
    npc->CoreModel = engine::GameObject::Create("model", body->transform());
    auto info = body->AddComponent<CacheModelInfo>();
    npc->cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
    info->nameTrans = engine::GameObject::Create("name", body->transform())->transform();
    HeadDisplayOwners::OnModelLoaded(*npc);
    ASSERT_GE(npc->mHeadInfoIndex, 0);
    mm->AddMiniMapIcon(npc->GUID, npc->ObType, npc->MonsterType, {});
    ASSERT_EQ(mm->mIconList.count(npc->GUID), 1u);

    // Hiding in place switches the model off and gives the plate back, so the stored index is -1
    // while the NPC is hidden.
    npc->HideOrShowNpc(false);
    EXPECT_EQ(npc->mHeadInfoIndex, -1);
    EXPECT_FALSE(npc->CoreModel->activeSelf());
    EXPECT_EQ(mm->mIconList.count(npc->GUID), 1u) << "the icon stays while the NPC is hidden in place";
    npc->HideOrShowNpc(true);
    ASSERT_GE(npc->mHeadInfoIndex, 0);
    // Showing the NPC lends a plate anew. The index is read again here, since it need not be the
    // one held before.
    HeadTexInfo* plate = hd->GetGeneralHeadinfo(G::npc, npc->mHeadInfoIndex);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->objectType, eObjectType::Npc);
    EXPECT_EQ(mm->mIconList.count(npc->GUID), 1u);

    HeadDisplayOwners::OnLeave(*npc);
    engine::DestroyImmediate(body);
    engine::DestroyImmediate(mapGo);
}

TEST_F(HeadsDisplayTest, ATornDownBodyKeepsItsMinimapIconUntilItsOwnerLeaves) {
    InstallHeadsLinks();
    ASSERT_TRUE(WorldObjectHooks::RemoveModelHeadEntries && WorldObjectHooks::RemoveHeadEntries);
    ASSERT_TRUE(WorldObjectHooks::HeadDisplayExists);
    EXPECT_TRUE(WorldObjectHooks::HeadDisplayExists());
    GO mapGo = engine::GameObject::Create("MiniMap");
    MiniMap* mm = mapGo->AddComponent<MiniMap>().get();
    mm->remoteIcons.push_back(engine::GameObject::Create("remoteIcon"));
    GO body = engine::GameObject::Create("walker");
    BaseController* walker = body->AddComponent<BaseController>().get();
    walker->ObType = eObjectType::RemoteCharacter;
    walker->GUID = 77;
    walker->CacheTrans = body->transform();
    mm->AddMiniMapIcon(walker->GUID, walker->ObType, walker->MonsterType, {});
    ASSERT_EQ(mm->mIconList.count(77), 1u);
    // The walker has no model of its own here, so its plate is lent on a separate anchor and the
    // index is stored by hand, as loading a model would have done.
    walker->mHeadInfoIndex = Lend(Anchor({}));
    ASSERT_GE(walker->mHeadInfoIndex, 0);

    // The two hooks differ in reach: this one gives back the name plate alone, for a body that is
    // torn down while its owner stays in the world; RemoveHeadEntries takes the mini map icon too.
    // The second call finds the index already at -1 and must cope with that.
    WorldObjectHooks::RemoveModelHeadEntries(*walker);
    EXPECT_EQ(walker->mHeadInfoIndex, -1);
    EXPECT_EQ(mm->mIconList.count(77), 1u) << "the icon stays with the walking player";
    WorldObjectHooks::RemoveHeadEntries(*walker);
    EXPECT_EQ(mm->mIconList.count(77), 0u);

    engine::DestroyImmediate(body);
    engine::DestroyImmediate(mapGo);
    // Destroying the panel is left to the end, because hd is no longer usable after it. The hook
    // then reports that there is no head display.
    engine::DestroyImmediate(panelGo);
    EXPECT_FALSE(WorldObjectHooks::HeadDisplayExists());
}

}  // namespace

#include "world/objects/RemotePlayerManager.h"

namespace {

// Another player's guild line reads the post as the unsigned post of other players' records:
// post 3 is "elite", post 4 "member" (the guild's own pages read them the other way round).
TEST_F(HeadsDisplayTest, AnotherPlayersGuildLineReadsTheUnsignedPost) {
    // Language texts resolve to "group/key", so the expected "guildUI/elite" shows which entry was
    // looked up and not a translation.
    common::GameTexts::SetLanguage(
        [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
    auto& players = RemotePlayerManager::CreateInstance();
    const struct {
        int position;
        const char* job;
    } cases[] = {{3, "guildUI/elite"}, {4, "guildUI/member"}, {1, "guildUI/chief"}};
    for (const auto& c : cases) {
        Com::Message::PlayerDataMsg msg;
        msg.set_fighterid("p" + std::to_string(c.position));
        msg.set_name("路人甲");
        msg.set_guildid(8);
        msg.set_guildname("青云门");
        msg.set_position(c.position);
        // The guild line is read from this record when the model is loaded, so the player must be
        // known to the manager before that.
        players.AddPlayer(msg);
        GO body = engine::GameObject::Create("other");
        BaseController* other = body->AddComponent<BaseController>().get();
        other->MainObject = body;
        other->CacheTrans = body->transform();
        other->ObType = eObjectType::RemoteCharacter;
        // The link between body and record: the id has to equal the one in the message, or the
        // record would not be found. Each case uses its own id, such as "p3", so no case reads
        // another's post.
        other->FighterID = msg.fighterid();
        GO model = engine::GameObject::Create("model", body->transform());
        other->cacheModelInfo = model->AddComponent<CacheModelInfo>();
        other->cacheModelInfo->nameTrans = engine::GameObject::Create("name", model->transform())->transform();
        HeadDisplayOwners::OnModelLoaded(*other);
        ASSERT_GE(other->mHeadInfoIndex, 0);
        HeadTexInfo* plate = hd->PlayerPlate(other->mHeadInfoIndex);
        ASSERT_NE(plate, nullptr);
        // The guild name stands in angle brackets with the post directly behind it. The line is
        // searched, not compared as a whole, so text around this pair is allowed.
        EXPECT_NE(plate->mSchool.find(std::string("<青云门>") + c.job), std::string::npos)
            << "post " << c.position << ": " << plate->mSchool;
        HeadDisplayOwners::OnLeave(*other);
        engine::DestroyImmediate(body);
    }
    // The manager and the language lookup were set up by this test and are not covered by
    // TearDown, so both are undone here.
    RemotePlayerManager::DestroyInstance();
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace
