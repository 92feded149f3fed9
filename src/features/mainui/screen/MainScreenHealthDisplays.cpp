/*
 * Carries health changes of the boss, the escorted cart and the main player to the main screen.
 * They take two paths: boss calls go straight to the panel, which is looked up again on every
 * call, while the cart and the role values go out as posted messages. Nothing is stored here, so a
 * boss value that arrives while no panel exists is dropped and has to be sent again once there is
 * one.
 */
#include "features/mainui/screen/MainScreenHealthDisplays.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"

// Tests only that a panel exists, not that it is visible.
bool MainScreenHealthDisplays::HasMainPanel() const {
    CORV_HOTFIX_HOOK(bool, "__MainScreenHealthDisplays__HasMainPanel_Boolean__Delegate", this);
    return Pad_MainGUI::Instance() != nullptr;
}

void MainScreenHealthDisplays::SetBossHpData(const std::string& id, const std::string& name, const std::string& icon,
                                             int hp, int maxHp, int level, int hpNumber) {
    CORV_HOTFIX_HOOK(
        void, "__MainScreenHealthDisplays__SetBossHpData_String_String_String_Int32_Int32_Int32_Int32_Void__Delegate",
        this, id, name, icon, hp, maxHp, level, hpNumber);
    // The pointer is not kept between calls, since the panel can be destroyed and created anew.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SetBossHpData(id, name, icon, hp, maxHp, level, hpNumber);
}

void MainScreenHealthDisplays::ShowBossHp(const std::string& id, bool show, int hp, int maxHp) {
    CORV_HOTFIX_HOOK(void, "__MainScreenHealthDisplays__ShowBossHp_String_Boolean_Int32_Int32_Void__Delegate", this, id,
                     show, hp, maxHp);
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowBossHp(id, show, hp, maxHp);
}

void MainScreenHealthDisplays::UpdateBossHp(const std::string& id, int hp, int maxHp) {
    CORV_HOTFIX_HOOK(void, "__MainScreenHealthDisplays__UpdateBossHp_String_Int32_Int32_Void__Delegate", this, id, hp,
                     maxHp);
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->UpdateBossHp(id, hp, maxHp);
}

void MainScreenHealthDisplays::ShowBossFhValue(bool show, int fh, int maxFh) {
    CORV_HOTFIX_HOOK(void, "__MainScreenHealthDisplays__ShowBossFhValue_Boolean_Int32_Int32_Void__Delegate", this, show,
                     fh, maxFh);
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->ShowBossFhValue(show, fh, maxFh);
}

void MainScreenHealthDisplays::UpdateBiaoCheHp(int hp, int maxHp) {
    CORV_HOTFIX_HOOK(void, "__MainScreenHealthDisplays__UpdateBiaoCheHp_Int32_Int32_Void__Delegate", this, hp, maxHp);
    // Posted: the main screen's event table redraws the cart's bar, and a script's panel that
    // listens for the cart hears it too.
    PostUi(MainGuiEvents::UpdateBiaoCheHp, hp, maxHp);
}

void MainScreenHealthDisplays::UpdateRoleValue() {
    CORV_HOTFIX_HOOK(void, "__MainScreenHealthDisplays__UpdateRoleValue_Void__Delegate", this);
    // A plain message: the open main screen (or a script's panel) redraws the role values.
    PostUi(MainGuiEvents::UpdateRoleValue);
}
