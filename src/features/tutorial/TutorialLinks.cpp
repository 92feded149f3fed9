// The hooks the tutorial provides: the level-up's guide check and the prediction data's
// numbered property.
#include "features/tutorial/TutorialLinks.h"

#include <string>

#include "config/DataBase.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "features/tutorial/TutorialHooks.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

TutorialHooks& TutorialHooks::Get() {
    CORV_HOTFIX_HOOK(TutorialHooks&, "__TutorialHooks__Get_Object__Delegate", nullptr);
    static TutorialHooks hooks;
    return hooks;
}

void InstallTutorialLinks() {
    // While the guide panel is shown only the panels its running guide names may stay open.
    PadHost::CurrentGuideAllowedPanels = []() -> const std::vector<std::string>* {
        DataBase* db = LoginSession::database();
        return db ? &db->GetGuildListByID(Pad_Tutorial::GuildID) : nullptr;
    };
    PadHost::TutorialIsMissionTip = [] { return Pad_Tutorial::isMissionTip == 1; };
    RoleLinks::links().checkTutorial = [] {
        if (Pad_Tutorial* guide = Pad_Tutorial::Current) guide->CheckTutorial(false);
    };
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(245, [](int32_t, const std::string& text, int32_t) {
        if (auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData")) elf->UpdateSucPredictTask(text);
    });
}
