/*
 * Declares the row component of one big award and the page that owns the rows. LuckyEggBigAwdInfo
 * takes its content through SetItem from one award message, while the page keeps its rows and its
 * toggles in two separate lists and has one method to fill the left side and another to update the
 * right side by index.
 */
#pragma once
// The lucky egg panel's big-award page: the big awards on the left (won ones blacked out and not
// selectable), the selected award's model, price and description on the right.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/golden_egg.pb.h"
#include "ui/PageBase.h"

// The types below appear in this header just as arguments of engine::Ref, so their names are
// enough here; code that calls into them has to include their own headers.
class GuiBagItem;
class GuiModelBag;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;

namespace engine {
class BoxCollider;
}

class LuckyEggBigAwdInfo : public engine::Behaviour {
public:
    void SetItem(const Com::Message::GoldenEggsAwdMsg& data);

    engine::Ref<UISprite> bg;
    engine::Ref<engine::BoxCollider> bgCollider;
    int32_t itemId = 0;
    engine::Ref<UILabel> itemName, priceLab, price;
    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> needLucky;
    bool _first = true;
};

class LuckyEggBigAwdPage : public PageBase {
public:
    static constexpr int kToggleGroup = 41;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    // Declaring this override would hide the base overloads of the same name, so the using line
    // above keeps the others callable through this type.
    void ShowPage(bool isShow) override;
    void InitPage() override;

    void SetItems();
    void LeftTogValueChange();
    // The index is signed: -1 converted to size_t becomes a huge value, so a range check has to
    // come before it is used on a vector.
    void UpdateRightPage(int32_t index);
    void OnClickHelp();
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> father;
    engine::Ref<UILabel> title, leftTitle, luckyValue, rightTip;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<GuiModelBag> ModelBag;
    engine::Ref<UILabel> rightPriceLab, rightPrice;
    engine::Ref<engine::GameObject> helpBtn, helpCloseBtn, helpPage;
    engine::Ref<UIScrollView> helpScrollView;
    engine::Ref<UILabel> helpLab;
    engine::Ref<engine::GameObject> temp;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIScrollView> leftScrollView;

    std::vector<engine::Ref<UIToggle>> toggles;
    std::vector<engine::Ref<LuckyEggBigAwdInfo>> items;
    bool _first = true;
};
