#pragma once
// The elf-prediction effect the tip manager holds: effect 1 when a prediction task is handed
// in, the result of the whole prediction (effect 2, with the rewards of the tasks that
// succeeded) and effect 3, the bridge to the next stake. Hidden while none plays.
#include <functional>
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/tips/FeatureTipCalls.h"

class BagItem;
class TweenAlpha;
class TweenScale;
class UIGrid;
class UILabel;
class UITexture;

class ToolPredictEffect : public engine::Behaviour, public PredictEffectCalls {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowEffect1() override;
    void ShowEffect2(bool issuc);
    void ShowEffect3(std::function<void()> action) override;
    void FinishEvent(int type);
    // The result's button: ends the result.
    void OnClickFunBtn() {
        CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__OnClickFunBtn_Void__Delegate", this);
        FinishEvent(0);
    }

    engine::Ref<UITexture> tex1, tex2;
    engine::Ref<TweenScale> Effect1;
    int _holdEffect1 = 1000;
    engine::Ref<engine::GameObject> Effect2;
    engine::Ref<UILabel> Des, Tips, FunBtnLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempBagitem;
    std::map<int, BagItemPtr> _tmp;
    std::vector<BagItemPtr> _tmp2;
    engine::Ref<TweenAlpha> Effect3;
    int _holdEffect3 = 1000;

    static constexpr const char* kEffect1Texture = "yuyanrenwuwancheng";

private:
    void ReleaseMerged();
};
