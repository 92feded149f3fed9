#pragma once
// The timer and leave button of the Slzd activity map (a page of the in-instance guide panel):
// the time left, counted down once a second; at zero, or on a confirmed leave, auto-play stops
// and the activity's leave request goes out.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UILabel;
namespace engine {
class GameObject;
}

class Gs_Slzd : public PageBase {
public:
    engine::Ref<UILabel> TimeLabel;
    engine::Ref<engine::GameObject> OutBtn;
    int32_t _remainTime = 0;
    int32_t _slzdTime = 0;
    float cacheTime = 0;
    bool isCounting = false;

    void Start() override;
    void Update() override;
    void Show();
    void OnClickLeaveSlzd(engine::Ref<engine::GameObject> go);

    static void Leave();
};
