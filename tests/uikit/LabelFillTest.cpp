// A template label's fill marker: a blank label names who should have filled it in the dump
// (the code, or no one because it may stay blank); a label with text dumps as before.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "uikit/UILabel.h"

using namespace engine;

class UILabelFillTest : public UiFixture {};

TEST_F(UILabelFillTest, ABlankLabelShowsItsFillMarkerAndAFilledOneDumpsItsText) {
    auto t = Template::Parse(R"({"root": {"name": "Pad_Fill", "children": [
          {"name": "Code", "components": [{"type": "UILabel", "fields": {"mText": "", "mFill": "code"}}]},
          {"name": "Maybe", "components": [{"type": "UILabel", "fields": {"mText": "", "mFill": "optional"}}]},
          {"name": "Plain", "components": [{"type": "UILabel", "fields": {"mText": ""}}]},
          {"name": "Caption", "components": [{"type": "UILabel", "fields": {"mText": "确定", "mFill": "code"}}]},
          {"name": "Colour", "components": [{"type": "UILabel", "fields": {"mText": "[407FDC]", "mFill": "optional"}}]}]}})",
                             "test");
    ASSERT_TRUE(t);
    auto go = t->Instantiate(panelGo()->transform());
    ASSERT_TRUE(go);
    auto label = [&](const char* path) { return go->transformRef().Find(path)->owner()->GetComponent<UILabel>(); };
    EXPECT_EQ(label("Code")->DumpDetails(), "label \"\" fill=code");
    EXPECT_EQ(label("Maybe")->DumpDetails(), "label \"\" fill=optional");
    EXPECT_EQ(label("Plain")->DumpDetails(), "label \"\"");
    EXPECT_EQ(label("Caption")->DumpDetails(), "label \"确定\"");
    // Only markup shows nothing either: the marker follows the text as it stands.
    EXPECT_EQ(label("Colour")->DumpDetails(), "label \"[407FDC]\" fill=optional");
    label("Colour")->SetText("[407FDC]胜利");
    EXPECT_EQ(label("Colour")->DumpDetails(), "label \"[407FDC]胜利\"");
    // The code's fill lands: the text shows as any other.
    label("Code")->SetText("等级 10");
    EXPECT_EQ(label("Code")->DumpDetails(), "label \"等级 10\"");
    // A clone keeps the marker.
    auto copy = Instantiate(label("Maybe")->gameObject(), panelGo()->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<UILabel>()->DumpDetails(), "label \"\" fill=optional");
}
