/*
 * Checks how panels turn their widgets into draw calls: order, batching, render queues and the
 * reuse of dropped calls, along with inherited alpha and the decoding of atlases and fonts. A test
 * changes depth, atlas, alpha or activity and then reads UIDrawCall::activeList or a widget's
 * drawCall, which already reflect the change without a frame being run. The fixture copies the
 * active calls into plain records so that a whole list can be compared at once.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/dump/ScreenDump.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIDump.h"
#include "uikit/UIFont.h"
#include "uikit/UIToggle.h"

using namespace engine;

class UIDrawCallTest : public UiFixture {
protected:
    // A second atlas gives a second material key, which is what splits a batch.
    std::shared_ptr<UIAtlas> other = std::make_shared<UIAtlas>("Other_Atlas");
    struct Call {
        std::string panel;
        std::string material;
        int queue;
        int widgets;
        // Compares all four fields, so an expected list pins panel, material, queue and widget
        // count together.
        bool operator==(const Call&) const = default;
    };
    // Copies values instead of keeping the shared pointers: a call that is still held could not be
    // reused, and the reuse test depends on that.
    std::vector<Call> Calls() {
        std::vector<Call> out;
        for (auto& dc : UIDrawCall::activeList())
            out.push_back({dc->panel->name(), dc->materialKey, dc->renderQueue, int(dc->widgets.size())});
        return out;
    }
};

TEST_F(UIDrawCallTest, PanelsByDepthWidgetsByDepthBatchedByMaterial) {
    auto back = Child(root, "Back")->AddComponent<UIPanel>();
    back->SetDepth(-1);
    Sprite(panelGo(), "a", 10, 10, {}, 1);
    Sprite(panelGo(), "b", 10, 10, {}, 2);
    auto c = Sprite(panelGo(), "c", 10, 10, {}, 3);
    c->SetAtlas(other);
    Sprite(panelGo(), "d", 10, 10, {}, 4);
    Label(panelGo(), "empty", "", 10, 10, 5);  // nothing to draw
    Sprite(back->gameObject(), "bg", 10, 10, {}, 0);
    auto hidden = Sprite(panelGo(), "hidden", 10, 10, {}, 2);
    hidden->SetAlpha(0);
    // Back comes first with depth -1. Within Panel, a and b share a call, c breaks the run with
    // its other atlas, and d needs a new call although its material matches the first, because
    // joining it would draw it below c. The empty label and the transparent sprite add neither a
    // call nor a widget to a count.
    EXPECT_EQ(Calls(), (std::vector<Call>{{"Back", "atlas:Common_Atlas", 3000, 1},
                                         {"Panel", "atlas:Common_Atlas", 3001, 2},
                                         {"Panel", "atlas:Other_Atlas", 3002, 1},
                                         {"Panel", "atlas:Common_Atlas", 3003, 1}}));
    // Moving c to the end joins the first two batches.
    c->SetDepth(10);
    // Now a, b and d form one call at 3001 and c follows at 3002; with Back that makes three.
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(c->drawCall()->renderQueue, 3002);
    EXPECT_EQ(c->drawCall()->panel, panel);
}

TEST_F(UIDrawCallTest, RenderQueueRulesAndSortingOrder) {
    auto p2 = Child(root, "Explicit")->AddComponent<UIPanel>();
    p2->SetDepth(5);
    // With an explicit queue all calls of the panel share the starting value: x and y have
    // different atlases and so two calls, both at 4000. The next automatic panel goes on at 4001.
    p2->renderQueue = UIPanel::RenderQueue::Explicit;
    p2->startingRenderQueue = 4000;
    p2->SetSortingOrder(7);
    auto p3 = Child(root, "After")->AddComponent<UIPanel>();
    p3->SetDepth(6);
    Sprite(panelGo(), "a", 10, 10, {}, 0);
    auto x = Sprite(p2->gameObject(), "x", 10, 10, {}, 0);
    auto y = Sprite(p2->gameObject(), "y", 10, 10, {}, 1);
    y->SetAtlas(other);
    Sprite(p3->gameObject(), "z", 10, 10, {}, 0);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].queue, 4000);
    EXPECT_EQ(calls[2].queue, 4000);
    EXPECT_EQ(calls[3].queue, 4001);  // automatic panels continue above
    EXPECT_EQ(x->drawCall()->sortingOrder, 7);
}

// Draw calls dropped by a rebuild are reused for later batches: never one that a caller still
// holds, and no widget that left its batch is handed the reused one.
TEST_F(UIDrawCallTest, AChangedBatchReusesOnlyCallsNobodyHolds) {
    auto a = Sprite(panelGo(), "a", 10, 10, {}, 1);
    auto b = Sprite(panelGo(), "b", 10, 10, {}, 2);
    b->SetAtlas(other);
    // This extra reference is what keeps the call from being reused when the next rebuild drops
    // it.
    std::shared_ptr<UIDrawCall> heldA = a->drawCall();
    ASSERT_TRUE(heldA);
    ASSERT_NE(b->drawCall(), heldA);
    b->SetAtlas(atlas);  // one batch now
    std::shared_ptr<UIDrawCall> both = a->drawCall();
    ASSERT_TRUE(both);
    EXPECT_NE(both, heldA);
    EXPECT_EQ(b->drawCall(), both);
    ASSERT_EQ(heldA->widgets.size(), 1u);  // the held call keeps what it had
    EXPECT_EQ(heldA->widgets[0].get(), a.get());
    EXPECT_EQ(heldA->materialKey, "atlas:Common_Atlas");
    EXPECT_EQ(both->widgets.size(), 2u);
    // Letting go makes the old call available for reuse in the rounds below.
    heldA.reset();

    // Rounds 0 and 2 give b the other atlas, so there are two calls; round 1 gives it the shared
    // one, so there is one. While b is inactive it must report no call, even if its former call
    // now serves another batch.
    for (int round = 0; round < 3; ++round) {
        b->gameObject()->SetActive(false);
        EXPECT_EQ(Calls(), (std::vector<Call>{{"Panel", "atlas:Common_Atlas", 3000, 1}})) << round;
        EXPECT_FALSE(b->drawCall()) << round;
        b->gameObject()->SetActive(true);
        b->SetAtlas(round % 2 ? atlas : other);
        EXPECT_EQ(Calls().size(), round % 2 ? 1u : 2u) << round;
        ASSERT_TRUE(b->drawCall()) << round;
        // b has the higher depth, so it is last in its call whether it shares the call or has it
        // alone, and a is always first.
        EXPECT_EQ(b->drawCall()->widgets.back().get(), b.get()) << round;
        EXPECT_EQ(a->drawCall()->widgets.front().get(), a.get()) << round;
    }
    b->gameObject()->SetActive(false);
    engine::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Calls(), (std::vector<Call>{{"Panel", "atlas:Common_Atlas", 3000, 1}}));
}

TEST_F(UIDrawCallTest, FinalAlphaNoticeAndScreenDump) {
    UIDump::Install();
    auto s = Sprite(panelGo(), "Icon", 10, 10, {}, 0);
    // Starts at -1, which is no valid alpha, so that the first notice of 1 can be told from none
    // at all.
    float seen = -1;
    s->onFinalAlphaChanged = [&](float a) { seen = a; };
    // Called for its effect, not its result: the final alpha is worked out and reported while the
    // calls are brought up to date.
    UIDrawCall::activeList();
    EXPECT_FLOAT_EQ(seen, 1);
    panel->SetAlpha(0.5f);
    UIDrawCall::activeList();
    EXPECT_FLOAT_EQ(seen, 0.5f);
    Label(panelGo(), "Title", "[ff0000]登录[-]");
    Child(panelGo(), "Tog")->AddComponent<UIToggle>();
    rt.Frames(1);
    std::string dump = ScreenDump::Render();
    EXPECT_NE(dump.find("- panel depth=0 alpha=0.50 sort=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("- label \"[ff0000]登录[-]\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("- sprite \"btn\" atlas=Common_Atlas"), std::string::npos) << dump;
    EXPECT_NE(dump.find("- toggle off"), std::string::npos) << dump;
    // A fully transparent widget is left out of the dump, even by name.
    s->SetAlpha(0);
    EXPECT_EQ(ScreenDump::Render().find("Icon"), std::string::npos);
}

// The alpha a widget takes from above follows the nearest rectangle over it as the tree
// changes: a rectangle added or removed between them, the widget moved elsewhere.
TEST_F(UIDrawCallTest, FinalAlphaFollowsTheNearestRectangleAsTheTreeChanges) {
    panel->SetAlpha(0.5f);
    auto holder = Child(panelGo(), "Holder");
    auto s = Sprite(holder, "Icon", 10, 10, {}, 0);
    auto other = Child(root, "Other")->AddComponent<UIPanel>();
    other->SetAlpha(0.8f);
    EXPECT_EQ(s->parentRect(), panel.get());
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.5f);
    auto inner = holder->AddComponent<UIPanel>();
    // Alphas multiply down the tree: 0.5 of the outer panel times 0.2 gives 0.1. Removing the
    // inner panel must bring back 0.5, so a widget may not hold on to an earlier parent or
    // product.
    inner->SetAlpha(0.2f);
    EXPECT_EQ(s->parentRect(), inner.get());
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.1f);
    engine::DestroyImmediate(inner.get());
    EXPECT_EQ(s->parentRect(), panel.get());
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.5f);
    holder->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(s->parentRect(), other.get());
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.8f);
    engine::DestroyImmediate(other->gameObject());  // the sprite goes with it
    // The reference tests false once its object is destroyed, although the variable itself is
    // still in scope.
    EXPECT_FALSE(s);
}

TEST(UIAssetsTest, AtlasAndFontDescriptionsParseOrAreRefused) {
    auto bytes = [](const std::string& s) { return engine::Asset::Bytes(s.begin(), s.end()); };
    std::string error;
    auto a = UIAtlas::Decode("a", bytes(R"({"name":"Common_Atlas","sprites":[{"name":"x","width":26,"height":26}]})"),
                             error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->name(), "Common_Atlas");
    ASSERT_NE(a->GetSprite("x"), nullptr);
    EXPECT_EQ(a->GetSprite("x")->width, 26);
    // In turn: empty input, an array at the top, sprites that are not a list, a width that is not
    // a number, a negative width, and a list entry that is not an object.
    const char* bad[] = {"", "[]", R"({"sprites":{}})", R"({"sprites":[{"width":"a"}]})",
                         R"({"sprites":[{"width":-3}]})", R"({"sprites":[1]})"};
    for (const char* b : bad) EXPECT_FALSE(UIAtlas::Decode("a", bytes(b), error)) << b;
    auto f = UIFont::Decode("f", bytes(R"({"size":24,"atlas":"Num","symbols":[{"sequence":"ab","spriteName":"n"}]})"),
                            error);
    ASSERT_TRUE(f) << error;
    // The key is built from the atlas name in the description, in the same form as the sprite keys
    // above.
    EXPECT_EQ(f->materialKey(), "atlas:Num");
    EXPECT_FALSE(UIFont::Decode("f", bytes(R"({"symbols":[{"sequence":""}]})"), error));
    EXPECT_FALSE(UIFont::Decode("f", bytes(R"({"size":0})"), error));
}
