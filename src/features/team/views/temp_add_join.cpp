/*
 * Fills an applicant row from either of two sources, a stored join request or the server's apply
 * message. Both SetData overloads end in the same two labels, PlayerName and PowerValue, so the
 * later call wins.
 */
#include "features/team/views/temp_add_join.h"

#include "engine/object/TypeRegistry.h"
#include "features/team/TeamRecords.h"
#include "features/team/views/TeamTipRows.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social_records.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(temp_add_join, engine::Behaviour, Field("PlayerName", &temp_add_join::PlayerName),
          Field("HeadSp", &temp_add_join::HeadSp), Field("PowerValue", &temp_add_join::PowerValue),
          Field("baffle", &temp_add_join::baffle), Method("OnClickSelect", &temp_add_join::OnClickSelect));

using namespace teamtips;

// The level goes through the text setter here. Its empty check cannot stop a number: level 0
// becomes "0" and is shown.
void temp_add_join::SetData(const team_join_reqs& reqsData) {
    CORV_HOTFIX_HOOK(void, "__temp_add_join__SetData_team_join_reqs_Void__Delegate", this, &reqsData);
    SetName(reqsData.name);
    Setlevel(std::to_string(reqsData.level));
}

// The same row from the protobuf message; the level takes the numeric setter, yet lands in the
// same label as in the other overload.
void temp_add_join::SetData(const Com::Message::ApplyTeamPlayerMsg& msg_) {
    CORV_HOTFIX_HOOK(void, "__temp_add_join__SetData_ApplyTeamPlayerMsg_Void__Delegate", this, &msg_);
    SetName(msg_.playername());
    SetPowerVlue(int(msg_.level()));
}

// An empty text leaves the label as it is.
void temp_add_join::SetName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__temp_add_join__SetName_String_Void__Delegate", this, txt);
    if (!txt.empty()) SetText(PlayerName, txt);
}

void temp_add_join::Setlevel(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__temp_add_join__Setlevel_String_Void__Delegate", this, txt);
    if (!txt.empty()) SetText(PowerValue, txt);
}

// Needs no empty check, since std::to_string gives at least one digit.
void temp_add_join::SetPowerVlue(int value) {
    CORV_HOTFIX_HOOK(void, "__temp_add_join__SetPowerVlue_Int32_Void__Delegate", this, value);
    SetText(PowerValue, std::to_string(value));
}

// Its behaviour lives in the downloaded scripts.
void temp_add_join::OnClickSelect() { CORV_HOTFIX_HOOK(void, "__temp_add_join__OnClickSelect_Void__Delegate", this); }
