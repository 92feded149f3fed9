#pragma once
// One mode's item on the PvP panel's multi-player page. Partial: the PvP pages complete it;
// here the matching wait, which tells the main screen (game event PvpStartWait) to watch the
// mode's opening time from then on.
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class PvpMultipItem {
public:
    // Whether the mode's activity is open now; nothing changes while it is not.
    bool _isActiveTime = false;
    bool _startWait = false;
    engine::Ref<engine::GameObject> Button, CountDownObj;

    // Matching started (the count-down shows in place of the button) or ended.
    void SetButtonState(bool wait);
};
