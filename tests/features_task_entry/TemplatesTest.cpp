// The templates of these screens bind every field their classes read: the stuck-point panel, the
// three task tips of the tips layer and both task entry nodes of the main screen; and the stuck-
// point panel's taps (the background closes it, a card runs its link and leaves it open).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/Pad_KaDian.h"
#include "features/task/screens/missionTemplate.h"
#include "uikit/UIEventListener.h"
#include "ui/widgets/RichText.h"
#include "uikit/UISprite.h"

namespace {

// Every reference field of the behaviour's own table (lists too) holds an object.
void ExpectEveryReferenceBound(const engine::Behaviour& b, std::string_view type, int atLeast) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    ASSERT_NE(info, nullptr) << type;
    int refs = 0;
    for (const engine::FieldInfo& f : info->ownFields()) {
        const engine::FieldValue v = f.get(const_cast<engine::Behaviour&>(b));
        if (v.kind == engine::FieldValue::Kind::List) {
            if (!v.list.empty() && v.list.front().kind != engine::FieldValue::Kind::ObjectRef) continue;
            EXPECT_FALSE(v.list.empty()) << type << "." << f.name;
            for (const engine::FieldValue& item : v.list) {
                ++refs;
                EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << type << "." << f.name << " holds an empty entry";
            }
        } else if (v.kind == engine::FieldValue::Kind::ObjectRef) {
            ++refs;
            EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << type << "." << f.name << " is not bound";
        }
    }
    EXPECT_GE(refs, atLeast) << type;
}

class Templates : public taskentry::EntryFixture {};

TEST_F(Templates, TheTaskTipsOfTheTipsLayerBindEveryField) {
    ExpectEveryReferenceBound(*tips->ToolTipQiuZhu, "ToolTaskQiuZhuTip", 8);
    ExpectEveryReferenceBound(*tips->ToolTipOpenChapter, "ToolOpenChapter", 9);
    ExpectEveryReferenceBound(*tips->ToolStrongTips, "ToolStrongTip", 5);
}

TEST_F(Templates, BothTaskEntryNodesOfTheMainScreenBindEveryField) {
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/mainui/ui/Pad_MainGUI.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> gui = t->Instantiate();
    const std::pair<const char*, bool> nodes[] = {
        {"Group5/LeftAllInfon/LeftInfon/TaskInfo/Scroll/BranchStoryList/mainmission", true},
        {"Group5/LeftAllInfon/LeftInfon/TaskInfo/Templates/missionTemplate", false}};
    for (const auto& [path, main] : nodes) {
        SCOPED_TRACE(path);
        auto node = gui->transform()->Find(path);
        ASSERT_TRUE(node);
        auto e = node->gameObject()->GetComponent<missionTemplate>();
        ASSERT_TRUE(e);
        ExpectEveryReferenceBound(*e, "missionTemplate", 11);
        EXPECT_EQ(e->IsMainTask, main);
        EXPECT_EQ(static_cast<UILabel*>(e->rich.get()), e->desc.get()) << "the rich text is the label";
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(gui));
}

TEST_F(Templates, TheStuckPointPanelCaptionsItsCardsAndServesItsTaps) {
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/task/ui/Pad_KaDian.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> pad = t->Instantiate();
    pad->SetName("Pad_KaDian");
    auto panel = pad->GetComponent<Pad_KaDian>();
    ASSERT_TRUE(panel);
    ExpectEveryReferenceBound(*panel, "Pad_KaDian", 18);
    ASSERT_EQ(panel->CardObj.size(), 4u);
    panel->ShowPad(true);
    rt.Frames(1);
    ASSERT_TRUE(pad->activeSelf());
    EXPECT_EQ(panel->TitleName[2]->text(), "padkadian.titlename2");
    EXPECT_EQ(panel->TitleDes[3]->text(), "padkadian.titledes3");
    EXPECT_EQ(panel->CardIconSpr[0]->spriteName(), "padkadian.CardIconName0");
    EXPECT_EQ(panel->CloseDes->text(), "padkadian.close");
    EXPECT_EQ(panel->needCallBackUrl, "openui_kadian");

    // The panel base binds the taps once the panel's resources are in, as the UI manager opens it.
    panel->InitUiEvents();
    UIEventListener::Get(panel->CardObj[1])->OnClick();
    EXPECT_EQ(links, (std::vector<std::string>{"padkadian.cardlink1"}));
    EXPECT_TRUE(pad->activeSelf()) << "a card leaves the panel open";
    UIEventListener::Get(panel->BgObj)->OnClick();
    EXPECT_FALSE(pad->activeSelf());
    engine::DestroyImmediate(engine::Ref<engine::Object>(pad));
}

}  // namespace
