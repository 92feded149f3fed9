#pragma once
// The main screen's UI events 39111-39229, each with the value types its post carries, declared
// once here for every sender and for the main screen's own table (which checks its rows against
// them when it compiles). Post one with PostUi(MainGuiEvents::ShowBottomTip, TipsIconType::Fashion, 0):
// values of other types do not compile. 39113 and 39177 are declared with both values; the
// main screen also takes a lone bool for them (second value 0) from a holder made at run time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/UiEvent.h"
#include "ui/AppType.h"
#include "ui/TipsIconType.h"

class PlayerPetInfo;
class PlayerTaskData;
struct skillsInfo;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_guild_task;
namespace Com::Message {
class BasePlayerMsg;
class GuildTaskMsg;
class S_REFRESH_BOSS_DMG_RANK;
class S_SEND_BIAOQING;
class S_SEND_REDPACKET;
}  // namespace Com::Message

namespace MainGuiEvents {

using Action = std::function<void()>;
// The groups a show or hide keeps or shows (none: all of them).
using Parts = const std::vector<int>*;
// The red-dot test of an entry.
using RedTest = std::function<bool()>;
using SkillSlots = const std::map<int32_t, std::shared_ptr<skillsInfo>>*;
// The pet whose icon changed (the main screen reads no value of it).
using Pet = std::shared_ptr<PlayerPetInfo>;

// id, name, value types; in id order, one line per id of the range.
#define CORV_MAIN_GUI_EVENTS(X) \
    X(39111, ShowAppHead) \
    X(39112, UpdateShapeChangeBtnShow) \
    X(39113, SetLeftInfoActiveSelf, bool, int32_t) \
    X(39114, SetTransferIconActive, bool) \
    X(39115, SetMoveToNpcTransferIconState, bool, Action, int32_t) \
    X(39116, SetMissionTransferIconState, bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*) \
    X(39117, SetGuildMissionTransferIconState, bool, const Com::Message::GuildTaskMsg*, const T_base_guild_task*) \
    X(39118, SetHeadMenu, bool) \
    X(39119, ShowLuckyBag, bool) \
    X(39120, ShowUnLockEffect, int32_t) \
    X(39121, ShowMainGuiParts, bool, Parts) \
    X(39122, UpdateChat) \
    X(39123, UpdateTransformBtn) \
    X(39124, ShowHornContent, std::string, std::string, std::string) \
    X(39125, UpDataFollowState) \
    X(39126, ChangeAlpha, bool) \
    X(39127, SetModeState, int32_t) \
    X(39128, ShowRedPackeTips, const Com::Message::S_SEND_REDPACKET*) \
    X(39129, UpdateRedPacketShow, int32_t) \
    X(39130, ApplyTeamVibrate) \
    X(39131, SetMainTeamInfo) \
    X(39132, UpDataTeamPlayerHp, std::string, int32_t, int32_t) \
    X(39133, Showemoticon, const Com::Message::S_SEND_BIAOQING*) \
    X(39134, CheckLevelOrMission) \
    X(39135, CheckFunctionOpen, Action) \
    X(39136, SetTaskData, bool) \
    X(39137, SetTaskDataPartial, bool, uint32_t) \
    X(39138, LoginGiftAdvance) \
    X(39139, ShowBottomTip, TipsIconType, int32_t) \
    X(39140, RemoveTipIcon, TipsIconType) \
    X(39141, UpdateSkillPosTwo, SkillSlots) \
    X(39142, PutOnSkillPos, SkillSlots) \
    X(39143, SetPartnerPos, int32_t, int32_t) \
    X(39144, SetCollectBar, float, std::string, Action, std::string) \
    X(39145, AutoGame) \
    X(39146, StopAutoGame) \
    X(39147, ActiveAutoGameState, bool) \
    X(39148, InitLoadObj, Action) \
    X(39149, DoMainTask) \
    X(39150, AddExtMissionItem, std::string, std::string, std::string, int32_t) \
    X(39151, ShowBaseInfoById, int32_t) \
    X(39152, ShowDownloading, bool) \
    X(39153, SetDownLoadingProgress, std::string) \
    X(39154, SetCharacterInfo) \
    X(39155, UpdateExp) \
    X(39156, SetFightValue, std::string) \
    X(39157, UpdateRoleValue) \
    X(39158, SetCurSelFightID, std::string) \
    X(39159, SetRidertimer) \
    X(39160, IconShake, int32_t) \
    X(39161, DoDailyTask) \
    X(39162, UpdateMatchingState) \
    X(39163, BeiDongSkillBuff, std::string) \
    X(39164, ChangeTransferExpInstance, bool) \
    X(39165, ShowOperatePanel, Com::Message::BasePlayerMsg) \
    X(39166, UpdateOtherPlayerHp, Com::Message::BasePlayerMsg) \
    X(39167, UpdateBuff) \
    X(39168, ReflashListSkillPosData) \
    X(39169, MiusExtMissionItem, int32_t) \
    X(39170, AdShow, std::string) \
    X(39171, UpdateBuffCount) \
    X(39172, ShowChangeMapTip, int32_t) \
    X(39173, ShowClanOperatePanel, Com::Message::BasePlayerMsg) \
    X(39174, OnClickOtherPlayerMask) \
    X(39175, ShowClanPositionPanel, Com::Message::BasePlayerMsg) \
    X(39176, ShowUpAppObj, bool) \
    X(39177, SetLeftAllInfo, bool, int32_t) \
    X(39178, SetLeftBackInfoShow, int32_t) \
    X(39179, SetLeftBackInfoShowIndex, std::vector<int32_t>) \
    X(39180, HideAllexceptBase, bool) \
    X(39181, ShowAllAPP, bool) \
    X(39182, StartAuction) \
    X(39183, ShutDownAuction) \
    X(39184, OpenBossHurtRank, bool) \
    X(39185, UpdateBangRankList, const Com::Message::S_REFRESH_BOSS_DMG_RANK*) \
    X(39186, LeaveWorldBossBtnState, bool) \
    X(39187, SetPlayerCamera, bool) \
    X(39188, HideRightControl, bool) \
    X(39189, UpdateHorseBtn) \
    X(39190, UpdateSocialBtnNotice, int32_t) \
    X(39191, SetSkillReleaseTime) \
    X(39192, ResetSkillReleaseTime) \
    X(39193, SetPartnerSkillCD) \
    X(39194, AppExpand, bool) \
    X(39195, CheckWarLetter) \
    X(39196, UpdateTanBaoTip) \
    X(39197, MarketNotice) \
    X(39198, CheckDivine) \
    X(39199, UpDataReserveHp) \
    X(39200, UpDataReserveCd) \
    X(39201, CheckHideMain) \
    X(39202, ShowTreatureTip, bool) \
    X(39203, SetVip, int32_t) \
    X(39204, PlayMissonCompleteEffect) \
    X(39205, SetRedPoint, AppType, RedTest) \
    X(39206, SendCheckRedMsg) \
    X(39207, SetHeadAndUpRightRed) \
    X(39208, SetCurentTm) \
    X(39209, SetLoginGiftShow, bool) \
    X(39210, ShowLoginGiftEffect, bool) \
    X(39211, SetMapHideShow, bool) \
    X(39212, ShowChangeTips, bool, int32_t) \
    X(39213, ShowChangeTips2, bool, std::string) \
    X(39214, CheckRedPacketTips) \
    X(39215, RefreshPetIcon, Pet) \
    X(39216, ShowYaBiaoInfo, bool) \
    X(39217, UpdateBiaoCheWuZi) \
    X(39218, UpdateBiaoCheHp, int32_t, int32_t) \
    X(39219, ShowFundBossTip, bool) \
    X(39220, ShowClanChatTip, bool) \
    X(39221, SetChangeAlphaBox, bool) \
    X(39222, ShowHideFlowerBtn, bool) \
    X(39223, ShowMailNotice, bool) \
    X(39224, ResetDownIconTable) \
    X(39225, SetFashionTip, int32_t) \
    X(39226, CheckTransferAppShow) \
    X(39227, RefreshOnlineExpInfo, int64_t) \
    X(39228, RefrashSelectMissionColor, int32_t) \
    X(39229, UpdateChapterAward)

#define CORV_MAIN_GUI_EVENT(ID, NAME, ...) inline constexpr CorvEventFrame::UiEvent<ID __VA_OPT__(, ) __VA_ARGS__> NAME{};
CORV_MAIN_GUI_EVENTS(CORV_MAIN_GUI_EVENT)
#undef CORV_MAIN_GUI_EVENT

constexpr uint16_t kFirst = 39111, kLast = 39229;

}  // namespace MainGuiEvents
