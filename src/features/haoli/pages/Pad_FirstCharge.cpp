/*
 * Drives the panel that shows the first-recharge gift and its single button. Each opening through
 * ShowPad reads the gift's rewards from the common reward table, puts them into the cells in order
 * and then sets the button. An UpdateData message later refreshes the button alone. The button's
 * label doubles as its state: UpdateBtn writes it from RoleInfo, and OnClickFunBtn reads it back
 * to choose between claiming and charging.
 */
#include "features/haoli/pages/Pad_FirstCharge.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesVip.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Pad_FirstCharge, PadBase, Field("Bg", &Pad_FirstCharge::Bg), Field("Rewards", &Pad_FirstCharge::Rewards),
          Field("SpecialName", &Pad_FirstCharge::SpecialName), Field("FunBtnLab", &Pad_FirstCharge::FunBtnLab),
          Field("PriceLab", &Pad_FirstCharge::PriceLab), Field("PriceValueLab", &Pad_FirstCharge::PriceValueLab),
          Method("OnClickFunBtn", &Pad_FirstCharge::OnClickFunBtn),
          Method("OnClickCloseBtn", &Pad_FirstCharge::OnClickCloseBtn));

namespace firstchargepanel {
std::string FirstText(std::string_view key) { return Text("firstcharge", key); }
}  // namespace firstchargepanel

void Pad_FirstCharge::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_firstcharge";
}

void Pad_FirstCharge::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFirstChargeEvents>();
    PlatformSdkManager::SDKEventPoint("custom_recharge_check", "check_recharge", "1");
}

// The rewards are filled in after the base call and only on opening; closing leaves the cells as
// they are.
void Pad_FirstCharge::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (isShow) InitFirstData();
}

void Pad_FirstCharge::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__InitLanguage_Void__Delegate", this);
    SetLabel(PriceLab, firstchargepanel::FirstText("PriceLab"));
    SetLabel(PriceValueLab, firstchargepanel::FirstText("PriceValueLab"));
}

void Pad_FirstCharge::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__OnClickCloseBtn_Void__Delegate", this);
    ShowPad(false);
}

void Pad_FirstCharge::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId == uint16_t(PadFirstChargeEvents::UpdateData)) UpdateBtn();
}

void Pad_FirstCharge::InitFirstData() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__InitFirstData_Void__Delegate", this);
    const auto* table = LoadConfigManager::CommonRewardContainer;
    // The table's keyed row (the last of a repeated id), as the server reads it.
    const T_base_common_reward* row = table ? table->dict.Get(std::to_string(kGiftReward)) : nullptr;
    if (!row) engine::LogErrorF("Pad_FirstCharge: no common reward {}, the gift shows empty", kGiftReward);
    const std::vector<std::string> entries = row ? config::SplitKeep(row->REWARD, ';') : std::vector<std::string>{};
    // Walks the cells, not the entries: with 4 cells and 3 entries the last cell is hidden, and
    // with 5 entries the fifth is not shown. Without a table row there are no entries, so every
    // cell is hidden.
    for (size_t k = 0; k < Rewards.size(); ++k) {
        const engine::Ref<GuiBagItem>& cell = Rewards[k];
        if (!cell) continue;
        if (k >= entries.size()) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        // A cell hidden by an earlier call has to be switched on again.
        cell->gameObject()->SetActive(true);
        const std::vector<std::string> parts = config::SplitKeep(entries[k], ',');
        // A short record is a config fault: the cell shows nothing rather than a wrong item.
        BagItemPtr item = parts.size() >= 3 && UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(parts, false) : nullptr;
        if (!item) {
            engine::LogWarningF("Pad_FirstCharge: reward entry '{}' gives no item", entries[k]);
            continue;
        }
        cell->SetSpecialNum(std::to_string(item->Num), false, false, false);
        // Only the first entry names the gift; when it gives no item, the loop has already moved
        // on and SpecialName keeps its text.
        if (k == 0) SetLabel(SpecialName, item->ItemConfig ? item->ItemConfig->NAME : std::string());
        cell->SetValue(GuiBagItem::Value(item), false);
    }
    UpdateBtn();
}

// The received test must come first, because a role that has received the gift has normally also
// paid and would otherwise be offered it again. A total of 0 gives the charge text, 60 gives the
// receive text, and a missing role is treated as one that has not paid.
void Pad_FirstCharge::UpdateBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__UpdateBtn_Void__Delegate", this);
    const RoleInfo* role = Role();
    const char* key = "receive";
    if (role && role->HaveReceiveChargeReward()) key = "havecharge";
    else if (!role || role->totalPayDiamond < 1) key = "charge";
    SetLabel(FunBtnLab, firstchargepanel::FirstText(key));
}

// Any text but the receive one leads to the recharge link, even when the gift was already
// received. The receive text must therefore differ from the other two in each language.
void Pad_FirstCharge::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstCharge__OnClickFunBtn_Void__Delegate", this);
    // The button acts on what it reads.
    if (FunBtnLab && FunBtnLab->text() == firstchargepanel::FirstText("receive")) CServicesVip::SendReceiveFirstPay();
    else Link(kRechargeLink);
}
