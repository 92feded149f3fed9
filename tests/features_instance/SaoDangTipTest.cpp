// The sweep result tip as the tip manager's template ships it: every bound path, rows reused
// from an earlier showing, the scroll of ten runs and a close action run once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/ExtensionMethods.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/instance/ItemsPanle.h"
#include "features/instance/UIToolSaoDangTip.h"
#include "features_instance/InstanceFixture.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"

namespace instancetest {
namespace {

class SaoDangTipTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        auto node = root->transform()->Find("ToolJctSaodangTip");
        ASSERT_TRUE(node);
        tip = node->gameObject()->GetComponent<UIToolSaoDangTip>();
        ASSERT_TRUE(tip);
    }
    void TearDown() override {
        engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        InstanceFixture::TearDown();
    }
    static std::vector<SaoDangData> Runs(int n) {
        std::vector<SaoDangData> runs(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) runs[size_t(i)].Times = i + 1;
        return runs;
    }
    int ShownRows() const {
        int shown = 0;
        auto grid = tip->items_Grid->transform();
        for (int i = 0; i < grid->childCount(); ++i) shown += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    engine::Ref<engine::GameObject> root;
    engine::Ref<UIToolSaoDangTip> tip;
};

TEST_F(SaoDangTipTest, TheNodeBindsEveryPathOfTheTipAndItsRow) {
    EXPECT_TRUE(tip->buttonLab);
    ASSERT_TRUE(tip->tempItem);
    EXPECT_TRUE(tip->award_items_parent);
    EXPECT_TRUE(tip->items_Grid);
    const ItemsPanle& row = *tip->tempItem;
    for (bool bound : {bool(row.ExpLab), bool(row.GoldLab), bool(row.CountLab), bool(row.dropTitleDes),
                       bool(row.fanPaiTitleDes), bool(row.dropAward_items), bool(row.fanPaiAward_items)})
        EXPECT_TRUE(bound);
}

TEST_F(SaoDangTipTest, RowsAreReusedTenRunsScrollToTwoThousandAndTheCloseRunsOnce) {
    const std::vector<SaoDangData> five = Runs(5), three = Runs(3), ten = Runs(10);
    int closed = 0;
    tip->ShowAwardItemWindow(&five, [&closed] { ++closed; });
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(tip->award_items[4]->CountLab->text(), "copymap.saodangitem" + ExtensionMethods::ToChinese(5));
    tip->ShowAwardItemWindow(&three, nullptr);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(tip->award_items.size(), 5u) << "the three after five reuse rows";
    tip->ShowAwardItemWindow(&ten, nullptr);
    ASSERT_TRUE(tip->tweenPos);
    EXPECT_FLOAT_EQ(tip->tweenPos->to.y, 2000.0f);
    EXPECT_FLOAT_EQ(tip->tweenPos->duration, 8.0f);
    tip->OnClickClose();
    tip->OnClickClose();
    EXPECT_EQ(closed, 1) << "the close action of the first showing, once";
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

// The rows come up through the view: once the scroll of n runs is over, the last row's count,
// experience and gold lie inside the view's clip, each run's row having passed through it.
TEST_F(SaoDangTipTest, AfterTheScrollTheLastRowLiesInsideTheView) {
    root->SetActive(true);
    tip->Show(true);
    rt.Frames(1, 0.02f);
    auto view = tip->award_items_parent ? tip->award_items_parent->gameObject()->GetComponent<UIPanel>()
                                        : engine::Ref<UIPanel>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->hasClipping());
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        const std::vector<SaoDangData> runs = Runs(n);
        tip->ShowAwardItemWindow(&runs, nullptr);
        rt.Frames(int(std::ceil(0.8f * float(n) / 0.02f)) + 5, 0.02f);
        ASSERT_GE(tip->award_items.size(), size_t(n));
        const ItemsPanle& last = *tip->award_items[size_t(n - 1)];
        for (const engine::Ref<UILabel>& lab : {last.CountLab, last.ExpLab, last.GoldLab}) {
            ASSERT_TRUE(lab);
            EXPECT_TRUE(view->IsVisible(lab->transform()->position())) << lab->gameObject()->name();
        }
        tip->OnClickClose();
        tip->Show(true);
    }
}

// The tower sweep hands over a list of its own that is gone after the call: the tip keeps its
// own copy. A row moved after the showing is put back by the grid on the next update.
TEST_F(SaoDangTipTest, TheTipKeepsItsOwnCopyAndLaysTheGridOutAgainOnTheNextUpdate) {
    root->SetActive(true);
    tip->Show(true);
    ASSERT_TRUE(tip->items_Grid->gameObject()->activeInHierarchy());
    rt.Frames(1, 0.02f);  // past the grid's own first-frame layout
    {
        const std::vector<SaoDangData> runs = Runs(2);
        tip->ShowAwardItemWindow(&runs, nullptr);
    }
    ASSERT_EQ(tip->CacheAwards.size(), 2u);
    EXPECT_EQ(tip->CacheAwards[1].Times, 2);
    ASSERT_EQ(tip->award_items.size(), 2u);
    auto row = tip->award_items[1]->transform();
    const engine::Vector3 placed = row->localPosition();
    row->SetLocalPosition({placed.x + 55, placed.y + 55, 0});
    rt.Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(row->localPosition().x, placed.x);
    EXPECT_FLOAT_EQ(row->localPosition().y, placed.y);
    tip->ShowAwardItemWindow(nullptr, nullptr);
    EXPECT_TRUE(tip->CacheAwards.empty());
    EXPECT_EQ(ShownRows(), 2) << "a null list leaves the rows as they were";
}

}  // namespace
}  // namespace instancetest
