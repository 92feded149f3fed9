// The item tip's frame: creation, open and close, the kind of the item and the order of its
// sections, the heights of the scrolled areas, the button list by place, comparison and the
// time-limit countdown. The sections live in the UIToolTipBase*.cpp files beside this one.
#include "ui/UIToolTipBase.h"

#include <algorithm>

#include "common/Delegate.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipItemParts.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

// Shows one bag item on a tip page, or two side by side, by refilling the same template widgets
// for each show. Show and ShowCompareItem both empty the page with ResetPage and then call
// SetPanel, which stores the item in _currentBagItem, sets up the buttons and picks a layout from
// the item's config row. The layout step rebuilds the center rows, sizes the clip regions, lays
// out the tables and starts the timer that ends the near-transparent state set at opening. Later
// steps read what earlier ones left in _currentBagItem, in the center list's children and in
// _tmLong, so their order matters. Update then drives the countdown from _tmLong.
CORV_TYPE(
    UIToolTipBase, engine::Behaviour, engine::Field("Mask", &UIToolTipBase::Mask),
    engine::Field("BtnList", &UIToolTipBase::BtnList), engine::Field("background", &UIToolTipBase::background),
    engine::Field("ParticleEff", &UIToolTipBase::ParticleEff), engine::Field("BtnBg", &UIToolTipBase::BtnBg),
    engine::Field("ButtonSale", &UIToolTipBase::ButtonSale),
    engine::Field("ButtonStrengthen", &UIToolTipBase::ButtonStrengthen),
    engine::Field("ButtonShowOrigion", &UIToolTipBase::ButtonShowOrigion),
    engine::Field("ButtonUse", &UIToolTipBase::ButtonUse), engine::Field("ButtonGhua", &UIToolTipBase::ButtonGhua),
    engine::Field("ButtonChaiJie", &UIToolTipBase::ButtonChaiJie),
    engine::Field("ButtonPutOnEquipment", &UIToolTipBase::ButtonPutOnEquipment),
    engine::Field("ButtonChaiFen", &UIToolTipBase::ButtonChaiFen),
    engine::Field("ButtonFenJie", &UIToolTipBase::ButtonFenJie),
    engine::Field("ButtonPlayerShop", &UIToolTipBase::ButtonPlayerShop),
    engine::Field("ButtonInner", &UIToolTipBase::ButtonInner), engine::Field("ButtonComp", &UIToolTipBase::ButtonComp),
    engine::Field("ButtonJiHuo", &UIToolTipBase::ButtonJiHuo),
    engine::Field("ButtonChuGui", &UIToolTipBase::ButtonChuGui),
    engine::Field("ButtonGouMai", &UIToolTipBase::ButtonGouMai),
    engine::Field("ButtonXieXia", &UIToolTipBase::ButtonXieXia), engine::Field("ButtonBuy", &UIToolTipBase::ButtonBuy),
    engine::Field("ButtonDiscount", &UIToolTipBase::ButtonDiscount),
    engine::Field("ButtonTakeOut", &UIToolTipBase::ButtonTakeOut),
    engine::Field("ButtonBatchUse", &UIToolTipBase::ButtonBatchUse),
    engine::Field("ButtonRecommend", &UIToolTipBase::ButtonRecommend),
    engine::Field("ButtonRecommendLab", &UIToolTipBase::ButtonRecommendLab),
    engine::Field("GoButtonList", &UIToolTipBase::GoButtonList),
    engine::Field("ModelPanel", &UIToolTipBase::ModelPanel), engine::Field("modelBag", &UIToolTipBase::modelBag),
    engine::Field("ModelDragBase", &UIToolTipBase::ModelDragBase), engine::Field("template", &UIToolTipBase::template_),
    engine::Field("template_Shengzhuang", &UIToolTipBase::template_Shengzhuang),
    engine::Field("template_ShengzhuangTitle", &UIToolTipBase::template_ShengzhuangTitle),
    engine::Field("IsEqpObj", &UIToolTipBase::IsEqpObj),
    engine::Field("TopCarrerLabel", &UIToolTipBase::TopCarrerLabel),
    engine::Field("TopLevelLabel", &UIToolTipBase::TopLevelLabel),
    engine::Field("TopzzLevelLabel", &UIToolTipBase::TopzzLevelLabel),
    engine::Field("PositionLabel", &UIToolTipBase::PositionLabel),
    engine::Field("TopItemTypeLabel", &UIToolTipBase::TopItemTypeLabel),
    engine::Field("uselevel", &UIToolTipBase::uselevel), engine::Field("bottomLine", &UIToolTipBase::bottomLine),
    engine::Field("useNum", &UIToolTipBase::useNum), engine::Field("vipLimitTips", &UIToolTipBase::vipLimitTips),
    engine::Field("MainPage", &UIToolTipBase::MainPage),
    engine::Field("CenterPanelScrollView", &UIToolTipBase::CenterPanelScrollView),
    engine::Field("ItemPanelScrollView", &UIToolTipBase::ItemPanelScrollView),
    engine::Field("PriceLabel", &UIToolTipBase::PriceLabel), engine::Field("SaleLabel", &UIToolTipBase::SaleLabel),
    engine::Field("GoldIcon", &UIToolTipBase::GoldIcon), engine::Field("BotoomTips", &UIToolTipBase::BotoomTips),
    engine::Field("MianItemColor", &UIToolTipBase::MianItemColor),
    engine::Field("mainTable", &UIToolTipBase::mainTable), engine::Field("bottomTable", &UIToolTipBase::bottomTable),
    engine::Field("MainGuiBagItem", &UIToolTipBase::MainGuiBagItem),
    engine::Field("Left_Time", &UIToolTipBase::Left_Time),
    engine::Field("TitleNameLabel", &UIToolTipBase::TitleNameLabel),
    engine::Field("ConsumeItem", &UIToolTipBase::ConsumeItem), engine::Field("LinkInfo", &UIToolTipBase::LinkInfo),
    engine::Field("stars", &UIToolTipBase::stars), engine::Field("ItemSourcePage", &UIToolTipBase::ItemSourcePage),
    engine::Field("ItemLinkPanel", &UIToolTipBase::ItemLinkPanel),
    engine::Field("ItemLinkTitleName", &UIToolTipBase::ItemLinkTitleName),
    engine::Field("ItemLinkGrid", &UIToolTipBase::ItemLinkGrid), engine::Field("LinkObjs", &UIToolTipBase::LinkObjs),
    engine::Field("BottomObg", &UIToolTipBase::BottomObg), engine::Field("BottomLine", &UIToolTipBase::BottomLine));

// ITEM_IDs that CheckShowType keeps on the plain item layout whatever their TYPE says.
const std::vector<int> UIToolTipBase::YuGanList = {300001, 300002, 300003};

namespace {

// Where the worn piece's page of a comparison lies, left of the tip's own page.
constexpr float kCompareOffsetX = -463;

// Each button of the template: its name, its handler and the "ToopTip" text of its caption
// (none: the caption is left as the template has it).
struct ButtonWiring {
    // Handed to the EventDelegate together with the tip when Awake binds the button.
    const char* name;
    // A pointer to member, so the one constant table serves every tip instance; Awake resolves it
    // with this->*.
    engine::Ref<UIButton> UIToolTipBase::*button;
    void (UIToolTipBase::*handler)();
    const char* caption;
};
// Awake walks this table, so a button added here gets both its click and its caption. Two rows may
// share a handler: ButtonXieXia runs the same OnClickPutOnEquipment as ButtonPutOnEquipment. Two
// may also share a caption and still act differently, as ButtonGouMai and ButtonBuy do with "Buy".
constexpr ButtonWiring kButtons[] = {
    {"ButtonSale", &UIToolTipBase::ButtonSale, &UIToolTipBase::OnClickSale, "Sale"},
    {"ButtonShowOrigion", &UIToolTipBase::ButtonShowOrigion, &UIToolTipBase::OnClickShowOrigion, "Oirgin"},
    {"ButtonUse", &UIToolTipBase::ButtonUse, &UIToolTipBase::OnClickUse, "Use"},
    {"ButtonPutOnEquipment", &UIToolTipBase::ButtonPutOnEquipment, &UIToolTipBase::OnClickPutOnEquipment, "PutOn"},
    {"ButtonXieXia", &UIToolTipBase::ButtonXieXia, &UIToolTipBase::OnClickPutOnEquipment, nullptr},
    {"ButtonChaiJie", &UIToolTipBase::ButtonChaiJie, &UIToolTipBase::OnClickChaiJie, "ChaiJie"},
    {"ButtonChaiFen", &UIToolTipBase::ButtonChaiFen, &UIToolTipBase::OnClickChaiFen, "ChaiFen"},
    {"ButtonFenJie", &UIToolTipBase::ButtonFenJie, &UIToolTipBase::OnClickFenJie, "FenJie"},
    {"ButtonGhua", &UIToolTipBase::ButtonGhua, &UIToolTipBase::OnClickGhuaBtn, "Ghua"},
    {"ButtonPlayerShop", &UIToolTipBase::ButtonPlayerShop, &UIToolTipBase::OnClickPlayerShop, "PlayerShop"},
    {"ButtonInner", &UIToolTipBase::ButtonInner, &UIToolTipBase::OnClickBtnInner, "Inlay"},
    {"ButtonComp", &UIToolTipBase::ButtonComp, &UIToolTipBase::OnClickBtnComp, "Compose"},
    {"ButtonStrengthen", &UIToolTipBase::ButtonStrengthen, &UIToolTipBase::OnClickStrengthenBtn, "Strengthen"},
    {"ButtonJiHuo", &UIToolTipBase::ButtonJiHuo, &UIToolTipBase::OnClickJiHuo, nullptr},
    {"ButtonChuGui", &UIToolTipBase::ButtonChuGui, &UIToolTipBase::OnClickChuGui, nullptr},
    {"ButtonGouMai", &UIToolTipBase::ButtonGouMai, &UIToolTipBase::OnClickGouMai, "Buy"},
    {"ButtonBuy", &UIToolTipBase::ButtonBuy, &UIToolTipBase::OnClickBuyTips, "Buy"},
    {"ButtonDiscount", &UIToolTipBase::ButtonDiscount, &UIToolTipBase::OnClickDiscount, "Discount"},
    // The take-out of a treasure-hunt store item (the lucky store window on the bag page).
    {"ButtonTakeOut", &UIToolTipBase::ButtonTakeOut, &UIToolTipBase::OnClickTranToTeampware, "TakeOut"},
    {"ButtonBatchUse", &UIToolTipBase::ButtonBatchUse, &UIToolTipBase::OnClickBatchUse, "BatchUse"},
};

// The places whose tip shows the button list with every button rule.
constexpr PositionType kAllButtonPlaces[] = {PositionType::Bag,     PositionType::Body,     PositionType::Rune,
                                             PositionType::SuitBag, PositionType::SignetBag, PositionType::Consume,
                                             PositionType::BloodPool, PositionType::QuickToBuy};

// Clip heights of the equipment list: one row is 38 high, at most 8 rows show unscrolled.
constexpr int kEqpRowHeight = 38;
// The row count at which SetEqpBottom stops growing the clip and reports that the list scrolls.
constexpr int kEqpRowsUnscrolled = 8;
// Equals 8 rows of 38, so the clip does not jump when a ninth row arrives; change it together with
// the two constants above.
constexpr float kEqpClipMax = 304;
// Lower bound for a clip height, so that an empty list never asks the panel for a region of height
// zero.
constexpr float kClipMin = 10;
constexpr float kFashionClip = 300;
// Plain-item fit of SetItemBottom.
constexpr float kItemListMax = 270;

// The caption label under a button: the first label among its descendants.
engine::Ref<UILabel> CaptionOf(const engine::Ref<UIButton>& button) {
    if (!button) return {};
    std::vector<engine::Ref<engine::Transform>> todo{button->transform()};
    while (!todo.empty()) {
        engine::Ref<engine::Transform> t = todo.back();
        todo.pop_back();
        if (!t) continue;
        if (auto label = t->gameObject()->GetComponent<UILabel>()) return label;
        // Children are pushed last to first, so that child 0 is popped next and the walk follows
        // the hierarchy's order. With children A (holding A1) and B, the visits are button, A, A1,
        // B; pushing forward would find a label under B before one under A.
        for (int i = t->childCount() - 1; i >= 0; --i) todo.push_back(t->GetChild(i));
    }
    return {};
}

void SetClip(const engine::Ref<engine::Transform>& t, engine::Vector4 region) {
    if (!t) return;
    if (auto panel = t->gameObject()->GetComponent<UIPanel>()) panel->SetBaseClipRegion(region);
}

// Replaces only the height (w) and keeps the region's center and width, so a change moves the top
// and bottom edges by half of it each. SetClip, by contrast, replaces the whole region.
void SetClipHeight(const engine::Ref<engine::Transform>& t, float h) {
    if (!t) return;
    if (auto panel = t->gameObject()->GetComponent<UIPanel>()) {
        engine::Vector4 r = panel->baseClipRegion();
        r.w = std::max(h, kClipMin);
        panel->SetBaseClipRegion(r);
    }
}

void ResetScroll(const engine::Ref<engine::Transform>& t) {
    if (!t) return;
    if (auto sv = t->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
}

void Clear(const engine::Ref<UILabel>& label) {
    if (label) label->SetText("");
}

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Server time cut to whole seconds, the unit in which AvoidTime is compared: 1999 ms gives 1.
int64_t NowSeconds() { return TimerManager::Main().GetServerMilliseconds() / 1000; }

}  // namespace

UIToolTipBase::UIToolTipBase() = default;
UIToolTipBase::~UIToolTipBase() = default;

// Decides the layout from the config row alone. SetItemTips uses it to choose the sections and
// CheckBottomPos to choose the table flags, so both agree on the kind of an item. A null row
// counts as a plain item, which lets callers pass ItemConfig unchecked.
ShowTipsType UIToolTipBase::CheckShowType(const T_base_item* row) {
    CORV_HOTFIX_HOOK(ShowTipsType, "__UIToolTipBase__CheckShowType_T_base_item_ShowTipsType__Delegate", nullptr, row);
    if (!row) return ShowTipsType::Item;
    // Tested before TYPE so that the listed ids win: 300001 stays a plain item even if its row has
    // TYPE 6000.
    if (std::find(YuGanList.begin(), YuGanList.end(), row->ITEM_ID) != YuGanList.end()) return ShowTipsType::Item;
    const bool equip = row->TYPE == 6000 || row->TYPE == 750 || row->TYPE == 11000;
    return equip ? ShowTipsType::Equip : ShowTipsType::Item;
}

// Binds input and fixed captions once; what depends on the item is set later by each show. Each
// widget is tested first, so a template may leave any of them out.
void UIToolTipBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__Awake_Void__Delegate", this);
    engine::Ref<UIToolTipBase> self(this);
    if (ModelDragBase)
        UIEventListener::Get(ModelDragBase->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go,
                                                                           engine::Vector2 delta) {
            if (self) self->OnDragModel(go, delta);
        };
    // A click on the mask goes to the manager, which owns the decision on what to do with the tip;
    // nothing is closed here.
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [](engine::Ref<engine::GameObject>) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->OnClick();
        };
    for (const ButtonWiring& w : kButtons) {
        const engine::Ref<UIButton>& button = this->*(w.button);
        if (!button) continue;
        const auto handler = w.handler;
        // Set replaces the handlers already on the button instead of adding to them, so one click
        // runs one action.
        EventDelegate::Set(button->onClick, EventDelegate(
                                                [self, handler] {
                                                    // The handler is a member pointer, so it is called
                                                    // through the tip the lambda holds, and only while
                                                    // that reference still resolves.
                                                    if (UIToolTipBase* tip = self.get()) (tip->*handler)();
                                                },
                                                this, w.name));
        if (!w.caption) continue;
        if (auto caption = CaptionOf(button)) caption->SetText(common::GameTexts::Language("ToopTip", w.caption));
    }
    if (IsEqpObj && IsEqpObj->transform()->childCount() > 0)
        if (auto label = IsEqpObj->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            label->SetText(common::GameTexts::Language("ToopTip", "IsEqp"));
    if (ItemLinkTitleName) ItemLinkTitleName->SetText(common::GameTexts::Language("ToopTip", "Oirgin"));
}

// Opens the tip on an item, or closes it when isShow is false; the other two arguments matter only
// for opening. Opening moves the tip to CacheShowPos, so a caller that wants another place must
// set that before the call.
void UIToolTipBase::Show(BagItemPtr bagItem, bool isShow, bool isShowBtn) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__Show_BagItem_Boolean_Boolean_Void__Delegate", this, bagItem, isShow, isShowBtn);
    if (!isShow) {
        CloseModelPanel();
        ResetScroll(CenterPanelScrollView);
        if (BottomObg)
            if (auto sv = BottomObg->GetComponentInChildren<UIScrollView>(true)) sv->ResetPosition();
        // The comparison copy belongs to this showing only. Left alive, it would stand beside the
        // next single item.
        if (_compareObj) engine::DestroyImmediate(engine::Ref<engine::Object>(_compareObj));
        _compareObj = {};
        // Every caller closes with no item; a given one goes back to the pool.
        if (bagItem) BagItemEntity::Release(bagItem);
        // Forgets the caller's place, so that a later show which sets none opens at the origin and
        // not where this one was.
        CacheShowPos = engine::Vector3(0, 0, 0);
        gameObject()->SetActive(false);
        return;
    }
    if (!bagItem) {
        engine::LogError("item tip: asked to show without an item");
        return;
    }
    transform()->SetLocalPosition(CacheShowPos);
    _isShowBtn = isShowBtn;
    ResetPage();
    // Keeps the half-built page practically invisible while rows are created and tables move;
    // AlphaBack restores full alpha once the layout is done.
    SetAlpha(0.01f);
    SetPanel(bagItem, IsMineNow());
    ShowModelPanel();
}

// True means the shown item is treated as the player's own. It is false only when both signs
// agree: the lookedAtSlots service is present and returns something, and the look-info panel is
// showing. With the service unset, or that panel closed or missing, the answer is true.
bool UIToolTipBase::IsMineNow() {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__IsMineNow_Boolean__Delegate", nullptr);
    const TipServices& s = TipServices::Get();
    if (!s.lookedAtSlots || !s.lookedAtSlots()) return true;
    GUIManager* gui = GUIManager::Instance();
    const engine::Ref<PadBase> look = gui ? gui->_pad_lookinfo : engine::Ref<PadBase>();
    return !(look && look->IsShow());
}

// Uses the single page twice: it is filled with the worn piece and copied, then emptied and filled
// with the offered item. The copy must therefore be taken between the two SetPanel calls; taken
// later, both pages would show the same item.
void UIToolTipBase::ShowCompareItem(BagItemPtr item, BagItemPtr myItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowCompareItem_BagItem_BagItem_Void__Delegate", this, item, myItem);
    if (!item || !myItem) {
        engine::LogError("item tip: a comparison needs both items");
        return;
    }
    ResetPage();
    SetAlpha(0.01f);
    SetPanel(myItem, true);
    if (MainPage) {
        // Comparing twice without a close in between would otherwise leave the earlier copy under
        // the tip.
        if (_compareObj) engine::DestroyImmediate(engine::Ref<engine::Object>(_compareObj));
        _compareObj = engine::Instantiate(MainPage, transform());
        _compareObj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        _compareObj->transform()->SetLocalPosition(engine::Vector3(kCompareOffsetX, -82, 0));
        if (auto ref = _compareObj->GetComponentInChildren<TipItemReference>(true)) ref->InitReferenceData(myItem);
        // The copy brought the button list along; it is hidden so that only the tip's own page
        // offers buttons.
        if (auto btns = _compareObj->transform()->FindDeep("BtnList")) btns->gameObject()->SetActive(false);
        // The worn piece's page lies 463 left of the tip's own: from the tip's place at the
        // screen's centre it would run off the left edge, so the pair is centred instead (the
        // next show puts the tip back where its callers want it).
        const engine::Vector3 at = transform()->localPosition();
        // Moves the tip to x = -463 / -2 = 231.5. The copy is its child at -463 and so lands at
        // -231.5, which puts the two pages at equal distances from the center.
        transform()->SetLocalPosition(engine::Vector3(kCompareOffsetX / -2, at.y, at.z));
    }
    _isShowBtn = true;
    ResetPage();
    SetPanel(item, false);
}

// Brings the page back to a neutral state, since the same widgets serve every item and a section
// that does not apply may leave its label untouched. It also activates the tip's object, so it has
// to run before the steps that expect an active page.
void UIToolTipBase::ResetPage() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ResetPage_Void__Delegate", this);
    gameObject()->SetActive(true);
    Active(MainPage, true);
    if (CenterPanelScrollView) CenterPanelScrollView->gameObject()->SetActive(true);
    Active(BottomObg, true);
    Active(ItemSourcePage, false);
    for (const auto* label : {&ConsumeItem, &LinkInfo, &Left_Time})
        if (*label) (*label)->gameObject()->SetActive(false);
    for (const auto* label : {&TopCarrerLabel, &TopLevelLabel, &TopzzLevelLabel, &uselevel, &PositionLabel,
                              &TopItemTypeLabel, &useNum, &ConsumeItem, &vipLimitTips})
        Clear(*label);
    // An item without description must not show the one of the item shown before.
    Clear(BotoomTips);
    // An entry may already be gone, for instance when its object was destroyed with the center
    // rows, so each is tested before use.
    for (auto& row : tmplist)
        if (row) engine::DestroyImmediate(engine::Ref<engine::Object>(row->gameObject()));
    tmplist.clear();
    // All buttons start hidden; the button steps of InitBtnList then turn on those that apply.
    if (GoButtonList)
        for (int i = 0; i < GoButtonList->transform()->childCount(); ++i)
            GoButtonList->transform()->GetChild(i)->gameObject()->SetActive(false);
}

// Fills the page for one item. The item is stored first because InitBtnList, CheckBottomPos and
// ShowTimeLeft read it from _currentBagItem and not from an argument. Call ResetPage before this,
// or texts of the previous item can remain.
void UIToolTipBase::SetPanel(BagItemPtr item, bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetPanel_BagItem_Boolean_Void__Delegate", this, item, ismine);
    _currentBagItem = std::move(item);
    SetBagItem(ismine);
    SetTitle(ismine);
    InitBtnList();
    SetItemTips(_currentBagItem, ismine);
    CheckBottomPos();
}

// Chooses the button rules by where the item lies. A null item counts as PositionType::None and
// takes the last branch, which hides the list. SetShowOrigion and ShowOtherButton run for every
// place, after the list has been decided.
void UIToolTipBase::InitBtnList() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__InitBtnList_Void__Delegate", this);
    const PositionType place = _currentBagItem ? _currentBagItem->posType : PositionType::None;
    const bool all = std::find(std::begin(kAllButtonPlaces), std::end(kAllButtonPlaces), place) != std::end(kAllButtonPlaces);
    if (all || place == PositionType::Fashion) {
        Active(GoButtonList, true);
        if (all) SetAllButton();
        else SetFashionBtns();
    } else if (place == PositionType::XunBaoWareHouse) {
        // A won item waiting in the lucky store runs none of the button rules: the list carries
        // only its take-out, the control the take-out action is bound to. The link purchase
        // below still decides the buy button.
        SetTakeOut();
        // activeSelf reads the button's own flag, which is right even while a parent is still
        // inactive; the list itself is only switched on in the next line.
        const bool takeOut = ButtonTakeOut && ButtonTakeOut->gameObject()->activeSelf();
        Active(GoButtonList, takeOut);
        if (takeOut) ResetBtnListPostion();
        else if (BtnBg) BtnBg->gameObject()->SetActive(false);
    } else {
        Active(GoButtonList, false);
        // The button background stays as it is for StoreHouse, although the list is hidden there
        // too.
        if (place != PositionType::StoreHouse && BtnBg) BtnBg->gameObject()->SetActive(false);
    }
    SetShowOrigion();
    ShowOtherButton();
}

// Records the kind in _shownKind and hands over to the one layout method for it. Without an item
// the sections stay as ResetPage left them.
void UIToolTipBase::SetItemTips(const BagItemPtr& item, bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetItemTips_BagItem_Boolean_Void__Delegate", this, item, ismine);
    if (!item) return;
    _shownKind = CheckShowType(item->ItemConfig);
    switch (_shownKind) {
        case ShowTipsType::Equip: InitEqpData(item, ismine); break;
        case ShowTipsType::Fashion: InitFashionData(item); break;
        case ShowTipsType::Item: InitItemData(item); break;
    }
}

void UIToolTipBase::DestroyCenterRows() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__DestroyCenterRows_Void__Delegate", this);
    if (!CenterPanelScrollView) return;
    // Runs backwards because DestroyImmediate takes the child out at once: going forward, the next
    // child would slide into the freed index and be skipped. The immediate form also matters to
    // SetEqpBottom, which counts the children in the same frame and must not count old rows.
    for (int i = CenterPanelScrollView->childCount() - 1; i >= 0; --i)
        if (auto child = CenterPanelScrollView->GetChild(i))
            engine::DestroyImmediate(engine::Ref<engine::Object>(child->gameObject()));
}

// The center table laid out again from the top.
static void RepositionCenter(const engine::Ref<engine::Transform>& center) {
    if (!center) return;
    if (auto table = center->gameObject()->GetComponent<ItemTable>()) table->Reposition();
    ResetScroll(center);
}

// The plain item layout. It needs a config row and leaves the page alone without one. The center
// rows are cleared first and repositioned only after all sections are filled, so the table is laid
// out once over its final content.
void UIToolTipBase::InitItemData(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__InitItemData_BagItem_Void__Delegate", this, item);
    if (!item->ItemConfig) return;
    DestroyCenterRows();
    if (stars) stars->gameObject()->SetActive(false);
    SetItemTop(item);
    if (ParticleEff) ParticleEff->gameObject()->SetActive(false);
    SetItemCenter(item);
    SetItemDesBottom(item);
    SetLeftTime(item);
    SetTips(item);
    RepositionCenter(CenterPanelScrollView);
    AlphaBack();
    CheckBottomPos();
}

// The equipment layout. SetCenterPanel has to come before SetEqpBottom, because the latter sizes
// the clip by the number of rows it finds. The countdown, tips and price are filled inside
// SetEqpBottom and so are not called here.
void UIToolTipBase::InitEqpData(const BagItemPtr& item, bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__InitEqpData_BagItem_Boolean_Void__Delegate", this, item, ismine);
    DestroyCenterRows();
    if (stars) stars->gameObject()->SetActive(false);
    SetTopEquip(item);
    SetCenterPanel(item, ismine);
    const T_base_item* row = item->ItemConfig;
    // Two separate grounds for the effect: TYPE 11000 at QUALITY 7, or a positive HuanCaiId on the
    // item itself. A TYPE 6000 piece of QUALITY 7 with HuanCaiId 0 gets none.
    const bool glow = (row && row->QUALITY == 7 && row->TYPE == 11000) || item->HuanCaiId > 0;
    if (ParticleEff) ParticleEff->gameObject()->SetActive(glow);
    SetEqpBottom(item);
    SetItemDesBottom(item);
    RepositionCenter(CenterPanelScrollView);
    AlphaBack();
    CheckBottomPos();
}

// Shares the top section with equipment but has its own center and bottom. It is the one layout
// that turns the stars on; the other two turn them off.
void UIToolTipBase::InitFashionData(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__InitFashionData_BagItem_Void__Delegate", this, item);
    DestroyCenterRows();
    if (stars) stars->gameObject()->SetActive(true);
    if (ParticleEff) ParticleEff->gameObject()->SetActive(false);
    SetTopEquip(item);
    SetFashionCenterPanel(item);
    SetFashionBottom(item);
    SetItemDesBottom(item);
    RepositionCenter(CenterPanelScrollView);
    CheckBottomPos();
    AlphaBack();
}

// Fits the clip to the rows and returns whether the list has to scroll. 5 rows give 190, 8 give
// 304, and 9 or more stay at 304 and return true; with no rows the height is 0, which
// SetClipHeight raises to 10.
bool UIToolTipBase::SetEqpBottom(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__SetEqpBottom_BagItem_Boolean__Delegate", this, item);
    const int n = CenterPanelScrollView ? CenterPanelScrollView->childCount() : 0;
    SetClipHeight(CenterPanelScrollView, n <= kEqpRowsUnscrolled ? float(kEqpRowHeight * n) : kEqpClipMax);
    SetLeftTime(item);
    SetTips(item);
    SetItemPrice();
    return n > kEqpRowsUnscrolled;
}

void UIToolTipBase::SetItemDesBottom(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetItemDesBottom_BagItem_Void__Delegate", this, item);
    const bool tall = item && item->ItemConfig && item->ItemConfig->SUB_TYPE == 13111;
    // Both regions share the same top edge, as y is the center and w the height: -195 + 386 / 2 =
    // -2 and -89 + 174 / 2 = -2. The tall one only reaches further down, so keep that sum when
    // changing either.
    SetClip(ItemPanelScrollView, tall ? engine::Vector4(158, -195, 396, 386) : engine::Vector4(158, -89, 396, 174));
}

// Decides which table controls the panel and lays both out. The cases are applied in turn and the
// last match wins: a plain item gives control to bottomTable, equipment to mainTable, and
// CheckCanShowItemPro takes it from both. The flags must be final before the Reposition calls.
void UIToolTipBase::CheckBottomPos() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__CheckBottomPos_Void__Delegate", this);
    ResetScroll(CenterPanelScrollView);
    if (mainTable) mainTable->isControlPanel = false;
    if (bottomTable) bottomTable->isControlPanel = true;
    Active(BottomLine, false);
    const bool equip = _currentBagItem && CheckShowType(_currentBagItem->ItemConfig) == ShowTipsType::Equip;
    if (equip) {
        if (bottomTable) bottomTable->isControlPanel = false;
        if (mainTable) mainTable->isControlPanel = true;
        Active(BottomLine, true);
    }
    if (CheckCanShowItemPro()) {
        if (bottomTable) bottomTable->isControlPanel = false;
        if (mainTable) mainTable->isControlPanel = false;
        Active(BottomLine, true);
    }
    if (bottomTable) bottomTable->Reposition();
    if (mainTable) mainTable->Reposition();
    if (LinkInfo) {
        // Only the height is kept; x and z go back to 0 whatever they were.
        engine::Vector3 p = LinkInfo->transform()->localPosition();
        LinkInfo->transform()->SetLocalPosition(engine::Vector3(0, p.y, 0));
    }
}

// Sizes the center clip by the summed height of its text rows; children without a row component
// add nothing. A sum of 200 gives center y -305 and height 230. A sum of 400 is cut to 270, gives
// -375 and 300, and returns true because the list must scroll.
bool UIToolTipBase::SetItemBottom(const BagItemPtr& data) {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__SetItemBottom_BagItem_Boolean__Delegate", this, data);
    float sum = 0;
    if (CenterPanelScrollView)
        for (int i = 0; i < CenterPanelScrollView->childCount(); ++i)
            if (auto row = CenterPanelScrollView->GetChild(i)->gameObject()->GetComponent<UIToolTipBase_lable>())
                sum += row->getLabelHeight();
    const float h = std::min(sum, kItemListMax);
    SetClip(CenterPanelScrollView, engine::Vector4(192, -105 - h, 398, std::max(h + 30, kClipMin)));
    SetLeftTime(data);
    if (BotoomTips) BotoomTips->SetText(std::string(43, ' '));
    SetItemPrice();
    return sum > kItemListMax;
}

// Adds up the direct children only, without going deeper, and counts inactive ones too. Children
// of height 20 and 30 beside one without a widget give 50; null gives 0.
int UIToolTipBase::GetChildWidgetHeight(const engine::Transform* trans) {
    CORV_HOTFIX_HOOK(int, "__UIToolTipBase__GetChildWidgetHeight_Object_Int32__Delegate", nullptr, trans);
    if (!trans) return 0;
    int sum = 0;
    for (int i = 0; i < trans->childCount(); ++i)
        if (auto w = trans->GetChild(i)->gameObject()->GetComponent<UIWidget>()) sum += w->height();
    return sum;
}

void UIToolTipBase::SetLeftTime(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetLeftTime_BagItem_Void__Delegate", this, bagitem);
    if (!bagitem || !Left_Time) return;
    // An AvoidTime of 0 means no time limit, so the line is hidden.
    Left_Time->gameObject()->SetActive(bagitem->AvoidTime != 0);
    if (bagitem->AvoidTime >= 1) {
        _tmLong = bagitem->AvoidTime;
        // An item that has already expired needs its text here, since ShowTimeLeft returns early
        // for a past end time and would never write it.
        if (_tmLong < NowSeconds() && gameObject()->activeSelf())
            Left_Time->SetText("[E74444]" + common::GameTexts::Language("ToopTip", "LeftTime") +
                               common::GameTexts::Language("ToopTip", "LeftTimeOver"));
    } else {
        // With 0 as the end time, ShowTimeLeft leaves at its time check, so the previous item's
        // countdown cannot go on under this one.
        _tmLong = 0;
    }
}

// Rewrites the countdown on every frame while the tip is visible. With an end time of 1000, a
// clock of 940 shows 60 seconds left, 1000 is the one second in which the "over" text can be
// written, and from 1001 on nothing changes.
void UIToolTipBase::ShowTimeLeft() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowTimeLeft_Void__Delegate", this);
    if (!Left_Time || !gameObject()->activeInHierarchy()) return;
    const int64_t now = NowSeconds();
    if (_tmLong < now) return;  // expired: the line keeps its last text
    const int64_t r = _tmLong - now;
    if (r > 0) {
        // The cast to unsigned is sound because r is positive in this branch.
        Left_Time->SetText("[E74444]" + common::GameTexts::Language("ToopTip", "LeftTime") +
                           UIUtility::FormatTotalSeconds2(uint32_t(r)));
    } else if (_currentBagItem && _currentBagItem->ItemConfig && _currentBagItem->ItemConfig->AVOID_TIME > 0) {
        Left_Time->SetText("[E74444]" + common::GameTexts::Language("ToopTip", "LeftTime") +
                           common::GameTexts::Language("ToopTip", "LeftTimeOver"));
    }
}

void UIToolTipBase::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__Update_Void__Delegate", this);
    ShowTimeLeft();
}

// Acts on the panel of the tip's own object, so the whole tip fades together; without a panel it
// does nothing.
void UIToolTipBase::SetAlpha(float a) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetAlpha_Single_Void__Delegate", this, a);
    if (auto panel = GetComponent<UIPanel>()) panel->SetAlpha(a);
}

void UIToolTipBase::AlphaBack() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__AlphaBack_Void__Delegate", this);
    // The layout settles within the timer; a later show replaces a pending restore.
    static const char kAlphaKey = 0;
    // The timer can fire after the tip is gone, so the callback holds a reference and tests it.
    // The address of the static kAlphaKey, the same on every call, together with the tip
    // identifies the pending action.
    engine::Ref<UIToolTipBase> self(this);
    TimerManager::Main().doOnce(5, common::Action(this, &kAlphaKey, [self] {
                                    if (self) self->SetAlpha(1.0f);
                                }));
}

// The particles of the model behind are switched off while the tip is up and on again in
// OnDisable. Tying this to enabling covers every way the tip's object is shown or hidden, not only
// Show.
void UIToolTipBase::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnEnable_Void__Delegate", this);
    TellBackModel(false);
}
void UIToolTipBase::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnDisable_Void__Delegate", this);
    TellBackModel(true);
}

void UIToolTipBase::TellBackModel(bool showParticles) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__TellBackModel_Boolean_Void__Delegate", this, showParticles);
    // The model behind the tip: the bag's while the bag shows, else the G-hua panel's while that shows.
    GUIManager* gui = GUIManager::Instance();
    // OnDisable can also run while the UI is being torn down, so the manager may be missing.
    if (!gui) return;
    const TipServices& s = TipServices::Get();
    engine::Ref<GuiModelBag> model;
    // The bag is asked first, so it wins when both panels show. If neither shows, or its service
    // is unset, the model stays empty and nothing is switched.
    if (gui->GetPanelIsShowByName("pad_bag")) {
        if (s.tipBackModel) model = s.tipBackModel();
    } else if (gui->GetPanelIsShowByName("pad_ghua")) {
        if (s.ghuaBackModel) model = s.ghuaBackModel();
    }
    if (model) model->ShowLoadEquipParticle(showParticles);
}

// Copies the row template under the given parent and fills its three texts. The result is empty
// when the template or the parent is missing, so callers must test it before use. The row is not
// added to tmplist here; rows under the center list are removed by DestroyCenterRows.
engine::Ref<UIToolTipBase_lable> UIToolTipBase::AddRow(engine::Ref<engine::Transform> parent, const std::string& left,
                                                       const std::string& middle, const std::string& right, bool istitle) {
    CORV_HOTFIX_HOOK(engine::Ref<UIToolTipBase_lable>,
                     "__UIToolTipBase__AddRow_Object_String_String_String_Boolean_Object__Delegate", this, parent, left,
                     middle, right, istitle);
    if (!template_ || !parent) {
        engine::LogError("item tip: no row template or list for a row");
        return {};
    }
    engine::Ref<engine::GameObject> copy = engine::Instantiate(template_->gameObject(), parent);
    // A copy takes over the template's active flag, so a template kept hidden would otherwise give
    // hidden rows.
    copy->SetActive(true);
    auto row = copy->GetComponent<UIToolTipBase_lable>();
    row->SetData(left, middle, right, false, false, istitle);
    return row;
}
