/*
 * Shows the reward for the player's level, the cost item with its stock and the watering count,
 * and handles the buttons for fetching water and watering. Start writes the captions and both
 * numbers; each enable picks the reward and reads the stock again, and two messages refresh one
 * number each. The numbers are read from the shared role and the bag service at the time of
 * drawing, and the panel itself keeps just the list of reward rows. The buttons change no number
 * themselves.
 */
#include "features/welfare/panels/Pad_Trees.h"

#include <memory>
#include <optional>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/NumberFormat.h"
#include "common/RewardCell.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_map.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(Pad_Trees, PadBase, Field("item_1_name", &Pad_Trees::item_1_name), Field("item_1_Num", &Pad_Trees::item_1_Num),
          Field("times", &Pad_Trees::times), Field("item_1", &Pad_Trees::item_1), Field("bg", &Pad_Trees::bg),
          Field("desc", &Pad_Trees::desc), Field("awardTitle", &Pad_Trees::awardTitle),
          Field("btn_get_text", &Pad_Trees::btn_get_text), Field("btn_water_text", &Pad_Trees::btn_water_text),
          Field("itemsParent", &Pad_Trees::itemsParent), Field("templatebagitem", &Pad_Trees::templatebagitem),
          Method("OnClickGetWater", &Pad_Trees::OnClickGetWater), Method("OnClickWatering", &Pad_Trees::OnClickWatering),
          Method("OnClickClose", &Pad_Trees::OnClickClose));

namespace {

// The hope tree's messages.
constexpr uint16_t kHandleJiaoHuaTimes = 40061;
constexpr uint16_t kUpdataBag = 40063;
// The common constant naming the item watering spends.
constexpr int32_t kWaterItemConstant = 1604;

std::string TreeText(const char* key) { return welfarepage::Text("HopeTree", key); }
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void Pad_Trees::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // The message is used as a signal and its content is not read. The bag or the role must
    // therefore already hold the new value when the message arrives, or the old number is drawn
    // again.
    if (msg.msgId == kUpdataBag) UpdateItemNum();
    else if (msg.msgId == kHandleJiaoHuaTimes) UpdateJiaoHuaTimes();
}

void Pad_Trees::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
}

void Pad_Trees::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__Start_Void__Delegate", this);
    Init();
}

void Pad_Trees::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The range is looked up by name; if none is found, nothing is registered here and the two
    // refresh messages are not subscribed to.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadTreesEvents")) RegistMsgId(*r);
    // Chosen again on each enable, so a level gained while the panel was closed shows at the next
    // opening.
    UpdateReword();
    UpdateItemNum();
}

void Pad_Trees::Init() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__Init_Void__Delegate", this);
    SetText(btn_get_text, TreeText("buttonname_2"));
    SetText(btn_water_text, TreeText("buttonname_4"));
    SetText(desc, TreeText("tips"));
    SetText(item_1_name, "消耗道具");
    SetText(awardTitle, "奖励道具");
    UpdateItemNum();
    UpdateJiaoHuaTimes();
}

void Pad_Trees::UpdateReword() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__UpdateReword_Void__Delegate", this);
    // The flag, not the size of the list, marks the scan as done, so a table without matching rows
    // is not walked again at every opening. The list holds pointers into the table, whose rows
    // must stay in place as long as the panel uses them.
    if (!rewardsCollected) {
        rewardsCollected = true;
        if (const auto* rows = LoadConfigManager::CommonRewardContainer)
            for (const T_base_common_reward& row : rows->list)
                if (row.REWARD_TYPE == kRewardType) rewards.push_back(&row);
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level_()) : 0;
    const T_base_common_reward* found = nullptr;
    // The last row that fits wins, so the table has to list the rewards by rising REQUIREMENT.
    // With requirements 1, 30 and 60, level 45 ends on the row for 30. If no row fits, the grid is
    // left as it is.
    for (const T_base_common_reward* row : rewards)
        if (int64_t(row->REQUIREMENT) <= level) found = row;
    if (found) Setreward(*found);
}

void Pad_Trees::Setreward(const T_base_common_reward& reward) {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__Setreward_T_base_common_reward_Void__Delegate", this, reward);
    if (!itemsParent) return;
    // A missing template is passed on as an empty reference; the reward text is still handed over.
    UtilityTools::AddRewardToGrid(templatebagitem ? templatebagitem->gameObject() : engine::Ref<engine::GameObject>{},
                                  reward.REWARD, itemsParent, true, false, "", false);
}

void Pad_Trees::UpdateItemNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__UpdateItemNum_Void__Delegate", this);
    const int32_t itemId = LoadConfigManager::GetCommonConstant(kWaterItemConstant);
    if (item_1) item_1->SetValue(itemId, BagItemType::Generic, 0, false);
    // The bag counter is a callable that may be unset. Without it, or with an item id of 0, the
    // stock is shown as 0.
    const auto& count = RewardCell::services().bagCount;
    SetText(item_1_Num, std::to_string(count && itemId ? count(itemId) : 0));
}

void Pad_Trees::UpdateJiaoHuaTimes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__UpdateJiaoHuaTimes_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the caption is followed by 0.
    SetText(times, TreeText("times") + std::to_string(role ? role->jiaohuaTimes : 0));
}

void Pad_Trees::OnClickGetWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__OnClickGetWater_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Without a tip manager there is no confirmation, and so no walk either. The two callbacks
    // below are static and hold no panel, so the answer does not depend on the panel still
    // existing.
    if (!tips) return;
    // The dialog closes itself on either button.
    tips->ShowDialogTip(TreeText("tips_2"), TreeText("buttonname_5"), TreeText("buttonname_6"), &Pad_Trees::ActionGetWater,
                        &Pad_Trees::CancelGetWater, 0.0f, 0, false);
}

void Pad_Trees::CancelGetWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__CancelGetWater_Void__Delegate", nullptr);
}

// Uses the first map in table order whose QUSHUI_AREA is not empty. The text lists points split by
// semicolons, with x and y split by a comma: "10,20;30,40" gives two points, and index 1 leads to
// x 30, y 40.
void Pad_Trees::ActionGetWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__ActionGetWater_Void__Delegate", nullptr);
    const auto* maps = LoadConfigManager::MapContainer;
    if (!maps) return;
    for (const T_base_map& row : maps->list) {
        if (row.QUSHUI_AREA.empty()) continue;
        const std::vector<std::string> points = config::SplitKeep(row.QUSHUI_AREA, ';');
        if (points.empty()) return;
        // The index must stay below the number of points, which relies on Range leaving out its
        // upper bound.
        const std::vector<std::string> xy = config::SplitKeep(points[size_t(engine::Random::Range(0, int(points.size())))], ',');
        // Fewer than two parts count as a failed parse, so a malformed point is logged and ends
        // the search instead of sending the player to a made-up position. Parts after the second
        // are ignored.
        const std::optional<int32_t> x = xy.size() < 2 ? std::nullopt : common::NumberFormat::ParseInt32(xy[0]);
        const std::optional<int32_t> y = xy.size() < 2 ? std::nullopt : common::NumberFormat::ParseInt32(xy[1]);
        if (!x || !y) {
            engine::LogErrorF("Pad_Trees: map {} has a water place that is not two numbers", row.MAP_ID);
            return;
        }
        // The act is handed over as a unique_ptr, so doAct owns it from here; without a major AI
        // no walk starts.
        if (AImgr* ai = AImgr::MajorAI())
            ai->doAct(std::make_unique<AIActCrossMapMove>(0, row.MAP_ID, *x, *y, 0, 0, "", nullptr));
        // The search ends at this map even when no walk was started; later maps are not tried.
        return;
    }
}

void Pad_Trees::OnClickWatering() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__OnClickWatering_Void__Delegate", this);
    // The stock is not checked before sending. The shown count changes when the message with the
    // watering times arrives.
    CservicesDailyActivity::SendJiaoHua();
}

void Pad_Trees::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Trees__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
