#pragma once
// The in-battle page of a ladder arena fight against a stored opponent (a page of the in-instance
// guide panel): a five-step start countdown, the fight's clock that gives the fight up when it
// runs out, the box tip and the exit button with its confirmation.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/pvp/panel/PvpGuidePageCalls.h"
#include "ui/PageBase.h"

class UIButton;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
}

class GS_Pvp : public PageBase, public GS_PvpCalls {
public:
    // The ladder fight lasts this long from the start, whatever the guide passes.
    static constexpr int32_t kFightSeconds = 120;

    engine::Ref<engine::GameObject> Box;
    engine::Ref<UITexture> TipTexture;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> OpenTime, CloseTimeLab, CloseBtnLab;
    engine::Ref<UIButton> BoxBtn;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void Disable() override;
    void Update() override;

    void SetTip(int32_t time) override;
    void SetTexture(const std::string& txtName);
    void OnClickShowBoxTip();
    void OnClickExit();
    // The clock at real time now (what each frame runs).
    void ClockStep(float now);
    // The last step of the start countdown: the fight begins.
    static void StartFight();

private:
    static engine::Routine StarTimeTip(engine::Ref<GS_Pvp> page);
};
