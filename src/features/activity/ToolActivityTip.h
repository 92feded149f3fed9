#pragma once
// The daily-activity tip window of the tips layer: the activity's name, description, tip text,
// conditions (level, time, team type, today's count), rewards and its shop and second link
// buttons; the text link "ActivityTip" opens it and entering a map closes it.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIGrid;
class UILabel;
class UITexture;
struct T_base_daily_activity;
namespace engine {
class GameObject;
}

class ToolActivityTip : public engine::Behaviour {
public:
    void Awake() override;
    // Shows or hides the window; an id the table has becomes the shown activity.
    void Show(bool isshow, int actid);
    void UpdateData();
    void OnClickClose();
    void OnClickBtn1();
    void OnClickBtn2();

    const T_base_daily_activity* Config = nullptr;
    int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    engine::Ref<UILabel> Title, Title2, Des, Condi;
    engine::Ref<engine::GameObject> TipPanel, TipMask;
    engine::Ref<UILabel> TipLab;
    engine::Ref<engine::GameObject> tempBagitem;
    engine::Ref<UIGrid> RwdGrid;
    engine::Ref<UILabel> RwdLab, Btn1Lab, Btn2Lab;
    engine::Ref<UITexture> Bg;
};
