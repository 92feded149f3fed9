/*
 * Runs three small games on one shared frame of attempts, time limit and result. Enabling a game
 * refills its attempts; StartGame uses one up and starts the clock; FinishGame or the count-down
 * leads to the game's own FinishGameEvent, which judges the attempt and either offers another or
 * hands the result in and closes the panel after a delay. The exam compares chosen answers, the
 * picture game counts found areas, and the puzzle compares piece names. The puzzle also waits for
 * its picture to load before pieces can be dealt.
 */
#include "features/minigame/MiniGame.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_elf.h"
#include "config/tables/T_base_tiku.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/CServicesTask.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::GameObject;
using engine::Method;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

CORV_TYPE(MiniGame, engine::Behaviour, Field("Parent", &MiniGame::Parent), Field("Chance", &MiniGame::Chance),
          Field("HaveTimeLimit", &MiniGame::HaveTimeLimit), Field("LeftTimeLab", &MiniGame::LeftTimeLab));
CORV_TYPE(Exam, MiniGame, Field("TestParent", &Exam::TestParent), Field("Mask", &Exam::Mask),
          Field("FunBtn", &Exam::FunBtn), Field("TryAgainBtn", &Exam::TryAgainBtn),
          Field("TrustValue", &Exam::TrustValue), Field("ExamTip", &Exam::ExamTip),
          Field("FunBtnLab", &Exam::FunBtnLab), Field("TryAgainBtnLab", &Exam::TryAgainBtnLab),
          Method("OnClickSubmit", &Exam::OnClickSubmit), Method("OnClickTryAgain", &Exam::OnClickTryAgain));
CORV_TYPE(FindDifference, MiniGame, Field("Tip", &FindDifference::Tip), Field("FindNum", &FindDifference::FindNum),
          Field("TryAgainBtnLab", &FindDifference::TryAgainBtnLab),
          Field("TryAgainBtn", &FindDifference::TryAgainBtn), Field("TempAtlas", &FindDifference::TempAtlas),
          Field("LeftPic", &FindDifference::LeftPic), Field("RightPic", &FindDifference::RightPic),
          Field("tempClickObj", &FindDifference::tempClickObj),
          Method("OnClickTryAgain", &FindDifference::OnClickTryAgain));
CORV_TYPE(Puzzle, MiniGame, Field("Order", &Puzzle::Order), Field("Example", &Puzzle::Example),
          Field("TempPuzzle", &Puzzle::TempPuzzle), Field("Grid", &Puzzle::Grid), Field("FunBtn", &Puzzle::FunBtn),
          Field("UpTip", &Puzzle::UpTip), Field("TimeTip", &Puzzle::TimeTip), Field("FunBtnLab", &Puzzle::FunBtnLab),
          Field("TrustValue", &Puzzle::TrustValue), Field("SelectBg", &Puzzle::SelectBg),
          Method("OnClickTryAgain", &Puzzle::OnClickTryAgain));

namespace elfgames {

// This helper and the two below accept an empty reference and do nothing, so the games can run
// with widgets left unassigned.
void Show(const Ref<GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

template <class W>
void ShowW(const Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

void SetLab(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The number in a name after a prefix ("test3" less "test" is 3); 0 when it is not a number.
int NumberAfter(const std::string& name, std::string_view prefix) {
    std::string rest = name;
    // Each occurrence of the prefix is removed, wherever it stands. The prefix must not be empty:
    // an empty one is found at position 0 for ever while nothing gets erased.
    for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix)) rest.erase(at, prefix.size());
    return ExtensionMethods::ToInt(rest);
}

// A whole number, sign allowed, nothing else around it.
bool IsWhole(std::string_view s) {
    size_t at = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // Catches both the empty string and a sign alone. "-12" and "+7" pass; "", "-" and "3.5" do
    // not.
    if (at == s.size()) return false;
    for (; at < s.size(); ++at)
        if (s[at] < '0' || s[at] > '9') return false;
    return true;
}

}  // namespace elfgames

using namespace elfgames;

// ---------------------------------------------------------------- the shared frame

void MiniGame::Awake() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__Awake_Void__Delegate", this);
    // The widgets are built once here, while the attempts are refilled on every enable.
    InitWidgets();
    GameDelayTime = LoadConfigManager::GetCommonConstant("1719");
}

void MiniGame::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__OnEnable_Void__Delegate", this);
    InitGameData();
}

void MiniGame::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__InitGameData_Void__Delegate", this);
    // Chance is the set number of attempts and stays unchanged; LeftChance is the working count
    // that StartGame lowers.
    LeftChance = Chance;
}

void MiniGame::FinishGameEvent() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__FinishGameEvent_Void__Delegate", this);
    // The games' own versions call this first. From then on taps are ignored and FinishGame
    // returns at once, so a judged attempt is not judged again.
    IsGameing = false;
}

void MiniGame::Update() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__Update_Void__Delegate", this);
    // A count-down at or below zero is at rest. This makes the end fire once, in the frame where
    // the time crosses zero, and not in each frame after it.
    if (!HaveTimeLimit || leftTime <= 0) return;
    leftTime -= engine::Time().unscaledDeltaTime();
    if (leftTime <= 0) FinishGameEvent();
    // The label rounds up: 59.4 seconds left shows 60 and 0.4 shows 1, so 0 appears only when the
    // time is really gone.
    if (LeftTimeLab) LeftTimeLab->SetText(std::to_string(leftTime > 0 ? int(leftTime) + 1 : 0));
}

// Ends a running attempt early. An untimed game is judged inside this call; a timed one is judged
// by a later Update, so callers must not expect the result to be ready on return.
void MiniGame::FinishGame() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__FinishGame_Void__Delegate", this);
    if (!IsGameing) return;
    if (!HaveTimeLimit) {
        FinishGameEvent();
    } else if (leftTime > 0) {
        // The next frame ends the attempt through the count-down, as running out of time does.
        leftTime = 0.01f;
    }
}

void MiniGame::SetLeftTime(float time) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__SetLeftTime_Single_Void__Delegate", this, time);
    // The small cut makes the rounded-up label start on the right number. With 60 seconds, 59.999
    // shows as 59 + 1 = 60, whereas exactly 60 would show 61.
    leftTime = time - 0.001f;
}

void MiniGame::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__StartGame_Int32_Void__Delegate", this, time);
    IsGameing = true;
    // Activation can run OnEnable, which refills LeftChance. It therefore has to come before the
    // count is lowered below, or the attempt would not be counted.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (HaveTimeLimit) SetLeftTime(float(time));
    // LeftChance now means attempts left after this one. With Chance 2, the first start leaves 1,
    // so a failure offers another try; the second leaves 0, so a failure is final.
    --LeftChance;
}

ElfPredictDataCalls* MiniGame::ElfData() {
    CORV_HOTFIX_HOOK(ElfPredictDataCalls*, "__MiniGame__ElfData_ElfPredictDataCalls__Delegate", nullptr);
    // Null when no such data is registered or when it is of another type; callers test for it.
    return dynamic_cast<ElfPredictDataCalls*>(PadDataManager::Get("ElfPredictData"));
}

int MiniGame::TrustUnit() const {
    CORV_HOTFIX_HOOK(int, "__MiniGame__TrustUnit_Int32__Delegate", this);
    // The amount of trust at stake is set by the panel that hosts the game. A panel without this
    // interface, or no panel, gives 0, and the trust value then does not move.
    const auto* host = dynamic_cast<const ElfGameHostCalls*>(Parent.get());
    return host ? host->ElfGameTrustUnit() : 0;
}

int MiniGame::AddTrust(int delta) {
    CORV_HOTFIX_HOOK(int, "__MiniGame__AddTrust_Int32_Int32__Delegate", nullptr, delta);
    ElfPredictDataCalls* data = ElfData();
    if (!data) return 0;
    data->SetTrustValue(data->TrustValue() + delta);
    // The value is read back from the data instead of being added up here, so the label shows what
    // the data really holds. Without data the answer is 0.
    return data->TrustValue();
}

void MiniGame::SubmitAndClose(bool success) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__SubmitAndClose_Boolean_Void__Delegate", this, success);
    const ElfPredictDataCalls* data = ElfData();
    // Missing data stops only the hand-in; the panel is still closed below, so the player is not
    // left in a finished game.
    if (!data) engine::LogError("MiniGame: no elf data; the result of the game is not handed in");
    else CServicesTask::SendSubmitDailyTask(data->CurDoTask(), success ? 1 : 0);
    // The timer holds the panel itself and not this game, so it does not touch the game when it
    // fires. By then the player may have closed the panel, hence the test for IsShow.
    Ref<PadBase> panel = Parent;
    TimerManager::Main().doOnce(GameDelayTime, [panel] {
        if (panel && panel->IsShow()) panel->ShowPad(false);
    });
}

std::string MiniGame::Text(std::string_view group, std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__MiniGame__Text_String_String_String__Delegate", nullptr, group, key);
    return common::GameTexts::Language(group, key);
}

void MiniGame::ShowTip(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__ShowTip_String_Void__Delegate", nullptr, text);
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

int MiniGame::GeneralInt(std::string_view key) {
    CORV_HOTFIX_HOOK(int, "__MiniGame__GeneralInt_String_Int32__Delegate", nullptr, key);
    // A missing setting is logged and read as 0, so a faulty configuration leaves a trace instead
    // of passing for a real zero.
    if (!config::GeneralValues::Has(key)) {
        engine::LogError("MiniGame: the general value \"" + std::string(key) + "\" is missing; 0 is used");
        return 0;
    }
    return ExtensionMethods::ToInt(config::GeneralValues::GetStringValue(key));
}

// ---------------------------------------------------------------- the exam

void Exam::Question::SetQuestion(int poolIndex) {
    const ElfPredictDataCalls* data = ElfData();
    // A missing pool or an index outside it leaves the slot with its former question and answer.
    if (!data || poolIndex < 0 || size_t(poolIndex) >= data->QuestionPool().size()) return;
    const T_base_tiku& row = data->QuestionPool()[size_t(poolIndex)];
    const std::string key = std::to_string(row.ID);
    // Options count from 1, so 0 means nothing chosen yet. CheckSubmit compares this number
    // directly with CorrectIndex, which counts the same way.
    SelectIndex = 0;
    SetLab(Title, std::to_string(QuestionIndex) + ". " + Text("QuesionName", key));
    static constexpr std::array<std::string_view, 4> kGroups{"QuesionAnswerA", "QuesionAnswerB", "QuesionAnswerC",
                                                             "QuesionAnswerD"};
    // Position k ties together the text group, the option label and its background: k = 0 is
    // answer A, k = 3 is answer D.
    for (size_t k = 0; k < 4; ++k) {
        SetLab(Options[k], Text(kGroups[k], key));
        if (OptionBg[k]) OptionBg[k]->SetSpriteName(kNormal);
    }
    CorrectIndex = row.ANSWER_CORRECT;
    ShowW(Res, false);
}

void Exam::Question::ClickOption(const Ref<GameObject>& option) {
    if (!option) return;
    // The earlier choice is unmarked first, so one option at most is highlighted. Choice 3 has its
    // background at index 2; the value 0 means there is nothing to unmark.
    if (SelectIndex >= 1 && size_t(SelectIndex) <= OptionBg.size() && OptionBg[size_t(SelectIndex - 1)])
        OptionBg[size_t(SelectIndex - 1)]->SetSpriteName(kNormal);
    // The option's number comes from its object name: "bg3" gives 3. Renaming these objects would
    // break the choice.
    SelectIndex = NumberAfter(option->name(), "bg");
    if (auto sprite = option->GetComponent<UISprite>()) sprite->SetSpriteName(kChosen);
}

void Exam::InitWidgets() {
    CORV_HOTFIX_HOOK(void, "__Exam__InitWidgets_Void__Delegate", this);
    questions.clear();
    questions.reserve(10);
    curQues.reserve(10);
    if (TestParent) {
        Ref<engine::Transform> parent = TestParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            Ref<engine::Transform> slot = parent->GetChild(i);
            Question q;
            // The shown question number comes from the slot's name, "test3" giving 3, and not from
            // its place among the children.
            q.QuestionIndex = NumberAfter(slot->gameObject()->name(), "test");
            if (auto t = slot->Find("title")) q.Title = t->gameObject()->GetComponent<UILabel>();
            for (size_t k = 0; k < 4; ++k) {
                const std::string n = std::to_string(k + 1);
                if (auto a = slot->Find("answer" + n)) q.Options[k] = a->gameObject()->GetComponent<UILabel>();
                if (auto b = slot->Find("bg" + n)) {
                    q.OptionBg[k] = b->gameObject()->GetComponent<UISprite>();
                    if (q.OptionBg[k]) q.OptionBg[k]->SetSpriteName(kNormal);
                    Ref<Exam> self(this);
                    // The handler remembers the position in the list and not the address of q. q
                    // is a local that is copied into the list at the end of the loop, and the list
                    // may move its elements as it grows.
                    const size_t at = questions.size();
                    UIEventListener::Get(b->gameObject())->onClick = [self, at](Ref<GameObject> go) {
                        if (self && at < self->questions.size()) self->questions[at].ClickOption(go);
                    };
                }
            }
            if (auto r = slot->Find("res")) q.Res = r->gameObject()->GetComponent<UISprite>();
            ShowW(q.Res, false);
            questions.push_back(q);
        }
    }
    InitLanguage();
}

void Exam::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Exam__InitLanguage_Void__Delegate", this);
    SetLab(ExamTip, Text("elf", "examtip"));
    SetLab(FunBtnLab, Text("elf", "submit"));
    SetLab(TryAgainBtnLab, Text("elf", "tryagain"));
}

void Exam::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__Exam__InitGameData_Void__Delegate", this);
    MiniGame::InitGameData();
}

void Exam::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Exam__OnEnable_Void__Delegate", this);
    MiniGame::OnEnable();
    // Each opening draws a fresh set of questions; a retry passes false and keeps the set.
    UpdateQuestion(true);
    const ElfPredictDataCalls* data = ElfData();
    SetLab(TrustValue, common::StringFormat::Format(Text("elf", "trust"), data ? data->TrustValue() : 0));
    // The mask comes up when a result is final, so it has to be taken down again when the game is
    // reopened.
    Show(Mask, false);
}

void Exam::UpdateQuestion(bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Exam__UpdateQuestion_Boolean_Void__Delegate", this, refresh);
    const ElfPredictDataCalls* data = ElfData();
    const size_t pool = data ? data->QuestionPool().size() : 0;
    // The draw below looks for as many different questions as there are slots. With fewer in the
    // pool it would never end, so this test has to stay ahead of it.
    if (pool < questions.size()) {
        if (!questions.empty())
            engine::LogWarning("Exam: " + std::to_string(pool) + " questions in the pool for " +
                               std::to_string(questions.size()) + " slots; the questions stay as they are");
        return;
    }
    if (refresh) {
        curQues.clear();
        // Picks at random and drops repeats until every slot has its own question. When the pool
        // is exactly as large as the slot count, all of it is used in random order.
        while (curQues.size() < questions.size()) {
            const int pick = engine::Random::Range(0, int(pool));
            if (std::find(curQues.begin(), curQues.end(), pick) == curQues.end()) curQues.push_back(pick);
        }
    }
    // Setting a question also clears the choice and hides the mark. On a retry this gives the same
    // questions back unanswered.
    for (size_t i = 0; i < questions.size() && i < curQues.size(); ++i) questions[i].SetQuestion(curQues[i]);
}

bool Exam::CheckSubmit() {
    CORV_HOTFIX_HOOK(bool, "__Exam__CheckSubmit_Boolean__Delegate", this);
    bool success = true;
    for (Question& q : questions) {
        const bool right = q.SelectIndex == q.CorrectIndex;
        // The loop goes on after a wrong answer, because every question must get its right or
        // wrong mark.
        success = success && right;
        if (q.Res) {
            q.Res->SetSpriteName(right ? kRight : kWrong);
            q.Res->MakePixelPerfect();
            q.Res->gameObject()->SetActive(true);
        }
    }
    // The correct answers are revealed only when no further try follows, as they would give the
    // retry away. After a full success no question differs, so nothing is painted. A correct
    // answer 3 marks the background at index 2.
    if (success || LeftChance < 1)
        for (Question& q : questions)
            if (q.SelectIndex != q.CorrectIndex && q.CorrectIndex >= 1 && size_t(q.CorrectIndex) <= q.OptionBg.size() &&
                q.OptionBg[size_t(q.CorrectIndex - 1)])
                q.OptionBg[size_t(q.CorrectIndex - 1)]->SetSpriteName(kRevealed);
    return success;
}

void Exam::FinishGameEvent() {
    CORV_HOTFIX_HOOK(void, "__Exam__FinishGameEvent_Void__Delegate", this);
    MiniGame::FinishGameEvent();
    const bool success = CheckSubmit();
    // With a try left, the submit button gives way to the retry button and neither trust nor the
    // task is touched yet.
    if (!success && LeftChance >= 1) {
        Show(FunBtn, false);
        Show(TryAgainBtn, true);
        ShowTip(common::StringFormat::Format(Text("elf", "tryagaintip"), LeftChance));
        return;
    }
    SubmitAndClose(success);
    ShowTip(Text("elf", success ? "examres1" : "examres0"));
    const int unit = TrustUnit();
    if (success) ShowTip(common::StringFormat::Format(Text("elf", "gettrust"), unit));
    // The final result moves the trust by one unit, up for success and down for failure; failed
    // attempts before the last cost nothing.
    const int trust = AddTrust(success ? unit : -unit);
    SetLab(TrustValue, common::StringFormat::Format(Text("elf", "trust"), trust));
    Show(Mask, true);
}

void Exam::OnClickSubmit() {
    CORV_HOTFIX_HOOK(void, "__Exam__OnClickSubmit_Void__Delegate", this);
    // In a timed exam this only shortens the clock, and the marks appear with the next update.
    FinishGame();
}

void Exam::OnClickTryAgain() {
    CORV_HOTFIX_HOOK(void, "__Exam__OnClickTryAgain_Void__Delegate", this);
    // The answers are cleared before the attempt starts, so the new attempt cannot be submitted
    // with the old choices.
    UpdateQuestion(false);
    Show(FunBtn, true);
    Show(TryAgainBtn, false);
    StartGame(GeneralInt("elf_game1"));
}

// ---------------------------------------------------------------- find the difference

bool FindDifference::ClickArea::InArea(Vector2 point) const {
    // Radius is half the width and half the height, and the edges belong to the area. With Pos
    // (100, 50) and Radius (20, 10) it covers x from 80 to 120 and y from 40 to 60.
    return Pos.x - Radius.x <= point.x && point.x <= Pos.x + Radius.x && Pos.y - Radius.y <= point.y &&
           point.y <= Pos.y + Radius.y;
}

void FindDifference::InitWidgets() {
    CORV_HOTFIX_HOOK(void, "__FindDifference__InitWidgets_Void__Delegate", this);
    tempLeftClickObjList.clear();
    tempRightClickObjList.clear();
    tempLeftClickObjList.reserve(20);
    tempRightClickObjList.reserve(20);
    Ref<FindDifference> self(this);
    // Both pictures share one handler, so a difference can be tapped on either side.
    for (const Ref<UISprite>& pic : {LeftPic, RightPic})
        if (pic) UIEventListener::Get(pic->gameObject())->onClick = [self](Ref<GameObject> go) {
            if (self) self->OnClickPic(go);
        };
    SetLab(TryAgainBtnLab, Text("elf", "tryagain"));
}

void FindDifference::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__FindDifference__InitGameData_Void__Delegate", this);
    MiniGame::InitGameData();
    tempPic.clear();
    if (TempAtlas) tempPic = TempAtlas->GetComponentsInChildren<UISprite>(true);
    // The picture is chosen when the game is enabled and not in StartGame, so a retry shows the
    // same one again.
    PicData = GetRandomData();
}

const T_base_elf* FindDifference::GetRandomData() {
    CORV_HOTFIX_HOOK(const T_base_elf*, "__FindDifference__GetRandomData_T_base_elf__Delegate", this);
    const auto* table = LoadConfigManager::ElfContainer;
    if (!table || table->list.empty()) {
        engine::LogError("FindDifference: no picture rows; no game starts");
        return nullptr;
    }
    const int rows = int(table->list.size());
    // The last pick is kept in the settings so that the same picture does not come twice in a row.
    // The default -1 equals no row, which leaves the first pick free.
    const int last = engine::Settings::GetInt(kStoreKey, -1);
    int pick = engine::Random::Range(0, rows);
    // One row can only repeat itself.
    while (rows > 1 && pick == last) pick = engine::Random::Range(0, rows);
    engine::Settings::SetInt(kStoreKey, pick);
    // The result points into the loaded table; PicData owns nothing and is good only while that
    // table stays in place.
    return &table->list[size_t(pick)];
}

void FindDifference::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__StartGame_Int32_Void__Delegate", this, time);
    // The base call comes first because activating the object can run OnEnable, which picks the
    // picture that UpdateData then reads.
    MiniGame::StartGame(time);
    UpdateData(PicData);
    UpdateClickNum();
}

void FindDifference::UpdateData(const T_base_elf* row) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__UpdateData_T_base_elf_Void__Delegate", this, row);
    // Old markers are hidden, not destroyed: GetClickObj takes hidden ones for reuse. The counts
    // are cleared before the row is tested, so a missing row cannot leave those of the last
    // attempt.
    for (auto* list : {&tempLeftClickObjList, &tempRightClickObjList})
        for (const Ref<UISprite>& m : *list) ShowW(m, false);
    correctPoint.clear();
    diffNum = 0;
    chance = 0;
    if (!row) {
        engine::LogError("FindDifference: no picture row; the attempt has no differences and no taps");
        return;
    }
    const int a = ExtensionMethods::ToInt(row->ATLAS);
    // ATLAS is a number written as text, used as an index into the sprites found under TempAtlas.
    // An index outside them is logged and the sprite names are still set.
    if (a >= 0 && size_t(a) < tempPic.size() && tempPic[size_t(a)]) {
        for (const Ref<UISprite>& pic : {LeftPic, RightPic})
            if (pic) pic->SetAtlas(tempPic[size_t(a)]->atlas());
    } else {
        engine::LogWarning("FindDifference: atlas index " + row->ATLAS + " of picture " + std::to_string(row->ID) +
                           " is outside the atlas sprites; the pictures keep their atlas");
    }
    if (LeftPic) LeftPic->SetSpriteName(row->LEFT_PIC);
    if (RightPic) RightPic->SetSpriteName(row->RIGHT_PIC);
    // This chance counts the taps allowed within one attempt; LeftChance counts whole attempts.
    chance = row->TRY_NUM;
    // Areas are split by semicolons and their numbers by commas. From "100,50,20,10;7,8,x,5;" the
    // first entry becomes an area, the second is logged and skipped, and the empty piece after the
    // last semicolon is passed over, so diffNum is 1.
    for (const std::string& entry : ExtensionMethods::StringSplit(row->DIFFERENT_POINT, ";")) {
        if (entry.empty()) continue;
        const std::vector<std::string> n = ExtensionMethods::StringSplit(entry, ",");
        bool whole = n.size() == 4;
        for (size_t i = 0; whole && i < 4; ++i) whole = IsWhole(n[i]);
        if (!whole) {
            engine::LogWarning("FindDifference: picture " + std::to_string(row->ID) + " area \"" + entry +
                               "\" is not four whole numbers; skipped");
            continue;
        }
        correctPoint.emplace_back(ExtensionMethods::ToInt(n[0]), ExtensionMethods::ToInt(n[1]),
                                  ExtensionMethods::ToInt(n[2]), ExtensionMethods::ToInt(n[3]));
    }
    diffNum = int(correctPoint.size());
    if (correctPoint.empty())
        engine::LogError("FindDifference: picture " + std::to_string(row->ID) +
                         " has no difference area; its first tap finds them all");
}

void FindDifference::UpdateClickNum() {
    CORV_HOTFIX_HOOK(void, "__FindDifference__UpdateClickNum_Void__Delegate", this);
    SetLab(Tip, common::StringFormat::Format(Text("elf", "finddifftip"), chance));
    SetLab(FindNum, std::to_string(GetCorrectNum()) + "/" + std::to_string(diffNum));
}

int FindDifference::GetClickArea(Vector2 point) const {
    CORV_HOTFIX_HOOK(int, "__FindDifference__GetClickArea_Object_Int32__Delegate", this, point);
    // Where areas overlap, the first in the list takes the tap. No hit gives -1, which ClickAt
    // treats as a miss.
    for (size_t i = 0; i < correctPoint.size(); ++i)
        if (correctPoint[i].InArea(point)) return int(i);
    return -1;
}

int FindDifference::GetCorrectNum() const {
    CORV_HOTFIX_HOOK(int, "__FindDifference__GetCorrectNum_Int32__Delegate", this);
    return int(std::count_if(correctPoint.begin(), correctPoint.end(), [](const ClickArea& a) { return a.HaveClick; }));
}

bool FindDifference::CheckSuccess() const {
    CORV_HOTFIX_HOOK(bool, "__FindDifference__CheckSuccess_Boolean__Delegate", this);
    return GetCorrectNum() == int(correctPoint.size());
}

Ref<UISprite> FindDifference::GetClickObj(std::vector<Ref<UISprite>>& list, const Ref<UISprite>& pic) {
    CORV_HOTFIX_HOOK(Ref<UISprite>, "__FindDifference__GetClickObj_List_Object_Object__Delegate", this, list, pic);
    // A hidden marker counts as free. The caller must activate the one it gets before asking this
    // list again, or the same marker would be handed out twice. Each picture has its own list,
    // since a marker stays a child of the picture it was made for.
    for (const Ref<UISprite>& m : list)
        if (m && !m->gameObject()->activeSelf()) return m;
    if (!tempClickObj || !pic) return {};
    Ref<GameObject> made = UITools::AddChild(pic->gameObject(), tempClickObj->gameObject());
    Ref<UISprite> marker = made ? made->GetComponent<UISprite>() : Ref<UISprite>();
    if (marker) list.push_back(marker);
    return marker;
}

void FindDifference::OnClickPic(const Ref<GameObject>& picture) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__OnClickPic_GameObject_Void__Delegate", this, picture);
    if (!IsGameing || !picture) return;
    // The hit point is turned into the tapped picture's own coordinates. The areas are measured in
    // the same space, so one list of areas serves both pictures.
    ClickAt(picture->transform()->InverseTransformPoint(UICamera::lastHit.point));
}

void FindDifference::ClickAt(Vector3 local) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__ClickAt_Object_Void__Delegate", this, local);
    if (!IsGameing) return;
    const int d = GetClickArea({local.x, local.y});
    // Tapping a difference already found costs no tap and adds no marker.
    if (d >= 0 && correctPoint[size_t(d)].HaveClick) return;
    // Hits and misses both use up a tap, so a picture needs at least as many taps as it has
    // differences.
    --chance;
    // Both pictures get a marker at the same local point, whichever was tapped. If one cannot be
    // made, the other is still placed and the tap still counts.
    for (auto [list, pic] : {std::pair{&tempLeftClickObjList, LeftPic}, std::pair{&tempRightClickObjList, RightPic}}) {
        Ref<UISprite> marker = GetClickObj(*list, pic);
        if (!marker) continue;
        marker->transform()->SetLocalPosition(local);
        marker->SetSpriteName(d < 0 ? "叉" : "钩");
        marker->gameObject()->SetActive(true);
        marker->MakePixelPerfect();
    }
    // The area is marked found before the label and the success test below, which both count these
    // marks.
    if (d >= 0) correctPoint[size_t(d)].HaveClick = true;
    UpdateClickNum();
    // A last tap that finds the last difference still wins, because FinishGameEvent tests for
    // success again and does not look at the taps left.
    if (CheckSuccess() || chance < 1) FinishGame();
}

void FindDifference::FinishGameEvent() {
    CORV_HOTFIX_HOOK(void, "__FindDifference__FinishGameEvent_Void__Delegate", this);
    MiniGame::FinishGameEvent();
    const bool success = CheckSuccess();
    // A failure with attempts left only offers the retry; nothing is handed in until the attempts
    // are used up or all areas are found.
    if (!success && LeftChance >= 1) {
        Show(TryAgainBtn, true);
        ShowTip(common::StringFormat::Format(Text("elf", "tryagaintip"), LeftChance));
        return;
    }
    ShowTip(Text("elf", success ? "finddiffres1" : "finddiffres0"));
    SubmitAndClose(success);
    if (success) ShowTip(common::StringFormat::Format(Text("elf", "gettrust"), TrustUnit()));
}

void FindDifference::OnClickTryAgain() {
    CORV_HOTFIX_HOOK(void, "__FindDifference__OnClickTryAgain_Void__Delegate", this);
    UpdateClickNum();
    Show(TryAgainBtn, false);
    // StartGame loads the same row again through UpdateData, which hides the markers, forgets the
    // found areas and restores the number of taps.
    StartGame(GeneralInt("elf_game2"));
}

// ---------------------------------------------------------------- the puzzle

void Puzzle::InitWidgets() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__InitWidgets_Void__Delegate", this);
    PuzzleList.reserve(40);
    // This only asks for the picture. The pieces are made in the load callback, so a game can be
    // started before they exist; RandomPuzzle handles that case.
    InitPuzzleData();
    SetLab(FunBtnLab, Text("elf", "tryagain"));
    SetLab(UpTip, Text("elf", "puzzletip"));
}

void Puzzle::InitPuzzleData() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__InitPuzzleData_Void__Delegate", this);
    texName = kPicture;
    if (!Example) {
        engine::LogError("Puzzle: no picture widget; the pieces are not cut");
        return;
    }
    Ref<Puzzle> self(this);
    // After a failed load CreteTempPuzzle does not run, so cut stays as it was and a waiting deal
    // keeps waiting.
    DynamicUIManager::LoadTexture(
        texName, Example,
        [self] {
            if (self) self->CreteTempPuzzle();
        },
        false, [] { engine::LogError("Puzzle: the picture \"puzzlebg\" did not load; the pieces are not cut"); });
}

void Puzzle::CutPic(int row, int col, int tw, int th, const engine::Texture2D& src, engine::Texture2D& out) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__CutPic_Int32_Int32_Int32_Int32_Object_Object_Void__Delegate", nullptr, row, col,
                     tw, th, &src, &out);
    // Our textures keep rows top first: strip `row` from the top starts at (row - 1) * th.
    const uint32_t x0 = uint32_t((col - 1) * tw), y0 = uint32_t((row - 1) * th);
    for (uint32_t y = 0; y < uint32_t(th); ++y)
        for (uint32_t x = 0; x < uint32_t(tw); ++x) out.SetPixel(x, y, src.GetPixel(x0 + x, y0 + y));
}

void Puzzle::CreteTempPuzzle() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__CreteTempPuzzle_Void__Delegate", this);
    // An Order below 1 is read as 1, which keeps the divisions below defined. GetVecByPos and
    // ExchangePuzzle apply the same rule and must agree with it.
    const int n = std::max(Order, 1);
    if (!Grid || !TempPuzzle || !Example) {
        engine::LogError("Puzzle: the grid, the piece template or the picture widget is missing; no pieces");
        return;
    }
    // Only missing pieces are made, so a second run reuses those already there. Their creation
    // order matters: the piece at index k belongs at position k + 1.
    while (int(PuzzleList.size()) < n * n) {
        Ref<GameObject> made = UITools::AddChild(Grid, TempPuzzle);
        Ref<UITexture> piece = made ? made->GetComponent<UITexture>() : Ref<UITexture>();
        if (!piece) {
            engine::LogError("Puzzle: the piece template has no texture widget; no pieces");
            return;
        }
        PuzzleList.push_back(piece);
    }
    // The pieces stay hidden until RandomPuzzle has named and placed them.
    for (const Ref<UITexture>& p : PuzzleList) ShowW(p, false);
    targetArray.clear();
    // The solved order, 1 to n * n: for Order 3 the numbers 1 to 9.
    for (int i = 1; i <= n * n; ++i) targetArray.push_back(i);
    const std::shared_ptr<engine::Texture2D> src = Example->mainTexture();
    const int W = src ? int(src->width()) : 0, H = src ? int(src->height()) : 0;
    // Pieces are cut in texture pixels but drawn in widget units, and the two sizes may differ.
    // Whole-number division drops a remainder: a texture 100 wide cut in three gives strips of 33,
    // and the last column of pixels is left out.
    const int tw = W / n, th = H / n;
    const int pw = Example->width() / n, ph = Example->height() / n;
    Ref<Puzzle> self(this);
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            auto tex = std::make_shared<engine::Texture2D>(texName + "_" + std::to_string(row) + "_" +
                                                               std::to_string(col),
                                                           uint32_t(std::max(tw, 0)), uint32_t(std::max(th, 0)));
            if (src) CutPic(row, col, tw, th, *src, *tex);
            // Pieces are stored row by row. With n = 3, row 2 and column 1 give index 3, the
            // fourth piece.
            const Ref<UITexture>& piece = PuzzleList[size_t((row - 1) * n + col - 1)];
            piece->SetMainTexture(tex);
            piece->SetDimensions(pw, ph);
            UITools::AddWidgetCollider(piece->gameObject());
            // The collider is fitted after SetDimensions, so that the tap area matches the new
            // size of the piece.
            UITools::UpdateWidgetCollider(piece->gameObject());
            UIEventListener::Get(piece->gameObject())->onClick = [self](Ref<GameObject> go) {
                if (self) self->OnClickPuzzle(go);
            };
        }
    if (SelectBg) SelectBg->SetDimensions(pw, ph);
    // Set only when every piece has its texture and handler. A deal that was asked for too early
    // is made up for now, unless the attempt has ended in the meantime.
    cut = true;
    if (dealPending) {
        dealPending = false;
        if (IsGameing) RandomPuzzle();
    }
}

void Puzzle::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__InitGameData_Void__Delegate", this);
    MiniGame::InitGameData();
    Show(FunBtn, false);
    const ElfPredictDataCalls* data = ElfData();
    SetLab(TrustValue, common::StringFormat::Format(Text("elf", "trust"), data ? data->TrustValue() : 0));
}

void Puzzle::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__OnDisable_Void__Delegate", this);
    if (!texName.empty()) DynamicUIManager::UnLoadDynamicUI(texName, eUnLoadSource::PanelClose);
}

void Puzzle::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__StartGame_Int32_Void__Delegate", this, time);
    MiniGame::StartGame(time);
    // The grid is moved far out of view while the whole picture is studied; RandomPuzzle brings it
    // back.
    if (Grid) Grid->transform()->SetLocalPosition({-3, 10000, 0});
    ShowW(Example, true);
    // A deal left waiting by an earlier attempt must not cut short this attempt's viewing time.
    dealPending = false;
    if (!config::GeneralValues::Has("elf_game3_1")) {
        engine::LogError("Puzzle: the general value \"elf_game3_1\" is missing; no viewing time");
        watchTargetTime = -0.01f;
    } else {
        // As in SetLeftTime, the small cut corrects the rounded-up display: 5 seconds become 4.99,
        // shown as 4 + 1 = 5. A setting of 0 turns negative and so skips the viewing phase.
        watchTargetTime = ExtensionMethods::ToFloat(config::GeneralValues::GetStringValue("elf_game3_1")) - 0.01f;
    }
    // Without a viewing phase the pieces are dealt at once.
    if (watchTargetTime <= 0) RandomPuzzle();
}

void Puzzle::Update() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__Update_Void__Delegate", this);
    Step(engine::Time().unscaledDeltaTime());
}

// Advances one frame: first the lock of a running exchange, then the shared clock, then the
// viewing time. Since the lock comes first, a solving exchange can shorten the clock just before
// MiniGame::Update reads it.
void Puzzle::Step(float dt) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__Step_Single_Void__Delegate", this, dt);
    if (lockTime > 0) {
        lockTime -= dt;
        if (lockTime <= 0) {
            lockExchange = false;
            // The names are swapped when an exchange begins, but success is tested only when the
            // lock runs out, so the player sees the last move finish.
            if (CheckSuccess()) FinishGame();
        } else {
            lockExchange = true;
        }
    }
    MiniGame::Update();
    if (watchTargetTime > 0) {
        watchTargetTime -= dt;
        // The deal happens in the one frame where the time crosses zero; afterwards the outer test
        // keeps this block from running.
        if (watchTargetTime <= 0) {
            RandomPuzzle();
            SetLab(TimeTip, Text("elf", "puzzleing"));
        } else {
            SetLab(TimeTip, common::StringFormat::Format(Text("elf", "puzzleready"), int(watchTargetTime) + 1));
        }
    }
}

// The list is taken by value, so the shuffle works on a copy and targetArray keeps the solved
// order that CheckSuccess relies on. Swapping keeps every number exactly once.
std::vector<int> Puzzle::GetRandomNum(std::vector<int> numbers) {
    CORV_HOTFIX_HOOK(std::vector<int>, "__Puzzle__GetRandomNum_List_List__Delegate", nullptr, numbers);
    const int count = int(numbers.size());
    for (int i = 0; i < count; ++i) std::swap(numbers[size_t(i)], numbers[size_t(engine::Random::Range(0, count))]);
    return numbers;
}

void Puzzle::RandomPuzzle() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__RandomPuzzle_Void__Delegate", this);
    if (!cut) {
        // The picture is still loading: the pieces are dealt once cut.
        dealPending = true;
        engine::LogWarning("Puzzle: the viewing time ended before the pieces were cut; they are dealt once cut");
        return;
    }
    const std::vector<int> order = GetRandomNum(targetArray);
    std::string log = "----------------------Puzzle  Sort:";
    for (size_t k = 0; k < order.size() && k < PuzzleList.size(); ++k) {
        const Ref<UITexture>& piece = PuzzleList[k];
        // A piece's name is the number of the position it now occupies, while its place in the
        // list is where it belongs. If order starts with 3, the first piece is named "3" and put
        // at position 3.
        piece->gameObject()->SetName(std::to_string(order[k]));
        piece->transform()->SetLocalPosition(GetVecByPos(order[k]));
        piece->gameObject()->SetActive(true);
        log += std::to_string(order[k]) + ",";
    }
    if (Grid) Grid->transform()->SetLocalPosition({-3, 4, 0});
    ShowW(Example, false);
    engine::LogInfo(log);
}

Vector3 Puzzle::GetVecByPos(int pos) const {
    CORV_HOTFIX_HOOK(Vector3, "__Puzzle__GetVecByPos_Int32_Object__Delegate", this, pos);
    const int n = std::max(Order, 1);
    const int w = Example ? Example->width() / n : 0, h = Example ? Example->height() / n : 0;
    const int m = n / 2, c = (pos - 1) % n, r = (pos - 1) / n;
    // Positions run row by row from the top left, with y pointing up, around the middle cell. For
    // n = 3, position 1 lies one step left and one up, position 5 at (0, 0), and position 9 one
    // step right and one down; a step is the piece size plus gridSpace.
    return {float((c - m) * (w + gridSpace)), float((m - r) * (h + gridSpace)), 0};
}

void Puzzle::ExchangePuzzle(const Ref<GameObject>& first, const Ref<GameObject>& second) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__ExchangePuzzle_GameObject_GameObject_Void__Delegate", this, first, second);
    if (!first || !second) return;
    // Names and places of both pieces are read before anything changes, since each is then written
    // to the other piece.
    const std::string firstName = first->name(), secondName = second->name();
    const Vector3 p1 = first->transform()->localPosition(), p2 = second->transform()->localPosition();
    const int n = std::max(Order, 1);
    const float w = Example ? float(Example->width() / n) : 0, h = Example ? float(Example->height() / n) : 0;
    // Neighbours share a column or a row and lie one step apart: one step is less than two, while
    // exactly two steps are not. The exact comparison of x or y works because resting pieces sit
    // on the whole-number places from GetVecByPos.
    const bool neighbours = (p1.x == p2.x && std::abs(p1.y - p2.y) < 2 * (h + float(gridSpace))) ||
                            (p1.y == p2.y && std::abs(p1.x - p2.x) < 2 * (w + float(gridSpace)));
    if (!neighbours) {
        ShowTip(Text("puzzle", "cantexchange"));
        return;
    }
    TweenPosition::Begin(first, animDuration, p2);
    TweenPosition::Begin(second, animDuration, p1);
    // The lock outlasts the movement by 0.1 seconds, so no new exchange reads the place of a piece
    // that is still moving.
    lockTime = animDuration + 0.1f;
    // The names change places with the pieces, which keeps each name equal to the position its
    // piece is heading for.
    second->SetName(firstName);
    first->SetName(secondName);
}

bool Puzzle::CheckSuccess() const {
    CORV_HOTFIX_HOOK(bool, "__Puzzle__CheckSuccess_Boolean__Delegate", this);
    // Before the pieces are cut the target is empty, and without this test an unfinished puzzle
    // would count as solved.
    if (targetArray.empty() || !Grid) return false;
    Ref<engine::Transform> grid = Grid->transform();
    for (size_t i = 0; i < targetArray.size(); ++i) {
        if (int(i) >= grid->childCount()) return false;
        // The children keep their creation order, and exchanges change only names and places. The
        // puzzle is solved when child 0 is named "1", child 1 "2" and so on, so the grid's
        // children must not be reordered.
        if (grid->GetChild(int(i))->gameObject()->name() != std::to_string(i + 1)) return false;
    }
    return true;
}

void Puzzle::OnClickPuzzle(const Ref<GameObject>& piece) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__OnClickPuzzle_GameObject_Void__Delegate", this, piece);
    if (!IsGameing || !piece) return;
    if (!curSelect) {
        curSelect = piece;
        if (SelectBg) {
            // As a child of the chosen piece, the marker lies exactly on it and needs no position
            // of its own.
            SelectBg->transform()->SetParent(piece->transform(), false);
            SelectBg->transform()->SetLocalPosition({0, 0, 0});
            SelectBg->gameObject()->SetActive(true);
        }
        return;
    }
    // Names are unique among the dealt pieces, so equal names mean the same piece was tapped
    // twice, which just cancels the choice.
    if (curSelect->name() != piece->name()) {
        // A tap during a running exchange is ignored and the first choice is kept, so the player
        // can tap the second piece again afterwards.
        if (lockExchange) return;
        ExchangePuzzle(curSelect, piece);
    }
    // The choice is also cleared when the two pieces were no neighbours, so the next tap starts a
    // new pair.
    curSelect = {};
    ShowW(SelectBg, false);
}

void Puzzle::FinishGameEvent() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__FinishGameEvent_Void__Delegate", this);
    MiniGame::FinishGameEvent();
    // The pieces leave the view and the whole picture returns, whether the attempt was won or
    // lost. Moving the grid does not affect CheckSuccess below, which looks at names only.
    if (Grid) Grid->transform()->SetLocalPosition({-3, 10000, 0});
    ShowW(Example, true);
    const int unit = TrustUnit();
    if (CheckSuccess()) {
        SubmitAndClose(true);
        ShowTip(Text("puzzle", "success"));
        ShowTip(common::StringFormat::Format(Text("elf", "gettrust"), unit));
        SetLab(TrustValue, common::StringFormat::Format(Text("elf", "trust"), AddTrust(unit)));
        return;
    }
    // Trust is lost only with the last attempt; before that the retry button appears and nothing
    // is handed in.
    if (LeftChance >= 1) {
        Show(FunBtn, true);
        ShowTip(common::StringFormat::Format(Text("elf", "tryagaintip"), LeftChance));
        return;
    }
    SetLab(TrustValue, common::StringFormat::Format(Text("elf", "trust"), AddTrust(-unit)));
    SubmitAndClose(false);
}

void Puzzle::OnClickTryAgain() {
    CORV_HOTFIX_HOOK(void, "__Puzzle__OnClickTryAgain_Void__Delegate", this);
    Show(FunBtn, false);
    // The cut pieces are kept. StartGame shows the picture again for the viewing time and then
    // deals them in a new random order.
    StartGame(GeneralInt("elf_game3"));
}
