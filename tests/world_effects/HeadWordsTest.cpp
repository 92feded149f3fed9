// Head words and head HP displays on the virtual clock: the symbol texts of combat words, their
// kinds and curve groups, one word per frame to the renderer, the renderer's numbers, lifetime
// and pooling, the HP and shield fills and the display free list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "../config_tables/TableFixture.h"
#include "ShippedFonts.h"
#include "config/tables/T_base_skill_buff.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/objects/MonsterController.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/TutorialHooks.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/combat/DamageProcess.h"
#include "world/effects/headwords/ComboHudText.h"
#include "world/effects/headwords/HUDText.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/effects/headwords/HeadsLinks.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace {

using U = eHeadWordsUsage;

class HeadWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        role = std::make_unique<RoleInfo>();
        role->fighterId = "me";
        PlayerManager::characterInfo = role.get();
        tpl = engine::GameObject::Create("display");
        MakeDisplay(tpl);
        tpl->SetActive(false);
        root = engine::GameObject::Create("heads");
        root->SetActive(false);
        m = root->AddComponent<HeadTextEffectManager>();
        m->hudtextprtefab = tpl;
        auto words = engine::GameObject::Create("words");
        words->transform()->SetParent(root->transform(), false);
        hud = words->AddComponent<HUDText>();
        m->hudText = hud;
        root->SetActive(true);
        anchor = engine::GameObject::Create("anchor");
    }
    void TearDown() override { PlayerManager::characterInfo = nullptr; }

    static void MakeDisplay(engine::Ref<engine::GameObject> go) {
        auto d = go->AddComponent<HeadTextDisplay>();
        auto sprite = [&](const char* name) {
            auto s = engine::GameObject::Create(name, go->transform());
            return s->AddComponent<UISprite>();
        };
        d->hpSprite = sprite("hp");
        d->hpBgSprite = sprite("bg");
        d->hp2Sprite = sprite("hp2");
        d->hdSprite = sprite("hd");
        auto bar = engine::GameObject::Create("hdbar", go->transform());
        d->hdSlider = bar->AddComponent<UIProgressBar>();
    }
    // A registered fighter whose display follows the anchor.
    HeadTextDisplay* Fighter(const std::string& id) {
        HeadTextDisplay* d = m->AddParticipant(id);
        d->target = anchor->transform();
        return d;
    }
    std::string Word(size_t i) const {
        const HudTextInfo* w = m->QueuedWord(i);
        return w ? w->HeadTextStr : "<none>";
    }
    U Kind(size_t i) const { return m->QueuedWord(i)->usage; }

    engine::testing::RuntimeFixture rt;
    std::unique_ptr<RoleInfo> role;
    engine::Ref<engine::GameObject> tpl, root, anchor;
    engine::Ref<HeadTextEffectManager> m;
    engine::Ref<HUDText> hud;
};

struct WordCase {
    const char* what;
    const char* target;
    int passive, atk, dmg;
    const char* text;  // nullptr: no word
    U kind;
};

TEST_F(HeadWordsTest, CombatWordsHaveTheirKindAndSymbolText) {
    const WordCase cases[] = {
        {"normal hit on a monster", "m1", 0, 0, 1205, "(y1)(y2)(y0)(y5)", U::OtherDropBlooad},
        {"heal on the player", "me", 0, 0, -30, "(g+)(g3)(g0)", U::RecoverLife},
        {"normal hit on the player", "me", 0, 0, 7, "(r7)", U::PlayerDropBlood},
        {"critical hit", "m1", 0, 1, 88, "(criticle)(bj8)(bj8)", U::Criticle},
        {"critical hit of 0", "m1", 0, 1, 0, "(criticle)(bj+)(bj0)", U::Criticle},
        {"normal hit of 0", "m1", 0, 0, 0, nullptr, U::OtherDropBlooad},
        {"miss on a monster", "m1", 0, 2, 0, "(omiss)", U::OtherMiss},
        {"miss on the player", "me", 0, 2, 0, "(pmiss)", U::PlayerMiss},
        {"passive word", "m1", 3, 0, 0, "追击", U::BitMapWords},
        {"unknown passive", "m1", 6, 0, 10, nullptr, U::BitMapWords},
        {"eight digits", "m1", 0, 0, 10000000, "(y1)(y0)(y0)(y0)(y0)(y0)(y0)(y0)", U::OtherDropBlooad},
        {"other attack types", "m1", 0, 6, 3, "(y3)", U::OtherDropBlooad},
    };
    Fighter("m1");
    Fighter("me");
    for (const WordCase& c : cases) {
        m->OnDistroy();
        m->AddDamageHeadText(c.target, "me", c.passive, c.atk, c.dmg);
        if (!c.text) {
            EXPECT_EQ(m->QueuedWords(), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(m->QueuedWords(), 1u) << c.what;
        EXPECT_EQ(Word(0), c.text) << c.what;
        EXPECT_EQ(Kind(0), c.kind) << c.what;
    }
}

TEST_F(HeadWordsTest, ShieldDamageComesFirstAndADeadMonsterLosesItsDisplay) {
    Fighter("m1");
    DelayDamageInfo info;
    info.TargetFighterID = "m1";
    info.FromFighterID = "me";
    info.HdDmg = 50;
    info.Dmg = 120;
    info.Hp = 0;
    BaseController::MainCharacter = reinterpret_cast<BaseController*>(this);  // only tested for presence
    m->AddDamageHeadTextByDelayDamageInfo(info);
    BaseController::MainCharacter = nullptr;
    ASSERT_EQ(m->QueuedWords(), 2u);
    EXPECT_EQ(Word(0), "(y5)(y0)");
    EXPECT_EQ(Kind(0), U::Shield);
    EXPECT_EQ(Word(1), "(y1)(y2)(y0)");
    EXPECT_EQ(HeadTextEffectManager::GetHeadTextDisplayByPlayerId("m1"), nullptr);
    // Switched off: nothing is queued and the display stays.
    m->OnDistroy();
    Fighter("m2");
    m->SetHideShow(false);
    info.TargetFighterID = "m2";
    m->AddDamageHeadTextByDelayDamageInfo(info);
    EXPECT_EQ(m->QueuedWords(), 0u);
    EXPECT_NE(HeadTextEffectManager::GetHeadTextDisplayByPlayerId("m2"), nullptr);
}

TEST_F(HeadWordsTest, WordsWithoutADisplayOrAnchorAreDropped) {
    m->AddDamageHeadText("nobody", "me", 0, 0, 10);
    m->AddParticipant("m1");  // registered, not yet attached
    m->AddDamageHeadText("m1", "me", 0, 0, 10);
    EXPECT_EQ(m->QueuedWords(), 0u);
}

// A fighter's head display hangs on its model's name anchor; a model without one gets a display
// with no target, whose words are dropped, never one at the model's feet.
TEST_F(HeadWordsTest, AHeadDisplayHangsOnlyOnTheNameAnchor) {
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
    BaseController* bc = body->AddComponent<BaseController>().get();
    bc->FighterID = "m7";
    bc->ObType = eObjectType::Monster;
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", body->transform());
    bc->cacheModelInfo = model->AddComponent<CacheModelInfo>();
    m->AddHeadHudText(*bc);
    HeadTextDisplay* d = HeadTextEffectManager::GetHeadTextDisplayByPlayerId("m7");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->target) << "no name anchor, no target";
    m->AddDamageHeadText("m7", "me", 0, 0, 10);
    EXPECT_EQ(m->QueuedWords(), 0u);
    engine::Ref<engine::GameObject> name = engine::GameObject::Create("name", model->transform());
    bc->cacheModelInfo->nameTrans = name->transform();
    m->AddHeadHudText(*bc);
    d = HeadTextEffectManager::GetHeadTextDisplayByPlayerId("m7");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->target, name->transform());
    engine::DestroyImmediate(body);
}

TEST_F(HeadWordsTest, CurveGroupsFollowTheScreenSide) {
    auto camGo = engine::GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    rt.Frames(1, 0.02f);
    auto left = engine::GameObject::Create("left");
    left->transform()->SetPosition({-5, 0, 10});
    auto right = engine::GameObject::Create("right");
    right->transform()->SetPosition({5, 0, 10});
    m->AddParticipant("l")->target = left->transform();
    m->AddParticipant("r")->target = right->transform();
    struct C {
        const char* target;
        const char* from;
        int group;
    } cases[] = {{"me", "l", 11}, {"me", "r", 10}, {"me", "none", 10}, {"l", "me", 12}, {"r", "me", 13},
                 {"none", "me", 12}};
    for (const C& c : cases) EXPECT_EQ(m->GetCurveType(c.target, c.from), c.group) << c.target << "<-" << c.from;
    // The configured form: a missing list entry falls back to the fixed groups.
    EXPECT_EQ(m->GetCurveType("r", "me", {}, {20, 21}), 20);
    EXPECT_EQ(m->GetCurveType("l", "me", {}, {20, 21}), 21);
    EXPECT_EQ(m->GetCurveType("l", "me", {}, {20}), 12);
    EXPECT_EQ(m->GetCurveType("me", "none", {30, 31}, {}), 30);
}

TEST_F(HeadWordsTest, OneWordPerFrameReachesTheRenderer) {
    Fighter("m1");
    for (int i = 1; i <= 5; ++i) m->AddDamageHeadText("m1", "me", 0, 0, i);
    ASSERT_EQ(m->QueuedWords(), 5u);
    for (int f = 1; f <= 5; ++f) {
        rt.Frames(1, 0.02f);
        EXPECT_EQ(m->QueuedWords(), size_t(5 - f));
        const auto* shown = hud->OnScreen(U::OtherDropBlooad);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->size(), size_t(f));
        EXPECT_EQ(shown->back()->label->text(), "(y" + std::to_string(f) + ")") << "oldest first";
    }
}

TEST_F(HeadWordsTest, RendererNumbersLifetimeAndPools) {
    HeadWordsCurve c;
    c.TotalTime = 1.5f;
    c.scaleCurve = engine::AnimationCurve::Constant(0, 1, 0);
    hud->CurveListInfos.assign(14, {});
    hud->CurveListInfos[12].CurveList = {c};
    auto add = [&](HUDText::Word w, U kind, int group) {
        hud->Add(kind, w, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, {}, {}, group);
    };
    add(12.6f, U::OtherDropBlooad, 12);
    add(-12.4f, U::OtherDropBlooad, 12);
    const auto* shown = hud->OnScreen(U::OtherDropBlooad);
    ASSERT_EQ(shown->size(), 2u);
    EXPECT_EQ((*shown)[0]->label->text(), "+13");
    EXPECT_EQ((*shown)[1]->label->text(), "-12");
    // Words are retired newest first, and the oldest retired is reused first.
    engine::Ref<UILabel> reused = (*shown)[1]->label;
    // An unknown group shows nothing.
    add(std::string("x"), U::Shield, 20);
    EXPECT_TRUE(hud->OnScreen(U::Shield)->empty());
    // Game time stopped: the words stay.
    engine::Time().SetTimeScale(0);
    rt.Frames(100, 0.02f);
    EXPECT_EQ(shown->size(), 2u);
    engine::Time().SetTimeScale(1);
    rt.Frames(75, 0.02f);
    EXPECT_EQ(shown->size(), 2u) << "1.5 s not yet over";
    rt.Frames(2, 0.02f);
    EXPECT_TRUE(shown->empty());
    // A retired label is reused for the next word of its kind.
    add(5, U::OtherDropBlooad, 12);
    EXPECT_EQ(shown->front()->label, reused);
    EXPECT_EQ(reused->text(), "+5");
    // Disabling retires every word.
    hud->SetEnabled(false);
    EXPECT_TRUE(shown->empty());
}

// Each count replaces the label on screen, styled as the counter's settings say; the pictures go
// with the last label while the count itself stays.
TEST_F(HeadWordsTest, ComboCountReplacesItsLabelAndKeepsTheCount) {
    auto go = engine::GameObject::Create("combo");
    auto combo = go->AddComponent<ComboHudText>();
    combo->comboWordSpriteObj = engine::GameObject::Create("word", go->transform());
    combo->fontname = "c";
    combo->applyGradient = true;
    combo->effect = UILabel::Effect::Outline;
    std::vector<int> triggered;
    combo->triggerAction = [&](int n) { triggered.push_back(n); };
    rt.Frames(1, 0.02f);
    for (int i = 0; i < 3; ++i) {
        combo->ShowAttackCombo(1);
        rt.Frames(25, 0.02f);
    }
    ASSERT_EQ(combo->OnScreen().size(), 1u);
    UILabel* label = combo->OnScreen().front()->label.get();
    EXPECT_EQ(label->text(), "(c3)");
    EXPECT_TRUE(label->applyGradient());
    EXPECT_EQ(label->gradientBottom(), engine::Color(0.7f, 0.7f, 0.7f, 1));
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline);
    EXPECT_EQ(label->overflowMethod(), UILabel::Overflow::ResizeFreely);
    EXPECT_EQ(triggered, (std::vector<int>{1, 2, 3}));
    // The start's placing (a script may call it on its own) parks the pictures out of view.
    const engine::Vector3 shown = combo->comboWordSpriteObj->transform()->localPosition();
    combo->InitPosition();
    EXPECT_NE(combo->comboWordSpriteObj->transform()->localPosition(), shown) << "the word picture is not parked";
    // Lapsed without a reset: the label and its pictures go, the count stays, and the next count
    // shows the old one plus 1 while the pulse starts again at 1.
    rt.Frames(110, 0.02f);
    EXPECT_TRUE(combo->OnScreen().empty());
    EXPECT_EQ(combo->islabel, 0);
    combo->ShowAttackCombo(1);
    ASSERT_EQ(combo->OnScreen().size(), 1u);
    EXPECT_EQ(combo->OnScreen().front()->label->text(), "(c4)");
    EXPECT_EQ(triggered, (std::vector<int>{1, 2, 3, 1}));
    combo->ResetCombo();
    rt.Frames(110, 0.02f);
    EXPECT_TRUE(combo->OnScreen().empty());
    EXPECT_EQ(combo->islabel, 0);
    combo->ShowAttackCombo(1);
    EXPECT_EQ(combo->OnScreen().front()->label->text(), "(c1)");
}

TEST_F(HeadWordsTest, ScaleNeverFallsToZero) {
    HeadWordsCurve c;
    c.scaleCurve = engine::AnimationCurve::Constant(0, 1, 0);
    hud->CurveListInfos.assign(14, {});
    hud->CurveListInfos[12].CurveList = {c};
    auto camGo = engine::GameObject::Create("cam");
    auto cam = camGo->AddComponent<engine::Camera>();
    hud->Add(U::OtherDropBlooad, 1, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, cam, {}, {0, 0, 5}, 12);
    rt.Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(hud->OnScreen(U::OtherDropBlooad)->front()->label->gameObject()->transform()->localScale().x,
                    0.001f);
}

struct HpCase {
    int hp, maxhp, hd;
    float fill, shield;
};

TEST_F(HeadWordsTest, HpAndShieldFills) {
    const HpCase cases[] = {{90, 100, 30, 0.7f, 1}, {50, 100, 20, 0.5f, 0.7f}, {100, 100, 0, 1, -1},
                            {10, 0, 0, 0, -1}, {-5, 100, 0, 0, -1}};
    HeadTextDisplay* d = Fighter("p1");
    d->SetInfo(eObjectType::RemoteCharacter, eMonsterType::None);
    for (const HpCase& c : cases) {
        d->hdSlider->SetValue(-1);
        d->UpdateHp(c.hp, c.maxhp, c.hd, 0, 0);
        EXPECT_FLOAT_EQ(d->hpSprite->fillAmount(), c.fill) << c.hp << "/" << c.maxhp;
        if (c.shield >= 0) {
            EXPECT_NEAR(d->hdSlider->value(), c.shield, 1e-5) << c.hp << "/" << c.maxhp;
            EXPECT_TRUE(d->HDEnable());
        }
    }
}

TEST_F(HeadWordsTest, ShadowBarFollowsOverOneSecond) {
    HeadTextDisplay* d = Fighter("p1");
    d->UpdateHp(100, 100, 0, 0, 0);
    d->hp2Sprite->SetFillAmount(1);
    d->UpdateHp(40, 100, 0, 0, 0);
    EXPECT_TRUE(d->isShowShadow);
    rt.Frames(25, 0.02f);
    EXPECT_NEAR(d->hp2Sprite->fillAmount(), 0.7f, 0.03f);
    rt.Frames(27, 0.02f);
    EXPECT_FALSE(d->isShowShadow);
    EXPECT_FLOAT_EQ(d->hp2Sprite->fillAmount(), 0.4f);
}

TEST_F(HeadWordsTest, FreeListKeepsAtMostFiftyOne) {
    // Fifteen made ahead.
    EXPECT_EQ(m->FreeDisplays().size(), 15u);
    std::vector<engine::Ref<engine::GameObject>> extra;
    for (int i = 0; i < 40; ++i) extra.push_back(engine::Instantiate(tpl, root->transform(), false));
    for (int i = 0; i < 36; ++i) m->hudbacktoCahe(extra[size_t(i)]);
    EXPECT_EQ(m->FreeDisplays().size(), 51u);
    m->hudbacktoCahe(extra[36]);
    EXPECT_EQ(m->FreeDisplays().size(), 51u);
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(extra[36]) << "destroyed";
}

TEST_F(HeadWordsTest, RegisteringTwiceGivesAFreshDisplay) {
    HeadTextDisplay* a = m->AddParticipant("m1");
    const size_t free = m->FreeDisplays().size();
    HeadTextDisplay* b = m->AddParticipant("m1");
    EXPECT_NE(a, b);
    EXPECT_EQ(HeadTextEffectManager::GetHeadTextDisplayByPlayerId("m1"), b);
    EXPECT_EQ(m->FreeDisplays().size(), free) << "one taken, the old one back";
}

}  // namespace

namespace {

TEST_F(HeadWordsTest, ExtraDamageWordsFollowTheirSettings) {
    m->generalHeadWordsList = {{7, 0, true, 20, 21, {30, 31}, {40, 41}}, {8, 0, false, 0, 0, {}, {}}};
    m->headWordsInfoTypeList = {{20, "(s", "吸血"}, {21, "(o", ""}};
    Fighter("m1");
    Fighter("me");
    // On a monster: kind 21, no leading word; an entry of a type without a setting ends the hit's words.
    m->AddGeneralDamageHeadText("m1", "me", {{7, 35}, {0, 0}, {9, 5}, {7, 1}});
    ASSERT_EQ(m->QueuedWords(), 1u);
    EXPECT_EQ(Word(0), "(o3)(o5)");
    EXPECT_EQ(Kind(0), U::Shield) << "extra words use the shield template";
    m->OnDistroy();
    // On the player: kind 20 with its leading word; a setting without a target type keeps the kind.
    BaseController::MainCharacter = reinterpret_cast<BaseController*>(this);  // only tested for presence
    m->AddGeneralDamageHeadText("me", "m1", {{7, 12}, {8, 4}});
    BaseController::MainCharacter = nullptr;
    ASSERT_EQ(m->QueuedWords(), 2u);
    EXPECT_EQ(Word(0), "吸血 (s1)(s2)");
    EXPECT_EQ(Word(1), "吸血 (s4)");
}

// The head text panel as the map scene ships it.
std::shared_ptr<const engine::Template> HeadTextPanelTemplate() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_HeadTextDisplay")
            // Scene references start at the scene's roots, so the panel sits under a stand-in scene root.
            return engine::Template::Parse(
                nlohmann::json{{"root", {{"name", "scene"}, {"children", nlohmann::json::array({r})}}}}.dump(),
                "headtext");
    return nullptr;
}

// The head text panel of the map scene, as shipped, with the main player's role.
class HeadWordsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousResolver = world_effects_test::ResolveShippedFonts();
        role.fighterId = "me";
        PlayerManager::characterInfo = &role;
        auto t = HeadTextPanelTemplate();
        ASSERT_TRUE(t);
        panel = t->Instantiate();
        ASSERT_TRUE(panel);
        m = HeadTextEffectManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        engine::SetAssetResolver(previousResolver);
    }

    engine::AssetResolver previousResolver;
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> panel;
    HeadTextEffectManager* m = nullptr;
};

TEST_F(HeadWordsSceneTest, TheMapPanelShowsTheExtraDamageWordsCombatFills) {
    ASSERT_FALSE(m->generalHeadWordsList.empty());
    ASSERT_TRUE(m->hudText);
    auto anchor = engine::GameObject::Create("anchor");
    m->AddParticipant("m1")->target = anchor->transform();
    // Every extra damage setting gives a word on a monster, and its curve groups exist in the renderer.
    for (const GeneralHeadWordsInfo& s : m->generalHeadWordsList) {
        SCOPED_TRACE(s.DmgType);
        m->OnDistroy();
        DelayDamageInfo info;
        info.TargetFighterID = "m1";
        info.FromFighterID = "me";
        info.Dmg = 100;
        info.Hp = 50;
        info.extendInfo = {{s.DmgType, 12, 0, 0, 0}};
        m->AddDamageHeadTextByDelayDamageInfo(info);
        ASSERT_EQ(m->QueuedWords(), 2u);
        const HudTextInfo* w = m->QueuedWord(1);
        EXPECT_EQ(w->usage, U::Shield);
        EXPECT_NE(w->HeadTextStr.find("2)"), std::string::npos) << w->HeadTextStr;
        EXPECT_NE(m->hudText->GetRandomCurve(w->curveflag), nullptr) << w->curveflag;
        for (int c : s.PlayerCurveType) EXPECT_NE(m->hudText->GetRandomCurve(c), nullptr) << c;
        for (int c : s.RemotePlayerCurveType) EXPECT_NE(m->hudText->GetRandomCurve(c), nullptr) << c;
    }
    m->OnDistroy();
    // The armor word on a monster: its leading word, then its own digits.
    DelayDamageInfo info;
    info.TargetFighterID = "m1";
    info.FromFighterID = "me";
    info.Hp = 50;
    info.extendInfo = {{1, 35, 0, 0, 0}};
    m->AddDamageHeadTextByDelayDamageInfo(info);
    ASSERT_EQ(m->QueuedWords(), 1u);
    EXPECT_EQ(m->QueuedWord(0)->HeadTextStr, "破甲 (y3)(y5)");
    m->OnDistroy();
}

// A world object leaving the scene takes its head display with it, except a dropped item (an NPC
// of that kind may share a fighter id with a display it does not own) and before the player
// registry exists.
TEST_F(HeadWordsTest, ALeavingObjectTakesItsHeadTextsUnlessItIsADroppedItem) {
    InstallHeadsLinks();
    ASSERT_TRUE(WorldObjectHooks::RemoveHeadEntries);
    struct C {
        const char* what;
        eObjectType type;
        bool withPlayers;
        bool removed;
    } cases[] = {{"remote player", eObjectType::RemoteCharacter, true, true},
                 {"monster", eObjectType::Monster, true, true},
                 {"dropped item", eObjectType::DropItem, true, false},
                 {"no player registry", eObjectType::Monster, false, false}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withPlayers) PlayerManager::EnsureInstance();
        else if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(engine::Ref<engine::Object>(pm->gameObject()));
        ASSERT_EQ(PlayerManager::Instance() != nullptr, c.withPlayers);
        Fighter("f1");
        auto go = engine::GameObject::Create("leaving");
        auto bc = go->AddComponent<BaseController>();
        bc->FighterID = "f1";
        bc->ObType = c.type;
        WorldObjectHooks::RemoveHeadEntries(*bc);
        EXPECT_EQ(m->HudTextDic().count("f1") == 0, c.removed);
        m->RemoveHeadHudText("f1");
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

// A monster's death takes its head hp display away at once, not only when it leaves the view.
TEST_F(HeadWordsTest, AKilledMonsterLosesItsHeadHpDisplay) {
    InstallHeadsLinks();
    ASSERT_TRUE(MonsterController::DeathHeads);
    Fighter("m9");
    Fighter("m10");
    auto go = engine::GameObject::Create("monster");
    auto mc = go->AddComponent<MonsterController>();
    mc->FighterID = "m9";
    mc->ObType = eObjectType::Monster;
    MonsterController::DeathHeads(*mc);
    EXPECT_EQ(m->HudTextDic().count("m9"), 0u);
    EXPECT_EQ(m->HudTextDic().count("m10"), 1u) << "another fighter's display stays";
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(HeadWordsTest, TheLessonHidesOnlyTheHeadTextLayer) {
    InstallHeadsLinks();
    ASSERT_TRUE(TutorialHooks::Get().showHeadTexts);
    TutorialHooks::Get().showHeadTexts(false);
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_TRUE(root->activeSelf());  // the manager keeps running the head plates and counts
    EXPECT_TRUE(m->isActiveAndEnabled());
    TutorialHooks::Get().showHeadTexts(true);
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
    // Without a head-text layer the call does nothing.
    m->hudText = {};
    TutorialHooks::Get().showHeadTexts(false);
    EXPECT_TRUE(root->activeSelf());
}

// The combo counter as the map panel ships it: a count pops in past its size and settles, the hit
// picture pulses with it, and the count fades out before its stay ends.
TEST_F(HeadWordsSceneTest, TheMapPanelsComboCountPopsInAndFades) {
    ASSERT_TRUE(m->comboHud && m->comboHud->combohitObj);
    rt.Frames(1, 0.02f);
    m->comboHud->ShowAttackCombo(1);
    struct Seen {
        float scale, hit, alpha;
    };
    auto seen = [&] {
        const auto* e = m->comboHud->OnScreen().front();
        return Seen{e->label->transform()->localScale().x, m->comboHud->combohitObj->transform()->localScale().x,
                    e->label->alpha()};
    };
    rt.Frames(1, 0.02f);
    ASSERT_EQ(m->comboHud->OnScreen().size(), 1u);
    const Seen start = seen();
    rt.Frames(4, 0.02f);  // 0.1 s
    const Seen pop = seen();
    rt.Frames(20, 0.02f);  // 0.5 s
    const Seen settled = seen();
    rt.Frames(60, 0.02f);  // 1.7 s
    const Seen fading = seen();
    EXPECT_LT(start.scale, 1.f);
    EXPECT_GT(pop.scale, settled.scale);
    EXPECT_FLOAT_EQ(settled.scale, 1.f);
    EXPECT_GT(start.hit, settled.hit);
    EXPECT_FLOAT_EQ(settled.alpha, 1.f);
    EXPECT_LT(fading.alpha, 1.f);
    EXPECT_GT(fading.alpha, 0.f);
}

// Buff messages on the map panel's head display as shipped (three labels with their "pro"
// children): each ';' piece is a message split at '_', a new one enters at the bottom and pushes
// the others up, a piece without '_' is dropped without blocking the next, and a fourth message
// makes the oldest leave early by rising and fading, after which its label is off again.
TEST_F(HeadWordsSceneTest, BuffMessagesEnterAtTheBottomAndTheOldestLeavesEarly) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_skill_buff>(
        "SkillBuffContainer", "BUFF_ID,NAME,SHOW\n1,a,沉默_无法施放;护盾_吸收伤害\n2,b,无效;眩晕_无法行动\n3,c,减速_移动变慢\n");
    auto anchor = engine::GameObject::Create("anchor");
    HeadTextDisplay* d = m->AddParticipant("f1");
    d->target = anchor->transform();
    ASSERT_EQ(d->BuffLabs.size(), 3u);
    const float unit = d->moveUnit;
    auto text = [&](int i) { return d->BuffLabs[size_t(i)]->text(); };
    auto pro = [&](int i) {
        return d->BuffLabs[size_t(i)]->transform()->Find("pro")->gameObject()->GetComponent<UILabel>()->text();
    };
    auto y = [&](int i) { return d->BuffLabs[size_t(i)]->transform()->localPosition().y; };
    auto on = [&](int i) { return d->BuffLabs[size_t(i)]->gameObject()->activeSelf(); };

    m->ShowBuff("f1", 1);
    m->ShowBuff("nobody", 3);
    EXPECT_EQ(d->cacheBuff, (std::vector<std::string>{"沉默_无法施放", "护盾_吸收伤害"}));
    rt.Frames(2, 0.02f);
    ASSERT_EQ(d->curShowBuff.size(), 2u);
    EXPECT_EQ(text(0), "沉默");
    EXPECT_EQ(pro(0), "无法施放");
    EXPECT_EQ(text(1), "护盾");
    EXPECT_EQ(pro(1), "吸收伤害");
    EXPECT_FLOAT_EQ(y(1), -3 * unit);
    EXPECT_FLOAT_EQ(y(0), -2 * unit);

    m->ShowBuff("f1", 2);  // "无效" has no '_': dropped; the stun still shows
    rt.Frames(2, 0.02f);
    ASSERT_EQ(d->curShowBuff.size(), 3u);
    EXPECT_TRUE(d->cacheBuff.empty());
    EXPECT_EQ(text(2), "眩晕");

    m->ShowBuff("f1", 3);  // all three labels in use: the oldest leaves early
    rt.Frames(1, 0.02f);
    ASSERT_EQ(d->curShowBuff.front().Index, 0);
    EXPECT_EQ(d->curShowBuff.front().State, 1);
    engine::Ref<engine::GameObject> oldest = d->BuffLabs[0]->gameObject();
    auto tp = oldest->GetComponent<TweenPosition>();
    auto ta = oldest->GetComponent<TweenAlpha>();
    ASSERT_TRUE(tp && ta);
    EXPECT_TRUE(tp->enabled() && ta->enabled());
    EXPECT_FLOAT_EQ(tp->to.y, tp->from.y + unit);
    EXPECT_FLOAT_EQ(ta->from, 1.f);
    EXPECT_FLOAT_EQ(ta->to, 0.01f);
    EXPECT_FLOAT_EQ(tp->duration, d->animDuration);
    rt.Frames(10, 0.02f);  // half the leave
    EXPECT_TRUE(on(0));
    EXPECT_LT(d->BuffLabs[0]->alpha(), 1.f);
    EXPECT_GT(y(0), tp->from.y);
    rt.Frames(20, 0.02f);
    // The label freed by the leave takes the waiting message at the bottom.
    EXPECT_FALSE(tp->enabled() || ta->enabled());
    ASSERT_EQ(d->curShowBuff.size(), 3u);
    EXPECT_EQ(d->curShowBuff.back().Index, 0);
    EXPECT_TRUE(on(0));
    EXPECT_EQ(text(0), "减速");
    EXPECT_FLOAT_EQ(y(0), -3 * unit);
    EXPECT_FLOAT_EQ(d->BuffLabs[0]->alpha(), 1.f);
    // Left alone, each message leaves after its time and its label goes off.
    rt.Frames(200, 0.02f);
    EXPECT_TRUE(d->curShowBuff.empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(on(i)) << i;
    LoadConfigManager::ResetTables();
}

// The word templates and the combo count's template as the map panel ships them draw the symbol
// keys with their bitmap fonts: the dump reads what the player sees, not the keys.
TEST_F(HeadWordsSceneTest, TheMapPanelsWordAndComboLabelsReadTheirSymbolKeys) {
    ASSERT_TRUE(m->hudText && m->comboHud);
    auto anchor = engine::GameObject::Create("anchor");
    m->AddParticipant("m1")->target = anchor->transform();
    DelayDamageInfo info;
    info.TargetFighterID = "m1";
    info.FromFighterID = "me";
    info.Dmg = 50;
    info.Hp = 50;
    m->AddDamageHeadTextByDelayDamageInfo(info);
    ASSERT_EQ(m->QueuedWords(), 1u);
    const std::string word = m->QueuedWord(0)->HeadTextStr;
    ASSERT_EQ(word, "(y5)(y0)");
    ASSERT_EQ(m->hudText->templates.size(), 12u);
    for (size_t k = 0; k < m->hudText->templates.size(); ++k) {
        ASSERT_TRUE(m->hudText->templates[k]) << k;
        auto label = m->hudText->templates[k]->GetComponent<UILabel>();
        ASSERT_TRUE(label) << k;
        const std::string keep = label->text();
        label->SetText(word);
        EXPECT_EQ(label->DumpDetails(), "label \"(y5)(y0)\" reads \"50\"") << k;
        label->SetText(keep);
    }
    m->OnDistroy();
    rt.Frames(1, 0.02f);
    m->comboHud->ShowAttackCombo(1);
    rt.Frames(1, 0.02f);
    for (int i = 0; i < 11; ++i) m->comboHud->ShowAttackCombo(1);
    rt.Frames(1, 0.02f);
    ASSERT_FALSE(m->comboHud->OnScreen().empty());
    const UILabel& count = *m->comboHud->OnScreen().back()->label;
    EXPECT_EQ(count.DumpDetails(), "label \"(c1)(c2)\" reads \"12\"");
}

}  // namespace
