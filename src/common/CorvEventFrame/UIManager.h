#pragma once
// The message manager of the UI ids (39000-41999): delivers a UI message synchronously to the
// receivers registered for its id. Messages of other blocks are dropped.
#include <map>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include "common/CorvEventFrame/ManagerBase.h"

namespace CorvEventFrame {

class UIManager : public ManagerBase {
public:
    // The process's message manager, made on first use.
    static UIManager& instance();

    void SendMsg(MsgBase& msg);

    // Named scene objects by panel and object name; the first object under a name stays.
    void RegistGameObject(const std::string& panleName, const std::string& objName, engine::Ref<engine::GameObject> tmpObj);
    void UnRegistGameObject(const std::string& panelName, const std::string& objName);
    void UnRegistPanelGameObject(const std::string& panelName);
    engine::Ref<engine::GameObject> GetGameObject(const std::string& panelName, const std::string& objName) const;
    std::map<std::string, std::map<std::string, engine::Ref<engine::GameObject>>>& SonMembers() { return sonMembers; }

    // World code sets this before asking for the NPC dialog: true when auto-play walked the
    // player to the NPC, false when the player tapped it.
    bool isUI = true;

private:
    std::map<std::string, std::map<std::string, engine::Ref<engine::GameObject>>> sonMembers;
};

}  // namespace CorvEventFrame
