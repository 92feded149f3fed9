// The item tip's button column: which buttons show for the shown item's place, config and the
// player's data, the column's layout, and what each button does.
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_recommend_item.h"
#include "config/tables/T_base_tizhen.h"
#include "config/tables/T_base_trade_market.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using common::GameTexts;

// These are the ids handed to the Post helpers. kEquipRune goes out with a backpack id,
// kOpenStrengthen and kOpenFuYinStrengthen with an equipment slot, kUnEquipRune and kOpenFenJie
// without a value, so a new sender has to keep the same payload for each id.
constexpr uint16_t kEquipRune = 40300, kUnEquipRune = 40301, kOpenFuYinStrengthen = 40371, kOpenFenJie = 40372, kOpenStrengthen = 40374;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
// SetDiscount and OnClickDiscount both compare against this id, so the button and its action stay
// tied to the same item.
constexpr int kDiscountItem = 142110;

// Splits wearable from usable items: SetPutOnEquipment offers wearing for these types, while
// SetUse and SetBatchUse rule them out even when their USE_TYPE is set. Glove runes (13000 with
// subtype 13100) are not in it and are tested separately.
bool IsEquipment(const T_base_item& r) { return r.TYPE == 6000 || r.TYPE == 750 || r.TYPE == 11000; }
bool IsGloveRune(const T_base_item& r) { return r.TYPE == 13000 && r.SUB_TYPE == 13100; }

// Every button reference may be missing from the template, so a null one is skipped here. That
// lets SetFashionBtns run over its whole list without checking each entry.
void Shown(const engine::Ref<UIButton>& b, bool show) {
    if (b) b->gameObject()->SetActive(show);
}
bool Visible(const engine::Ref<UIButton>& b) { return b && b->gameObject()->activeSelf(); }

// The caption of a button: the label of its second child, else its first label.
UILabel* Caption(const engine::Ref<UIButton>& b) {
    if (!b) return nullptr;
    engine::Ref<engine::Transform> t = b->transform();
    // With two or more children the label on the second child wins. If that child has none, the
    // loop below takes the first label among the direct children, so a null result means no direct
    // child has a label and callers must test for it.
    if (t->childCount() > 1)
        if (auto l = t->GetChild(1)->gameObject()->GetComponent<UILabel>()) return l.get();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto l = t->GetChild(i)->gameObject()->GetComponent<UILabel>()) return l.get();
    return nullptr;
}

UIToolTipManager* Tips() { return UIToolTipManager::Instance(); }

void Pop(const std::string& text) {
    if (UIToolTipManager* t = Tips()) t->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Actions that change game state are refused inside a cross-server battle.
bool RefusedInCrossServer() {
    // Without the service the player counts as outside a cross-server battle and the action goes
    // on. Handlers call this before CloseTips, so a refused click shows the message and leaves the
    // tip open.
    if (!TipServices::Get().isInCrossServer || !TipServices::Get().isInCrossServer()) return false;
    Pop(GameTexts::Language("textmsg", "text57"));
    return true;
}

void CloseTips() {
    if (UIToolTipManager* t = Tips()) t->SetToolTipsHide();
}
void HidePetHelp() {
    if (UIToolTipManager* t = Tips()) t->ShowPetHelp(false, 0);
}
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Both forms answer whether the link ran; the dispatcher logs why one did not.
bool RunLink(const std::string& url) {
    if (PadHost::Linkfun) return PadHost::Linkfun(url, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    engine::LogError("item tip: no link dispatcher for " + url);
    return false;
}

const T_base_link* LinkRow(int id) {
    // Gives null both for an unloaded table and for an unknown id, so callers can use the result
    // as a plain test of whether a link can be followed.
    const auto* links = LoadConfigManager::LinkContainer;
    return links ? links->Dic.Get(id) : nullptr;
}

// A link-table row goes to the dispatcher by id: the row holds label markup, not a link string.
bool RunLinkId(int id) {
    if (PadHost::Linkfun) return PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    engine::LogError("item tip: no link dispatcher for link row " + std::to_string(id));
    return false;
}

// A button whose link did not run leaves the tip open: nothing happened that closing would confirm.
void KeptOpen(const char* button) {
    engine::LogWarning(std::string("item tip: the ") + button + " link did not run; the tip stays open");
}

void Post(uint16_t id) {
    PostUi(id);
}
void Post(uint16_t id, int32_t value) {
    PostUi(id, value);
}

int SvrPos(int subType, bool suit) {
    // The suit flag is passed on to the service and selects which slot numbering it answers with.
    // Without the service the result is -1, which OnClickPutOnEquipment treats as no slot.
    const TipServices& s = TipServices::Get();
    return s.equipSvrPos ? s.equipSvrPos(subType, suit) : -1;
}

void PetPutOn(int type, int petId) {
    const TipServices& s = TipServices::Get();
    if (s.petPutFeed) s.petPutFeed(type, petId);
    else engine::LogError("item tip: no pet put-on request");
}

}  // namespace

void UIToolTipBase::HideOrigionBox() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__HideOrigionBox_Void__Delegate", this);
    // The source button may sit in a box of its own or directly in the button column. Its parent
    // is hidden only when it is not the column, because switching the column off would take the
    // other buttons with it. Without a GoButtonList there is nothing to compare with, and the
    // parent is hidden.
    if (!ButtonShowOrigion) return;
    engine::Ref<engine::Transform> box = ButtonShowOrigion->transform()->parent();
    if (box && (!GoButtonList || box.get() != GoButtonList->transform().get())) box->gameObject()->SetActive(false);
}

PositionType UIToolTipBase::Place() const {
    CORV_HOTFIX_HOOK(PositionType, "__UIToolTipBase__Place_Object__Delegate", this);
    // The rules below compare places without first testing the item. None stands in for a missing
    // item, so a test such as Place() == PositionType::Bag also proves that there is one.
    return _currentBagItem ? _currentBagItem->posType : PositionType::None;
}

// ---- visibility rules ----

void UIToolTipBase::SetAllButton() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetAllButton_Void__Delegate", this);
    // The order matters. SetFashionBtns starts by hiding nearly the whole column, so run any later
    // it would wipe out what the other rules had shown. SetRecommendBtn may hide ButtonBuy and
    // ButtonGouMai again, so it has to follow SetBuy and SetQuickToBuy. The layout comes last
    // because it counts the buttons that ended up active.
    SetFashionBtns();
    SetSale();
    SetUse();
    SetBuy();
    SetQuickToBuy();
    SetPutOnEquipment();
    SetPlayerShop();
    SetGhuaBtn();
    SetHuanCaiBtn();
    SetChaiFenBtn();
    SetFenJieBtn();
    SetInner();
    SetStrengthen();
    SetComp();
    SetDiscount();
    SetRecommendBtn();
    SetTakeOut();
    SetBatchUse();
    ResetBtnListPostion();
}

void UIToolTipBase::SetBatchUse() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetBatchUse_Void__Delegate", this);
    if (!ButtonBatchUse) return;
    const BagItemPtr& i = _currentBagItem;
    // Asks for the same item as SetUse but only in the bag, and for a stack: with Num 1 only the
    // plain use button shows, with Num 2 both do.
    Shown(ButtonBatchUse, _isShowBtn && Place() == PositionType::Bag && i && i->ItemConfig && !IsEquipment(*i->ItemConfig) &&
                              i->ItemConfig->USE_TYPE != 0 && i->Num >= 2);
}

void UIToolTipBase::SetTakeOut() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetTakeOut_Void__Delegate", this);
    if (!ButtonTakeOut) return;
    Shown(ButtonTakeOut, _isShowBtn && _currentBagItem && Place() == PositionType::XunBaoWareHouse);
}

void UIToolTipBase::SetFashionBtns() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetFashionBtns_Void__Delegate", this);
    // The tip is reused from item to item, so buttons left on by the previous one are cleared
    // first. ButtonDiscount and ButtonRecommend are not in this list; SetDiscount and
    // SetRecommendBtn reset those themselves.
    for (const auto* b : {&ButtonSale, &ButtonUse, &ButtonPutOnEquipment, &ButtonShowOrigion, &ButtonPlayerShop, &ButtonGhua,
                          &ButtonChaiJie, &ButtonChaiFen, &ButtonFenJie, &ButtonInner, &ButtonComp, &ButtonStrengthen,
                          &ButtonJiHuo, &ButtonChuGui, &ButtonGouMai, &ButtonXieXia, &ButtonBuy, &ButtonTakeOut, &ButtonBatchUse})
        Shown(*b, false);
    HideOrigionBox();
    const BagItemPtr& item = _currentBagItem;
    if (item && item->ItemConfig && item->fashionData) {
        // The state picks the buttons: 2 gives ButtonXieXia, 1 gives put-on and ButtonChuGui, and
        // 0 gives ButtonJiHuo, plus ButtonGouMai when the fashion's LINK_ID has a row in the link
        // table. Another value shows none of them here.
        const int state = item->fashionData->state();
        if (state == 2) {
            Shown(ButtonXieXia, true);
        } else if (state == 1) {
            Shown(ButtonPutOnEquipment, true);
            Shown(ButtonChuGui, true);
        } else if (state == 0) {
            Shown(ButtonJiHuo, true);
            if (item->fashionConfig && LinkRow(item->fashionConfig->LINK_ID)) Shown(ButtonGouMai, true);
        }
        const TipServices& s = TipServices::Get();
        // Comes after the state choice and only adds to it: a fashion that inCapBoard reports gets
        // the put-on button whatever its state.
        if (s.inCapBoard && s.inCapBoard(item->fashionData->playerfashionid())) Shown(ButtonPutOnEquipment, true);
    }
    ResetBtnListPostion();
}

void UIToolTipBase::SetSale() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetSale_Void__Delegate", this);
    if (!ButtonSale) return;
    const BagItemPtr& i = _currentBagItem;
    // A SELL_PRICE of 0 means the item cannot be sold, so it gets no button even in the bag.
    Shown(ButtonSale, _isShowBtn && i && i->ItemConfig && Place() == PositionType::Bag && i->ItemConfig->SELL_PRICE != 0);
}

void UIToolTipBase::SetUse() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetUse_Void__Delegate", this);
    if (!ButtonUse) return;
    const BagItemPtr& i = _currentBagItem;
    // Use is offered from the blood pool as well as from the bag; SetBatchUse accepts the bag
    // alone.
    const bool place = Place() == PositionType::Bag || Place() == PositionType::BloodPool;
    Shown(ButtonUse, _isShowBtn && place && i && i->ItemConfig && !IsEquipment(*i->ItemConfig) && i->ItemConfig->USE_TYPE != 0);
}

void UIToolTipBase::SetBuy() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetBuy_Void__Delegate", this);
    if (!ButtonGouMai) return;
    const BagItemPtr& i = _currentBagItem;
    Shown(ButtonGouMai, _isShowBtn && i && i->ItemConfig && i->ItemConfig->LINK != 0);
}

void UIToolTipBase::SetQuickToBuy() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetQuickToBuy_Void__Delegate", this);
    if (!ButtonBuy) return;
    Shown(ButtonBuy, _isShowBtn && Place() == PositionType::QuickToBuy);
}

void UIToolTipBase::SetPutOnEquipment() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetPutOnEquipment_Void__Delegate", this);
    if (!ButtonPutOnEquipment) return;
    const BagItemPtr& i = _currentBagItem;
    const PositionType p = Place();
    const T_base_item* r = i ? i->ItemConfig : nullptr;
    // The three bags from which something can be put on. OnClickPutOnEquipment tests the same
    // three places, so a place added here needs a branch there too.
    const bool inBag = p == PositionType::Bag || p == PositionType::SuitBag || p == PositionType::SignetBag;
    if (r && inBag && _isShowBtn && (IsEquipment(*r) || IsGloveRune(*r))) {
        Shown(ButtonPutOnEquipment, true);
        // One button serves both directions, so the caption is written on each pass; otherwise a
        // bag item shown after a worn one would still read as taking off. OnClickPutOnEquipment
        // does not read the caption but works out the direction from the place.
        if (UILabel* l = Caption(ButtonPutOnEquipment)) l->SetText(GameTexts::Language("ToopTip", "PutOn"));
    } else if (r && (p == PositionType::Body || p == PositionType::Rune) && r->TYPE != 750 && r->TYPE != 11000 && _isShowBtn) {
        // Reached only for worn pieces and inserted runes. Types 750 and 11000 can be put on from
        // a bag by the branch above, but get no take-off button while worn.
        Shown(ButtonPutOnEquipment, true);
        if (UILabel* l = Caption(ButtonPutOnEquipment)) l->SetText(GameTexts::Language("ToopTip", "PutOff"));
    } else {
        Shown(ButtonPutOnEquipment, false);
    }
}

void UIToolTipBase::SetPlayerShop() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetPlayerShop_Void__Delegate", this);
    if (!ButtonPlayerShop) return;
    const BagItemPtr& i = _currentBagItem;
    const PositionType p = Place();
    // The cheap tests on place and binding come first and also guarantee that ItemConfig is set,
    // which the block below dereferences without checking.
    bool show = _isShowBtn && i && i->ItemConfig &&
                (p == PositionType::Bag || p == PositionType::SuitBag || p == PositionType::SignetBag) && i->IsBinding == 0;
    if (show) {
        const T_base_item& r = *i->ItemConfig;
        const auto* market = LoadConfigManager::TradeMarketContainer;
        const bool traded = market && std::find(market->SubTypeList().begin(), market->SubTypeList().end(), r.SUB_TYPE) !=
                                          market->SubTypeList().end();
        const bool rod = std::find(YuGanList.begin(), YuGanList.end(), r.ITEM_ID) != YuGanList.end();
        // The subtype must be listed in the market table, the item must not be one of the rods in
        // YuGanList, and its minimum diamond price must be at least 1. Type 6000 also needs a
        // quality above 3: a piece of quality 3 is refused and one of quality 4 passes, while
        // other types have no quality bound.
        show = traded && !rod && r.MIN_DIAMOND_PRICE >= 1 && (r.TYPE != 6000 || r.QUALITY > 3);
    }
    Shown(ButtonPlayerShop, show);
}

void UIToolTipBase::SetGhuaBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetGhuaBtn_Void__Delegate", this);
    if (!ButtonGhua) return;
    const auto* tizhen = LoadConfigManager::TiZhenContainer;
    // The table is keyed by item id, and having a row there is the whole test; the row's contents
    // play no part. Only a worn piece qualifies.
    Shown(ButtonGhua, _isShowBtn && _currentBagItem && Place() == PositionType::Body && tizhen &&
                          tizhen->dict.Get(_currentBagItem->ItemId));
}

void UIToolTipBase::SetHuanCaiBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetHuanCaiBtn_Void__Delegate", this);
    if (!ButtonChaiJie) return;
    const BagItemPtr& i = _currentBagItem;
    // Either mark is enough for a type 6000 piece in the bag: a HuanCaiId above 0, or quality 7
    // with no HuanCaiId at all. OnClickChaiJie therefore has to cope with an id that has no table
    // row.
    Shown(ButtonChaiJie, _isShowBtn && i && i->ItemConfig && Place() == PositionType::Bag && i->ItemConfig->TYPE == 6000 &&
                             (i->HuanCaiId > 0 || i->ItemConfig->QUALITY == 7));
}

void UIToolTipBase::SetChaiFenBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetChaiFenBtn_Void__Delegate", this);
    if (!ButtonChaiFen) return;
    const BagItemPtr& i = _currentBagItem;
    // Unlike the other signet buttons, this one also shows for a worn piece. ComposeId above 0
    // marks a piece that was put together and so can be split.
    const bool place = Place() == PositionType::Body || Place() == PositionType::SignetBag;
    Shown(ButtonChaiFen, _isShowBtn && place && i && i->ItemConfig && i->ItemConfig->TYPE == 11000 && i->ComposeId > 0);
}

void UIToolTipBase::SetFenJieBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetFenJieBtn_Void__Delegate", this);
    if (!ButtonFenJie) return;
    const BagItemPtr& i = _currentBagItem;
    Shown(ButtonFenJie, _isShowBtn && Place() == PositionType::SignetBag && i && i->ItemConfig && i->ItemConfig->TYPE == 13000);
}

void UIToolTipBase::SetInner() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetInner_Void__Delegate", this);
    if (!ButtonInner) return;
    const BagItemPtr& i = _currentBagItem;
    Shown(ButtonInner, _isShowBtn && Place() == PositionType::Bag && i && i->ItemConfig && i->ItemConfig->TYPE == 12000);
}

void UIToolTipBase::SetStrengthen() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetStrengthen_Void__Delegate", this);
    if (!ButtonStrengthen) return;
    Shown(ButtonStrengthen, _isShowBtn && Place() == PositionType::Body);
}

void UIToolTipBase::SetComp() {
    // When the compose button shows is the script layer's; without it the button stays hidden.
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetComp_Void__Delegate", this);
}

void UIToolTipBase::SetDiscount() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetDiscount_Void__Delegate", this);
    if (!ButtonDiscount) return;
    const TipServices& s = TipServices::Get();
    // This rule does not look at _isShowBtn, so the button can appear in a tip opened without
    // buttons. Without the discountOn service it stays hidden.
    Shown(ButtonDiscount, _currentBagItem && _currentBagItem->ItemId == kDiscountItem && s.discountOn && s.discountOn());
}

void UIToolTipBase::SetRecommendBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetRecommendBtn_Void__Delegate", this);
    if (!ButtonRecommend || !ButtonBuy || !ButtonGouMai) return;
    // Hidden before any of the early returns below, so that a recommendation for the previous item
    // does not linger on one that has no row or is outside its days.
    Shown(ButtonRecommend, false);
    const auto* table = LoadConfigManager::RecommendItemContainer;
    const T_base_recommend_item* rec = table && _currentBagItem ? table->GetRecommendItem(_currentBagItem->ItemId) : nullptr;
    if (!rec) return;
    const TipServices& s = TipServices::Get();
    // TYPE picks the day count: 1 for the days since the character was created, 2 for the server's
    // opening, 3 for the merge. Another type or a missing service leaves 0, which passes only if
    // MIN is 0 or less.
    int days = 0;
    if (rec->TYPE == 1) days = UIUtility::GetCurCreateDay();
    else if (rec->TYPE == 2) days = s.openServiceDays ? s.openServiceDays() : 0;
    else if (rec->TYPE == 3) days = s.mergeServerDays ? s.mergeServerDays() : 0;
    // Both ends are included: with MIN 3 and MAX 7 the button shows on days 3 and 7, but not on 2
    // or 8.
    if (days < rec->MIN || days > rec->MAX) return;
    Shown(ButtonRecommend, true);
    if (ButtonRecommendLab) ButtonRecommendLab->SetText(GameTexts::Language("BtnName", rec->BTN_NAME));
    // The button is shared by all recommended items, so the old handlers go first; otherwise one
    // click would also run the links of items shown before. The new handler holds its own copy of
    // the URL and does not depend on the table row.
    ButtonRecommend->onClick.clear();
    ButtonRecommend->onClick.push_back(EventDelegate([url = rec->URL] { RunLink(url); }));
    // A row with SHARE set replaces the ordinary ways to buy. This works only after the rules for
    // those two buttons have run, which is why SetShowOrigion calls this method again after
    // changing ButtonBuy.
    if (rec->SHARE != 0) {
        Shown(ButtonBuy, false);
        Shown(ButtonGouMai, false);
    }
}

void UIToolTipBase::SetShowOrigion() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetShowOrigion_Void__Delegate", this);
    if (!ButtonShowOrigion) return;
    Shown(ButtonShowOrigion, false);
    HideOrigionBox();
    if (Left_Time && bottomTable) {
        engine::Ref<engine::Transform> table = bottomTable->transform();
        Left_Time->transform()->SetParent(table, false);
        // The count is taken after the label has joined the table, so it includes the label. The
        // label lands second from the end: with 5 children it gets index 3. The lower bound of 0
        // covers a table where the label is the only child, which would give -1.
        Left_Time->transform()->SetSiblingIndex(std::max(0, table->childCount() - 2));
        Left_Time->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    const int itemId = _currentBagItem ? _currentBagItem->ItemId : 0;
    if (LinkInfo) {
        LinkInfo->gameObject()->SetActive(true);
        LinkInfo->SetText(GameTexts::Language("shopItemSource", std::to_string(itemId)));
    }
    const TipServices& s = TipServices::Get();
    const int shop = s.shopIdByItemId ? s.shopIdByItemId(itemId) : 0;
    // Shop id 0 means that no shop sells the item, and a missing service reads the same way. For a
    // sold item the column is switched on and rebuilt, even if the tip was opened without buttons.
    if (shop != 0) {
        if (GoButtonList) GoButtonList->SetActive(true);
        SetAllButton();
        // SetAllButton shows ButtonBuy only for the QuickToBuy place; this widens it to the other
        // places that allow it. That may bring back a button a recommendation had just hidden, so
        // SetRecommendBtn runs again, and the column is laid out anew for the final set.
        SetQuickToBuySpecial(true);
        SetRecommendBtn();
        ResetBtnListPostion();
    } else if (Place() != PositionType::QuickToBuy) {
        SetQuickToBuySpecial(false);
    }
}

void UIToolTipBase::SetQuickToBuySpecial(bool flag) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetQuickToBuySpecial_Boolean_Void__Delegate", this, flag);
    if (!ButtonBuy) return;
    const PositionType p = Place();
    // The market and shop places stay without this button even when the flag is true, as does
    // DontShowBtn. _isShowBtn is not consulted, so the caller alone decides.
    Shown(ButtonBuy, flag && p != PositionType::Market && p != PositionType::Shop && p != PositionType::DontShowBtn);
}

void UIToolTipBase::ShowOtherButton() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowOtherButton_Void__Delegate", this);
    SetBuy();
    // SetBuy has just worked out the state again, so this asks whether the item has a link to buy
    // it. If not, the column and its background are left as they were.
    if (!Visible(ButtonGouMai)) return;
    if (GoButtonList) GoButtonList->SetActive(true);
    if (BtnBg) BtnBg->gameObject()->SetActive(true);
    ResetBtnListPostion();
}

void UIToolTipBase::ResetBtnListPostion() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ResetBtnListPostion_Void__Delegate", this);
    const int n = GetActiveBtnNum();
    if (BtnBg) {
        BtnBg->gameObject()->SetActive(n >= 1);
        // Each active button adds 60 to a fixed 17, so three buttons give a background of 197.
        // With none it is hidden and keeps its old height.
        if (n >= 1) BtnBg->SetHeight(60 * n + 17);
    }
    if (GoButtonList)
        if (auto grid = GoButtonList->GetComponent<UIGrid>()) grid->Reposition();
}

int UIToolTipBase::GetActiveBtnNum() const {
    CORV_HOTFIX_HOOK(int, "__UIToolTipBase__GetActiveBtnNum_Int32__Delegate", this);
    if (!GoButtonList) return 0;
    int n = 0;
    engine::Ref<engine::Transform> t = GoButtonList->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

// ---- actions ----

void UIToolTipBase::OnClickUse() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickUse_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    if (!CanUseNum()) return;
    const TipServices& s = TipServices::Get();
    const BagItemPtr item = _currentBagItem;
    // The item must still be in the bags under its backpack id, since it may have gone while the
    // tip was open. A missing item or service ends in the same message that it is not in the bag.
    if (item && s.itemInBags && s.itemInBags(item->PlayerBackpackID)) {
        if (UIToolTipManager* t = Tips()) t->ShowToolUseItem(item, UseItemType::None);
        // Subtype 17001 also stops auto-play and switches on the automatic use of treasure maps,
        // after the use tip has been requested.
        if (item->ItemConfig && item->ItemConfig->SUB_TYPE == 17001) {
            PostUi(kStopAutoGame);
            if (s.setAutoUseTreasureMap) s.setAutoUseTreasureMap(true);
        }
        return;
    }
    Pop(GameTexts::Language("tooltip", "itemnotinbag"));
}

bool UIToolTipBase::CanUseNum() {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__CanUseNum_Boolean__Delegate", this);
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return true;
    const T_base_item& r = *_currentBagItem->ItemConfig;
    // ITEM_TIMES of 0 means the item has no use limit, and UseNum is what is left of the limit. An
    // item without config also passes here, leaving the decision to the caller.
    if (r.ITEM_TIMES == 0 || _currentBagItem->UseNum > 0) return true;
    CloseTips();
    const TipServices& s = TipServices::Get();
    const int vip = s.vipLevel ? s.vipLevel() : 0;
    // VIP_LEVEL_ADD is the level up to which a higher rank still helps. If it is 5, a player of
    // level 5 is only told that the limit is reached, while one of level 4 gets a dialog that
    // leads to the shop link. A missing service counts as level 0.
    if (vip >= r.VIP_LEVEL_ADD) {
        Pop(GameTexts::Language("ToopTip", "LimitVipUseCntMax"));
        return false;
    }
    if (UIToolTipManager* t = Tips())
        t->ShowDialogTip(UIUtility::Format(GameTexts::Language("ToopTip", "LimitUseCntMax"), r.VIP_LEVEL_ADD),
                         [] { RunLink("openui_shop_4"); }, [] {}, nullptr, "", false, false,
                         GameTexts::Language("ToopTip", "GotoVip"), "");
    return false;
}

void UIToolTipBase::OnClickBuyTips() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickBuyTips_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    const int id = _currentBagItem->ItemConfig->ITEM_ID;
    const TipServices& s = TipServices::Get();
    const bool isShop = s.shopIdByItemId && s.shopIdByItemId(id) != 0;
    if (UIToolTipManager* t = Tips()) t->ShowBuyAttrTipPad(true, id, isShop, nullptr);
}

void UIToolTipBase::OnClickGouMai() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickGouMai_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    bool ran = false;
    // The fashion's own link goes first, matching the test in SetFashionBtns. Next comes the
    // item's LINK, and if that id has no row the general shop page opens instead. The tip closes
    // only if the chosen link ran.
    if (_currentBagItem->fashionConfig && LinkRow(_currentBagItem->fashionConfig->LINK_ID)) {
        ran = RunLinkId(_currentBagItem->fashionConfig->LINK_ID);
    } else {
        const int link = _currentBagItem->ItemConfig->LINK;
        ran = LinkRow(link) ? RunLinkId(link) : RunLink("openui_shop_0");
    }
    if (ran) CloseTips();
    else KeptOpen("buy");
}

void UIToolTipBase::OnClickChuGui() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickChuGui_Void__Delegate", this);
    if (RefusedInCrossServer() || !_currentBagItem) return;
    const TipServices& s = TipServices::Get();
    // A missing service gives -1, the same answer as having no free place, so both cases end in
    // the full-board message and nothing is sent.
    const int free = s.emptyCapBoard ? s.emptyCapBoard() : -1;
    if (free == -1) {
        Pop(GameTexts::Language("fashionWardrobe", "fullboard"));
        CloseTips();
        return;
    }
    const int fashionId = _currentBagItem->fashionData ? _currentBagItem->fashionData->playerfashionid() : 0;
    if (s.fashionChuGui) s.fashionChuGui(fashionId, s.inCapBoard && s.inCapBoard(fashionId) ? 2 : 1, free, 1);
    else engine::LogError("item tip: no wardrobe request");
    CloseTips();
    HidePetHelp();
}

void UIToolTipBase::OnClickJiHuo() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickJiHuo_Void__Delegate", this);
    if (RefusedInCrossServer() || !_currentBagItem) return;
    const TipServices& s = TipServices::Get();
    if (s.fashionActivate) s.fashionActivate(_currentBagItem->fashionConfig ? _currentBagItem->fashionConfig->ID : 0);
    else engine::LogError("item tip: no activation request");
    // The tip closes whether or not the request went out; a missing sender is only logged.
    CloseTips();
}

void UIToolTipBase::OnClickSale() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickSale_Void__Delegate", this);
    CloseTips();
    if (UIToolTipManager* t = Tips(); t && _currentBagItem) t->ShowToolUseItem(_currentBagItem, UseItemType::Sale);
}

void UIToolTipBase::OnClickSaleItem() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickSaleItem_Void__Delegate", this);
    OnClickSale();
}

void UIToolTipBase::OnClickPutOnEquipment() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickPutOnEquipment_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    const BagItemPtr item = _currentBagItem;
    const T_base_item* r = item ? item->ItemConfig : nullptr;
    const PositionType p = Place();
    const TipServices& s = TipServices::Get();
    if (r && (p == PositionType::Bag || p == PositionType::SuitBag || p == PositionType::SignetBag)) {
        // Runes take another road than equipment. With the glove panel open, the backpack id is
        // posted to it; otherwise link 931 is run. If that link fails, the early return skips both
        // closing the tip and the equip sound.
        if (IsGloveRune(*r)) {
            GUIManager* gui = GUIManager::Instance();
            if (gui && gui->GetPanelIsShowByName("pad_glove")) {
                Post(kEquipRune, item->PlayerBackpackID);
            } else if (!RunLinkId(931)) {
                KeptOpen("glove rune");
                return;
            }
        } else {
            // The place decides two values: Bag asks for the plain slot and sends type 0, SuitBag
            // asks for the suit slot and sends 1, SignetBag asks for the suit slot and sends 2. A
            // slot of 0 or -1 means the piece fits nowhere, and no request is sent though the tip
            // still closes.
            const int slot = p == PositionType::Bag ? SvrPos(r->SUB_TYPE, false) : SvrPos(r->SUB_TYPE, true);
            const int type = p == PositionType::SuitBag ? 1 : p == PositionType::SignetBag ? 2 : 0;
            if (slot != 0 && slot != -1) {
                // Slot 18 with a PetId is bound to a pet, which is put on by its own request
                // before the equipment request. Taking off below mirrors this with type 2, but
                // tests only the PetId.
                if (slot == 18 && item->PetId > 0) PetPutOn(1, item->PetId);
                if (s.equipPutOn) s.equipPutOn(item->PlayerBackpackID, slot, type);
                else engine::LogError("item tip: no put-on request");
            }
        }
    } else if (r && (p == PositionType::Body || p == PositionType::Rune)) {
        if (IsGloveRune(*r)) {
            Post(kUnEquipRune);
        } else {
            if (item->PetId > 0) PetPutOn(2, item->PetId);
            if (s.equipPutDown) s.equipPutDown(item->PlayerBackpackID);
            else engine::LogError("item tip: no put-down request");
        }
    } else if (item && p == PositionType::Fashion && item->fashionData) {
        if (s.fashionDressUndress)
            s.fashionDressUndress(item->fashionData->playerfashionid(), item->fashionData->state() == 2 ? 1 : 2);
    }
    CloseTips();
    if (s.playSound) s.playSound("equipall");
}

bool UIToolTipBase::CheckSamePosEquip(int clientPos, BagItemPtr& item) const {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__CheckSamePosEquip_Int32_BagItem_Boolean__Delegate", this, clientPos, item);
    // Cleared before anything can return, so a false result always comes with a null item and a
    // piece from an earlier call cannot be mistaken for a match.
    item = nullptr;
    const TipServices& s = TipServices::Get();
    if (!s.wornEquipment || !s.equipPosBySubType) return false;
    for (const BagItemPtr& worn : s.wornEquipment()) {
        if (!worn || !worn->ItemConfig) continue;
        // Compares with the numbers of equipPosBySubType, not the server slots that SvrPos gives,
        // so clientPos must come from the same numbering. The first matching piece is taken.
        if (s.equipPosBySubType(worn->ItemConfig->SUB_TYPE) == clientPos) {
            item = worn;
            return true;
        }
    }
    return false;
}

void UIToolTipBase::OnClickPlayerShop() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickPlayerShop_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    ClickSound();
    if (RunLinkId(365)) CloseTips();
    else KeptOpen("player shop");
}

void UIToolTipBase::OnClickFenJie() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickFenJie_Void__Delegate", this);
    ClickSound();
    CloseTips();
    Post(kOpenFenJie);
}

void UIToolTipBase::OnClickChaiFen() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickChaiFen_Void__Delegate", this);
    ClickSound();
    CloseTips();
    // Only the id is copied into the dialog's handler, because the tip may show another item by
    // the time the player confirms. The sender is likewise looked up at that moment.
    const int backpackId = _currentBagItem ? _currentBagItem->PlayerBackpackID : 0;
    if (UIToolTipManager* t = Tips())
        t->ShowDialogTip(GameTexts::Language("FuYin", "FenJieTips"),
                         [backpackId] {
                             if (const auto& split = TipServices::Get().fuYinChaiFen) split(backpackId);
                             else engine::LogError("item tip: no signet split sender");
                         },
                         [] {}, false, false);
}

void UIToolTipBase::OnClickChaiJie() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickChaiJie_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    HidePetHelp();
    if (!_currentBagItem) return;
    const auto* table = LoadConfigManager::HuanCaiContainer;
    // The row serves only to list what the break-down gives. A piece without one still gets the
    // dialog, and the request needs just its backpack id.
    const T_base_huancai* rec = table ? table->dict.Get(_currentBagItem->HuanCaiId) : nullptr;
    const int backpackId = _currentBagItem->PlayerBackpackID;
    if (UIToolTipManager* t = Tips())
        t->ShowItemDialogTip(GameTexts::Language("buildHuanCai", "chaiJianTips"), rec ? rec->DECOMPOSE_SHOW : "",
                             [backpackId] {
                                 if (const auto& breakDown = TipServices::Get().huanCaiDecompose) breakDown(backpackId);
                                 else engine::LogError("item tip: no break-down sender");
                             },
                             [] {}, false);
}

void UIToolTipBase::OnClickGhuaBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickGhuaBtn_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    if (!RunLinkId(904)) {
        KeptOpen("G book");
        return;
    }
    HidePetHelp();
}

void UIToolTipBase::OnClickBtnShow() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickBtnShow_Void__Delegate", this);
    CloseTips();
    ClickSound();
}

void UIToolTipBase::OnClickBtnInner() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickBtnInner_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    ClickSound();
    RunLink("openui_buildequip_2");
}

void UIToolTipBase::OnClickBtnComp() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickBtnComp_Void__Delegate", this);
    RefusedInCrossServer();
}

void UIToolTipBase::OnClickStrengthenBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickStrengthenBtn_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    HidePetHelp();
    ClickSound();
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    // Types 750 and 11000 each post their own id with the suit slot. Other items go through a link
    // that ends in the plain slot: slot 5 gives openui_buildequip_1_5.
    const T_base_item& r = *_currentBagItem->ItemConfig;
    if (r.TYPE == 750) Post(kOpenStrengthen, SvrPos(r.SUB_TYPE, true));
    else if (r.TYPE == 11000) Post(kOpenFuYinStrengthen, SvrPos(r.SUB_TYPE, true));
    else RunLink("openui_buildequip_1_" + std::to_string(SvrPos(r.SUB_TYPE, false)));
}

void UIToolTipBase::OnClickTranToTeampware(engine::Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickTranToTeampware_GameObject_Void__Delegate", this, arg0);
    CloseTips();
    HidePetHelp();
    if (_currentBagItem && Place() == PositionType::XunBaoWareHouse) {
        const TipServices& s = TipServices::Get();
        // The store is addressed by its own storage id, looked up from the item id, not by a
        // backpack id. An id of 0 means no slot holds the item, and then nothing is sent.
        const int storage = s.lotteryStorageId ? s.lotteryStorageId(_currentBagItem->ItemId) : 0;
        if (storage == 0) {
            engine::LogError("item tip: item " + std::to_string(_currentBagItem->ItemId) + " has no treasure storage slot, nothing taken out");
        } else if (!s.takeOutOfStorage) {
            engine::LogError("item tip: no treasure-storage sender, item " + std::to_string(_currentBagItem->ItemId) + " not taken out");
        } else {
            s.takeOutOfStorage(storage);
        }
    }
    ClickSound();
}

void UIToolTipBase::OnClickBatchUse() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickBatchUse_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    const TipServices& s = TipServices::Get();
    if (!_currentBagItem) return;
    if (s.showBatchUse) s.showBatchUse(_currentBagItem);
    else engine::LogError("item tip: no batch-use tip, nothing opened");
}

void UIToolTipBase::OnClickDiscount() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickDiscount_Void__Delegate", this);
    if (RefusedInCrossServer()) return;
    CloseTips();
    HidePetHelp();
    ClickSound();
    // The item is tested again because the button could have been shown for an earlier item; for
    // another item the tip just closes.
    if (_currentBagItem && _currentBagItem->ItemId == kDiscountItem) RunLink("openui_newserver_1_410_needback");
}

void UIToolTipBase::OnClickConsumeItem() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickConsumeItem_Void__Delegate", this);
    // The row is looked up before an item is built, so an unknown cost item is logged and the
    // present tip stays as it is.
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(consumeItemID));
    if (!row) {
        engine::LogError("item tip: cost item " + std::to_string(consumeItemID) + " has no item row, not shown");
        return;
    }
    BagItemPtr item = BagItem::Create(BagItemType::Generic, consumeItemID);
    item->ItemId = consumeItemID;
    item->ItemConfig = row;
    // The cost item is not owned, it is only described. The Consume place keeps the rules for bag
    // and worn items from matching, so the tip offers neither selling nor using it.
    item->posType = PositionType::Consume;
    if (UIToolTipManager* t = Tips()) t->ShowTip(item, true);
    HidePetHelp();
}
