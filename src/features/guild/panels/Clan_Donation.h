#pragma once
// The guild donation page of the welfare tab: one button per donation kind (rows of the donation
// table in order), with today's counts asked of the server on each showing.
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class Clan_Contribution;
struct T_base_guild;
class Tog_Welfare;
class UITexture;
class UIWidget;
class template_donation_btn;
namespace engine {
class GameObject;
}

class Clan_Donation : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void InitDonation();
    void HandleDonationInfo() override;
    void UpdateDonation();
    void HandleUpgradeClan() override;
    void UpdateUpgradeInfo();
    // The level row of the guild's next level, else of its current one; null without either.
    const T_base_guild* GetUpgradeGuildLevelNeed() const;
    void ShowType(int type, bool back);
    void UpdateShow();
    void OnClickClose();

    engine::Ref<Tog_Welfare> TogWelfare;
    engine::Ref<engine::GameObject> donation;
    engine::Ref<UITexture> textureTitle;
    engine::Ref<UIWidget> donationbg;
    engine::Ref<Clan_Contribution> contributionPanel;
    std::vector<engine::Ref<template_donation_btn>> donations;

private:
    void ShowContribution(bool on);
};
