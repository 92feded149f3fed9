#pragma once
// The silver-coin shop (template "Pad_SilverCoin"): the shop rows of page 3 bought with gold, one
// card each with its price and the purchases left today; a card's tap buys one after a
// confirmation; the buy panel buys a chosen count of a row.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

struct T_base_shop;
class GuiBagItem;
class Pad_SilverCoin;
class UIInput;
class UILabel;
class UIGrid;

enum class PadSilverCoinEvents : uint16_t { Initial = 40112, UpdateCoin = 40113, MaxValue = 40118 };

class template_silvercoin_item : public engine::Behaviour {
public:
    void Start() override;
    void SetData(const T_base_shop& data, Pad_SilverCoin* silvercoin);
    void UpdateLimit();
    // Purchases left today: the day's limit less the count bought.
    int32_t LeftToday() const;
    void OnClickBox(engine::Ref<engine::GameObject> go);
    // The card's count button: the panel's buy panel for this row.
    void OnClickMore();

    engine::Ref<UILabel> title;
    engine::Ref<GuiBagItem> item;
    engine::Ref<UILabel> coinnum;
    engine::Ref<engine::GameObject> box;
    engine::Ref<UILabel> Limit;
    const T_base_shop* _data = nullptr;
    Pad_SilverCoin* panel = nullptr;
};

class Pad_SilverCoin : public PadBase {
public:
    static constexpr int32_t kPage = 3;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitSilverData();
    void UpdateNum();
    void UpdateLimit();
    void OnClickCard(template_silvercoin_item* card);
    void OnChangeValue();
    void OnClickBuy();
    void OnClickCloseBuy();
    void OnClickClose();
    void OnCLickAdd();
    void OnCLickMinus();
    // The count in Input (0 for none or not a number).
    int32_t Count() const;

    engine::Ref<UILabel> title, info, silverNum;
    engine::Ref<template_silvercoin_item> silvercoin;
    engine::Ref<UIGrid> parent;
    engine::Ref<engine::GameObject> buyPanel;
    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<UILabel> itemname, itemdesc, pricedesc, price, btn_buy_text;
    // The count field: the player types a count or steps it with + and -.
    engine::Ref<UIInput> Input;

    std::vector<engine::Ref<template_silvercoin_item>> itemlist;
    bool built = false;
    int32_t _singlePrice = 0;
    const T_base_shop* shopitem = nullptr;
};
