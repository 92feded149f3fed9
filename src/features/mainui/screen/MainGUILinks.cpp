// The hooks the main screen provides: the swimming look of its controls and the offline-reward
// entry the tips layer offers.
#include "features/mainui/screen/MainGUILinks.h"

#include <string>

#include "features/mainui/Pad_MainGUI.h"
#include "ui/tips/TipServices.h"
#include "world/entity/controller/BaseController.h"

void InstallMainGUILinks() {
    // Swimming hides the right-hand controls behind the change tip; leaving the water brings
    // them back.
    WorldObjectHooks::MainScreenSwim = [](bool swimming) {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        if (!gui) return;
        gui->HideRightControl(swimming);
        gui->ShowChangeTips(swimming, swimming ? std::string("正在变身游泳，请尽情嬉戏玩耍吧！") : std::string());
    };
    TipServices::Get().showOfflineReward = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowOfflineReward(true);
    };
}
