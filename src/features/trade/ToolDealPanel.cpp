/*
 * Runs the trade window from the incoming request to the result. Server messages drive it: the
 * handlers change the item maps and the two lock states, then redraw, while the put and take-back
 * controls only send a request and wait for the answer. MyBagItems holds the bag entries still on
 * offer and shares its item objects with BagPacks; MyDealItems and OtherDealItems hold separate
 * items built from messages. A partial put lowers the shared Num, so a trade that ends without
 * success has to run GiveBackDealt while MyDealItems is still filled.
 */
#include "features/trade/ToolDealPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/role/RoleInfo.h"
#include "features/trade/CServicesDeal.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/trade.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

// Registers the widgets and the click handlers by their string names. The item maps, the cell
// lists, the two states and the countdown are not registered; the code below fills them at run
// time.
CORV_TYPE(ToolDealPanel, engine::Behaviour, Field("DealAsk", &ToolDealPanel::DealAsk),
          Field("DealDetail", &ToolDealPanel::DealDetail), Field("SubmitBtn", &ToolDealPanel::SubmitBtn),
          Field("ConfirmBtn", &ToolDealPanel::ConfirmBtn), Field("tempBagItem", &ToolDealPanel::tempBagItem),
          Field("BagSelect", &ToolDealPanel::BagSelect), Field("SplitPanel", &ToolDealPanel::SplitPanel),
          Field("AskerName", &ToolDealPanel::AskerName), Field("AcceptBtnLab", &ToolDealPanel::AcceptBtnLab),
          Field("DetailName", &ToolDealPanel::DetailName), Field("SplitItemName", &ToolDealPanel::SplitItemName),
          Field("SplitInput", &ToolDealPanel::SplitInput), Field("DealState", &ToolDealPanel::DealState),
          Field("MyBagGrid", &ToolDealPanel::MyBagGrid), Field("MyDealGrid", &ToolDealPanel::MyDealGrid),
          Field("OtherDealGrid", &ToolDealPanel::OtherDealGrid), Field("SplitItem", &ToolDealPanel::SplitItem),
          engine::Method("OnClickAcceptAsk", &ToolDealPanel::OnClickAcceptAsk),
          engine::Method("OnClickRefuseAsk", &ToolDealPanel::OnClickRefuseAsk),
          engine::Method("OnClickSubmit", &ToolDealPanel::OnClickSubmit),
          engine::Method("OnClickConfirm", &ToolDealPanel::OnClickConfirm), engine::Method("CloseDeal", &ToolDealPanel::CloseDeal),
          engine::Method("OnClickPutItem", &ToolDealPanel::OnClickPutItem),
          engine::Method("OnClickSplitItem", &ToolDealPanel::OnClickSplitItem),
          engine::Method("OnClickSplitBtn", &ToolDealPanel::OnClickSplitBtn),
          engine::Method("OnChangeInput", &ToolDealPanel::OnChangeInput),
          engine::Method("OnClickMinus", &ToolDealPanel::OnClickMinus), engine::Method("OnClickAdd", &ToolDealPanel::OnClickAdd),
          engine::Method("OnClickMax", &ToolDealPanel::OnClickMax));

namespace {

std::string DealText(std::string_view key) { return common::GameTexts::Language("deal", key); }

void DealPop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Shown(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A whole number of the text, none when it is not one.
std::optional<int32_t> WholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        // std::stoi stops at the first character that is no digit, so used tells whether the whole
        // text was read: "12" gives 12, "12a" gives none. It throws on text without a number and
        // on one too large for an int; both end as none.
        const int32_t v = std::stoi(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// For the two deal maps only. MyBagItems shares its items with BagPacks, so releasing those would
// hit the bag's own objects. Null entries, left by items without a table row, are skipped.
void ReleaseAll(ToolDealPanel::ItemMap& items) {
    for (const auto& [id, item] : items)
        if (item) BagItemEntity::Release(item);
    items.Clear();
}

}  // namespace

// Searches the tooltip manager's children on each call and caches nothing. The result is null when
// the manager, the child or the component is missing, and the caller does not own it.
ToolDealPanel* ToolDealPanel::Instance() {
    CORV_HOTFIX_HOOK(ToolDealPanel*, "__ToolDealPanel__get_Instance_Object__Delegate", nullptr);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    Ref<engine::GameObject> go = tips ? Extensions::FindChildByName(tips->gameObject(), "ToolDealPanel") : Ref<engine::GameObject>();
    Ref<ToolDealPanel> panel = go ? go->GetComponent<ToolDealPanel>() : Ref<ToolDealPanel>();
    return panel ? panel.get() : nullptr;
}

void ToolDealPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__Awake_Void__Delegate", this);
    struct Caption {
        const char *name, *group, *key;
    };
    // Child name, text group and text key. Name and key mostly agree, but SplitItemBtnLab reuses
    // the SplitBtnLab text, and the cancel and confirm captions come from the "common" group.
    static constexpr Caption kCaptions[] = {
        {"AskTip", "deal", "AskTip"},       {"RefuseBtnLab", "deal", "RefuseBtnLab"}, {"State0", "deal", "State0"},
        {"State1", "deal", "State1"},       {"State2", "deal", "State2"},             {"I", "deal", "I"},
        {"SubmitBtnLab", "deal", "SubmitBtnLab"}, {"MyBagLab", "deal", "MyBagLab"},   {"SplitBtnLab", "deal", "SplitBtnLab"},
        {"SplitItemBtnLab", "deal", "SplitBtnLab"}, {"PutItemBtnLab", "deal", "PutItemBtnLab"},
        {"CancelBtnLab", "common", "cancel"}, {"ConfirmBtnLab", "common", "confirm"}};
    // A child that is missing, or that has no label, is passed over and the others still get their
    // text.
    for (const Caption& c : kCaptions)
        if (Ref<engine::GameObject> go = Extensions::FindChildByName(gameObject(), c.name))
            if (Ref<UILabel> lab = go->GetComponent<UILabel>()) lab->SetText(common::GameTexts::Language(c.group, c.key));
    // Kept apart from the table because the accept caption is rebuilt with the remaining seconds
    // behind it.
    acceptforword = DealText("AcceptBtnLab");
}

void ToolDealPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnEnable_Void__Delegate", this);
    mystate = otherstate = 0;
    // The deal maps are emptied before the bag list is built, since InitBagItems leaves out each
    // id still found in MyDealItems.
    ClearDeals();
    InitBagItems();
    // The callback may be unset, hence the test; OnDisable makes the opposite call to bring the
    // joystick back.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(false);
}

void ToolDealPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnDisable_Void__Delegate", this);
    // Both parts are hidden so that the next opening shows just the one its message asks for. The
    // deal maps stay filled until OnEnable clears them.
    Shown(DealAsk, false);
    Shown(DealDetail, false);
    // With 0 here OnClickAcceptAsk sends nothing, so an old request cannot be accepted later.
    AskPlayerID = 0;
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

// Adds the dealt counts back to the entries a partial put had lowered: 10 with 4 put in shows 6
// and returns to 10. It does not empty MyDealItems, so a second run on the same deal would add the
// counts twice; clear the deal or close the window afterwards.
void ToolDealPanel::GiveBackDealt() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__GiveBackDealt_Void__Delegate", this);
    // A whole entry put in left the list but was never lowered.
    for (const auto& [id, dealt] : MyDealItems)
        if (BagItemPtr* entry = MyBagItems.Find(id); entry && *entry && dealt) (*entry)->Num += dealt->Num;
}

void ToolDealPanel::ClearDeals() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__ClearDeals_Void__Delegate", this);
    ReleaseAll(OtherDealItems);
    ReleaseAll(MyDealItems);
}

void ToolDealPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__Update_Void__Delegate", this);
    // The countdown belongs to the request alone; an open trade has no time limit here.
    if (DealDetail && DealDetail->activeSelf()) return;
    if (duratime <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    duratime -= engine::Time().deltaTime();
    // Adding 1 before the cut to a whole number rounds the rest up: 2.4 seconds left shows 3, and
    // 0.4 still shows 1.
    if (AcceptBtnLab) AcceptBtnLab->SetText(acceptforword + "(" + std::to_string(int32_t(duratime + 1)) + ")");
}

// Without a loaded role the answer is false, and the message is then handled as the partner's.
bool ToolDealPanel::IsMine(int32_t playerId) const {
    CORV_HOTFIX_HOOK(bool, "__ToolDealPanel__IsMine_Int32_Boolean__Delegate", this, playerId);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && playerId == role->playerid;
}

// ---- server messages ----

void ToolDealPanel::HandleTradeRequest(const Com::Message::S_TRADE_REQUEST& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeRequest_S_TRADE_REQUEST_Void__Delegate", this, &msg);
    // A request during a trade ends that trade here: what was put in goes back to the bag.
    if (DealDetail && DealDetail->activeInHierarchy()) {
        // The order matters: GiveBackDealt reads MyDealItems, so it precedes ClearDeals, and
        // InitBagItems skips ids still in the deal, so it follows.
        GiveBackDealt();
        ClearDeals();
        InitBagItems();
        mystate = otherstate = 0;
    }
    OpenAsk(msg.baseplayermsg().name());
    // Kept for OnClickAcceptAsk, which needs the id because the accept message names the asking
    // player.
    AskPlayerID = msg.baseplayermsg().playerid();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

void ToolDealPanel::OpenAsk(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OpenAsk_String_Void__Delegate", this, name);
    gameObject()->SetActive(true);
    // Hiding the trade part is also what lets the countdown run, because Update returns early
    // while DealDetail is active.
    Shown(DealDetail, false);
    if (AskerName) AskerName->SetText(name);
    duratime = kAskSeconds;
    Shown(DealAsk, true);
    // The first frame already shows the whole count.
    if (AcceptBtnLab) AcceptBtnLab->SetText(acceptforword + "(" + std::to_string(int32_t(duratime + 1)) + ")");
}

// Turns the window from the request to the trade itself. Both sides start unlocked, and all three
// grids are redrawn because filling or clearing the maps does not touch the cells.
void ToolDealPanel::HandleTradeCreate(const Com::Message::S_TRADE_CREATE& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeCreate_S_TRADE_CREATE_Void__Delegate", this, &msg);
    gameObject()->SetActive(true);
    Shown(DealAsk, false);
    Shown(DealDetail, true);
    // Only the first listed player is shown; an empty list blanks the name instead of reading past
    // its end.
    if (DetailName) DetailName->SetText(msg.playerlist_size() > 0 ? msg.playerlist(0).name() : std::string());
    mystate = otherstate = 0;
    SetDealState();
    RefreshMybag();
    RefreshGrid(MyDealItems, MyDealItemList, MyDealGrid, kDealCells, false);
    RefreshGrid(OtherDealItems, OtherDealItemList, OtherDealGrid, kDealCells, false);
}

// This handler and the next three have no native effect beyond the script hook; no money or log
// state is kept here.
void ToolDealPanel::HandleTradePutMoney(const Com::Message::S_TRADE_PUT_MONEY& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradePutMoney_S_TRADE_PUT_MONEY_Void__Delegate", this, &msg);
}

void ToolDealPanel::HandleTradeGetMoney(const Com::Message::S_TRADE_GET_MONEY& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeGetMoney_S_TRADE_GET_MONEY_Void__Delegate", this, &msg);
}

void ToolDealPanel::HandleTradeItemLog(const Com::Message::S_TRADE_ITEM_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeItemLog_S_TRADE_ITEM_LOG_Void__Delegate", this, &msg);
}

void ToolDealPanel::HandleTradeItemInfo(const Com::Message::S_TRADE_SYN_ITEM_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeItemInfo_S_TRADE_SYN_ITEM_INFO_Void__Delegate", this, &msg);
}

// Builds a new item from the server's record, independent of the bag's object with the same
// backpack id. That is why the deal side may release it freely. It returns null when the item
// table has no row or creation fails, and callers must cope with that.
BagItemPtr ToolDealPanel::GetBagItem(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ToolDealPanel__GetBagItem_Object_BagItem__Delegate", nullptr, &record);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(record.itemid()));
    if (!row) {
        engine::LogError("trade: item " + std::to_string(record.itemid()) + " has no item row; its cell stays empty");
        return nullptr;
    }
    // Only these three table types make an equipment item; any other type becomes a generic one.
    const bool equip = row->TYPE == 6000 || row->TYPE == 6100 || row->TYPE == 6200;
    BagItemPtr item = BagItem::Create(equip ? BagItemType::Equement : BagItemType::Generic, record.itemid());
    if (!item) return nullptr;
    item->ItemConfig = row;
    item->posType = PositionType(1);
    item->PlayerBackpackID = record.playerbackpackid();
    item->PlayerID = record.playerid();
    item->PetId = record.newpetid();
    item->ItemId = record.itemid();
    item->ItemIndex = record.itemindex();
    item->Num = record.num();
    item->IsBinding = record.isbinding();
    item->StrongLevel = record.stronglevel();
    return item;
}

void ToolDealPanel::HandleTradePutItem(const Com::Message::S_TRADE_PUT_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradePutItem_S_TRADE_PUT_ITEM_Void__Delegate", this, &msg);
    // The backpack id is the key on both sides of the trade, so a later put of the same id
    // replaces the earlier deal item.
    const int32_t id = msg.pbmsg().playerbackpackid();
    ItemMap& side = IsMine(msg.playerid()) ? MyDealItems : OtherDealItems;
    if (IsMine(msg.playerid())) {
        // With 10 in the entry, a put of 3 leaves 7, while a put of 10 or 12 removes the entry
        // from the list. The removed object keeps its Num of 10, which HandleTradeGetItem relies
        // on when it fetches the entry again from BagPacks.
        if (BagItemPtr* entry = MyBagItems.Find(id)) {
            // A put of the whole entry, or of more than it holds, takes it out of the list.
            if (!*entry || msg.pbmsg().num() >= (*entry)->Num) MyBagItems.Remove(id);
            else (*entry)->Num -= msg.pbmsg().num();
        }
        RefreshMybag();
    }
    // The old item is released before Set overwrites the pointer to it.
    if (BagItemPtr* old = side.Find(id); old && *old) BagItemEntity::Release(*old);
    // A null item is stored too: the id stays known to the deal and its cell is drawn empty.
    side.Set(id, GetBagItem(msg.pbmsg()));
    if (&side == &MyDealItems) RefreshGrid(MyDealItems, MyDealItemList, MyDealGrid, kDealCells, false);
    else RefreshGrid(OtherDealItems, OtherDealItemList, OtherDealGrid, kDealCells, false);
}

void ToolDealPanel::HandleTradeGetItem(const Com::Message::S_TRADE_GET_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeGetItem_S_TRADE_GET_ITEM_Void__Delegate", this, &msg);
    const int32_t id = msg.playerbackpackid();
    if (!IsMine(msg.playerid())) {
        // The partner's take-back touches only the partner's side; an id that is not in the deal
        // is ignored.
        BagItemPtr* held = OtherDealItems.Find(id);
        if (!held) return;
        if (*held) BagItemEntity::Release(*held);
        OtherDealItems.Remove(id);
        RefreshGrid(OtherDealItems, OtherDealItemList, OtherDealGrid, kDealCells, false);
        return;
    }
    BagItemPtr* held = MyDealItems.Find(id);
    if (!held) return;
    // The count has to be read before the release and the removal, as the item must not be used
    // after them.
    const int32_t count = *held ? (*held)->Num : 0;
    if (*held) BagItemEntity::Release(*held);
    MyDealItems.Remove(id);
    RefreshGrid(MyDealItems, MyDealItemList, MyDealGrid, kDealCells, false);
    // An entry still listed was lowered by a partial put and gets the count back: 7 left plus 3
    // returned makes 10. An entry missing from the list had been put in whole, so its untouched
    // object comes from BagPacks and nothing is added. If the bag no longer has the id, the list
    // stays without it.
    if (BagItemPtr* entry = MyBagItems.Find(id)) {
        if (*entry) (*entry)->Num += count;
    } else if (const BagItemPtr* own = BagPacks::Instance().BagItemPackIndexs.Find(id)) {
        MyBagItems.Set(id, *own);
    }
    RefreshMybag();
}

void ToolDealPanel::HandleTradeSynState(const Com::Message::S_TRADE_SYN_STATE& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeSynState_S_TRADE_SYN_STATE_Void__Delegate", this, &msg);
    (IsMine(msg.playerid()) ? mystate : otherstate) = msg.state();
    SetDealState();
}

// The state marks follow the partner while the two buttons follow the player. State 0 offers the
// submit button, any other value the confirm button.
void ToolDealPanel::SetDealState() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__SetDealState_Void__Delegate", this);
    // The partner's state serves as an index; a value outside the list hides all the marks.
    for (size_t i = 0; i < DealState.size(); ++i) Shown(DealState[i], int32_t(i) == otherstate);
    Shown(SubmitBtn, mystate == 0);
    Shown(ConfirmBtn, mystate != 0);
}

void ToolDealPanel::HandleTradeFinish(const Com::Message::S_TRADE_FINISH& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__HandleTradeFinish_S_TRADE_FINISH_Void__Delegate", this, &msg);
    // A trade that went through leaves the counts to the bag's next update from the server.
    if (msg.rlt() != 0) GiveBackDealt();
    // Closing comes after the give-back; the deal maps themselves are cleared at the next
    // OnEnable.
    gameObject()->SetActive(false);
    DealPop(DealText(msg.rlt() == 0 ? "success" : "fail"));
}

// ---- controls ----

void ToolDealPanel::OnClickAcceptAsk() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickAcceptAsk_Void__Delegate", this);
    // The window does not change here. HandleTradeCreate switches it once the server opens the
    // trade.
    if (AskPlayerID != 0) CServicesDeal::SendTradeAccept(AskPlayerID);
}

void ToolDealPanel::OnClickRefuseAsk() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickRefuseAsk_Void__Delegate", this);
    // As the request's lapse: the window closes and the server hears nothing.
    gameObject()->SetActive(false);
}

void ToolDealPanel::OnClickSubmit() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickSubmit_Void__Delegate", this);
    // Submitting locks the player's side. mystate is not set here but by the server's state
    // message, so the buttons change only then.
    CServicesDeal::SendTradeLock();
}

void ToolDealPanel::OnClickConfirm() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickConfirm_Void__Delegate", this);
    // The partner must have locked first. After that a dialog asks once more, and only its first
    // callback sends the final request.
    if (otherstate == 0) return DealPop(DealText("notlock"));
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DealText("tips"), [] { CServicesDeal::SendTradeSubmitTrade(); }, [] {});
}

void ToolDealPanel::CloseDeal() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__CloseDeal_Void__Delegate", this);
    // Only sends the cancel; the window stays open until a server message such as the finish
    // closes it.
    CServicesDeal::SendTradeCancel();
}

void ToolDealPanel::OnClickMyBagItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickMyBagItem_GuiBagItem_Void__Delegate", this, &cell);
    // Once the player's side is locked no further item may go in.
    if (mystate != 0) return DealPop(DealText("locktips"));
    const BagItemPtr& item = cell.bagItem();
    if (!item || item->Num <= 0) return;
    // A single piece cannot be split, so it is put in at once without the menu.
    if (item->Num == 1) return CServicesDeal::SendTradePutItem(item->PlayerBackpackID);
    // A second tap on the same entry closes the menu. The activeSelf test matters because
    // OnClickPutItem hides the menu but keeps CurSelectItem, and the next tap must then open it
    // again.
    if (BagSelect && BagSelect->activeSelf() && CurSelectItem && CurSelectItem->PlayerBackpackID == item->PlayerBackpackID) {
        BagSelect->SetActive(false);
        CurSelectItem.reset();
        return;
    }
    if (BagSelect) {
        // One menu object serves all the cells: it is hung under the tapped cell, and the offset
        // is then set relative to that cell.
        BagSelect->transform()->SetParent(cell.transform());
        BagSelect->transform()->SetLocalPosition({85, -5, 0});
        BagSelect->SetActive(true);
    }
    CurSelectItem = item;
}

void ToolDealPanel::OnClickPutBackItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickPutBackItem_GuiBagItem_Void__Delegate", this, &cell);
    if (mystate != 0) return DealPop(DealText("lockback"));
    // The item leaves the deal only when the server's answer reaches HandleTradeGetItem.
    if (const BagItemPtr& item = cell.bagItem()) CServicesDeal::SendTradeGetItem(item->PlayerBackpackID);
}

void ToolDealPanel::OnClickPutItem() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickPutItem_Void__Delegate", this);
    if (CurSelectItem) CServicesDeal::SendTradePutItem(CurSelectItem->PlayerBackpackID);
    Shown(BagSelect, false);
}

void ToolDealPanel::OnClickSplitItem() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickSplitItem_Void__Delegate", this);
    // CurSelectItem stays set after the menu closes, since OnClickSplitBtn reads its backpack id.
    if (CurSelectItem) OpenSplitPanel(CurSelectItem);
    Shown(BagSelect, false);
}

void ToolDealPanel::OpenSplitPanel(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OpenSplitPanel_BagItem_Void__Delegate", this, &item);
    if (!item) return;
    // Taken before the input is filled, because the input handlers limit the text to MaxNum.
    MaxNum = item->Num;
    Shown(SplitPanel, true);
    if (SplitItem) SplitItem->SetBagItemValue(item);
    if (SplitItemName) SplitItemName->SetText(item->ItemConfig ? item->ItemConfig->NAME : std::string());
    if (SplitInput) SplitInput->SetValue("1");
}

std::string ToolDealPanel::ClampSplit(const std::string& text, int32_t max) {
    CORV_HOTFIX_HOOK(std::string, "__ToolDealPanel__ClampSplit_String_Int32_String__Delegate", nullptr, text, max);
    const std::optional<int32_t> v = WholeNumber(text);
    // With a max of 20, "35" becomes "20", "007" becomes "7", and "", "0" or "12a" become "1". A
    // number too large for an int also counts as no number and gives "1", not the max.
    if (!v || *v < 1) return "1";
    return std::to_string(*v >= max ? max : *v);
}

void ToolDealPanel::OnChangeInput() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnChangeInput_Void__Delegate", this);
    if (!SplitInput) return;
    const std::string fixed = ClampSplit(SplitInput->value(), MaxNum);
    // Writes only when the text differs, so an input that is already in range is not set again.
    if (fixed != SplitInput->value()) SplitInput->SetValue(fixed);
}

void ToolDealPanel::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickMinus_Void__Delegate", this);
    if (!SplitInput) return;
    // Stops at 1; a text that is no whole number is left alone.
    if (const std::optional<int32_t> v = WholeNumber(SplitInput->value())) SplitInput->SetValue(std::to_string(std::max(*v - 1, 1)));
}

void ToolDealPanel::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickAdd_Void__Delegate", this);
    if (!SplitInput) return;
    // Stops at MaxNum: with 20 in the entry, 19 goes to 20 and 20 stays.
    if (const std::optional<int32_t> v = WholeNumber(SplitInput->value()))
        SplitInput->SetValue(std::to_string(std::min(*v + 1, MaxNum)));
}

void ToolDealPanel::OnClickMax() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickMax_Void__Delegate", this);
    if (SplitInput) SplitInput->SetValue(std::to_string(MaxNum));
}

void ToolDealPanel::OnClickSplitBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__OnClickSplitBtn_Void__Delegate", this);
    if (!CurSelectItem) return;
    // A missing input or a text that is no whole number is sent as 0. The split is a bag request,
    // not a trade one, and no list changes here.
    const std::optional<int32_t> num = WholeNumber(SplitInput ? SplitInput->value() : std::string());
    CServicesBackPack::SendBackPackDecompose(CurSelectItem->PlayerBackpackID, num.value_or(0));
    Shown(SplitPanel, false);
}

// ---- grids ----

void ToolDealPanel::InitBagItems() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__InitBagItems_Void__Delegate", this);
    // Rebuilds the list from the bag, leaving out ids that are in the deal. The pointers are
    // shared with BagPacks, so lowering Num in this list lowers it there too. The cells keep their
    // old look until RefreshMybag.
    MyBagItems.Clear();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs)
        if (!MyDealItems.ContainsKey(id)) MyBagItems.Set(id, item);
}

void ToolDealPanel::RefreshMybag() {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__RefreshMybag_Void__Delegate", this);
    RefreshGrid(MyBagItems, MyBagItemList, MyBagGrid, kBagCells, true);
}

void ToolDealPanel::RefreshGrid(const ItemMap& items, std::vector<Ref<GuiBagItem>>& cells, const Ref<UIGrid>& grid,
                                size_t emptyCells, bool bag) {
    CORV_HOTFIX_HOOK(void, "__ToolDealPanel__RefreshGrid_Dictionary_List_Object_Int32_Boolean_Void__Delegate", this,
                     items, cells, grid, emptyCells, bag);
    if (!grid || !tempBagItem) return;
    // Clones are made only for items that lack a cell, and existing cells are reused, so the cell
    // list never shrinks. emptyCells makes none; it only decides how many spare cells stay
    // visible.
    while (cells.size() < items.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(tempBagItem, grid->transform());
        Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
        // Without the component the template would fail on each further try, so growing stops and
        // the loop below leaves out items that have no cell.
        if (!cell) break;
        cells.push_back(cell);
    }
    // Told by the map's address: the bag list and the player's deal count as mine.
    const bool mine = &items != &OtherDealItems;
    size_t i = 0;
    for (const auto& [id, item] : items) {
        if (i >= cells.size()) break;
        const Ref<GuiBagItem>& cell = cells[i++];
        cell->gameObject()->SetActive(true);
        // A null item gets the empty value, which also wipes what a reused cell showed before.
        cell->SetValue(item ? GuiBagItem::Value(item) : GuiBagItem::Value(), false);
        // The partner's cells take no tap: a take-back names only the player's own items.
        if (!item || !mine) cell->SetOnClickAction({}, false);
        else if (bag) cell->SetOnClickAction([this](GuiBagItem& c) { OnClickMyBagItem(c); }, true);
        else cell->SetOnClickAction([this](GuiBagItem& c) { OnClickPutBackItem(c); }, true);
    }
    // The cells behind the last item: with 20 cells, 5 items and emptyCells at 12, cells 5 to 11
    // are shown blank and 12 to 19 are hidden.
    for (; i < cells.size(); ++i) {
        const Ref<GuiBagItem>& cell = cells[i];
        const bool shown = i < emptyCells;
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->SetValue(GuiBagItem::Value(), false);
        // A reused cell may still hold the tap handler of an earlier item, so it is taken off.
        cell->SetOnClickAction({}, false);
    }
    // Runs last, once it is settled which cells are shown.
    grid->Reposition();
}
