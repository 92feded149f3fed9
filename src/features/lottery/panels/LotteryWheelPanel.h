#pragma once
// The wheel both lottery panels turn: 22 slot cells around the border, a pointer that runs from
// cell to cell at a speed read off one of the template's curves, sends the draw half-way through
// the free spin and then lands on each queued result in turn (fast at 0.06 s a step for ten
// draws, else slowing from 0.25 s to 0.8 s a step), with a 0.8 s highlight on each landing.
// Hiding the panel ends the spin without its finish; queued slots and the pointer's slot stay.
#include <deque>
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UIGrid;

class LotteryWheelPanel : public PadBase {
public:
    static constexpr int kMaxItemCnt = 22;
    // The free spin's step gauge: a step when it reaches kStepGauge; it gains v * kGaugeRate per frame.
    static constexpr float kStepGauge = 2.0f, kGaugeRate = 0.3f;
    static constexpr float kLandPause = 0.2f, kFastStep = 0.06f, kSlowFirst = 0.25f, kSlowLast = 0.8f,
                           kHighlight = 0.8f;

    // Steps from slot cur to slot target going round: a full turn when they are the same.
    static int LandingSteps(int cur, int target);
    // The wait after step i (from 0) of n steps of a landing.
    static float StepWait(int i, int n, bool more);

    // Runs the spin on this panel: act once at the first step at or after half of time, finish at
    // the end. Refused (logged) while the panel is hidden.
    void StartSpin(float time, std::function<void()> act, std::function<void()> finishAction, bool more);
    static engine::Routine SpinMoreWheel(engine::Ref<LotteryWheelPanel> self, float time, std::function<void()> act,
                                         std::function<void()> finishAction, bool more);
    void MoveToPos(int index);
    // Numbers the cells of the four side grids, in child order: up, right, down, left.
    void BuildAwds();

    // Set by the template.
    engine::Ref<UIGrid> UpGrid, RightGrid, DownGrid, LeftGrid;
    engine::Ref<engine::GameObject> Select, SelectEffect, TogCollider;
    std::vector<engine::AnimationCurve> AnimationCurves;

    std::vector<engine::Ref<engine::GameObject>> Awds;
    int _maxItemCnt = kMaxItemCnt;
    bool _spinning = false;
    int _curIndex = 0;
    std::deque<int> _purposeList;
};
