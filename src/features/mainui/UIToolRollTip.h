#pragma once
// The scrolling announcement line: messages scroll right to left across a band at the top of
// the screen, one after another; the band is parked while nothing scrolls. The tips layer
// calls it through ui/tips/FeatureTipCalls.h.
#include <deque>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class GameObject;
}
class RichText;
class RollText;
class UILabel;

class UIToolRollTip : public engine::Behaviour, public RollTipCalls {
public:
    void Start() override;
    void Update() override;

    // Queues msg times times (none for 0 or less); the sender is not shown.
    void Show(const std::string& msg, int times, const std::string& sender) override;
    void AddRoll(const std::string& str);

    engine::Ref<RollText> rolltext;
    engine::Ref<RichText> labInfo;
    engine::Ref<UILabel> Sender;
    engine::Ref<engine::GameObject> Bg;
    bool _isPlaying = false;
    float _moveSpeed = 0.3f;
    int _offset = 100;
    engine::Vector3 _startpoint{255, 0, 0};
    int _finishpoint = -245;
    std::deque<std::string> _cacheList;

private:
    void StartNext();
};
