// Every tip of the tips layer, shown on its own over the 1280 x 720 screen from its real template:
// each control it shows takes a finger (a collider, a centre on the screen that a finger
// reaches), as the reach check of the running client finds them. What answers a tip's taps is
// bound when the tip is shown with its data, so that part of the check is the panel sweep's.
#include <gtest/gtest.h>

#include <string>

#include "TipsFixture.h"
#include "engine/io/Device.h"
#include "uikit/UICamera.h"
#include "uikit/UIReach.h"
#include "uikit/UIRoot.h"

namespace tipstest {
namespace {

class TipsReach : public TipsFixture {
protected:
    void SetUp() override {
        engine::Device::Reset();
        UICamera::ResetInputState();
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
        TipsFixture::SetUp();
        go->transform()->SetParent(root->transform(), false);
        rt.Frames(1);
    }
    void TearDown() override {
        TipsFixture::TearDown();
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        UICamera::ResetInputState();
    }
    engine::Ref<engine::GameObject> root;
};

TEST_F(TipsReach, EveryTipsControlsTakeAFinger) {
    std::string faults;
    int tips = 0;
    auto layer = go->transform();
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::Ref<engine::GameObject> tip = layer->GetChild(i)->gameObject();
        const bool was = tip->activeSelf();
        for (int j = 0; j < layer->childCount(); ++j) layer->GetChild(j)->gameObject()->SetActive(j == i);
        rt.Frames(2);
        if (!tip->activeInHierarchy()) continue;  // a tip that puts itself away without its data
        ++tips;
        for (const UIReachFault& f : UIReachFaults(tip))
            if (f.what.find("nothing answers") == std::string::npos) faults += "  " + f.path + ": " + f.what + "\n";
        tip->SetActive(was);
    }
    EXPECT_GE(tips, 20) << "the tips were not shown";
    EXPECT_TRUE(faults.empty()) << "controls a finger cannot use:\n" << faults;
}

}  // namespace
}  // namespace tipstest
