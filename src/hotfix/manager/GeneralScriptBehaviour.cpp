#include "hotfix/manager/GeneralScriptBehaviour.h"

#include "engine/Log.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"

namespace ILH {

GeneralScriptBehaviour::~GeneralScriptBehaviour() = default;

void GeneralScriptBehaviour::OnUIEvent(const std::string&, engine::Object*, engine::Object*, engine::Object*) {
    engine::LogInfo(ToString() + " OnUIEvent/4");
}

engine::Behaviour* GeneralScriptBehaviour::HostBehaviour() const { return Parent; }

}  // namespace ILH
