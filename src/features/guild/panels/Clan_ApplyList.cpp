/*
 * Shows the players waiting to join the guild and sends the answers to the server. Opening the
 * view requests the list, and the rows are drawn from the shared guild data when
 * HandleClanApplyList is called. Taps change nothing in that data here: they send requests, and
 * the view follows once the guild data has changed. Rows are cached and reused between draws.
 */
#include "features/guild/panels/Clan_ApplyList.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/template_clan_apply_line.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using View = Clan_ApplyList;

// The last field is registered as "template" but held in template_, because the plain word is a
// C++ keyword. The row cache is left out, as it is filled at run time.
CORV_TYPE(Clan_ApplyList, ClanPageBase, Field("applylist", &View::applylist), Field("empty", &View::empty),
          Field("title", &View::title), Field("btn_onekey_text", &View::btn_onekey_text),
          Field("toggle_auto_text", &View::toggle_auto_text), Field("empty_text", &View::empty_text),
          Field("listParent", &View::listParent), Field("auto_agree", &View::auto_agree),
          Field("onekey_btn", &View::onekey_btn), Field("template", &View::template_),
          Method("OnClickAuto", &View::OnClickAuto), Method("OnClickOneKey", &View::OnClickOneKey),
          Method("OnClickClose", &View::OnClickClose));

namespace {
// The decision sent with each application by accept-all.
constexpr int32_t kAccept = 1;
}  // namespace

void Clan_ApplyList::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__Start_Void__Delegate", this);
    Init();
}

void Clan_ApplyList::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__Init_Void__Delegate", this);
    clanpage::Lang(title, "guild", "applyList");
    clanpage::Lang(btn_onekey_text, "guild", "applyAllConfirm");
    clanpage::Lang(toggle_auto_text, "guild", "applyAuto");
    clanpage::Lang(empty_text, "guild", "noApply");
    // A tap asks the server; the toggle's own change (also at its start) sends nothing.
    if (auto_agree) {
        engine::Ref<View> self(this);
        // The handler is assigned, not added, so running Init again still leaves one request per
        // tap.
        UIEventListener::Get(auto_agree->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickAuto();
        };
    }
}

// The rows wait for the server's answer, while the switch and the accept-all button are set at
// once from the guild data already held. Without guild data the button stays hidden.
void Clan_ApplyList::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__OnEnable_Void__Delegate", this);
    CServicesGuild::SendGuildGetAppList(1);
    ShowAutoAgree();
    const ClanData* clan = clanpage::Clan();
    clanpage::Show(onekey_btn, clan && clan->selfIsClanLeader());
}

void Clan_ApplyList::ShowAutoAgree() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__ShowAutoAgree_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    // Missing guild data or a missing base message reads as off, and so does a value other than 1.
    const bool on = clan && clan->myGuild.baseData && clan->myGuild.baseData->autoagree() == 1;
    if (auto_agree) auto_agree->Set(on, false);
}

void Clan_ApplyList::HandleClanApplyList() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__HandleClanApplyList_Void__Delegate", this);
    UpdateData();
}

void Clan_ApplyList::HandleClanAutoAgree() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__HandleClanAutoAgree_Void__Delegate", this);
    ShowAutoAgree();
}

// Both panels are hidden first, so exactly one of them is shown afterwards: the notice for no
// applications, the list otherwise.
void Clan_ApplyList::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__UpdateData_Void__Delegate", this);
    if (!list) list.emplace();
    clanpage::Show(empty, false);
    clanpage::Show(applylist, false);
    const ClanData* clan = clanpage::Clan();
    const size_t n = clan ? clan->applyList.size() : 0;
    if (n == 0) {
        clanpage::Show(empty, true);
        // The old rows can stay as they are, since the panel that holds them is hidden. The next
        // draw that is not empty sets them again.
        return;
    }
    clanpage::Show(applylist, true);
    if (!listParent) return;
    // Only missing rows are made. Without a template the loop is skipped and the cached rows still
    // serve as many applications as they can.
    while (list->size() < n && template_) {
        auto row = UITools::AddChild(listParent->gameObject(), template_);
        // A row that lacks the behaviour is stored as an empty reference. It still counts towards
        // the size, so the loop ends, and the pass below skips it.
        list->push_back(row->GetComponent<template_clan_apply_line>());
    }
    for (size_t i = 0; i < list->size(); ++i) {
        engine::Ref<template_clan_apply_line>& row = (*list)[i];
        if (!row) continue;
        // With 3 cached rows and 1 application, row 0 is drawn and rows 1 and 2 are hidden. The
        // index test also guards clan, which is set whenever n is above 0.
        row->gameObject()->SetActive(i < n);
        if (i < n) row->SetData(clan->applyList[i]);
    }
    listParent->Reposition();
}

// The request carries no wanted value. HandleClanAutoAgree later sets the switch from the guild
// data, whatever the tap made it look like.
void Clan_ApplyList::OnClickAuto() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__OnClickAuto_Void__Delegate", this);
    CServicesGuild::SendGuildSetAutoAgree();
    clanpage::ClickSound();
}

void Clan_ApplyList::OnClickOneKey() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__OnClickOneKey_Void__Delegate", this);
    if (const ClanData* clan = clanpage::Clan()) {
        // A copy: each answer removes its application from the list.
        const auto apps = clan->applyList;
        // Sends one request per application, skipping empty entries. The rows stay until the list
        // is next redrawn.
        for (const auto& app : apps)
            if (app) CServicesGuild::SendGuildDealAppList(app->playerid(), kAccept);
    }
    clanpage::ClickSound();
}

void Clan_ApplyList::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_ApplyList__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    clanpage::ClickSound();
}
