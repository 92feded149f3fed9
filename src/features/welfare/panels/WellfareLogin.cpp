/*
 * Runs the login reward page: a row of day slots on top, and below it the selected day's items,
 * picture, day number and receive button. SetConfig fills the slots and then selects one through
 * its toggle. The toggle's callback copies the slot's RewardId to the page and calls SetInfo to
 * draw the details, so manual and automatic selection take the same path. The receive button sends
 * the page's RewardId. SetGetRes applies the result to the matching slot and selects again, using
 * the red dots as the sign of what can still be received.
 */
#include "features/welfare/panels/WellfareLogin.h"

#include <algorithm>
#include <string>

#include "common/DebugTrace.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/WelfareRole.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

// The Method entries here and in the page's registration are the names that the EventDelegate
// bindings below refer to by string, so both places must stay the same.
CORV_TYPE(WellfareLoginUpItem, engine::Behaviour, Field("DayLab", &WellfareLoginUpItem::DayLab),
          Field("TreasureSp", &WellfareLoginUpItem::TreasureSp), Field("Bg", &WellfareLoginUpItem::Bg),
          Field("TreasureName", &WellfareLoginUpItem::TreasureName), Field("Tog", &WellfareLoginUpItem::Tog),
          Field("Father", &WellfareLoginUpItem::Father), Field("Red", &WellfareLoginUpItem::Red),
          Method("OnTogValueChannge", &WellfareLoginUpItem::OnTogValueChannge));
CORV_TYPE(WellfareLogin, PageBase, Field("DaySp1", &WellfareLogin::DaySp1), Field("DaySp2", &WellfareLogin::DaySp2),
          Field("DayTextur", &WellfareLogin::DayTextur), Field("DownGrid", &WellfareLogin::DownGrid),
          Field("UpGrid", &WellfareLogin::UpGrid), Field("GetBtn", &WellfareLogin::GetBtn),
          Field("DetailTexture", &WellfareLogin::DetailTexture), Field("TreasureTexture", &WellfareLogin::TreasureTexture),
          Field("Character", &WellfareLogin::Character), Field("Tex", &WellfareLogin::Tex), Field("Tex2", &WellfareLogin::Tex2),
          Method("OnClickGetAwd", &WellfareLogin::OnClickGetAwd));

namespace {

using welfarepage::WText;
// A null list holds nothing, so every reward then counts as not received.
bool Holds(const std::vector<int32_t>* list, int32_t id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

}  // namespace

// Needs Index to be set already: it picks the day colour and the background. An index outside the
// colour table keeps the labels' fonts as they are.
void WellfareLoginUpItem::Init() {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__Init_Void__Delegate", this);
    if (Index >= 0 && size_t(Index) < WellfareConst::DAY_COLORS.size()) {
        const FontParm& font = UIUtility::GetFontParm(WellfareConst::DAY_COLORS[size_t(Index)]);
        if (TreasureName) UIUtility::TransfromFont(TreasureName.get(), &font);
        if (DayLab) UIUtility::TransfromFont(DayLab.get(), &font);
    }
    SetBg(Index);
    if (Tog) EventDelegate::Set(Tog->onChange, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnTogValueChannge"));
    if (TreasureName) TreasureName->SetText(WText("TreasureName"));
}

void WellfareLoginUpItem::SetBg(int index) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetBg_Int32_Void__Delegate", this, index);
    // Sprite numbers start at 1, so slot 0 uses the background numbered 1.
    if (Bg) Bg->SetSpriteName(DebugTrace::Printf(WellfareConst::DAY_BG_NAME, std::to_string(index + 1)));
}

void WellfareLoginUpItem::SetInfo(const SignAwardConfig& config, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetInfo_SignAwardConfig_List_Void__Delegate", this, config, received);
    Config = config;
    hasConfig = true;
    RewardId = config.RewaedId;
    Day = config.SignNum;
    // RewardId and Day have to be stored before this call, which reads both. SetRed comes last
    // because it shows the CanGet worked out here.
    SetOpenState(received);
    SetDay(Day);
    SetRed();
}

// Sets the picture and CanGet but not the red dot, so SetRed has to be called afterwards. A
// received reward is open and cannot be taken again.
void WellfareLoginUpItem::SetOpenState(const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetOpenState_List_Void__Delegate", this, received);
    if (Holds(received, RewardId)) {
        CanGet = false;
        SetOpenSp(true, Index + 1);
        return;
    }
    SetOpenSp(false, Index + 1);
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    // A slot for day 3 stays locked at LoginDay 2 and can be received from LoginDay 3 on. Without
    // role values nothing can be received.
    CanGet = role && role->LoginDay >= Day;
}

void WellfareLoginUpItem::SetOpenSp(bool open, int id) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetOpenSp_Boolean_Int32_Void__Delegate", this, open, id);
    if (TreasureSp) TreasureSp->SetSpriteName((open ? "open" : "close") + std::to_string(id));
    // The page's SetInfo reads this flag to pick the open or closed detail picture.
    Open = open;
}

void WellfareLoginUpItem::SetDay(int day) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetDay_Int32_Void__Delegate", this, day);
    if (DayLab) DayLab->SetText(DebugTrace::Printf(WText("Day"), std::to_string(day)));
}

void WellfareLoginUpItem::SetRed() {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetRed_Void__Delegate", this);
    if (Red) Red->SetActive(CanGet);
}

bool WellfareLoginUpItem::getRed() const {
    CORV_HOTFIX_HOOK(bool, "__WellfareLoginUpItem__getRed_Boolean__Delegate", this);
    // Reads the dot's actual active state and not CanGet, so it is right only after SetRed. A slot
    // without a dot object reports false.
    return Red && Red->activeSelf();
}

void WellfareLoginUpItem::SetGet(int id, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetGet_Int32_List_Void__Delegate", this, id, received);
    (void)id;
    // The state is worked out again from the list, so the list must already contain the new id.
    // Otherwise the slot would stay closed and receivable.
    SetOpenState(received);
}

void WellfareLoginUpItem::OnTogValueChannge() {
    CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__OnTogValueChannge_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle that is being switched off can raise the callback too. Only one that is now on, and
    // in this page's group, may load its slot.
    if (!tog || tog->group != kToggleGroup || !tog->value()) return;
    if (WellfareLogin* page = Father.get()) {
        // Set here because the page's SetInfo does not touch RewardId, and the receive button
        // sends whatever this field holds.
        page->RewardId = RewardId;
        page->SetInfo(*this);
    }
    welfarepage::ClickSound();
}

std::vector<WellfarePage::PageTexture> WellfareLogin::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareLogin__PageTextures_List__Delegate", this);
    return {{Character, "denglu", true}, {DayTextur, "loginday", true}, {Tex, "loginbg", false}, {Tex2, "loginbg2", false}};
}

void WellfareLogin::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__OpenStep_Void__Delegate", this);
    // Marks the coming answer as meant for this page; the level-gift page sends the same request
    // with OpenType 1.
    if (AwardData* award = AwardData::Get()) award->OpenType = 2;
    CServicesWelfareHall::SendGetLoginRewardInfo();
}

void WellfareLogin::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__InitGameObject_Void__Delegate", this);
    if (GetBtn) {
        _btnCollider = GetBtn->gameObject()->GetComponent<engine::BoxCollider>();
        if (GetBtn->transform()->childCount() > 0) _getLab = GetBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
    }
    // The list has a fixed length, with empty references where the grid has no matching child.
    // That is why the loops over it test each slot.
    _upItems.assign(kSlots, {});
    if (UpGrid)
        for (int i = 0; i < UpGrid->transform()->childCount() && i < kSlots; ++i) {
            engine::Ref<WellfareLoginUpItem> slot = UpGrid->transform()->GetChild(i)->gameObject()->GetComponent<WellfareLoginUpItem>();
            _upItems[size_t(i)] = slot;
            if (!slot) continue;
            // Init uses the index for colour and background, so it has to be set first.
            slot->SetIndex(i);
            slot->Init();
        }
    if (DownGrid) _showItems = DownGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void WellfareLogin::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__InitLanguage_Void__Delegate", this);
    if (_getLab) _getLab->SetText(WText("GetBtn"));
}

void WellfareLogin::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__InitUiEvents_Void__Delegate", this);
    if (GetBtn) EventDelegate::Set(GetBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickGetAwd"));
}

// Pairs slots with configs by position. A null list clears and hides all slots.
void WellfareLogin::SetConfig(const std::vector<SignAwardConfig>* configs, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__SetConfig_List_List_Void__Delegate", this, configs, received);
    for (size_t i = 0; i < _upItems.size(); ++i) {
        const engine::Ref<WellfareLoginUpItem>& slot = _upItems[i];
        if (!slot) continue;
        const bool shown = configs && i < configs->size();
        slot->gameObject()->SetActive(shown);
        if (shown) {
            slot->SetInfo((*configs)[i], received);
            continue;
        }
        // A slot beyond a shorter list keeps nothing of an earlier fill: no reward, no red dot to
        // be selected by, nothing a receive reply could match, no selection.
        if (slot->Tog) slot->Tog->Set(false, false);
        slot->hasConfig = false;
        slot->Config = SignAwardConfig{};
        slot->RewardId = slot->Day = 0;
        slot->CanGet = slot->Open = false;
        slot->SetRed();
    }
    // Selection waits until every slot is updated, because it looks through their red dots.
    CheckLoginDay();
}

// Selects the first slot with a red dot, or slot 0 if there is none. If slots 0 and 1 are received
// and 2 and 3 are receivable, slot 2 is chosen.
void WellfareLogin::CheckLoginDay() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__CheckLoginDay_Void__Delegate", this);
    for (const engine::Ref<WellfareLoginUpItem>& slot : _upItems)
        if (slot && slot->getRed()) {
            if (slot->Tog) slot->Tog->Set(true, true);
            return;
        }
    if (!_upItems.empty() && _upItems[0] && _upItems[0]->Tog) _upItems[0]->Tog->Set(true, true);
}

// Draws the details of one slot. A slot without a config leaves the area as it was.
void WellfareLogin::SetInfo(WellfareLoginUpItem& slot) {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__SetInfo_WellfareLoginUpItem_Void__Delegate", this, &slot);
    if (!slot.hasConfig) return;
    const std::vector<BagItemPtr>& items = slot.Config.items;
    for (size_t i = 0; i < _showItems.size(); ++i) {
        const bool shown = i < items.size() && items[i];
        _showItems[i]->gameObject()->SetActive(shown);
        if (shown) _showItems[i]->SetValue(GuiBagItem::Value(items[i]), false);
    }
    const int day = slot.Day;
    if (DetailTexture) {
        // Day 0 uses the picture numbered 7; other days use their own number. The slot's small
        // picture is numbered by its position instead.
        DetailTexture->SetSpriteName(std::string(slot.Open ? "open" : "close") + (day == 0 ? "7" : std::to_string(day)));
        DetailTexture->MakePixelPerfect();
    }
    const std::string digits = std::to_string(day);
    // The layout covers one or two digits. Day 7 hides DaySp2 and shows "7" at the single
    // position; day 12 moves DaySp1 to the double position with "1" and shows "2" in DaySp2.
    if (DaySp2) DaySp2->gameObject()->SetActive(day > 9);
    if (DaySp1) {
        DaySp1->transform()->SetLocalPosition(day > 9 ? WellfareConst::DOUBLE_DAY_POS : WellfareConst::SIMPLE_DAY_POS);
        DaySp1->SetSpriteName(day > 9 ? digits.substr(0, 1) : digits);
    }
    if (DaySp2 && day > 9) DaySp2->SetSpriteName(digits.substr(1, 1));
    SetAwdSate(slot.CanGet);
}

void WellfareLogin::SetAwdSate(bool can) {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__SetAwdSate_Boolean_Void__Delegate", this, can);
    // The collider is switched together with the look, so a greyed button takes no clicks.
    if (_btnCollider) _btnCollider->SetEnabled(can);
    if (GetBtn) GetBtn->SetState(can ? UIButtonColor::State::Normal : UIButtonColor::State::Disabled, true);
}

void WellfareLogin::OnClickGetAwd() {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__OnClickGetAwd_Void__Delegate", this);
    // Without a selected reward the click only plays its sound.
    if (RewardId > 0) {
        if (AwardData* award = AwardData::Get()) award->SendLevelAndLoginAwdId = RewardId;
        CServicesWelfareHall::SendReceiveLoginReward(RewardId);
    }
    welfarepage::ClickSound();
}

// Applies a receive result and moves on. If days 3 and 4 were receivable and day 3 is now
// received, its dot goes out and the slot of day 4 is selected.
void WellfareLogin::SetGetRes(int32_t id, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLogin__SetGetRes_Int32_List_Void__Delegate", this, id, received);
    for (const engine::Ref<WellfareLoginUpItem>& slot : _upItems) {
        if (!slot) continue;
        if (slot->RewardId == id) {
            slot->SetGet(id, received);
            SetInfo(*slot);
        }
        // SetGet does not update the dot, so it is refreshed here, before CheckLoginDay reads it.
        // The other slots show the CanGet from their last update.
        slot->SetRed();
    }
    CheckLoginDay();
}
