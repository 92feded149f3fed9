// The hooks the tutorial provides: the level-up's guide check and the prediction data's
// numbered property.
#include "features/tutorial/TutorialLinks.h"

#include <string>

#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "ui/PadDataManager.h"

void InstallTutorialLinks() {
    RoleLinks::links().checkTutorial = [] {
        if (Pad_Tutorial* guide = Pad_Tutorial::Current) guide->CheckTutorial(false);
    };
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(245, [](int32_t, const std::string& text, int32_t) {
        if (auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData")) elf->UpdateSucPredictTask(text);
    });
}
