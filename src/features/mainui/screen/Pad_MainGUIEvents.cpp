// The main screen's UI events: one row per id of 39111-39229, naming the value holder the
// sender must use and the operation it runs. The rows are checked, when this compiles, against
// the events' declarations that the senders post through (ui/MainGuiEvents.h).
#include "features/mainui/screen/Pad_MainGUIEvents.h"

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/TipsIconType.h"
#include "world/skills/NewSkillsData.h"

namespace mainui_events {
namespace {

using Msg = CorvEventFrame::MsgBase;
using Fn = std::function<void()>;

// Tests the message's real type at run time and returns null when it is another holder. The match
// is on the exact template arguments: a MsgOneParam<int64_t> does not pass for
// MsgOneParam<int32_t>, even if its value would fit.
template <class H>
const H* As(const Msg& m) {
    // The pointer form of dynamic_cast reports a mismatch as null; the reference form would throw
    // instead. It needs MsgBase to have at least one virtual function.
    return dynamic_cast<const H*>(&m);
}

// The C++ holder type of each holder kind.
template <Holder K>
struct HolderOf;
// The type is taken as variadic arguments because holders such as MsgTwoParam<bool, int32_t>
// contain commas, which the preprocessor would split into separate arguments; __VA_ARGS__ joins
// them again. The primary template is only declared, so a kind without a line below fails to
// compile as soon as its type is asked for.
#define CORV_HOLDER(K, ...)            \
    template <>                        \
    struct HolderOf<Holder::K> {       \
        using type = __VA_ARGS__;      \
    };
// Each kind maps to one exact holder type. The kinds that carry raw pointers (GuildTask,
// MissionTask, RedPacket, Emoticon, BossRank, SkillSlots, BoolParts) do not keep their target
// alive, so it has to outlive the handling of the event. Player differs: it holds its
// BasePlayerMsg by value.
CORV_HOLDER(Bool, MsgOneParam<bool>)
CORV_HOLDER(Int, MsgOneParam<int32_t>)
CORV_HOLDER(Long, MsgOneParam<int64_t>)
CORV_HOLDER(Str, MsgOneParam<std::string>)
CORV_HOLDER(Action, MsgOneParam<Fn>)
CORV_HOLDER(IntList, MsgOneParam<std::vector<int32_t>>)
CORV_HOLDER(Tip, MsgOneParam<TipsIconType>)
CORV_HOLDER(BoolInt, MsgTwoParam<bool, int32_t>)
CORV_HOLDER(BoolStr, MsgTwoParam<bool, std::string>)
CORV_HOLDER(BoolUint, MsgTwoParam<bool, uint32_t>)
CORV_HOLDER(IntInt, MsgTwoParam<int32_t, int32_t>)
CORV_HOLDER(TipInt, MsgTwoParam<TipsIconType, int32_t>)
CORV_HOLDER(BoolParts, MsgTwoParam<bool, const std::vector<int>*>)
CORV_HOLDER(RedPoint, MsgTwoParam<AppType, std::function<bool()>>)
CORV_HOLDER(StrStrStr, MsgThreeParam<std::string, std::string, std::string>)
CORV_HOLDER(StrIntInt, MsgThreeParam<std::string, int32_t, int32_t>)
CORV_HOLDER(BoolActionInt, MsgThreeParam<bool, Fn, int32_t>)
CORV_HOLDER(GuildTask, MsgThreeParam<bool, const Com::Message::GuildTaskMsg*, const T_base_guild_task*>)
CORV_HOLDER(MissionTask,
            MsgFourParam<bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*>)
CORV_HOLDER(CollectBar, MsgFourParam<float, std::string, Fn, std::string>)
CORV_HOLDER(ExtMission, MsgFourParam<std::string, std::string, std::string, int32_t>)
CORV_HOLDER(Player, MsgOneParam<Com::Message::BasePlayerMsg>)
CORV_HOLDER(RedPacket, MsgOneParam<const Com::Message::S_SEND_REDPACKET*>)
CORV_HOLDER(Emoticon, MsgOneParam<const Com::Message::S_SEND_BIAOQING*>)
CORV_HOLDER(BossRank, MsgOneParam<const Com::Message::S_REFRESH_BOSS_DMG_RANK*>)
CORV_HOLDER(SkillSlots, MsgOneParam<const std::map<int32_t, std::shared_ptr<skillsInfo>>*>)
#undef CORV_HOLDER

template <Holder K>
bool IsKind(const Msg& m) {
    // None has no HolderOf specialization, so this has to be if constexpr: the other branch is
    // then discarded for None and HolderOf<None> is never instantiated. None answers true for
    // every message, which is how rows that read no value take any holder.
    if constexpr (K == Holder::None)
        return true;
    else
        return As<typename HolderOf<K>::type>(m) != nullptr;
}

// Unchecked downcast to the holder of kind K. It is valid only after Accepts has said yes for that
// kind, which Dispatch makes sure of before it runs a row; on another holder type the cast would
// be undefined behaviour.
template <Holder K>
const typename HolderOf<K>::type& Get(const Msg& m) {
    return static_cast<const typename HolderOf<K>::type&>(m);
}

// Turns a Holder known only at run time into the matching IsKind instantiation, one function
// pointer per kind. Accepts indexes it with the enum's numeric value, so the enumerators must
// count up from 0 in the same order as CORV_HOLDER_KINDS lists them.
constexpr bool (*kIs[])(const Msg&) = {
#define CORV_KIND(K) &IsKind<Holder::K>,
    CORV_HOLDER_KINDS(CORV_KIND)
#undef CORV_KIND
};

using Op = void (*)(Pad_MainGUI&, const Msg&);
// One event's handling. The op is a plain function pointer, which the rows' lambdas convert to
// because they capture nothing; that keeps the table constexpr, so the asserts below can read it.
// A null op marks an id that is known but does nothing.
struct Row {
    uint16_t id;
    Holder holder;
    Holder alt;  // a second accepted holder, or None
    Op op;
};

// Keeps the rows short, both in the holder columns and inside the ops, as in Get<H(Bool)>. It is
// undefined right after the table so that so short a macro name cannot reach later code.
#define H(K) Holder::K
// A row's position is its id minus 39111, so rows can't be dropped or reordered. An event with
// nothing to do keeps its place with a null op, as 39158 and 39168 do. A new event goes at the
// end, together with its declaration, the upper id in the asserts below and kLast.
constexpr Row kRows[] = {
    {39111, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.ResetMainGui(); }},
    {39112, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SkillPadUpdateShapeChangeBtnShow(); }},
    {39113, H(BoolInt), H(Bool),
     [](Pad_MainGUI& p, const Msg& m) {
         // The one-value form is tried first, with 0 standing in for the missing number: a Bool
         // holder with true calls SetLeftInfoActiveSelf(true, 0). The else branch may use the
         // unchecked Get because Dispatch lets in only BoolInt or Bool here, so whatever is not
         // Bool must be BoolInt.
         if (auto* one = As<MsgOneParam<bool>>(m))
             p.SetLeftInfoActiveSelf(one->Data(), 0);
         else
             p.SetLeftInfoActiveSelf(Get<H(BoolInt)>(m).Data(), Get<H(BoolInt)>(m).DataTwo());
     }},
    {39114, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetTransferIconActive(Get<H(Bool)>(m).Data()); }},
    {39115, H(BoolActionInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // The second value is a std::function that is handed on and not called here; whether and
         // when it runs is up to the panel's method.
         const auto& v = Get<H(BoolActionInt)>(m);
         p.SetMoveToNpcTransferIconState(v.Data(), v.DataTwo(), v.DataThree());
     }},
    {39116, H(MissionTask), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // The last three values are const pointers to a task's player data, its game task row and
         // its daily task row, passed on without a null check at this point.
         const auto& v = Get<H(MissionTask)>(m);
         p.SetMissionTransferIconState(v.Data(), v.DataTwo(), v.DataThree(), v.DataFour());
     }},
    {39117, H(GuildTask), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(GuildTask)>(m);
         p.SetGuildMissionTransferIconState(v.Data(), v.DataTwo(), v.DataThree());
     }},
    {39118, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetHeadMenu(Get<H(Bool)>(m).Data()); }},
    {39119, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowLuckyBag(Get<H(Bool)>(m).Data()); }},
    {39120, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SkillPadShowUnLockEffect(Get<H(Int)>(m).Data()); }},
    {39121, H(BoolParts), H(Bool),
     [](Pad_MainGUI& p, const Msg& m) {
         // A bare switch (a script's "ui send 39121 false") shows or hides every group.
         if (auto* one = As<MsgOneParam<bool>>(m)) return p.ShowMainGuiParts(one->Data(), nullptr);
         // Reached only with the BoolParts holder, as the bare switch has already returned. The
         // list pointer goes on as sent, so a sender that puts null in it makes the same call as
         // the bare switch.
         const auto& v = Get<H(BoolParts)>(m);
         p.ShowMainGuiParts(v.Data(), v.DataTwo());
     }},
    {39122, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateMainChat(); }},
    {39123, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SkillPadUpdateTransformBtn(); }},
    {39124, H(StrStrStr), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(StrStrStr)>(m);
         p.ShowHornContent(v.Data(), v.DataTwo(), v.DataThree());
     }},
    {39125, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpDataFollowState(); }},
    {39126, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ChangeAlpha(Get<H(Bool)>(m).Data()); }},
    {39127, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetModeState(Get<H(Int)>(m).Data()); }},
    {39128, H(RedPacket), H(None),
     [](Pad_MainGUI& p, const Msg& m) { p.ReceiveRedPacketTips(Get<H(RedPacket)>(m).Data()); }},
    {39129, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.UpdateRedPackeShow(Get<H(Int)>(m).Data()); }},
    {39130, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.ApplyTeamVibrate(); }},
    {39131, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetMainTeamInfo(); }},
    {39132, H(StrIntInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(StrIntInt)>(m);
         p.UpDataTeamPlayerHp(v.Data(), v.DataTwo(), v.DataThree());
     }},
    {39133, H(Emoticon), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowEmoticon(Get<H(Emoticon)>(m).Data()); }},
    {39134, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckLevelOrMission(false); }},
    {39135, H(Action), H(None), [](Pad_MainGUI& p, const Msg& m) { p.CheckFunctionOpen(Get<H(Action)>(m).Data()); }},
    {39136, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetTaskData(Get<H(Bool)>(m).Data(), 4095); }},
    {39137, H(BoolUint), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // 39136 and 39137 end in the same method. 39136 sends only the bool and has 4095 filled
         // in by its row, while here the sender chooses the second value, so a change to
         // SetTaskData affects both events.
         const auto& v = Get<H(BoolUint)>(m);
         p.SetTaskData(v.Data(), v.DataTwo());
     }},
    {39138, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.LoginGiftAdvance(); }},
    {39139, H(TipInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // The sender posts the enum type itself, and the conversion to int happens only in this
         // row and in 39140's. Posting a plain int instead would be another holder type, and
         // Dispatch would refuse it.
         const auto& v = Get<H(TipInt)>(m);
         p.ShowBottomTip(int(v.Data()), v.DataTwo());
     }},
    {39140, H(Tip), H(None), [](Pad_MainGUI& p, const Msg& m) { p.RemoveTipIcon(int(Get<H(Tip)>(m).Data())); }},
    {39141, H(SkillSlots), H(None),
     [](Pad_MainGUI& p, const Msg& m) { p.SkillPadUpdateSkillPosTwo(Get<H(SkillSlots)>(m).Data()); }},
    {39142, H(SkillSlots), H(None),
     [](Pad_MainGUI& p, const Msg& m) { p.SkillPadPutOnSkillPos(Get<H(SkillSlots)>(m).Data()); }},
    {39143, H(IntInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(IntInt)>(m);
         p.SkillPadSetPartnerSkill(v.Data(), v.DataTwo());
     }},
    {39144, H(CollectBar), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // The order of the four values is part of the event: float, text, callback, text.
         // Swapping the two texts in a sender would still match the holder type, so no check here
         // would notice it.
         const auto& v = Get<H(CollectBar)>(m);
         p.SetCollectBar(v.Data(), v.DataTwo(), v.DataThree(), v.DataFour());
     }},
    {39145, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.AutoGame(); }},
    {39146, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.StopAutoGame(); }},
    {39147, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ChangeAutoGameState(Get<H(Bool)>(m).Data()); }},
    {39148, H(Action), H(None), [](Pad_MainGUI& p, const Msg& m) { p.InitLoadObj(Get<H(Action)>(m).Data()); }},
    {39149, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.DoMainTask(); }},
    {39150, H(ExtMission), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(ExtMission)>(m);
         p.AddExtMissionItem(v.Data(), v.DataTwo(), v.DataThree(), v.DataFour());
     }},
    {39151, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowBaseInfoById(Get<H(Int)>(m).Data()); }},
    {39152, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowDownloading(Get<H(Bool)>(m).Data()); }},
    {39153, H(Str), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetDownLoadingProgress(Get<H(Str)>(m).Data()); }},
    {39154, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetCharacterInfo(); }},
    {39155, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateExp(); }},
    {39156, H(Str), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetFightValue(Get<H(Str)>(m).Data()); }},
    {39157, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateRoleValue(); }},
    {39158, H(None), H(None), nullptr},
    {39159, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.setRidertimer(); }},
    {39160, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.IconShake(Get<H(Int)>(m).Data()); }},
    {39161, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.DoDailyTask(); }},
    {39162, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateMatchingState(); }},
    {39163, H(Str), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetBeiDongSkillBuffIcon(Get<H(Str)>(m).Data()); }},
    {39164, H(Bool), H(None),
     [](Pad_MainGUI& p, const Msg& m) { p.ChangeTransferExpInstance(Get<H(Bool)>(m).Data()); }},
    {39165, H(Player), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowOperatePanelOf(&Get<H(Player)>(m).Data(), 0); }},
    {39166, H(Player), H(None), [](Pad_MainGUI& p, const Msg& m) { p.UpdateOtherPlayerHpOf(&Get<H(Player)>(m).Data()); }},
    {39167, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateBuff(); }},
    {39168, H(None), H(None), nullptr},
    {39169, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.MiusExtMissionItem(Get<H(Int)>(m).Data()); }},
    {39170, H(Str), H(None), [](Pad_MainGUI& p, const Msg& m) { p.AdShow(Get<H(Str)>(m).Data()); }},
    {39171, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateBuffCount(); }},
    {39172, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowChangeMapTip(Get<H(Int)>(m).Data()); }},
    {39173, H(Player), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowOperatePanelOf(&Get<H(Player)>(m).Data(), 1); }},
    {39174, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.OnClickOtherPlayerMask({}); }},
    {39175, H(Player), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowOperatePanelOf(&Get<H(Player)>(m).Data(), 2); }},
    {39176, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetUpAppShow(Get<H(Bool)>(m).Data()); }},
    {39177, H(BoolInt), H(Bool),
     [](Pad_MainGUI& p, const Msg& m) {
         // Takes the same two holders as 39113 and fills in 0 in the same way: a Bool holder with
         // false calls SetLeftAllInfo(false, 0).
         if (auto* one = As<MsgOneParam<bool>>(m))
             p.SetLeftAllInfo(one->Data(), 0);
         else
             p.SetLeftAllInfo(Get<H(BoolInt)>(m).Data(), Get<H(BoolInt)>(m).DataTwo());
     }},
    {39178, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetLeftGuildBackInfoShow(Get<H(Int)>(m).Data()); }},
    {39179, H(IntList), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetLeftToggleShow(Get<H(IntList)>(m).Data()); }},
    {39180, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.HideAllexceptBase(Get<H(Bool)>(m).Data()); }},
    {39181, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowAllAPP(Get<H(Bool)>(m).Data()); }},
    {39182, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.StartAuction(); }},
    {39183, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.ShutDownAuction(); }},
    {39184, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.OpenBossHurtRank(Get<H(Bool)>(m).Data()); }},
    {39185, H(BossRank), H(None), [](Pad_MainGUI& p, const Msg& m) { p.UpdateBangRankList(Get<H(BossRank)>(m).Data()); }},
    {39186, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.LeaveWorldBossBtnState(Get<H(Bool)>(m).Data()); }},
    {39187, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetCamera(Get<H(Bool)>(m).Data()); }},
    {39188, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.HideRightControl(Get<H(Bool)>(m).Data()); }},
    {39189, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpDateHorseBtnActive(); }},
    {39190, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.UpDateSocialNotice(Get<H(Int)>(m).Data()); }},
    {39191, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetSkillReleaseTime(); }},
    {39192, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.ResetSkillReleaseTime(); }},
    {39193, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetPartnerSkillCD(); }},
    {39194, H(Bool), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // Chooses between two click handlers of the panel, so the event goes through the same
         // code as the button: true expands, false packs.
         if (Get<H(Bool)>(m).Data())
             p.OnClickAppExpandBtn();
         else
             p.OnClickAppPackBtn();
     }},
    {39195, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckWarLetter(); }},
    {39196, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateTanBaoTip(); }},
    {39197, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.HideMarketNotice(); }},
    {39198, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckDivine(); }},
    {39199, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpDataReserveHp(); }},
    {39200, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpDataReserveCd(); }},
    {39201, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckHide(); }},
    {39202, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowTreatureTip(Get<H(Bool)>(m).Data()); }},
    {39203, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetVip(Get<H(Int)>(m).Data()); }},
    {39204, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.PlayMissonCompleteEffect(); }},
    {39205, H(RedPoint), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // The second value is a function returning bool. The row hands it to SetRedIcon without
         // calling it, so anything it captures may be needed after this event is done.
         const auto& v = Get<H(RedPoint)>(m);
         p.SetRedIcon(v.Data(), v.DataTwo());
     }},
    {39206, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckAllRed(); }},
    {39207, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetHeadAndUpRightRed(); }},
    {39208, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetCurentTm(); }},
    {39209, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetLoginGiftShow(Get<H(Bool)>(m).Data()); }},
    {39210, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowLoginGiftEffect(Get<H(Bool)>(m).Data()); }},
    {39211, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.HideMap(Get<H(Bool)>(m).Data()); }},
    {39212, H(BoolInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         // Shares ShowChangeTips with 39213. The type of the second argument tells the two calls
         // apart, a number here and a text there.
         const auto& v = Get<H(BoolInt)>(m);
         p.ShowChangeTips(v.Data(), int(v.DataTwo()));
     }},
    {39213, H(BoolStr), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(BoolStr)>(m);
         p.ShowChangeTips(v.Data(), v.DataTwo());
         // The delayed call captures just the panel pointer. It must not capture v, which refers
         // into a message that may be gone by the time it runs. It passes false whatever the
         // event's own bool was.
         Pad_MainGUI* self = &p;
         p.DelayAction(340, [self] { self->ShowChangeTips(false, std::string()); });
     }},
    {39214, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckRedPacket(); }},
    {39215, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.SetPetIcon(true); }},
    {39216, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowYaBiaoInfo(Get<H(Bool)>(m).Data()); }},
    {39217, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.UpdateBiaoCheWuZi(); }},
    {39218, H(IntInt), H(None),
     [](Pad_MainGUI& p, const Msg& m) {
         const auto& v = Get<H(IntInt)>(m);
         p.UpdateBiaoCheHp(v.Data(), v.DataTwo());
     }},
    {39219, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowFundBossTip(Get<H(Bool)>(m).Data()); }},
    {39220, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowClanChat(Get<H(Bool)>(m).Data()); }},
    {39221, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetChangeAlphaBox(Get<H(Bool)>(m).Data()); }},
    {39222, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowHiddleFlower(Get<H(Bool)>(m).Data()); }},
    {39223, H(Bool), H(None), [](Pad_MainGUI& p, const Msg& m) { p.ShowMailNotice(Get<H(Bool)>(m).Data()); }},
    {39224, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.ResetDownIconTable(); }},
    {39225, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.SetFashionAvoidTip(Get<H(Int)>(m).Data()); }},
    {39226, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckTransfer(); }},
    {39227, H(Long), H(None), [](Pad_MainGUI& p, const Msg& m) { p.RefreshOnlineExpInfo(Get<H(Long)>(m).Data()); }},
    {39228, H(Int), H(None), [](Pad_MainGUI& p, const Msg& m) { p.RefrashSelectMissionColor(Get<H(Int)>(m).Data()); }},
    {39229, H(None), H(None), [](Pad_MainGUI& p, const Msg&) { p.CheckChapterShow(); }},
};
#undef H

// 39229 - 39111 + 1 is 119 rows. This catches a missing or extra row, and the order check below
// catches a wrong or repeated id.
static_assert(std::size(kRows) == 39229 - 39111 + 1, "one row per event id");
// Compares each row's id with the one its position calls for: the row at index 47 must be 39158.
// With the row count fixed as well, a pass means no id in the range is missing, repeated or out of
// place.
constexpr bool RowsInOrder() {
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].id != 39111 + i) return false;
    return true;
}
// Find and Dispatch go straight to the row by subtraction and never compare its id with the one
// asked for, so two swapped rows would run each other's operation. This stops the build instead.
static_assert(RowsInOrder(), "rows are indexed by id - 39111");

// Each row takes the holder its event is declared with. A row that reads no value takes any
// holder, so its event may carry what its senders post for others (39158's fighter id, 39215's pet).
#define CORV_DECLARED(ID, NAME, ...) std::remove_cvref_t<decltype(MainGuiEvents::NAME)>,
using Declared = std::tuple<CORV_MAIN_GUI_EVENTS(CORV_DECLARED) void>;
#undef CORV_DECLARED
// Each entry of the event list expands to a type followed by a comma, and the closing void gives
// the last comma something to precede. The tuple is therefore one longer than the table: 119
// events make 120 elements.
static_assert(std::tuple_size_v<Declared> == std::size(kRows) + 1, "one declared event per row");

template <size_t I>
constexpr bool RowFitsItsDeclaration() {
    using E = std::tuple_element_t<I, Declared>;
    // Declarations and rows are paired by position, so the ids have to agree before a comparison
    // of the holders means anything.
    static_assert(E::id == kRows[I].id, "the declarations are in the rows' order");
    // Must be if constexpr, since HolderOf<Holder::None>::type does not exist and naming it for a
    // row that reads no value would not compile.
    if constexpr (kRows[I].holder != Holder::None) {
        static_assert(std::is_same_v<typename HolderOf<kRows[I].holder>::type, typename E::Holder>,
                      "the row's holder is the one its event is declared with");
    }
    return true;
}
// Instantiates the check above for every index of the sequence, which is what makes its
// static_asserts run.
template <size_t... I>
constexpr bool RowsFitTheirDeclarations(std::index_sequence<I...>) {
    return (RowFitsItsDeclaration<I>() && ...);
}
// The sequence is as long as kRows, so it runs from 0 to 118 and never reaches the void at index
// 119, which has no id to compare.
static_assert(RowsFitTheirDeclarations(std::make_index_sequence<std::size(kRows)>()));

}  // namespace

// Gives the enumerator's own spelling, for instance "BoolInt", for use in log text. The cases are
// generated from the kind list, so a new kind gets its name without an edit here. The result is a
// string literal, so callers need not copy or free it.
const char* HolderName(Holder k) {
    switch (k) {
#define CORV_NAME(K) \
    case Holder::K:  \
        return #K;
        CORV_HOLDER_KINDS(CORV_NAME)
#undef CORV_NAME
    }
    // Reached only by a value that is not in the kind list, such as one cast from a number.
    return "?";
}

// The index is not range-checked, so k must be one of the listed kinds. None accepts any message,
// which callers testing an optional holder have to allow for.
bool Accepts(Holder k, const CorvEventFrame::MsgBase& msg) { return kIs[size_t(k)](msg); }

// Describes a row without running it. An id outside the range gives nullopt, while an id whose row
// has no operation still gives a RowInfo, with its last field false; 39158 is such a case.
std::optional<RowInfo> Find(uint16_t id) {
    if (id < kFirst || id > kLast) return std::nullopt;
    // The subtraction is the index: 39112 gives row 1. It holds only while kFirst is the table's
    // first id and kLast its last, and the range check has to come first because the array access
    // checks nothing.
    const Row& r = kRows[id - kFirst];
    return RowInfo{r.id, r.holder, r.alt, r.op != nullptr};
}

// Runs the row for the message's id at once, on the caller's thread. Ids outside the range and
// rows without an operation are ignored without a word; only a wrong holder is logged.
void Dispatch(Pad_MainGUI& panel, const CorvEventFrame::MsgBase& msg) {
    const uint16_t id = msg.msgId;
    if (id < kFirst || id > kLast) return;
    const Row& r = kRows[id - kFirst];
    // Comes before the holder check, so an event without an operation never causes an error line,
    // whatever it carries.
    if (!r.op) return;
    // The test of alt against None is essential. Accepts says yes to everything for None, so
    // without it each row that has no second holder would let any message through to an unchecked
    // Get. For 39114 with an Int holder, Bool fails, alt is skipped and the event is refused.
    const bool fits = Accepts(r.holder, msg) || (r.alt != Holder::None && Accepts(r.alt, msg));
    if (!fits) {
        // Names both kinds when the row takes two. For 39113 the text reads "main screen event
        // 39113: the holder is not the BoolInt or Bool holder it needs; nothing done".
        engine::LogError(std::string("main screen event ") + std::to_string(id) + ": the holder is not the " +
                         HolderName(r.holder) + (r.alt != Holder::None ? std::string(" or ") + HolderName(r.alt) : "") +
                         " holder it needs; nothing done");
        return;
    }
    // From here the holder is known to be one the row lists, which is what the ops' calls to Get
    // rely on.
    r.op(panel, msg);
}

}  // namespace mainui_events

// Decides whether ProcessEvent goes on. The built-in answer is always true, so it takes the hook
// in front of it to hold an event back.
bool Pad_MainGUI::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// Entry point for events sent to the panel. The hook stands ahead of everything else, so it sees
// the message before the check and before any row has run.
void Pad_MainGUI::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // A false here drops the event before Dispatch, so neither its operation nor the wrong-holder
    // log line happens.
    if (!OnBeforeProcessEvent(msg)) return;
    mainui_events::Dispatch(*this, msg);
}
