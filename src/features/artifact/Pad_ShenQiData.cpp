/*
 * Keeps the player's artifact state and turns server replies into updates of it. Two records hold
 * the numbers, JFBaseInfo for unsealing and JLBaseInfo for strengthening; both start from common
 * constants and are then filled from messages. After a change the handlers post UI events, so
 * listeners can read the new state. Attempts left are the daily allowance plus bought attempts
 * minus used ones, and the bought counts live on the data object because they also arrive outside
 * these messages.
 */
#include "features/artifact/Pad_ShenQiData.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_login_reward.h"
#include "engine/Log.h"
#include "features/artifact/PadShenQiEvents.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/StrongShengqi.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/artifact.pb.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"

namespace {

// Current looks the object up under this same name, so the two strings must stay equal.
const PadDataManager::Registration<Pad_ShenQiData> kRegistration("_shenQiData");

constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
constexpr auto kLoginGiftAdvance = MainGuiEvents::LoginGiftAdvance;
constexpr uint16_t kUpdateLoginGift = 39616;
// Perfection at which CheckSingleRed counts the artifact as unsealed. ShenQiJieFengHandle tests
// the same border as "> 99".
constexpr int32_t kUnsealed = 100;

// A missing constant reads 0. The records are made often, so the missing keys of 1803-1813 are
// reported together in one error, once for each loaded constant table.
int32_t Constant(int32_t key) {
    // Remembers which table was checked by its address. It starts as null, so calls made before a
    // table is loaded skip the check and leave it for the first real table.
    static const void* checked = nullptr;
    const void* table = LoadConfigManager::CommonConstantContainer;
    if (table != checked) {
        checked = table;
        std::string missing;
        for (int32_t k = 1803; k <= 1813; ++k)
            if (!config::GeneralValues::HasCommonConstant(k)) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
        if (!missing.empty()) engine::LogErrorF("artifact: common constants {} are missing; they read 0", missing);
    }
    return config::GeneralValues::GetCommonConstant(key);
}

// The scoring helper takes its input as "type,value" text: type 3 with value 120 becomes "3,120".
int32_t Score(int32_t type, int32_t value) {
    return UtilityTools::GetEquipScore(std::to_string(type) + "," + std::to_string(value), 1.0f,
                                       [](std::string_view key) { return config::GeneralValues::BattleRate(key); });
}

// The record has no link to its owner, so the bought count is read through the registered data
// object, and is 0 while there is none.
int32_t BoughtJF() {
    const Pad_ShenQiData* d = Pad_ShenQiData::Current();
    return d ? d->BuyJFCnt : 0;
}

// The i-th gain of a strengthen map (first hp, then attack, then defence); 0 when missing.
template <class Msg>
int32_t Gain(const Msg& msg, int i) {
    return i < msg.strengthenmap_size() ? msg.strengthenmap(i).value() : 0;
}

// A fresh unsealing record at the server's perfection and used attempts.
JFBaseInfo NewJF(int32_t perfect, int32_t used, int32_t bought) {
    JFBaseInfo jf;
    jf.perfectNum = perfect;
    // An allowance of 5 with 2 bought and 3 used leaves 4.
    jf.JC_residue = jf.JC_times + bought - used;
    jf.JC_UseNum = used;
    // Reads perfectNum and JC_UseNum, so both are set first. It works out JC_residue again with
    // the bought count of the current data object, and may post an event.
    jf.SetAttribute();
    return jf;
}

Pad_LoginGiftData* LoginGift() { return PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); }

}  // namespace

JFBaseInfo::JFBaseInfo() {
    JC_times = Constant(1803);
    // The constants hold thousandths. hp and att drop the fraction, so 2500 becomes 2, while
    // escape keeps it as 2.5.
    hp = int32_t(float(Constant(1805)) / 1000.0f);
    att = int32_t(float(Constant(1806)) / 1000.0f);
    escape = float(Constant(1807)) / 1000.0f;
    redNum = Constant(1808);
    orangeNum = Constant(1809);
    yellowNum = Constant(1810);
}

// Derives the totals from perfection: 40 points at 2 hp each give 80. Call it after a change to
// perfectNum or JC_UseNum, as the totals do not follow by themselves.
void JFBaseInfo::SetAttribute() {
    CORV_HOTFIX_HOOK(void, "__JFBaseInfo__SetAttribute_Void__Delegate", this);
    JC_hpNum = perfectNum * hp;
    JC_attkNum = perfectNum * att;
    JC_escape = escape * float(perfectNum);
    JC_residue = BoughtJF() + JC_times - JC_UseNum;
    if (JC_residue == 0) PostUi(kLoginGiftAdvance);
}

// Refreshes only the attempts left, without the event that SetAttribute posts when they reach 0.
void JFBaseInfo::CheckVip() {
    CORV_HOTFIX_HOOK(void, "__JFBaseInfo__CheckVip_Void__Delegate", this);
    JC_residue = JC_times + BoughtJF() - JC_UseNum;
}

int32_t JFBaseInfo::GetJC_Compt() const {
    CORV_HOTFIX_HOOK(int32_t, "__JFBaseInfo__GetJC_Compt_Int32__Delegate", this);
    // Escape is cut to a whole number before scoring, so 3.75 counts as 3.
    return Score(1, JC_hpNum) + Score(3, JC_attkNum) + Score(8, int32_t(JC_escape));
}

JLBaseInfo::JLBaseInfo() {
    JL_times = Constant(1804);
    redNum = Constant(1811);
    orangeNum = Constant(1812);
    yellowNum = Constant(1813);
}

int32_t JLBaseInfo::GetJC_Compt() const {
    CORV_HOTFIX_HOOK(int32_t, "__JLBaseInfo__GetJC_Compt_Int32__Delegate", this);
    return Score(1, JL_hpNum) + Score(3, JL_attkNum) + Score(4, JL_defense);
}

Pad_ShenQiData::Pad_ShenQiData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongShengqi>()) {}

Pad_ShenQiData::~Pad_ShenQiData() = default;

Pad_ShenQiData* Pad_ShenQiData::Current() {
    CORV_HOTFIX_HOOK(Pad_ShenQiData*, "__Pad_ShenQiData__Current_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_ShenQiData>("_shenQiData");
}

// Creates the record on first use, which also reads the constants. Const queries test info_
// directly instead, so asking about the artifact does not create a record.
ShenQiInfo& Pad_ShenQiData::GetShenQiData() {
    CORV_HOTFIX_HOOK(ShenQiInfo&, "__Pad_ShenQiData__GetShenQiData_ShenQiInfo__Delegate", this);
    if (!info_) info_ = std::make_unique<ShenQiInfo>();
    return *info_;
}

JFBaseInfo& Pad_ShenQiData::GetJFBaseInfo() {
    CORV_HOTFIX_HOOK(JFBaseInfo&, "__Pad_ShenQiData__GetJFBaseInfo_JFBaseInfo__Delegate", this);
    return GetShenQiData().JFInfo;
}

// Returns the kept record itself; ShenQiIntensifyHandle and ShenQiBuyHandle change it in place
// through this reference.
JLBaseInfo& Pad_ShenQiData::GetJLBaseInfo() {
    CORV_HOTFIX_HOOK(JLBaseInfo&, "__Pad_ShenQiData__GetJLBaseInfo_JLBaseInfo__Delegate", this);
    return GetShenQiData().JLInfo;
}

void Pad_ShenQiData::UpdateJFInfo(const JFBaseInfo& jf) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__UpdateJFInfo_JFBaseInfo_Void__Delegate", this, jf);
    GetShenQiData().JFInfo = jf;
}

void Pad_ShenQiData::UpdateJLInfo(const JLBaseInfo& jl) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__UpdateJLInfo_JLBaseInfo_Void__Delegate", this, jl);
    GetShenQiData().JLInfo = jl;
}

// A record alone is not ownership, since one also exists once a message without an artifact has
// arrived; the id must be above 0.
bool Pad_ShenQiData::IsHasShenQi() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShenQiData__IsHasShenQi_Boolean__Delegate", this);
    return info_ && info_->shenQiID > 0;
}

int32_t Pad_ShenQiData::GetFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShenQiData__GetFightValue_Int32__Delegate", this);
    if (!info_) return 0;
    return info_->JFInfo.GetJC_Compt() + info_->JLInfo.GetJC_Compt();
}

// Replaces the whole state from the server's opening message, both records included.
void Pad_ShenQiData::InitAratifact(const Com::Message::S_INIT_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__InitAratifact_S_INIT_ARTIFACT_Void__Delegate", this, msg);
    ShenQiInfo& info = GetShenQiData();
    info.shenQiID = msg.artifactid();
    if (info.shenQiID > 0) {
        // Without a reward row in ShenQi the gift data is given id 0.
        if (Pad_LoginGiftData* gift = LoginGift()) gift->AddShenQi(ShenQi ? ShenQi->COMMON_REWARD_ID : 0);
        PostUi(kLoginGiftAdvance);
    }
    info.use = msg.use();

    UpdateJFInfo(NewJF(msg.perfectval(), msg.dailyunsealingcnt(), BuyJFCnt));

    // Starts from a new record, so fields the message does not set return to their defaults. With
    // 3 daily attempts, 1 bought and 2 used, JL_residue is 2.
    JLBaseInfo jl;
    jl.layerNum = msg.strengthennum();
    jl.JL_UseNum = msg.dailystrengthencnt();
    jl.JL_residue = jl.JL_times + BuyJLCnt - msg.dailystrengthencnt();
    jl.random = msg.random();
    jl.choice = msg.choice();
    jl.JL_hpNum = Gain(msg, 0);
    jl.JL_attkNum = Gain(msg, 1);
    jl.JL_defense = Gain(msg, 2);
    UpdateJLInfo(jl);
}

void Pad_ShenQiData::UpdatePutShenQi(const Com::Message::S_PUT_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__UpdatePutShenQi_S_PUT_ARTIFACT_Void__Delegate", this, msg);
    // For the player's own fighter only the use value is stored and the look refreshed. If
    // MainPlayerReady is not set or says no, the message is handled as one about another player.
    if (MainPlayerReady && MainPlayerReady(msg.fighterid())) {
        GetShenQiData().use = msg.use();
        if (RefreshMainPlayerLook) RefreshMainPlayerLook();
        return;
    }
    // Another player: only the look changes; a player the world does not know changes nothing.
    if (PutOnRemotePlayer) PutOnRemotePlayer(msg.fighterid(), msg.artifactid());
}

// Type 1 is an unseal, 2 a strengthening, 3 receiving the artifact and 4 a new random value. Other
// types change no data, yet the closing event is still posted.
void Pad_ShenQiData::SetShenQiInfo(const Com::Message::S_DO_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__SetShenQiInfo_S_DO_ARTIFACT_Void__Delegate", this, msg);
    switch (msg.type()) {
        case 1: ShenQiJieFengHandle(msg); break;
        case 2: ShenQiIntensifyHandle(msg); break;
        case 3: ShenQiReceiveHandle(msg); break;
        case 4: ShenQiSetRandomHandle(msg); break;
        default: break;
    }
    PostUi(kCheckLevelOrMission);
}

void Pad_ShenQiData::ShenQiJieFengHandle(const Com::Message::S_DO_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__ShenQiJieFengHandle_S_DO_ARTIFACT_Void__Delegate", this, msg);
    // The gain has to be taken before the record is replaced below: going from 40 to 55 posts 15.
    const int32_t gained = msg.perfectval() - GetJFBaseInfo().perfectNum;
    PostUi(uint16_t(PadShenQiEvents::UpdatePerfect), gained);

    UpdateJFInfo(NewJF(msg.perfectval(), msg.dailyunsealingcnt(), BuyJFCnt));
    PostUi(PadShenQiEvents::UpdateJF);
    if (msg.perfectval() > 99) PostUi(kLoginGiftAdvance);
}

// Changes the kept record in place, unlike InitAratifact, so attributes that were not chosen keep
// their gains. ShenQiReceiveHandle uses it too.
void Pad_ShenQiData::ShenQiIntensifyHandle(const Com::Message::S_DO_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__ShenQiIntensifyHandle_S_DO_ARTIFACT_Void__Delegate", this, msg);
    JLBaseInfo& jl = GetJLBaseInfo();
    jl.layerNum = msg.strengthennum();
    jl.JL_UseNum = msg.dailystrengthencnt();
    jl.JL_residue = jl.JL_times + BuyJLCnt - msg.dailystrengthencnt();
    jl.choice = msg.choice();
    jl.random = msg.random();
    // Only the chosen attribute's gain comes from the reply; a reply without that entry keeps it.
    const int index = msg.choice() - 1;
    // Choices count from 1 and entries from 0: choice 2 reads entry 1, the attack. A choice
    // outside 1 to 3 leaves all three gains alone.
    if (index >= 0 && index < 3) {
        if (index >= msg.strengthenmap_size())
            engine::LogErrorF("artifact: strengthen reply without the gain of choice {}; kept", msg.choice());
        else
            (index == 0 ? jl.JL_hpNum : index == 1 ? jl.JL_attkNum : jl.JL_defense) = msg.strengthenmap(index).value();
    }
    PostUi(PadShenQiEvents::UpdateJL);
}

void Pad_ShenQiData::ShenQiReceiveHandle(const Com::Message::S_DO_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__ShenQiReceiveHandle_S_DO_ARTIFACT_Void__Delegate", this, msg);
    ShenQiInfo& info = GetShenQiData();
    // The id and use are stored before the look refresh and the events, so code that runs from
    // those finds the new artifact.
    info.shenQiID = msg.artifactid();
    info.use = msg.use();
    if (RefreshMainPlayerLook) RefreshMainPlayerLook();
    // The same reply carries the strengthening fields, so they are applied the usual way,
    // including the UpdateJL event.
    ShenQiIntensifyHandle(msg);
    Pad_LoginGiftData* gift = LoginGift();
    if (gift) gift->AddShenQi(ShenQi ? ShenQi->COMMON_REWARD_ID : 0);
    GUIManager* ui = GUIManager::Instance();
    // The gift data is told of the artifact either way; the refresh and its two events happen only
    // while the login gift panel exists.
    if (ui && ui->_pad_LoginGift) {
        if (gift) gift->UpdateLoginGiftInfo();
        PostUi(kUpdateLoginGift);
        PostUi(kLoginGiftAdvance);
    }
}

void Pad_ShenQiData::ShenQiSetRandomHandle(const Com::Message::S_DO_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__ShenQiSetRandomHandle_S_DO_ARTIFACT_Void__Delegate", this, msg);
    // Choice, gains and attempts stay as they are.
    GetJLBaseInfo().random = msg.random();
    PostUi(PadShenQiEvents::UpdateJL);
}

void Pad_ShenQiData::ShenQiBuyHandle(const Com::Message::S_BUY_ARTIFACT_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__ShenQiBuyHandle_S_BUY_ARTIFACT_NUM_Void__Delegate", this, msg);
    switch (msg.type()) {
        case 1:
            BuyJFCnt = msg.buyartifactnum();
            PostUi(PadShenQiEvents::UpdateJF);
            break;
        case 2: {
            // The message carries the total bought, which replaces the old count. The attempts
            // left are then worked out again: 3 daily plus 2 bought minus 4 used leaves 1.
            BuyJLCnt = msg.buyartifactnum();
            JLBaseInfo& jl = GetJLBaseInfo();
            jl.JL_residue = jl.JL_times + msg.buyartifactnum() - jl.JL_UseNum;
            PostUi(PadShenQiEvents::UpdateJL);
            break;
        }
        default:
            break;
    }
}

// Does two jobs: it rebuilds the be-stronger entries and returns the red dot state.
bool Pad_ShenQiData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShenQiData__CheckSingleRed_Boolean__Delegate", this);
    // Cleared before the early return, so entries from an earlier check do not pile up or outlive
    // a missing record.
    _strong->Clear();
    if (!info_) return false;
    const ShenQiInfo& info = *info_;
    const bool owned = info.shenQiID > 0;
    const bool unsealed = info.JFInfo.perfectNum >= kUnsealed;
    // The two entries exclude each other: unsealing is offered until the artifact is both unsealed
    // and owned, strengthening only after that.
    if (!(unsealed && owned) && info.JFInfo.JC_residue >= 1) _strong->Add(StrongEnum::JF_SHENGQI, true);
    if (unsealed && owned && info.JLInfo.JL_residue >= 1) _strong->Add(StrongEnum::STRENGTH_SHENQI, true);
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    // The dot has its own rule. An owned artifact at 60 perfection with 2 strengthening attempts
    // gives true if an unsealing attempt is left and false if none is; at 100 the unsealing
    // attempts no longer matter.
    return owned && (unsealed || info.JFInfo.JC_residue >= 1) && info.JLInfo.JL_residue >= 1;
}
