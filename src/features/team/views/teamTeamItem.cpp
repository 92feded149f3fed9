/*
 * Shows one team with its member count, target and level range, and limits how often its join
 * button can apply. SetData resets the cooldown and stores the TPlayerId that joinTeam sends.
 * joinTeam sets applyTime to 10, and Update counts it down in steps of a second until a click may
 * apply again.
 */
#include "features/team/views/teamTeamItem.h"

#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(teamTeamItem, engine::Behaviour, Field("headIcon", &teamTeamItem::headIcon), Field("bg", &teamTeamItem::bg),
          Field("teamName", &teamTeamItem::teamName), Field("teamNum", &teamTeamItem::teamNum),
          Field("teamMuBiao", &teamTeamItem::teamMuBiao), Field("lableLevel", &teamTeamItem::lableLevel),
          Field("addBtn", &teamTeamItem::addBtn), Field("slider", &teamTeamItem::slider),
          Field("srcLevelLab", &teamTeamItem::srcLevelLab), Field("buttonName", &teamTeamItem::buttonName),
          Method("OperateFunction", &teamTeamItem::OperateFunction));

void teamTeamItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem__Awake_Void__Delegate", this);
    engine::Ref<teamTeamItem> self(this);
    if (addBtn)
        UIEventListener::Get(addBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->joinTeam(go);
        };
    SetLabel(buttonName, TeamText("joinbutton"));
}

void teamTeamItem::SetData(const team_info* data, int index) {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem__SetData_team_info_Int32_Void__Delegate", this, data, index);
    if (!data) return;
    // New data ends the cooldown at once, even if the same team is shown again.
    applyTime = 0;
    // The row keeps its own copy, so data need not outlive this call.
    _data = *data;
    TPlayerId = uint32_t(data->PlayerId);
    ltpid = data->ltpid;
    SetLabel(teamName, "Lv." + std::to_string(data->llevel) + " " + data->lname);
    const int32_t size = Data().GetTeamNum(int32_t(ltpid));
    const std::string count = std::to_string(data->curcnt) + "/" + std::to_string(size);
    // A size of 0 or below counts as full. With 3 of 5 the text is 3/5 and the button is enabled;
    // with 5 of 5 the text turns red and the button is disabled.
    const bool open = int64_t(data->curcnt) < size;
    SetLabel(teamNum, open ? count : "[ff0000]" + count + "[-]");
    SetButtonEnabled(addBtn, open);
    if (slider) {
        // A size below 1 cannot serve as the divisor, so the bar is set to 0 and the error names
        // the target.
        if (size < 1) engine::LogErrorF("teamTeamItem: target {} has a team size of {}; the bar stays empty", ltpid, size);
        slider->SetValue(size < 1 ? 0.0f : float(data->curcnt) / float(size));
    }
    SetLabel(teamMuBiao, SrcName(ltpid));
    const std::string lv = TeamText("teamtxt7");
    SetLabel(srcLevelLab, std::to_string(data->lSrcMinlevel) + lv + "-" + std::to_string(data->lSrcMaxlevel) + lv);
    if (headIcon)
        headIcon->SetIcon(data);
    SetSprite(bg, index % 2 == 1 ? "底条深（宽）" : "底条浅（宽）");
}

void teamTeamItem::joinTeam(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem__joinTeam_GameObject_Void__Delegate", this, go);
    // A click during the cooldown only shows a message; no second request is sent.
    if (applyTime < 1) {
        applyTime = 10;
        CServicesTeam::SendApplyJoinTeam(int32_t(TPlayerId));
    } else {
        Float(Text("common", "clickdes"));
    }
    PlayClick();
}

void teamTeamItem::Update() {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem__Update_Void__Delegate", this);
    if (applyTime < 1) return;
    tempTime += engine::Time().deltaTime();
    // The remainder past a full second is dropped: 1.02 takes one off applyTime and counting
    // starts again from 0.
    if (tempTime < 1.0f) return;
    tempTime = 0;
    if (--applyTime < 1) applyTime = 0;
}

void teamTeamItem::OperateFunction() {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem__OperateFunction_Void__Delegate", this);
    CServicesPlayer::SendSelectBasePlayer(int(TPlayerId), 102);
}

// SetData puts the level into teamName and leaves lableLevel alone; in this class only this method
// writes it.
void teamTeamItem::_setLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__teamTeamItem___setLevel_Int32_Void__Delegate", this, level);
    SetLabel(lableLevel, std::to_string(level));
}
