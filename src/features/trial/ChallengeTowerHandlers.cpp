#include "features/trial/ChallengeTowerHandlers.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"

namespace {
// The GUI manager's show of the in-instance guide, and the guide's tower floor.
constexpr uint16_t kShowPadCopyGuide = 39052, kOnEnterJct = 39693;
}  // namespace

namespace NetSocket::Handler {

void SEnterJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterJctHandler__action_Void__Delegate", this);
    // The floor goes to the guide only once it is shown.
    const int32_t jctId = _msg->jctid(), endTime = _msg->endtime();
    PostUi(kShowPadCopyGuide, true, false,
           std::function<void()>([jctId, endTime] { PostUi<int32_t, int32_t>(kOnEnterJct, jctId, endTime); }));
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3304, "SEnterJctHandler", &MakeHandler<SEnterJctHandler>},
};

}  // namespace

std::span<const HandlerEntry> ChallengeTowerHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
