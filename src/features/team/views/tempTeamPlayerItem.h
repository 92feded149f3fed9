#pragma once
// One member slot of the team-instance ready check: head, career, name, level, leader and ready
// marks. Robots and the leader start ready.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"

class HeadControl;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class tempTeamPlayerItem : public engine::Behaviour {
public:
    engine::Ref<HeadControl> headIcon;
    engine::Ref<UISprite> carrSpr;
    engine::Ref<UILabel> playerName, lableLevel;
    engine::Ref<engine::GameObject> leader, Ready;
    int32_t cid = 0;
    int32_t PlayerId() const {
        CORV_HOTFIX_HOOK(int32_t, "__tempTeamPlayerItem__PlayerId_Int32__Delegate", this);
        return cid;
    }

    void SetData(const team_teammate& data);
    void SetCarr(int carr_);
    void SetReady(bool isReady);
    void SetLeader(bool isLeader);
    void OnClickNoBtn();
    void OnClickYeBtn();
};
