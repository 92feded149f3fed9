#pragma once
// The exchange shop page of a lottery wheel and its rows: prizes bought with the lottery's
// exchange currency, each with a limited count. The two wheels' shops differ only in where the
// offers come from and the purchase they send: LotteryNormalShop reads the server lottery's data
// and its rows (LotteyNormalExchangeItem) buy with the server lottery's request; LotteryShop
// reads the operator lottery's state (OperatorAppCalls).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/lottery.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;

class LotteyExchangeItem : public engine::Behaviour {
public:
    void Init();
    void SetItem(const Com::Message::LuckDrawExchangeMsg* data);
    void SetCost(const std::string& txt);
    void SetLimit(int32_t leftCnt);
    void SetItemName(const BagItemPtr& item);
    virtual void OnClickBuy();

    // Set by the row template.
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> ItemName, Limit, Price;
    engine::Ref<UISprite> PriceSp;
    engine::Ref<engine::GameObject> BuyBtn;
    engine::Ref<UILabel> BuyBtnLab;

    int32_t Id = 0;
    int32_t LeftCnt = 0;
    bool fitst = true;

protected:
    virtual void SendBuy();
};

class LotteyNormalExchangeItem : public LotteyExchangeItem {
protected:
    void SendBuy() override;
};

class LotteryShop : public PageBase {
public:
    void InitGameObject() override;
    void InitUiEvents() override;
    void InitLanguage() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    void Init();
    void SetCionType();
    void SetInfo(const std::vector<Com::Message::LuckDrawExchangeMsg>& list);
    void SetCion();
    void Refresh(const Com::Message::LuckDrawExchangeMsg& msg);
    void Close();

    // Set by the template.
    engine::Ref<engine::GameObject> Father;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<UILabel> BagHasLab, BagCnt;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<UISprite> CionSp;

    std::vector<engine::Ref<LotteyExchangeItem>> items;
    bool first = true;

protected:
    // The offers and the exchange currency of the lottery the shop belongs to.
    virtual const std::vector<Com::Message::LuckDrawExchangeMsg>& Offers() const;
    virtual int32_t CionTpid() const;
};

class LotteryNormalShop : public LotteryShop {
protected:
    const std::vector<Com::Message::LuckDrawExchangeMsg>& Offers() const override;
    int32_t CionTpid() const override;
};
