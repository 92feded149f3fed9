// The multiplayer battle's transformation button: its looks for a use left and spent, and its tap.
#include <string>
#include <vector>

#include "TransformFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/transform/transformIconTeam.h"
#include "uikit/UISprite.h"

namespace transformtest {
namespace {

// Drives the battle button on a hand-built object: it sets an id and a use count, then reads back
// sprite names, effect visibility and what a tap causes. The small rows are stored before the
// component is added, while InitData is not called, since the button gets its id through SetData.
class TransformIconTeam : public TransformFixture {
protected:
    void SetUp() override {
        TransformFixture::SetUp();
        Rows();
        root = engine::GameObject::Create("Icon");
        icon = root->AddComponent<transformIconTeam>();
        auto sprite = [this](const char* name) {
            auto child = engine::GameObject::Create(name, root->transform());
            return child->AddComponent<UISprite>();
        };
        icon->angrySlider = sprite("Slider");
        icon->angryBg1 = sprite("Bg1");
        icon->angryBg2Face = sprite("Face");
        icon->transformEffect = engine::GameObject::Create("Effect");
        Clear();
    }
    void TearDown() override {
        // The effect has no parent, so destroying the root would not take it along. It goes first
        // because it is reached through the component that lives on the root.
        engine::DestroyImmediate(engine::Ref<engine::Object>(icon->transformEffect));
        engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        TransformFixture::TearDown();
    }
    std::string Looks() const {
        return icon->angrySlider->spriteName() + " " + icon->angryBg1->spriteName() + " " +
               icon->angryBg2Face->spriteName() + (icon->transformEffect->activeSelf() ? " effect" : "");
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<transformIconTeam> icon;
};

TEST_F(TransformIconTeam, LitWhileAUseIsLeftBlueOnceSpent) {
    icon->SetData(5);
    icon->SetCount(1);
    EXPECT_EQ(icon->TranId(), 5);
    EXPECT_EQ(Looks(), "yellowangryslider redangrybg1 x effect") << "the last row's ICON_1";
    // 08 05 is field 1 holding 5, the id given to SetData.
    icon->OnClickBianShen(root);
    EXPECT_EQ(calls, (std::vector<std::string>{"send C_RYJJ_BIANSHEN 08 05"}));
    Clear();

    // The id stays set; the count alone swaps the slider and background sprites, hides the effect
    // and turns the tap into a message with no request.
    icon->SetCount(0);
    EXPECT_EQ(Looks(), "blueangryslider blueangrybg1 x");
    icon->OnClickBianShen(root);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pvp.PvpTransformnocount"}));
}

TEST_F(TransformIconTeam, AnIdWithoutARowLeavesTheFace) {
    icon->angryBg2Face->SetSpriteName("before");
    icon->SetData(42);
    // The count's sprites need no table row, so they still turn blue.
    icon->SetCount(0);
    EXPECT_EQ(Looks(), "blueangryslider blueangrybg1 before");
}

}  // namespace
}  // namespace transformtest
