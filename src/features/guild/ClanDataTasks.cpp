// The guild tasks' shares, taker counts, submits and the activities' opening levels.
#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_guildlist.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"

namespace {

// The first and third arguments of sendChat: the channel, and the mark that makes the line a link.
constexpr int32_t kClanChannel = 2, kLinkMessage = 1;

using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;

// The first own finished task of the record's id becomes the record; the share page is told
// with the record whether or not one matched.
TaskPtr ReplaceFinished(std::vector<TaskPtr>& finished, const Com::Message::GuildTaskMsg& msg) {
    // One copy is shared by the list and the event, so a listener holds the same object that
    // myFinishGuildTask keeps.
    auto task = std::make_shared<Com::Message::GuildTaskMsg>(msg);
    for (TaskPtr& t : finished)
        if (t && t->playertaskid() == msg.playertaskid()) {
            // t refers to the slot in the list, so this swaps the pointer in place. Whoever still
            // holds the old record keeps it unchanged.
            t = task;
            break;
        }
    PostUi(uint16_t(PadClanEvents::UpdataShareState), task);
    return task;
}

}  // namespace

// Updates the record and then announces the share on the guild channel, with the task's star count
// filled into the text. SynSharePlayerNum does the first half alone, so a changed taker count
// writes no chat line.
void ClanData::UpdataShareTask(const Com::Message::GuildTaskMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdataShareTask_GuildTaskMsg_Void__Delegate", this, &msg);
    ReplaceFinished(myFinishGuildTask, msg);
    const std::string line =
        common::StringFormat::Format(common::GameTexts::Language("guild", "ShareTask"), int64_t(msg.star()));
    // Without a chat link the line is dropped silently; the record and the share page are already
    // up to date by then.
    if (auto& send = NetSocket::Handler::GuildTasks::links().sendChat)
        send(kClanChannel, line, kLinkMessage, 0, 0, 0, 0);
}

void ClanData::SynSharePlayerNum(const Com::Message::GuildTaskMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SynSharePlayerNum_GuildTaskMsg_Void__Delegate", this, &msg);
    ReplaceFinished(myFinishGuildTask, msg);
}

void ClanData::SubmitGuildTask(const Com::Message::S_GUILD_TASK_SUBMIT& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SubmitGuildTask_S_GUILD_TASK_SUBMIT_Void__Delegate", this, &msg);
    // The server sends the total, which replaces the stored one; nothing is counted up locally.
    ClanTaskFinshTimes = msg.finishnum();
    PostUi(uint16_t(PadClanEvents::UpateSendTaskOverMsg));
}

int32_t ClanData::GetActiveLevelBy(int32_t type, int32_t link) {
    CORV_HOTFIX_HOOK(int32_t, "__ClanData__GetActiveLevelBy_Int32_Int32_Int32__Delegate", this, type, link);
    int32_t level = 0;
    // The loop doesn't stop at a match, so the last row with the link decides: rows of level 10
    // and then 20 for one link give 20. With no matching row the result is 0.
    for (const T_base_guildlist* row : GetGuildListCofByType(type))
        if (row->LINK == link) level = row->LEVEL;
    return level;
}
