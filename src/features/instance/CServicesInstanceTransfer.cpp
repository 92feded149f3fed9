#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "features/instance/CServicesInstance.h"

namespace {
constexpr uint16_t kInitLoadObj = 39148;  // the main screen's transfer bar
}  // namespace

void CServicesInstance::InstanceTransfer(int32_t instanceId, int32_t npcId, std::function<void()> callBack,
                                         bool forceClose) {
    auto send = [instanceId, npcId, cb = std::move(callBack)] {
        SendEnterInstance(instanceId, npcId);
        if (cb) cb();
    };
    if (forceClose) {
        send();
        return;
    }
    using Action = std::function<void()>;
    PostUi(kInitLoadObj, Action(std::move(send)));
}
