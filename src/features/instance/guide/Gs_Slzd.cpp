/*
 * Runs a once-a-second countdown for an activity map and ends the visit when the time runs out or
 * the player confirms leaving. Show works out the remaining seconds from the configured length and
 * the time held in the role's record, then starts the clock; Update takes off one second at a time
 * while isCounting is set. Both ways out meet in the static Leave.
 */
#include "features/instance/guide/Gs_Slzd.h"

#include <string>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesSlzd.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(Gs_Slzd, PageBase, Field("TimeLabel", &Gs_Slzd::TimeLabel), Field("OutBtn", &Gs_Slzd::OutBtn));

namespace {
constexpr int32_t kSlzdSecondsKey = 1500;
}

void Gs_Slzd::Leave() {
    CORV_HOTFIX_HOOK(void, "__Gs_Slzd__Leave_Void__Delegate", nullptr);
    // Without a main player there is nothing to stop, yet the quit request below is still sent.
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    CServicesSlzd::SendQuitSlzdAuction();
}

void Gs_Slzd::Start() {
    CORV_HOTFIX_HOOK(void, "__Gs_Slzd__Start_Void__Delegate", this);
    if (OutBtn)
        UIEventListener::Get(OutBtn)->onClick = [self = engine::Ref<Gs_Slzd>(this)](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickLeaveSlzd(go);
        };
}

void Gs_Slzd::Show() {
    CORV_HOTFIX_HOOK(void, "__Gs_Slzd__Show_Void__Delegate", this);
    gameObject()->SetActive(true);
    // Without the activity's length the page counts from the length it holds (0 on a new page).
    if (config::GeneralValues::HasCommonConstant(kSlzdSecondsKey))
        _slzdTime = config::GeneralValues::GetCommonConstant(kSlzdSecondsKey);
    else
        engine::LogError("Gs_Slzd: no common constant 1500 (the activity's seconds); counting from " +
                         std::to_string(_slzdTime));
    const RoleInfo* role = PlayerManager::characterInfo;
    // With a length of 600 and 150 in the role's record, 450 seconds remain; without a role the
    // full length counts.
    _remainTime = _slzdTime - (role ? role->slzdTime : 0);
    if (TimeLabel) TimeLabel->SetText(UtilityTools::ConvertIntToTimeFormat(_remainTime, 1));
    cacheTime = engine::Time().realtimeSinceStartup();
    isCounting = true;
}

void Gs_Slzd::Update() {
    CORV_HOTFIX_HOOK(void, "__Gs_Slzd__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime < 1.0f) return;
    --_remainTime;
    // Zero stays on the label for its own second; the step from 0 to -1 leaves. Clearing
    // isCounting then keeps later frames from sending the request again.
    if (_remainTime < 0) {
        Leave();
        isCounting = false;
    } else if (TimeLabel) {
        TimeLabel->SetText(UtilityTools::ConvertIntToTimeFormat(_remainTime, 1));
    }
    cacheTime = now;
}

void Gs_Slzd::OnClickLeaveSlzd(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Gs_Slzd__OnClickLeaveSlzd_GameObject_Void__Delegate", this, go);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    // One confirm action, made on first use.
    static const std::function<void()> confirm = &Gs_Slzd::Leave;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("common", "leaveworldbossmap"), confirm, {}, false, false);
}
