#include "features/lottery/panels/LotteryWheelPanel.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(LotteryWheelPanel, PadBase, Field("UpGrid", &LotteryWheelPanel::UpGrid),
          Field("RightGrid", &LotteryWheelPanel::RightGrid), Field("DownGrid", &LotteryWheelPanel::DownGrid),
          Field("LeftGrid", &LotteryWheelPanel::LeftGrid), Field("Select", &LotteryWheelPanel::Select),
          Field("SelectEffect", &LotteryWheelPanel::SelectEffect), Field("TogCollider", &LotteryWheelPanel::TogCollider),
          Field("AnimationCurves", &LotteryWheelPanel::AnimationCurves));

namespace {
void ShowWheelPart(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

int LotteryWheelPanel::LandingSteps(int cur, int target) {
    return cur < target ? target - cur : kMaxItemCnt - cur + target;
}

float LotteryWheelPanel::StepWait(int i, int n, bool more) {
    if (more) return kFastStep;
    const float t = n > 0 ? float(i) / float(n) : 0.0f;
    return kSlowFirst + (kSlowLast - kSlowFirst) * t;
}

void LotteryWheelPanel::BuildAwds() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__BuildAwds_Void__Delegate", this);
    Awds.clear();
    for (const Ref<UIGrid>& grid : {UpGrid, RightGrid, DownGrid, LeftGrid}) {
        if (!grid) continue;
        const Ref<engine::Transform> t = grid->transform();
        for (int i = 0; i < t->childCount(); ++i) Awds.push_back(t->GetChild(i)->gameObject());
    }
    if (int(Awds.size()) != kMaxItemCnt)
        engine::LogErrorF("{}: the wheel has {} slot cells, not {}", gameObject()->name(), Awds.size(), kMaxItemCnt);
}

void LotteryWheelPanel::MoveToPos(int index) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__MoveToPos_Int32_Void__Delegate", this, index);
    if (index == kMaxItemCnt) {
        _curIndex = 0;
        index = 0;
    }
    if (!Select || index < 0 || index >= int(Awds.size()) || !Awds[size_t(index)]) return;
    Select->transform()->SetParent(Awds[size_t(index)]->transform());
    Select->transform()->SetLocalPosition({0, 0, 0});
}

void LotteryWheelPanel::StartSpin(float time, std::function<void()> act, std::function<void()> finishAction, bool more) {
    StartCoroutine(SpinMoreWheel(Ref<LotteryWheelPanel>(this), time, std::move(act), std::move(finishAction), more));
}

engine::Routine LotteryWheelPanel::SpinMoreWheel(Ref<LotteryWheelPanel> self, float time, std::function<void()> act,
                                                 std::function<void()> finishAction, bool more) {
    if (!self) co_return;
    self->_spinning = true;
    ShowWheelPart(self->TogCollider, true);
    bool acted = false;
    float elapsed = 0;
    const engine::AnimationCurve* curve = nullptr;
    if (!self->AnimationCurves.empty())
        curve = &self->AnimationCurves[size_t(engine::Random::Range(0, int(self->AnimationCurves.size())))];
    else
        engine::LogErrorF("{}: no speed curve, the pointer steps at the lowest speed", self->gameObject()->name());
    float gauge = kStepGauge;
    ShowWheelPart(self->SelectEffect, false);
    ShowWheelPart(self->Select, true);
    self->MoveToPos(self->_curIndex);
    while (elapsed < time) {
        gauge += (curve ? curve->Evaluate(elapsed / time) : 0.0f) * kGaugeRate;
        if (gauge >= kStepGauge) {
            self->MoveToPos(++self->_curIndex);
            gauge = 0;
            if (elapsed >= time * 0.5f && !acted) {
                acted = true;
                if (act) act();
            }
        }
        elapsed += engine::Time().deltaTime();
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds{kLandPause};
    while (self && !self->_purposeList.empty()) {
        const int p = self->_purposeList.front();
        self->_purposeList.pop_front();
        const int n = LandingSteps(self->_curIndex, p);
        for (int i = 0; i < n; ++i) {
            self->MoveToPos(++self->_curIndex);
            co_await engine::WaitForSeconds{StepWait(i, n, more)};
            if (!self) co_return;
        }
        ShowWheelPart(self->SelectEffect, true);
        co_await engine::WaitForSeconds{kHighlight};
        if (!self) co_return;
        ShowWheelPart(self->SelectEffect, false);
    }
    if (!self) co_return;
    self->_spinning = false;
    ShowWheelPart(self->TogCollider, false);
    if (finishAction) finishAction();
}
