#pragma once
// Hostility between world objects from one owner's point of view: who is an enemy and who a
// friend, by the kinds of both objects, the main player's PK state, team, clan and force,
// monster alliance types and the red-name rule of the current map. Asked on demand, nothing
// cached; a partner or summon answers through its master.
#include "world/entity/controller/Components.h"

class Alliance : public ComponentBase {
public:
    explicit Alliance(BaseController* owner) : ComponentBase(owner) {}
    // The owner's alliance part, made when it has none yet; null without an object.
    static Alliance* Of(BaseController* bc);

    // Whether the red-name rule makes the target fair game on the current map.
    static bool RedNameMechanism(const BaseController* target);
    bool isEnemy(const BaseController* target) const;
    bool isFriend(const BaseController* target, bool isIncludeSelf) const;

private:
    bool MainEnemy(const BaseController* target) const;
    bool MainFriend(const BaseController* target, bool isIncludeSelf) const;
};
