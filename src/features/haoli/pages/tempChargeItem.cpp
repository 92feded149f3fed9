/*
 * Fills a reward tier from one of two config tables and decides whether it can be claimed. Each
 * SetInfo overload first stores its row and type, then calls SetState, which asks Received and
 * compares the player's progress with the target before SetButton sets the look and State. Kinds 1
 * and 4 work from Config, kinds 2 and 3 from CommonReward. A click trusts the button's grey look
 * and sends the request that belongs to the kind. State and Index then serve SortChargeFun when
 * the tiers are ordered.
 */
#include "features/haoli/pages/tempChargeItem.h"

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_pay_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(tempChargeItem, engine::Behaviour, Field("Title", &tempChargeItem::Title), Field("Grid", &tempChargeItem::Grid),
          Field("tempBagitem", &tempChargeItem::tempBagitem), Field("HaveReceive", &tempChargeItem::HaveReceive),
          Field("FunBtn", &tempChargeItem::FunBtn), Field("Pro", &tempChargeItem::Pro),
          Field("BtnLab", &tempChargeItem::BtnLab), Method("OnClickFunBtn", &tempChargeItem::OnClickFunBtn));

namespace {

// Kind -> title key.
constexpr const char* kTitles[] = {"", "chargetitle", "lastchargetitle", "totalchargetitle", "costtitle"};
// Key of the common constant whose integer list names the item ids that SetBagItemEffect lights
// up.
constexpr int32_t kEffectItemsKey = 119;

// Takes the second part of the tier's split requirement, so parts "3" and "100" give "100". The
// pointer leads into the config container and is not owned by the caller. A missing row or fewer
// than two parts logs a warning and gives null, which callers must test.
const std::string* RequiredAmount(int32_t rewardId) {
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const std::vector<std::string>* req = rewards ? rewards->reqdict.Find(rewardId) : nullptr;
    if (!req || req->size() < 2) {
        engine::LogWarningF("tempChargeItem: tier {} has no amount in its requirement", rewardId);
        return nullptr;
    }
    return &(*req)[1];
}

}  // namespace

void tempChargeItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__Awake_Void__Delegate", this);
    SetLabel(BtnLab, HaoliText("Receive"));
    engine::Ref<tempChargeItem> self(this);
    OnClick(FunBtn, self, [](tempChargeItem& r) { r.OnClickFunBtn(); });
}

// Only kinds 1 and 4 have an amount here; kinds 2 and 3 compare their progress in SetState.
// Without a role the result is 0, so a tier with a positive target stays below it.
int32_t tempChargeItem::PayAmount() const {
    CORV_HOTFIX_HOOK(int32_t, "__tempChargeItem__PayAmount_Int32__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return 0;
    if (_type == 1) return role->ActivityPayDiamond;
    if (_type == 4) return role->totalCostDiamond;
    return 0;
}

bool tempChargeItem::Received() const {
    CORV_HOTFIX_HOOK(bool, "__tempChargeItem__Received_Boolean__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return false;
    switch (_type) {
        case 1:
        case 4: {
            // Only the stored value 2 counts as received; a tier with no entry or any other value
            // goes on to the target check in SetState.
            const int32_t* state = Config ? data->ChargeStateData.Find(Config->ID) : nullptr;
            return state && *state == 2;
        }
        // Kinds 2 and 3 look the claim up by reward id in two separate records of the hub's data,
        // so the same id can be received in one and open in the other.
        case 2: return CommonReward && data->HaveReceiveLastCharge(CommonReward->REWARD_ID);
        case 3: return CommonReward && data->HaveReceiveDayReward(CommonReward->REWARD_ID);
        default: return false;
    }
}

void tempChargeItem::SetInfo(const T_base_pay_reward& data, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__SetInfo_T_base_pay_reward_Int32_Void__Delegate", this, &data, type);
    Index = data.PAY_NUM;
    _type = type;
    // The row is kept by address, so it must outlive this item's use of it. Config and _type have
    // to be set before SetState, which reads both.
    Config = &data;
    SetState();
    const int32_t amount = type == 1 || type == 4 ? PayAmount() : 0;
    if (type == 1 || type == 4)
        SetLabel(Title, common::StringFormat::Format(HaoliText(kTitles[type]), data.PAY_NUM));
    SetLabel(Pro, "(" + UIUtility::FormatNum(amount, 2) + "/" + UIUtility::FormatNum(data.PAY_NUM, 2) + ")");
    // The style changes at the same point as the button: with a target of 500, 499 gives "a6" and
    // 500 gives "a10", just as SetState accepts an equal amount.
    Style(Pro, amount < data.PAY_NUM ? "a6" : "a10");
    const T_base_common_reward* reward = nullptr;
    if (const auto* rewards = LoadConfigManager::CommonRewardContainer)
        reward = rewards->GetReward(ExtensionMethods::ToInt(data.REWARD_ID));
    // State, title and progress are already set at this point, so a missing reward row affects
    // only the cells.
    if (!reward) {
        engine::LogWarningF("tempChargeItem: tier {} names the missing reward {}", data.ID, data.REWARD_ID);
        FillRewardCells(tempBagitem, Grid, ItemList, "");
        return;
    }
    FillRewardCells(tempBagitem, Grid, ItemList, reward->REWARD);
}

void tempChargeItem::SetInfo(const T_base_common_reward& data, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__SetInfo_T_base_common_reward_Int32_Void__Delegate", this, &data, type);
    _type = type;
    // The row is held by address and must stay alive while the item uses it, as a later click
    // takes REWARD_ID from it. SetState depends on this pointer and on _type, so it follows both.
    CommonReward = &data;
    SetState();
    const Pad_HaoliData* hub = Data();
    const RoleInfo* role = Role();
    if (type == 2) {
        // The title takes the needed days first and the days reached second; without the hub's
        // data the second is 0.
        SetLabel(Title, common::StringFormat::Format(HaoliText(kTitles[2]), data.REQUIREMENT, hub ? hub->LastChargeDay : 0));
        Index = data.REQUIREMENT;
        SetLabel(Pro, "");
    } else if (type == 3) {
        const std::string* required = RequiredAmount(data.REWARD_ID);
        // A tier without a readable amount shows 0 as its target and sorts with Index 0, while
        // SetState keeps its button grey because the requirement is null.
        const std::string need = required ? *required : "0";
        const int32_t today = role ? role->TodayPayDiamond : 0;
        SetLabel(Title, common::StringFormat::Format(HaoliText(kTitles[3]), need));
        Index = ExtensionMethods::ToInt(need);
        SetLabel(Pro, "(" + std::to_string(today) + "/" + need + ")");
        Style(Pro, today < Index ? "a6" : "a10");
    }
    if (tempBagitem && Grid)
        UtilityTools::AddRewardToGrid(tempBagitem->gameObject(), data.REWARD, Grid, true, false, "", false);
    if (type != 3) return;
    // The id list is fetched once and kept; while it is empty, each fill of a kind-3 tier asks for
    // it again.
    if (_effectItem.empty()) _effectItem = config::GeneralValues::GetCommonConstantExtIntList(kEffectItemsKey);
    // Runs after the grid is filled, because the effect is chosen from the items the cells hold.
    if (Grid) SetBagItemEffect(Grid->transform());
}

void tempChargeItem::SetBagItemEffect(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__SetBagItemEffect_Transform_Void__Delegate", this, parent);
    if (!parent) return;
    for (engine::Transform* child : parent->children()) {
        // Inactive children are skipped, as are children without a GuiBagItem component.
        if (!child || !child->gameObject()->activeSelf()) continue;
        engine::Ref<GuiBagItem> cell = child->gameObject()->GetComponent<GuiBagItem>();
        if (!cell) continue;
        cell->SetEffect("", "", 0);
        const BagItemPtr& item = cell->bagItem();
        bool lit = false;
        // A cell is lit when its item id is in the list: with ids 5 and 9, item 9 is lit and item
        // 7 is not. A cell without an item matches nothing.
        for (int32_t id : _effectItem) lit = lit || (item && item->ItemId == id);
        if (lit) cell->SetEffect("0000", "", 0);
    }
}

// The grey look is more than decoration: OnClickFunBtn tests it to refuse a claim, so look and
// State must change together here.
void tempChargeItem::SetButton(bool reached) {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__SetButton_Boolean_Void__Delegate", this, reached);
    Show(FunBtn, true);
    Show(HaveReceive, false);
    if (reached) {
        ExtensionMethods::SetDefault(FunBtn);
        Style(BtnLab, "m7");
        State = kClaimable;
    } else {
        ExtensionMethods::SetGray(FunBtn);
        Style(BtnLab, "grey");
        State = kBelowTarget;
    }
}

void tempChargeItem::SetState() {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__SetState_Void__Delegate", this);
    // A type outside 1 to 4 leaves the buttons and State as they were.
    if (_type < 1 || _type > 4) return;
    // Receipt is tested before progress, since a claimed tier usually still meets its target and
    // would otherwise offer its button again.
    if (Received()) {
        Show(FunBtn, false);
        Show(HaveReceive, true);
        State = kReceived;
        return;
    }
    switch (_type) {
        case 1:
        case 4: SetButton(Config && PayAmount() >= Config->PAY_NUM); break;
        case 2: {
            const Pad_HaoliData* hub = Data();
            // Reaching the day count is enough: LastChargeDay 3 meets a REQUIREMENT of 3. Missing
            // data counts as not reached.
            SetButton(CommonReward && hub && hub->LastChargeDay >= CommonReward->REQUIREMENT);
            break;
        }
        case 3: {
            const std::string* required = CommonReward ? RequiredAmount(CommonReward->REWARD_ID) : nullptr;
            const RoleInfo* role = Role();
            // A missing requirement or role gives a grey button, so an unreadable tier can't be
            // claimed.
            SetButton(required && role && role->TodayPayDiamond >= ExtensionMethods::ToInt(*required));
            break;
        }
        default: break;
    }
}

void tempChargeItem::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__tempChargeItem__OnClickFunBtn_Void__Delegate", this);
    // A grey button still receives clicks and answers with a tip instead of a request.
    if (ExtensionMethods::isGray(FunBtn)) {
        TipText(Text("common", "cantreceive"));
        return;
    }
    // Sending a claim changes neither State nor the button; they move on only when SetState or
    // SetInfo runs again with newer data.
    switch (_type) {
        case 1:
        case 4:
            if (Config) CServicesHaoli::SendGetLeiChongReward(Config->ID);
            break;
        case 2:
            if (CommonReward) CservicesRebateHall::SendReceiveSevenPayReward(CommonReward->REWARD_ID);
            break;
        case 3:
            if (CommonReward) CservicesRebateHall::SendDayReceiveCommonReward(CommonReward->REWARD_ID, 1);
            break;
        default: break;
    }
}

// The result is three-way, so a sort that wants a bool must test for less than 0. A claimable tier
// with Index 500 comes before an unreached one with Index 50, two unreached tiers with 50 and 100
// keep that order, and received tiers come last.
int tempChargeItem::SortChargeFun(const tempChargeItem& a, const tempChargeItem& b) {
    CORV_HOTFIX_HOOK(int, "__tempChargeItem__SortChargeFun_Object_Object_Int32__Delegate", nullptr, &a, &b);
    if (a.State != b.State) return a.State > b.State ? -1 : 1;
    if (a.Index != b.Index) return a.Index < b.Index ? -1 : 1;
    return 0;
}
