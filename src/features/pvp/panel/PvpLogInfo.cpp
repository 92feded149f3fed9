/*
 * Fills one row of a fight log from a PlayerArenaLog and opens that fight's detail on a click.
 * SetLog is the way in: it wires the button on the first call, stores the record, derives the
 * sides and the result with PvpLogSides::Of, and hands each value to a small setter for its
 * widget. OnClickLog later passes the stored record to Father, so a row without a record ignores
 * clicks.
 */
#include "features/pvp/panel/PvpLogInfo.h"

#include <string>

#include "common/TimerManager.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/panel/PvpLog.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpLogInfo, engine::Behaviour, Field("Bg", &PvpLogInfo::Bg), Field("StateTexture", &PvpLogInfo::StateTexture),
          Field("Icon", &PvpLogInfo::Icon), Field("PlayerNameLab", &PvpLogInfo::PlayerNameLab),
          Field("Level", &PvpLogInfo::Level), Field("LeftTime", &PvpLogInfo::LeftTime),
          Field("OpenLogBtn", &PvpLogInfo::OpenLogBtn), Field("Father", &PvpLogInfo::Father));

std::string PvpLogInfo::LeftTimeText(int time, int now) {
    CORV_HOTFIX_HOOK(std::string, "__PvpLogInfo__LeftTimeText_Int32_Int32_String__Delegate", nullptr, time, now);
    // The age is now minus time in seconds, so 1000 and 4600 hand 3600 to FormatTotalDay. An empty
    // result selects the long-ago text, which stands alone without the suffix.
    const std::string ago = UIUtility::FormatTotalDay(now - time);
    return ago.empty() ? Text("common", "LongTimeBefore") : ago + Text("common", "TimeBefore");
}

void PvpLogInfo::Init() {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__Init_Void__Delegate", this);
    if (!_first) return;
    // push_back adds to the click list, so without this flag each SetLog on a reused row would add
    // another handler and one click would open the detail several times.
    _first = false;
    if (!OpenLogBtn) return;
    Ref<PvpLogInfo> self(this);
    OpenLogBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickLog();
        },
        this));
    SetButtonLabel(OpenLogBtn, Text("Pvp", "lookLogDetail"));
}

void PvpLogInfo::SetLog(const PlayerArenaLog& info) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetLog_PlayerArenaLog_Void__Delegate", this, &info);
    Init();
    // The row keeps its own copy, because the click comes after SetLog has returned and the
    // caller's reference may be gone by then.
    _info = info;
    const PvpLogSides sides = PvpLogSides::Of(info);
    SetBg(sides.won);
    SetStateTxture(sides.won);
    if (sides.selfAttacked) {
        SetIcon(info.AttackerCareer, info.AttackerSex);
        SetName(info.DefenderName);
        SetLevel(info.DefenderLevel);
    } else {
        SetIcon(info.DefenderCareer, info.DefenderSex);
        SetName(info.AttackerName);
        SetLevel(info.AttackerLevel);
    }
    SetLeftTime(info.UpdateTime);
}

void PvpLogInfo::SetBg(bool win) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetBg_Boolean_Void__Delegate", this, win);
    if (Bg) Bg->SetSpriteName(win ? PvpConst::WIN_BG : PvpConst::LOSE_BG);
}

void PvpLogInfo::SetStateTxture(bool win) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetStateTxture_Boolean_Void__Delegate", this, win);
    // The texture is loaded through Father, so a row without it keeps its current texture while
    // the background still changes.
    if (Father && StateTexture)
        Father->LoadTextureUi(StateTexture, win ? PvpConst::WIN_TEXTURE : PvpConst::LOSE_TEXTURE, false, {});
}

void PvpLogInfo::SetIcon(int carr, int sex) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetIcon_Int32_Int32_Void__Delegate", this, carr, sex);
    if (Icon) UIUtility::SetIcon(*Icon, sex, carr);
}

void PvpLogInfo::SetName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetName_String_Void__Delegate", this, txt);
    SetLabel(PlayerNameLab, txt);
}

void PvpLogInfo::SetLevel(int level) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetLevel_Int32_Void__Delegate", this, level);
    SetLabel(Level, std::to_string(level));
}

void PvpLogInfo::SetLeftTime(int time) {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__SetLeftTime_Int32_Void__Delegate", this, time);
    SetLabel(LeftTime, LeftTimeText(time, TimerManager::Main().GetServerSeconds()));
}

void PvpLogInfo::OnClickLog() {
    CORV_HOTFIX_HOOK(void, "__PvpLogInfo__OnClickLog_Void__Delegate", this);
    // _info is empty until the first SetLog, and dereferencing an empty optional is undefined, so
    // it is tested first.
    if (Father && _info) Father->ShwoDetail(*_info);
}
