/*
 * Shows one floor of the boss ladder and hands it to the page when picked. Awake loads the stamp
 * texture, SetData stores the table row and the page, and UpdateData derives the visible state
 * from the guild's passedBossFloor, so it can be called again alone when that number changes. The
 * table row is held by raw pointer and must outlive its use here.
 */
#include "features/guild/panels/clan_activity_boss.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guildboss.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_SingBoss.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

CORV_TYPE(clan_activity_boss, engine::Behaviour, Field("floor", &clan_activity_boss::floor),
          Field("bg", &clan_activity_boss::bg), Field("floorbg", &clan_activity_boss::floorbg),
          Field("_lock", &clan_activity_boss::_lock), Field("status", &clan_activity_boss::status),
          Field("clan_activity", &clan_activity_boss::clan_activity),
          Method("OnClickBoss", &clan_activity_boss::OnClickBoss));

void clan_activity_boss::Awake() {
    CORV_HOTFIX_HOOK(void, "__clan_activity_boss__Awake_Void__Delegate", this);
    Init();
}

void clan_activity_boss::Init() {
    CORV_HOTFIX_HOOK(void, "__clan_activity_boss__Init_Void__Delegate", this);
    if (status) DynamicUIManager::LoadTexture(kKilledStamp, status, nullptr, false, nullptr);
}

void clan_activity_boss::SetData(const T_base_guildboss* data, engine::Ref<Clan_SingBoss> page) {
    CORV_HOTFIX_HOOK(void, "__clan_activity_boss__SetData_T_base_guildboss_Clan_SingBoss_Void__Delegate", this, data,
                     page);
    _data = data;
    clan_activity = std::move(page);
    UpdateData();
}

void clan_activity_boss::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__clan_activity_boss__UpdateData_Void__Delegate", this);
    if (!_data) return;
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    // The monster table is keyed by text, so the id is converted first. A missing table or monster
    // deactivates the whole object.
    const T_base_scene_monster* mon = monsters ? monsters->dict.Get(std::to_string(_data->BOSS_ID)) : nullptr;
    if (!mon) {
        gameObject()->SetActive(false);
        return;
    }
    if (bg) bg->SetSpriteName(common::StringFormat::Format("BOSS_{0}", mon->BOSS_HEAD));
    clanpage::Text(floor, common::StringFormat::Format(common::GameTexts::Language("guildboss", "floor"), _data->FLOOR));
    const ClanData* clan = clanpage::Clan();
    const int32_t passed = clan ? clan->passedBossFloor : 0;
    // passedBossFloor acts as the floor now open, not the last one beaten. With 5, floor 4 gets
    // the stamp, floor 5 neither mark and floor 6 the lock. Without guild data it counts as 0,
    // which locks the floors above 0.
    const bool cleared = _data->FLOOR < passed;
    clanpage::Show(status, cleared);
    clanpage::Show(_lock, !cleared && _data->FLOOR != passed);
}

void clan_activity_boss::OnClickBoss() {
    CORV_HOTFIX_HOOK(void, "__clan_activity_boss__OnClickBoss_Void__Delegate", this);
    // A toggle also reports when it is switched off, so the value test lets through only the floor
    // just chosen; the sound plays in both cases.
    if (UIToggle::current && UIToggle::current->value() && _data && clan_activity)
        clan_activity->SetCurrentBossData(_data);
    clanpage::ClickSound();
}
