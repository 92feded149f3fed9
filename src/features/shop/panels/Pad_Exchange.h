#pragma once
// The NPC exchange shop (template "Pad_Exchange"): the NPCs that run an exchange shop, then one
// NPC's exchange rows with their costs, rewards and the times used against the limit; a row's
// button asks the server for one exchange.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

struct T_base_exchange_shop;
class GuiBagItem;
class Pad_Exchange;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;

// One NPC row of the list.
class npcitem : public engine::Behaviour {
public:
    void SetData(int32_t id, const std::vector<const T_base_exchange_shop*>& shopData, int index);
    void SetIcon();
    // The object's own rename stays reachable beside the entry's name step.
    using engine::Behaviour::SetName;
    void SetName();
    void SetTitle();
    // The red dot shows exactly when the exchange data marks the NPC.
    void SetRed();
    int32_t Id() const {
        CORV_HOTFIX_HOOK(int32_t, "__npcitem__Id_Int32__Delegate", this);
        return _id;
    }
    void OnClick();

    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> NpcIcon;
    engine::Ref<UILabel> NpcName;
    engine::Ref<UILabel> NpcTitle;
    engine::Ref<UISprite> Red;
    int32_t _id = 0;
    Pad_Exchange* panel = nullptr;
};

// One exchange row: cost cells with have/need, reward cells, money cost, times used.
class exchangItem : public engine::Behaviour {
public:
    void SetData(const T_base_exchange_shop& cof, int index);
    void SetNeedItem();
    void SetGetItem();
    void SetNeedMoney();
    void SetNum();
    void OnClickExchange();

    engine::Ref<UISprite> Bg;
    engine::Ref<UIButton> Button;
    engine::Ref<UILabel> ButtonLab;
    engine::Ref<UIGrid> NeedItems;
    engine::Ref<UIGrid> GetItems;
    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<UILabel> Num;
    engine::Ref<UILabel> NeedMoney;
    const T_base_exchange_shop* _cof = nullptr;
    int32_t shopId = 0;
    std::vector<engine::Ref<GuiBagItem>> _tempList;
};

class Pad_Exchange : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPad(bool isShow) override;

    void SetNpcData();
    void CreatNpcItem(int count);
    void CreatChangeItem(int count);
    void CheckThisRedPoint();
    void UpdateNpcRed();
    void OnClickNpcItem(npcitem* row);
    void SetCurrentNpcShop(int32_t id);
    void OnClickBackNpcInfo();
    void ClosePad();
    void SetCurnNpcShopData(npcitem& row);
    void UpdateShopNum();

    engine::Ref<engine::GameObject> NpcInfoObj, ShopInfoObj, BackBtnObj;
    engine::Ref<UIGrid> NpcItems;
    engine::Ref<npcitem> TempItem;
    engine::Ref<UIGrid> ChangeItems;
    engine::Ref<UIScrollView> ChangeScroll;
    engine::Ref<exchangItem> TempChangeItem;
    engine::Ref<UILabel> TitleName, TipLab, PlayerCoin, PlayerCoinLab;

    npcitem* curNpc = nullptr;
    std::vector<engine::Ref<npcitem>> NpcList;
    std::vector<engine::Ref<exchangItem>> ExchangList;
    std::vector<const T_base_exchange_shop*> tempCofs;
};
