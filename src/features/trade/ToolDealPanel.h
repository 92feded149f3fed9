#pragma once
// The face-to-face trade window of the tip manager: the request with its short countdown, then
// the exchange (the own bag, both sides' items, lock and confirm). Everything shown follows the
// server's messages; taps only send requests.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class UIGrid;
class UIInput;
class UILabel;
namespace engine {
class GameObject;
}
namespace Com::Message {
class PlayerBackpackMsg;
class S_TRADE_REQUEST;
class S_TRADE_CREATE;
class S_TRADE_PUT_MONEY;
class S_TRADE_PUT_ITEM;
class S_TRADE_SYN_STATE;
class S_TRADE_ITEM_LOG;
class S_TRADE_SYN_ITEM_INFO;
class S_TRADE_FINISH;
class S_TRADE_GET_MONEY;
class S_TRADE_GET_ITEM;
}  // namespace Com::Message

class ToolDealPanel : public engine::Behaviour {
public:
    // Backpack id -> entry; an entry may be null (its item has no row) and shows as an empty cell.
    using ItemMap = common::OrderedMap<int32_t, BagItemPtr>;
    static constexpr float kAskSeconds = 4.99f;
    static constexpr size_t kBagCells = 20, kDealCells = 10;

    // The panel under the tip manager, none before the tips exist.
    static ToolDealPanel* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleTradeRequest(const Com::Message::S_TRADE_REQUEST& msg);
    void HandleTradeCreate(const Com::Message::S_TRADE_CREATE& msg);
    void HandleTradePutMoney(const Com::Message::S_TRADE_PUT_MONEY& msg);
    void HandleTradePutItem(const Com::Message::S_TRADE_PUT_ITEM& msg);
    void HandleTradeSynState(const Com::Message::S_TRADE_SYN_STATE& msg);
    void HandleTradeItemLog(const Com::Message::S_TRADE_ITEM_LOG& msg);
    void HandleTradeItemInfo(const Com::Message::S_TRADE_SYN_ITEM_INFO& msg);
    void HandleTradeFinish(const Com::Message::S_TRADE_FINISH& msg);
    void HandleTradeGetMoney(const Com::Message::S_TRADE_GET_MONEY& msg);
    void HandleTradeGetItem(const Com::Message::S_TRADE_GET_ITEM& msg);

    void OpenAsk(const std::string& name);
    void OnClickAcceptAsk();
    void OnClickRefuseAsk();
    void OnClickSubmit();
    void OnClickConfirm();
    void CloseDeal();
    void OnClickMyBagItem(GuiBagItem& cell);
    void OnClickPutBackItem(GuiBagItem& cell);
    void OnClickPutItem();
    void OnClickSplitItem();
    void OpenSplitPanel(const BagItemPtr& item);
    void OnClickSplitBtn();
    void OnChangeInput();
    void OnClickMinus();
    void OnClickAdd();
    void OnClickMax();
    void InitBagItems();
    void RefreshMybag();
    void SetDealState();
    // An exchange entry built from the server's record; null when the item has no row.
    static BagItemPtr GetBagItem(const Com::Message::PlayerBackpackMsg& record);
    // The split count's text put right: not a number or below 1 -> 1, at or above max -> max.
    static std::string ClampSplit(const std::string& text, int32_t max);

    int32_t AskPlayerID = 0;
    float duratime = 0;
    std::string acceptforword;
    int32_t mystate = 0, otherstate = 0;
    ItemMap MyBagItems, MyDealItems, OtherDealItems;
    std::vector<engine::Ref<GuiBagItem>> MyBagItemList, MyDealItemList, OtherDealItemList;
    BagItemPtr CurSelectItem;
    int32_t MaxNum = 0;

    // widgets
    engine::Ref<engine::GameObject> DealAsk, DealDetail, SubmitBtn, ConfirmBtn, tempBagItem, BagSelect, SplitPanel;
    engine::Ref<UILabel> AskerName, AcceptBtnLab, DetailName, SplitItemName;
    engine::Ref<UIInput> SplitInput;
    std::vector<engine::Ref<engine::GameObject>> DealState;
    engine::Ref<UIGrid> MyBagGrid, MyDealGrid, OtherDealGrid;
    engine::Ref<GuiBagItem> SplitItem;

private:
    bool IsMine(int32_t playerId) const;
    void RefreshGrid(const ItemMap& items, std::vector<engine::Ref<GuiBagItem>>& cells, const engine::Ref<UIGrid>& grid,
                     size_t emptyCells, bool bag);
    void ClearDeals();
    // Gives the bag's entries back the part of each stack put in (a partial put lowered them).
    void GiveBackDealt();
};
