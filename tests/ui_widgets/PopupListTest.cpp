// The custom popup list: item geometry, opening above, hide mode and the item press.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/widgets/CustomPopupList.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

namespace {

class PopupListTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas_->AddSprite(UISpriteData{"bg", 0, 0, 200, 40});
        root_ = engine::GameObject::Create("panel");
        root_->AddComponent<UIPanel>();
    }
    engine::Ref<CustomPopupList> Make(std::vector<std::string> items) {
        auto list = CustomPopupList::Create(atlas_, "bg", 5, nullptr, 20, std::move(items), root_->transform(),
                                            {0, 0, 0}, [this](CustomPopupList&, int i, const std::any& p) {
                                                chosen_ = i;
                                                param_ = std::any_cast<int>(p);
                                            },
                                            std::any(77));
        list->itemRect = {200, 40};
        list->everyItemPadding = {0, 10};
        list->position = CustomPopupList::Position::Below;
        list->isAnimated = false;
        return list;
    }
    engine::testing::RuntimeFixture runtime_;
    std::shared_ptr<UIAtlas> atlas_ = std::make_shared<UIAtlas>("Popup_Atlas");
    engine::Ref<engine::GameObject> root_;
    int chosen_ = -1, param_ = 0;
};

TEST_F(PopupListTest, ItemsStackDownwardsOnOneBackground) {
    auto list = Make({"a", "b", "c"});
    list->onceBackground = true;
    list->Show();
    ASSERT_TRUE(list->isOpen());
    ASSERT_EQ(list->mLabelList.size(), 3u);
    const float ys[] = {-20, -70, -120};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list->mLabelList[size_t(i)]->transform()->localPosition().y, ys[i]);
    ASSERT_EQ(list->mSpriteList.size(), 1u);
    EXPECT_EQ(list->mSpriteList[0]->width(), 200);
    EXPECT_EQ(list->mSpriteList[0]->height(), 140);
    EXPECT_EQ(list->mSpriteList[0]->depth(), 4);
}

TEST_F(PopupListTest, OneItemAboveRaisesTheList) {
    auto list = Make({"a"});
    list->position = CustomPopupList::Position::Above;
    list->Show();
    EXPECT_FLOAT_EQ(list->mSpriteList[0]->transform()->localPosition().y, -20);
    EXPECT_FLOAT_EQ(list->mChild->transform()->localPosition().y, 40);
}

TEST_F(PopupListTest, PressReportsIndexAndHideModeKeepsWidgets) {
    auto list = Make({"a", "b", "c"});
    list->hide = true;
    list->Show();
    list->OnItemPress(list->mSpriteList[1]->gameObject(), true);
    EXPECT_EQ(chosen_, 1);
    EXPECT_EQ(param_, 77);
    runtime_.Frames(1);
    EXPECT_FALSE(list->isOpen());
    list->Create({"x"}, {0, 0, 0}, list->onItemSelect, std::any(1));
    list->Show();
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(list->mSpriteList.size(), 3u);
    EXPECT_TRUE(list->mSpriteList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(list->mSpriteList[1]->gameObject()->activeSelf());
    EXPECT_EQ(list->mLabelList[0]->text(), "x");
}

}  // namespace

#include "ui/widgets/UIPopupSpriteList.h"

namespace {

TEST_F(PopupListTest, PictureListColumnAndClosing) {
    for (const char* name : {"p0", "p1", "p2", "p3"}) atlas_->AddSprite(UISpriteData{name, 0, 0, 40, 40});
    auto button = engine::GameObject::Create("btn", root_->transform());
    auto face = button->AddComponent<UISprite>();
    face->SetAtlas(atlas_);
    face->SetSpriteName("p0");
    face->SetDimensions(40, 40);
    auto list = button->AddComponent<UIPopupSpriteList>();
    list->atlas = atlas_;
    list->currentSprite = face;
    list->items = {"p0", "p1", "p2", "p3"};
    list->everyItemPadding = {0, 4};
    list->isAnimated = false;
    list->position = UIPopupSpriteListBase::Position::Below;
    std::vector<bool> reports;
    list->onClickCompleted = [&](bool open) { reports.push_back(open); };
    list->OnClick();
    ASSERT_TRUE(list->isOpen());
    ASSERT_EQ(list->mSpriteList.size(), 4u);
    const float ys[] = {-20, -64, -108, -152};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list->mSpriteList[size_t(i)]->transform()->localPosition().y, ys[i]);
    list->OnClick();  // a click on an open list closes it
    EXPECT_FALSE(list->isOpen());
    list->Close();
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false}));

    list->position = UIPopupSpriteListBase::Position::Above;
    list->OnClick();
    EXPECT_FLOAT_EQ(list->mChild->transform()->localPosition().y, 20 + 172);
}

}  // namespace
