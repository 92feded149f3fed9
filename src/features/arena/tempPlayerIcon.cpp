/*
 * Shows one team-mate by name and HP bar: SetData keeps a copy of the record and its maximum HP,
 * and SetPlayerHp later scales new HP values against that maximum, so SetData has to come first.
 */
#include "features/arena/tempPlayerIcon.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

CORV_TYPE(tempPlayerIcon, engine::Behaviour, engine::Field("PlayerName", &tempPlayerIcon::PlayerName),
          engine::Field("PlayerIcon", &tempPlayerIcon::PlayerIcon),
          engine::Field("PlayerHpSlider", &tempPlayerIcon::PlayerHpSlider));

void tempPlayerIcon::SetData(const team_teammate& data) {
    CORV_HOTFIX_HOOK(void, "__tempPlayerIcon__SetData_team_teammate_Void__Delegate", this, &data);
    _data = data;
    maxHp = data.maxHp;
    if (PlayerName) PlayerName->SetText(data.name);
    // A new mate starts with a full bar. maxHp is set above because this call divides by it.
    SetPlayerHp(maxHp);
}

void tempPlayerIcon::SetPlayerHp(int32_t hp) {
    CORV_HOTFIX_HOOK(void, "__tempPlayerIcon__SetPlayerHp_Int32_Void__Delegate", this, hp);
    if (!PlayerHpSlider) return;
    if (maxHp <= 0) {
        // No maximum to divide by: the bar stays empty.
        engine::LogWarning("team icon: a mate without a maximum HP");
        PlayerHpSlider->SetValue(0.f);
        return;
    }
    // Both sides become float, since whole-number division would give 0 below the maximum: 50 of
    // 200 gives 0.25.
    PlayerHpSlider->SetValue(float(hp) / float(maxHp));
}
