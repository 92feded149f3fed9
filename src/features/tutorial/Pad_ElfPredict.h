#pragma once
// The elf-prediction panel (template "Pad_ElfPredict"): one page at a time by the data's
// state, the ready page with the day's reward, the ask-trust page or the game of the task in
// play.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Exam;
class FindDifference;
class Puzzle;
class UIGrid;
class UILabel;
class UIScrollView;

// The ask-trust page: a pointer runs along the bar; where the player stops it sets the stake.
class AskTrust : public engine::Behaviour {
public:
    enum class State : int { Ready = 0, Asking = 1, End = 2 };

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnClickFunBtn();
    void StartAsk();
    void EndAsk();
    void ResetPoint();
    int GetArea() const;
    void InitLanguage();
    // The pointer's step for a frame of dt real seconds (what Update runs).
    void Step(float dt);

    engine::Ref<engine::Transform> Point;
    engine::Ref<UILabel> FunBtnLab, TrustValue, StartCont;
    static constexpr float BadSpeed = 1.0f, GoodSpeed = 2.0f, BetterSpeed = 4.0f;
    State _state = State::Ready;
    engine::Vector3 _direction{1, 0, 0};
    float _speed = 0;
    // (lower x, upper x) in the pointer's local coordinates.
    static constexpr float kTotalLow = -312, kTotalHigh = 312, kGoodLow = -185, kGoodHigh = 189, kBetterLow = -70,
                           kBetterHigh = 73;
    std::vector<float> _percent;

private:
    void ShowTrust();
};

class Pad_ElfPredict : public PadBase, public ElfStateCalls, public ElfGameHostCalls {
public:
    int ElfGameTrustUnit() const override {
        CORV_HOTFIX_HOOK(int, "__Pad_ElfPredict__ElfGameTrustUnit_Int32__Delegate", this);
        return GameTrustUnit;
    }
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;

    void UpdateState() override;
    void ChangeState(int state);
    void UpdateReward();
    void OnClickReadyBtn();
    void OnClickCloseBtn();
    void OpenTip();
    void Test();

    engine::Ref<Puzzle> ElfPuzzle;
    engine::Ref<AskTrust> ElfAskTrust;
    engine::Ref<engine::GameObject> ElfReady;
    engine::Ref<Exam> ElfExam;
    engine::Ref<FindDifference> ElfFindDiff;
    int _puzzleTime = 0, _examTime = 0, _finddiffTime = 0;
    int GameTrustUnit = 100;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<UILabel> TipLab;
    engine::Ref<engine::GameObject> TipMask;
    engine::Ref<UIScrollView> RewardSv;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> tempBagitem;
    engine::Ref<UILabel> ReadyCont, RewardTitle, FunBtnLab;
};
