#pragma once
// The guild quiz panel: a ready page counting down to the first question, an answer page
// (the question, four answers, a circle and a seconds count, the double-score toggle, the
// score) and an end page (the player's rank and its reward), beside the rank list, the prizes on
// show, the quiz channel's chat and the horn item. Four states stepped each fixed step drive the
// pages; the state is chosen from server time whenever the panel shows, then moves on by local
// countdowns. The chosen answer goes out when the answering window closes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/IStateMachine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/minigame/QuestionData.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
class UIToolTipPopMsg;

enum class FSMQuestionState : int32_t { Prepare = 0, SelectAnswer = 1, CheckAnwer = 2, QuestionEnd = 3 };

// The machine's key comparison: ids equal by value, hashed by value.
struct eQuestionStateComparer {
    size_t operator()(FSMQuestionState s) const { return size_t(int32_t(s)); }
    bool Equals(FSMQuestionState a, FSMQuestionState b) const {
        CORV_HOTFIX_HOOK(bool, "__eQuestionStateComparer__Equals_FSMQuestionState_FSMQuestionState_Boolean__Delegate",
                         this, a, b);
        return a == b;
    }
};

class Pad_Question;
using QuestionState = common::IState<Pad_Question, FSMQuestionState>;

class QuestionPrepare : public QuestionState {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__QuestionPrepare__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override;
    void Execute() override;
    void Exit() override { CORV_HOTFIX_HOOK(void, "__QuestionPrepare__Exit_Void__Delegate", this); }
    void SetReadyPage();
    void SetReadyTimer(int32_t startTm);
    void ShowPrepareTime();
    int32_t _curTm = 0, _starTm = 0;
    float _timer = 0;
    bool _check = false;
};

// The answering window (20 s) and the answer display (3 s) count alike.
class QuestionTimedState : public QuestionState {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__QuestionTimedState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__QuestionTimedState__Exit_Void__Delegate", this); }
    void Execute() override;
    std::shared_ptr<QuestionInfo> _curQuest;
    int32_t _answerTimer = 0;
    float _curAnswer = 0;
    int32_t _answerTimerMax = 0;
    bool _check = false;
    float _timer = 0, _timer2 = 0;

protected:
    void InitTm(int32_t endSecond, int32_t max);
    virtual void OnTimeUp() = 0;
};

class SelectAnswerState : public QuestionTimedState {
public:
    void Enter() override;
    void Execute() override;
    // Entered in a gap between questions: waits for the next question, or for the activity's end.
    bool _waiting = false;

protected:
    void OnTimeUp() override;
};

class CheckAnwerState : public QuestionTimedState {
public:
    void Enter() override;

protected:
    void OnTimeUp() override;
};

class QuestionEnd : public QuestionState {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__QuestionEnd__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override;
    void Execute() override { CORV_HOTFIX_HOOK(void, "__QuestionEnd__Execute_Void__Delegate", this); }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__QuestionEnd__Exit_Void__Delegate", this); }
};

class QuestionRankInfo : public engine::Behaviour {
public:
    void SetRankInfo(const QuestionRankData& data);
    void SetIndex(int32_t index);
    void SetScore(int32_t pt);
    // The game calls it SetName; the engine object already has one.
    void SetPlayerName(const std::string& name);
    engine::Ref<UILabel> IndexLab, ScoreLab, PlayerNameLab;
    engine::Ref<UISprite> IndexSp;
};

class QuestionChat : public engine::Behaviour {
public:
    void SetChat(const ChatMessage& msg);
    engine::Ref<UILabel> TypeLab, PlayerNameLab, WordsLab;
};

class Pad_Question : public PadBase {
public:
    Pad_Question();

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    // Every event passes: a script may replace this to filter them.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void HandleDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;
    void FixedUpdate() override;

    void ChangeState(FSMQuestionState fsm, std::shared_ptr<common::IStateParam> param);
    void CheckIsOpen();
    void SetOpenPage(int page);
    void SetTm(int32_t sTm, int32_t cTm);
    void SetQuestionDesc(const std::string& desc);
    void SetAnswers(const std::array<std::string, 4>& answers);
    void SetQuestionIndex(int32_t index, int32_t max);
    void SetGetScore(int32_t pt);
    void SetUseDouble(bool flag, int32_t useCnt, int32_t cnt);
    void SetDoubleCnt(int32_t useCount, int32_t allCnt);
    void SetCircleTimer(float time, float max);
    void SetCircleLab(int32_t cur);
    void ResetAnswer();
    void SelectAnswer(int index);
    void SetCorrectAnswer(int index);
    void AutoSendSelectAnswer(std::shared_ptr<QuestionInfo> quest);
    void SetEndPage();
    void SetMyRank(int32_t index);
    void SetMyAwd(int32_t index);
    static std::vector<BagItemPtr> GetAnswerAwd(int32_t index);
    void SetGetAwdBtn(bool can);
    void SetScoreRank();
    void SetHornNum();
    void AddQuestPopMsg(const std::string& str);
    void SetChatData(const ChatMessageList* msgs);
    void SetAllExp(int32_t allExp);
    void OnChangeInput();
    void SetDoubleToggleEnabled(bool on);
    int32_t UsedDouble() const;

    void OnClickClose();
    void OnClickSendChatMsg();
    void OnClickGetAwd();
    void OnClickSelectAnswer(int i);
    void OnClickGetHornItem();
    void OnClickSelectDouble();

    // Set by the template.
    engine::Ref<UIButton> CloseBtn, SendChatBtn, GetAwdBtn, HornBtn;
    engine::Ref<engine::GameObject> Hide, RankParent, ChatParent, ReadyPage, AnswerPage, EndPage, AnswerParent, AwdParent;
    engine::Ref<UILabel> LeftRankTitleLab, ShowItemsLab, HornNumLab, ReadyTitleLab, ReadyDescLab, ReadyTimer,
        AnswetTimeweLab, QuestionDesLab, QuestionCountLab, QuestionFlagLab, AchiveScoreLab, UseDoubleLab, AddExpLab,
        MyRankLab, MyRankValueLab, AwdTitleLab;
    std::vector<engine::Ref<GuiBagItem>> ShowItems;
    engine::Ref<UIInput> ChatInput;
    engine::Ref<UIScrollView> ChatScrollView;
    engine::Ref<UIToolTipPopMsg> QuestPopMsg;
    engine::Ref<UISprite> AnswerTimer;
    engine::Ref<UIToggle> DoubleScore;

    bool IsOpen = false;
    bool CanSelectAnswer = false;
    bool _useDouble = false;
    std::shared_ptr<QuestionInfo> _curQuest;
    int _selectAnswerIndex = -1;
    uint32_t _delaySendAnsweTimer = 0;
    int _curPage = 2;
    std::unique_ptr<common::IStateMachine<Pad_Question, FSMQuestionState, eQuestionStateComparer>> mMachine;

    engine::Ref<UIGrid> _rankGrid, _chatGrid, _awdGrid;
    engine::Ref<UIScrollView> _charScrollView;
    std::vector<engine::Ref<QuestionRankInfo>> _rankInfos;
    std::vector<engine::Ref<QuestionChat>> _chatInfos;
    engine::Ref<UIButton> _doubleBtn;
    std::array<engine::Ref<UISprite>, 4> _answerBgs{}, _ansFlagSps{};
    std::array<engine::Ref<UIButton>, 4> _answerBtns{};
    std::array<engine::Ref<UILabel>, 4> _answerLab{};
    std::vector<engine::Ref<GuiBagItem>> _awdBagItems;
};
