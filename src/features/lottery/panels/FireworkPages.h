/*
 * Declares pages that are set up once and then shown and hidden through ShowPage(bool), which
 * their own close handlers also call with false. Widget references are filled from the template,
 * while prices, generated rows and the _first flags are run-time state. FireworkShopPage owns the
 * list of FireworkExchangeItem rows and hands each one its entry; the row then sends its own
 * exchange request.
 */
#pragma once
// The firework panel's pages: the buy dialog (a count of fireworks bought and used at once), the
// exchange shop with its rows (the lottery shop's row, over the firework's entries) and the help.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/lottery/panels/LotteryShop.h"
#include "protocol/proto/golden_egg.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;

class FireworkBuyDialog : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    // The using line above keeps any other ShowPage overloads of the base callable on this class;
    // this declaration alone would hide them.
    void ShowPage(bool isShow) override;
    void InitPage() override;

    void InitItem();
    void InitPrice();
    void ResetPrice();
    // Also the place where the count is held at 1 or more, so code that writes NumInput calls it
    // afterwards.
    void OnChangeInputNum();
    // By the pressed button's name: "Add" +1, "minus" -1, "Add10" +10.
    void ChangeInputNum(const std::string& button);
    void OnClickBuy();
    void OnClickClose();

    // Set by the template.
    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> ItemName, ItemDesc;
    engine::Ref<UISprite> moneySprite;
    std::vector<engine::Ref<UILabel>> panelLabel;
    engine::Ref<engine::GameObject> addBtn, add10Btn, minusBtn;
    engine::Ref<UIInput> NumInput;
    engine::Ref<UILabel> SumPrice;
    engine::Ref<engine::GameObject> BuyBtn, CancelBtn;

    // The currency type and the price of one firework, both set by InitPrice. They stay 0 until
    // then, and the sum is computed from singlePrice.
    int32_t buyType = 0, singlePrice = 0;
    bool _first = true;
};

class FireworkExchangeItem : public LotteyExchangeItem {
public:
    void Init();
    // Accepts null, which sets up the row but leaves its contents unchanged. The pointer isn't
    // kept.
    void SetItem(const Com::Message::FireworksItemComposeMsg* data);
    void SetCost(const std::string& txt);
    void SetLimit(int32_t leftCnt);
    void SetItemName(const BagItemPtr& item);
    void SetPriceSp(int32_t itemId);
    void SetPrice(const std::string& price);
    void OnClickBuy() override;

protected:
    void SendBuy() override;
};

class FireworkShopPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    void Init();
    void SetInfo();
    void SetCionType();
    void SetCion();
    void Close();

    // Set by the template.
    engine::Ref<engine::GameObject> CloseBtn, Item;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UISprite> CionSp;
    engine::Ref<UILabel> BagCnt, BagHasLab;
    engine::Ref<engine::GameObject> Father;

    // Filled once in InitGameObject, in the order in which the grid returns its rows; SetInfo
    // relies on the index to match rows with entries.
    std::vector<engine::Ref<FireworkExchangeItem>> _items;
    bool _first = true;
};

class FireworkHelpPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;
    void OnClickClose();

    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<UILabel> ExplanationContent;
    engine::Ref<UIScrollView> ScrollView;
    // True until the first InitPage call, which ShowPage makes only when showing.
    bool _first = true;
};
