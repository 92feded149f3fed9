/*
 * Passes the answer to a chapter reward claim on to the chapter data, and lists the handler that
 * does so. An answer that finds no chapter data is logged and dropped.
 */
#include "features/tutorial/ChapterHandlers.h"

#include "engine/Log.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

void SGetChapterawardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetChapterawardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* chapters = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData");
    if (!chapters) {
        engine::LogError("SGetChapterawardHandler: no chapter data, the claim answer for task " +
                         std::to_string(_msg->taskid()) + " is dropped");
        return;
    }
    chapters->UpdateAward(_msg->taskid(), _msg->success());
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {4423, "SGetChapterawardHandler", &MakeHandler<SGetChapterawardHandler>},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const HandlerEntry> ChapterHandlerEntries() { return kEntries; }

namespace {
// kEntries is constexpr, so it is ready before this object is constructed at start-up.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
