#pragma once
// The fighters' health shown by the head texts and, while a main screen is open, by its boss
// bar, the escorted cart's bar and the main player's own values (HP label and bars).
#include <string>

#include "world/effects/headwords/HeadTextHealthDisplays.h"

class MainScreenHealthDisplays : public HeadTextHealthDisplays {
public:
    bool HasMainPanel() const override;
    void SetBossHpData(const std::string& id, const std::string& name, const std::string& icon, int hp, int maxHp,
                       int level, int hpNumber) override;
    void ShowBossHp(const std::string& id, bool show, int hp, int maxHp) override;
    void UpdateBossHp(const std::string& id, int hp, int maxHp) override;
    void ShowBossFhValue(bool show, int fh, int maxFh) override;
    void UpdateBiaoCheHp(int hp, int maxHp) override;
    void UpdateRoleValue() override;
};
