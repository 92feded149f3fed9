// The activity tip window as the tip manager's template ships it: every field bound, the text
// link "ActivityTip_<id>" opens it on the row, the conditions line (level, window, team type,
// today's count), the shop button and the second button's place by the shop id, an unknown id
// keeping the last activity, the mask hiding the tip panel and the buttons following their links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/T_base_daily_activity.h"
#include "config_tables/TableFixture.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/ToolActivityTip.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace activitytiptest {

using config_tables_test::Store;
using engine::Ref;
using OT = PadConst::OpenUiType;

// One call of the id form of the link hook. The fixture records these so a test can tell which
// link a button followed and with which open type.
struct Followed {
    int id;
    OT type;
};

class ActivityTip : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so an expected string names the lookup that produced it.
        // Only "activity.des" and the "opentime" key carry placeholders, which makes the values
        // passed into them visible: the conditions line becomes level|window|team type|count.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (g == "activity" && k == "des") text += " {0}|{1}|{2}|{3}";
            if (k == "opentime") text += " {0}";
            return text;
        });
        // 301 with a shop link, 302 without, both with a reward and their own links.
        Store<T_base_daily_activity>(
            "DailyActivityContainer",
            "ACTIVITY_ID,LEVEL,START_HOUR,START_MIN,END_HOUR,END_MIN,TEAM,TIMES,SHOP_ID,ACTIVITY_LINK,REWARD_INFO,"
            "BACKGROUND,DATE\n"
            "301,30,9,5,21,0,1,3,950,308,\"1,1001,2\",,\"1,2,3,4,5,6,7\"\n"
            "302,45,20,0,20,30,2,5,0,314,\"1,1002,1\",,\"1,2,3,4,5,6,7\"\n");
        // Only 302 gets a progress record, so one row shows a stored count (2/5) and the other
        // shows what a missing record gives (0/3).
        Put(day, 302, 2);
        PadDataManager::Get<Pad_ActiveData>("_activeData")->SetAwardData(&day, &week, &dayBox, &weekBox, 0, 0);
        // The string form of the hook refuses and records nothing. The id form records the call
        // and accepts it, so "followed" holds id links only.
        PadHost::Linkfun.Set([](const std::string&, PadLinkHook::Action, OT) { return false; },
                             [this](int id, PadLinkHook::Action, OT t) {
                                 followed.push_back({id, t});
                                 return true;
                             });
        // Without the CORV_SOURCE_DIR variable the path is taken from the current directory, so
        // the test must then be run from the source root.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        // A failed assertion here leaves SetUp at once and GoogleTest skips the test body but
        // still calls TearDown, which is why TearDown checks "tips" before destroying it.
        ASSERT_TRUE(t);
        tips = t->Instantiate();
        tips->SetActive(true);
        // The window is looked up only after the tree is active and one frame has run; the manager
        // instance must exist by then.
        runtime_->Frames(1);
        UIToolTipManager* m = UIToolTipManager::Instance();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->ToolActivityTip) << "the tip manager holds the activity tip";
        // A plain pointer into the object tree that "tips" holds. It must not be used once
        // TearDown has destroyed that tree.
        tip = dynamic_cast<ToolActivityTip*>(m->ToolActivityTip.get());
        ASSERT_NE(tip, nullptr);
    }
    // Undoes SetUp with the window going first, while the runtime, the texts and the tables are
    // still there. The link hook has to be cleared because its lambda holds this fixture's
    // address, which is gone after the test.
    void TearDown() override {
        if (tips) engine::DestroyImmediate(Ref<engine::Object>(tips));
        PadHost::Linkfun = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        runtime_.reset();
        StoredTables::TearDown();
    }
    // Writes the id twice, as the map's key and inside the message, because the message carries a
    // key field of its own that the map does not fill in.
    static void Put(Pad_ActiveData::ActiveMap& m, int id, int value) {
        m[id].set_key(id);
        m[id].set_value(value);
    }
    // In this template a button's caption is a direct child of the button, so the button's
    // visibility and place are read from the caption's parent.
    static Ref<engine::GameObject> ParentOf(const Ref<UILabel>& l) { return l->transform()->parent()->gameObject(); }
    // An unbound label gives a readable mismatch in the test output instead of a null dereference.
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<unbound>"; }

    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    // SetAwardData is handed the addresses of these maps, so they are members that last for the
    // whole test and not locals of SetUp.
    Pad_ActiveData::ActiveMap day, week, dayBox, weekBox;
    std::vector<Followed> followed;
    Ref<engine::GameObject> tips;
    ToolActivityTip* tip = nullptr;
};

TEST_F(ActivityTip, TheShippedWindowBindsEveryFieldAndItsButtonsCallTheWindow) {
    EXPECT_TRUE(tip->Title && tip->Title2 && tip->Des && tip->Condi && tip->TipPanel && tip->TipMask && tip->TipLab &&
                tip->tempBagitem && tip->RwdGrid && tip->RwdLab && tip->Btn1Lab && tip->Btn2Lab && tip->Bg);
    // The captions come with the window's first showing.
    tip->Show(true, 301);
    EXPECT_EQ(Text(tip->RwdLab), "activity.rwd");
    EXPECT_EQ(Text(tip->Btn1Lab), "activity.shop");
    EXPECT_EQ(Text(tip->Btn2Lab), "activity.team");
    // Each button's press reaches its own handler on this window.
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"Btn1", "OnClickBtn1"}, {"Btn2", "OnClickBtn2"}, {"CloseBtn", "OnClickClose"}};
    for (const auto& [name, method] : buttons) {
        Ref<engine::Transform> b = tip->gameObject()->transformRef().Find(name);
        ASSERT_TRUE(b) << name;
        auto button = b->gameObject()->GetComponent<UIButton>();
        ASSERT_TRUE(button) << name;
        // Exactly one handler: a second binding would make a single press act twice.
        ASSERT_EQ(button->onClick.size(), 1u) << name;
        EXPECT_EQ(button->onClick[0].methodName, method) << name;
        // The target is compared by address, so a handler bound to some other component with a
        // method of the same name would fail here.
        EXPECT_EQ(button->onClick[0].target.get(), tip) << name;
    }
}

TEST_F(ActivityTip, TheLinkShowsTheRowAndTheShopIdPlacesTheButtons) {
    // The number after the underscore is the row's ACTIVITY_ID. Row 301 also checks the padding of
    // the time window: hour 9 and minute 5 must read "09:05".
    ASSERT_TRUE(UrlTrigger::Linkfun("ActivityTip_301", {}, OT::OPENTYPE_DEFAULT));
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(Text(tip->Title), "ActivityName.301");
    EXPECT_EQ(Text(tip->Title2), "ActivityName.301");
    EXPECT_EQ(Text(tip->Des), "ActivityDes.301");
    EXPECT_EQ(Text(tip->TipLab), "ActivityTip.301");
    // No progress record: 0 done.
    EXPECT_EQ(Text(tip->Condi),
              "activity.des 30common.level|activeitem.opentime 09:05 - 21:00|activeitem.teamtype_1|0/3");
    // SHOP_ID 950 shows the first button and moves the second to x 150. Row 302 has SHOP_ID 0, so
    // the first button goes and the second stands at x 0.
    EXPECT_TRUE(ParentOf(tip->Btn1Lab)->activeSelf());
    EXPECT_EQ(ParentOf(tip->Btn2Lab)->transformRef().localPosition().x, 150.0f);
    EXPECT_GE(tip->RwdGrid->transform()->childCount(), 1);

    ASSERT_TRUE(UrlTrigger::Linkfun("ActivityTip_302", {}, OT::OPENTYPE_DEFAULT));
    // The 2 is the day record stored in SetUp and the 5 is the row's TIMES. This also shows that
    // the second link replaced every part of the first activity's line.
    EXPECT_EQ(Text(tip->Condi),
              "activity.des 45common.level|activeitem.opentime 20:00 - 20:30|activeitem.teamtype_2|2/5");
    EXPECT_FALSE(ParentOf(tip->Btn1Lab)->activeSelf()) << "no shop id, no shop button";
    EXPECT_EQ(ParentOf(tip->Btn2Lab)->transformRef().localPosition().x, 0.0f);
    EXPECT_EQ(ParentOf(tip->Btn2Lab)->transformRef().localPosition().y, -225.0f);

    // An id the table lacks keeps the last activity.
    tip->Show(false, 0);
    // The window was hidden just before, so finding it active proves that the unknown id still
    // opened it, while the title shows that the activity stayed 302.
    ASSERT_TRUE(UrlTrigger::Linkfun("ActivityTip_999", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(Text(tip->Title), "ActivityName.302");
}

TEST_F(ActivityTip, TheMaskHidesTheTipPanelAndTheButtonsFollowTheirLinksAndClose) {
    tip->OnClickBtn1();
    EXPECT_TRUE(followed.empty()) << "no activity shown yet: nothing to follow";
    tip->Show(true, 301);
    ASSERT_TRUE(tip->TipPanel->activeSelf());
    // Calls the listener's delegate directly with the mask as the pressed object, so no input
    // event has to be simulated.
    UIEventListener::Get(tip->TipMask)->onClick(tip->TipMask);
    EXPECT_FALSE(tip->TipPanel->activeSelf());

    tip->OnClickBtn1();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // The first button closed the window, so it is shown again; otherwise the closing check after
    // the second button would pass without that button doing anything.
    tip->Show(true, 301);
    tip->OnClickBtn2();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    ASSERT_EQ(followed.size(), 2u);
    // 950 is row 301's SHOP_ID, followed by the first button, and 308 its ACTIVITY_LINK, followed
    // by the second. The click made before any activity was shown must not be among them.
    EXPECT_EQ(followed[0].id, 950);
    EXPECT_EQ(followed[1].id, 308);
    for (const Followed& f : followed) EXPECT_EQ(f.type, OT::OPENTYPE_DEFAULT);
}

}  // namespace activitytiptest
