// The main screen's single-purpose buttons as the template ships them: each is bound to its
// handler on the panel and a tap runs it; the treasure-hunt goal label carries its text link;
// the lower-right group; the special camera view of the look-at maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "MainGuiScreenFixture.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"
#include "world/player/FreeLookCam.h"

// The panel's kept camera views (private to the panel).
struct Pad_MainGUIAccess {
    static std::shared_ptr<CamSmChangeViewParam> SpecialView(const Pad_MainGUI& g) { return g._defaltCameraView; }
};

namespace {

using OT = PadConst::OpenUiType;

class ScreenButtons : public mainguitest::ScreenFixture {};

// Every single-purpose button is a button of the template bound to its handler on the panel; a
// tap on the link buttons runs their link with its open type.
TEST_F(ScreenButtons, EachShortcutButtonOfTheTemplateRunsItsHandler) {
    const struct {
        const char* path;
        const char* method;
        const char* link;  // null: the handler opens no link
        OT type;
    } cases[] = {
        {"Group0/HeadInfo/VipBtn", "OnClickVip", "#315", OT::OPENTYPE_DEFAULT},
        {"Group0/HeadInfo/ClanLinkBtn", "OnClickClanLinkBtn", "#399", OT::OPENTYPE_DEFAULT},
        {"Group1/Chat/OtherChat", "OnClickOtherChat", "openui_social_1_0", OT::OPENTYPE_HEADMENU},
        {"Group3/Folding/SkillTipGrid/OfflineReward", "OnClickOfflineReward", "openui_offline", OT::OPENTYPE_DEFAULT},
        {"Group3/Folding/StrongIcon", "OnClickStrong", nullptr, OT::OPENTYPE_DEFAULT},
        {"Group10/Top/VerifiedBtn", "ShowVerifiedPanel", nullptr, OT::OPENTYPE_DEFAULT},
        {"Group5/LeftAllInfon/LeftInfon/TaskInfo/TaskIcon", "OnClickTaskIcon", nullptr, OT::OPENTYPE_DEFAULT},
    };
    for (const auto& c : cases) {
        engine::Ref<engine::GameObject> node = Node(c.path);
        ASSERT_TRUE(node) << c.path;
        engine::Ref<UIButton> button = node->GetComponent<UIButton>();
        ASSERT_TRUE(button) << c.path;
        ASSERT_EQ(button->onClick.size(), 1u) << c.path;
        EXPECT_EQ(button->onClick[0].methodName, c.method) << c.path;
        EXPECT_EQ(button->onClick[0].target.get(), gui) << c.path;
        if (!c.link) continue;
        links.clear();
        button->OnClick();
        ASSERT_EQ(links.size(), 1u) << c.method;
        EXPECT_EQ(links[0].first, c.link) << c.method;
        EXPECT_EQ(links[0].second, c.type) << c.method;
    }
    // The offline award's notice is the panel's own, and its tap hides it.
    ASSERT_EQ(gui->OfflineReward, Node("Group3/Folding/SkillTipGrid/OfflineReward"));
    gui->ShowOfflineReward(true);
    Node("Group3/Folding/SkillTipGrid/OfflineReward")->GetComponent<UIButton>()->OnClick();
    EXPECT_FALSE(gui->OfflineReward->activeSelf());
}

// The tip buttons open their tip on the tip manager.
TEST_F(ScreenButtons, TheStrongerAndVerificationButtonsOpenTheirTips) {
    const struct {
        const char* path;
        const char* slot;
    } cases[] = {
        {"Group3/Folding/StrongIcon", "__UIToolTipManager__ShowStrongTip_Boolean_Void__Delegate"},
        {"Group10/Top/VerifiedBtn", "__UIToolTipManager__ShowVerifiedPanel_Boolean_Void__Delegate"},
    };
    for (const auto& c : cases) {
        std::vector<bool> shown;
        ASSERT_TRUE((hotfix::FillSlot<void(void*, bool)>(c.slot, [&](void* self, bool on) {
            EXPECT_EQ(self, &tips);
            shown.push_back(on);
        })));
        Node(c.path)->GetComponent<UIButton>()->OnClick();
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(shown, std::vector<bool>{true}) << c.path;
    }
}

TEST_F(ScreenButtons, TheLowerRightGroupIsTheFifthAreaGroup) {
    ASSERT_GT(gui->AllGUIPanel.size(), 4u);
    EXPECT_EQ(gui->GetRightDown(), Node("SkillArea"));
    Pad_MainGUI bare;
    EXPECT_FALSE(bare.GetRightDown());
}

// The goal label of the treasure-hunt box carries the text link the goal button runs.
TEST_F(ScreenButtons, TheTreasureHuntGoalLabelCarriesItsTextLink) {
    engine::Ref<engine::Transform> at = go_->transform()->FindDeep("TanBaoDes");
    ASSERT_TRUE(at);
    engine::Ref<engine::GameObject> des(at->gameObject());
    bool hasLink = false;
    for (const auto& c : des->GetComponents<engine::Behaviour>())
        if (c && engine::TypeRegistry::OfObject(*c) && engine::TypeRegistry::OfObject(*c)->name() == "UrlTrigger")
            hasLink = true;
    EXPECT_TRUE(hasLink);
    des->GetComponent<UILabel>()->SetText("[url=AutoMis_95001_1]找到宝藏[/url]");
    constexpr const char* kLinkSlot = "__UrlTrigger__Linkfun_String_Action_OpenUiType_Boolean__Delegate";
    std::vector<std::string> ran;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, std::string, std::function<void()>, OT)>(
        kLinkSlot, [&](void*, std::string url, std::function<void()>, OT) {
            ran.push_back(url);
            return true;
        })));
    gui->OnClickTanBaoBtn();
    hotfix::ClearSlot(kLinkSlot);
    EXPECT_EQ(ran, std::vector<std::string>{"AutoMis_95001_1"});
}

// The special view of the look-at maps turns round within 40 units of the reference point, judged
// by the role's stored place (the model may not stand yet); the view is kept on the panel.
TEST_F(ScreenButtons, TheSpecialCameraViewTurnsRoundNearTheReferencePointAndIsKept) {
    engine::Ref<engine::GameObject> camGo = engine::GameObject::Create("cam");
    FreeLookCam* cam = camGo->AddComponent<FreeLookCam>().get();
    ASSERT_EQ(FreeLookCam::Instance(), cam);
    const struct {
        engine::Vector3 pos;
        float yaw;
    } cases[] = {
        {{72, 8, 139}, 180}, {{72, 8, 179}, 180}, {{72, 48, 139}, 180}, {{112.5f, 8, 139}, 0}, {{-100, 8, -100}, 0},
    };
    for (const auto& c : cases) {
        role.pos = c.pos;
        gui->EnterSceneSpecialCamera();
        std::shared_ptr<CamSmChangeViewParam> view = Pad_MainGUIAccess::SpecialView(*gui);
        ASSERT_TRUE(view);
        EXPECT_FLOAT_EQ(view->TargetYAngle, c.yaw) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
        EXPECT_FLOAT_EQ(view->TargetXAngle, 16);
        EXPECT_EQ(view->PivotLocalPos, cam->DefaultPivotLocalPosition);
        EXPECT_EQ(cam->CurrentState(), FSMCameraState::FSM_CAMERACHANGEVIEW);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(camGo));
}

}  // namespace
