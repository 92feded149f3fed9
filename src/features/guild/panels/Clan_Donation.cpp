/*
 * Runs the guild donation page: it hands config rows to the donation buttons, shows how often each
 * kind was used and drives the contribution panel beside them. Enabling the page requests fresh
 * donation data and meanwhile shows the panel with what ClanData already holds; HandleDonationInfo
 * then updates counts and panel. Buttons, config rows and counters are matched by position alone,
 * so the order of the donations list matters.
 */
#include "features/guild/panels/Clan_Donation.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild_donate.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_Contribution.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "features/guild/panels/template_donation_btn.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(Clan_Donation, ClanPageBase, Field("TogWelfare", &Clan_Donation::TogWelfare),
          Field("donation", &Clan_Donation::donation), Field("textureTitle", &Clan_Donation::textureTitle),
          Field("donationbg", &Clan_Donation::donationbg),
          Field("contributionPanel", &Clan_Donation::contributionPanel), Field("donations", &Clan_Donation::donations),
          Method("OnClickClose", &Clan_Donation::OnClickClose));

// Refreshes the panel only when turning it on; hiding it leaves its contents as they were.
void Clan_Donation::ShowContribution(bool on) {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__ShowContribution_Boolean_Void__Delegate", this, on);
    clanpage::Show(contributionPanel, on);
    if (on && contributionPanel) contributionPanel->UpdateData();
}

void Clan_Donation::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__Start_Void__Delegate", this);
    Init();
}

void Clan_Donation::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__OnEnable_Void__Delegate", this);
    CServicesGuild::SendDonationInfo();
    ShowContribution(true);
}

void Clan_Donation::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__OnDisable_Void__Delegate", this);
    // The panel is a separate reference, so it is switched off explicitly here; OnEnable brings it
    // back.
    clanpage::Show(contributionPanel, false);
}

void Clan_Donation::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__Init_Void__Delegate", this);
    LoadTextureUi(textureTitle, "guildjuanxiantitle", true, {});
    InitDonation();
}

void Clan_Donation::InitDonation() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__InitDonation_Void__Delegate", this);
    if (const auto* table = LoadConfigManager::GuildDonateContainer) {
        // Rows beyond the buttons have no button.
        for (size_t i = 0; i < donations.size() && i < table->list.size(); ++i)
            if (donations[i]) donations[i]->SetData(&table->list[i]);
    }
    // The background is fitted to the first UI root; with no root or no background bound, this
    // step is skipped.
    const auto roots = UIRoot::list();
    if (donationbg && !roots.empty()) {
        // AdjustBg takes a list of widgets, so the single background is wrapped in one.
        std::vector<Ref<UIWidget>> bgs{donationbg};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
    ShowContribution(true);
}

void Clan_Donation::HandleDonationInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__HandleDonationInfo_Void__Delegate", this);
    UpdateDonation();
}

// Writes the three use counters to the first three buttons: donation_type_1_times goes to
// donations[0], and so on. A fourth counter would need both a new array entry and a button at that
// position.
void Clan_Donation::UpdateDonation() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__UpdateDonation_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (clan) {
        const int32_t times[] = {clan->myGuild.donation_type_1_times, clan->myGuild.donation_type_2_times,
                                 clan->myGuild.donation_type_3_times};
        for (size_t i = 0; i < std::size(times) && i < donations.size(); ++i)
            if (donations[i]) donations[i]->UpdateTimes(times[i]);
    }
    // Kept outside the clan test, so the panel is told to refresh even when no clan data is there.
    // This does not make a hidden panel visible.
    if (contributionPanel) contributionPanel->UpdateData();
}

void Clan_Donation::HandleUpgradeClan() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__HandleUpgradeClan_Void__Delegate", this);
    UpdateUpgradeInfo();
}

void Clan_Donation::UpdateUpgradeInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__UpdateUpgradeInfo_Void__Delegate", this);
}

// The answer comes from ClanData; it is null when there is no clan data, so callers must test it.
const T_base_guild* Clan_Donation::GetUpgradeGuildLevelNeed() const {
    CORV_HOTFIX_HOOK(const T_base_guild*, "__Clan_Donation__GetUpgradeGuildLevelNeed_T_base_guild__Delegate", this);
    ClanData* clan = clanpage::Clan();
    return clan ? clan->GetUpgradeGuildLevelNeed() : nullptr;
}

void Clan_Donation::ShowType(int type, bool back) {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__ShowType_Int32_Boolean_Void__Delegate", this, type, back);
}

void Clan_Donation::UpdateShow() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__UpdateShow_Void__Delegate", this);
    clanpage::Show(donation, false);
}

void Clan_Donation::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Donation__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    // The page hides only itself, so the common view of the welfare tab has to be asked for
    // separately.
    if (TogWelfare) TogWelfare->SetCommonShow(true);
    clanpage::ClickSound();
}
