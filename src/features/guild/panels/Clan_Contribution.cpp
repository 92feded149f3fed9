/*
 * Shows the player's own contribution figures and a ranking of the guild members, both read from
 * ClanData without sending any request. UpdateData refreshes the two halves; UpdateRankList
 * filters and sorts the members into playerList, then maps that list onto the reusable rows in
 * donationList. Row i shows the member at position i.
 */
#include "features/guild/panels/Clan_Contribution.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/clan_donation_line.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using View = Clan_Contribution;

CORV_TYPE(Clan_Contribution, ClanPageBase, Field("currentContributionText", &View::currentContributionText),
          Field("totalContributionText", &View::totalContributionText), Field("titleRankText", &View::titleRankText),
          Field("listTitleRankNameText", &View::listTitleRankNameText),
          Field("listTitleRankValueText", &View::listTitleRankValueText), Field("noRankLab", &View::noRankLab),
          Field("donation_line", &View::donation_line), Field("donationParent", &View::donationParent),
          Method("UpdateData", &View::UpdateData));

namespace {
constexpr std::string_view kGroup = "guildContribution";
std::string T(std::string_view key) { return common::GameTexts::Language(kGroup, key); }
}  // namespace

void Clan_Contribution::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Contribution__Start_Void__Delegate", this);
    clanpage::Lang(noRankLab, "guild", "norankdes");
}

void Clan_Contribution::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Contribution__UpdateData_Void__Delegate", this);
    UpdateInfo();
    UpdateRankList();
}

void Clan_Contribution::UpdateInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Contribution__UpdateInfo_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (!clan) return;
    clanpage::Text(currentContributionText, common::StringFormat::Format(T("current"), clan->myGuild.currentContribution));
    clanpage::Text(totalContributionText, common::StringFormat::Format(T("total"), clan->myGuild.totalContribution));
    clanpage::Lang(titleRankText, kGroup, "contributionRank");
    clanpage::Lang(listTitleRankNameText, kGroup, "contributionRankName");
    clanpage::Lang(listTitleRankValueText, kGroup, "contributionRankNum");
}

void Clan_Contribution::UpdateRankList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Contribution__UpdateRankList_Void__Delegate", this);
    if (!donationList) donationList.emplace();
    // Cleared before the clan data is looked up, so without that data the ranking ends up empty
    // and the notice appears.
    playerList.clear();
    // Null members must be dropped here, since the sort below dereferences both sides without a
    // test. Members with a total of zero are not ranked.
    if (const ClanData* clan = clanpage::Clan())
        for (const auto& m : clan->myGuildPlayers)
            if (m && m->totalcontribution() > 0) playerList.push_back(m);
    // Set before the test for the grid, so the notice is right even when no rows can be shown.
    clanpage::Show(noRankLab, playerList.empty());
    if (!donationParent) return;
    // The pool only grows: 4 rows and 6 ranked members add two more. Without a row template the
    // loop does not run, and members past the pool have no row.
    while (donationList->size() < playerList.size() && donation_line) {
        auto row = UITools::AddChild(donationParent->gameObject(), donation_line);
        donationList->push_back(row->GetComponent<clan_donation_line>());
    }
    // A stable sort keeps members with equal totals in the order of myGuildPlayers, so ties do not
    // swap places between refreshes of the same data: 50, 80, 50 becomes 80, the first 50, the
    // second 50.
    std::stable_sort(playerList.begin(), playerList.end(),
                     [](const auto& a, const auto& b) { return a->totalcontribution() > b->totalcontribution(); });
    // Walks the pool rather than the members, so that rows left over from a longer ranking are
    // switched off.
    for (size_t i = 0; i < donationList->size(); ++i) {
        engine::Ref<clan_donation_line>& row = (*donationList)[i];
        if (!row) continue;
        row->gameObject()->SetActive(i < playerList.size());
        if (i < playerList.size()) row->SetData(playerList[i], int(i));
    }
    donationParent->Reposition();
}
