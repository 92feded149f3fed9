/*
 * Runs the auction window: a grid of item rows, the details of one selected auction, a bidding
 * countdown and the buttons that send bids. InitPublicSale fills the rows and selects the first
 * auction in state 1, while a row click looks its auction up in the boss data; both end in
 * SetInfo, which fills the labels and restarts the countdown. CountDownUpdate then opens and
 * closes bidding through CanBid, which both bid buttons check. The bid amounts live in the label
 * texts and are read back as numbers, so those labels must hold plain numbers.
 */
#include "features/shop/UIToolPublicSale.h"

#include <cmath>
#include <optional>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/CServicesAuction.h"
#include "features/boss/Pad_BossData.h"
#include "features/mainui/TitleShow.h"
#include "features/shop/ShopHandlers.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(TempPublicSaleItem, engine::Behaviour, Field("Item", &TempPublicSaleItem::Item),
          Field("StateTexture", &TempPublicSaleItem::StateTexture), Field("State1Texture", &TempPublicSaleItem::State1Texture),
          Field("Mask", &TempPublicSaleItem::Mask), Field("SelectEffect", &TempPublicSaleItem::SelectEffect),
          Field("DoneState", &TempPublicSaleItem::DoneState), Field("FailState", &TempPublicSaleItem::FailState));
CORV_TYPE(SaleItem, engine::Behaviour, Field("DropItem", &SaleItem::DropItem), Field("ItemBg", &SaleItem::ItemBg),
          Field("DoneMoney", &SaleItem::DoneMoney), Field("PlayerName", &SaleItem::PlayerName), Field("Index", &SaleItem::Index),
          Field("PlayerName2", &SaleItem::PlayerName2), Field("MapName", &SaleItem::MapName),
          Field("BossState", &SaleItem::BossState), Field("Sale", &SaleItem::Sale), Field("Log", &SaleItem::Log),
          Field("Operate", &SaleItem::Operate), engine::Method("OperateFunction", &SaleItem::OperateFunction));
// Start attaches listeners only for the diamond link and the step buttons; the close, bid, quick
// bid and charge clicks are exposed by name here.
CORV_TYPE(UIToolPublicSale, engine::Behaviour, Field("ScrollView", &UIToolPublicSale::ScrollView),
          Field("SaleItemGrid", &UIToolPublicSale::SaleItemGrid), Field("tempPublicSaleItem", &UIToolPublicSale::tempPublicSaleItem),
          Field("Tip", &UIToolPublicSale::Tip), Field("MostBid", &UIToolPublicSale::MostBid),
          Field("MostBidPlayer", &UIToolPublicSale::MostBidPlayer), Field("SaleLeftTime", &UIToolPublicSale::SaleLeftTime),
          Field("SaleCalDes", &UIToolPublicSale::SaleCalDes), Field("HaveBid", &UIToolPublicSale::HaveBid),
          Field("GetDiamondUrl", &UIToolPublicSale::GetDiamondUrl), Field("BidTip", &UIToolPublicSale::BidTip),
          Field("CurBid", &UIToolPublicSale::CurBid), Field("CommondBid", &UIToolPublicSale::CommondBid),
          Field("LogName", &UIToolPublicSale::LogName), Field("LogPrice", &UIToolPublicSale::LogPrice),
          Field("Progress", &UIToolPublicSale::Progress), Field("State", &UIToolPublicSale::State),
          Field("SelectSpr", &UIToolPublicSale::SelectSpr), Field("Effect", &UIToolPublicSale::Effect),
          Field("OutTexture", &UIToolPublicSale::OutTexture), Field("DesLab", &UIToolPublicSale::DesLab),
          engine::Method("OnClickCloseBtn", &UIToolPublicSale::OnClickCloseBtn),
          engine::Method("OnClickBidBtn", &UIToolPublicSale::OnClickBidBtn),
          engine::Method("OnClickQuickBidBtn", &UIToolPublicSale::OnClickQuickBidBtn),
          engine::Method("OnClickChargeBtn", &UIToolPublicSale::OnClickChargeBtn),
          engine::Method("OnClickAddNumBtn", &UIToolPublicSale::OnClickAddNumBtn));

namespace {

std::string SaleText(std::string_view key) { return common::GameTexts::Language("publicsale", key); }

// Tolerates an unset reference, so callers can pass optional parts of the layout without testing
// them.
void SaleShown(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Without a tip manager the message is silently dropped.
void SalePop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void SaleSetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A missing label counts as 0, so an absent top-bid label lets any positive price pass the
// comparison in OnClickBidBtn.
int32_t LabelNumber(const Ref<UILabel>& label) { return label ? ExtensionMethods::ToInt(std::string(label->text())) : 0; }

// The item table is looked up by the id's decimal text, 42 as "42". The result can be null and
// both callers test it.
const T_base_item* SaleItemRow(int32_t id) { return LoadConfigManager::GetItemBaseConfig(std::to_string(id)); }

}  // namespace

// ---- TempPublicSaleItem ----

void TempPublicSaleItem::SetInfo(const AuctionInfo& auction, size_t index) {
    CORV_HOTFIX_HOOK(void, "__TempPublicSaleItem__SetInfo_AuctionInfo_Int32_Void__Delegate", this, &auction, int32_t(index));
    _auctionID = auction.AuctionID;
    // One row stands for one item of the auction, so an auction with three items is set up with
    // index 0, 1 and 2. An index past the end leaves the item cell as it was.
    if (Item && index < auction.Items.size())
        Item->SetValue(auction.Items[index].id(), BagItemType::Generic, auction.Items[index].cnt(), false);
    SaleShown(SelectEffect, false);
    SetState(auction.State);
}

void TempPublicSaleItem::SetState(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__TempPublicSaleItem__SetState_Int32_Void__Delegate", this, state);
    struct Look {
        bool first;  // State1Texture shown, else StateTexture
        const char* texture;
        bool done, fail, grey;
    };
    // Indexed by state, so the order of the rows matters. Only state 1 is unmasked, state 2 adds
    // the DoneState mark and state 3 the FailState mark.
    static constexpr Look kLooks[] = {{true, "dengdaizhong", false, false, true},
                                      {true, "paimaizhong", false, false, false},
                                      {false, "yichengjiao", true, false, true},
                                      {false, "liupai", false, true, true}};
    // Guards the table access below; an unknown state leaves the row's previous look untouched.
    if (state < 0 || state > 3) return;
    const Look& look = kLooks[state];
    const Ref<TextureManager>& shown = look.first ? State1Texture : StateTexture;
    const Ref<TextureManager>& hidden = look.first ? StateTexture : State1Texture;
    // The two texture objects are alternatives, so one is switched off whenever the other is used;
    // otherwise a row going from state 1 to 2 would show both.
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        shown->LoadTextureNow(look.texture);
    }
    SaleShown(DoneState, look.done);
    SaleShown(FailState, look.fail);
    look.grey ? SetGrey() : SetWhite();
}

void TempPublicSaleItem::SetSelectEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__TempPublicSaleItem__SetSelectEffect_Boolean_Void__Delegate", this, show);
    SaleShown(SelectEffect, show);
}

void TempPublicSaleItem::SetGrey() {
    CORV_HOTFIX_HOOK(void, "__TempPublicSaleItem__SetGrey_Void__Delegate", this);
    if (Item) Item->SetMask(true);
}

void TempPublicSaleItem::SetWhite() {
    CORV_HOTFIX_HOOK(void, "__TempPublicSaleItem__SetWhite_Void__Delegate", this);
    if (Item) Item->SetMask(false);
}

// ---- SaleItem ----

void SaleItem::SetInfo(int index, const AuctionInfo& auction) {
    CORV_HOTFIX_HOOK(void, "__SaleItem__SetInfo_Int32_AuctionInfo_Void__Delegate", this, index, &auction);
    _index = index;
    // Alternates the background by row: index 1 takes the first sprite and index 0 or 2 the
    // second.
    if (ItemBg) ItemBg->SetSpriteName(index % 2 != 0 ? "底条浅（宽）" : "底条深（宽）");
    SaleShown(Sale, true);
    SaleShown(Log, false);
    if (DropItem && !auction.Items.empty()) {
        // The count goes in as 0 because the next call writes it as formatted text instead.
        DropItem->SetValue(auction.Items.front().id(), BagItemType::Generic, 0, false);
        DropItem->SetCountLabel(UIUtility::GetSuitBagItemNum(auction.Items.front().cnt()));
    }
    SaleSetText(DoneMoney, std::to_string(auction.CurMostBid));
    SaleSetText(PlayerName, auction.MostBidPlayerName);
}

void SaleItem::OperateFunction() {
    CORV_HOTFIX_HOOK(void, "__SaleItem__OperateFunction_Void__Delegate", this);
    // Role may be an unassigned function or may return nothing before the role exists; both end as
    // an empty optional and no request is sent. The player's own cid is skipped as well.
    const auto role = NetSocket::Handler::ShopLinks::Role ? NetSocket::Handler::ShopLinks::Role() : std::nullopt;
    if (role && thisCid != role->cid) CServicesPlayer::SendSelectBasePlayer(thisCid, 102);
}

// ---- UIToolPublicSale ----

void UIToolPublicSale::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__Start_Void__Delegate", this);
    // The label's position in DesLab selects its text: the first takes "labdes_0", the second
    // "labdes_1". Reordering the list therefore moves the captions.
    for (size_t i = 0; i < DesLab.size(); ++i) SaleSetText(DesLab[i], SaleText("labdes_" + std::to_string(i)));
    SaleSetText(BidTip, SaleText("bidtip"));
    if (GetDiamondUrl)
        UIEventListener::Get(GetDiamondUrl->gameObject())->onClick = [this](Ref<engine::GameObject>) { OnClickGetDiamond(); };
    // The step buttons "1" to "4" under Steps each pass themselves.
    if (Ref<engine::GameObject> steps = Extensions::FindChildByName(gameObject(), "Steps"))
        for (engine::Transform* child : steps->transform()->children())
            if (child)
                UIEventListener::Get(child->gameObject())->onClick = [this](Ref<engine::GameObject> go) { OnClickAddNumBtn(go); };
}

// Only arms the countdown. The bar starts full and takes its true share at the next
// CountDownUpdate; CanBid is left alone until then.
void UIToolPublicSale::StartCountDown(float cd) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__StartCountDown_Single_Void__Delegate", this, cd);
    curtime = cd;
    if (Progress) Progress->SetValue(1);
    CanCountDown = true;
}

// Meant to run once per frame, since each call subtracts one frame's time. While time remains it
// shows the remaining seconds and allows bids; at zero it blocks bids and swaps to the settlement
// label, whose trailing dots it then animates. With time left but CanCountDown off, neither branch
// runs.
void UIToolPublicSale::CountDownUpdate() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__CountDownUpdate_Void__Delegate", this);
    const auto shown = [](const Ref<UILabel>& l) { return l && l->gameObject()->activeSelf(); };
    const auto show = [](const Ref<UILabel>& l, bool on) {
        // Calls SetActive only on a real change, as this runs on every update.
        if (l && l->gameObject()->activeSelf() != on) l->gameObject()->SetActive(on);
    };
    if (curtime > 0 && CanCountDown) {
        show(SaleLeftTime, true);
        show(SaleCalDes, false);
        curtime -= engine::Time().unscaledDeltaTime();
        if (Progress) Progress->SetValue(curtime / countdowntime);
        if (SaleLeftTime) {
            std::string text = SaleText("salelefttime");
            // Accepts either placeholder, and len must match the one found: 3 characters for
            // "{0}", 2 for "%s". With 12.7 seconds left, "Left {0}" becomes "Left 12", as the cast
            // drops the fraction. A text with neither placeholder is shown unchanged.
            size_t at = text.find("{0}"), len = 3;
            if (at == std::string::npos) at = text.find("%s"), len = 2;
            if (at != std::string::npos) text.replace(at, len, std::to_string(int(curtime)));
            SaleLeftTime->SetText(text);
        }
        CanBid = true;
    } else if (curtime <= 0) {
        CanBid = false;
        CanCountDown = false;
        show(SaleLeftTime, false);
        // The text is set only while the label is still hidden. Setting it on every call would
        // wipe the dots added below.
        if (SaleCalDes && !shown(SaleCalDes)) {
            SaleCalDes->SetText(SaleText("salecaldes"));
            show(SaleCalDes, true);
        }
    }
    const float now = engine::Time().time();
    // Half-second steps: a text "X" without dots grows to "X .", "X . ." and "X . . .", and the
    // next step removes all six characters, so one cycle takes about two seconds.
    if (shown(SaleCalDes) && curtime <= 0 && now - time >= 0.5f) {
        time = now;
        std::string text = SaleCalDes->text();
        if (const size_t at = text.find(" . . ."); at != std::string::npos)
            text.erase(at, 6);
        else
            text += " .";
        SaleCalDes->SetText(text);
    }
}

void UIToolPublicSale::ShowPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__ShowPanel_Boolean_Void__Delegate", this, isShow);
    if (gameObject()) gameObject()->SetActive(isShow);
}

void UIToolPublicSale::InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__InitPublicSale_List_Void__Delegate", this, &list);
    // An empty list keeps the rows and the selection of the previous call.
    if (list.empty()) return;
    auctions = list;
    current = nullptr;
    // Rows are reused for other auctions, so the old id-to-row pairs must go before the new ones
    // are entered.
    SaleItemData.clear();
    size_t total = 0;
    for (const auto& a : list)
        if (a) total += a->Items.size();
    // Rows are pooled: the loop creates only those still lacking. If 4 exist and 6 are needed it
    // adds 2; if 3 are needed it adds none and the fourth is hidden further down.
    while (_rows.size() < total && tempPublicSaleItem && SaleItemGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempPublicSaleItem, SaleItemGrid->transform());
        Ref<TempPublicSaleItem> row = go ? go->GetComponent<TempPublicSaleItem>() : Ref<TempPublicSaleItem>();
        // Without this exit a failed instantiation would never raise the row count and the loop
        // would not end.
        if (!row) break;
        _rows.push_back(row);
    }
    size_t k = 0;
    for (const auto& a : list) {
        if (!a) continue;
        // The first auction in state 1 wins. If there is none, current stays null and the detail
        // part keeps its former content.
        if (!current && a->State == 1) current = a;
        // k runs on across auctions while i restarts for each. The bound on k matters when fewer
        // rows could be created than there are items.
        for (size_t i = 0; i < a->Items.size() && k < _rows.size(); ++i, ++k) {
            const Ref<TempPublicSaleItem>& row = _rows[k];
            TempPublicSaleItem* raw = row.get();
            // The assignment replaces the listener of a reused row, so clicks do not pile up. The
            // raw pointer relies on the row component living as long as its own game object's
            // listener.
            UIEventListener::Get(row->gameObject())->onClick = [this, raw](Ref<engine::GameObject>) { OnClickSaleItem(*raw); };
            row->SetInfo(*a, i);
            SaleItemData[a->AuctionID] = row;
            row->gameObject()->SetActive(true);
        }
    }
    for (; k < _rows.size(); ++k) _rows[k]->gameObject()->SetActive(false);
    if (SaleItemGrid) SaleItemGrid->Reposition();
    if (current) SetInfo(*current);
}

void UIToolPublicSale::OnClickSaleItem(TempPublicSaleItem& row) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickSaleItem_TempPublicSaleItem_Void__Delegate", this, &row);
    // Looks the auction up by id instead of using the list from InitPublicSale, so the click shows
    // the boss data's current entry. Both the lookup result and the pointer it leads to can be
    // null.
    const auto* found = Pad_BossData::Instance().BossAuctionInfo.Find(row.AuctionID());
    if (!found || !*found) return engine::LogError("BossAuctionInfo not contain AuctionID: " + std::to_string(row.AuctionID()));
    SetInfo(**found);
}

float UIToolPublicSale::WindowLeft(int32_t begunAt) const {
    CORV_HOTFIX_HOOK(float, "__UIToolPublicSale__WindowLeft_Int32_Single__Delegate", this, begunAt);
    const int32_t window = int32_t(countdowntime);
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    // Computed in 64 bits so that adding the window to a large timestamp cannot overflow. With a
    // window of 30 and a start at 1000, the time 1010 leaves 20 seconds.
    const int64_t left = int64_t(begunAt) + window - now;
    // A server time before the start would give more than a full window: start 1000, now 995 gives
    // 35, cut to 30.
    if (left > window) return float(window);
    // An expired window returns a tiny positive value, not 0, so the countdown still passes
    // through its running branch before it ends.
    if (left < 1) return 0.01f;
    return float(left);
}

int32_t UIToolPublicSale::RecommendedBid(const AuctionInfo& data) const {
    CORV_HOTFIX_HOOK(int32_t, "__UIToolPublicSale__RecommendedBid_AuctionInfo_Int32__Delegate", this, &data);
    int32_t r = 0;
    if (data.CurMostBid < 1) {
        for (const auto& item : data.Items)
            if (const T_base_item* row = SaleItemRow(item.id())) r = int32_t(std::floor(float(row->AUCTION_MINPRICE) * RecommondScale));
    } else {
        r = int32_t(std::floor(float(data.CurMostBid) * RecommondScale));
    }
    // Rounding down can land on the standing bid, which would not outbid it: with a scale of 1.05,
    // a bid of 10 gives 10.5, floored to 10, and is raised to 11. A bid of 100 gives 105 and needs
    // no raise.
    if (r == data.CurMostBid) ++r;
    return r;
}

void UIToolPublicSale::SetInfo(const AuctionInfo& data) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__SetInfo_AuctionInfo_Void__Delegate", this, &data);
    Pad_BossData& boss = Pad_BossData::Instance();
    // The same auction again is a refresh: only the bid label jumps to the new top bid. Another
    // auction takes the longer path, which resets the old row, the minimum and the keyboard.
    if (data.AuctionID == CurAuctionID) {
        SaleSetText(CurBid, std::to_string(data.CurMostBid));
    } else {
        // Must run before CurAuctionID is overwritten, as it uses the old id to restore the row
        // being left. That row or its auction may be gone from the new list, hence the lookups.
        if (auto it = SaleItemData.find(CurAuctionID); it != SaleItemData.end() && it->second)
            if (const auto* old = boss.BossAuctionInfo.Find(CurAuctionID); old && *old) {
                it->second->SetState((*old)->State);
                it->second->SetSelectEffect(false);
            }
        CurAuctionID = data.AuctionID;
        if (!data.Items.empty()) {
            const T_base_item* row = SaleItemRow(data.Items.front().id());
            if (!row) engine::LogError("auction: item " + std::to_string(data.Items.front().id()) + " has no row; base price 0");
            _minNum = row ? row->BASE_PRICE : 0;
        } else {
            // No items: no base price to start from.
            engine::LogError("auction " + std::to_string(data.AuctionID) + " has no items; base price 0");
            _minNum = 0;
        }
        if (CurBid) {
            UIEventListener::Get(CurBid->gameObject())->onClick = [this](Ref<engine::GameObject>) {
                UIToolTipManager* tips = UIToolTipManager::Instance();
                // The limits are read from the members at click time, so the keyboard follows the
                // auction shown then. OnChangeInput is its callback and puts a typed amount back
                // into range.
                if (tips && tips->ToolNumKeyBoard) tips->ToolNumKeyBoard->Show(CurBid, _minNum, _maxNum, [this] { OnChangeInput(); }, 0, 0);
            };
        }
        SaleSetText(CurBid, std::to_string(_minNum));
        if (auto it = SaleItemData.find(data.AuctionID); it != SaleItemData.end() && it->second) {
            it->second->SetState(data.State);
            it->second->SetSelectEffect(false);
        }
        if (data.Index == 5 && ScrollView) SpringPanel::Begin(ScrollView, {-750, 145, 0}, 6);
    }
    // The log background follows the log's lines, never below 0.
    if (OutTexture) OutTexture->SetHeight(std::max(40 * boss.LogCount - 40, 0));
    SaleSetText(LogName, boss.LogName);
    SaleSetText(LogPrice, boss.LogPrice);
    std::string tip = SaleText("tip");
    if (const size_t at = tip.find("%s"); at != std::string::npos) tip.replace(at, 2, data.MonsterKiller);
    SaleSetText(Tip, tip);
    SaleSetText(MostBidPlayer, data.CurMostBid != 0 ? data.MostBidPlayerName : SaleText("none"));
    SaleSetText(MostBid, std::to_string(data.CurMostBid));
    // Only state 1 has a real window. Other states get 0.01, so the countdown runs out almost at
    // once and CountDownUpdate closes bidding.
    StartCountDown(data.State == 1 ? WindowLeft(data.BidCountDown) : 0.01f);
    SaleSetText(HaveBid, std::to_string(data.MyBid));
    SaleSetText(CommondBid, std::to_string(RecommendedBid(data)));
    if (State) State->gameObject()->SetActive(data.MostBidPlayerName.empty());
}

// The lower limit is applied first, so if the two ever crossed, the upper one would decide.
int32_t UIToolPublicSale::Clamp(int32_t value) const {
    CORV_HOTFIX_HOOK(int32_t, "__UIToolPublicSale__Clamp_Int32_Int32__Delegate", this, value);
    if (value < _minNum) value = _minNum;
    if (value > _maxNum) value = _maxNum;
    return value;
}

void UIToolPublicSale::OnClickBidBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickBidBtn_Void__Delegate", this);
    if (!CanBid) return SalePop(SaleText("salecaldes"));
    const int32_t price = LabelNumber(CurBid), top = LabelNumber(MostBid);
    // A bid must be strictly higher than the top: 100 against 100 is refused here and nothing is
    // sent.
    if (price <= top) return SalePop(SaleText("CurBidTips"));
    const auto role = NetSocket::Handler::ShopLinks::Role ? NetSocket::Handler::ShopLinks::Role() : std::nullopt;
    if (role && role->bndyb >= top) {
        if (SelectSpr) SelectSpr->gameObject()->SetActive(false);
        SaleShown(Effect, false);
    }
    CServicesAuction::SendBidAuction(CurAuctionID, price);
}

void UIToolPublicSale::OnClickQuickBidBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickQuickBidBtn_Void__Delegate", this);
    if (!CanBid) return SalePop(SaleText("salecaldes"));
    // Sends the amount SetInfo took from RecommendedBid and ignores whatever the player entered in
    // CurBid.
    CServicesAuction::SendBidAuction(CurAuctionID, LabelNumber(CommondBid));
}

void UIToolPublicSale::OnClickAddNumBtn(Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickAddNumBtn_GameObject_Void__Delegate", this, button);
    if (!button) return;
    // Indexed by the button's name: "1" adds 5, "2" adds 10, "3" adds 50 and "4" adds 100. Any
    // other number adds 0, but the label is still clamped. With 120 in the label and wide enough
    // limits, button "3" gives 170.
    static constexpr int32_t kSteps[] = {0, 5, 10, 50, 100};
    const int32_t n = ExtensionMethods::ToInt(button->name());
    const int32_t step = n >= 1 && n <= 4 ? kSteps[n] : 0;
    SaleSetText(CurBid, std::to_string(Clamp(LabelNumber(CurBid) + step)));
    if (SelectSpr) {
        // The parent has to change first, because the local position is relative to it; zero then
        // puts the marker at the pressed button's origin.
        SelectSpr->SetParent(button->transform());
        SelectSpr->SetLocalPosition({0, 0, 0});
        SelectSpr->gameObject()->SetActive(true);
    }
    SaleShown(Effect, false);
}

void UIToolPublicSale::OnChangeInput() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnChangeInput_Void__Delegate", this);
    if (!CurBid) return;
    // A text that is no whole number ("12-3" too) leaves the bid as it is.
    const std::optional<int32_t> bid = common::NumberFormat::ParseInt32(std::string(CurBid->text()));
    if (!bid) return;
    // With a minimum of 50, a typed 20 becomes 50, while 70 stays if the upper limit allows it.
    CurBid->SetText(std::to_string(Clamp(*bid)));
}

void UIToolPublicSale::OnClickChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickChargeBtn_Void__Delegate", this);
    // Hidden before the link is looked up, so the window closes even when the link row is absent
    // or malformed.
    ShowPanel(false);
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* row = links ? links->Dic.Get(308) : nullptr;
    if (!row) return engine::LogError("auction: link 308 (the recharge page) is missing");
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(row->LINK, "url=");
    if (parts.size() < 2) return;
    // From "[url=abc]go" the second part is "abc]go", cut at the bracket to "abc". Without a
    // bracket, find returns npos and substr keeps the whole rest.
    const std::string key = parts[1].substr(0, parts[1].find(']'));
    if (PadHost::Linkfun) PadHost::Linkfun(key, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void UIToolPublicSale::OnClickGetDiamond() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickGetDiamond_Void__Delegate", this);
    GUIManager* gui = GUIManager::Instance();
    // The cast gives null for a title display of another type, and the click then does nothing,
    // just as without a GUI manager.
    if (auto* title = gui ? dynamic_cast<TitleShow*>(gui->TitleDisplay()) : nullptr) title->AddSweepItem(111213, 133, 14, 5);
}

void UIToolPublicSale::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__OnClickCloseBtn_Void__Delegate", this);
    // Only hides the object: the rows, the selected auction and the remaining time are all kept.
    ShowPanel(false);
}
