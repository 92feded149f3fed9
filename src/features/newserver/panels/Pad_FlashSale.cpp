/*
 * Shows the goods of one running flash sale with a countdown. ShowPad picks the sale, copies its
 * entry into currAppData, then has SetActEndTime write the time left and SetItems fill the cells.
 * While the panel is open, FixedUpdate rewrites only the time and an update event refills only the
 * cells. Both work from the copy taken on showing, so a different sale is picked up at the next
 * ShowPad(true).
 */
#include "features/newserver/panels/Pad_FlashSale.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/PadFlashSaleEvents.h"
#include "features/role/RoleInfo.h"
#include "features/shop/panels/FlashSaleItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(Pad_FlashSale, PadBase, Field("time", &Pad_FlashSale::time), Field("tips", &Pad_FlashSale::tips),
          Field("grid", &Pad_FlashSale::grid), Field("items", &Pad_FlashSale::items),
          Field("closeBtn", &Pad_FlashSale::closeBtn));

namespace flashsalepanel {

// The flash-sale apps, in the order the panel looks for a running one.
constexpr int32_t kFlashSaleApps[] = {17, 18, 19, 20};

std::string SaleText(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

}  // namespace flashsalepanel

void Pad_FlashSale::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_FlashSale";
}

void Pad_FlashSale::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
}

void Pad_FlashSale::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (tips) tips->SetText(flashsalepanel::SaleText("FlashSale", "tips"));
}

void Pad_FlashSale::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    if (!closeBtn) return;
    Ref<Pad_FlashSale> self(this);
    UIEventListener::Get(closeBtn)->onClick = [self](Ref<engine::GameObject>) {
        if (self) self->OnClickClose();
    };
}

void Pad_FlashSale::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFlashSaleEvents>();
}

// Hiding stops after the base call and keeps currAppData. On showing, the copy has to be made
// first, because both SetActEndTime and SetItems read it.
void Pad_FlashSale::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (!isShow) return;
    const Com::Message::AppTimesMsg* running = CheckActiveData();
    currAppData = running ? std::optional<Com::Message::AppTimesMsg>(*running) : std::nullopt;
    SetActEndTime();
    SetItems();
    // The id passed is the first of the list, 17, whichever of the four apps is running.
    if (BackStageAppData* data = BackStageAppData::Get()) data->DailyFirstOpen(flashsalepanel::kFlashSaleApps[0]);
}

void Pad_FlashSale::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // A hidden panel ignores the update, since ShowPad refills the cells anyway.
    if (msg.msgId == uint16_t(PadFlashSaleEvents::UpdateFlashSaleState) && IsShow()) SetItems();
}

void Pad_FlashSale::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__FixedUpdate_Void__Delegate", this);
    if (!IsShow()) return;
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    // The overshoot is dropped: steps of 0.3 fire at 1.2 and start again from 0. The text stays
    // right because SetActEndTime works from the server clock.
    _t = 0;
    SetActEndTime();
}

// The list order is the priority: with 18 and 20 both present, 18 wins. The pointer leads into the
// registry, so a caller that keeps the entry must copy it.
const Com::Message::AppTimesMsg* Pad_FlashSale::CheckActiveData() const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__Pad_FlashSale__CheckActiveData_AppTimesMsg__Delegate", this);
    const BackStageAppData* data = BackStageAppData::Get();
    if (!data) return nullptr;
    for (int32_t app : flashsalepanel::kFlashSaleApps)
        if (const Com::Message::AppTimesMsg* entry = data->GetFestivalAct(app)) return entry;
    return nullptr;
}

void Pad_FlashSale::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__SetActEndTime_Void__Delegate", this);
    if (!time) return;
    const int32_t now = TimerManager::Main().GetServerSeconds();
    std::string text = flashsalepanel::SaleText("Festival", "ActiveTime");
    // An end equal to now still counts as running, with 0 seconds left. Testing for a past end
    // first keeps the unsigned cast below from turning a negative difference into a huge time.
    if (!currAppData || currAppData->end() < now) text += flashsalepanel::SaleText("RichmanTip", "ActiveEnd");
    else text += UIUtility::FormatTotalSeconds3(uint32_t(currAppData->end() - now));
    time->SetText(text);
}

void Pad_FlashSale::SetItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__SetItems_Void__Delegate", this);
    const BackStageAppData* data = BackStageAppData::Get();
    const std::vector<Com::Message::BuyItemMsg>* goods = nullptr;
    if (currAppData && data) {
        auto it = data->flashSaleInfoListByAppid.find(currAppData->appid());
        if (it != data->flashSaleInfoListByAppid.end()) goods = &it->second;
    }
    // The first cell is the template for the others, so without one nothing is generated and the
    // loop below only works on the cells at hand.
    if (goods && grid && !items.empty() && items.front()) {
        UIUtility::GeneratePrefab(int32_t(goods->size()), items.front()->gameObject(), grid->transform(), grid.get(),
                                  items.front()->gameObject()->activeSelf());
        // Inactive cells are collected too, because the loop below hides cells that a later refill
        // needs again.
        items = grid->gameObject()->GetComponentsInChildren<FlashSaleItem>(true);
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        const Com::Message::BuyItemMsg* good = goods && i < goods->size() ? &(*goods)[i] : nullptr;
        // A negative maxlevel shows the good at any level. With 50, a level 49 role does not see
        // it and a level 50 role does; without a role the level counts as 0.
        const bool shown = good && (good->maxlevel() < 0 || level >= good->maxlevel());
        // A good can only come from a list found through currAppData, so the copy is set here.
        if (shown) items[i]->SetInfo(*good, currAppData->appid());
        items[i]->gameObject()->SetActive(shown);
    }
    if (grid) grid->Reposition();
}

void Pad_FlashSale::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_FlashSale__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
