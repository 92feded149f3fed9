/*
 * Runs the elf-prediction panel: all its pages are hidden first, then the one matching the state
 * held in Pad_ElfPredictData is opened. When the panel is enabled, the data recomputes that state
 * before a page is picked. On the ask-trust page one click sets a pointer moving and the next
 * stops it. The zone it stops in picks a share of a base amount, and that stake goes out with the
 * request for the next daily task and comes off the stored trust. Methods fetch the data object
 * again whenever they need it and allow for it being null.
 */
#include "features/tutorial/Pad_ElfPredict.h"

#include <optional>
#include <string>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/minigame/MiniGame.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(AskTrust, engine::Behaviour, Field("Point", &AskTrust::Point), Field("FunBtnLab", &AskTrust::FunBtnLab),
          Field("TrustValue", &AskTrust::TrustValue), Field("StartCont", &AskTrust::StartCont),
          Method("OnClickFunBtn", &AskTrust::OnClickFunBtn));

// The three game times and GameTrustUnit are not registered here, because Awake fills them from
// the general values.
CORV_TYPE(Pad_ElfPredict, PadBase, Field("ElfPuzzle", &Pad_ElfPredict::ElfPuzzle),
          Field("ElfAskTrust", &Pad_ElfPredict::ElfAskTrust), Field("ElfReady", &Pad_ElfPredict::ElfReady),
          Field("ElfExam", &Pad_ElfPredict::ElfExam), Field("ElfFindDiff", &Pad_ElfPredict::ElfFindDiff),
          Field("TipPanel", &Pad_ElfPredict::TipPanel), Field("TipLab", &Pad_ElfPredict::TipLab),
          Field("TipMask", &Pad_ElfPredict::TipMask), Field("RewardSv", &Pad_ElfPredict::RewardSv),
          Field("RewardGrid", &Pad_ElfPredict::RewardGrid), Field("tempBagitem", &Pad_ElfPredict::tempBagitem),
          Field("ReadyCont", &Pad_ElfPredict::ReadyCont), Field("RewardTitle", &Pad_ElfPredict::RewardTitle),
          Field("FunBtnLab", &Pad_ElfPredict::FunBtnLab), Method("OnClickReadyBtn", &Pad_ElfPredict::OnClickReadyBtn),
          Method("OnClickCloseBtn", &Pad_ElfPredict::OnClickCloseBtn), Method("OpenTip", &Pad_ElfPredict::OpenTip));

namespace {

constexpr int kElfPredictActivity = 71;
// Asked for when constant ext 109 exists but none of its ids fits the player's level.
constexpr int kFallbackFirstTask = 100200;
// FUN_TYPE values of a daily task row. They decide which game UpdateState starts and whether
// closing the panel needs a confirmation.
constexpr int kPuzzle = 72, kFindDiff = 73, kExam = 74;

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

Pad_ElfPredictData* Data() { return PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData"); }

// A general value the game reads without a fallback: a key the loaded table lacks is logged
// and stops the step that reads it (before the tables load there is nothing to miss: "").
std::optional<std::string> ElfValue(std::string_view key) {
    if (!config::GeneralValues::Has(key)) {
        if (!LoadConfigManager::generalContainer) return std::string();
        engine::LogError("Pad_ElfPredict: the general value \"" + std::string(key) + "\" is missing; the step stops");
        return std::nullopt;
    }
    return config::GeneralValues::GetStringValue(key);
}

bool IsGame(int funType) { return funType == kPuzzle || funType == kFindDiff || funType == kExam; }

// For pages held as components, which are switched through their game object. ElfReady is a game
// object already, so UpdateState switches it directly.
template <class W>
void ShowOf(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

}  // namespace

// ---------------------------------------------------------------- the ask-trust page

void AskTrust::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__OnEnable_Void__Delegate", this);
    ResetPoint();
    // EndAsk leaves the page in End, where clicks do nothing. Enabling the page again is what
    // makes the button usable once more.
    _state = State::Ready;
    if (FunBtnLab) FunBtnLab->SetText(T("elf", "asktrust"));
    ShowTrust();
}

// Fills _percent, which EndAsk indexes with GetArea's result, so the order of the shares matters:
// outer zone, middle zone, centre. A value of "10,20,50", for example, gives 0.1, 0.2 and 0.5. If
// the value is missing, the list stays empty and EndAsk sends no request.
void AskTrust::Start() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__Start_Void__Delegate", this);
    InitLanguage();
    _percent.clear();
    const std::optional<std::string> shares = ElfValue("elfpercent");
    if (!shares) return;
    for (const std::string& piece : config::SplitKeep(*shares, ','))
        _percent.push_back(ExtensionMethods::ToFloat(piece) / 100.0f);
}

void AskTrust::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__InitLanguage_Void__Delegate", this);
    if (StartCont) StartCont->SetText(T("elf", "startcont"));
}

void AskTrust::ShowTrust() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__ShowTrust_Void__Delegate", this);
    const Pad_ElfPredictData* data = Data();
    if (TrustValue) TrustValue->SetText(common::StringFormat::Format(T("elf", "trust"), data ? data->TrustValue() : 0));
}

void AskTrust::Update() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__Update_Void__Delegate", this);
    // Unscaled time keeps the pointer's pace independent of the game's time scale.
    if (_state == State::Asking) Step(engine::Time().unscaledDeltaTime());
}

// Moves the pointer by one frame. The position at the start of the frame sets the speed, and the
// direction persists between frames until an end of the bar is reached.
void AskTrust::Step(float dt) {
    CORV_HOTFIX_HOOK(void, "__AskTrust__Step_Single_Void__Delegate", this, dt);
    if (!Point) return;
    const float x = Point->localPosition().x;
    // The direction turns only at the two ends. A long frame may carry the pointer past an end; it
    // then gets the inward direction on each frame until it is back inside, so no clamping is
    // needed.
    if (x <= kTotalLow) {
        _speed = 0.5f;
        _direction = engine::Vector3(1, 0, 0);
    } else if (x >= kTotalHigh) {
        _speed = 0.5f;
        _direction = engine::Vector3(-1, 0, 0);
    } else if (x < kGoodLow || x > kGoodHigh) {
        // The speed grows toward the centre: x = -200 moves at 1, x = 100 at 2 and x = 0 at 4, so
        // the best zone is also the hardest to hit. The limits must stay in step with those in
        // GetArea.
        _speed = BadSpeed;
    } else if (x < kBetterLow || x > kBetterHigh) {
        _speed = GoodSpeed;
    } else {
        _speed = BetterSpeed;
    }
    // World units along the pointer's own axes: the UI root's scale sets the pace on the bar.
    Point->Translate(_direction * (_speed * dt));
}

// The one button both starts and stops the pointer. In End neither branch applies, so a further
// click cannot send a second stake.
void AskTrust::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__OnClickFunBtn_Void__Delegate", this);
    if (_state == State::Ready)
        StartAsk();
    else if (_state == State::Asking)
        EndAsk();
}

void AskTrust::StartAsk() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__StartAsk_Void__Delegate", this);
    ResetPoint();
    _state = State::Asking;
    if (FunBtnLab) FunBtnLab->SetText(T("elf", "endask"));
}

void AskTrust::ResetPoint() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__ResetPoint_Void__Delegate", this);
    if (Point) {
        engine::Vector3 p = Point->localPosition();
        // Only x is reset; y and z keep the values the pointer already had.
        p.x = kTotalLow;
        Point->SetLocalPosition(p);
    }
    _direction = engine::Vector3(1, 0, 0);
}

// Rates the stopping point: 2 for the centre, 1 for the bands beside it, 0 for the rest. Limits
// belong to the better zone, so x = 73 gives 2, x = 74 and x = 189 give 1, and x = 190 gives 0.
// Without a pointer the result is 0.
int AskTrust::GetArea() const {
    CORV_HOTFIX_HOOK(int, "__AskTrust__GetArea_Int32__Delegate", this);
    const float x = Point ? Point->localPosition().x : kTotalLow;
    if (x >= kBetterLow && x <= kBetterHigh) return 2;
    if ((x >= kGoodLow && x < kBetterLow) || (x > kBetterHigh && x <= kGoodHigh)) return 1;
    return 0;
}

void AskTrust::EndAsk() {
    CORV_HOTFIX_HOOK(void, "__AskTrust__EndAsk_Void__Delegate", this);
    // Set before anything that can return early, so the pointer stops and the button goes dead
    // even when no request is sent.
    _state = State::End;
    const int area = GetArea();
    const std::optional<std::string> baseText = ElfValue("elfpercentbase");
    if (!baseText) return;
    const float base = ExtensionMethods::ToFloat(*baseText);
    // Covers a share list that is empty or shorter than the three zones.
    if (size_t(area) >= _percent.size()) return;
    // The fraction is cut off, not rounded. With a base of 100 and a share of 0.5 the stake is 50;
    // with a base of 25 it is 12.
    const int stake = int(base * _percent[size_t(area)]);
    Pad_ElfPredictData* data = Data();
    if (!data) return;
    // A last submitted task with a row means the chain is under way, and its NEXT_TASK_ID is the
    // task to ask for.
    if (const T_base_daily_task* last = Pad_ElfPredictData::DailyRow(data->LastSubmitTask())) {
        if (!Pad_ElfPredictData::ChainEndsAt(*last))
            CServicesTask::SendAcceptDailyTask(ExtensionMethods::ToInt(last->NEXT_TASK_ID), stake);
    } else {
        // The day's first task: the first of constant ext 109 that fits the player's level.
        int first = kFallbackFirstTask;
        if (!config::GeneralValues::HasCommonConstantExt(109)) {
            engine::LogError("AskTrust: the common constant ext 109 is missing; no task is asked for");
            return;
        } else {
            // Without role info the level counts as 0.
            const RoleInfo* role = PlayerManager::characterInfo;
            const int level = role ? int(role->level_()) : 0;
            for (int32_t id : config::GeneralValues::GetCommonConstantExtIntList(109)) {
                const T_base_daily_task* row = Pad_ElfPredictData::DailyRow(id);
                // Both level limits are inclusive, and the first match in list order wins, so the
                // order of the ids matters where level ranges overlap.
                if (row && row->MIN_LEVEL <= level && level <= row->MAX_LEVEL) {
                    first = id;
                    break;
                }
            }
        }
        CServicesTask::SendAcceptDailyTask(first, stake);
    }
    const int left = data->TrustValue() - stake;
    data->SetTrustValue(left);
    // CheckSucc gets the unclamped remainder, since SetTrustValue stores 0 for a negative one.
    // With a trust of 30 and a stake of 50, left is -20 and the stored trust is 0; only -20 is
    // below the required 0 and gets past the first check.
    data->CheckSucc(0, left);
    ShowTrust();
}

// ---------------------------------------------------------------- the panel

void Pad_ElfPredict::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_elfpredict";
    // The numbers in the keys do not follow the order of the games: elf_game3 times the puzzle,
    // elf_game2 the find-difference game and elf_game1 the exam.
    const std::pair<const char*, int*> times[] = {
        {"elf_game3", &_puzzleTime}, {"elf_game2", &_finddiffTime}, {"elf_game1", &_examTime}, {"elfpercentbase", &GameTrustUnit}};
    for (const auto& [key, into] : times) {
        const std::optional<std::string> value = ElfValue(key);
        // The first missing key ends Awake: later entries keep their defaults from the header, and
        // the tip mask below gets no click handler.
        if (!value) return;
        *into = ExtensionMethods::ToInt(*value);
    }
    if (TipMask) {
        // The handler holds its own reference to the tip panel and so does not need this object.
        engine::Ref<engine::GameObject> tip = TipPanel;
        UIEventListener::Get(TipMask)->onClick = [tip](engine::Ref<engine::GameObject>) {
            if (tip) tip->SetActive(false);
        };
    }
}

void Pad_ElfPredict::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Must come before the panel's UpdateState, which reads the stored ElfState and does not
    // recompute it.
    if (Pad_ElfPredictData* data = Data()) data->UpdateState();
    UpdateState();
}

void Pad_ElfPredict::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (ReadyCont) ReadyCont->SetText(T("elf", "readycont"));
    if (FunBtnLab) FunBtnLab->SetText(T("elf", "startpredict"));
    if (RewardTitle) RewardTitle->SetText(T("elf", "RewardTitle"));
}

// Hides every page before opening one, so two are never left open by a state change. Without data,
// or in End, all of them stay hidden.
void Pad_ElfPredict::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__UpdateState_Void__Delegate", this);
    ShowOf(ElfPuzzle, false);
    ShowOf(ElfAskTrust, false);
    ShowOf(ElfExam, false);
    if (ElfReady) ElfReady->SetActive(false);
    ShowOf(ElfFindDiff, false);
    Pad_ElfPredictData* data = Data();
    if (!data) return;
    switch (data->ElfState) {
        case Pad_ElfPredictData::Ready:
            if (ElfReady) ElfReady->SetActive(true);
            UpdateReward();
            break;
        case Pad_ElfPredictData::AskTrust:
            ShowOf(ElfAskTrust, true);
            break;
        case Pad_ElfPredictData::DoTask:
            // The row's FUN_TYPE selects the game, which is started with the time read in Awake. A
            // task of another type starts none.
            if (const T_base_daily_task* row = Pad_ElfPredictData::DailyRow(data->CurDoTask())) {
                if (row->FUN_TYPE == kPuzzle && ElfPuzzle) ElfPuzzle->StartGame(_puzzleTime);
                if (row->FUN_TYPE == kFindDiff && ElfFindDiff) ElfFindDiff->StartGame(_finddiffTime);
                if (row->FUN_TYPE == kExam && ElfExam) ElfExam->StartGame(_examTime);
            }
            break;
        case Pad_ElfPredictData::End:
            break;
    }
}

void Pad_ElfPredict::ChangeState(int state) {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__ChangeState_State_Void__Delegate", this, state);
    Pad_ElfPredictData* data = Data();
    // Asking for the state already held does nothing, so the page is not rebuilt.
    if (!data || data->ElfState == state) return;
    data->SetState(Pad_ElfPredictData::State(state));
    // Calls the panel's own UpdateState, not the data's, which would compute the state afresh and
    // overwrite the one just set.
    UpdateState();
}

// Takes the reward text from the activity's table row. Without the table or the row the text stays
// empty, and the grid call still runs with it.
void Pad_ElfPredict::UpdateReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__UpdateReward_Void__Delegate", this);
    std::string reward;
    if (const auto* table = LoadConfigManager::DailyActivityContainer)
        if (const T_base_daily_activity* row = table->dict.Get(kElfPredictActivity)) reward = row->REWARD_INFO;
    UtilityTools::AddRewardToGrid(tempBagitem, reward, RewardGrid, false, false, "", false);
    if (RewardSv) RewardSv->ResetPosition();
}

void Pad_ElfPredict::OnClickReadyBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__OnClickReadyBtn_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<Pad_ElfPredict> self(this);
    // The page changes only once the dialog is confirmed; the reference is tested then because the
    // panel may be gone by that time.
    tips->ShowDialogTip(T("elf", "readytip"), [self] {
        if (self) self->ChangeState(Pad_ElfPredictData::AskTrust);
    }, {}, false, false);
}

void Pad_ElfPredict::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__OnClickCloseBtn_Void__Delegate", this);
    const Pad_ElfPredictData* data = Data();
    const T_base_daily_task* row = data ? Pad_ElfPredictData::DailyRow(data->CurDoTask()) : nullptr;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Closes at once when no game task is in play, or when there is no tooltip manager to ask
    // with. In neither case is a task handed in.
    if (!row || !IsGame(row->FUN_TYPE) || !tips) {
        ShowPad(false);
        return;
    }
    // Closing gives up the game in play: asked first, handed in as failed.
    engine::Ref<Pad_ElfPredict> self(this);
    // Copied now, so the answer concerns the task that was in play when the dialog opened, even if
    // the data has moved on.
    const int taskId = row->DAILY_TASK_ID;
    tips->ShowDialogTip(T("elf", "closetip"), [self, taskId] {
        // Sent before the panel is tested, so the task is handed in even if the panel no longer
        // exists.
        CServicesTask::SendSubmitDailyTask(taskId, 0);
        if (self) self->ShowPad(false);
    }, [] {}, false, false);
}

void Pad_ElfPredict::OpenTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__OpenTip_Void__Delegate", this);
    Pad_ElfPredictData* data = Data();
    std::string text;
    // GetState recomputes the state from the data before the text is picked. End, or a task
    // without a row, leaves the text empty, and the tip panel still opens.
    if (data) switch (data->GetState()) {
            case Pad_ElfPredictData::Ready:
                text = T("elf", "tip_ready");
                break;
            case Pad_ElfPredictData::AskTrust:
                text = T("elf", "tip_ask");
                break;
            case Pad_ElfPredictData::DoTask:
                // The text key ends in the game's type, so a puzzle task reads "tip_dotask_72".
                if (const T_base_daily_task* row = Pad_ElfPredictData::DailyRow(data->CurDoTask()))
                    text = T("elf", "tip_dotask_" + std::to_string(row->FUN_TYPE));
                break;
            case Pad_ElfPredictData::End:
                break;
        }
    if (TipLab) TipLab->SetText(text);
    if (TipPanel) TipPanel->SetActive(true);
}

void Pad_ElfPredict::Test() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__Test_Void__Delegate", this);
    if (!ElfPuzzle) return;
    ElfPuzzle->StartGame(_puzzleTime);
    ElfPuzzle->StartGame(_puzzleTime);
}
