/*
 * Asks for the guild log whenever the view is enabled and lays it out as one row per day. OnEnable
 * resets the page and sends the request; HandleClanLogList then redraws from the guild data alone,
 * so the data must be filled before it is called. Rows are kept between updates, and a shorter log
 * reuses the first ones.
 */
#include "features/guild/panels/Clan_Log.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/template_log_line.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Clan_Log, ClanPageBase, Field("empty", &Clan_Log::empty), Field("empty_text", &Clan_Log::empty_text),
          Field("title", &Clan_Log::title), Field("log", &Clan_Log::log), Field("listParent", &Clan_Log::listParent),
          Method("OnClickClose", &Clan_Log::OnClickClose));

void Clan_Log::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__Start_Void__Delegate", this);
    Init();
}

void Clan_Log::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__Init_Void__Delegate", this);
    clanpage::Lang(empty_text, "guild", "noEvent");
    clanpage::Lang(title, "guildUI", "clanlog");
}

void Clan_Log::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__OnEnable_Void__Delegate", this);
    // The fetch starts at page 1, so the reply counts the pages and the rest are asked for.
    if (ClanData* clan = clanpage::Clan()) clan->setCurLogPage(1);
    CServicesGuild::SendGuildLog(1);
}

void Clan_Log::HandleClanLogList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__HandleClanLogList_Void__Delegate", this);
    UpdateData();
}

void Clan_Log::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__UpdateData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    // Missing guild data counts as zero days, so past the early return below clan is known to be
    // non-null.
    const size_t days = clan ? clan->myGuildLogs.size() : 0;
    if (days == 0) {
        clanpage::Show(empty, true);
        if (listLogs)
            for (auto& row : *listLogs) clanpage::Show(row, false);
        return;
    }
    clanpage::Show(empty, false);
    if (!listLogs) listLogs.emplace();
    if (!listParent) return;
    // The pool only grows: with 3 rows and 5 days it adds two, with 2 days none. A row is pushed
    // even if its component isn't found, so the size still rises and the loop ends.
    while (listLogs->size() < days && log) {
        auto row = UITools::AddChild(listParent->gameObject(), log);
        listLogs->push_back(row->GetComponent<template_log_line>());
    }
    size_t k = 0;
    for (const auto& [day, lines] : clan->myGuildLogs) {
        // With no row template the pool can be smaller than the number of days; the days beyond it
        // are left out.
        if (k >= listLogs->size()) break;
        if (engine::Ref<template_log_line>& row = (*listLogs)[k]) {
            row->gameObject()->SetActive(true);
            row->SetLog(day, lines);
        }
        ++k;
    }
    // Here k is the first unused row: with 5 rows and 2 days, indexes 2 to 4 are hidden. This
    // comes before Reposition so that the layout runs on the final set of visible rows.
    for (; k < listLogs->size(); ++k) clanpage::Show((*listLogs)[k], false);
    listParent->Reposition();
}

void Clan_Log::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Log__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    clanpage::ClickSound();
}
