/*
 * Fills and controls the window describing one daily activity. Show looks the id up in the daily
 * activity table, keeps the row in Config, and UpdateData turns that row into texts, rewards,
 * button layout and background. The two action buttons read the same Config later, follow its shop
 * or activity link and close the window. Fixed captions and the mask's click are set once in
 * Awake, apart from the data that changes with each activity.
 */
#include "features/activity/ToolActivityTip.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

// The click methods are registered by name beside the fields, and nothing in this class attaches
// them to a button in code. Renaming one means keeping its string in step with whatever refers to
// it.
CORV_TYPE(ToolActivityTip, engine::Behaviour, Field("Title", &ToolActivityTip::Title),
          Field("Title2", &ToolActivityTip::Title2), Field("Des", &ToolActivityTip::Des),
          Field("Condi", &ToolActivityTip::Condi), Field("TipPanel", &ToolActivityTip::TipPanel),
          Field("TipMask", &ToolActivityTip::TipMask), Field("TipLab", &ToolActivityTip::TipLab),
          Field("tempBagitem", &ToolActivityTip::tempBagitem), Field("RwdGrid", &ToolActivityTip::RwdGrid),
          Field("RwdLab", &ToolActivityTip::RwdLab), Field("Btn1Lab", &ToolActivityTip::Btn1Lab),
          Field("Btn2Lab", &ToolActivityTip::Btn2Lab), Field("Bg", &ToolActivityTip::Bg),
          Method("OnClickClose", &ToolActivityTip::OnClickClose), Method("OnClickBtn1", &ToolActivityTip::OnClickBtn1),
          Method("OnClickBtn2", &ToolActivityTip::OnClickBtn2));

namespace activitytip {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Skipping an unset label lets UpdateData fill the rest of the window when one reference is
// missing.
void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}

std::string HourMinute(int h, int m) {
    // Pads 0 to 9 only: 9 and 5 give "09:05", while 21 and 30 stay "21:30". Values are not checked
    // against the clock, so 24 is printed as it is.
    const auto two = [](int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    return two(h) + ":" + two(m);
}

void Follow(int linkId) {
    // With no link function set nothing opens, but the click handlers still close the window
    // afterwards.
    if (PadHost::Linkfun) PadHost::Linkfun(linkId, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// The buttons are known only through their labels, so the label's parent is what gets hidden or
// moved. The result is null if the label is unset or has no parent, and callers test for that.
engine::Ref<engine::GameObject> ParentOf(const engine::Ref<UILabel>& l) {
    engine::Ref<engine::Transform> p = l ? l->transform()->parent() : engine::Ref<engine::Transform>();
    return p ? p->gameObject() : engine::Ref<engine::GameObject>();
}

}  // namespace activitytip

namespace at = activitytip;

void ToolActivityTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__Awake_Void__Delegate", this);
    // The callback captures this copy of the reference and not the window object itself; it tests
    // the reference again at each click.
    engine::Ref<engine::GameObject> panel = TipPanel;
    if (TipMask)
        UIEventListener::Get(TipMask)->onClick = [panel](engine::Ref<engine::GameObject>) {
            if (panel) panel->SetActive(false);
        };
    at::SetText(RwdLab, at::Text("activity", "rwd"));
    at::SetText(Btn1Lab, at::Text("activity", "shop"));
    at::SetText(Btn2Lab, at::Text("activity", "team"));
}

void ToolActivityTip::Show(bool isshow, int actid) {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__Show_Boolean_Int32_Void__Delegate", this, isshow, actid);
    if (auto go = gameObject()) go->SetActive(isshow);
    // Hiding stops here and never reads actid, which is why the click handlers can pass 0. Config
    // stays set after the window closes.
    if (!isshow) return;
    const auto* table = LoadConfigManager::DailyActivityContainer;
    // An id the table lacks keeps what the window showed last.
    if (const T_base_daily_activity* row = table ? table->dict.Get(int32_t(actid)) : nullptr) {
        Config = row;
        UpdateData();
    }
}

void ToolActivityTip::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__UpdateData_Void__Delegate", this);
    if (!Config) return;
    const std::string id = std::to_string(Config->ACTIVITY_ID);
    at::SetText(Title, at::Text("ActivityName", id));
    at::SetText(Title2, at::Text("ActivityName", id));
    at::SetText(Des, at::Text("ActivityDes", id));
    at::SetText(TipLab, at::Text("ActivityTip", id));
    if (RwdGrid) UtilityTools::AddRewardToGrid(tempBagitem, Config->REWARD_INFO, RwdGrid, false, false, "", false);
    // SHOP_ID 0 means no shop: button 1 is hidden and button 2 moves to x 0. Any other id shows
    // button 1 and puts button 2 at x 150. Both cases are set explicitly because the window is
    // reused for other activities.
    const bool shop = Config->SHOP_ID != 0;
    if (engine::Ref<engine::GameObject> b1 = at::ParentOf(Btn1Lab)) b1->SetActive(shop);
    if (engine::Ref<engine::GameObject> b2 = at::ParentOf(Btn2Lab))
        b2->transformRef().SetLocalPosition(engine::Vector3(shop ? 150.0f : 0.0f, -225.0f, 0.0f));
    // Copied before the time text below is built, as that reads these members and not the row.
    START_HOUR = Config->START_HOUR;
    START_MIN = Config->START_MIN;
    END_HOUR = Config->END_HOUR;
    END_MIN = Config->END_MIN;
    const Pad_ActiveData* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
    // Without the activity data the count falls back to 0, so a row with TIMES 5 shows "0/5".
    const int done = data ? data->GetAwardStatus(Config->ACTIVITY_ID, false, false).value() : 0;
    // For example, 9:05 to 21:30 becomes "09:05 - 21:30", which fills the opening time text.
    const std::string time = common::StringFormat::Format(
        at::Text("activeitem", "opentime"), at::HourMinute(START_HOUR, START_MIN) + " - " + at::HourMinute(END_HOUR, END_MIN));
    // The argument order is part of the contract with the language text: level, opening time, team
    // type, then done out of allowed. Swapping two here would put them in the wrong places of the
    // sentence.
    at::SetText(Condi, common::StringFormat::Format(
                           at::Text("activity", "des"), std::to_string(Config->LEVEL) + at::Text("common", "level"), time,
                           at::Text("activeitem", "teamtype_" + std::to_string(Config->TEAM)),
                           std::to_string(done) + "/" + std::to_string(Config->TIMES)));
    // A row without a background name loads nothing, so the texture already on Bg stays.
    if (!Config->BACKGROUND.empty() && Bg) DynamicUIManager::LoadTexture(Config->BACKGROUND, Bg, {}, false, {});
}

void ToolActivityTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__OnClickClose_Void__Delegate", this);
    Show(false, 0);
}

void ToolActivityTip::OnClickBtn1() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__OnClickBtn1_Void__Delegate", this);
    if (!Config) return;
    // The link is followed before the window hides. With no row loaded the method returns earlier,
    // and the window stays open.
    at::Follow(Config->SHOP_ID);
    Show(false, 0);
}

void ToolActivityTip::OnClickBtn2() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__OnClickBtn2_Void__Delegate", this);
    if (!Config) return;
    // Differs from the first button only in its target: the activity's own link in place of the
    // shop's.
    at::Follow(Config->ACTIVITY_LINK);
    Show(false, 0);
}
