#pragma once
// The success banner of an instance end (a page of the end panel): a box that springs open, the
// instance-end lens effect, a three-second countdown and then the request to leave the map.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class TweenScale;
class UILabel;
namespace engine {
class GameObject;
}

class GS_Success : public PageBase {
public:
    engine::Ref<engine::GameObject> box;
    engine::Ref<TweenScale> ts;  // not read
    engine::Ref<UILabel> timeLab;
    int32_t time = 3;
    float tempTime = 0;

    void Show();
    void BlurCamera();
    void Update() override;
    void Close();
};
