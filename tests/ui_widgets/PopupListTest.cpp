// The custom popup list: item geometry, opening above, hide mode and the item press.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/widgets/CustomPopupList.h"
#include "ui/widgets/UIPopupSpriteLabelList.h"
#include "uikit/UIFont.h"
#include "engine/template/Template.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIPlaySound.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"

namespace {

// Opens popup lists, inspects the widgets they build and presses items by calling the handlers
// directly. The fixture provides an atlas with one background sprite and a panel to hang lists
// under; Make() adds a CustomPopupList whose callback stores the chosen index and parameter in the
// fixture. The picture and text lists are attached to a button by the tests themselves. Other
// tests parse a template instead, with an asset resolver swapped in for the parse and the
// instantiation and the previous one put back afterwards.
class PopupListTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas_->AddSprite(UISpriteData{"bg", 0, 0, 200, 40});
        root_ = engine::GameObject::Create("panel");
        root_->AddComponent<UIPanel>();
    }
    // Wraps the texts in a fresh shared list. A test that wants to keep changing the items after
    // the list is made uses the other overload, which passes its pointer on.
    engine::Ref<CustomPopupList> Make(std::vector<std::string> items) {
        return Make(std::make_shared<std::vector<std::string>>(std::move(items)));
    }
    // Fixed item size, fixed side and no animation make the geometry exact, so the tests can
    // compare plain numbers straight after Show(). A test may still change these fields, as long
    // as it does so before opening the list.
    engine::Ref<CustomPopupList> Make(CustomPopupList::ItemList items) {
        auto list = CustomPopupList::Create(atlas_, "bg", 5, nullptr, 20, std::move(items), root_->transform(),
                                            {0, 0, 0}, [this](CustomPopupList&, int i, const std::any& p) {
                                                chosen_ = i;
                                                // any_cast throws when the type differs, so a list
                                                // that reports through this callback must carry an
                                                // int as its parameter.
                                                param_ = std::any_cast<int>(p);
                                            },
                                            std::any(77));
        list->itemRect = {200, 40};
        // With items 40 high, a gap of 10 puts neighbouring items 50 apart.
        list->everyItemPadding = {0, 10};
        list->position = CustomPopupList::Position::Below;
        list->isAnimated = false;
        return list;
    }
    // First member, so the runtime exists before any other member is set up and is destroyed after
    // them.
    engine::testing::RuntimeFixture runtime_;
    std::shared_ptr<UIAtlas> atlas_ = std::make_shared<UIAtlas>("Popup_Atlas");
    engine::Ref<engine::GameObject> root_;
    // -1 marks that nothing was chosen yet; 0 would look like a press on the first item.
    int chosen_ = -1, param_ = 0;
};

TEST_F(PopupListTest, ItemsStackDownwardsOnOneBackground) {
    auto list = Make({"a", "b", "c"});
    list->onceBackground = true;
    list->Show();
    ASSERT_TRUE(list->isOpen());
    ASSERT_EQ(list->mLabelList.size(), 3u);
    // Positions are item centres: the first is half of 40 below the top, the next ones 50 further
    // down each.
    const float ys[] = {-20, -70, -120};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list->mLabelList[size_t(i)]->transform()->localPosition().y, ys[i]);
    // onceBackground gives one sprite behind all items instead of one per item. Its height is 3 *
    // 40 + 2 * 10 = 140: gaps count between items but not after the last.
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
    // Inside the container the item keeps the same place as when opening below; it is the
    // container that moves up. One item has no gap, so the lift is 40 and not 50.
    EXPECT_FLOAT_EQ(list->mChild->transform()->localPosition().y, 40);
}

TEST_F(PopupListTest, PressReportsIndexAndHideModeKeepsWidgets) {
    auto list = Make({"a", "b", "c"});
    // In hide mode closing switches the widgets off instead of destroying them, so that the next
    // opening can reuse them.
    list->hide = true;
    list->Show();
    list->OnItemPress(list->mSpriteList[1]->gameObject(), true);
    EXPECT_EQ(chosen_, 1);
    EXPECT_EQ(param_, 77);
    // The list is checked for being closed after a frame has passed, not directly after the press.
    runtime_.Frames(1);
    EXPECT_FALSE(list->isOpen());
    list->Create({"x"}, {0, 0, 0}, list->onItemSelect, std::any(1));
    list->Show();
    EXPECT_TRUE(list->isOpen());
    // Three sprites remain from the first opening although there is one item now. The first is
    // reused with the new text and the surplus ones stay inactive.
    EXPECT_EQ(list->mSpriteList.size(), 3u);
    EXPECT_TRUE(list->mSpriteList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(list->mSpriteList[1]->gameObject()->activeSelf());
    EXPECT_EQ(list->mLabelList[0]->text(), "x");
}

// The list shows the caller's own item list as it stands when it opens, and a chosen item plays
// the list's click sounds at their own volume and pitch 1, whatever pitch the sound carries.
TEST_F(PopupListTest, KeepsTheCallersItemsAndClicksAtPitchOne) {
    // The click is played through a source on the listener's object, which is why the test looks
    // for an AudioSource there to see whether anything sounded.
    auto ear = engine::GameObject::Create("ear");
    ear->AddComponent<engine::AudioListener>();
    auto texts = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
    auto list = Make(texts);
    // Compares pointers, not contents: the list shares the caller's vector.
    EXPECT_EQ(list->items, texts);
    // Added after the list was made but before it opens, so two labels prove that the items are
    // read at Show().
    texts->push_back("b");
    list->hide = true;
    auto sound = list->gameObject()->AddComponent<UIPlaySound>();
    sound->audioClip = std::make_shared<engine::AudioClip>("click");
    sound->trigger = UIPlaySound::Trigger::OnClick;
    sound->volume = 0.5f;
    // Differs from the expected pitch of 1 on purpose; a sound that used its own pitch would fail
    // the check.
    sound->pitch = 2;
    list->Show();
    ASSERT_EQ(list->mLabelList.size(), 2u);
    EXPECT_EQ(list->mLabelList[1]->text(), "b");
    list->OnItemPress(list->mSpriteList[1]->gameObject(), true);
    EXPECT_EQ(chosen_, 1);
    auto source = ear->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source) << "the click sound played";
    EXPECT_FLOAT_EQ(source->pitch, 1);

    // New contents by the instance form are the list's own: the caller's list stays as it was.
    list->Create({"x", "y", "z"}, {0, 0, 0}, list->onItemSelect, std::any(1));
    EXPECT_EQ(texts->size(), 2u);
    // The instance form of Create swaps in a new vector. Writing into the shared one would have
    // changed the caller's items.
    EXPECT_NE(list->items, texts);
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
    // The button's own sprite is the one that takes over the chosen picture.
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
    // Items 40 high with gaps of 4 are 44 apart, starting at half an item: -20, -64, -108, -152.
    const float ys[] = {-20, -64, -108, -152};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list->mSpriteList[size_t(i)]->transform()->localPosition().y, ys[i]);
    list->OnClick();  // a click on an open list closes it
    EXPECT_FALSE(list->isOpen());
    list->Close();
    // True comes from opening and the first false from the closing click. The second false shows
    // that Close() reports even when the list is already closed.
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false}));

    list->position = UIPopupSpriteListBase::Position::Above;
    list->OnClick();
    // Opening above lifts the container by half the button (20) plus the full list height, 4 * 40
    // + 3 * 4 = 172.
    EXPECT_FLOAT_EQ(list->mChild->transform()->localPosition().y, 20 + 172);

    // A pressed item's picture goes onto the button; an item whose parameter is no picture name
    // empties the value and the button (no earlier picture stays on it).
    auto press = [](const engine::Ref<UISprite>& item) {
        UIEventListener* l = UIEventListener::Get(item->gameObject()).get();
        l->onPress(item->gameObject(), true);
    };
    press(list->mSpriteList[2]);
    EXPECT_EQ(list->value(), "p2");
    EXPECT_EQ(face->spriteName(), "p2");
    // The item's parameter normally holds the picture name; an int in its place is the case that
    // has to empty the value.
    UIEventListener::Get(list->mSpriteList[1]->gameObject())->parameter = 1;
    press(list->mSpriteList[1]);
    EXPECT_EQ(list->value(), "");
    EXPECT_EQ(face->spriteName(), "");
}

// The lists as panel templates set them up: the atlas, font, opening side and gradient fields
// are template fields, so a list placed in a template can open.
TEST_F(PopupListTest, TemplatesSetTheAtlasFontPositionAndGradient) {
    auto font = std::make_shared<UIFont>("Popup_Font");
    std::vector<std::string> asked;
    // Setting a resolver returns the one before it, which is kept to be restored. The lambda
    // answers by type and path together, so an atlas is not handed out for a font request.
    engine::AssetResolver previous = engine::SetAssetResolver(
        [&](std::string_view kind, std::string_view path, std::type_index wanted) -> std::shared_ptr<void> {
            asked.push_back(std::string(kind) + ":" + std::string(path));
            if (wanted == typeid(UIAtlas) && path == "Popup_Atlas") return atlas_;
            if (wanted == typeid(UIFont) && path == "Popup_Font") return font;
            return nullptr;
        });
    // Enum fields are written as numbers: position 1 comes out as Above and 2 as Below in the
    // checks further down. Colours are lists of four-number arrays.
    auto t = engine::Template::Parse(R"({"root": {"name": "Pad_Lists", "components": [{"type": "UIPanel"}], "children": [
          {"name": "Custom", "components": [{"type": "CustomPopupList", "fields": {
              "position": 1, "backgroundAtlas": {"asset": "atlas", "path": "Popup_Atlas"},
              "font": {"asset": "font", "path": "Popup_Font"}, "useGradient": true,
              "itemsColorTop": [[1, 0, 0, 1]], "itemsColorBottom": [[0, 0, 1, 1]], "backgroundSpriteName": "bg"}}]},
          {"name": "Pictures", "components": [{"type": "UIPopupSpriteList", "fields": {
              "atlas": {"asset": "atlas", "path": "Popup_Atlas"}, "position": 2}}]},
          {"name": "Texts", "components": [{"type": "UIPopupSpriteLabelList", "fields": {
              "atlas": {"asset": "atlas", "path": "Popup_Atlas"}, "position": 1, "useGradient": true,
              "itemsColorTop": [[1, 1, 1, 1], [0, 1, 0, 1]], "itemsColorBottom": [[0, 0, 0, 1], [1, 0, 1, 1]]}}]}]}})",
                                     "lists");
    ASSERT_TRUE(t);
    auto go = t->Instantiate(root_->transform());
    // The lambda refers to locals of this test, so the previous resolver returns as soon as the
    // objects are built.
    engine::SetAssetResolver(previous);
    ASSERT_TRUE(go);
    auto custom = go->transformRef().Find("Custom")->gameObject()->GetComponent<CustomPopupList>();
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->position, CustomPopupList::Position::Above);
    EXPECT_EQ(custom->backgroundAtlas, atlas_);
    EXPECT_EQ(custom->font, font);
    EXPECT_TRUE(custom->useGradient);
    ASSERT_EQ(custom->itemsColorTop.size(), 1u);
    EXPECT_EQ(custom->itemsColorTop[0], engine::Color(1, 0, 0, 1));
    ASSERT_EQ(custom->itemsColorBottom.size(), 1u);
    EXPECT_EQ(custom->itemsColorBottom[0], engine::Color(0, 0, 1, 1));
    auto pictures = go->transformRef().Find("Pictures")->gameObject()->GetComponent<UIPopupSpriteList>();
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->atlas, atlas_);
    EXPECT_EQ(pictures->position, UIPopupSpriteListBase::Position::Below);
    auto texts = go->transformRef().Find("Texts")->gameObject()->GetComponent<UIPopupSpriteLabelList>();
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->atlas, atlas_);
    EXPECT_EQ(texts->position, UIPopupSpriteListBase::Position::Above);
    ASSERT_EQ(texts->itemsColorTop.size(), 2u);
    EXPECT_EQ(texts->itemsColorTop[1], engine::Color(0, 1, 0, 1));
    ASSERT_EQ(texts->itemsColorBottom.size(), 2u);
    EXPECT_EQ(texts->itemsColorBottom[1], engine::Color(1, 0, 1, 1));
    // Four fields name an asset: the atlas and font of Custom and the atlases of Pictures and
    // Texts. The shared atlas path is asked for again by each field that uses it.
    EXPECT_EQ(asked.size(), 4u) << "each asset field asked for once";
}

// A list set up in a template names the object its items go under; it opens there and the
// press of an item reports that item.
TEST_F(PopupListTest, ATemplateCarriedListOpensUnderItsItemObject) {
    engine::AssetResolver previous = engine::SetAssetResolver(
        [&](std::string_view, std::string_view path, std::type_index wanted) -> std::shared_ptr<void> {
            if (wanted == typeid(UIAtlas) && path == "Popup_Atlas") return atlas_;
            return nullptr;
        });
    // References are paths from the template's root: an empty one is the root itself, where the
    // UIPanel sits, and "Custom/Items" is the object below the list.
    auto t = engine::Template::Parse(R"({"root": {"name": "Pad_Lists", "components": [{"type": "UIPanel"}], "children": [
          {"name": "Custom", "components": [{"type": "CustomPopupList", "fields": {
              "mPanel": {"ref": "", "component": "UIPanel"}, "mChild": {"ref": "Custom/Items"},
              "mChildTransform": {"ref": "Custom/Items", "component": "Transform"},
              "backgroundAtlas": {"asset": "atlas", "path": "Popup_Atlas"}, "backgroundSpriteName": "bg",
              "items": ["一", "二"], "itemRect": [100, 30], "isAnimated": false, "depth": 4}}],
           "children": [{"name": "Items"}]}]}})",
                                     "lists");
    ASSERT_TRUE(t);
    auto go = t->Instantiate(root_->transform());
    engine::SetAssetResolver(previous);
    ASSERT_TRUE(go);
    engine::Transform& custom = *go->transformRef().Find("Custom");
    auto list = custom.gameObject()->GetComponent<CustomPopupList>();
    ASSERT_TRUE(list);
    // Checked before Show(), so the object can only have come from the template and not from
    // opening the list.
    ASSERT_TRUE(list->mChild) << "the template names the item object";
    EXPECT_EQ(list->mChildTransform.get(), custom.Find("Items").get());
    EXPECT_TRUE(list->mPanel);
    std::vector<int> chosen;
    // This list was not made through Create(), so the callback is assigned to the field directly.
    list->onItemSelect = [&](CustomPopupList&, int index, const std::any&) { chosen.push_back(index); };
    list->Show();
    ASSERT_TRUE(list->isOpen());
    ASSERT_EQ(list->mLabelList.size(), 2u);
    for (const auto& label : list->mLabelList)
        EXPECT_EQ(label->transform()->parent().get(), custom.Find("Items").get()) << "under the item object";
    EXPECT_EQ(list->mLabelList[1]->text(), "二");
    list->OnItemPress(list->mSpriteList[1]->gameObject(), true);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

}  // namespace

// A chosen text plays the list's click sounds at their own volume and pitch 1; the grow
// animation starts at the border's height and, above the button, one height lower.
TEST_F(PopupListTest, ClickSoundsAtPitchOneAndTheGrowAnimation) {
    auto ear = engine::GameObject::Create("ear");
    ear->AddComponent<engine::AudioListener>();
    auto button = engine::GameObject::Create("btn", root_->transform());
    auto list = button->AddComponent<UIPopupSpriteLabelList>();
    list->items = {"a", "b"};
    auto sound = button->AddComponent<UIPlaySound>();
    sound->audioClip = std::make_shared<engine::AudioClip>("click");
    sound->trigger = UIPlaySound::Trigger::OnClick;
    sound->volume = 0.5f;
    sound->pitch = 2;
    auto item = engine::GameObject::Create("item", button->transform());
    auto face = item->AddComponent<UISprite>();
    // The list is never opened here; a hand-made item takes part instead. Its parameter is an
    // index into the list's items, so 1 selects "b".
    item->AddComponent<UIEventListener>()->parameter = std::any(1);
    list->Select(face, false);
    EXPECT_EQ(list->value(), "b");
    auto source = ear->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source) << "the click sound played";
    EXPECT_FLOAT_EQ(source->pitch, 1);

    face->SetDimensions(100, 40);
    face->transform()->SetLocalPosition({3, 10, 0});
    // The animation starts at twice the border, 2 * 5 = 10, which is a scale of 10 / 40 = 0.25 for
    // a face 40 high.
    list->mBgBorder = 5;
    list->AnimateScale(*face, true, 999);
    EXPECT_FLOAT_EQ(face->transform()->localScale().y, 10.0f / 40.0f);
    // The second argument selects the case above the button. The start is lowered by the height
    // that is still missing, 40 - 10 = 30, from y 10 to -20, so the item grows up to its place.
    EXPECT_FLOAT_EQ(face->transform()->localPosition().y, 10 - 40 + 10);
    // 20 frames of 0.05 make one second, enough for scale and position to reach their final
    // values.
    runtime_.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(face->transform()->localScale().y, 1);
    EXPECT_FLOAT_EQ(face->transform()->localPosition().y, 10);
}
