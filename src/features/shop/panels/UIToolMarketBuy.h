#pragma once
// A small confirmation for buying one listing; the market panel holds one and opens it from a
// row of the sell dialog's price reference.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;

class UIToolMarketBuy : public engine::Behaviour {
public:
    void Show(int32_t id, int32_t num, int32_t prise, int32_t tradeId, bool isShow);
    void OnClickBuy();
    void buy_auc_itm(int32_t cid, int32_t itmid, int32_t auctp);
    void OnClickClose();

    engine::Ref<GuiBagItem> gbi;
    engine::Ref<UILabel> labName, labCnt, labPrice;
    int32_t _id = 0, _price = 0, _tradeId = 0;
};
