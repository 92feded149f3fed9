#pragma once
// The auto-play's line in the screen dump's world section: the manager's state and the chain
// of acts in hand ("ai run autofight > killmon > killtarget m_1").
struct AIDump {
    static void Install();
};
