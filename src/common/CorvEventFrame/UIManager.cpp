/*
 * Routes a message by the manager that GetManager reports, and keeps a table of scene objects by
 * panel and then object name. UI messages go to ProcessEvent, others to MsgCenter. Object lookups
 * add no entries and give an empty handle when either name is absent.
 */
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

void UIManager::RegistGameObject(const std::string& panleName, const std::string& objName,
                                 engine::Ref<engine::GameObject> tmpObj) {
    // emplace ignores a name already present, so replacing an object needs UnRegistGameObject
    // first.
    sonMembers[panleName].emplace(objName, tmpObj);
}

void UIManager::UnRegistGameObject(const std::string& panelName, const std::string& objName) {
    auto it = sonMembers.find(panelName);
    // The panel's entry stays, even when its last object goes.
    if (it != sonMembers.end()) it->second.erase(objName);
}

void UIManager::UnRegistPanelGameObject(const std::string& panelName) { sonMembers.erase(panelName); }

engine::Ref<engine::GameObject> UIManager::GetGameObject(const std::string& panelName, const std::string& objName) const {
    auto it = sonMembers.find(panelName);
    if (it == sonMembers.end()) return {};
    auto o = it->second.find(objName);
    return o == it->second.end() ? engine::Ref<engine::GameObject>() : o->second;
}

}  // namespace CorvEventFrame
