/*
 * Keeps the guild quiz's schedule, ranks, score and earned experience as server replies arrive.
 * GetQuestionInfosRes builds each QuestionInfo with its texts, sorts them by start time and then
 * opens the panel; stepping to the next question by index depends on that order. The lookups
 * return pointers into the schedule vector, which the next question list invalidates. The score is
 * overwritten by answer and rank replies, while experience adds up locally from a config table.
 */
#include "features/minigame/QuestionData.h"

#include <algorithm>
#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_answer_one_awd.h"
#include "config/tables/T_base_tiku.h"
#include "features/minigame/MiniGameLinks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<QuestionData> kQuizRegistration("QuestionData");

constexpr uint16_t kShowQuestion = 39063;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;

std::string Text(std::string_view group, const std::string& key) { return common::GameTexts::Language(group, key); }
}  // namespace

// Answering ends 20 seconds after the start, whatever EndTm says: a start at 1000 gives 1020.
QuestionInfo::QuestionInfo(const Com::Message::QuestionMsg& msg)
    : Id(msg.id()), QuestionId(msg.anid()), StarTm(msg.starttm()), EndTm(msg.endtm()),
      EndAnswerTm(msg.starttm() + QuestionConst::ANSTWER_TM) {
    SetQuesiton(QuestionId);
}

// Null when the table is not loaded or has no such row.
const T_base_tiku* QuestionInfo::GetQuestion(int32_t qId) {
    CORV_HOTFIX_HOOK(const T_base_tiku*, "__QuestionInfo__GetQuestion_Int32_Object__Delegate", nullptr, qId);
    const auto* t = LoadConfigManager::GuildQuizContainer;
    return t ? t->dict.Get(qId) : nullptr;
}

void QuestionInfo::SetQuesiton(int32_t qId) {
    CORV_HOTFIX_HOOK(void, "__QuestionInfo__SetQuesiton_Int32_Void__Delegate", this, qId);
    const T_base_tiku* row = GetQuestion(qId);
    // Without a row the texts stay as they were, empty for a new question.
    if (!row) return;
    const std::string k = std::to_string(row->ID);
    QuestionStr = Text("QuesionName", k);
    AnswerStrs = {"A. " + Text("QuesionAnswerA", k), "B. " + Text("QuesionAnswerB", k),
                  "C. " + Text("QuesionAnswerC", k), "D. " + Text("QuesionAnswerD", k)};
    // The bank counts answers from 1, AnswerStrs from 0: 3 becomes 2, answer C.
    CorrectAnswer = row->ANSWER_CORRECT - 1;
}

// Index 0 in the reply is rank 1.
QuestionRankData::QuestionRankData(const Com::Message::QuestionRankMsg& msg, int index)
    : RankIndex(index + 1), PlayerId(msg.playerid()), Name(msg.name()), Pt(msg.pt()), Time(msg.time()) {}

QuestionData* QuestionData::Get() {
    CORV_HOTFIX_HOOK(QuestionData*, "__QuestionData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<QuestionData>("QuestionData");
}

void QuestionData::Init() {
    CORV_HOTFIX_HOOK(void, "__QuestionData__Init_Void__Delegate", this);
    // The flag marks the read, not the value, so a constant of 0 is not read again.
    if (_firstSet) AllDoubleCnt = LoadConfigManager::GetCommonConstant("1428");
    _firstSet = false;
}

void QuestionData::GetQuestionInfosRes(const Com::Message::S_GET_GUILD_QUESTION& msg) {
    CORV_HOTFIX_HOOK(void, "__QuestionData__GetQuestionInfosRes_S_GET_GUILD_QUESTION_Void__Delegate", this, &msg);
    Init();
    QutstiosnInfos.clear();
    for (const auto& q : msg.questionmsgmap()) QutstiosnInfos.emplace_back(q);
    // Questions with the same start keep the server's order.
    std::stable_sort(QutstiosnInfos.begin(), QutstiosnInfos.end(),
                     [](const QuestionInfo& a, const QuestionInfo& b) { return a.StarTm < b.StarTm; });
    if (QutstiosnInfos.empty()) {
        // An empty schedule gives the activity no times: the panel shows the end page.
        ActStartTm = ActEndTm = 0;
    } else {
        ActStartTm = QutstiosnInfos.front().StarTm;
        ActEndTm = QutstiosnInfos.back().EndTm;
    }
    PostUi<bool, bool, std::function<void()>>(kShowQuestion, true, false, std::function<void()>{});
    PostUi(PadQuestionEvents::ReSetOpen);
    PostUi(kStopAutoGame);
    // Calling an empty std::function throws, and the hook is empty until the installer has run.
    if (MiniGameLinks::links().stopMajorAI) MiniGameLinks::links().stopMajorAI();
}

const QuestionInfo* QuestionData::GetSuitQuestion() const {
    CORV_HOTFIX_HOOK(const QuestionInfo*, "__QuestionData__GetSuitQuestion_Object__Delegate", this);
    return GetSuitQuestion(TimerManager::Main().GetServerSeconds());
}

// The end is exclusive, so with questions 100 to 120 and 120 to 140, second 120 belongs to the
// later one.
const QuestionInfo* QuestionData::GetSuitQuestion(int32_t now) const {
    CORV_HOTFIX_HOOK(const QuestionInfo*, "__QuestionData__GetSuitQuestion_Int32_Object__Delegate", this, now);
    for (const QuestionInfo& q : QutstiosnInfos)
        if (q.StarTm <= now && now < q.EndTm) return &q;
    return nullptr;
}

const QuestionInfo* QuestionData::GetNextSuitQuestion(int32_t index) const {
    CORV_HOTFIX_HOOK(const QuestionInfo*, "__QuestionData__GetNextSuitQuestion_Int32_Object__Delegate", this, index);
    // Widened first, so the largest int32 index does not overflow. Index -1 gives the first
    // question, the last index gives null.
    const int64_t next = int64_t(index) + 1;
    if (next < 0 || next >= int64_t(QutstiosnInfos.size())) return nullptr;
    return &QutstiosnInfos[size_t(next)];
}

// Looks up the bank id, not Id; the first match in start order wins.
const QuestionInfo* QuestionData::GetQuestionById(int32_t anId) const {
    CORV_HOTFIX_HOOK(const QuestionInfo*, "__QuestionData__GetQuestionById_Int32_Object__Delegate", this, anId);
    for (const QuestionInfo& q : QutstiosnInfos)
        if (q.QuestionId == anId) return &q;
    return nullptr;
}

bool QuestionData::GetAnswerExp(int32_t& correctExp, int32_t& errExp) const {
    CORV_HOTFIX_HOOK(bool, "__QuestionData__GetAnswerExp_Int32_Int32_Boolean__Delegate", this, correctExp, errExp);
    // Cleared first, so both are 0 whenever this returns false.
    correctExp = errExp = 0;
    const auto* t = LoadConfigManager::AnswerOneContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!t || !role) return false;
    for (const T_base_answer_one_awd& row : t->list) {
        if (int64_t(row.LEVEL) != int64_t(role->level_())) continue;
        correctExp = row.ANSWER_EXP;
        errExp = row.ANSWER_ERR_EXP;
        return true;
    }
    return false;
}

void QuestionData::GetGiveAnswerRes(const Com::Message::S_GIVE_QUESTION_ANSWER& msg) {
    CORV_HOTFIX_HOOK(void, "__QuestionData__GetGiveAnswerRes_S_GIVE_QUESTION_ANSWER_Void__Delegate", this, &msg);
    ScorePt = msg.pt();
    int32_t right = 0, wrong = 0;
    // Experience is added up from the row of the player's level: with 100 for right and 40 for
    // wrong, two right and one wrong make 240. An answer to a question outside the schedule adds
    // nothing.
    if (GetQuestionById(msg.anid()) && GetAnswerExp(right, wrong)) AddExp += msg.succ() != 0 ? right : wrong;
}

void QuestionData::GetQuestionRankListRes(const Com::Message::S_RANK_QUESTION_ANSWER& msg) {
    CORV_HOTFIX_HOOK(void, "__QuestionData__GetQuestionRankListRes_S_RANK_QUESTION_ANSWER_Void__Delegate", this, &msg);
    QutstiosnRanks.clear();
    for (int i = 0; i < msg.ranklist_size(); ++i) QutstiosnRanks.emplace_back(msg.ranklist(i), i);
    // The reply counts ranks from 0, so 0 becomes 1 and -1 becomes 0.
    SelfIndex = msg.playerrank() + 1;
    // True while the reward is still to be claimed; GetAwdRes lowers it after a successful claim.
    AwdFlag = msg.awdflag() == 0;
    ScorePt = msg.pt();
    PostUi(PadQuestionEvents::RefreshRank);
}

void QuestionData::GetAwdRes(const Com::Message::S_QUESTION_ANSWER_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__QuestionData__GetAwdRes_S_QUESTION_ANSWER_AWD_Void__Delegate", this, &msg);
    if (msg.succ() != 1) return;
    AwdFlag = false;
    PostUi(PadQuestionEvents::RefreshAwdBtn);
}
