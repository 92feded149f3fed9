#pragma once
// The buff description tip with its anchor `pos`: the buff's text, and while the buff has an
// end the remaining time written into it ("{0}"), hiding itself when the buff has ended. The
// tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <string>

#include "common/TimeData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class Transform;
}
class UILabel;

class UIToolBuffTip : public engine::Behaviour, public BuffTipCalls {
public:
    // Without flag hides the tip; with it shows desc, counting down to endtime (milliseconds
    // since 1970-01-01 UTC) when that is above 0.
    void ShowData(bool flag, const std::string& desc, int64_t endtime) override;
    engine::Ref<engine::Transform> Anchor() override {
        CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__UIToolBuffTip__Anchor_Object__Delegate", this);
        return pos;
    }

    void Awake() override;
    void Update() override;

    engine::Ref<UILabel> BuffStr;
    engine::Ref<engine::Transform> pos;
    bool isTimeBack = false;
    bool shown = false;
    std::string desc;       // the format text
    int64_t endtime = 0;    // the end, milliseconds since 1970-01-01 UTC

private:
    void ShowLeft();
    TimeData _tempTime{0};
};
