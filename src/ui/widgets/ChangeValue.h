#pragma once
// One line of the single-stack pop list: its scale-in, its glide to a slot and its fade, after
// which it hands itself back to its list.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UIToolTipPopMsg;
namespace engine {
class Transform;
}

class ChangeValue : public engine::Behaviour {
public:
    engine::Vector3 targetPos;
    engine::Ref<TweenPosition> tp;
    engine::Ref<TweenScale> ts;
    engine::Ref<TweenAlpha> ta;
    engine::Ref<UILabel> text;
    // The list the line goes back to when its fade ends; none: the pop area's own list.
    engine::Ref<UIToolTipPopMsg> owner;

    void ScaleTo(engine::Vector3 from, engine::Vector3 to, float duration);
    void MoveTowards(engine::Vector3 targetPos, float duration, std::function<void()> onStart,
                     std::function<void()> onComplate);
    void SetText(const std::string& str);
    void MoveStart(engine::Vector3 targetPos);
    void MoveEnd(engine::Ref<engine::Transform> tf, float duration);
    void AlphaEnd();
};
