/*
 * Runs the quiz panel as a small state machine: a countdown to the start, a timed answer phase, a
 * timed check phase, then the end page with rank and award. FixedUpdate steps the current state,
 * and the states draw through their Owner, the panel, taking times and questions from QuestionData
 * and the server second. Showing the panel goes through CheckIsOpen, which picks the state that
 * fits the present moment, so a player may join midway. A picked answer stays in the panel until
 * the answer phase runs out and is sent then, so it must not be reset before that. Awake has to
 * build the machine before ChangeState has an effect, and InitGameObject has to find the widgets
 * before InitUiEvents can bind them.
 */
#include "features/minigame/panels/Pad_Question.h"

#include <utility>

#include "common/BasicTimerHeap.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/DebugTrace.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_answer_pt.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesQuestion.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIPivot.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui/utility/TextSplit.h"
#include "common/ExtensionMethods.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(QuestionRankInfo, engine::Behaviour, Field("IndexLab", &QuestionRankInfo::IndexLab),
          Field("IndexSp", &QuestionRankInfo::IndexSp), Field("ScoreLab", &QuestionRankInfo::ScoreLab),
          Field("PlayerNameLab", &QuestionRankInfo::PlayerNameLab));
CORV_TYPE(QuestionChat, engine::Behaviour, Field("TypeLab", &QuestionChat::TypeLab),
          Field("PlayerNameLab", &QuestionChat::PlayerNameLab), Field("WordsLab", &QuestionChat::WordsLab));
// The per-answer widgets, the grids and the row lists are not named here. InitGameObject finds
// those by child position, so reordering children in the template changes what they point to.
CORV_TYPE(Pad_Question, PadBase, Field("CloseBtn", &Pad_Question::CloseBtn), Field("Hide", &Pad_Question::Hide),
          Field("LeftRankTitleLab", &Pad_Question::LeftRankTitleLab), Field("RankParent", &Pad_Question::RankParent),
          Field("ShowItems", &Pad_Question::ShowItems), Field("ShowItemsLab", &Pad_Question::ShowItemsLab),
          Field("ChatParent", &Pad_Question::ChatParent), Field("ChatInput", &Pad_Question::ChatInput),
          Field("ChatScrollView", &Pad_Question::ChatScrollView), Field("SendChatBtn", &Pad_Question::SendChatBtn),
          Field("HornBtn", &Pad_Question::HornBtn), Field("HornNumLab", &Pad_Question::HornNumLab),
          Field("ReadyPage", &Pad_Question::ReadyPage), Field("AnswerPage", &Pad_Question::AnswerPage),
          Field("EndPage", &Pad_Question::EndPage), Field("QuestPopMsg", &Pad_Question::QuestPopMsg),
          Field("ReadyTitleLab", &Pad_Question::ReadyTitleLab), Field("ReadyDescLab", &Pad_Question::ReadyDescLab),
          Field("ReadyTimer", &Pad_Question::ReadyTimer), Field("AnswerTimer", &Pad_Question::AnswerTimer),
          Field("AnswetTimeweLab", &Pad_Question::AnswetTimeweLab), Field("QuestionDesLab", &Pad_Question::QuestionDesLab),
          Field("QuestionCountLab", &Pad_Question::QuestionCountLab),
          Field("QuestionFlagLab", &Pad_Question::QuestionFlagLab), Field("AchiveScoreLab", &Pad_Question::AchiveScoreLab),
          Field("UseDoubleLab", &Pad_Question::UseDoubleLab), Field("DoubleScore", &Pad_Question::DoubleScore),
          Field("AnswerParent", &Pad_Question::AnswerParent), Field("AddExpLab", &Pad_Question::AddExpLab),
          Field("MyRankLab", &Pad_Question::MyRankLab), Field("MyRankValueLab", &Pad_Question::MyRankValueLab),
          Field("AwdTitleLab", &Pad_Question::AwdTitleLab), Field("AwdParent", &Pad_Question::AwdParent),
          Field("GetAwdBtn", &Pad_Question::GetAwdBtn), Field("IsOpen", &Pad_Question::IsOpen));

namespace {

std::string QuizText(std::string_view key) { return common::GameTexts::Language("LimitQuestion", key); }
// Tolerates a missing label, as ShowQuiz does a missing object, so a template without one of the
// widgets still runs the rest of the panel.
void SetQuizLab(const Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}
void ShowQuiz(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void QuizTip(const std::string& text) {
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
// Differences of this clock pace the ticks of the states, while ServerSecond supplies the second
// from which their countdowns start.
float RealNow() { return engine::Time().realtimeSinceStartup(); }
int32_t ServerSecond() { return TimerManager::Main().GetServerSeconds(); }
QuestionData* Quiz() { return QuestionData::Get(); }
// The first label under an object (the caption of a button).
void Caption(const Ref<UIButton>& b, const std::string& text) {
    if (!b) return;
    if (auto lab = b->gameObject()->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

}  // namespace

// ---- states ----

void QuestionPrepare::Enter() {
    CORV_HOTFIX_HOOK(void, "__QuestionPrepare__Enter_Void__Delegate", this);
    if (!Owner) return;
    SetReadyPage();
    // Zero makes the first ShowPrepareTime pass its one-second test at once when the clock is
    // already past 1, so the countdown is drawn on the first step instead of a second later.
    _timer = 0;
    _check = true;
}

// Without quiz data the start time is 0, so the first tick already counts as started.
// SelectAnswerState then finds no data either and moves on to the end page.
void QuestionPrepare::SetReadyPage() {
    CORV_HOTFIX_HOOK(void, "__QuestionPrepare__SetReadyPage_Void__Delegate", this);
    if (!Owner) return;
    Owner->SetOpenPage(0);
    const QuestionData* data = Quiz();
    SetReadyTimer(data ? data->ActStartTm : 0);
}

// The countdown starts from the server second of entry and never reads server time again.
void QuestionPrepare::SetReadyTimer(int32_t startTm) {
    CORV_HOTFIX_HOOK(void, "__QuestionPrepare__SetReadyTimer_Int32_Void__Delegate", this, startTm);
    _curTm = ServerSecond();
    _starTm = startTm;
}

void QuestionPrepare::Execute() {
    CORV_HOTFIX_HOOK(void, "__QuestionPrepare__Execute_Void__Delegate", this);
    ShowPrepareTime();
}

// Draws the remaining time about once a second and leaves when the counted second reaches the
// start. Entered at second 97 with a start of 100, the ticks show 3, 2, 1 and 0, and the tick that
// shows 0 opens the answer page.
void QuestionPrepare::ShowPrepareTime() {
    CORV_HOTFIX_HOOK(void, "__QuestionPrepare__ShowPrepareTime_Void__Delegate", this);
    if (!_check || !Owner) return;
    const float now = RealNow();
    if (now - _timer < 1.0f) return;
    _timer = now;
    Owner->SetTm(_starTm, _curTm);
    if (_curTm >= _starTm) {
        const QuestionData* data = Quiz();
        Owner->SetOpenPage(1);
        // A false flag turns doubling off whatever the counts are, so the first question starts
        // with the toggle unticked.
        Owner->SetUseDouble(false, Owner->UsedDouble(), data ? data->AllDoubleCnt : 0);
        Owner->ChangeState(FSMQuestionState::SelectAnswer, nullptr);
        _check = false;
    }
    ++_curTm;
}

// Shared by the answer and check phases. The time left comes from the server second, so a late
// entry gets a shorter countdown: an end at 120 entered at 113 gives 7, and with a max of 10 the
// ring starts at 0.7. Both tick clocks start at now, so the first redraw comes a full interval
// later; that is why the Enter methods draw the ring and the number themselves.
void QuestionTimedState::InitTm(int32_t endSecond, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__QuestionTimedState__InitTm_Int32_Int32_Void__Delegate", this, endSecond, max);
    _answerTimer = endSecond - ServerSecond();
    _curAnswer = float(_answerTimer);
    _answerTimerMax = max;
    _timer = _timer2 = RealNow();
}

void QuestionTimedState::Execute() {
    CORV_HOTFIX_HOOK(void, "__QuestionTimedState__Execute_Void__Delegate", this);
    if (!_check || !Owner) return;
    const float now = RealNow();
    if (now - _timer >= 0.1f) {
        _curAnswer -= 0.11f;
        Owner->SetCircleTimer(_curAnswer, float(_answerTimerMax));
        _timer = now;
    }
    if (now - _timer2 >= 1.025f) {
        _answerTimer -= 1;
        Owner->SetCircleLab(_answerTimer);
        _timer2 = now;
        // A phase entered with 0 seconds left still lasts one number tick and ends at -1, which is
        // why the test is not for exactly 0.
        if (_answerTimer <= 0) {
            // Cleared before OnTimeUp, which changes the state, so that time-up fires once per
            // entry; a later Enter sets it again.
            _check = false;
            OnTimeUp();
        }
    }
}

void SelectAnswerState::Enter() {
    CORV_HOTFIX_HOOK(void, "__SelectAnswerState__Enter_Void__Delegate", this);
    QuestionData* data = Quiz();
    const QuestionInfo* q = data ? data->GetSuitQuestion() : nullptr;
    // A gap in the schedule: nothing new shows and nothing counts until a question covers the
    // server second (Execute looks each step), so the quiz goes on without reopening the panel.
    _waiting = !q && Owner;
    if (!q || !Owner) {
        _curQuest.reset();
        _check = false;
        return;
    }
    // The state keeps its own copy, since the question is handed on at time-up both to the delayed
    // send and to the check phase as its parameter, whatever QuestionData holds by then.
    _curQuest = std::make_shared<QuestionInfo>(*q);
    // Has to precede SetCircleTimer and SetCircleLab below, which draw the _curAnswer and
    // _answerTimer values computed here.
    InitTm(q->EndAnswerTm, QuestionConst::ANSTWER_TM);
    Owner->SetOpenPage(1);
    // Reopens the choice that SelectAnswer and the check phase close. Marks of the previous
    // question are not cleared here: CheckAnwerState::OnTimeUp or CheckIsOpen does that before
    // coming here.
    Owner->CanSelectAnswer = true;
    Owner->SetDoubleToggleEnabled(true);
    Owner->SetCircleTimer(_curAnswer, float(QuestionConst::ANSTWER_TM));
    Owner->SetCircleLab(_answerTimer);
    Owner->SetQuestionDesc(q->QuestionStr);
    Owner->SetAnswers(q->AnswerStrs);
    Owner->SetQuestionIndex(q->Id, int32_t(data->QutstiosnInfos.size()));
    Owner->SetGetScore(data->ScorePt);
    Owner->SetDoubleCnt(Owner->UsedDouble(), data->AllDoubleCnt);
    _check = true;
}

void SelectAnswerState::Execute() {
    CORV_HOTFIX_HOOK(void, "__SelectAnswerState__Execute_Void__Delegate", this);
    if (!_waiting) {
        QuestionTimedState::Execute();
        return;
    }
    if (!Owner) return;
    const QuestionData* data = Quiz();
    if (!data || ServerSecond() > data->ActEndTm) {
        // The activity ended inside the gap: the end page shows.
        _waiting = false;
        Owner->ChangeState(FSMQuestionState::QuestionEnd, nullptr);
    } else if (data->GetSuitQuestion()) {
        // Runs Enter directly instead of changing state, because the machine is already in this
        // one. A question found there clears _waiting and starts the countdown; if none covers the
        // second any more, the wait goes on.
        Enter();
    }
}

// Queues the player's choice, then passes the question on, because the check phase has no other
// source for its end time and correct answer. Owner needs no test here, as the timed Execute
// returns early without one.
void SelectAnswerState::OnTimeUp() {
    CORV_HOTFIX_HOOK(void, "__SelectAnswerState__OnTimeUp_Void__Delegate", this);
    Owner->AutoSendSelectAnswer(_curQuest);
    Owner->ChangeState(FSMQuestionState::CheckAnwer, _curQuest);
}

void CheckAnwerState::Enter() {
    CORV_HOTFIX_HOOK(void, "__CheckAnwerState__Enter_Void__Delegate", this);
    // The parameter set by Pad_Question::ChangeState just before entry. With null or a parameter
    // of another type the cast gives null, and the phase neither draws nor starts a countdown.
    _curQuest = std::dynamic_pointer_cast<QuestionInfo>(baseparam);
    if (!Owner || !_curQuest) return;
    // The check phase fills the time between the question's EndAnswerTm and its EndTm, so it
    // counts to the later of the two.
    InitTm(_curQuest->EndTm, QuestionConst::CHECK_ANSWER_TM);
    Owner->SetCircleTimer(_curAnswer, float(QuestionConst::CHECK_ANSWER_TM));
    Owner->SetCircleLab(_answerTimer);
    Owner->SetOpenPage(1);
    Owner->SetCorrectAnswer(_curQuest->CorrectAnswer);
    Owner->CanSelectAnswer = false;
    Owner->SetDoubleToggleEnabled(false);
    if (const QuestionData* data = Quiz()) Owner->SetGetScore(data->ScorePt);
    _check = true;
}

// Chooses between another round and the end page. When a question follows the current one, the
// ranking is requested again, and the old pick, its marks and the doubling are cleared before the
// answer phase starts, so that nothing carries over to the next question. Without quiz data or a
// following question the quiz goes to the end page.
void CheckAnwerState::OnTimeUp() {
    CORV_HOTFIX_HOOK(void, "__CheckAnwerState__OnTimeUp_Void__Delegate", this);
    QuestionData* data = Quiz();
    FSMQuestionState target = FSMQuestionState::QuestionEnd;
    if (data && _curQuest && data->GetNextSuitQuestion(_curQuest->Id)) {
        CServicesQuestion::SendGetQuestionRankMsg(0);
        Owner->ResetAnswer();
        Owner->SetUseDouble(false, Owner->UsedDouble(), data->AllDoubleCnt);
        target = FSMQuestionState::SelectAnswer;
    }
    Owner->ChangeState(target, nullptr);
}

void QuestionEnd::Enter() {
    CORV_HOTFIX_HOOK(void, "__QuestionEnd__Enter_Void__Delegate", this);
    if (!Owner) return;
    // Sets the page number to 2, which makes Pad_Question::ShowPad close the whole panel through
    // its base instead of just hiding the content.
    Owner->SetOpenPage(2);
    Owner->SetEndPage();
}

// ---- rows ----

void QuestionRankInfo::SetRankInfo(const QuestionRankData& data) {
    CORV_HOTFIX_HOOK(void, "__QuestionRankInfo__SetRankInfo_Object_Void__Delegate", this, &data);
    SetIndex(data.RankIndex);
    SetScore(data.Pt);
    SetPlayerName(data.Name);
}

// The first three ranks show a sprite named after the number, the others a plain number: rank 2
// gives sprite "2" and an empty label, rank 7 gives the label "7" and a hidden sprite. Rows are
// reused, so both branches set the label and the sprite object. An index below 1 keeps the sprite
// name the row had.
void QuestionRankInfo::SetIndex(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__QuestionRankInfo__SetIndex_Int32_Void__Delegate", this, index);
    if (index < 4) {
        SetQuizLab(IndexLab, "");
        if (IndexSp) {
            IndexSp->gameObject()->SetActive(true);
            if (index >= 1) IndexSp->SetSpriteName(std::to_string(index));
        }
        return;
    }
    SetQuizLab(IndexLab, std::to_string(index));
    if (IndexSp) IndexSp->gameObject()->SetActive(false);
}

void QuestionRankInfo::SetScore(int32_t pt) {
    CORV_HOTFIX_HOOK(void, "__QuestionRankInfo__SetScore_Int32_Void__Delegate", this, pt);
    SetQuizLab(ScoreLab, std::to_string(pt));
}
void QuestionRankInfo::SetPlayerName(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__QuestionRankInfo__SetPlayerName_String_Void__Delegate", this, name);
    SetQuizLab(PlayerNameLab, name);
}

void QuestionChat::SetChat(const ChatMessage& msg) {
    CORV_HOTFIX_HOOK(void, "__QuestionChat__SetChat_ChatMessage_Void__Delegate", this, &msg);
    // The outer brackets are shown as text and the inner ones are colour markup, so the result is
    // a bracketed channel name with just the name coloured.
    SetQuizLab(TypeLab, common::StringFormat::Format("[{0}{1}[-]]", {"[95E697]", common::GameTexts::Language("chat", "LeftTog8")}));
    SetQuizLab(PlayerNameLab, msg.SenderName);
    // The text of the message travels in Condition.
    SetQuizLab(WordsLab, msg.Condition);
}

// ---- panel ----

Pad_Question::Pad_Question() = default;

// Creates one object per state and reuses it for every entry, so a state's Enter has to reset
// whatever its last run left behind. Prepare is just the starting point; CheckIsOpen selects the
// fitting state when the panel is shown.
void Pad_Question::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__Awake_Void__Delegate", this);
    PadBase::Awake();
    mMachine = std::make_unique<common::IStateMachine<Pad_Question, FSMQuestionState, eQuestionStateComparer>>(this);
    mMachine->AddState(FSMQuestionState::Prepare, std::make_shared<QuestionPrepare>());
    mMachine->AddState(FSMQuestionState::CheckAnwer, std::make_shared<CheckAnwerState>());
    mMachine->AddState(FSMQuestionState::SelectAnswer, std::make_shared<SelectAnswerState>());
    mMachine->AddState(FSMQuestionState::QuestionEnd, std::make_shared<QuestionEnd>());
    mMachine->SetCurrState(mMachine->GetState(FSMQuestionState::Prepare));
}

// Collects widgets by their place in the template. The first child under RankParent and under
// ChatParent carries the grid and the rows. The order of rows under AnswerParent matters beyond
// the layout: the row number is the answer index that is compared with the correct one and sent to
// the server.
void Pad_Question::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    if (RankParent && RankParent->transform()->childCount() > 0) {
        auto first = RankParent->transform()->GetChild(0)->gameObject();
        _rankGrid = first->GetComponent<UIGrid>();
        _rankInfos = first->GetComponentsInChildren<QuestionRankInfo>(true);
    }
    if (ChatParent) {
        _charScrollView = ChatParent->GetComponent<UIScrollView>();
        if (ChatParent->transform()->childCount() > 0) {
            auto first = ChatParent->transform()->GetChild(0)->gameObject();
            _chatGrid = first->GetComponent<UIGrid>();
            _chatInfos = first->GetComponentsInChildren<QuestionChat>(true);
        }
    }
    if (DoubleScore) _doubleBtn = DoubleScore->gameObject()->GetComponent<UIButton>();
    if (AnswerParent) {
        const auto t = AnswerParent->transform();
        for (int i = 0; i < 4 && i < int(t->childCount()); ++i) {
            auto row = t->GetChild(size_t(i));
            _answerBtns[size_t(i)] = row->gameObject()->GetComponent<UIButton>();
            // Within an answer row, child 0 is the background, child 1 the text and child 2 the
            // right or wrong mark. A row with fewer children keeps just its button, and the code
            // using the other arrays tests for null.
            if (row->childCount() >= 3) {
                _answerBgs[size_t(i)] = row->GetChild(0)->gameObject()->GetComponent<UISprite>();
                _answerLab[size_t(i)] = row->GetChild(1)->gameObject()->GetComponent<UILabel>();
                _ansFlagSps[size_t(i)] = row->GetChild(2)->gameObject()->GetComponent<UISprite>();
            }
        }
    }
    if (AwdParent) {
        _awdGrid = AwdParent->GetComponent<UIGrid>();
        _awdBagItems = AwdParent->GetComponentsInChildren<GuiBagItem>(true);
    }
    // Comes after the answer arrays are filled, since it hides the marks and resets the
    // backgrounds through them.
    ResetAnswer();
    const T_base_general* shown = LoadConfigManager::GetGeneralConfig("answer_showitem");
    const std::vector<std::string_view> ids =
        shown ? ui_utility::Split(shown->VALUE, ',') : std::vector<std::string_view>{};
    // Ids and slots pair up by position: a value of "101,102" fills the first two slots and leaves
    // further slots untouched, and ids beyond the slots are dropped.
    for (size_t j = 0; j < ShowItems.size(); ++j)
        if (ShowItems[j] && j < ids.size()) ShowItems[j]->SetIntValue(ExtensionMethods::ToInt(ids[j]));
}

void Pad_Question::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetQuizLab(LeftRankTitleLab, QuizText("SchoolRank"));
    Caption(SendChatBtn, QuizText("Send"));
    SetQuizLab(ReadyTitleLab, QuizText("ReadyTitle"));
    SetQuizLab(ReadyDescLab, QuizText("ReadyDesc"));
    Caption(GetAwdBtn, QuizText("GetAwd"));
    SetQuizLab(AwdTitleLab, QuizText("AwdTitle"));
    SetQuizLab(MyRankLab, QuizText("YourRank"));
    SetQuizLab(ShowItemsLab, QuizText("ShowItemAwd"));
}

// Binds the clicks to the methods below. _doubleBtn and the answer buttons come from
// InitGameObject; if that has not run, they are null and are skipped without a message. The
// handlers keep a Ref to the panel and test it at the time of the click.
void Pad_Question::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    Ref<Pad_Question> self(this);
    const auto bind = [self](const Ref<UIButton>& b, void (Pad_Question::*fn)()) {
        if (b)
            b->onClick.push_back(EventDelegate([self, fn] {
                if (self) (self.get()->*fn)();
            }));
    };
    bind(CloseBtn, &Pad_Question::OnClickClose);
    bind(SendChatBtn, &Pad_Question::OnClickSendChatMsg);
    bind(GetAwdBtn, &Pad_Question::OnClickGetAwd);
    bind(HornBtn, &Pad_Question::OnClickGetHornItem);
    bind(_doubleBtn, &Pad_Question::OnClickSelectDouble);
    // The index is captured by value, so each button reports its own row, 0 to 3.
    for (int i = 0; i < 4; ++i)
        if (const Ref<UIButton>& b = _answerBtns[size_t(i)])
            b->onClick.push_back(EventDelegate([self, i] {
                if (self) self->OnClickSelectAnswer(i);
            }));
    if (ChatInput)
        ChatInput->onChange.push_back(EventDelegate([self] {
            if (self) self->OnChangeInput();
        }));
}

void Pad_Question::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadQuestionEvents>();
}

// With a panel cache size of 0 the disabled panel destroys itself; otherwise, or without a GUI
// manager, it stays for the next showing.
void Pad_Question::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->CacheMaxCount() == 0) engine::Destroy(gameObject());
}

// Also runs while just the content is hidden, which keeps the countdowns and the sending of the
// answer going after the player closes the panel mid-quiz.
void Pad_Question::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__FixedUpdate_Void__Delegate", this);
    if (mMachine) mMachine->Step();
}

bool Pad_Question::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Question__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// The base class sees the message first, even when the filter rejects it or the panel is not
// shown. The panel's own reactions are skipped in those cases.
void Pad_Question::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg) || !IsShow()) return;
    switch (PadQuestionEvents(msg.msgId)) {
        case PadQuestionEvents::RefrshHorn: SetHornNum(); break;
        // With IsOpen false, the next CheckIsOpen keeps the answer already picked instead of
        // resetting it.
        case PadQuestionEvents::ReSetOpen: IsOpen = false; break;
        case PadQuestionEvents::RefreshRank: SetScoreRank(); break;
        case PadQuestionEvents::RefreshAwdBtn:
            if (const QuestionData* data = Quiz()) SetGetAwdBtn(data->AwdFlag);
            break;
        case PadQuestionEvents::AddQuestPopMsg:
            // A message with this id but another payload type is ignored.
            if (auto* h = dynamic_cast<MsgOneParam<std::string>*>(&msg)) AddQuestPopMsg(h->Data());
            break;
        default: break;
    }
}

// Closing depends on the page. On the end page the base class really shows or hides the panel; on
// the ready and answer pages just the Hide object is switched.
void Pad_Question::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__ShowPad_Boolean_Void__Delegate", this, isShow);
    if (_curPage == 2) PadBase::ShowPad(isShow);
    if (isShow) {
        CheckIsOpen();
        if (ChatInput) ChatInput->SetDefaultText("");
    }
    // Switched on even when the end page closes, so the content is not left hidden for the next
    // showing.
    ShowQuiz(Hide, true);
    if (_curPage == 2) return;
    if (!isShow) {
        // On the ready and answer pages only the content hides: the machine keeps stepping and the
        // chosen answer still goes out.
        ShowQuiz(Hide, false);
        return;
    }
    // After a content-only close the base was never told to hide, so the panel still counts as
    // shown and BaseOnEnable runs in place of a second show.
    if (IsShow())
        BaseOnEnable();
    else
        PadBase::ShowPad(true);
}

// Hands over the parameter before the change because Enter reads it; a null one also replaces what
// an earlier entry left. Before Awake, or for a state that was not added, the call does nothing.
void Pad_Question::ChangeState(FSMQuestionState fsm, std::shared_ptr<common::IStateParam> param) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__ChangeState_FSMQuestionState_IStateParam_Void__Delegate", this, fsm, param);
    if (!mMachine) return;
    auto state = mMachine->GetState(fsm);
    if (!state) return;
    state->SetParam(std::move(param));
    mMachine->ChangeState(state);
}

// Places the player in the quiz by server time. With a start of 100 and an end of 400, second 100
// still gives the ready page, 101 to 400 give the question phases, and 401 gives the end page.
void Pad_Question::CheckIsOpen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__CheckIsOpen_Void__Delegate", this);
    const QuestionData* data = Quiz();
    const int32_t now = ServerSecond();
    if (!data || data->QutstiosnInfos.empty() || now > data->ActEndTm) {
        // An empty schedule has no activity times: the end page shows.
        ChangeState(FSMQuestionState::QuestionEnd, nullptr);
    } else if (now <= data->ActStartTm) {
        ChangeState(FSMQuestionState::Prepare, nullptr);
    } else {
        // Clears an earlier pick and its marks just when IsOpen is set; otherwise a player who
        // closed and reopened the panel during a question keeps the pick.
        if (IsOpen) ResetAnswer();
        const QuestionInfo* q = data->GetSuitQuestion();
        _curQuest = q ? std::make_shared<QuestionInfo>(*q) : nullptr;
        const int32_t again = ServerSecond();
        if (!_curQuest) {
            // A second between questions: the answering state waits for the next one without a
            // question of its own.
            ChangeState(FSMQuestionState::SelectAnswer, nullptr);
        } else if (again < _curQuest->EndAnswerTm || again > _curQuest->EndTm) {
            ChangeState(FSMQuestionState::SelectAnswer, nullptr);
        } else {
            // Reached when the answer time is over but the question is not: with EndAnswerTm 110
            // and EndTm 115, second 109 still answers while 110 to 115 show the correct answer.
            ChangeState(FSMQuestionState::CheckAnwer, _curQuest);
        }
    }
    SetScoreRank();
    SetHornNum();
}

// The count of doublings used comes from the role, the allowance from QuestionData; without a role
// it is 0.
int32_t Pad_Question::UsedDouble() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Question__UsedDouble_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->QuestionDoubleCnt : 0;
}

// Page 0 is the ready page, 1 the answer page shared by the answer and check phases, 2 the end
// page. The number is kept because ShowPad closes the panel differently for page 2.
void Pad_Question::SetOpenPage(int page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetOpenPage_Int32_Void__Delegate", this, page);
    ShowQuiz(ReadyPage, page == 0);
    ShowQuiz(AnswerPage, page == 1);
    ShowQuiz(EndPage, page == 2);
    _curPage = page;
}

// Draws the seconds left, for example 3 for a start of 100 and a current second of 97. Past the
// start the label keeps its last text instead of showing a negative time.
void Pad_Question::SetTm(int32_t sTm, int32_t cTm) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetTm_Int32_Int32_Void__Delegate", this, sTm, cTm);
    if (sTm >= cTm) SetQuizLab(ReadyTimer, QuizText("Timer") + UIUtility::FormatTotalDay(sTm - cTm));
}

void Pad_Question::SetQuestionDesc(const std::string& desc) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetQuestionDesc_String_Void__Delegate", this, desc);
    SetQuizLab(QuestionDesLab, desc);
}

void Pad_Question::SetAnswers(const std::array<std::string, 4>& answers) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetAnswers_String_arr__Void__Delegate", this, answers);
    for (size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].empty()) SetQuizLab(_answerLab[i], answers[i]);
}

// The index counts from 0 and is shown from 1: index 0 of 20 questions reads "(1/20)".
void Pad_Question::SetQuestionIndex(int32_t index, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetQuestionIndex_Int32_Int32_Void__Delegate", this, index, max);
    SetQuizLab(QuestionCountLab, common::StringFormat::Format("({0}/{1})", {std::to_string(index + 1), std::to_string(max)}));
}

void Pad_Question::SetGetScore(int32_t pt) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetGetScore_Int32_Void__Delegate", this, pt);
    SetQuizLab(AchiveScoreLab, QuizText("GetScore") + std::to_string(pt));
}

// Doubling turns on just while some of the allowance is left: 2 used of 3 allows it, 3 of 3 does
// not. The toggle and _useDouble are set together, so the picture matches what
// AutoSendSelectAnswer sends. With a false flag the counts do not matter.
void Pad_Question::SetUseDouble(bool flag, int32_t useCnt, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetUseDouble_Boolean_Int32_Int32_Void__Delegate", this, flag, useCnt, cnt);
    const bool on = flag && useCnt < cnt;
    if (DoubleScore) DoubleScore->Set(on, true);
    _useDouble = on;
}

void Pad_Question::SetDoubleCnt(int32_t useCount, int32_t allCnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetDoubleCnt_Int32_Int32_Void__Delegate", this, useCount, allCnt);
    SetQuizLab(UseDoubleLab, common::StringFormat::Format("{0} ({1}/{2})", {QuizText("UseDoubleScore"), std::to_string(useCount),
                                                                              std::to_string(allCnt)}));
}

// The enabled state doubles as the lock that OnClickSelectDouble tests.
void Pad_Question::SetDoubleToggleEnabled(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetDoubleToggleEnabled_Boolean_Void__Delegate", this, on);
    if (DoubleScore) DoubleScore->SetEnabled(on);
}

void Pad_Question::SetCircleTimer(float time, float max) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetCircleTimer_Single_Single_Void__Delegate", this, time, max);
    // The test for 0 keeps the division valid; the fill is the share of time left, so 7 of 10
    // gives 0.7.
    if (AnswerTimer && max != 0) AnswerTimer->SetFillAmount(time / max);
}

void Pad_Question::SetCircleLab(int32_t cur) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetCircleLab_Int32_Void__Delegate", this, cur);
    SetQuizLab(AnswetTimeweLab, std::to_string(cur));
}

// Index -1 means no answer is picked: AutoSendSelectAnswer then sends nothing and SetCorrectAnswer
// reports an error. Whether the player may pick is not changed here; that belongs to the states.
void Pad_Question::ResetAnswer() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__ResetAnswer_Void__Delegate", this);
    _selectAnswerIndex = -1;
    for (const auto& mark : _ansFlagSps)
        if (mark) mark->gameObject()->SetActive(false);
    for (const auto& bg : _answerBgs)
        if (bg) bg->SetSpriteName(QuestionConst::NORMAL_ANSWER_BG);
    SetQuizLab(QuestionFlagLab, "");
}

// Records and highlights the pick without sending it. The first valid pick is final, since the
// choice stays closed until SelectAnswerState::Enter opens it again.
void Pad_Question::SelectAnswer(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SelectAnswer_Int32_Void__Delegate", this, index);
    if (!CanSelectAnswer || index < 0 || index >= 4) return;
    _selectAnswerIndex = index;
    for (size_t i = 0; i < _answerBgs.size(); ++i)
        if (_answerBgs[i])
            _answerBgs[i]->SetSpriteName(int(i) == index ? QuestionConst::SELECT_ANSWER_BG : QuestionConst::NORMAL_ANSWER_BG);
    CanSelectAnswer = false;
}

// Compares the pick with the correct row. With pick 1 and correct answer 3, row 1 gets the error
// mark, row 3 the correct mark and the highlighted background. Without a pick just the correct row
// is marked, under the error text. An index outside 0 to 3 changes nothing.
void Pad_Question::SetCorrectAnswer(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetCorrectAnswer_Int32_Void__Delegate", this, index);
    if (index < 0 || index >= 4) return;
    const auto mark = [this](int i, const char* sprite) {
        if (const Ref<UISprite>& s = _ansFlagSps[size_t(i)]) {
            s->gameObject()->SetActive(true);
            s->SetSpriteName(sprite);
        }
    };
    if (_selectAnswerIndex == index) {
        mark(index, QuestionConst::CORRECT);
        SetQuizLab(QuestionFlagLab, QuizText("Correct"));
        return;
    }
    SetQuizLab(QuestionFlagLab, QuizText("Error"));
    if (_selectAnswerIndex >= 0 && _selectAnswerIndex < 4) mark(_selectAnswerIndex, QuestionConst::ERROE);
    mark(index, QuestionConst::CORRECT);
    if (_answerBgs[size_t(index)]) _answerBgs[size_t(index)]->SetSpriteName(QuestionConst::SELECT_ANSWER_BG);
}

void Pad_Question::AutoSendSelectAnswer(std::shared_ptr<QuestionInfo> quest) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__AutoSendSelectAnswer_QuestionInfo_Void__Delegate", this, quest);
    if (!quest || _selectAnswerIndex < 0) return;
    Ref<Pad_Question> self(this);
    // The callback is created before AddTimer returns the id, so the id lives in a shared cell
    // that both can reach.
    auto id = std::make_shared<uint32_t>(0);
    // The values of the moment the timer runs; the timer deletes itself after its one send.
    *id = Tavik::Util::FrameTimerHeap::AddTimer(0, 0, [self, quest, id] {
        // Deleted before the test of the panel, so the timer goes away even when the panel no
        // longer exists.
        Tavik::Util::FrameTimerHeap::DelTimer(*id);
        if (!self) return;
        CServicesQuestion::SendGiveQuestionMsg(quest->QuestionId, self->_selectAnswerIndex, self->_useDouble ? 1 : 0);
    });
    _delaySendAnsweTimer = *id;
}

// Fills the end page from the player's own rank, which selects both the number shown and the
// award. Without quiz data the page keeps its earlier contents.
void Pad_Question::SetEndPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetEndPage_Void__Delegate", this);
    const QuestionData* data = Quiz();
    if (!data) return;
    SetMyRank(data->SelfIndex);
    SetMyAwd(data->SelfIndex);
    SetGetAwdBtn(data->AwdFlag);
}

void Pad_Question::SetMyRank(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetMyRank_Int32_Void__Delegate", this, index);
    SetQuizLab(MyRankValueLab, std::to_string(index));
}

std::vector<BagItemPtr> Pad_Question::GetAnswerAwd(int32_t index) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pad_Question__GetAnswerAwd_Int32_List__Delegate", nullptr, index);
    const auto* t = LoadConfigManager::QuestionAwdContainer;
    if (!t) return {};
    // By the keyed rows: a repeated ID's later row replaces the earlier one in its place.
    for (const auto& [id, row] : t->dict)
        if (row && row->NEED_IDX_MIN <= index && index <= row->NEED_IDX_MAX)
            return UIUtility::GetRechargeInfo(row->REWARD_INFO);
    return {};
}

// The cells are a fixed set: with 3 awards and 5 cells the last two are hidden, and awards beyond
// the cells are not shown. An empty list hides them all. The grid is laid out last, when it is
// settled which cells show.
void Pad_Question::SetMyAwd(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetMyAwd_Int32_Void__Delegate", this, index);
    const std::vector<BagItemPtr> items = GetAnswerAwd(index);
    for (size_t i = 0; i < _awdBagItems.size(); ++i) {
        const Ref<GuiBagItem>& cell = _awdBagItems[i];
        if (!cell) continue;
        const bool shown = i < items.size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->SetBagItemValue(items[i]);
    }
    if (_awdGrid) _awdGrid->Reposition();
}

// Switching the collider off stops the clicks, and the button state supplies the matching look;
// both are needed for a button that is really disabled.
void Pad_Question::SetGetAwdBtn(bool can) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetGetAwdBtn_Boolean_Void__Delegate", this, can);
    if (!GetAwdBtn) return;
    if (auto col = GetAwdBtn->gameObject()->GetComponent<engine::Collider>()) col->SetEnabled(can);
    GetAwdBtn->SetState(can ? UIButtonColor::State::Normal : UIButtonColor::State::Disabled, true);
}

// Fills the fixed rows from the ranking in its stored order: 12 entries on 10 rows show the first
// 10, and 6 entries hide the last 4 rows.
void Pad_Question::SetScoreRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetScoreRank_Void__Delegate", this);
    const QuestionData* data = Quiz();
    if (!IsShow() || !data || _rankInfos.empty()) return;
    for (size_t i = 0; i < _rankInfos.size(); ++i) {
        const Ref<QuestionRankInfo>& row = _rankInfos[i];
        if (!row) continue;
        const bool shown = i < data->QutstiosnRanks.size();
        row->gameObject()->SetActive(shown);
        if (shown) row->SetRankInfo(data->QutstiosnRanks[i]);
    }
}

void Pad_Question::SetHornNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetHornNum_Void__Delegate", this);
    SetQuizLab(HornNumLab, std::to_string(BagPacks::Instance().GetItemCount(QuestionConst::ITEM_ANSWER)));
}

void Pad_Question::AddQuestPopMsg(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__AddQuestPopMsg_String_Void__Delegate", this, str);
    if (!IsShow() || !QuestPopMsg) return;
    QuestPopMsg->AddText(DebugTrace::Printf(common::GameTexts::Language("money", "exp_z"), {str}));
}

// Shows messages in the fixed chat rows by position. A null list hides all the rows and a null
// entry hides its own.
void Pad_Question::SetChatData(const ChatMessageList* msgs) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetChatData_List_Void__Delegate", this, msgs);
    if (!IsShow() || _chatInfos.empty()) return;
    for (size_t i = 0; i < _chatInfos.size(); ++i) {
        const Ref<QuestionChat>& row = _chatInfos[i];
        if (!row) continue;
        const bool shown = msgs && i < msgs->size() && (*msgs)[i];
        row->gameObject()->SetActive(shown);
        if (shown) row->SetChat(*(*msgs)[i]);
    }
    if (_chatGrid) _chatGrid->Reposition();
    if (_charScrollView) {
        // When the chat is taller than its view it is anchored at the bottom, so the last rows are
        // visible; a short chat starts at the top left. The pivot is set before ResetPosition,
        // which places the content by it, and after the grid has been laid out, as that decides
        // the height.
        _charScrollView->contentPivot = _charScrollView->shouldMoveVertically() ? UIPivot::BottomRight : UIPivot::TopLeft;
        _charScrollView->ResetPosition();
    }
}

void Pad_Question::SetAllExp(int32_t allExp) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__SetAllExp_Int32_Void__Delegate", this, allExp);
    SetQuizLab(AddExpLab, common::StringFormat::Format("{0}  +{1}", {QuizText("Exp"), std::to_string(allExp)}));
}

void Pad_Question::OnChangeInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnChangeInput_Void__Delegate", this);
    if (!ChatInput || ChatInput->value().empty()) return;
    if (ChatScrollView) ChatScrollView->ResetPosition();
    ChatInput->SetValue(ChatInput->value());
}

// Empties the quiz chat list before closing. On the ready and answer pages ShowPad(false) hides
// just the content, so a pick made before closing is still sent.
void Pad_Question::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickClose_Void__Delegate", this);
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->ClearQuestionList();
    ShowPad(false);
}

void Pad_Question::OnClickSendChatMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickSendChatMsg_Void__Delegate", this);
    if (!ChatInput) return;
    CServicesChat::SendChat(ChatData::Question, ChatInput->value(), 0, 0, 0, 0, 0);
}

void Pad_Question::OnClickGetAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickGetAwd_Void__Delegate", this);
    // Tests the flag again at the click instead of relying on the button's look, which changes
    // just when SetGetAwdBtn is called.
    if (const QuestionData* data = Quiz(); data && data->AwdFlag) CServicesQuestion::SendGetQuestionAwdMsg(1);
}

void Pad_Question::OnClickSelectAnswer(int i) {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickSelectAnswer_Int32_Void__Delegate", this, i);
    if (CanSelectAnswer) SelectAnswer(i);
}

void Pad_Question::OnClickGetHornItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickGetHornItem_Void__Delegate", this);
    BagItemPtr item = GuiBagItem::GetBagItem(QuestionConst::ITEM_ANSWER);
    if (!item) return;
    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->ShowTip(item, true);
}

// Handles the toggle in order: locked during the check phase it just shows a tip, when on it turns
// off, and when off it tries to turn on.
void Pad_Question::OnClickSelectDouble() {
    CORV_HOTFIX_HOOK(void, "__Pad_Question__OnClickSelectDouble_Void__Delegate", this);
    const QuestionData* data = Quiz();
    const int32_t used = UsedDouble(), allowance = data ? data->AllDoubleCnt : 0;
    if (DoubleScore && !DoubleScore->enabled()) {
        QuizTip(QuizText("DoubleUseLimit"));
        return;
    }
    if (_useDouble) {
        SetUseDouble(false, 0, 0);
        return;
    }
    if (used >= allowance) QuizTip(QuizText("NoDoubleCnt"));
    // Also runs after the tip above: with 3 of 3 used, SetUseDouble refuses and sets the toggle
    // back to off, so it cannot stay ticked without doubling. Without quiz data the allowance is 0
    // and the request is refused in the same way.
    SetUseDouble(true, used, allowance);
}
