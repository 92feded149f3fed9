/*
 * Fills one buff cell from a BuffState and then counts its remaining time down. UpdateBuff writes
 * icon, description, stack count and name, and sets isTimeBack when the buff has an end. From then
 * on Update calls UpdateTime, which rewrites the time label until the end passes and then hides
 * the cell. A tap hands the stored _desc and _endTime to the tooltip manager, so UpdateBuff has to
 * run first.
 */
#include "features/mainui/screen/template_main_buff.h"

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/controller/BuffState.h"

CORV_TYPE(template_main_buff, engine::Behaviour, engine::Field("bufficon", &template_main_buff::bufficon),
          engine::Field("isPvpBuff", &template_main_buff::isPvpBuff), engine::Field("buffName", &template_main_buff::buffName),
          engine::Field("leftTime", &template_main_buff::leftTime), engine::Field("buffDes", &template_main_buff::buffDes),
          engine::Field("buffSuperposite", &template_main_buff::buffSuperposite),
          engine::Method("OnClickBuff", &template_main_buff::OnClickBuff));

namespace {
// The PvP rows' descriptions take one (empty) argument.
std::string FormatEmpty(std::string text) {
    // Erasing shifts the rest left, so the search resumes at the same index: "+{0}%{0}" becomes
    // "+%{0}" and then "+%".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) text.erase(at, 3);
    return text;
}
}  // namespace

void template_main_buff::UpdateBuff(const BuffState& data) {
    CORV_HOTFIX_HOOK(void, "__template_main_buff__UpdateBuff_BuffState_Void__Delegate", this, &data);
    if (GUIManager* gui = GUIManager::Instance(); gui && bufficon)
        gui->LoadIconTexture(data.BuffIcon, bufficon, false, "AllIcon_Atlas2");
    else if (bufficon)
        bufficon->SetSpriteName(data.BuffIcon);
    _desc = common::GameTexts::Language("BuffDes", std::to_string(data.BuffId));
    if (isPvpBuff) _desc = FormatEmpty(_desc);
    if (buffSuperposite) {
        // A single stack hides the label; a stack of 3 shows "3".
        buffSuperposite->gameObject()->SetActive(data.Superposite > 1);
        if (data.Superposite > 1) buffSuperposite->SetText(std::to_string(data.Superposite));
    }
    _endTime = data.EndTime;
    isTimeBack = data.EndTime > 0;
    endTime = common::DateTime();
    // An end of 0 or less means no countdown. UpdateTime returns early for such a buff, so its
    // texts are written here; a timed buff gets them from UpdateTime.
    if (data.EndTime <= 0) {
        if (buffDes) buffDes->SetText(_desc);
        if (leftTime) leftTime->SetText("");
    } else {
        endTime = common::DateTime::LocalFromUtcMillis(data.EndTime);
    }
    if (buffName) {
        // typeid matches the exact class, so a class derived from BuffSkill would not count as
        // one. The icon test stands before the BuffItem test, so an item buff with the icon
        // buff_vip reads VIP.
        if (typeid(data) == typeid(BuffSkill))
            buffName->SetText(common::GameTexts::Language("skillbuffname", std::to_string(data.BuffId)));
        else if (data.BuffIcon == "buff_vip")
            buffName->SetText("VIP");
        else if (typeid(data) == typeid(BuffItem))
            buffName->SetText(common::GameTexts::Language("itembuffname", std::to_string(data.BuffId)));
    }
}

void template_main_buff::Update() {
    CORV_HOTFIX_HOOK(void, "__template_main_buff__Update_Void__Delegate", this);
    UpdateTime();
}

void template_main_buff::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__template_main_buff__UpdateTime_Void__Delegate", this);
    if (!isTimeBack) return;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    if (endTime.WallMillis() > now.WallMillis()) {
        // Whole seconds, rounded down: 61,500 ms left gives 61, and the last 999 ms count as 0
        // while the cell is still visible.
        const auto seconds = int32_t((endTime.WallMillis() - now.WallMillis()) / 1000);
        _tempTime.SetTime(seconds);
        if (leftTime) leftTime->SetText(_tempTime.ToFormatString(3, false, true));
        if (buffDes) buffDes->SetText(_desc);
        return;
    }
    isTimeBack = false;
    gameObject()->SetActive(false);
}

void template_main_buff::OnClickBuff() {
    CORV_HOTFIX_HOOK(void, "__template_main_buff__OnClickBuff_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    if (isPvpBuff)
        tips->ShowPvpBuffPad(true, FormatEmpty(_desc), _endTime);
    else
        tips->ShowBuffPad(true, _desc, _endTime);
}
