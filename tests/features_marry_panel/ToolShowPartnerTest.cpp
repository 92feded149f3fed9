// The partner show tip's node of the tip manager's template: every path it binds, closing, the
// information panel and the model turned by a drag.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/partner/UIToolShowPartner.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"

namespace {

// One tip goes through all steps in turn, so each step starts from the state the one before it
// left.
TEST(ToolShowPartnerNode, BindsEveryPathAndClosesTurnsAndFillsItsPanel) {
    // Declared first so that it is destroyed last, after the objects made below.
    engine::testing::RuntimeFixture rt;
    // Without the variable the path is taken from the working directory, which then has to be the
    // source root.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> root = t->Instantiate();
    root->SetActive(true);
    UIToolTipManager* manager = root->GetComponent<UIToolTipManager>().get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->ToolShowPartner);
    // The manager's field is cast to the concrete tip; a node carrying another type gives null and
    // ends the test.
    auto* tip = dynamic_cast<UIToolShowPartner*>(manager->ToolShowPartner.get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Stars.size(), 5u);
    // The right size is not enough, as a list may hold empty references; each entry is checked as
    // well.
    for (const auto& s : tip->Stars) EXPECT_TRUE(s);
    EXPECT_TRUE(tip->ModelParent && tip->PlayerName && tip->PartnerName && tip->TypeSprite && tip->TypeLabel);
    EXPECT_TRUE(tip->FightNum && tip->ShowInfoPanel && tip->ShowInfoPanelBg && tip->ShowInfoName && tip->ShowInfoDes);
    EXPECT_TRUE(tip->Level && tip->ModelBg && tip->QualificLevel && tip->CloseBtn);
    EXPECT_EQ(tip->Qual.size(), 4u);
    for (const auto& q : tip->Qual) EXPECT_TRUE(q);
    EXPECT_EQ(tip->Skills.size(), 4u);
    for (const auto& s : tip->Skills) EXPECT_TRUE(s);
    // Nothing in the built-in code opens it.
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    tip->gameObject()->SetActive(true);
    tip->SetInfoPanel("白泽", "瑞兽");
    EXPECT_EQ(tip->ShowInfoName->text(), "白泽");
    EXPECT_EQ(tip->ShowInfoDes->text(), "瑞兽");
    // Switched on by hand, so that the close below has something to hide.
    tip->ShowInfoPanel->SetActive(true);
    tip->CloseShowInfoPanel(tip->ShowInfoPanelBg);
    EXPECT_FALSE(tip->ShowInfoPanel->activeSelf());

    // A drag without a model does nothing; with one it turns the model's first child.
    tip->OnDragObject(tip->ModelParent->gameObject(), {30, 0});
    EXPECT_FALSE(tip->_dragRotate);
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("partner_model");
    // Hung under ModelParent because that is where the drag looks for its model.
    model->transform()->SetParent(tip->ModelParent->transform(), false);
    tip->OnDragObject(tip->ModelParent->gameObject(), {30, 0});
    // The rotation helper is made by the first drag that finds a model, not when the node is
    // bound. It sits on the model itself, not on the parent that received the drag.
    ASSERT_TRUE(tip->_dragRotate);
    EXPECT_EQ(tip->_dragRotate->gameObject(), model);
    EXPECT_NE(model->transform()->localRotation(), engine::Quaternion::identity());

    tip->OnClickCloseBtn();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

}  // namespace
