// Item table and auto grid layouts, the naming kit of panels and render queues of 3D content.
#include <gtest/gtest.h>

#include "common/CorvEventFrame/UIManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "ui/UIUtility.h"
#include "ui/widgets/ItemTable.h"
#include "ui/widgets/UIBases.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIToggle.h"
#include "uikit/UIInput.h"
#include "uikit/UISlider.h"
#include "ui/widgets/UIGridAuto.h"
#include "ui/widgets/UISubManager.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

namespace {

using engine::Ref;

// Lays out boxes of known size and compares the resulting local positions, then checks how a panel
// finds its controls by name and how 3D content is ordered above a panel's own drawing. Child()
// supplies the boxes for the table and grid tests, and X() and Y() read the results. The layout
// tests call Reposition() themselves, so they need no frames; the render queue test does run one,
// because it needs finished draw calls. Panels register their controls in a UIManager singleton
// that outlives a test, so the naming tests destroy their roots.
class LayoutWidgetsTest : public ::testing::Test {
protected:
    // A child whose widget box runs from (0, -h) to (w, 0).
    Ref<engine::GameObject> Child(Ref<engine::GameObject> parent, const std::string& name, int w, int h) {
        auto go = engine::GameObject::Create(name, parent->transform());
        auto s = go->AddComponent<UISprite>();
        s->SetPivot(UIWidget::Pivot::TopLeft);
        s->SetDimensions(w, h);
        // Set last, so that whatever the pivot or size change did to the position does not carry
        // into the layout.
        go->transform()->SetLocalPosition({0, 0, 0});
        return go;
    }
    engine::testing::RuntimeFixture runtime_;
};

float X(const Ref<engine::GameObject>& g) { return g->transform()->localPosition().x; }
float Y(const Ref<engine::GameObject>& g) { return g->transform()->localPosition().y; }

TEST_F(LayoutWidgetsTest, ItemTableRowsAndColumns) {
    struct Case {
        int columns;
        UIPivot align;
        std::array<float, 3> xs, ys;
    };
    // The boxes are 100x30, 60x50 and 80x20. With 0 columns they form one row, at x 0, 100 and 100
    // + 60 = 160. With 1 column they stack, at y 0, -30 and -30 - 50 = -80. Top alignment centres
    // each box in the 100 wide column: (100 - 60) / 2 = 20 and (100 - 80) / 2 = 10.
    const Case cases[] = {
        {0, UIPivot::TopLeft, {0, 100, 160}, {0, 0, 0}},
        {1, UIPivot::TopLeft, {0, 0, 0}, {0, -30, -80}},
        {1, UIPivot::Top, {0, 20, 10}, {0, -30, -80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        auto root = engine::GameObject::Create("table");
        auto table = root->AddComponent<ItemTable>();
        table->columns = c.columns;
        table->cellAlignment = c.align;
        auto a = Child(root, "a", 100, 30), b = Child(root, "b", 60, 50), d = Child(root, "c", 80, 20);
        table->Reposition();
        const Ref<engine::GameObject> kids[] = {a, b, d};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(X(kids[i]), c.xs[size_t(i)]) << i;
            EXPECT_FLOAT_EQ(Y(kids[i]), c.ys[size_t(i)]) << i;
        }
    }
}

TEST_F(LayoutWidgetsTest, ItemTableClipThreshold) {
    // A clipping panel 200 high whose rows add up to 190 or 191.
    for (int rows : {190, 191}) {
        for (bool control : {false, true}) {
            SCOPED_TRACE(std::to_string(rows) + (control ? " control" : ""));
            auto root = engine::GameObject::Create("table");
            auto table = root->AddComponent<ItemTable>();
            table->columns = 1;
            table->isControlPanel = control;
            auto area = engine::GameObject::Create("area", root->transform());
            auto panel = area->AddComponent<UIPanel>();
            panel->clipping = UIPanel::Clipping::SoftClip;
            // The region is given as centre and size: centred at y -100 and 200 high, it runs from
            // 0 down to -200.
            panel->SetBaseClipRegion({0, -100, 300, 200});
            // The two rows meet without a gap: r1 ends at -(rows - 40), where r2 starts, so the
            // content ends at exactly -rows.
            Child(area, "r1", 50, rows - 40);
            auto r2 = Child(area, "r2", 50, 40);
            r2->transform()->SetLocalPosition({0, -float(rows - 40), 0});
            // This box is the probe: it is laid out right below the area, so its y shows the
            // height the table took for it.
            auto after = Child(root, "z", 10, 10);
            table->Reposition();
            // Measured by its content the area is `rows` high; by its clip region 200.
            const bool byClip = control || rows == 191;
            EXPECT_FLOAT_EQ(Y(after), byClip ? -200 : -float(rows));
        }
    }
}

TEST_F(LayoutWidgetsTest, AutoGridSteps) {
    auto root = engine::GameObject::Create("grid");
    auto grid = root->AddComponent<UIGridAuto>();
    auto a = Child(root, "a", 50, 40), b = Child(root, "b", 70, 40), c = Child(root, "c", 30, 40);
    grid->Reposition();
    EXPECT_FLOAT_EQ(X(a), 0);
    // A step is the size of the child before it and goes in the negative direction: b at -50, c at
    // -50 - 70 = -120. The last child's own width plays no part.
    EXPECT_FLOAT_EQ(X(b), -50);
    EXPECT_FLOAT_EQ(X(c), -120);
    grid->arrangement = UIGrid::Arrangement::Vertical;
    // Spacing is added with its sign, and since the steps run downwards a gap needs a negative
    // value: -40 - 10 = -50, then -100.
    grid->spacing = {0, -10};
    grid->Reposition();
    EXPECT_FLOAT_EQ(Y(a), 0);
    EXPECT_FLOAT_EQ(Y(b), -50);
    EXPECT_FLOAT_EQ(Y(c), -100);
    grid->arrangement = UIGrid::Arrangement::CellSnap;
    grid->cellWidth = 100;
    // Positions halfway between two cells go to the even one: 1.5 becomes 2, 2.5 becomes 2 and
    // -1.5 becomes -2. Rounding halves away from zero would put b at 300 instead.
    a->transform()->SetLocalPosition({150, 0, 0});
    b->transform()->SetLocalPosition({250, 0, 0});
    c->transform()->SetLocalPosition({-150, 0, 0});
    grid->Reposition();
    EXPECT_FLOAT_EQ(X(a), 200);
    EXPECT_FLOAT_EQ(X(b), 200);
    EXPECT_FLOAT_EQ(X(c), -200);
}

TEST_F(LayoutWidgetsTest, NamingKitRegistersControlsAndGroups) {
    auto root = engine::GameObject::Create("Pad_Kit");
    auto ok = engine::GameObject::Create("ok_n", root->transform());
    auto list = engine::GameObject::Create("list_c", root->transform());
    // It ends in _n like ok_n, but it lies under list_c, so it belongs to that object's
    // UISubManager and gets no UIBehaviours of its own.
    auto row = engine::GameObject::Create("row_n", list->transform());
    auto deco = engine::GameObject::Create("deco", root->transform());
    // The parent carries no suffix and is not registered, but the search still goes down through
    // it.
    auto inner = engine::GameObject::Create("inner_n", deco->transform());
    auto bases = root->AddComponent<UIBases>();
    bases->Initial(root->transform());
    auto& reg = CorvEventFrame::UIManager::instance();
    EXPECT_EQ(reg.GetGameObject("Pad_Kit", "ok_n"), ok);
    EXPECT_TRUE(ok->GetComponent<UIBehaviours>());
    EXPECT_TRUE(inner->GetComponent<UIBehaviours>());
    EXPECT_FALSE(deco->GetComponent<UIBehaviours>());
    auto sub = list->GetComponent<UISubManager>();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->GetMember("row_n"), row);
    EXPECT_FALSE(row->GetComponent<UIBehaviours>());
    // Adding a listener under an unknown name must do nothing.
    bases->AddButtonLisenter("nosuch_n", std::function<void()>([] {}));
    {
        engine::LogCapture log;
        EXPECT_FALSE(bases->InitialPanle(deco));
        EXPECT_TRUE(log.Contains("this canvase  not find"));
        EXPECT_FALSE(bases->InitialPanle(std::string("UIPrefabs/NoSuchPanel")));
    }
    // Destroying the panel also takes its names out of the registry, which is shared by the whole
    // process.
    engine::DestroyImmediate(root.get());
    EXPECT_FALSE(reg.GetGameObject("Pad_Kit", "ok_n"));
}

TEST_F(LayoutWidgetsTest, PanelKitHandsToolkitDelegatesToItsNamedControls) {
    auto root = engine::GameObject::Create("Pad_KitDelegates");
    auto slider = engine::GameObject::Create("volume_n", root->transform());
    slider->AddComponent<UISlider>();
    auto input = engine::GameObject::Create("name_n", root->transform());
    input->AddComponent<UIInput>();
    auto toggle = engine::GameObject::Create("mute_n", root->transform());
    toggle->AddComponent<UIToggle>();
    auto bases = root->AddComponent<UIBases>();
    bases->Initial(root->transform());
    std::vector<std::string> heard;
    bases->AddSliderLisenter("volume_n", EventDelegate([&] { heard.push_back("slider"); }));
    bases->AddInputFiledLisenter("name_n", EventDelegate([&] { heard.push_back("input"); }));
    bases->AddToggleLisenter("mute_n", EventDelegate([&] { heard.push_back("toggle"); }));
    // A control of another kind, or no control of that name: nothing.
    bases->AddToggleLisenter("volume_n", EventDelegate([&] { heard.push_back("wrong"); }));
    bases->AddSliderLisenter("nosuch_n", EventDelegate([&] { heard.push_back("wrong"); }));
    // A size of exactly 1 also proves that the toggle listener aimed at volume_n was not attached
    // to the slider.
    ASSERT_EQ(slider->GetComponent<UISlider>()->onChange.size(), 1u);
    ASSERT_EQ(input->GetComponent<UIInput>()->onChange.size(), 1u);
    ASSERT_EQ(toggle->GetComponent<UIToggle>()->onChange.size(), 1u);
    EventDelegate::Execute(slider->GetComponent<UISlider>()->onChange);
    EventDelegate::Execute(input->GetComponent<UIInput>()->onChange);
    EventDelegate::Execute(toggle->GetComponent<UIToggle>()->onChange);
    EXPECT_EQ(heard, (std::vector<std::string>{"slider", "input", "toggle"}));
    // The delegates hold a reference to the local `heard`, so the controls go before it does.
    engine::DestroyImmediate(root.get());
}

TEST_F(LayoutWidgetsTest, RenderQueueAboveThePanelsLastDrawCall) {
    auto root = engine::GameObject::Create("panel");
    root->AddComponent<UIPanel>();
    // The panel needs something to draw, or there would be no draw call to measure from.
    engine::GameObject::Create("caption", root->transform())->AddComponent<UILabel>()->SetText("x");
    runtime_.Frames(1);
    UIPanel::RebuildAllDrawCalls();
    const UIDrawCall* last = nullptr;
    // No break at the first match: the loop has to end on the panel's last draw call in the list.
    for (const auto& dc : UIDrawCall::activeList())
        if (dc->panel == root->GetComponent<UIPanel>()) last = dc.get();
    ASSERT_TRUE(last);
    const int base = last->finalRenderQueue();
    auto fx = engine::GameObject::Create("fx", root->transform());
    auto mesh = fx->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<engine::Material>(nullptr));
    std::vector<std::shared_ptr<engine::Material>> mats;
    // Deliberately out of order and with a duplicate. The queues are replaced by their rank above
    // the base, equal ones sharing a rank: 50 becomes +1, 100 becomes +2 and 200 becomes +3. The
    // material order in the renderer stays as it was.
    for (int q : {100, 50, 50, 200}) {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->SetRenderQueue(base + q);
        mats.push_back(m);
    }
    auto p = fx->AddComponent<engine::ParticleSystemRenderer>();
    p->SetMaterials({mats.begin(), mats.end()});
    UIUtility::SetUiRenderQueue(fx);
    // The mesh starts at base + 1 just as the lowest particle materials do.
    EXPECT_EQ(mesh->material()->renderQueue(), base + 1);
    EXPECT_EQ(p->materials()[1]->renderQueue(), base + 1);
    EXPECT_EQ(p->materials()[2]->renderQueue(), base + 1);
    EXPECT_EQ(p->materials()[0]->renderQueue(), base + 2);
    EXPECT_EQ(p->materials()[3]->renderQueue(), base + 3);
}

}  // namespace

// Alphabetic order is the culture-aware order of the names: letter case does not put "B…"
// before "a…" as byte order would.
TEST_F(LayoutWidgetsTest, ItemTableAlphabeticOrderIgnoresByteOrder) {
    auto root = engine::GameObject::Create("table");
    auto table = root->AddComponent<ItemTable>();
    table->columns = 1;
    table->sorting = UIWidgetContainer::Sorting::Alphabetic;
    // Neither creation order nor byte order (Alpha, Beta, alpha) gives the expected result. Names
    // that differ in case alone put the lower case one first.
    for (const char* name : {"Beta", "alpha", "Alpha"}) Child(root, name, 10, 10);
    const auto list = table->GetChildList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name(), "alpha");
    EXPECT_EQ(list[1]->name(), "Alpha");
    EXPECT_EQ(list[2]->name(), "Beta");
}
