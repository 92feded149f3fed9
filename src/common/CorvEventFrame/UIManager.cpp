#include "common/CorvEventFrame/UIManager.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgCenter.h"

namespace CorvEventFrame {

UIManager& UIManager::instance() {
    static UIManager m;
    return m;
}

void UIManager::SendMsg(MsgBase& msg) {
    if (msg.GetManager() == int(ManagerID::UIManager)) {
        ProcessEvent(msg);
        return;
    }
    MsgCenter::instance().AnasysisMsg(&msg);
}

}  // namespace CorvEventFrame
