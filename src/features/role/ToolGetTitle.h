#pragma once
// A tip of the tip layer that offers a title for 15 s: a countdown, a picture and a get button.
// Its countdown runs on the tip layer's object; showing it again ends the running countdown, so
// the new showing always lasts its full 15 s.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class UIButton;
class UILabel;
class UITexture;

class ToolGetTitle : public engine::Behaviour {
public:
    static constexpr int kSeconds = 15;

    engine::Ref<UITexture> TitleTexture;
    engine::Ref<UIButton> GetTitleBtn;
    engine::Ref<UILabel> GetTitleLab;
    engine::Ref<UILabel> Timer;
    bool _firstSet = true;

    void SetTitle(bool show, int id);
    void Init();
    // The countdown (a routine; it ends by hiding the tip).
    engine::Routine CheckTime();
    void SetTitleTexture(int id);
    void OnClickGet();

private:
    engine::Ref<engine::Behaviour> countdownHost_;
    engine::RoutineHandle countdown_;
};
