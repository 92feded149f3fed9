#pragma once
// The fighters' health pushed to the head text panel's displays. The main screen's own bars
// (boss bar, role values, escort cart) are not here: without a main screen panel they show
// nowhere, and the panel that owns them answers HasMainPanel.
#include <string>

#include "hotfix/Hook.h"
#include "world/entity/controller/Health.h"

class HeadTextHealthDisplays : public HealthDisplays {
public:
    bool HasHeadTexts() const override;
    bool HasHeadHud(const std::string& fighterId) const override;
    void AddHeadHudText(BaseController& bc) override;
    void UpdateHpShow(const std::string& id, int hp, int maxHp, int hd, int maxHd, int hpOffset) override;
    void UpdateFhShow(const std::string& id, int fh, int maxFh) override;
    void UpdateHpPlusLab(const std::string& id, const std::string& text) override;
    bool HasMainPanel() const override {
        CORV_HOTFIX_HOOK(bool, "__HeadTextHealthDisplays__HasMainPanel_Boolean__Delegate", this);
        return false;
    }
    void SetBossHpData(const std::string& arg0, const std::string& arg1, const std::string& arg2, int arg3, int arg4,
                       int arg5, int arg6) override {
        CORV_HOTFIX_HOOK(
            void, "__HeadTextHealthDisplays__SetBossHpData_String_String_String_Int32_Int32_Int32_Int32_Void__Delegate",
            this, arg0, arg1, arg2, arg3, arg4, arg5, arg6);
    }
    void ShowBossHp(const std::string& arg0, bool arg1, int arg2, int arg3) override {
        CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__ShowBossHp_String_Boolean_Int32_Int32_Void__Delegate", this,
                         arg0, arg1, arg2, arg3);
    }
    void UpdateBossHp(const std::string& arg0, int arg1, int arg2) override {
        CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateBossHp_String_Int32_Int32_Void__Delegate", this, arg0,
                         arg1, arg2);
    }
    void ShowBossFhValue(bool arg0, int arg1, int arg2) override {
        CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__ShowBossFhValue_Boolean_Int32_Int32_Void__Delegate", this,
                         arg0, arg1, arg2);
    }
    void UpdateRoleValue() override {
        CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateRoleValue_Void__Delegate", this);
    }
    void UpdateBiaoCheHp(int arg0, int arg1) override {
        CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateBiaoCheHp_Int32_Int32_Void__Delegate", this, arg0,
                         arg1);
    }
    void PlaySound(const std::string& name) override;
    // The tip text of that group and key as a middle-of-screen message of the tips layer.
    void ShowMidTip(const std::string& group, const std::string& key) override;
};
