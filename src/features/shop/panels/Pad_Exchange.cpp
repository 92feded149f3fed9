/*
 * Runs a two-level exchange panel: a list of NPCs, and the exchange rows of the one that is
 * tapped. Showing the panel fills the NPC list from Pad_ExchangeData; a tap, or a
 * SetCurrentNpcShop event, swaps the list for that NPC's shop, and going back swaps it again.
 * Exchanges are only requested here, while the bought counts and red marks are read from the
 * shared data object and redrawn on the UpdateShopNum event. Both lists create rows only when they
 * are short and refill the ones they have.
 */
#include "features/shop/panels/Pad_Exchange.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/Pad_ExchangeData.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(npcitem, engine::Behaviour, Field("Bg", &npcitem::Bg), Field("NpcIcon", &npcitem::NpcIcon),
          Field("NpcName", &npcitem::NpcName), Field("NpcTitle", &npcitem::NpcTitle), Field("Red", &npcitem::Red),
          Method("OnClick", &npcitem::OnClick));

CORV_TYPE(exchangItem, engine::Behaviour, Field("Bg", &exchangItem::Bg), Field("Button", &exchangItem::Button),
          Field("ButtonLab", &exchangItem::ButtonLab), Field("NeedItems", &exchangItem::NeedItems),
          Field("GetItems", &exchangItem::GetItems), Field("tempBagItem", &exchangItem::tempBagItem),
          Field("Num", &exchangItem::Num), Field("NeedMoney", &exchangItem::NeedMoney),
          Method("OnClickExchange", &exchangItem::OnClickExchange));

CORV_TYPE(Pad_Exchange, PadBase, Field("NpcInfoObj", &Pad_Exchange::NpcInfoObj),
          Field("ShopInfoObj", &Pad_Exchange::ShopInfoObj), Field("BackBtnObj", &Pad_Exchange::BackBtnObj),
          Field("NpcItems", &Pad_Exchange::NpcItems), Field("TempItem", &Pad_Exchange::TempItem),
          Field("ChangeItems", &Pad_Exchange::ChangeItems), Field("ChangeScroll", &Pad_Exchange::ChangeScroll),
          Field("TempChangeItem", &Pad_Exchange::TempChangeItem), Field("TitleName", &Pad_Exchange::TitleName),
          Field("TipLab", &Pad_Exchange::TipLab), Field("PlayerCoin", &Pad_Exchange::PlayerCoin),
          Field("PlayerCoinLab", &Pad_Exchange::PlayerCoinLab),
          Method("OnClickBackNpcInfo", &Pad_Exchange::OnClickBackNpcInfo), Method("ClosePad", &Pad_Exchange::ClosePad));

namespace {

Pad_ExchangeData* ExchangeData() { return Pad_ExchangeData::Get(); }

// Walks the (npc id, rows) pairs until the id matches. The result points into the data object's
// list, so copy it before that list can change, as SetCurnNpcShopData does. Null means there is no
// data object or the NPC has no entry.
const std::vector<const T_base_exchange_shop*>* RowsOf(int32_t npc) {
    const Pad_ExchangeData* data = ExchangeData();
    if (!data) return nullptr;
    for (const auto& [id, rows] : data->NpcShopData())
        if (id == npc) return &rows;
    return nullptr;
}

}  // namespace

// ---- npcitem ----

void npcitem::SetData(int32_t id, const std::vector<const T_base_exchange_shop*>& items, int index) {
    CORV_HOTFIX_HOOK(void, "__npcitem__SetData_Int32_List_Int32_Void__Delegate", this, id, items, index);
    // Must come first: the icon, name and title setters take no argument and build their keys from
    // _id, so id 12 gives the sprite "npc_12".
    _id = id;
    if (Bg) Bg->SetSpriteName(index % 2 == 1 ? "内容 深蓝底" : "内容 浅蓝底");
    SetIcon();
    SetName();
    SetTitle();
}

void npcitem::SetIcon() {
    CORV_HOTFIX_HOOK(void, "__npcitem__SetIcon_Void__Delegate", this);
    if (NpcIcon) NpcIcon->SetSpriteName("npc_" + std::to_string(_id));
}

void npcitem::SetName() {
    CORV_HOTFIX_HOOK(void, "__npcitem__SetName_Void__Delegate", this);
    SetText(NpcName, Text("NpcName", std::to_string(_id)));
}

void npcitem::SetTitle() {
    CORV_HOTFIX_HOOK(void, "__npcitem__SetTitle_Void__Delegate", this);
    SetText(NpcTitle, Text("ShopName", std::to_string(_id)));
}

void npcitem::SetRed() {
    CORV_HOTFIX_HOOK(void, "__npcitem__SetRed_Void__Delegate", this);
    const Pad_ExchangeData* data = ExchangeData();
    auto it = data ? data->RedData.find(_id) : decltype(data->RedData)::const_iterator{};
    // data is tested first, so the placeholder iterator is not compared when there is no data
    // object. No data, no entry for this id or a false flag all turn the mark off.
    if (Red) Red->SetEnabled(data && it != data->RedData.end() && it->second);
}

void npcitem::OnClick() {
    CORV_HOTFIX_HOOK(void, "__npcitem__OnClick_Void__Delegate", this);
    if (panel) panel->OnClickNpcItem(this);
}

// ---- exchangItem ----

void exchangItem::SetData(const T_base_exchange_shop& cof, int index) {
    CORV_HOTFIX_HOOK(void, "__exchangItem__SetData_T_base_exchange_shop_Int32_Void__Delegate", this, &cof, index);
    // _cof and shopId have to be in place before the setters run: they read the table row through
    // _cof, and SetNum looks up the bought count by shopId. Only the pointer is kept, so the table
    // row must outlive this widget's use of it.
    _cof = &cof;
    if (Bg) Bg->SetSpriteName(index % 2 == 1 ? "信息条 深色" : "信息条 浅色");
    shopId = cof.SHOP_ID;
    SetNeedItem();
    SetGetItem();
    SetNeedMoney();
    SetNum();
}

void exchangItem::SetNeedItem() {
    CORV_HOTFIX_HOOK(void, "__exchangItem__SetNeedItem_Void__Delegate", this);
    if (!_cof || !NeedItems || !tempBagItem) return;
    // An empty cost hides the cost cells (never another row's cost shown for this one).
    const std::vector<std::string> entries =
        _cof->COST_ITEM.empty() ? std::vector<std::string>{} : ExtensionMethods::StringSplit(_cof->COST_ITEM, ";");
    // Cells are added only up to the largest cost seen so far. A clone without a GuiBagItem is
    // still stored, as null, so that the list grows and the loop ends; the fill below skips it.
    while (_tempList.size() < entries.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(tempBagItem->gameObject(), NeedItems->transform());
        if (!go) break;
        go->SetActive(true);
        _tempList.push_back(go->GetComponent<GuiBagItem>());
    }
    const int32_t goldItem = ExtensionMethods::GetSpecialId("1");
    for (size_t i = 0; i < _tempList.size(); ++i) {
        const Ref<GuiBagItem>& cell = _tempList[i];
        if (!cell) continue;
        SetShown(cell->gameObject(), i < entries.size());
        if (i >= entries.size()) continue;
        const BagItemPtr item = ClanData::GetBagItem(ExtensionMethods::StringSplit(entries[i], ","), false);
        if (!item) continue;
        cell->SetBagItemValue(item);
        item->posType = PositionType::Shop;
        const int64_t have = BagPacks::Instance().GetItemCount(item->ItemId);
        // Red when the bag holds less than the cost, green otherwise: 3 owned of 5 needed gives
        // "[E74444]3/5[-]", and 5 of 5 is green. The gold item shows just the needed amount in
        // short form, but its colour follows the same test.
        const std::string colour = have < item->Num ? "[E74444]" : "[198F4E]";
        const std::string text = item->ItemId == goldItem
                                     ? UIUtility::FormatNum(int32_t(item->Num), 1)
                                     : std::to_string(have) + "/" + std::to_string(item->Num);
        cell->SetDownName(colour + text + "[-]", "", true);
        cell->SetCountLabel("");
    }
    NeedItems->Reposition();
}

void exchangItem::SetGetItem() {
    CORV_HOTFIX_HOOK(void, "__exchangItem__SetGetItem_Void__Delegate", this);
    if (!_cof || _cof->GET_ITEM_INFO.empty() || !GetItems) return;
    UtilityTools::AddRewardToGrid(tempBagItem ? tempBagItem->gameObject() : Ref<engine::GameObject>(), _cof->GET_ITEM_INFO,
                                  GetItems, true, false, "", false);
    // The reward cells are made by the helper, so they are marked as shop items afterwards, as the
    // cost cells are in SetNeedItem.
    for (engine::Transform* child : GetItems->transform()->children())
        if (auto cell = child->gameObject()->GetComponent<GuiBagItem>(); cell && cell->bagItem())
            cell->bagItem()->posType = PositionType::Shop;
}

void exchangItem::SetNeedMoney() {
    CORV_HOTFIX_HOOK(void, "__exchangItem__SetNeedMoney_Void__Delegate", this);
    if (!_cof) return;
    SetShown(NeedMoney, _cof->COST_CURRENCY >= 1);
    if (_cof->COST_CURRENCY >= 1) SetText(NeedMoney, std::to_string(_cof->COST_CURRENCY));
}

void exchangItem::SetNum() {
    CORV_HOTFIX_HOOK(void, "__exchangItem__SetNum_Void__Delegate", this);
    if (!_cof) return;
    const Pad_ExchangeData* data = ExchangeData();
    const int32_t bought = data ? data->BoughtNum(shopId) : 0;
    // Used up at the limit only: a count the server reports beyond it (a lowered limit) is the
    // server's to refuse, the button stays open.
    const bool spent = bought == _cof->LIMIT_NUM;
    // With a limit of 3, a bought count of 2 leaves the button on and shows "2/3"; a count of 3
    // greys it, disables it and shows "3/3".
    ExtensionMethods::SetGray(Button, spent);
    if (Button) Button->SetIsEnabled(!spent);
    if (ButtonLab) {
        ButtonLab->SetColor({1, 1, 1, 1});
        ButtonLab->SetEffectStyle(UILabel::Effect::Shadow);
        ButtonLab->SetEffectColor(spent ? engine::Color{99 / 255.0f, 112 / 255.0f, 136 / 255.0f, 1}
                                        : engine::Color{0, 118 / 255.0f, 192 / 255.0f, 1});
    }
    SetText(Num, std::to_string(bought) + "/" + std::to_string(_cof->LIMIT_NUM));
    // The cost cells are redrawn here as well because UpdateShopNum calls SetNum alone, and the
    // owned amounts they show can change along with the bought count.
    SetNeedItem();
}

void exchangItem::OnClickExchange() {
    CORV_HOTFIX_HOOK(void, "__exchangItem__OnClickExchange_Void__Delegate", this);
    // Stops a call that arrives while SetNum has the button disabled for a used up entry. No count
    // is changed here; the row is redrawn on the UpdateShopNum event.
    if (Button && !Button->isEnabled()) return;
    CServicesShop::SendShopExchange(shopId, 1);
}

// ---- the panel ----

void Pad_Exchange::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_exchange";
}

void Pad_Exchange::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registered before the request is sent, so that an event raised by the answer finds the panel
    // listening.
    RegistMsgId<PadExchangEvents>();
    CServicesShop::SendShopGetExchangeLog(int32_t(Pad_ExchangeData::ExchangeType::NpcExchange));
}

void Pad_Exchange::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_Exchange::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetText(PlayerCoinLab, Text("exchange", "PlayerCoinLab"));
    SetText(TipLab, Text("exchange", "DaliyRefresh"));
}

void Pad_Exchange::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // The list has to be filled before the red marks are checked: UpdateNpcRed walks NpcList, and
    // each row looks up its mark by the id that SetData gave it.
    SetNpcData();
    CheckThisRedPoint();
}

void Pad_Exchange::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (PadExchangEvents(msg.msgId)) {
        case PadExchangEvents::SetCurrentNpcShop:
            // The cast checks the payload type, so a message with this id but without an int32_t
            // payload is ignored instead of being misread.
            if (auto* m = dynamic_cast<MsgParams<int32_t>*>(&msg)) SetCurrentNpcShop(m->Data());
            break;
        case PadExchangEvents::UpdateShopNum:
            UpdateShopNum();
            // Shows the flags as they stand in the data object; recomputing them is done in
            // CheckThisRedPoint.
            UpdateNpcRed();
            break;
        default: break;
    }
}

void Pad_Exchange::SetNpcData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__SetNpcData_Void__Delegate", this);
    const Pad_ExchangeData* data = ExchangeData();
    if (!data || !TempItem || !NpcItems) return;
    const auto& npcs = data->NpcShopData();
    // Only the shortfall is created: 5 NPCs with 3 rows adds 2. Creation can stop early when a
    // clone fails, which is why the loop below is bounded by both sizes.
    if (NpcList.size() < npcs.size()) CreatNpcItem(int(npcs.size() - NpcList.size()));
    for (size_t i = 0; i < npcs.size() && i < NpcList.size(); ++i) {
        if (!NpcList[i]) continue;
        NpcList[i]->SetData(npcs[i].first, npcs[i].second, int(i));
        SetShown(NpcList[i], true);
    }
    NpcItems->Reposition();
}

// New rows sit at the parent's origin at their own size, whatever the template row's place.
void Pad_Exchange::CreatNpcItem(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__CreatNpcItem_Int32_Void__Delegate", this, count);
    if (!TempItem || !NpcItems) return;
    for (int i = 0; i < count; ++i) {
        Ref<engine::GameObject> go = engine::Instantiate(TempItem->gameObject(), NpcItems->transform());
        if (!go) break;
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        Ref<npcitem> row = go->GetComponent<npcitem>();
        // The row reports its tap through this pointer, and without it npcitem::OnClick does
        // nothing. The panel is not owned by the row.
        if (row) row->panel = this;
        // Pushed even when the component is missing, so that list positions keep matching the
        // creation order; users of NpcList must test for null.
        NpcList.push_back(row);
    }
}

void Pad_Exchange::CreatChangeItem(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__CreatChangeItem_Int32_Void__Delegate", this, count);
    if (!TempChangeItem || !ChangeItems) return;
    for (int i = 0; i < count; ++i) {
        Ref<engine::GameObject> go = engine::Instantiate(TempChangeItem->gameObject(), ChangeItems->transform());
        if (!go) break;
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        ExchangList.push_back(go->GetComponent<exchangItem>());
    }
    // The caller fills and repositions the new rows only after this method returns, so the scroll
    // reset is delayed until there is a finished layout to measure.
    DelayAction(3, [this] {
        if (ChangeScroll) ChangeScroll->ResetPosition();
    });
}

void Pad_Exchange::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__CheckThisRedPoint_Void__Delegate", this);
    if (Pad_ExchangeData* data = ExchangeData()) data->CheckAllRedPoint();
    UpdateNpcRed();
}

void Pad_Exchange::UpdateNpcRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__UpdateNpcRed_Void__Delegate", this);
    for (const auto& row : NpcList)
        if (row) row->SetRed();
}

void Pad_Exchange::OnClickNpcItem(npcitem* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__OnClickNpcItem_npcitem_Void__Delegate", this, row);
    if (!row) return;
    curNpc = row;
    SetShown(NpcInfoObj, false);
    SetShown(ShopInfoObj, true);
    SetShown(BackBtnObj, true);
    SetCurnNpcShopData(*row);
    SetText(TitleName, Text("ShopName", std::to_string(row->Id())));
    if (ChangeScroll) ChangeScroll->ResetPosition();
}

void Pad_Exchange::SetCurrentNpcShop(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__SetCurrentNpcShop_Int32_Void__Delegate", this, id);
    // Opens the shop exactly as a tap would. It searches the rows that SetNpcData has filled, so
    // an id that is not listed, or a call before the list exists, leaves the current view as it
    // is.
    for (const auto& row : NpcList)
        if (row && row->Id() == id) {
            OnClickNpcItem(row.get());
            break;
        }
    if (ChangeScroll) ChangeScroll->ResetPosition();
}

void Pad_Exchange::OnClickBackNpcInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__OnClickBackNpcInfo_Void__Delegate", this);
    SetShown(ShopInfoObj, false);
    SetShown(BackBtnObj, false);
    SetShown(NpcInfoObj, true);
    SetText(TitleName, Text("ShopName", "all"));
}

void Pad_Exchange::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__ClosePad_Void__Delegate", this);
    ShowPad(false);
    // Returns to the NPC list while closing, so the next opening starts there and not in the shop
    // last visited.
    OnClickBackNpcInfo();
}

void Pad_Exchange::SetCurnNpcShopData(npcitem& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__SetCurnNpcShopData_npcitem_Void__Delegate", this, &row);
    const auto* rows = RowsOf(row.Id());
    if (!rows || !TempChangeItem || !ChangeItems) return;
    // Copies the row pointers, not the table rows, so the fill below works on its own list.
    tempCofs = *rows;
    if (ExchangList.size() < tempCofs.size()) CreatChangeItem(int(tempCofs.size() - ExchangList.size()));
    // Goes over the whole pool, not just the entries: with 6 rows and 4 entries, rows 0 to 3 are
    // filled and 4 and 5 are hidden, so nothing from a longer shop stays visible.
    for (size_t i = 0; i < ExchangList.size(); ++i) {
        if (!ExchangList[i]) continue;
        SetShown(ExchangList[i], i < tempCofs.size());
        if (i < tempCofs.size()) ExchangList[i]->SetData(*tempCofs[i], int(i));
    }
    ChangeItems->Reposition();
    if (const RoleInfo* role = Role()) SetText(PlayerCoin, UIUtility::FormatNum(role->gold, 1));
}

void Pad_Exchange::UpdateShopNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_Exchange__UpdateShopNum_Void__Delegate", this);
    // Covers hidden rows too; SetNum returns at once for a row that was never given an entry.
    for (const auto& row : ExchangList)
        if (row) row->SetNum();
}
