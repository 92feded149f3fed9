#pragma once
// The message manager of the UI ids (39000-41999): delivers a UI message synchronously to the
// receivers registered for its id. Messages of other blocks are dropped.
#include <string>

#include "common/CorvEventFrame/ManagerBase.h"

namespace CorvEventFrame {

class UIManager : public ManagerBase {
public:
    // The process's message manager, made on first use.
    static UIManager& instance();

    void SendMsg(MsgBase& msg);

    // World code sets this before asking for the NPC dialog: true when auto-play walked the
    // player to the NPC, false when the player tapped it.
    bool isUI = true;
};

}  // namespace CorvEventFrame
