#pragma once
// The fighters' health pushed to the head text panel's displays. The main screen's own bars
// (boss bar, role values, escort cart) are not here: without a main screen panel they show
// nowhere, and the panel that owns them answers HasMainPanel.
#include <string>

#include "world/entity/controller/Health.h"

class HeadTextHealthDisplays : public HealthDisplays {
public:
    bool HasHeadTexts() const override;
    bool HasHeadHud(const std::string& fighterId) const override;
    void AddHeadHudText(BaseController& bc) override;
    void UpdateHpShow(const std::string& id, int hp, int maxHp, int hd, int maxHd, int hpOffset) override;
    void UpdateFhShow(const std::string& id, int fh, int maxFh) override;
    void UpdateHpPlusLab(const std::string& id, const std::string& text) override;
    bool HasMainPanel() const override { return false; }
    void SetBossHpData(const std::string&, const std::string&, const std::string&, int, int, int, int) override {}
    void ShowBossHp(const std::string&, bool, int, int) override {}
    void UpdateBossHp(const std::string&, int, int) override {}
    void ShowBossFhValue(bool, int, int) override {}
    void UpdateRoleValue() override {}
    void UpdateBiaoCheHp(int, int) override {}
    void PlaySound(const std::string& name) override;
    // The tip text of that group and key as a middle-of-screen message of the tips layer.
    void ShowMidTip(const std::string& group, const std::string& key) override;
};
