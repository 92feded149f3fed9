/*
 * Keeps the client's copy of the marriage state in step with server replies and answers questions
 * about it. A reply handler first changes the record in MyMarryInfo and then posts a panel event,
 * opens a page link or raises a dialog, so pages read the new state. One record serves both
 * spouses and has a player side and a mate side, so the local role must be matched to a side
 * before a paired value is read. The mate's own details come through separate requests that
 * SendMateRequests sends. The red dot checks combine the record with role data, config tables and
 * a locally saved date.
 */
#include "features/marry/MarryData.h"

#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "config/tables/T_base_marry_up.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/couple_instance.pb.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "features/marry/CServicesMarry.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GUIManager.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// The name must equal the one Get() looks up. The object is not used again by name; constructing
// it during static initialisation is its whole job.
const PadDataManager::Registration<MarryData> kRegistration("Pad_MarryData");

// Marriage panel events.
constexpr uint16_t kLockUpRes = 40220, kLockAutoUpRes = 40221, kChairUpRes = 40222, kBuyBoxRes = 40225,
                   kRefreshCopyMapCnt = 40228;
// The UI manager's marriage panel request.
constexpr uint16_t kShowPadMarry = 39082;
// Mate data request purposes: the proposal answer page, or the married state.
constexpr int kMateFromProposal = 105, kMateFromMarried = 106;
constexpr int kMateShowType = 5;
constexpr int32_t kSecondsPerDay = 86400;

const RoleInfo* Role() { return PlayerManager::characterInfo; }
// Without a role the id is -1, which matches no record id of 0 or more. The ids are compared as
// 64-bit values throughout.
int64_t RoleId() { return Role() ? int64_t(Role()->cid) : -1; }

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void MidTip(std::string_view key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("Marry", key), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    else
        engine::LogWarning("marry: no tip manager for the tip " + std::string(key));
}

// The toolkit's label alignment Center (Left is 1).
constexpr int kAlignCenter = 2;

// The marriage dialog, always centred, two buttons, no second line.
void Dialog(const std::string& desc, const std::string& sure, const std::string& cancel, std::function<void()> onSure,
            std::function<void()> onCancel) {
    // The callbacks arrive by value, so passing a stored action such as DivorceAgree copies it.
    // Moving them on here therefore leaves the stored one intact for the next dialog.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowMarryDialogTip(desc, std::string(), sure, cancel, std::move(onSure), std::move(onCancel), false,
                                 kAlignCenter);
    else
        engine::LogWarning("marry: no tip manager for the dialog " + desc);
}

void Link(const char* link) {
    // Without a dispatcher the page jump is lost, but the state changes the caller made before it
    // stay.
    if (PadHost::Linkfun) PadHost::Linkfun(std::string(link), {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else engine::LogWarning(std::string("marry: no link dispatcher for ") + link);
}

// The combat value of one attribute list at the game's base modulus.
int32_t CombatOf(const std::vector<ConfigStringDataBase>* pros) {
    // A missing list counts as 0, so the callers can add the result without a test of their own.
    if (!pros) return 0;
    UIUtility::AttMap att = UIUtility::GetAtt(pros, 1000);
    return UIUtility::GetCpmbpt(&att);
}

// A cost list counts as affordable when missing or empty.
bool Affordable(const std::vector<ConfigStringDataBase>* cost) {
    // A table row without a cost therefore raises its red dot in CheckLock and CheckChair.
    if (!cost || cost->empty()) return true;
    return UIUtility::HasEngouchItem(UIUtility::GetTempBaseItemInfoList(cost));
}

}  // namespace

// These start empty, and a handler fills in its action the first time it needs it. They are shared
// by all MarryData objects and capture nothing, so a dialog left open still works after the
// registry has rebuilt the object.
std::function<void()> MarryData::DivorceAgree, MarryData::DivorceRefuse, MarryData::SweetAgree,
    MarryData::SweetRefuse, MarryData::BoxBuyAgree, MarryData::BoxOpen, MarryData::BoxAskMate, MarryData::MapCntOpen;

MarryData::MarryData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

MarryData::~MarryData() = default;

MarryData* MarryData::Get() {
    // The key names the class, the method and its types. Static methods pass nullptr where the
    // others pass this.
    CORV_HOTFIX_HOOK(MarryData*, "__MarryData__Get_MarryData__Delegate", nullptr);
    return PadDataManager::Get<MarryData>("Pad_MarryData");
}

// Holding a record does not mean being married: SetMarryInfoFromMate stores one for a proposal
// that still awaits its answer. The step decides, so step 1 gives false and step 2 gives true.
bool MarryData::IsMarried() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__get_IsMarried_Boolean__Delegate", this);
    return MyMarryInfo && MyMarryInfo->step() > 1;
}
bool MarryData::IsMarryiedButNoWedding() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsMarryiedButNoWedding_Boolean__Delegate", this);
    return MyMarryInfo && MyMarryInfo->step() == 2;
}
// DoMarrySchedule moves the record to this step itself when a booking reply arrives, without
// waiting for a new record from the server.
bool MarryData::IsMarryiedAndisReady() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsMarryiedAndisReady_Boolean__Delegate", this);
    return MyMarryInfo && MyMarryInfo->step() == 3;
}
bool MarryData::IsMarryiedAndWedding() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsMarryiedAndWedding_Boolean__Delegate", this);
    return MyMarryInfo && MyMarryInfo->step() > 3;
}
// Decided by the step alone. The day's slot list is not read, so the answer does not depend on a
// schedule reply.
bool MarryData::IsMarryiedAndWeddingAndHasySchedule() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsMarryiedAndWeddingAndHasySchedule_Boolean__Delegate", this);
    return IsMarryiedAndisReady();
}

int32_t MarryData::GetMateId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetMateId_Int32__Delegate", this);
    if (!MyMarryInfo) {
        engine::LogWarning("marry: the mate id is asked without a marriage record");
        return 0;
    }
    // The record names both sides as the server stores them; the mate is the other one.
    if (RoleId() == int64_t(MyMarryInfo->mateid())) return MyMarryInfo->playerid();
    // With playerid 7 and mateid 9, role 9 has already got 7 above and role 7 gets 9 here. With no
    // role loaded this line is reached too and gives the record's mateid.
    return MyMarryInfo->mateid();
}

int32_t MarryData::GetLoveValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetLoveValue_Int32__Delegate", this);
    // Tested before GetMateId() so that a player without a record gets 0 without its warning.
    if (!MyMarryInfo) return 0;
    return GetLoveValue(GetMateId());
}

int32_t MarryData::GetLoveValue(int32_t mateid) const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetLoveValue_Int32_Int32__Delegate", this, mateid);
    if (mateid < 0) return 0;
    // Love is kept on the buddy entry, not on the marriage record. A mate who is not in list 1, or
    // social data that is not there yet, therefore reads as 0, and CheckChair then fails a
    // positive NEED_LOVE.
    auto* social = PadDataManager::Get<SocialData>("_socialData");
    BuddyList* friends = social ? social->getBuddyList(1) : nullptr;
    if (!friends) return 0;
    for (const auto& b : *friends)
        if (b && int64_t(b->fcid) == int64_t(mateid)) return b->love;
    return 0;
}

int32_t MarryData::GetMarryDay() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetMarryDay_Int32__Delegate", this);
    // Besides the step, this proves that MyMarryInfo is not null for the reads below.
    if (!IsMarried()) return 0;
    // An unset moment of marriage counts no days, as the marriage records have it; the day count
    // of the data object itself has no such case and would count from 1970.
    if (MyMarryInfo->marrytime() == 0) return 0;
    // Whole spans of 86400 seconds are counted, not calendar dates: 200000 seconds passed give 2.
    // Both times are widened first so the difference cannot overflow 32 bits, and a server time
    // slightly behind the marriage time still gives 0.
    const int64_t passed = int64_t(TimerManager::Main().GetServerSeconds()) - int64_t(MyMarryInfo->marrytime());
    return int32_t(passed / kSecondsPerDay);  // truncated toward zero, as the game divides
}

std::string MarryData::GetMyWeddingDay() const {
    CORV_HOTFIX_HOOK(std::string, "__MarryData__GetMyWeddingDay_String__Delegate", this);
    if (!MyMarryInfo) return {};
    return TimerManager::Main().GetTimeStr(double(MyMarryInfo->marrytime()));
}

// A matching slot counts as taken only when it carries a mate id above 0. With an empty list, as
// before the first schedule reply, no row is taken.
bool MarryData::IsAppointed(const T_base_marry_schedule_time& data) const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsAppointed_T_base_marry_schedule_time_Boolean__Delegate", this, &data);
    for (const auto& slot : CurDayyScheduleInfo)
        if (slot && slot->marryscheduleid() == data.SCHEDULE_TIME_ID && slot->mateid() > 0) return true;
    return false;
}

bool MarryData::IsSelfAppointed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsSelfAppointed_Int32_Boolean__Delegate", this, id);
    if (!MyMarryInfo) return false;
    for (const auto& slot : CurDayyScheduleInfo)
        if (slot && slot->marryscheduleid() == id && slot->marryid() == MyMarryInfo->mateid()) return true;
    return false;
}

std::string MarryData::GetAppointedTm(int32_t marryId) const {
    CORV_HOTFIX_HOOK(std::string, "__MarryData__GetAppointedTm_Int32_String__Delegate", this, marryId);
    for (const auto& slot : CurDayyScheduleInfo) {
        // The first slot with this marriage id settles the result. If its time row is missing, the
        // answer is empty text and later slots are not tried.
        if (!slot || slot->marryid() != marryId) continue;
        const auto* table = LoadConfigManager::MarryScheduleTimeContainer;
        const T_base_marry_schedule_time* row = table ? table->GetScheduleTmData(slot->marryscheduletimeid()) : nullptr;
        if (!row) {
            engine::LogWarning("marry: no schedule time row " + std::to_string(slot->marryscheduletimeid()));
            return {};
        }
        // The numbers are not padded: hour 9 and minute 5 give "9", the hour word, "5" and the
        // minute word.
        return std::to_string(row->START_HOUR) + Text("common", "Hour") + std::to_string(row->START_MIN) +
               Text("common", "Min");
    }
    return {};
}

int32_t MarryData::GetFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetFightValue_Int32__Delegate", this);
    // The lock's value comes from the role and can be above 0 for a single player, so marriage has
    // to be tested here before the parts are added.
    if (!IsMarried()) return 0;
    return GetLockCombpt() + GetChairCombpt() + GetPartnerData();
}

int32_t MarryData::GetLockCombpt() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetLockCombpt_Int32__Delegate", this);
    const RoleInfo* role = Role();
    const auto* table = LoadConfigManager::MarryUpContainer;
    // The && binds before the ?:, so the lookup runs only when both the role and the table are
    // there.
    const T_base_marry_up* row = role && table ? table->GetMarryUp(role->MarryUpStage, role->MarryUpLevel) : nullptr;
    if (!row) return 0;  // no lock row: no combat from it
    return CombatOf(table->GetPros(row->ID));
}

int32_t MarryData::GetChairCombpt() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetChairCombpt_Int32__Delegate", this);
    const auto* table = LoadConfigManager::MarryChairContainer;
    if (!MyMarryInfo || !table) return 0;
    const T_base_marry_chair* row = table->GetDataByType(MyMarryInfo->marrychairtype(), MyMarryInfo->marrychairstage());
    if (!row) return 0;  // no chair row: no combat from it
    return CombatOf(table->GetPros(row->CHAIR_ID));
}

// False means either the mate side or no record at all, which is why the getters below test the
// record first. With playerid 7 and mateid 9, role 7 reads the player fields and role 9 the mate
// fields.
bool MarryData::IsRecordPlayerSide() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsRecordPlayerSide_Boolean__Delegate", this);
    return MyMarryInfo && RoleId() == int64_t(MyMarryInfo->playerid());
}

int32_t MarryData::OwnMarryGetCnt() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__OwnMarryGetCnt_Int32__Delegate", this);
    if (!MyMarryInfo) return 0;
    return IsRecordPlayerSide() ? MyMarryInfo->playermarrygetcnt() : MyMarryInfo->matemarrygetcnt();
}

int32_t MarryData::OwnMarryBoxTime() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__OwnMarryBoxTime_Int32__Delegate", this);
    if (!MyMarryInfo) return 0;
    return IsRecordPlayerSide() ? MyMarryInfo->playermarryboxtime() : MyMarryInfo->matemarryboxtime();
}

int32_t MarryData::OwnMarryBoxFlag() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__OwnMarryBoxFlag_Int32__Delegate", this);
    // 0 is also the flag value that CheckGetDailyAwdBox accepts, so that check needs the box time
    // as well to rule out a missing record.
    if (!MyMarryInfo) return 0;
    return IsRecordPlayerSide() ? MyMarryInfo->playermarryboxflag() : MyMarryInfo->matemarryboxflag();
}

void MarryData::SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetPlayerInfo_S_SHOW_PLAYER_INFO_Void__Delegate", this, &msg);
    // A copy is stored because the message belongs to the caller. Anyone holding the earlier
    // shared pointer keeps the old details, and the head title is not redrawn here.
    MateDetialInfo = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>(msg);
}

void MarryData::SendMateRequests(int32_t purpose) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SendMateRequests_Int32_Void__Delegate", this, purpose);
    // A record must be in place before this call. Without one GetMateId() warns and gives 0, and
    // both requests would go out for id 0.
    const int32_t mate = GetMateId();
    // The purpose travels with this request only; the detail request is the same for a proposal
    // and for a marriage.
    CServicesPlayer::SendSelectBasePlayer(mate, purpose);
    // The registry may rebuild this object; the reply goes to whichever object is current.
    CServicesPlayer::SendShowPlayerInfo(mate, 1, kMateShowType, [](const Com::Message::S_SHOW_PLAYER_INFO& info) {
        if (MarryData* marry = MarryData::Get()) marry->SetPlayerInfo(info);
    });
}

void MarryData::GetMateMapId(int32_t cid, std::function<void(int32_t)> act, std::function<void()> doneAction) {
    CORV_HOTFIX_HOOK(void, "__MarryData__GetMateMapId_Int32_Action_Action_Void__Delegate", this, cid, act,
                     doneAction);
    (void)cid;  // the mate comes from the record
    if (!MyMarryInfo) {
        engine::LogWarning("marry: the mate's map is asked without a marriage record");
        return;
    }
    SendMateRequests(kMateFromMarried);
    // An empty callback leaves the one from an earlier call in place, so calling with neither
    // refreshes the mate's records without cancelling a waiting page.
    if (act) BacKAct = std::move(act);
    if (doneAction) DoneAction = std::move(doneAction);
}

void MarryData::CheckMapIsDownLoad(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__MarryData__CheckMapIsDownLoad_Int32_Void__Delegate", this, mapId);
    if (mapId <= 0) return;
    if (SectionUpdateManager::isContainsMapRes(mapId)) {
        // The action is taken out and the member cleared before it runs. It thus runs once, and if
        // it sets a new DoneAction itself, that one is not wiped afterwards. The explicit null is
        // needed because a moved-from std::function has no specified content.
        auto done = std::move(DoneAction);
        DoneAction = nullptr;
        if (done) done();
        return;
    }
    // DoneAction stays set on this path, so a later call made once the map is present can still
    // run it.
    if (GUIManager* gui = GUIManager::Instance()) gui->ShowPad_Marry(false, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

std::string MarryData::DailyRedKey() {
    CORV_HOTFIX_HOOK(std::string, "__MarryData__DailyRedKey_String__Delegate", nullptr);
    const RoleInfo* role = Role();
    // The id keeps the reminder separate for each character on one device: fighter id "42" gives
    // "42__MarryCopyRed". Without a role only the suffix is left.
    return (role ? role->fighterId : std::string()) + "__MarryCopyRed";
}

void MarryData::SetDailyRed() {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetDailyRed_Void__Delegate", this);
    // Saving the current server time makes CheckDailyRed() false for the rest of this calendar
    // day. The stored MarryRed flags change only when CheckAllRed() runs again.
    engine::Settings::SetInt(DailyRedKey(), TimerManager::Main().GetServerSeconds());
}

void MarryData::UpdateTitle(bool withMate) {
    CORV_HOTFIX_HOOK(void, "__MarryData__UpdateTitle_Boolean_Void__Delegate", this, withMate);
    if (!UpdateHeadMarry) {
        engine::LogWarning("marry: no head display for the title");
        return;
    }
    if (withMate && MateDetialInfo) {
        // This lives on the stack, so the pointer handed to the head display is good only during
        // the call. A display that needs the values later must copy them.
        MarryHeadMate mate;
        mate.MateName = MateDetialInfo->playermsg().name();
        mate.MateGender = MateDetialInfo->playermsg().gender();
        mate.MateFlag = MateDetialInfo->mateflag();
        UpdateHeadMarry(&mate);
    } else {
        UpdateHeadMarry(nullptr);
    }
}

void MarryData::ResetTitle() {
    CORV_HOTFIX_HOOK(void, "__MarryData__ResetTitle_Void__Delegate", this);
    UpdateTitle(false);
}

void MarryData::SetMyMarryData(const Com::Message::S_MARRY_GET_INFO* msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetMyMarryData_S_MARRY_GET_INFO_Void__Delegate", this, msg);
    if (!msg) return;
    // The whole record is replaced, so values changed locally give way to the server's. A reply
    // without a record clears it, and the player then counts as single.
    MyMarryInfo = msg->has_marrymsg() ? std::make_shared<Com::Message::PlayerMarryMsg>(msg->marrymsg()) : nullptr;
    if (IsMarried()) {
        SendMateRequests(kMateFromMarried);
        // This uses details from an earlier reply. If none have come yet the title stays as it is,
        // since the reply to the request above only stores them.
        if (MateDetialInfo) UpdateTitle(true);
    }
    if (IsYesMarry) {
        // Cleared before the page opens, so later info replies, which also refresh the record, do
        // not open it again.
        IsYesMarry = false;
        Link("openui_getmarry_2");
    }
}

void MarryData::SetMarryScheduleData(const Com::Message::S_GET_MARRY_SCHEDULE* msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetMarryScheduleData_S_GET_MARRY_SCHEDULE_Void__Delegate", this, msg);
    if (!msg) return;
    // The new list is built aside and then replaces the old one whole, so slots from an earlier
    // day are not mixed in. Each slot is copied because the message's own slots end with the
    // message.
    std::vector<std::shared_ptr<Com::Message::MarryScheduleMsg>> list;
    list.reserve(size_t(msg->marryschedulelist_size()));
    for (const auto& s : msg->marryschedulelist()) list.push_back(std::make_shared<Com::Message::MarryScheduleMsg>(s));
    CurDayyScheduleInfo = std::move(list);
    HasScheduleInfo = true;
}

void MarryData::SetMarryInfoFromMate(const Com::Message::S_MARRY_REQUEST* msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetMarryInfoFromMate_S_MARRY_REQUEST_Void__Delegate", this, msg);
    if (!msg) return;
    // This must come before the request below, which takes the mate's id from the record. A
    // proposal without a record still clears the one held before.
    MyMarryInfo = msg->has_marrymsg() ? std::make_shared<Com::Message::PlayerMarryMsg>(msg->marrymsg()) : nullptr;
    if (!MyMarryInfo) {
        engine::LogWarning("marry: a proposal without a record");
        return;
    }
    SendMateRequests(kMateFromProposal);
}

void MarryData::SetMarryReuest(const Com::Message::S_MARRY_HANDLE_REQUEST& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SetMarryReuest_S_MARRY_HANDLE_REQUEST_Void__Delegate", this, &msg);
    switch (msg.type()) {
        case 1:
            // Set before the request so that SetMyMarryData finds it when the reply comes, and
            // opens the page only after the new record is stored.
            IsYesMarry = true;
            CServicesMarry::SendGetMarryData();
            break;
        case 2: MidTip("RefuseRequset"); break;
        case 3:
            // The record is fetched again as for type 1, but IsYesMarry is left alone, so this
            // branch asks for no page.
            CServicesMarry::SendGetMarryData();
            MidTip("YesUareMarred");
            break;
        default: break;
    }
    // Sent for each type except the refusal, including types the switch passes over.
    if (msg.type() != 2) PlatformSdkManager::SDKEventPoint("custom_social", "marry", "1");
}

void MarryData::DoMarrySchedule(const Com::Message::S_DO_MARRY_SCHEDULE* msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__DoMarrySchedule_S_DO_MARRY_SCHEDULE_Void__Delegate", this, msg);
    if (!msg) return;
    if (!MyMarryInfo) {
        engine::LogWarning("marry: a booking reply without a marriage record");
        return;
    }
    // The step is changed inside the shared record, so every holder of the pointer sees it and
    // IsMarryiedAndisReady() is true before the page below opens.
    MyMarryInfo->set_step(3);
    MyMarryScheduleInfo = std::make_shared<Com::Message::MarryScheduleMsg>(msg->marryschedule());
    Link("openui_getmarry_3");
}

void MarryData::AcceptDivorceMsg(const Com::Message::S_MARRY_DIVORCER_REQUEST& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__AcceptDivorceMsg_S_MARRY_DIVORCER_REQUEST_Void__Delegate", this, &msg);
    // Code 1 agrees and code 2 refuses. Neither action touches the local record; it is
    // DivorceHandleMsg that clears it.
    if (!DivorceAgree) DivorceAgree = [] { CServicesMarry::SendMarryDivorcerHandle(1); };
    if (!DivorceRefuse) DivorceRefuse = [] { CServicesMarry::SendMarryDivorcerHandle(2); };
    Dialog(Text("Marry", "DivorceInfo1"), Text("common", "Agree"), Text("common", "Refuse"), DivorceAgree,
           DivorceRefuse);
}

void MarryData::DivorceHandleMsg(const Com::Message::S_MARRY_DIVORCER_HANDLE& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__DivorceHandleMsg_S_MARRY_DIVORCER_HANDLE_Void__Delegate", this, &msg);
    const int32_t type = msg.type();
    // Types 1, 3 and 4 end the marriage here. Any other type, 2 included, leaves the record and
    // the title untouched.
    if (type != 1 && type != 3 && type != 4) return;
    // The name goes into the text before the mate's record is dropped below; read later, it would
    // be empty.
    const std::string mateName = MateBasePlayerMsg ? MateBasePlayerMsg->name() : std::string();
    const std::string text = DebugTrace::Printf(Text("Marry", "DivorceSuccess"), mateName);
    // The records are cleared before the title and the panel are refreshed, so whatever those
    // calls read already shows a single player.
    MyMarryInfo = nullptr;
    MateBasePlayerMsg = nullptr;
    ResetTitle();
    PostUi(kShowPadMarry, false, false, std::function<void()>(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    Dialog(text, Text("common", "confirm"), Text("common", "cancel"), {}, {});
}

void MarryData::GetMarrySweet(const Com::Message::S_MARRY_SWEET& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__GetMarrySweet_S_MARRY_SWEET_Void__Delegate", this, &msg);
    // The answer codes are those of the divorce dialog: 1 agrees, 2 refuses.
    if (!SweetAgree) SweetAgree = [] { CServicesMarry::SendDoMarrySweetMsg(1); };
    if (!SweetRefuse) SweetRefuse = [] { CServicesMarry::SendDoMarrySweetMsg(2); };
    Dialog(Text("Marry", "AskSweet"), Text("common", "Agree"), Text("common", "Refuse"), SweetAgree, SweetRefuse);
}

void MarryData::MarryLockUpRes(const Com::Message::S_MARRY_UP& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__MarryLockUpRes_S_MARRY_UP_Void__Delegate", this, &msg);
    RoleInfo* role = PlayerManager::characterInfo;
    // The same reply can report either spouse's lock. Whatever is not clearly the local role, a
    // role not yet loaded included, is taken as the mate's: it goes to MateStage and MateLevel and
    // posts no event.
    const bool mine = msg.playerid() >= 0 && role && int64_t(role->cid) == int64_t(msg.playerid());
    if (!mine) {
        MateStage = msg.marryupstage();
        MateLevel = msg.marryuplevel();
        return;
    }
    // Saved before the role is overwritten, because the automatic upgrade event below carries the
    // values from before the upgrade, in the order exp, level, stage.
    const int32_t oldExp = role->MarryUpExp, oldLevel = role->MarryUpLevel, oldStage = role->MarryUpStage;
    role->MarryUpExp = msg.marryupexp();
    role->MarryUpLevel = msg.marryuplevel();
    role->MarryUpStage = msg.marryupstage();
    PostUi(kLockUpRes);
    // Use type 2 posts this event in addition to the plain one, and after it, so listeners see the
    // role already updated.
    if (msg.usetype() == 2) {
        PostUi(kLockAutoUpRes, oldExp, oldLevel, oldStage);
    }
}

void MarryData::MarryChairRes(const Com::Message::S_MARRY_CHAIR& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__MarryChairRes_S_MARRY_CHAIR_Void__Delegate", this, &msg);
    if (!MyMarryInfo) {
        engine::LogWarning("marry: a chair reply without a marriage record");
        return;
    }
    // The reply carries new totals, not increments, so handling it twice does no harm. The two
    // spouses' shares are copied side for side, without asking which side the local role is on.
    MyMarryInfo->set_marrychairtype(msg.chairtype());
    MyMarryInfo->set_marrychairstage(msg.chairstage());
    MyMarryInfo->set_marrychairexp(msg.chairexp());
    MyMarryInfo->set_playerchairexp(msg.playerchairexp());
    MyMarryInfo->set_matechairexp(msg.matechairexp());
    PostUi(kChairUpRes);
}

void MarryData::MarryBoxGetAwdRes(const Com::Message::S_GET_MARRY_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__MarryBoxGetAwdRes_S_GET_MARRY_BOX_Void__Delegate", this, &msg);
    if (!MyMarryInfo) {
        engine::LogWarning("marry: a box reply without a marriage record");
        return;
    }
    // This reply concerns the local role's own box, so the local side picks the field.
    // MarryBoxBuyRes picks it by the buyer instead.
    const bool playerSide = IsRecordPlayerSide();
    switch (msg.type()) {
        case 1:
            // Type 1 replaces the count that CheckGetBuyAwdBox() tests, and type 2 below replaces
            // the flag that CheckGetDailyAwdBox() tests.
            if (playerSide) MyMarryInfo->set_playermarrygetcnt(msg.getcnt());
            else MyMarryInfo->set_matemarrygetcnt(msg.getcnt());
            PostUi(kBuyBoxRes);
            break;
        case 2:
            if (playerSide) MyMarryInfo->set_playermarryboxflag(msg.flag());
            else MyMarryInfo->set_matemarryboxflag(msg.flag());
            PostUi(kBuyBoxRes);
            break;
        case 3:
            // Type 3 only asks the player something: the record stays as it is and no event is
            // posted. Agreeing opens a page, and the refusal carries no action.
            if (!BoxAskMate) BoxAskMate = [] { Link("openui_marry_5"); };
            Dialog(Text("Marry", "CanUBuyForME"), Text("common", "Agree"), Text("common", "Refuse"), BoxAskMate, {});
            break;
        default: break;
    }
}

void MarryData::MarryBoxBuyRes(const Com::Message::S_BUY_MARRY_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__MarryBoxBuyRes_S_BUY_MARRY_BOX_Void__Delegate", this, &msg);
    if (MyMarryInfo) {
        int32_t receiver = 0;
        // The buyer gives the box to the other spouse.
        if (msg.playerid() == MyMarryInfo->playerid()) {
            // With playerid 7 and mateid 9, a purchase by 7 fills the mate fields and makes 9 the
            // receiver. A purchase by 9 takes the other branch, fills the player fields and makes
            // 7 the receiver.
            MyMarryInfo->set_matemarryboxtime(msg.marryboxtime());
            MyMarryInfo->set_matemarryboxflag(msg.flag());
            MyMarryInfo->set_matemarrygetcnt(msg.getcnt());
            receiver = MyMarryInfo->mateid();
        } else {
            MyMarryInfo->set_playermarryboxtime(msg.marryboxtime());
            MyMarryInfo->set_playermarryboxflag(msg.flag());
            MyMarryInfo->set_playermarrygetcnt(msg.getcnt());
            receiver = MyMarryInfo->playerid();
        }
        // The receiver's dialog leads to a page. Any other role, one not yet loaded included, gets
        // the buyer's dialog, whose first button sends code 3.
        if (receiver >= 0 && RoleId() == int64_t(receiver)) {
            if (!BoxOpen) BoxOpen = [] { Link("openui_marry_5"); };
            Dialog(Text("Marry", "BoxDiaTip"), Text("Marry", "BoxDiaTip1"), Text("Marry", "BoxDiaTip2"), BoxOpen, {});
        } else {
            if (!BoxBuyAgree) BoxBuyAgree = [] { CServicesMarry::SendGetMarryBoxMsg(3); };
            Dialog(Text("Marry", "BoxDiaTip3"), Text("Marry", "BoxDiaTip4"), Text("Marry", "BoxDiaTip2"), BoxBuyAgree,
                   {});
        }
    }
    // Outside the record test on purpose of the flow: the event goes out even when there was no
    // record to update.
    PostUi(kBuyBoxRes);
}

void MarryData::RefreshCopymapCnt(const Com::Message::S_MARRY_INS_BUY& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__RefreshCopymapCnt_S_MARRY_INS_BUY_Void__Delegate", this, &msg);
    if (!MyMarryInfo) {
        engine::LogWarning("marry: an entry-buy reply without a marriage record");
        return;
    }
    if (msg.type() == 1) {
        // The new total replaces the old count and feeds CheckMarryLevelFreeLeftCnt(), so it is
        // stored before the event makes pages read it.
        MyMarryInfo->set_marryinsbuycnt(msg.marryinsbuycnt());
        PostUi(kRefreshCopyMapCnt);
    } else if (msg.type() == 2) {
        if (!MapCntOpen) MapCntOpen = [] { Link("openui_marry_4"); };
        Dialog(Text("Marry", "CanUBuyMapCntForME"), std::string(), std::string(), MapCntOpen, {});
    }
}

// ---- red dots ----

bool MarryData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckSingleRed_Boolean__Delegate", this);
    // The lock and the partners are checked for single players too; the checks between them need a
    // marriage. The work stops at the first red found, whereas CheckAllRed() works out each dot.
    const bool married = IsMarried();
    if (CheckLock()) return true;
    // The partners' reds count for the married too: their activation waits on both spouses' locks.
    if (married && (CheckChair() || CheckMarryLevelFreeLeftCnt() || CheckDailyRed() || CheckGetBoxLeftCnt()))
        return true;
    return CheckPartner();
}

void MarryData::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__MarryData__CheckAllRed_Void__Delegate", this);
    const bool married = IsMarried();
    // The old dots are wiped first, so nothing from an earlier pass stays lit.
    MarryRed.Clear();
    MarryRed.LockRed = CheckLock();
    MarryRed.ChairRed = married && CheckChair();
    // Kept in a local because two dots use it and each check reads the saved setting again.
    // CopyMapRed also needs a marriage, while DailyCopyMapRed takes the value as it is.
    const bool daily = CheckDailyRed();
    MarryRed.CopyMapRed = married && (CheckMarryLevelFreeLeftCnt() || daily);
    MarryRed.DailyCopyMapRed = daily;
    (*MarryRed.BoxReds)[0] = married && CheckGetBuyAwdBox();
    (*MarryRed.BoxReds)[1] = married && CheckGetDailyAwdBox();
    if (MarryRed.PartnerReds) CheckAllPartnerRed(*MarryRed.PartnerReds);
}

bool MarryData::CheckLock() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckLock_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    const auto* table = LoadConfigManager::MarryUpContainer;
    if (!role || !table) return false;
    const int32_t stage = role->MarryUpStage, level = role->MarryUpLevel;
    const T_base_marry_up* cur = table->GetMarryUp(stage, level);
    if (!cur) {
        engine::LogWarning("marry: no lock row for stage " + std::to_string(stage) + " level " +
                             std::to_string(level));
        return false;
    }
    // The next step is one level up or, when the stage has no such row, level 1 of the next stage.
    // From stage 2 level 10 without a level 11, the row for stage 3 level 1 is looked up.
    const T_base_marry_up* next = table->GetMarryUp(stage, level + 1);
    const T_base_marry_up* nextStage = next ? nullptr : table->GetMarryUp(stage + 1, 1);
    // Finished means the last row with its exp exactly full. If that row needs 500, exp 500 clears
    // the dot, while 480 still leaves it to the cost. Stage 0 level 0 is never taken as finished,
    // even when its exp matches.
    const bool complete = role->MarryUpExp == cur->NEED_EXP && !(stage == 0 && level == 0) && !next && !nextStage;
    if (complete) return false;
    // The cost is that of the current row, not of the next one.
    return Affordable(table->GetCostItem(cur->ID));
}

bool MarryData::CheckChair() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckChair_Boolean__Delegate", this);
    const auto* table = LoadConfigManager::MarryChairContainer;
    if (!MyMarryInfo || !table) return false;
    const int32_t grade = MyMarryInfo->marrychairstage();
    const T_base_marry_chair* row = table->GetDataByType(MyMarryInfo->marrychairtype(), grade);
    if (!row) return false;  // a chair kind without rows has nothing to upgrade
    // At grade 10 with full exp the check moves to the row whose CHAIR_ID is one higher, so 110
    // leads to 111 and the table must keep these ids consecutive. That row also asks for enough
    // love and days married, and its cost is the one tested below. In other cases the current
    // row's cost counts.
    if (grade == 10 && MyMarryInfo->marrychairexp() >= row->NEED_EXP) {
        row = table->GetDataById(row->CHAIR_ID + 1);
        if (!row || GetLoveValue() < row->NEED_LOVE || GetMarryDay() < row->NEED_TIME) return false;
    }
    return Affordable(table->GetCostItem(row->CHAIR_ID));
}

bool MarryData::CheckMarryLevelFreeLeftCnt() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckMarryLevelFreeLeftCnt_Boolean__Delegate", this);
    if (!MyMarryInfo) return false;
    const int32_t free = config::GeneralValues::GetCommonConstant(std::stoi(MarryConst::KEY_MARRY_INTANCE_CNT));
    const CopyMapData* copies = CopyMapData::Get();
    // Without instance data no entries count as used, so the whole allowance is treated as left.
    const int32_t entered = copies ? copies->GetTimesToType(MarryConst::MAP_INSTANCE_TYPE_ID) : 0;
    // Bought entries add to the free ones: 1 bought and 2 free with 2 entered leave 1, so the dot
    // shows; a third entry brings it to 0.
    return MyMarryInfo->marryinsbuycnt() + free - entered > 0;
}

bool MarryData::CheckDailyRed() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckDailyRed_Boolean__Delegate", this);
    // If nothing was saved the stamp reads as 0, a date long past, so the dot shows until
    // SetDailyRed() is called.
    return !IsSameDay(GetDailyRed());
}

int32_t MarryData::GetDailyRed() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetDailyRed_Int32__Delegate", this);
    return engine::Settings::GetInt(DailyRedKey(), 0);
}

bool MarryData::IsSameDay(int32_t tm) const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__IsSameDay_Int32_Boolean__Delegate", this, tm);
    const TimerManager& timer = TimerManager::Main();
    const common::DateTime now = timer.ConvertIntDateTime(double(timer.GetServerSeconds()));
    const common::DateTime then = timer.ConvertIntDateTime(double(tm));
    // Calendar dates are compared, not a span of 24 hours: a stamp from 23:50 is already another
    // day at 00:10. Year and month are needed too, or the same day number in another month would
    // match.
    return now.Year() == then.Year() && now.Month() == then.Month() && now.Day() == then.Day();
}

bool MarryData::CheckGetBoxLeftCnt() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckGetBoxLeftCnt_Boolean__Delegate", this);
    return CheckGetBuyAwdBox() || CheckGetDailyAwdBox();
}

bool MarryData::CheckGetBuyAwdBox() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckGetBuyAwdBox_Boolean__Delegate", this);
    // A missing record gives a count of 0, so no marriage test is needed here.
    return OwnMarryGetCnt() > 0;
}

bool MarryData::CheckGetDailyAwdBox() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckGetDailyAwdBox_Boolean__Delegate", this);
    // Both conditions are needed. A box time of 5 with flag 0 shows the dot; once a type 2 box
    // reply sets the flag to 1 it goes out, though the time is still above 0.
    return OwnMarryBoxTime() > 0 && OwnMarryBoxFlag() == 0;
}
