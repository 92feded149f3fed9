/*
 * Builds the small scene the UI tests share and offers helpers that hang sprites and labels in it.
 * The constructor clears device and input state before it creates the root, camera and panel; the
 * destructor clears the input state again. Tests usually build under panelGo() and then run frames
 * through rt.
 */
#pragma once
// A UI root (1280 x 720 screen, one screen pixel per UI pixel) with a camera and one panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"

class UiFixture : public ::testing::Test {
protected:
    // Declared first, so it is built before the object references below and destroyed after them.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> root;
    engine::Ref<UICamera> camera;
    engine::Ref<UIPanel> panel;
    std::shared_ptr<UIAtlas> atlas = std::make_shared<UIAtlas>("Common_Atlas");

    UiFixture() {
        engine::Device::Reset();
        // Input state is static and outlives a test, so a finger left down by an earlier one must
        // be dropped before this camera exists.
        UICamera::ResetInputState();
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
        panel = Child(root, "Panel")->AddComponent<UIPanel>();
        // Sprite() shows "btn" on every widget it makes, whatever size the caller asks for.
        atlas->AddSprite(UISpriteData{"btn", 0, 0, 40, 30});
        atlas->AddSprite(UISpriteData{"icon", 0, 0, 25, 25});
    }
    // Runs before the members are destroyed, so touches are let go while the scene's references
    // are still held.
    ~UiFixture() override { UICamera::ResetInputState(); }

    // The parent must not be null, as its transform is read at once. The position is local to that
    // parent.
    static engine::Ref<engine::GameObject> Child(engine::Ref<engine::GameObject> parent, const std::string& name,
                                                 engine::Vector3 pos = {}) {
        auto go = engine::GameObject::Create(name, parent->transform());
        go->transformRef().SetLocalPosition(pos);
        return go;
    }
    // Pass collider as true for a widget that touches should hit. The collider is added last, once
    // size and depth are set.
    engine::Ref<UISprite> Sprite(engine::Ref<engine::GameObject> parent, const std::string& name, int w, int h,
                                 engine::Vector3 pos = {}, int depth = 0, bool collider = false) {
        auto go = Child(parent, name, pos);
        auto s = go->AddComponent<UISprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName("btn");
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        if (collider) UITools::AddWidgetCollider(go);
        return s;
    }
    // The font size is fixed at 20, so a narrow character is 10 wide; the overflow and lookup
    // tests count on that.
    engine::Ref<UILabel> Label(engine::Ref<engine::GameObject> parent, const std::string& name,
                               const std::string& text, int w = 200, int h = 40, int depth = 0) {
        auto l = Child(parent, name)->AddComponent<UILabel>();
        l->SetDimensions(w, h);
        l->SetDepth(depth);
        l->SetFontSize(20);
        l->SetText(text);
        return l;
    }
    engine::Ref<engine::GameObject> panelGo() { return panel->gameObject(); }
};
