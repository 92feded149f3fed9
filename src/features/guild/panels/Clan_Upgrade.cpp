/*
 * Shows what the guild's next level costs and sends the upgrade request. Start fills the fixed
 * captions once, while OnEnable and HandleClanInfo both redraw the changing values through
 * UpdateUpgradeInfo. That method also stores the level row in baseguild, which OnClickUpgrade
 * later reads, so a redraw has to come before a click can send anything. A click changes no guild
 * data here; new values appear with the next redraw.
 */
#include "features/guild/panels/Clan_Upgrade.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_guild.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"

using engine::Field;
using engine::Method;
using View = Clan_Upgrade;

// The strings are separate from the C++ identifiers, so renaming a member leaves its registered
// name as it was.
CORV_TYPE(Clan_Upgrade, ClanPageBase, Field("HelpBtn", &View::HelpBtn), Field("HelpTips", &View::HelpTips),
          Field("HelpTipsDes", &View::HelpTipsDes), Field("ProgressDes", &View::ProgressDes),
          Field("clanupdate_text", &View::clanupdate_text), Field("nowlevel_text", &View::nowlevel_text),
          Field("privilege_text", &View::privilege_text), Field("updateneed_text", &View::updateneed_text),
          Field("updatebtn_text", &View::updatebtn_text), Field("updatetip_text", &View::updatetip_text),
          Field("clanNowlevel", &View::clanNowlevel), Field("clanPrivilege", &View::clanPrivilege),
          Field("award_item1_num", &View::award_item1_num), Field("ProgressBar", &View::ProgressBar),
          Method("OnClickUpgrade", &View::OnClickUpgrade), Method("OnClickClose", &View::OnClickClose));

namespace {
constexpr std::string_view kGroup = "guildContribution";
std::string T(std::string_view key) { return common::GameTexts::Language(kGroup, key); }
}  // namespace

void Clan_Upgrade::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__Start_Void__Delegate", this);
    Init();
    if (HelpBtn) {
        engine::Ref<View> self(this);
        // The handler captures a reference to the page and tests it on every press, because the
        // listener sits on the button and not on the page itself.
        UIEventListener::Get(HelpBtn)->onPress = [self](engine::Ref<engine::GameObject> go, bool isPress) {
            if (self) self->OnPressHelp(go, isPress);
        };
    }
}

void Clan_Upgrade::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__Init_Void__Delegate", this);
    clanpage::Lang(HelpTipsDes, kGroup, "upgradeDes");
    clanpage::Lang(ProgressDes, kGroup, "juntuangongxian");
    clanpage::Lang(clanupdate_text, kGroup, "guildUpgrade");
    clanpage::Lang(nowlevel_text, kGroup, "nowLevel");
    clanpage::Lang(privilege_text, kGroup, "nexttequan");
    clanpage::Lang(updateneed_text, kGroup, "upgradeCost");
    clanpage::Lang(updatebtn_text, kGroup, "confirmUpgrade");
    clanpage::Lang(updatetip_text, kGroup, "confirmTips");
}

void Clan_Upgrade::OnPressHelp(engine::Ref<engine::GameObject> go, bool isPress) {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__OnPressHelp_GameObject_Boolean_Void__Delegate", this, go, isPress);
    // Press and release both arrive here, so the help shows only while the button is held.
    clanpage::Show(HelpTips, isPress);
}

void Clan_Upgrade::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__OnEnable_Void__Delegate", this);
    UpdateUpgradeInfo();
}

void Clan_Upgrade::UpdateUpgradeInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__UpdateUpgradeInfo_Void__Delegate", this);
    ClanData* clan = clanpage::Clan();
    if (!clan) return;
    // Without base data the level counts as 0, and the page still draws.
    const int32_t level = clan->myGuild.baseData ? clan->myGuild.baseData->level() : 0;
    clanpage::Text(clanNowlevel, std::to_string(level));
    // Kept for OnClickUpgrade. When no row comes back, the level label is already updated, the
    // other values keep their last contents, and a click stops at its own null test.
    baseguild = clan->GetUpgradeGuildLevelNeed();
    if (!baseguild) return;
    // The key is built from the current level: level 3 looks up "privilegecontent3".
    clanpage::Text(clanPrivilege, T("privilegecontent" + std::to_string(level)));
    const int32_t own = clan->GetAllTotalContribution(), need = baseguild->CONTRIBUTION;
    clanpage::Text(award_item1_num, UIUtility::GetColor(own, need) + UIUtility::GetSuitBagItemNum(own) + "/" +
                                        UIUtility::GetSuitBagItemNum(need));
    if (!ProgressBar) return;
    if (need <= 0) {
        // A level row that needs nothing would divide by zero: the bar stays empty.
        engine::LogErrorF("Clan_Upgrade: the level row {} needs a contribution of {}", baseguild->LEVEL, need);
        ProgressBar->SetValue(0.0f);
        return;
    }
    // The casts keep the fraction: 300 of 1200 gives 0.25, where integer division would give 0.
    // Contributions beyond the need give a value above 1.
    ProgressBar->SetValue(float(own) / float(need));
}

void Clan_Upgrade::HandleClanInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__HandleClanInfo_Void__Delegate", this);
    UpdateUpgradeInfo();
}

void Clan_Upgrade::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__OnClickUpgrade_Void__Delegate", this);
    clanpage::ClickSound();
    ClanData* clan = clanpage::Clan();
    if (!clan) return;
    // Rank is tested before cost, so a member who is neither leader nor presbyter gets the rank
    // tip even when the contribution is also short.
    if (!clan->selfIsClanLeader() && !clan->selfIsClanPresbyter()) {
        clanpage::Tip(T("quanxian"));
        return;
    }
    if (!baseguild) return;
    const int32_t total = clan->myGuild.baseData ? clan->myGuild.baseData->guildtotalcontribution() : 0;
    // An exact match passes: 500 against a cost of 500 sends the request, 499 shows the tip.
    if (total < baseguild->CONTRIBUTION) {
        clanpage::Tip(T("daojubuzu"));
        return;
    }
    CServicesGuild::SendGuildUplevel();
}

void Clan_Upgrade::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Upgrade__OnClickClose_Void__Delegate", this);
    // The stored row and texts survive hiding; OnEnable refreshes them when the page is shown
    // again.
    gameObject()->SetActive(false);
    clanpage::ClickSound();
}
