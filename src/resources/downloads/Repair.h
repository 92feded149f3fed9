#pragma once
// The repair panel: after two confirmations it deletes the local resource list "rr.dat" and
// sends the game back to the update step, which then fetches every listed file again.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;

class Repair : public engine::Behaviour {
public:
    static inline bool isDeleByRepair = false;
    engine::Ref<UILabel> RepairTitle, ContentLab, ConfirmLab, CancelLab;

    void Start() override {
        CORV_HOTFIX_HOOK(void, "__Repair__Start_Void__Delegate", this);
        InitLanguage();
    }
    void InitLanguage();
    void OnClickConfirm();
    void OnClickCancel() {
        CORV_HOTFIX_HOOK(void, "__Repair__OnClickCancel_Void__Delegate", this);
        closePanel();
    }
    void closePanel();
    // The confirm action of the second confirmation.
    static void ConfirmRepair();
    static void Reload();
};
