#include "features/campwar/Pad_CampFightData.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/campwar/CServicesCampWar.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"

namespace {
const PadDataManager::Registration<Pad_CampFightData> kRegistration("_campfightData");
constexpr uint16_t kInitLoadObj = 39148;  // the main screen's transfer bar
}  // namespace

Pad_CampFightData* Pad_CampFightData::Get() { return PadDataManager::Get<Pad_CampFightData>("_campfightData"); }

void Pad_CampFightData::GoToWar(int32_t taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__GoToWar_Int32_Void__Delegate", this, taskId);
    if (showTipsOnce) {
        teamCheck(taskId);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(
        common::GameTexts::Language("campfight", "tips1"), common::GameTexts::Language("campfight", "tips2"), "",
        [this, taskId] { teamCheck(taskId); }, [] {}, [this](bool on) { showTipsOnce = on; }, "");
}

void Pad_CampFightData::teamCheck(int32_t taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__teamCheck_Int32_Void__Delegate", this, taskId);
    if (Pad_TeamData::Instance().SelfHasTeam()) {
        SetWarTeamTips(common::GameTexts::Language("campfight", "tips3"), true);
        HasTeam = taskId;
        return;
    }
    GoToWar();
    taskID = taskId;
}

void Pad_CampFightData::SetWarTeamTips(const std::string& tips, bool isEnter) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__SetWarTeamTips_String_Boolean_Void__Delegate", this, tips, isEnter);
    UIToolTipManager* manager = UIToolTipManager::Instance();
    if (!manager) return;
    std::function<void()> sure = [isEnter] {
        if (!isEnter) {
            // Finding a camp-war team belongs to the in-war screens, not yet in this client.
            engine::LogError("camp war: finding a team is not available");
            return;
        }
        CServicesTeam::SendLeaveTeam(0);
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    };
    manager->ShowDialogTip(tips, std::move(sure), [] {}, nullptr, "", false, true, "", "");
}

void Pad_CampFightData::GoToWar() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__GoToWar_Void__Delegate", this);
    using Action = std::function<void()>;
    PostUi(kInitLoadObj, Action([] { CServicesCampWar::SendEnterCampWar(); }));
}
