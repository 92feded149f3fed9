#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/ExtensionMethodsObjects.h"
#include "common/Extensions.h"
#include "common/UtilityTools.h"
#include "common/WidgetServices.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

class WidgetHelpersTest : public ::testing::Test {
protected:
    void TearDown() override {
        common::WidgetServices::SetTransfromFont(nullptr);
        common::WidgetServices::SetChangeFontStyle(nullptr);
        common::WidgetServices::SetHeadShow(nullptr);
        UtilityTools::ClearOriginPositionDic();
    }
    static int CountNamed(const Ref<GameObject>& go, std::string_view name) {
        int n = 0;
        for (engine::Transform* c : go->transformRef().children()) n += c->gameObject()->name() == name;
        return n;
    }
    engine::testing::RuntimeFixture rt;
};

}  // namespace

TEST_F(WidgetHelpersTest, GreyButtonMakesOneGreyLabelCopyAndRestores) {
    std::vector<std::string> presets;
    common::WidgetServices::SetTransfromFont([&](UILabel&, std::string_view p) { presets.emplace_back(p); });
    auto btnGo = GameObject::Create("Btn");
    auto btn = btnGo->AddComponent<UIButton>();
    auto labGo = GameObject::Create("Label", btnGo->transform());
    labGo->transformRef().SetLocalPosition(Vector3(3, 4, 0));
    auto lab = labGo->AddComponent<UILabel>();
    lab->SetText("确定");

    ExtensionMethods::SetBtnGrey(btn, true);
    ExtensionMethods::SetBtnGrey(btn, true);
    ASSERT_EQ(CountNamed(btnGo, ExtensionMethods::GreyLabName), 1);
    auto copy = btnGo->transformRef().Find(ExtensionMethods::GreyLabName)->gameObject();
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(labGo->activeSelf());
    EXPECT_EQ(copy->GetComponent<UILabel>()->text(), "确定");
    EXPECT_EQ(copy->transformRef().localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(presets, std::vector<std::string>{"Grey_Btn_lab"});
    EXPECT_EQ(btn->state(), UIButtonColor::State::Disabled);
    EXPECT_EQ(btn->pressed, Color::black());

    // The recopy form refreshes the copy's text and leaves the pressed colour alone.
    lab->SetText("领取");
    btn->pressed = Rgb(1, 2, 3);
    ExtensionMethods::SetBtnGrey(btn, true, true);
    EXPECT_EQ(copy->GetComponent<UILabel>()->text(), "领取");
    EXPECT_EQ(btn->pressed, Rgb(1, 2, 3));

    ExtensionMethods::SetBtnGrey(btn, false);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(labGo->activeSelf());
    EXPECT_EQ(btn->state(), UIButtonColor::State::Normal);
    EXPECT_EQ(CountNamed(btnGo, ExtensionMethods::GreyLabName), 1);
}

TEST_F(WidgetHelpersTest, GreyLookColours) {
    auto btn = GameObject::Create("Btn")->AddComponent<UIButton>();
    ExtensionMethods::SetGray(btn, true);
    EXPECT_TRUE(ExtensionMethods::isGray(btn));
    EXPECT_EQ(btn->hover, Color::black());
    ExtensionMethods::SetGray(btn, false);
    EXPECT_FALSE(ExtensionMethods::isGray(btn));
    EXPECT_EQ(btn->disabledColor, Rgb(128, 128, 128));
    EXPECT_EQ(btn->hover, Rgb(225, 200, 150));
    EXPECT_EQ(btn->pressed, Rgb(183, 163, 123));

    auto sprite = GameObject::Create("S")->AddComponent<UISprite>();
    ExtensionMethods::SetGray(Ref<UIWidget>(sprite), true);
    EXPECT_TRUE(ExtensionMethods::IsGray(Ref<UIWidget>(sprite)));
    sprite->SetColor(Color(0, 0, 0, 0.5f));  // only exact black is grey
    EXPECT_FALSE(ExtensionMethods::IsGray(Ref<UIWidget>(sprite)));
}

// The sprite and the texture forms are patched apart: a fix of the sprite form leaves textures
// (also those held as widgets) to the compiled form, and reaches a sprite held as a widget.
TEST_F(WidgetHelpersTest, ASpriteFixLeavesTexturesGreyingAsCompiled) {
    const char* kSprite = "__ExtensionMethods__SetGray_UISprite_Boolean_Void__Delegate";
    std::vector<bool> fixed;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, Ref<UISprite>, bool)>(kSprite, [&](void*, Ref<UISprite>, bool g) { fixed.push_back(g); })));
    auto sprite = GameObject::Create("S")->AddComponent<UISprite>();
    auto texture = GameObject::Create("T")->AddComponent<UITexture>();
    ExtensionMethods::SetGray(Ref<UIWidget>(texture), true);
    ExtensionMethods::SetGray(Ref<UIWidget>(sprite), true);
    ExtensionMethods::SetGray(sprite, false);
    hotfix::ClearSlot(kSprite);
    EXPECT_EQ(texture->color(), Color::black());
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_EQ(fixed, (std::vector<bool>{true, false}));
    ExtensionMethods::SetGray(texture, false);
    ExtensionMethods::SetGray(Ref<UIWidget>(sprite), true);
    EXPECT_EQ(texture->color(), Color::white());
    EXPECT_EQ(sprite->color(), Color::black());
}

TEST_F(WidgetHelpersTest, TabLabelStylesFollowTheToggle) {
    struct Case {
        const char* name;
        void (*apply)(ExtensionMethods::Toggles);
        Color onColor, offColor;
        Color onEffect, offEffect;
        int onSize, offSize;
    };
    const Color keep = Rgb(9, 9, 9);  // the label's own value: left alone
    const Case cases[] = {
        {"challenge", ExtensionMethods::SetChallengeToggleTextColor, Rgb(106, 72, 36), Rgb(46, 91, 144), keep, keep, 28, 26},
        {"left table", ExtensionMethods::SetLeftTableTextColor, Rgb(255, 253, 248), Rgb(52, 101, 167), Rgb(203, 100, 0),
         Color::white(), 20, 20},
        {"team select", ExtensionMethods::SetLeftTeamSelectTextColor, Color::white(), Rgb(255, 204, 38), Rgb(203, 100, 0),
         Color::white(), 20, 20},
        {"label colour", ExtensionMethods::SetLabelColor, keep, keep, Rgb(201, 130, 23), Rgb(63, 127, 199), 20, 20},
        {"title", ExtensionMethods::SetLabelTitleColor, Color::white(), Rgb(204, 215, 244), keep, keep, 20, 20},
        {"active right", ExtensionMethods::SetActiveRightToggleTextColor, Color::white(), Color::white(),
         Rgb(201, 130, 23), Rgb(63, 127, 199), 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Ref<UIToggle>> toggles;
        std::vector<Ref<UILabel>> labels;
        for (bool on : {true, false}) {
            auto go = GameObject::Create(on ? "On" : "Off");
            auto t = go->AddComponent<UIToggle>();
            t->startsActive = on;
            auto lab = GameObject::Create("Label", go->transform())->AddComponent<UILabel>();
            lab->SetFontSize(20);
            lab->SetColor(keep);
            lab->SetEffectColor(keep);
            toggles.push_back(t);
            labels.push_back(lab);
        }
        toggles.push_back(GameObject::Create("NoLabel")->AddComponent<UIToggle>());  // skipped
        c.apply(toggles);
        EXPECT_EQ(labels[0]->color(), c.onColor);
        EXPECT_EQ(labels[1]->color(), c.offColor);
        EXPECT_EQ(labels[0]->effectColor(), c.onEffect);
        EXPECT_EQ(labels[1]->effectColor(), c.offEffect);
        EXPECT_EQ(labels[0]->fontSize(), c.onSize);
        EXPECT_EQ(labels[1]->fontSize(), c.offSize);
    }
}

TEST_F(WidgetHelpersTest, LinesAndFirstOpenToggle) {
    auto lab = GameObject::Create("L")->AddComponent<UILabel>();
    lab->SetHeight(100);
    lab->SetFontSize(23);
    EXPECT_EQ(ExtensionMethods::GetLine(lab), 4);  // 100 / 26

    std::vector<Ref<UIToggle>> toggles;
    for (int i = 0; i < 3; ++i) toggles.push_back(GameObject::Create("T")->AddComponent<UIToggle>());
    toggles[0]->gameObject()->SetActive(false);
    EXPECT_EQ(ExtensionMethods::GetFirstOpenFunc(toggles, 2), 2);
    EXPECT_EQ(ExtensionMethods::GetFirstOpenFunc(toggles, 0), 1);
    EXPECT_EQ(ExtensionMethods::GetFirstOpenFunc(toggles, 7), 1);
    for (auto& t : toggles) t->gameObject()->SetActive(false);
    EXPECT_EQ(ExtensionMethods::GetFirstOpenFunc(toggles, 1), 0);
}

TEST_F(WidgetHelpersTest, HeadFrameIsMadeOnceAndPlacedFromItsRow) {
    common::WidgetServices::SetHeadShow([](std::string_view id) -> std::optional<common::WidgetServices::HeadShowRow> {
        if (id == "7") return common::WidgetServices::HeadShowRow{"frame_7", "1,2,3"};
        if (id == "8") return common::WidgetServices::HeadShowRow{"frame_8", "1,x,3"};
        return std::nullopt;
    });
    auto iconGo = GameObject::Create("Icon");
    auto icon = iconGo->AddComponent<UISprite>();
    icon->SetWidth(144);
    icon->SetDepth(5);
    ExtensionMethods::SetHeadAndFrame(icon, true, 7, 0);
    ExtensionMethods::SetHeadAndFrame(icon, true, 7, 0);
    ASSERT_EQ(CountNamed(iconGo, "frame"), 1);
    auto frame = iconGo->transformRef().Find("frame")->gameObject()->GetComponent<UISprite>();
    EXPECT_EQ(frame->spriteName(), "frame_7");
    EXPECT_EQ(frame->depth(), 6);
    EXPECT_EQ(frame->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(frame->transform()->localPosition(), Vector3(1, 2, 3));

    engine::LogCapture log;
    ExtensionMethods::SetHeadAndFrame(icon, true, 8, 0);  // malformed position: logged, not moved
    EXPECT_TRUE(log.Contains("1,x,3"));
    EXPECT_EQ(frame->transform()->localPosition(), Vector3(1, 2, 3));
    ExtensionMethods::SetHeadAndFrame(icon, true, 99, 0);  // no row
    EXPECT_EQ(frame->spriteName(), "");
    ExtensionMethods::SetHeadAndFrame(icon, false, 7, 0);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(WidgetHelpersTest, ChildrenByNameShareOneList) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", root->transform());
    auto deep = GameObject::Create("x", GameObject::Create("inner", a->transform())->transform());
    auto b = GameObject::Create("x", root->transform());
    EXPECT_EQ(Extensions::FindChildByName(root, "x"), deep);  // a's subtree before the next child

    auto& first = Extensions::FindChildrenByName(root, "x");
    EXPECT_EQ(first, (std::vector<Ref<GameObject>>{deep, b}));
    auto& second = Extensions::FindChildrenByName(root, "inner");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), 1u);
}

// A caller holding only a label reaches the sprite of the label's object, made once.
TEST_F(WidgetHelpersTest, GetOrAddComponentFromAComponentUsesItsObject) {
    auto go = GameObject::Create("Red");
    auto label = go->AddComponent<UILabel>();
    Ref<UISprite> made = Extensions::GetOrAddComponent<UISprite>(label);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject(), go);
    EXPECT_EQ(Extensions::GetOrAddComponent<UISprite>(label), made);
    EXPECT_EQ(Extensions::GetOrAddComponent<UISprite>(go), made);
    EXPECT_FALSE(Extensions::GetOrAddComponent<UISprite>(Ref<UILabel>()));
}

TEST_F(WidgetHelpersTest, ParkingWidgetsKeepsFirstPositionAndFlags) {
    auto go = GameObject::Create("W");
    auto w = go->AddComponent<UISprite>();
    auto sub = GameObject::Create("Sub")->AddComponent<UILabel>();
    std::vector<Ref<UIWidget>> subs{Ref<UIWidget>(sub), Ref<UIWidget>()};
    go->transformRef().SetLocalPosition(Vector3(5, 6, 0));

    UtilityTools::MoveOut(Ref<UIWidget>(w), subs);
    UtilityTools::MoveOut(Ref<UIWidget>(w), subs);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(go));
    EXPECT_TRUE(w->IsMoveOut);
    EXPECT_TRUE(sub->IsMoveOut);
    // The object form keys by the object, so it does not bring back what the widget form parked.
    UtilityTools::MoveBack(go);
    EXPECT_EQ(go->transformRef().localPosition(), Vector3(0, 10000, 0));
    UtilityTools::MoveBack(Ref<UIWidget>(w), subs);
    EXPECT_EQ(go->transformRef().localPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(w->IsMoveOut);
    EXPECT_FALSE(sub->IsMoveOut);

    auto never = GameObject::Create("Never");
    never->SetActive(false);
    auto nw = never->AddComponent<UISprite>();
    nw->IsMoveOut = true;
    UtilityTools::MoveBack(Ref<UIWidget>(nw));
    EXPECT_TRUE(never->activeSelf());
    EXPECT_FALSE(nw->IsMoveOut);
}

TEST_F(WidgetHelpersTest, RedDotScaleTweenFollowsTheDot) {
    auto dot = GameObject::Create("Red");
    auto tween = dot->AddComponent<TweenScale>();
    UtilityTools::ShowOrHideRedIcon(dot, false);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FALSE(UtilityTools::RedIconIsShow(dot));
    EXPECT_TRUE(dot->activeSelf());
    UtilityTools::ShowOrHideRedIcon(dot, true);
    EXPECT_TRUE(tween->enabled());
    EXPECT_TRUE(UtilityTools::RedIconIsShow(dot));
}

TEST_F(WidgetHelpersTest, ComponentHelpers) {
    auto top = GameObject::Create("top");
    top->AddComponent<UISprite>();
    auto mid = GameObject::Create("mid", top->transform());
    auto midSprite = mid->AddComponent<UISprite>();
    auto leaf = GameObject::Create("leaf", mid->transform());
    EXPECT_EQ(UtilityTools::GetParentByComponent<UISprite>(leaf), top->GetComponent<UISprite>());  // outermost
    EXPECT_EQ(UtilityTools::GetParentByComponent<UISprite>(mid), midSprite);
    EXPECT_FALSE(UtilityTools::GetParentByComponent<UILabel>(leaf));

    ExtensionMethods::PlayUiTweener<TweenScale>(leaf, [](TweenScale& t) {
        t.from = Vector3(0, 0, 0);
        t.to = Vector3(2, 2, 2);
        t.duration = 1;
    });
    auto tween = leaf->GetComponent<TweenScale>();
    ASSERT_TRUE(tween);
    rt.Frames(60, 0.02f);
    EXPECT_EQ(leaf->transformRef().localScale(), Vector3(2, 2, 2));
    ExtensionMethods::PlayUiTweener<TweenScale>(Ref<GameObject>(), nullptr);  // nothing

    auto original = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto copy = ExtensionMethods::Clone(original);
    copy->push_back(3);
    EXPECT_EQ(original->size(), 2u);
}

TEST_F(WidgetHelpersTest, LoadPrefebIsConfinedToItsFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("h12_pkg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UIPrefabs" / "bag");
    std::ofstream(dir / "UIPrefabs" / "bag" / "Cell.json")
        << R"({"root": {"name": "Cell", "position": [4, 4, 4], "components": [{"type": "UILabel"}]}})";
    auto oldPkg = engine::paths::PackageFolder();
    engine::paths::SetPackageFolder(dir);
    auto parent = GameObject::Create("parent");
    auto lab = ExtensionMethods::LoadPrefeb<UILabel>(parent->transform(), "bag/Cell");
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->gameObject()->name(), "bag/Cell");
    EXPECT_EQ(lab->transform()->parent(), parent->transform());
    EXPECT_EQ(lab->transform()->localPosition(), Vector3(0, 0, 0));
    engine::LogCapture log;
    EXPECT_FALSE(ExtensionMethods::LoadPrefeb<UILabel>(parent->transform(), "../UIPrefabs/bag/Cell"));
    EXPECT_FALSE(ExtensionMethods::LoadPrefeb<UILabel>(parent->transform(), "bag/Missing"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
    engine::paths::SetPackageFolder(oldPkg);
    std::filesystem::remove_all(dir);
}

namespace {
// A graph node passing its shared members on to the deep copy.
struct CloneNode {
    int value = 0;
    std::shared_ptr<CloneNode> next;
    std::vector<std::shared_ptr<CloneNode>> kids;
    void CloneMembers(common::CloneGraph& g) {
        g.Deep(next);
        g.Deep(kids);
    }
};
}  // namespace

TEST_F(WidgetHelpersTest, CloneCopiesTheWholeGraph) {
    auto shared = std::make_shared<CloneNode>(CloneNode{7, nullptr, {}});
    auto root = std::make_shared<CloneNode>(CloneNode{1, nullptr, {shared, shared}});
    root->next = root;  // a cycle
    auto copy = ExtensionMethods::Clone(root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->next, copy) << "the cycle closes on the copy";
    ASSERT_EQ(copy->kids.size(), 2u);
    EXPECT_NE(copy->kids[0], shared) << "a grandchild is copied, not shared with the original";
    EXPECT_EQ(copy->kids[0], copy->kids[1]) << "sharing inside the graph is kept";
    copy->kids[0]->value = 8;
    EXPECT_EQ(shared->value, 7);
    root->next.reset();  // break the original's cycle
    copy->next.reset();

    std::map<std::string, std::vector<std::shared_ptr<std::vector<int>>>> table{
        {"a", {std::make_shared<std::vector<int>>(std::vector<int>{1})}}};
    auto tableCopy = ExtensionMethods::Clone(table);
    tableCopy["a"][0]->push_back(2);
    EXPECT_EQ(table["a"][0]->size(), 1u);
}

TEST_F(WidgetHelpersTest, ComponentsInChildrenByPredicate) {
    auto top = GameObject::Create("top");
    auto topLabel = top->AddComponent<UILabel>();
    auto hidden = GameObject::Create("hidden", top->transform());
    auto hiddenLabel = hidden->AddComponent<UILabel>();
    hidden->SetActive(false);
    auto doomed = GameObject::Create("doomed", top->transform())->AddComponent<UILabel>();
    std::function<bool(UILabel&)> any = [](UILabel&) { return true; };
    auto all = ExtensionMethods::GetComponentsInChildren<UILabel>(top, any);
    EXPECT_EQ(all, (std::vector<Ref<UILabel>>{topLabel, hiddenLabel, doomed})) << "inactive ones included";

    // A component the predicate destroys along the way is not in the answer.
    std::function<bool(UILabel&)> killer = [&](UILabel& l) {
        if (&l == topLabel.get()) engine::DestroyImmediate(doomed.get());
        return true;
    };
    EXPECT_EQ(ExtensionMethods::GetComponentsInChildren<UILabel>(top, killer),
              (std::vector<Ref<UILabel>>{topLabel, hiddenLabel}));
    std::function<bool(UILabel&)> none = [](UILabel&) { return false; };
    EXPECT_TRUE(ExtensionMethods::GetComponentsInChildren<UILabel>(top, none).empty());
    Ref<engine::Component> fromComponent = hiddenLabel;
    EXPECT_EQ(ExtensionMethods::GetComponentsInChildren<UILabel>(fromComponent, any),
              (std::vector<Ref<UILabel>>{hiddenLabel}));
    EXPECT_TRUE(ExtensionMethods::GetComponentsInChildren<UILabel>(Ref<GameObject>(), any).empty());
}
