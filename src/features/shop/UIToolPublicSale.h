#pragma once
// The boss auction panel of the tip manager: one row per item of every current auction, the
// shown auction's top bid and bidder, the own bid, the bid log, a recommended bid, the 20 s bid
// window and the bid itself. The boss data calls it; the main screen shows it and counts down.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct AuctionInfo;
class GuiBagItem;
class TempPublicSaleItem;
class TextureManager;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class UIWidget;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One entry of the current auction: its item, its state look and the select effect.
class TempPublicSaleItem : public engine::Behaviour {
public:
    void SetInfo(const AuctionInfo& auction, size_t index);
    void SetState(int32_t state);
    void SetSelectEffect(bool show);
    void SetGrey();
    void SetWhite();
    int32_t AuctionID() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempPublicSaleItem__AuctionID_Int32__Delegate", this);
        return _auctionID;
    }

    engine::Ref<GuiBagItem> Item;
    engine::Ref<TextureManager> StateTexture, State1Texture;
    engine::Ref<engine::GameObject> Mask, SelectEffect, DoneState, FailState;
    int32_t _auctionID = 0;
};

// A row of the boss panel's auction history.
class SaleItem : public engine::Behaviour {
public:
    void SetInfo(int index, const AuctionInfo& auction);
    void OperateFunction();

    engine::Ref<GuiBagItem> DropItem;
    engine::Ref<UISprite> ItemBg;
    engine::Ref<UILabel> DoneMoney, PlayerName, Index, PlayerName2, MapName, BossState;
    engine::Ref<engine::GameObject> Sale, Log, Operate;
    int32_t thisCid = 0;
    int _index = 0;
};

class UIToolPublicSale : public engine::Behaviour {
public:
    void Start() override;
    // Shows or hides the auction panel.
    void ShowPanel(bool isShow);
    // One row per item of every auction; the first auction in bidding is shown.
    void InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list);
    void OnClickSaleItem(TempPublicSaleItem& row);
    void SetInfo(const AuctionInfo& data);
    // The recommended bid: 1.1 times the top bid (or the items' minimum price before any bid),
    // one more when that equals the top bid.
    int32_t RecommendedBid(const AuctionInfo& data) const;
    // Seconds the window has left when it began at `begunAt` (server seconds).
    float WindowLeft(int32_t begunAt) const;

    // The bid window: the time left shows while it runs; after it the settling text cycles
    // through zero to three dots every half second. Called each frame by the main screen,
    // shown or not.
    void CountDownUpdate();
    void StartCountDown(float cd);

    void OnClickBidBtn();
    void OnClickQuickBidBtn();
    void OnClickAddNumBtn(engine::Ref<engine::GameObject> button);
    void OnChangeInput();
    void OnClickChargeBtn();
    void OnClickGetDiamond();
    void OnClickCloseBtn();
    // The bid clamped to the input's range.
    int32_t Clamp(int32_t value) const;

    engine::Ref<engine::GameObject> ScrollView, tempPublicSaleItem, Effect;
    engine::Ref<UIGrid> SaleItemGrid;
    engine::Ref<UILabel> Tip, MostBid, MostBidPlayer, SaleLeftTime, SaleCalDes, HaveBid, GetDiamondUrl, BidTip, CurBid,
        CommondBid, LogName, LogPrice;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UISprite> State;
    engine::Ref<engine::Transform> SelectSpr;
    engine::Ref<UIWidget> OutTexture;
    std::vector<engine::Ref<UILabel>> DesLab;
    std::vector<engine::Ref<TempPublicSaleItem>> _rows;
    // The batch last given and its first auction in bidding (none when none bids).
    std::vector<std::shared_ptr<AuctionInfo>> auctions;
    std::shared_ptr<AuctionInfo> current;

    int32_t CurAuctionID = 0;
    bool CanBid = true;
    // Game time of the settling text's last dot change.
    float time = 0;
    std::map<int32_t, engine::Ref<TempPublicSaleItem>> SaleItemData;
    float countdowntime = 20, curtime = 0;
    bool CanCountDown = false;
    int32_t _minNum = 0, _maxNum = 9999;
    float RecommondScale = 1.1f;
};
