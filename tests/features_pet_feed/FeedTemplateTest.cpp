// The feed and evolution nodes of the pet panel's template: every path the pages and the preview
// widgets read is bound, the panel links point at the panel, and the cells the pages copy carry
// what the pages read of them.
#include <gtest/gtest.h>

#include "FeedFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/pet/panel/Pad_Pet.h"
#include "items/GuiBagItem.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace feedtest {
namespace {

class FeedTemplate : public ::testing::Test {
protected:
    void TearDown() override {
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
    }
    template <class T>
    Ref<T> At(std::string_view path) {
        auto t = root->transform()->Find(path);
        return t ? t->gameObject()->template GetComponent<T>() : Ref<T>();
    }
    // The item cell copied for materials and foods: the count label is its last child.
    static void ExpectCell(const Ref<GameObject>& cell) {
        ASSERT_TRUE(cell);
        auto item = cell->GetComponent<GuiBagItem>();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->IconSprite && item->QualSprite && item->CountLabel);
        const int n = cell->transform()->childCount();
        ASSERT_GT(n, 0);
        EXPECT_TRUE(cell->transform()->GetChild(n - 1)->gameObject()->GetComponent<UILabel>());
        EXPECT_FALSE(cell->activeSelf()) << "the template cell itself stays hidden";
    }
    void ExpectWidget(const Ref<EvoSimple>& w, const Pet_EvoBase& page) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->TempBagitem.get(), page.TempBagitem.get());
        EXPECT_TRUE(w->CurGrade && w->NextGrade && w->CurIcon && w->NextIcon && w->NextComposeItem && w->CostTip &&
                    w->Grid && w->AttUiControl && w->MaxTip && w->Panel && w->EnterBtn && w->EnterBtnLab &&
                    w->GetMatirialsBtn && w->GetMatirialsBtnLab && w->SpecialDesc);
        ASSERT_TRUE(w->AttUiControl);
        EXPECT_GE(w->AttUiControl->Objs.size(), 3u);
        for (const auto& row : w->AttUiControl->Objs) {
            ASSERT_TRUE(row);
            for (const char* part : {"AttIcon", "CurAtt", "NextAtt", "NextArrow"})
                EXPECT_TRUE(row->transform()->Find(part)) << row->name() << "/" << part;
        }
        EXPECT_TRUE(w->NextComposeItem->CountLabel);
    }
    void ExpectFrame(const Pet_EvoBase& page, const Pad_Pet* panel) {
        EXPECT_EQ(page.FatherPad.get(), panel);
        EXPECT_TRUE(page.FatherPanel && page.Title && page.CloseBtn && page.Tips && page.FeedPanel);
        EXPECT_EQ(page.FeedPanel.get(), At<Pet_Feed>("Pages/Feed").get());
        ExpectCell(page.TempBagitem);
    }

    engine::testing::RuntimeFixture rt;
    Ref<GameObject> root;
};

TEST_F(FeedTemplate, EveryPathTheFeedAndEvolutionPagesReadIsBound) {
    auto t = engine::Template::Load(PanelTemplate());
    ASSERT_TRUE(t);
    root = t->Instantiate();
    auto panel = root->GetComponent<Pad_Pet>();
    ASSERT_TRUE(panel);

    auto feed = At<Pet_Feed>("Pages/Feed");
    ASSERT_TRUE(feed);
    const Pet_Feed& f = *feed;
    EXPECT_EQ(f.FatherPad.get(), panel.get());
    EXPECT_TRUE(f.FeedPetNameLab && f.Fixed_Level && f.UpGradeTip && f.FoodObj && f.SilderSp && f.TodayWantFoodLab &&
                f.FavoriteFoodPos && f.Fixed_FoodTtile && f.Fixed_FoodTip && f.BagGrid && f.EvoBtn && f.Fixed_EvoBtnLab &&
                f.EvoRed && f.OneKeyUseBtn && f.OneKeyUseLab);
    ExpectCell(f.TempBagitem);
    ASSERT_TRUE(f.SilderSp);
    EXPECT_EQ(f.SilderSp->type(), UIBasicSprite::Type::Filled) << "the experience bar fills";
    // The favourite food sits in the food block, which the modes show and hide as one.
    EXPECT_TRUE(f.FavoriteFoodPos->IsChildOf(*f.FoodObj->transform()));
    EXPECT_TRUE(f.TodayWantFoodLab->transform()->IsChildOf(*f.FoodObj->transform()));

    auto one = At<Pet_Evo>("Pages/Evo");
    auto two = At<Pet_EvoTwo>("Pages/Evo2");
    ASSERT_TRUE(one && two);
    ExpectFrame(*one, panel.get());
    ExpectWidget(one->EvoOne, *one);
    ExpectFrame(*two, panel.get());
    ASSERT_EQ(two->Evos.size(), 2u) << "a pet with two paths has exactly two";
    for (const auto& w : two->Evos) ExpectWidget(w, *two);
    // The widgets live inside the window the page shows and hides.
    for (const Pet_EvoBase* page : {static_cast<const Pet_EvoBase*>(one.get()), static_cast<const Pet_EvoBase*>(two.get())})
        EXPECT_FALSE(page->FatherPanel->activeSelf());
    EXPECT_TRUE(one->EvoOne->transform()->IsChildOf(*one->FatherPanel->transform()));
}

}  // namespace
}  // namespace feedtest
