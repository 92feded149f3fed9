/*
 * Turns one comma-separated entry into numbers, in order, and stops by exception at the first
 * piece that is not a whole number.
 */
#include "features/task/TaskFollowNpcInfo.h"

#include "common/NumberFormat.h"
#include "config/TextPieces.h"
#include "hotfix/Hook.h"

namespace {
int32_t Piece(std::string_view piece) {
    if (auto n = common::NumberFormat::ParseInt32(piece)) return *n;
    throw TaskInfoFormatError("not a whole number: \"" + std::string(piece) + "\"");
}
}  // namespace

void TaskFollowNpcInfo::ReadInfo(std::string_view taskInfo) {
    CORV_HOTFIX_HOOK(void, "__TaskFollowNpcInfo__ReadInfo_String_Void__Delegate", this, taskInfo);
    const std::vector<std::string> pieces = config::SplitKeep(taskInfo, ',');
    TaskID = Piece(pieces[0]);
    // Appends without clearing: "7,21,22" sets TaskID to 7 and adds 21 and 22.
    for (size_t i = 1; i < pieces.size(); ++i) NpcFollowerIDs.push_back(Piece(pieces[i]));
}
