/*
 * Parses one JSON panel template, instantiates it under the fixture's panel and reads the
 * serialised fields back through the live components. Most checks run straight after Instantiate;
 * the toggle group is looked up only after one frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/template/Template.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIToggle.h"

using namespace engine;

class UITemplateTest : public UiFixture {};

// Widget fields as panel templates carry them.
TEST_F(UITemplateTest, TemplatesCarryTheSerialisedWidgetFields) {
    auto t = Template::Parse(R"({"root": {"name": "Pad_Test", "components": [
          {"type": "UIPanel", "fields": {"mDepth": 30, "mClipping": 3, "mClipRange": [0, 0, 400, 300]}}],
        "children": [
          {"name": "Title", "components": [{"type": "UILabel", "fields": {
              "mText": "[ff0000]标题[-]", "mWidth": 120, "mFontSize": 24, "mOverflow": 2, "mEffectStyle": 2,
              "leftAnchor": {"target": {"ref": ""}, "relative": 0, "absolute": 10}}}]},
          {"name": "Grid", "components": [{"type": "UIGrid", "fields": {"maxPerLine": 3, "cellWidth": 90}}]},
          {"name": "Tab", "components": [
              {"type": "UISprite", "fields": {"mSpriteName": "btn", "mDepth": 2}},
              {"type": "BoxCollider", "fields": {"size": [40, 30, 0]}},
              {"type": "UIToggle", "fields": {"group": 4, "startsActive": true}},
              {"type": "UIButton", "fields": {"pressedSprite": "btn_down"}}]}]}})",
                             "test");
    // A failed parse must stop the test here, because the next line dereferences t.
    ASSERT_TRUE(t);
    auto go = t->Instantiate(panelGo()->transform());
    ASSERT_TRUE(go);
    auto p = go->GetComponent<UIPanel>();
    EXPECT_EQ(p->depth(), 30);
    // Enum fields are stored as numbers: mClipping 3 arrives as SoftClip, and below mEffectStyle 2
    // arrives as Outline.
    EXPECT_EQ(p->clipping, UIPanel::Clipping::SoftClip);
    auto title = go->transformRef().Find("Title")->owner()->GetComponent<UILabel>();
    EXPECT_EQ(title->text(), "[ff0000]标题[-]");
    EXPECT_EQ(title->effectStyle(), UILabel::Effect::Outline);
    EXPECT_EQ(title->leftAnchor.absolute, 10);
    // The anchor target resolves to the root of this new instance, not to the panel it was placed
    // under.
    EXPECT_EQ(title->leftAnchor.target, go->transform());
    // Resize freely: 2 wide characters at 24.
    EXPECT_EQ(title->width(), 48);
    auto tab = go->transformRef().Find("Tab")->gameObject();
    EXPECT_EQ(tab->GetComponent<UIToggle>()->group, 4);
    EXPECT_EQ(tab->GetComponent<UIButton>()->pressedSprite, "btn_down");
    EXPECT_EQ(go->transformRef().Find("Grid")->owner()->GetComponent<UIGrid>()->maxPerLine, 3);
    // Toggle start states take effect at the first frame, so the group's active toggle is looked
    // up after it.
    rt.Frames(1);
    EXPECT_EQ(UIToggle::GetActiveToggle(4), tab->GetComponent<UIToggle>());
}
