/*
 * Runs a page of daily instance cards: the player picks a card, then one of its modes, and enters
 * it, sweeps it or buys more entries. Config rows become cards once; picking a card leads through
 * SetModeOpenState to SetMode, which stores the instance and map ids that entering and sweeping
 * send later. Entry counts go by the card's row, ticket and level demands by the mode's row, so a
 * card has to be chosen before a mode. Bag, role and progress data are read afresh from shared
 * game state at each redraw, and OnReqInstanceData redraws the page from the current progress.
 */
#include "features/trial/views/RightLiLian.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/CommomUtil.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/panels/CopyModeItem.h"
#include "features/instance/panels/Pad_CopyMapNew.h"
#include "features/instance/panels/copymap_card.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "ui/widgets/ShowVipBuyData.h"
#include "uikit/SpringPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Pairs a string with each member pointer, so renaming a C++ member does not rename what is
// registered. Spellings such as "SweepgNeedItemSprIcon" and "StratSprite" have to stay as they are
// for as long as anything refers to them by name.
CORV_TYPE(RightLiLian, PageBase, Field("padBoss", &RightLiLian::padBoss), Field("copymapcard_tile", &RightLiLian::copymapcard_tile),
          Field("copymap_parent", &RightLiLian::copymap_parent), Field("tweenPos", &RightLiLian::tweenPos),
          Field("NeedItemSprIcon", &RightLiLian::NeedItemSprIcon), Field("NeedItemCount", &RightLiLian::NeedItemCount),
          Field("NeedSaoDangItemSprIcon", &RightLiLian::NeedSaoDangItemSprIcon),
          Field("NeedSaoDangItemCount", &RightLiLian::NeedSaoDangItemCount), Field("NeedLevel", &RightLiLian::NeedLevel),
          Field("BagItem", &RightLiLian::BagItem), Field("ShaoDangObj", &RightLiLian::ShaoDangObj),
          Field("XiaoHaoLab", &RightLiLian::XiaoHaoLab), Field("SweepgNeedItemSprIcon", &RightLiLian::SweepgNeedItemSprIcon),
          Field("SweepNeedItemCount", &RightLiLian::SweepNeedItemCount), Field("SweepNeedLevel", &RightLiLian::SweepNeedLevel),
          Field("NeedYbLab", &RightLiLian::NeedYbLab), Field("FuFeiGou", &RightLiLian::FuFeiGou),
          Field("SaoDangTogLab", &RightLiLian::SaoDangTogLab), Field("EnterLevel", &RightLiLian::EnterLevel),
          Field("EnterCompt", &RightLiLian::EnterCompt), Field("EnterNum", &RightLiLian::EnterNum),
          Field("EnterStart", &RightLiLian::EnterStart), Field("StratSprite", &RightLiLian::StratSprite),
          Field("StratObj", &RightLiLian::StratObj), Field("RewdItems", &RightLiLian::RewdItems),
          Field("ModeObj", &RightLiLian::ModeObj), Field("ModeItemParent", &RightLiLian::ModeItemParent),
          Field("modeItemObj", &RightLiLian::modeItemObj), Field("SaoDangBtn", &RightLiLian::SaoDangBtn),
          Field("EnterBtn", &RightLiLian::EnterBtn), Field("DesLab", &RightLiLian::DesLab),
          Method("ClosePad", &RightLiLian::ClosePad), Method("OnClickEnterMap", &RightLiLian::OnClickEnterMap),
          Method("OnClickAddTicket", &RightLiLian::OnClickAddTicket), Method("OnClickPlus", &RightLiLian::OnClickPlus),
          Method("OnClickOpenSaoDang", &RightLiLian::OnClickOpenSaoDang),
          Method("OnClickCloseSaoDang", &RightLiLian::OnClickCloseSaoDang), Method("OnCheckBox", &RightLiLian::OnCheckBox),
          Method("OnClickSaoDang", &RightLiLian::OnClickSaoDang), Method("OnClickOneKeySaoDang", &RightLiLian::OnClickOneKeySaoDang),
          Method("OnBuySaoDangInstace", &RightLiLian::OnBuySaoDangInstace));

namespace {

// The level whose instance entry is an operator record point.
constexpr int64_t kRecordPointLevel = 28;

std::string Copymap(const std::string& key) { return common::GameTexts::Language("copymap", key); }

// Gives 0 while there is no character info, so any level limit above 0 then reads as unmet instead
// of the page reading through a null pointer.
int64_t PlayerLevel() { return PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0; }

int32_t BagCount(int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); }

void Place(const Ref<engine::GameObject>& go, float x, float y) {
    if (go) go->transform()->SetLocalPosition({x, y, 0});
}

// Returns a pointer to the config table's own list, not a copy: callers may keep the row pointers
// but must not change the rows. The result is null when the table is not loaded or has no such
// type, and callers test for that.
const std::vector<const T_base_instance*>* RowsOfType(int32_t type) {
    const auto* table = LoadConfigManager::InstanceContainer;
    return table ? table->CopyDict.Find(type) : nullptr;
}

// Looks upwards from the object for its scroll view, so a grid can be passed without knowing which
// ancestor scrolls. An object outside any scroll view is left alone.
void ResetScrollOf(const Ref<engine::GameObject>& go) {
    if (!go) return;
    if (Ref<UIScrollView> view = go->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}

}  // namespace

// The row behind the chosen card, which is a mode-1 row of its type. Use it for what belongs to
// the type as a whole, such as entries left and entries bought; null until a card is chosen.
const T_base_instance* RightLiLian::CardRow() const {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__RightLiLian__CardRow_Object__Delegate", this);
    return _curnInstanceItem ? _curnInstanceItem->data() : nullptr;
}

// The row of the chosen difficulty. Tickets, sweep demands, level limits and rewards differ by
// mode, so they are read from here and not from CardRow; null until SetMode has stored an item.
const T_base_instance* RightLiLian::ModeRow() const {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__RightLiLian__ModeRow_Object__Delegate", this);
    return _curnModeItem ? _curnModeItem->data() : nullptr;
}

// Both templates are switched off here so that only their clones show in the grids; InitCard and
// ModeCreate switch on the clones they need.
void RightLiLian::Awake() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__Awake_Void__Delegate", this);
    PageBase::Awake();
    if (copymapcard_tile) copymapcard_tile->SetActive(false);
    if (modeItemObj) modeItemObj->SetActive(false);
    InitLanguageDes();
}

void RightLiLian::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnDisable_Void__Delegate", this);
    // The next show starts on the first card unless a message asks for another.
    cardIndex = 0;
}

// The order matters when showing: SetCardData must fill the cards before one can be selected, and
// the selection must set the mode row before UpdateXiaoHao can read its costs. Hiding stops right
// after the object is switched off.
void RightLiLian::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    SetCardData();
    SetCardDataByIndex(cardIndex);
    UpdateXiaoHao();
    if (tweenPos) {
        tweenPos->ResetToBeginning();
        tweenPos->PlayForward();
    }
    if (ModeObj)
        if (Ref<UIScrollView> view = ModeObj->GetComponent<UIScrollView>()) view->ResetPosition();
}

void RightLiLian::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__ClosePad_Void__Delegate", this);
    ShowPad(false);
}

// Builds the card list on the first call only, guarded by cardListMade, which InitCard sets. Later
// calls skip to the loop at the end and just refresh the values on the existing cards, so config
// rows are not collected again.
void RightLiLian::SetCardData() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetCardData_Void__Delegate", this);
    if (!cardListMade) {
        _mode = 1;
        _copyMaptype = CopyMapData::RICHANG_TYPE;
        tmp.clear();
        for (int32_t type : _copyMaptype) {
            const auto* rows = RowsOfType(type);
            if (!rows) continue;
            for (const T_base_instance* r : *rows) {
                // A type gets its card from a shown row of mode 1; its other modes appear later as
                // mode items, built by SetModeOpenState from the full list of rows.
                if (r->SHOW != 1 || r->MODE != _mode) continue;
                if (std::any_of(tmp.begin(), tmp.end(), [&](const auto& e) { return e.first == r->TYPE; })) {
                    engine::LogError("training page: type " + std::to_string(r->TYPE) + " has a second shown mode-1 row " +
                                     std::to_string(r->INSTANCE_ID) + "; the card keeps the first");
                    continue;
                }
                tmp.emplace_back(r->TYPE, r);
            }
        }
        // The sort is stable, so equal INSTANCE_SORT values keep the order of RICHANG_TYPE. With
        // sort values 3, 1, 3 the second row comes first and the two 3s stay in their order.
        std::stable_sort(tmp.begin(), tmp.end(),
                         [](const auto& a, const auto& b) { return a.second->INSTANCE_SORT < b.second->INSTANCE_SORT; });
        InitCard(int(tmp.size()));
    }
    // Position k ties tmp, cardList and the index given to the card together; CardToggleChange
    // later reads that index back. Both sizes are tested because InitCard can stop early and leave
    // fewer cards than rows.
    for (size_t k = 0; k < tmp.size() && k < cardList.size(); ++k)
        if (cardList[k]) cardList[k]->SetBaseValue(tmp[k].second, int(k));
    SetDoubleData();
}

// Tops the pool up to num cards and never destroys one: with 4 cards present and num 6 it makes
// two more, with num 3 it hides the fourth. A missing template, a failed clone or a clone without
// copymap_card ends the loop early.
void RightLiLian::InitCard(int num) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__InitCard_Int32_Void__Delegate", this, num);
    cardListMade = true;
    Ref<RightLiLian> self(this);
    while (int(cardList.size()) < num && copymapcard_tile && copymap_parent) {
        Ref<engine::GameObject> go = engine::Instantiate(copymapcard_tile, copymap_parent->transform());
        if (!go) break;
        go->SetName("card" + std::to_string(cardList.size()));
        go->transform()->SetLocalPosition({0, 0, 0});
        Ref<copymap_card> card = go->GetComponent<copymap_card>();
        if (!card) {
            engine::LogError("training page: the card template carries no copymap_card");
            break;
        }
        // The handler holds refs to page and card and tests both when it fires, as it may run long
        // after this method has returned.
        if (card->toggle)
            card->toggle->onChange.push_back(EventDelegate([self, card] {
                if (self && card) self->CardToggleChange(card.get());
            }));
        cardList.push_back(card);
    }
    for (size_t i = 0; i < cardList.size(); ++i)
        if (cardList[i]) cardList[i]->gameObject()->SetActive(int(i) < num);
    // The grid is laid out after the cards are switched on or off, and the scroll view is reset
    // last so that it works from the new layout.
    if (copymap_parent) {
        copymap_parent->Reposition();
        ResetScrollOf(copymap_parent->gameObject());
    }
}

// Selects a card from code, whereas CardToggleChange handles a toggle that reports a change. It
// finishes in SetModeOpenState, so the modes, rewards and costs follow the new card.
void RightLiLian::SetCardDataByIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetCardDataByIndex_Int32_Void__Delegate", this, index);
    cardIndex = index;
    const size_t count = std::min(cardList.size(), tmp.size());
    if (count > 0) {
        // The toggles are all cleared before the chosen one is set, so the card is switched on
        // anew even if it was already the selected one.
        for (size_t k = 0; k < count; ++k)
            if (cardList[k] && cardList[k]->toggle) cardList[k]->toggle->Set(false, true);
        // An index outside the list falls back to the first card: with 4 cards, index 5 or -1
        // selects card 0, while index 3 is used as it is.
        const size_t i = index >= 0 && size_t(index) < count ? size_t(index) : 0;
        if (cardList[i] && cardList[i]->toggle) cardList[i]->toggle->Set(true, true);
        // Set directly and not left to the toggle's callback, so SetModeOpenState below works on
        // the right card even when the card has no toggle.
        _curnInstanceItem = cardList[i];
        // The list springs to a multiple of kCardStep: card 0 rests at offset 0, card 2 at twice
        // the step.
        if (copymap_parent) SpringPosition::Begin(copymap_parent->gameObject(), {0, kCardStep * float(i), 0}, 6);
    }
    SetModeOpenState();
}

void RightLiLian::CardToggleChange(copymap_card* item) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__CardToggleChange_copymap_card_Void__Delegate", this, item);
    UIToggle* tog = UIToggle::current;
    // UIToggle::current is the toggle whose change is being reported. A card being switched off
    // reports too, and is ignored here, so one change of selection redraws the modes for the new
    // card only.
    if (!item || !tog || !tog->value() || tog->group != kCardGroup) return;
    _curnInstanceItem = Ref<copymap_card>(item);
    cardIndex = item->Index();
    SetModeOpenState();
    // The names are all set back first, because the handler does not know which card was
    // highlighted before.
    for (const Ref<copymap_card>& card : cardList)
        if (card) card->SetNameColor(false);
    item->SetNameColor(true);
}

// Redraws modes and cards from the current CopyMapData. The sweep panel is closed even when no
// card is chosen; neither sweep button closes it, so it stays open after a sweep until this runs
// or the player closes it.
void RightLiLian::OnReqInstanceData() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnReqInstanceData_Void__Delegate", this);
    if (_curnInstanceItem) {
        SetModeOpenState();
        SetCardData();
    }
    trialviews::Show(ShaoDangObj, false);
}

// Selects the remembered card again, which also scrolls back to it and replaces a mode the player
// had picked with the one SetModeOpenState chooses.
void RightLiLian::RefreshCard() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__RefreshCard_Void__Delegate", this);
    SetCardDataByIndex(cardIndex);
}

// Works out which modes are open from the logs of passed instances, draws the mode items and
// selects the hardest sensible one. Modes count from 1 and list positions from 0, so the code
// relies on the rows of a type standing in mode order.
void RightLiLian::SetModeOpenState() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetModeOpenState_Void__Delegate", this);
    const T_base_instance* card = CardRow();
    if (!card) return;
    const auto* rows = RowsOfType(card->TYPE);
    if (!rows) return;
    _MaxMode = int32_t(rows->size());
    ModeCreate(_MaxMode);
    int32_t highest = 1;
    bool passed = false;
    // A log counts as a pass with a valuation of at least 1; for EXP_INSTANCE_TYPE the mere
    // presence of a log is enough, whatever its valuation.
    for (const T_base_instance* r : *rows)
        for (const auto& log : CopyMapData::Instance().CopyData)
            if (log.instanceid() == r->INSTANCE_ID && (r->TYPE == CopyMapData::EXP_INSTANCE_TYPE || log.valuation() >= 1)) {
                passed = true;
                highest = std::max(highest, r->MODE);
            }
    // Passing a mode opens the next one, capped at the last. With 5 modes and mode 2 the highest
    // passed, mode 3 opens; with mode 5 passed it stays 5; with nothing passed only mode 1 is
    // open.
    const int32_t open = passed ? std::min(_MaxMode, highest + 1) : highest;
    const int64_t level = PlayerLevel();
    bool levelShort = false;
    for (size_t k = 0; k < rows->size() && k < ModeItems.size(); ++k) {
        const T_base_instance* r = (*rows)[k];
        ModeItems[k]->SetData(r);
        // Only the newest open mode can make the level fall short, and a negative MIN_LEVEL means
        // no limit.
        if (r->MODE == open) levelShort = r->MIN_LEVEL >= 0 && level < r->MIN_LEVEL;
        // Position k holds mode k + 1, so k >= open locks the modes above the open one: with open
        // at 3, positions 0 to 2 are unlocked and position 3 is the first locked.
        ModeItems[k]->SetLock(int32_t(k) >= open, r->MIN_LEVEL);
    }
    // If the player's level is too low for the newest open mode, the highest passed one is
    // selected instead. With mode 2 passed and mode 3 asking level 50, a level 45 player lands on
    // mode 2, a level 50 player on mode 3.
    const int32_t chosen = levelShort ? highest : open;
    // Guards the list access below: ModeCreate may have made fewer items than there are rows, or
    // none.
    if (chosen < 1 || size_t(chosen) > ModeItems.size()) return;
    ModeToggleUpData(chosen - 1);
    SetMode(chosen, ModeItems[size_t(chosen) - 1]);
    if (chosen >= 2 && ModeItemParent)
        SpringPosition::Begin(ModeItemParent->gameObject(), {kModeStep * float(chosen - 1), 0, 0}, 6);
}

// Keeps a pool of mode items like InitCard does for cards: missing ones are cloned, surplus ones
// of a type with more modes are hidden and reused later.
void RightLiLian::ModeCreate(int cont) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__ModeCreate_Int32_Void__Delegate", this, cont);
    Ref<RightLiLian> self(this);
    while (int(ModeItems.size()) < cont && modeItemObj && ModeItemParent) {
        Ref<engine::GameObject> go = engine::Instantiate(modeItemObj, ModeItemParent->transform());
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        Ref<CopyModeItem> item = go->GetComponent<CopyModeItem>();
        if (!item) {
            engine::LogError("training page: the mode template carries no CopyModeItem");
            break;
        }
        UIEventListener::Get(go)->onClick = [self](Ref<engine::GameObject> g) {
            if (self) self->OnClickMode(g);
        };
        ModeItems.push_back(item);
    }
    for (size_t k = 0; k < ModeItems.size(); ++k) {
        Ref<engine::GameObject> go = ModeItems[k]->gameObject();
        // The object's name is data here, not a label: OnClickMode turns it back into the mode
        // number. The third item is named "3", so a click on it calls SetMode(3). Changing the
        // naming breaks the click.
        if (int(k) < cont) go->SetName(std::to_string(k + 1));
        go->SetActive(int(k) < cont);
    }
    if (ModeItemParent) {
        ModeItemParent->Reposition();
        ResetScrollOf(ModeItemParent->gameObject());
    }
}

// Counts the children of ModeObj and not the entries of ModeItems, so index has to agree with the
// child order. Toggles on inactive objects are included, which clears hidden items as well.
void RightLiLian::ModeToggleUpData(int index) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__ModeToggleUpData_Int32_Void__Delegate", this, index);
    if (!ModeObj) return;
    Ref<engine::Transform> area = ModeObj->transform();
    for (int k = 0; k < area->childCount(); ++k)
        if (Ref<UIToggle> tog = area->GetChild(k)->gameObject()->GetComponentInChildren<UIToggle>(true))
            tog->Set(k == index, true);
}

// _curnModeItem must be stored first, because ModeRow reads it and both SetCurrnCopyMap and the
// ticket checks go through ModeRow. The two ids kept here are what Enter, the sweeps and
// CheckSceneAsset use afterwards.
void RightLiLian::SetMode(int modeid, Ref<CopyModeItem> modeItem) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetMode_Int32_CopyModeItem_Void__Delegate", this, modeid, modeItem);
    _mode = modeid;
    _curnModeItem = modeItem;
    const T_base_instance* row = ModeRow();
    if (!row) return;
    _curnInstanceId = row->INSTANCE_ID;
    _curnMapId = row->MAP_ID;
    ShowAwardItem(row->DROP_INFO);
    SetCurrnCopyMap();
}

// Takes the mode number from the clicked object's name, as written by ModeCreate, and the item
// from the same object, so number and row belong together.
void RightLiLian::OnClickMode(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickMode_GameObject_Void__Delegate", this, go);
    if (!go) return;
    SetMode(ExtensionMethods::ToInt(go->name()), go->GetComponent<CopyModeItem>());
    trialviews::PlayClick();
}

void RightLiLian::ShowAwardItem(const std::string& award_) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__ShowAwardItem_String_Void__Delegate", this, award_);
    if (!RewdItems || !BagItem) return;
    // BagItem serves as the template for the reward icons. The scroll view is reset after the grid
    // is filled, so a new mode's rewards are shown from the start.
    UtilityTools::AddRewardToGrid(BagItem->gameObject(), award_, RewdItems, false, false, "", false);
    ResetScrollOf(RewdItems->gameObject());
}

// Entries left today for the whole type: the base number plus extra and bought ones, less those
// used. With TIMES 2, one extra, one bought and three used, 1 is left. Without a record for the
// type, the base number is the answer.
int32_t RightLiLian::GetCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__RightLiLian__GetCount_Int32__Delegate", this);
    const T_base_instance* row = CardRow();
    if (!row) return 0;
    const Com::Message::PlayerInsTimesMsg* r = CopyMapData::Instance().CopyTimes.Find(row->TYPE);
    return r ? row->TIMES + r->extratimes() + r->buytimes() - r->times() : row->TIMES;
}

// The ticket price of the chosen mode after the privilege discount: ITEM_NUM 3 with a privilege
// value of 1 asks 2. Without mall data there is no discount. The labels and CheckItemNum share
// this method so that they agree.
int32_t RightLiLian::TicketNeed() const {
    CORV_HOTFIX_HOOK(int32_t, "__RightLiLian__TicketNeed_Int32__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return 0;
    const Pad_ShoppingMallData* mall = Pad_ShoppingMallData::Instance();
    return row->ITEM_NUM - (mall ? mall->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_INSDAILY) : 0);
}

// Redraws the detail area for the chosen mode. It also sets _isShaoDang (the level allows
// sweeping) and _canSaoDang (the mode has a sweep item), which OnClickOpenSaoDang relies on, so it
// has to run after each change of mode.
void RightLiLian::SetCurrnCopyMap() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetCurrnCopyMap_Void__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return;
    const int64_t level = PlayerLevel();
    const Com::Message::PlayerInstanceLogMsg* log = CopyMapData::Instance().GetCopyLog(row->INSTANCE_ID);
    // A negative SWEEP_LEVEL means no limit. With 40, a level 39 player may not sweep and a level
    // 40 player may.
    _isShaoDang = row->SWEEP_LEVEL < 0 || level >= row->SWEEP_LEVEL;
    const int32_t stars = log ? log->valuation() : 0;
    // The star strip is cut by its width, 39 per star: a valuation of 2 gives 78, and no log or a
    // valuation below 1 gives 0.
    if (StratSprite) StratSprite->SetWidth(stars < 1 ? 0 : 39 * stars);
    trialviews::Show(StratObj, true);
    trialviews::Show(SaoDangBtn, true);
    if (EnterStart) trialviews::Show(EnterStart->gameObject(), true);
    // MOPPING_ITEM_ID 0 marks a mode that cannot be swept. Its stars and sweep button are hidden
    // and the enter button moves left from 435 to 300; the other branch has to restore both
    // positions, since the same objects serve all modes.
    if (row->MOPPING_ITEM_ID != 0) {
        if (NeedSaoDangItemSprIcon) trialviews::Show(NeedSaoDangItemSprIcon->gameObject(), _isShaoDang);
        _canSaoDang = true;
        Place(EnterBtn, 435, -231);
        if (NeedItemSprIcon) Place(NeedItemSprIcon->gameObject(), 396, -278);
    } else {
        _canSaoDang = false;
        trialviews::Show(StratObj, false);
        trialviews::Show(SaoDangBtn, false);
        if (EnterStart) trialviews::Show(EnterStart->gameObject(), false);
        if (NeedSaoDangItemSprIcon) trialviews::Show(NeedSaoDangItemSprIcon->gameObject(), false);
        Place(EnterBtn, 300, -231);
        if (NeedItemSprIcon) Place(NeedItemSprIcon->gameObject(), 259, -278);
    }
    const int64_t combpt = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->combpt) : 0;
    const int32_t left = GetCount();
    // An unmet level, MARK or entry count changes only the colour of these labels here. A negative
    // MIN_LEVEL is never coloured as unmet.
    trialviews::SetText(EnterLevel, common::StringFormat::Format(
                                        Copymap("EnterLevel"),
                                        std::string(row->MIN_LEVEL >= 0 && level < row->MIN_LEVEL ? trialviews::kUnmetColor : trialviews::kTealColor) +
                                            std::to_string(row->MIN_LEVEL)));
    trialviews::SetText(EnterCompt, std::string(combpt < row->MARK ? trialviews::kUnmetColor : trialviews::kTealColor) +
                                        common::StringFormat::Format(Copymap("EnterCompt"), row->MARK));
    trialviews::SetText(EnterNum, common::StringFormat::Format(Copymap("EnterNum"),
                                                               std::string(left < 1 ? trialviews::kUnmetColor : trialviews::kTealColor) + std::to_string(left)));
    trialviews::SetText(EnterStart, Copymap("EnterStart"));
    // An ITEM_ID below 1 means that entering costs no ticket, so the icon is hidden; CheckItemNum
    // uses the same rule.
    if (row->ITEM_ID < 1) {
        if (NeedItemSprIcon) trialviews::Show(NeedItemSprIcon->gameObject(), false);
    } else {
        if (NeedItemSprIcon) trialviews::Show(NeedItemSprIcon->gameObject(), true);
        const auto* items = LoadConfigManager::ItemContainer;
        const T_base_item* item = items ? items->dict.Get(std::to_string(row->ITEM_ID)) : nullptr;
        // Both icons show the entry ticket: the sweep panel lists it too, with the amount written
        // by UpdateXiaoHao.
        for (const Ref<UISprite>& icon : {NeedItemSprIcon, SweepgNeedItemSprIcon})
            if (icon) icon->SetSpriteName(item ? item->ICON : "");
        const int32_t have = BagCount(row->ITEM_ID), need = TicketNeed();
        // The closing [-] ends the colour opened by the first part. Holding 1 ticket where 2 are
        // needed gives "1/2" in the unmet colour; holding 2 gives "2/2" in the met one.
        trialviews::SetText(NeedItemCount, common::StringFormat::Format("{0}{1}/{2}[-]", have < need ? trialviews::kUnmetColor : trialviews::kMetColor, have, need));
        const int32_t sweepHave = BagCount(row->MOPPING_ITEM_ID);
        trialviews::SetText(NeedSaoDangItemCount,
                            common::StringFormat::Format("{0}{1}/{2}[-]", sweepHave < row->MOPPING_ITEM_NUM ? trialviews::kUnmetColor : trialviews::kMetColor,
                                                         sweepHave, row->MOPPING_ITEM_NUM));
    }
    SetSweepNeedLevel();
}

// Writes one text to both level labels. SWEEP_LEVEL 0 gets the text that the mode cannot be swept,
// other values get the level, coloured by whether it is reached.
void RightLiLian::SetSweepNeedLevel() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetSweepNeedLevel_Void__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return;
    const bool short_ = row->SWEEP_LEVEL >= 0 && PlayerLevel() < row->SWEEP_LEVEL;
    std::string text;
    if (row->SWEEP_LEVEL != 0)
        text = std::string(short_ ? trialviews::kUnmetColor : trialviews::kMetColor) + common::StringFormat::Format(Copymap("sweepLevel"), row->SWEEP_LEVEL);
    else
        text = std::string(trialviews::kUnmetColor) + Copymap("cantsaodang");
    trialviews::SetText(NeedLevel, text);
    trialviews::SetText(SweepNeedLevel, text);
    // The label on the page is there only to warn: with SWEEP_LEVEL 40 it is enabled at level 39
    // and disabled at 40. SweepNeedLevel on the sweep panel stays as it is.
    if (NeedLevel) NeedLevel->SetEnabled(short_);
}

// Colours the sweep panel's cost lines by what the bag holds now. It runs again each time the
// panel opens, because the mode or the bag may have changed since the page was shown.
void RightLiLian::UpdateXiaoHao() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__UpdateXiaoHao_Void__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return;
    const bool sweepShort = BagCount(row->MOPPING_ITEM_ID) < row->MOPPING_ITEM_NUM;
    trialviews::SetText(XiaoHaoLab, std::string(sweepShort ? trialviews::kUnmetColor : trialviews::kMetColor) + Copymap("saodangneed") + "[-]");
    const int32_t need = TicketNeed();
    trialviews::SetText(SweepNeedItemCount,
                        common::StringFormat::Format("{0}x{1}[-]", BagCount(row->ITEM_ID) < need ? trialviews::kUnmetColor : trialviews::kMetColor, need));
}

// Depends on the type alone, so the hook gets nullptr in place of an object. The result is true
// for types listed in NOMODE_TYPE.
bool RightLiLian::IsShowMode(int type) {
    CORV_HOTFIX_HOOK(bool, "__RightLiLian__IsShowMode_Int32_Boolean__Delegate", nullptr, type);
    const auto& noMode = CopyMapData::NOMODE_TYPE;
    return std::find(noMode.begin(), noMode.end(), type) != noMode.end();
}

void RightLiLian::InitLanguageDes() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__InitLanguageDes_Void__Delegate", this);
    // The position in DesLab picks the text: the first label takes key boosTextdes_0, the second
    // boosTextdes_1. Reordering the list moves the texts.
    for (size_t i = 0; i < DesLab.size(); ++i) trialviews::SetText(DesLab[i], Copymap("boosTextdes_" + std::to_string(i)));
    trialviews::SetText(SaoDangTogLab, trialviews::HeroText("SaoDangLeftTog2"));
}

void RightLiLian::SetDoubleData() {
    // The cards draw their own double-drop marks; a script may add more here.
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetDoubleData_Void__Delegate", this);
}

// ---------------------------------------------------------------- entering

bool RightLiLian::CheckSceneAsset() const {
    // True means that the chosen mode's map resources are not there yet. Callers must treat true
    // as the reason to stop, not as a go-ahead. It goes by _curnMapId, so a mode has to be set
    // first.
    CORV_HOTFIX_HOOK(bool, "__RightLiLian__CheckSceneAsset_Boolean__Delegate", this);
    return !SectionUpdateManager::isContainsMapRes(_curnMapId);
}

// Whether the bag covers the ticket price. No chosen mode counts as no; a mode without a ticket
// item counts as yes without looking at the bag.
bool RightLiLian::CheckItemNum() const {
    CORV_HOTFIX_HOOK(bool, "__RightLiLian__CheckItemNum_Boolean__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return false;
    if (row->ITEM_ID < 1) return true;
    return BagCount(row->ITEM_ID) >= TicketNeed();
}

// True only for a mode of EXP_INSTANCE_TYPE for which GetShowPet returns an empty list; other
// types, and no chosen mode, give false.
bool RightLiLian::CheckHaveEmptyPosition() const {
    CORV_HOTFIX_HOOK(bool, "__RightLiLian__CheckHaveEmptyPosition_Boolean__Delegate", this);
    const T_base_instance* row = ModeRow();
    return row && row->TYPE == CopyMapData::EXP_INSTANCE_TYPE &&
           CopyMapData::Instance().GetShowPet(CopyMapData::EXP_INSTANCE_TYPE).empty();
}

// Passes through its gates in order: a request still waiting, missing map resources, too few
// tickets. Only then are the return details stored and the request sent.
void RightLiLian::OnClickEnterMap() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickEnterMap_Void__Delegate", this);
    trialviews::PlayClick();
    // Keeps repeated clicks from sending a second request while the wait started by Enter is still
    // running.
    if (enterWait.Waiting()) return;
    if (CheckSceneAsset()) {
        if (padBoss) padBoss->ShowPad(false);
        return;
    }
    if (!CheckItemNum()) {
        Ref<RightLiLian> self(this);
        // Too few tickets leads to an offer to open the shop instead of a request. The page may be
        // gone by the time the player answers, so the callback tests self.
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(Copymap("buymenpiao"), [self] {
                if (self) self->_openShop();
            }, [] {});  // a cancel that does nothing: the dialog offers both
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // The record is sent only while the level is exactly 28 and the config value is the text
    // "True"; other spellings such as "true" switch it off. Nothing here remembers a sent record,
    // so each entry at that level sends one.
    if (role && int64_t(role->level) == kRecordPointLevel && post && post->VALUE == "True")
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level28", "10");
    // Stored before Enter sends the request, so the card index and map id are in place whenever
    // the answer arrives.
    CopyMapData& copy = CopyMapData::Instance();
    copy.CurnEnterTogIndex = 0;
    copy.CurnEnterMapUiType = 1;
    copy.CurnEnterMapId = _curnMapId;
    copy.CurnEnterTogCardIndex = cardIndex;
    Enter();
}

// Sends the stored instance id and then starts the wait on the enter button, which makes
// OnClickEnterMap ignore clicks for as long as Waiting is true.
void RightLiLian::Enter() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__Enter_Void__Delegate", this);
    CServicesInstance::SendEnterInstance(_curnInstanceId, 0);
    enterWait.Start(EnterBtn);
}

void RightLiLian::OnClickMap() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickMap_Void__Delegate", this);
    if (CheckSceneAsset()) {
        if (padBoss) padBoss->ShowPad(false);
        return;
    }
    if (!enterWait.Waiting() && !CheckItemNum() && ModeRow()) Enter();
}

// The shop link belongs to the chosen mode's row, so different modes can lead to different places;
// without a mode nothing opens.
void RightLiLian::_openShop() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian___openShop_Void__Delegate", this);
    const T_base_instance* row = ModeRow();
    if (!row) return;
    UrlTrigger::Linkfun(row->ITEM_LINK, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void RightLiLian::OnClickAddTicket() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickAddTicket_Void__Delegate", this);
    _openShop();
}

void RightLiLian::OnBuySaoDangInstace() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnBuySaoDangInstace_Void__Delegate", this);
    Pad_CopyMapNew::OpenSweepItemShop();
}

void RightLiLian::OnPassHelp(Ref<engine::GameObject> go, bool pass) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnPassHelp_GameObject_Boolean_Void__Delegate", this, go, pass);
}

// ---------------------------------------------------------------- buying entries

void RightLiLian::OnClickPlus() {
    // Entries are bought per type, so this goes by the card's row and not the mode's. It works out
    // price and allowance first, then shows one of two dialogs; the purchase itself waits for the
    // confirm callback.
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickPlus_Void__Delegate", this);
    const T_base_instance* row = CardRow();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!row || !role) return;
    int32_t allowance = 0, price = 0, left = 0;
    const Com::Message::PlayerInsTimesMsg* times = CopyMapData::Instance().CopyTimes.Find(row->TYPE);
    // At VIP level 0 allowance and price both stay 0, so the ordinary dialog is replaced by the
    // "vipmax" tip below.
    if (role->viplvl > 0) {
        // Asks the price of the next purchase, as prices go by its number: after 2 bought entries
        // it looks up the third. A price of -1 means there is no further purchase to make.
        const int32_t n = times ? times->buytimes() + 1 : 1;
        price = CommomUtil::GetCommonNumPrice(kCategoryInstance, row->TYPE, n);
        if (price == -1) {
            trialviews::MidTip(common::GameTexts::Language("common", "buymax"));
            return;
        }
        if (const T_base_instance* drawn = CopyMapData::Instance().getInstanceByType(row->TYPE))
            allowance = Pad_CopyMapNew::VipBuyLimit(drawn->VIP_BUY_COUNT, role->viplvl);
        // With an allowance of 5 and 2 already bought, the dialog shows 3 left.
        left = allowance - (times ? times->buytimes() : 0);
    }
    const auto& trials = CopyMapData::LevelTest_TYPE;
    const bool trial = std::find(trials.begin(), trials.end(), row->INSTANCE_ID) != trials.end();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    Ref<RightLiLian> self(this);
    if (!trial) {
        if (allowance < 1) {
            trialviews::MidTip(common::GameTexts::Language("common", "vipmax"));
        } else if (tips) {
            tips->ShowDialogTip(common::StringFormat::Format(common::GameTexts::Language("instance", "addtimes"),
                                                             role->viplvl, left, allowance, price),
                                [self, price] {
                                    if (self) self->BuyTimes(price, 1);
                                },
                                [] {});  // a cancel that does nothing: the dialog offers both
        }
    } else if (tips) {
        ShowVipBuyData data;
        data.Type = 1;
        data.needMoney = price;
        data.nowTimes = times ? times->buytimes() : 0;
        data.instanceId = row->INSTANCE_ID;
        // Copied out so that the callback holds plain values and does not depend on the local data
        // object, which ends with this method.
        const int32_t nowTimes = data.nowTimes;
        data.ConfirmAc = [self, price, nowTimes, allowance](int count) {
            // Compares the count from when the dialog was opened: 2 bought of 3 allowed goes
            // through, 3 of 3 does nothing, and at VIP level 0 the allowance of 0 blocks it too.
            if (self && nowTimes < allowance) self->BuyTimes(price, count);
        };
        tips->ShowVipBuyNum(true, &data, false);
    }
    trialviews::PlayClick();
}

// The balance check only saves a pointless request: with 30 yb and 20 bndyb a price of 50 passes
// and 51 brings the tip. The request carries the type alone, not the price.
void RightLiLian::BuyTimes(int32_t yb_, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__BuyTimes_Int32_Int32_Void__Delegate", this, yb_, num);
    const T_base_instance* row = CardRow();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!row || !role) return;
    // Diamonds and bound diamonds pay together; one call buys one entry whatever num says.
    if (role->yb + role->bndyb >= int64_t(yb_))
        CServicesInstance::SendBuyInsTimes(row->TYPE);
    else
        trialviews::MidTip(common::GameTexts::Language("require", "diamond"));
}

// ---------------------------------------------------------------- sweeping

void RightLiLian::OnClickOpenSaoDang() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickOpenSaoDang_Void__Delegate", this);
    // The level tip is meant for modes that do have a sweep item. For modes without one
    // SetCurrnCopyMap has already hidden the sweep button.
    if (!_isShaoDang && _canSaoDang) {
        trialviews::MidTip(Copymap("notSaoDang"));
        return;
    }
    UpdateXiaoHao();
    trialviews::Show(ShaoDangObj, true);
    // Each opening starts unchecked with a count of 1, so a paid choice from an earlier sweep is
    // not carried over.
    _isCheckBox = false;
    _fanPaiCount = 1;
    SetCheckBoxState(false);
    trialviews::PlayClick();
}

void RightLiLian::OnClickCloseSaoDang() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickCloseSaoDang_Void__Delegate", this);
    trialviews::Show(ShaoDangObj, false);
}

void RightLiLian::OnCheckBox() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnCheckBox_Void__Delegate", this);
    _isCheckBox = !_isCheckBox;
    SetCheckBoxState(_isCheckBox);
}

// Keeps the tick, the price label and _fanPaiCount in step: checked sends 2 with the next sweep,
// unchecked 1. The bound balance affects only the label's colour, not the count.
void RightLiLian::SetCheckBoxState(bool check) {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__SetCheckBoxState_Boolean_Void__Delegate", this, check);
    if (FuFeiGou) FuFeiGou->SetAlpha(check ? 1.0f : 0.0f);
    if (check) {
        const int64_t bound = PlayerManager::characterInfo ? PlayerManager::characterInfo->bndyb : 0;
        // Red up to the price itself: 10 bound diamonds show red, 11 green.
        trialviews::SetText(NeedYbLab, std::string(bound < kFanPaiPrice + 1 ? trialviews::kUnmetColor : trialviews::kMetColor) + std::to_string(kFanPaiPrice));
        _fanPaiCount = 2;
    } else {
        _fanPaiCount = 1;
        trialviews::SetText(NeedYbLab, std::string(trialviews::kMetColor) + "0");
    }
}

// Sweeps the chosen mode once. The entries left come from the card's type, while the id sent is
// the mode's, since the modes of a type share one daily count.
void RightLiLian::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickSaoDang_Void__Delegate", this);
    if (GetCount() < 1) {
        trialviews::MidTip(Copymap("saodangnonum"));
        return;
    }
    CServicesInstance::SendInstanceSweep(_curnInstanceId, 1, _fanPaiCount);
}

// Same as the single sweep but uses up the entries left in one request: with 3 left it sends 3.
// The count is read once, so the number tested is the number sent.
void RightLiLian::OnClickOneKeySaoDang() {
    CORV_HOTFIX_HOOK(void, "__RightLiLian__OnClickOneKeySaoDang_Void__Delegate", this);
    const int32_t n = GetCount();
    if (n < 1) {
        trialviews::MidTip(Copymap("saodangnonum"));
        return;
    }
    CServicesInstance::SendInstanceSweep(_curnInstanceId, n, _fanPaiCount);
}
