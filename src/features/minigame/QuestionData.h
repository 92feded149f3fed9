#pragma once
// The guild quiz's data object (registry field "QuestionData"): the schedule of questions with
// their texts and right answers, the rank rows of the last rank reply, the player's score, rank
// and reward flag, and the experience earned by answers. The current question is the one that
// covers the server second; the quiz panel redraws on the messages posted.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/IStateParam.h"
#include "features/minigame/QuestionRecords.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/PadData_base.h"

struct T_base_tiku;

// The quiz panel's message family.
enum class PadQuestionEvents : uint16_t {
    Initial = 39954,
    RefrshHorn = 39955,
    Chat = 39956,
    ReSetOpen = 39957,
    RefreshRank = 39958,
    RefreshAwdBtn = 39959,
    AddQuestPopMsg = 39960,
    MaxValue = 39970,
};

struct QuestionConst {
    static constexpr const char* NORMAL_ANSWER_BG = "答案底";
    static constexpr const char* SELECT_ANSWER_BG = "答案底（选中）";
    static constexpr const char* CORRECT = "钩";
    static constexpr const char* ERROE = "叉";
    static constexpr int32_t ITEM_ANSWER = 145001;
    static constexpr int32_t ANSTWER_TM = 20;
    static constexpr int32_t CHECK_ANSWER_TM = 3;
};

// One question of the schedule; a quiz state takes it as its parameter.
class QuestionInfo : public common::IStateParam {
public:
    QuestionInfo() = default;
    explicit QuestionInfo(const Com::Message::QuestionMsg& msg);

    int32_t Id = 0;
    int32_t QuestionId = 0;
    int32_t StarTm = 0;
    int32_t EndTm = 0;
    std::string QuestionStr;
    std::array<std::string, 4> AnswerStrs;
    // 0 to 3; a question without its bank row counts A as right.
    int32_t CorrectAnswer = 0;
    int32_t EndAnswerTm = 0;

    void SetQuesiton(int32_t qId);
    static const T_base_tiku* GetQuestion(int32_t qId);
};

struct QuestionRankData {
    QuestionRankData() = default;
    QuestionRankData(const Com::Message::QuestionRankMsg& msg, int index);
    int32_t RankIndex = 0;
    int32_t PlayerId = 0;
    std::string Name;
    int32_t Pt = 0;
    int32_t Time = 0;
};

class QuestionData : public PadData_base {
public:
    QuestionData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static QuestionData* Get();

    std::vector<QuestionInfo> QutstiosnInfos;
    std::vector<QuestionRankData> QutstiosnRanks;
    int32_t ScorePt = 0;
    int32_t AllDoubleCnt = 0;
    int32_t ActStartTm = 0;
    int32_t ActEndTm = 0;
    int32_t SelfIndex = 0;
    bool AwdFlag = false;
    int32_t AddExp = 0;

    // Reads the double-score allowance (common constant 1428) once per object.
    void Init();
    // The question list: a new schedule ordered by start, then the panel opens.
    void GetQuestionInfosRes(const Com::Message::S_GET_GUILD_QUESTION& msg);
    // The question with StarTm <= now < EndTm; none in a gap or without a schedule.
    const QuestionInfo* GetSuitQuestion() const;
    const QuestionInfo* GetSuitQuestion(int32_t now) const;
    const QuestionInfo* GetNextSuitQuestion(int32_t index) const;
    const QuestionInfo* GetQuestionById(int32_t anId) const;
    void GetQuestionRankListRes(const Com::Message::S_RANK_QUESTION_ANSWER& msg);
    void GetGiveAnswerRes(const Com::Message::S_GIVE_QUESTION_ANSWER& msg);
    void GetAwdRes(const Com::Message::S_QUESTION_ANSWER_AWD& msg);
    bool GetAnswerExp(int32_t& correctExp, int32_t& errExp) const;

private:
    bool _firstSet = true;
};
