/*
 * Runs the territory view: it loads two textures each time the view is enabled, has the background
 * adjusted once in Start, and shows three red dots from flags in the shared guild data. Start also
 * caches the toggles that OnToggles walks, so a toggle event before Start finds an empty list. The
 * flags are read only when UpdateRed runs, so a change while the view is open needs another call
 * to show.
 */
#include "features/guild/panels/Clan_Land.h"

#include <array>
#include <string_view>

#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Clan_Land, engine::Behaviour, Field("togglesParent", &Clan_Land::togglesParent),
          Field("WellfareRed", &Clan_Land::WellfareRed), Field("DonateRed", &Clan_Land::DonateRed),
          Field("TaskRed", &Clan_Land::TaskRed), Field("btn_close", &Clan_Land::btn_close), Field("bg", &Clan_Land::bg),
          Method("UpdateRed", &Clan_Land::UpdateRed), Method("OnClickBtn", &Clan_Land::OnClickBtn),
          Method("OnToggles", &Clan_Land::OnToggles), Method("OnClickClose", &Clan_Land::OnClickClose));

void Clan_Land::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__Start_Void__Delegate", this);
    if (togglesParent) toggles = togglesParent->GetComponentsInChildren<UIToggle>(true);
    const auto roots = UIRoot::list();
    if (bg && !roots.empty()) {
        // AdjustBg takes a pointer to a list of widgets, so the single background is wrapped in a
        // list that lives just for this call. The check above matters because front() on an empty
        // list is undefined.
        std::vector<engine::Ref<UIWidget>> bgs{bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Clan_Land::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__OnEnable_Void__Delegate", this);
    DynamicUIManager::LoadTexture("closebg", btn_close, {}, true, {});
    DynamicUIManager::LoadTexture("clan_land", bg, {}, false, {});
    UpdateRed();
}

void Clan_Land::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__UpdateRed_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    // Without guild data the dots keep the state they had; they are not switched off.
    if (!clan) return;
    if (WellfareRed) WellfareRed->SetActive(clan->Red.WellfareRed);
    if (DonateRed) DonateRed->SetActive(clan->Red.DonationRed);
    if (TaskRed) TaskRed->SetActive(clan->Red.TaskRed);
}

void Clan_Land::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__OnClickBtn_Void__Delegate", this);
    // The territory's buttons are recognised but lead nowhere yet.
}

void Clan_Land::OnToggles() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__OnToggles_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle that is now off stops here, so only switching one on clears the group.
    if (!tog || !tog->value()) return;
    // The current toggle is not spared: with A, B and C cached, switching A on calls Set(false,
    // true) on all three.
    for (const engine::Ref<UIToggle>& t : toggles)
        if (t) t->Set(false, true);
}

void Clan_Land::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Land__OnClickClose_Void__Delegate", this);
    // No panel opens the territory view yet, so its close has nothing to return to.
}
