#pragma once
// One team-mate icon of the multiplayer battle page: the mate's name and HP bar.
#include <cstdint>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"

class UILabel;
class UISlider;
class UISprite;

class tempPlayerIcon : public engine::Behaviour {
public:
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UISprite> PlayerIcon;
    engine::Ref<UISlider> PlayerHpSlider;
    int32_t _carr = 0;
    int32_t maxHp = 0;

    void SetData(const team_teammate& data);
    // A mate without a maximum shows an empty bar.
    void SetPlayerHp(int32_t hp);
    void _setheadSpriteName() { CORV_HOTFIX_HOOK(void, "__tempPlayerIcon___setheadSpriteName_Void__Delegate", this); }
    // The kept mate; absent before SetData (the battle page finds an icon by its cid).
    const std::optional<team_teammate>& Data() const {
        CORV_HOTFIX_HOOK(const std::optional<team_teammate>&, "__tempPlayerIcon__Data_Object__Delegate", this);
        return _data;
    }

private:
    std::optional<team_teammate> _data;
};
