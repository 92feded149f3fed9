/*
 * Passes a message straight to UIManager when its id rounds down to 39000 in steps of 3000, so
 * 39000 to 41999; null is ignored.
 */
#include "common/CorvEventFrame/MsgCenter.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIManager.h"

namespace CorvEventFrame {

MsgCenter& MsgCenter::instance() {
    static MsgCenter c;
    return c;
}

void MsgCenter::AnasysisMsg(MsgBase* tmpBody) {
    if (tmpBody && tmpBody->GetManager() == int(ManagerID::UIManager)) UIManager::instance().ProcessEvent(*tmpBody);
}

MsgBase* MsgCenter::SendToMsg(MsgBase* tmpBody) {
    AnasysisMsg(tmpBody);
    return tmpBody;
}

}  // namespace CorvEventFrame
