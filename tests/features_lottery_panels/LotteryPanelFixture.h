/*
 * Sets up a UI scene with lottery data and a player, opens panels in it, and gives tests the means
 * to inspect and press them. SetUp must run first, because it fills the data and the player that
 * panels may read. A test then loads the tips layer or prepares finger input if it needs them,
 * opens its panel, and checks bound paths, activity and the messages collected in the tables
 * member. Taps call a control's click handler directly, while the finger checks go through the
 * camera's hit test, so only the latter notice a covered control.
 */
#pragma once
// The lottery panels opened from their packaged templates over the small lottery tables of the
// data tests: the tips layer, the panel through its opener, paths and activity of bound objects.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "../features_lottery/LotteryFixture.h"
#include "../ui/UiTestFixture.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryCntRank.h"
#include "features/lottery/panels/LotteryShop.h"
#include "features/lottery/panels/Pad_LotteryNormal.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"

namespace lotterypanel {

using engine::Ref;

class PanelFixture : public uitest::UiFixture {
protected:
    // The data fixture is held as a member instead of a second base, so it needs an empty TestBody
    // to be a concrete gtest class. The using lines make its members public, which lets this
    // fixture drive its set-up and lets tests read the sent frames.
    struct Tables : lotterytest::LotteryFixture {
        void TestBody() override {}
        using LotteryFixture::Frame;
        using LotteryFixture::sent;
        using LotteryFixture::SetUp;
        using LotteryFixture::TearDown;
    };

    void SetUp() override {
        UiFixture::SetUp();
        tables.SetUp();
        // The skip setting is removed here and again in TearDown, so neither a value left by an
        // earlier run nor one written by this test changes the next.
        engine::Settings::DeleteKey(Pad_LotteryNormal::kSkipKey);
        WriteTexture("got");
        role.yb = 0;
        role.bndyb = 1000;
        // The player starts with 0 yb and 1000 bndyb; the global points at this fixture's own
        // member, so it is valid only as long as the fixture.
        PlayerManager::characterInfo = &role;
        Data().InitData();
        Com::Message::S_GET_SERVER_LUCK_DRAW_INFO info;
        info.set_type(1);
        info.set_allluckdrawcnt(12);
        info.set_luckdrawfree(0);
        auto* e = info.add_luckdrawcntawdmap();
        e->set_key(10);
        e->set_value(0);
        Data().GetAppLuckDrawInfo(info);
        // Dropped last, so that a test counts from its own first message and can expect exactly
        // one frame after one click.
        tables.sent.clear();
    }
    void TearDown() override {
        engine::Settings::DeleteKey(Pad_LotteryNormal::kSkipKey);
        // Cleared before the fixture and its role member are destroyed, or the global would dangle
        // into the next test.
        PlayerManager::characterInfo = nullptr;
        tables.TearDown();
        UiFixture::TearDown();
    }
    static Pad_LotteryNormalData& Data() { return *Pad_LotteryNormalData::Get(); }

    void LoadTips() {
        // Without the variable the path is taken relative to the working directory. A failed
        // assertion here leaves only this method, with tips possibly still null.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
    }
    // The panel T from its packaged template, through its opener.
    template <class T>
    T* OpenPanel(const std::string& name, const std::string& opener) {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so failures are
        // recorded with EXPECT and the caller gets null; callers assert on the pointer before
        // using it.
        if (!bin) return nullptr;
        // The template has to be in the test's package directory before the opener runs; an older
        // copy there is overwritten.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        // Capturing starts before the opener, so errors logged while the panel is built or during
        // its first two frames fail the test too.
        engine::LogCapture cap;
        // A counter rather than a flag: a callback that fires twice fails as well as one that
        // never fires.
        int done = 0;
        ui->RunOpener(opener, true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find(name);
        T* pad = node ? node->gameObject()->GetComponent<T>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Climbs from the component to the root, putting each name in front, and leaves the root's own
    // name out: a label under FunBtn gives "FunBtn/Label". The root itself gives an empty path,
    // and an object outside the root gives its path from the top of its own tree, so it does not
    // match.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    static void Tap(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        auto l = UIEventListener::Get(go);
        ASSERT_TRUE(l->onClick);
        l->onClick(go);
    }
    // Looks at the object's own switch only, so an object under an inactive parent still counts as
    // active; a null reference counts as inactive.
    template <class W>
    static bool Active(const Ref<W>& w) {
        if constexpr (std::is_same_v<W, engine::GameObject>) return w && w->activeSelf();
        else return w && w->gameObject()->activeSelf();
    }

    // A list as it ships: a drag on `dragged` moves every row by the same vertical step and the
    // list's own panel clips them (the first row in view, `far` - below the clip - out of it).
    void ExpectDragScrollsClippedRows(const Ref<UIScrollView>& list, const std::vector<Ref<engine::GameObject>>& rows,
                                      const Ref<engine::GameObject>& dragged, const Ref<engine::GameObject>& far) {
        ASSERT_TRUE(list);
        ASSERT_GE(rows.size(), 2u);
        const Ref<UIPanel> clip = list->panel();
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->hasClipping()) << "the list clips its rows";
        EXPECT_EQ(list->movement, UIScrollView::Movement::Vertical) << "the rows run downwards";
        rt.Frames(1);
        std::vector<engine::Vector3> before;
        for (const Ref<engine::GameObject>& row : rows) {
            Ref<UIWidget> w = row->GetComponent<UIWidget>();
            ASSERT_TRUE(w) << row->name();
            EXPECT_EQ(w->panel(), clip) << row->name() << " draws under the list's clip";
            before.push_back(row->transform()->position());
        }
        EXPECT_TRUE(clip->IsVisible(*rows[0]->GetComponent<UIWidget>())) << "the first row starts in view";
        EXPECT_FALSE(clip->IsVisible(*far->GetComponent<UIWidget>())) << "a row below the clip is hidden";
        ASSERT_TRUE(UICamera::DragObject(dragged, {0, 120}, 6));
        rt.Frames(2);
        const float dy = rows[0]->transform()->position().y - before[0].y;
        // Needed besides the comparison below: in a list that did not move at all, every row would
        // agree on a step of zero.
        EXPECT_GT(dy, 0.0f) << "dragging up lifts the rows";
        for (size_t i = 0; i < rows.size(); ++i) {
            const engine::Vector3 now = rows[i]->transform()->position();
            EXPECT_FLOAT_EQ(now.x, before[i].x) << i;
            EXPECT_NEAR(now.y - before[i].y, dy, 1e-3) << i << " moves with the others";
        }
    }

    // While the wheel's marker runs, a finger on any of the panel's controls lands on the blocker;
    // once it stops, on the control again.
    // A camera over the UI root, so that a screen point finds what a finger there would press.
    void UseFingers() {
        // Device and input state are static, so what an earlier test left behind is reset before
        // the camera is added.
        engine::Device::Reset();
        UICamera::ResetInputState();
        if (!uiRoot->GetComponent<UIRoot>()) uiRoot->AddComponent<UIRoot>();
        ui->UIParent->gameObject()->AddComponent<UICamera>();
    }
    // Whether a finger at the control's aim point presses the control (or a part of it).
    static bool Reached(const Ref<engine::GameObject>& go) {
        const Ref<engine::GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(go));
        // A hit on a label or sprite inside the button counts as the button; no hit at all counts
        // as not reached.
        return hit && hit->transform()->IsChildOf(*go->transform());
    }
    // Opened after UseFingers().
    void ExpectTheBlockerTakesFingersDuringASpin(LotteryWheelPanel* pad) {
        ASSERT_NE(pad, nullptr);
        ASSERT_TRUE(pad->TogCollider);
        // The toggle is turned into its object only if it is bound; otherwise an empty reference
        // stands in, and the assertion below fails with the control's name instead of
        // dereferencing null.
        const std::pair<const char*, Ref<engine::GameObject>> controls[] = {
            {"CloseBtn", pad->CloseBtn},       {"ShopBtn", pad->ShopBtn},
            {"OpenRankPanelBtn", pad->OpenRankPanelBtn}, {"LotteryOneBtn", pad->LotteryOneBtn},
            {"CloseAnimiTog", pad->CloseAnimiTog ? pad->CloseAnimiTog->gameObject() : Ref<engine::GameObject>()},
        };
        rt.Frames(1);
        for (const auto& [name, go] : controls) {
            ASSERT_TRUE(go) << name;
            EXPECT_TRUE(Reached(go)) << name << " takes a finger before the run";
        }
        int finished = 0;
        pad->AnimationCurves = {engine::AnimationCurve::Constant(0, 1, 1.0f)};
        // The first callback names the marker's current index as the target, so no server reply is
        // needed to end the run; the second counts the endings.
        pad->StartSpin(1.0f, [&] { pad->_purposeList.push_back(pad->_curIndex); }, [&] { ++finished; }, false);
        rt.Frames(1, 0.1f);
        for (const auto& [name, go] : controls)
            EXPECT_EQ(UICamera::ObjectAt(UICamera::AimPointOf(go)), pad->TogCollider) << name << " during the run";
        // At most 400 frames of 0.1 s, 40 simulated seconds, so a run that never ends fails the
        // next assertion instead of hanging the test.
        for (int i = 0; i < 400 && !finished; ++i) rt.Frames(1, 0.1f);
        ASSERT_EQ(finished, 1);
        rt.Frames(1);
        for (const auto& [name, go] : controls)
            EXPECT_TRUE(Reached(go)) << name << " after the run";
    }

    Tables tables;
    RoleInfo role;
    // The confirmation's text.
    std::string DialogText() const {
        // Both labels are joined without a separator, so tests search for a part of the text.
        // Before the tips layer is loaded the result is empty.
        std::string text;
        if (tips && tips->ToolDialogTip && tips->ToolDialogTip->labTitle) text += tips->ToolDialogTip->labTitle->text();
        if (tips && tips->ToolDialogTip && tips->ToolDialogTip->richlabTitle) text += tips->ToolDialogTip->richlabTitle->text();
        return text;
    }
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
};

}  // namespace lotterypanel
