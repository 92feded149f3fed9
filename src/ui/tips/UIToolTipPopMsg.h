#pragma once
// The single-stack pop list: at most one new line per second; each line pops in, glides to its
// place and fades, and a newer line sends the older ones up and away quickly.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class ChangeValue;
class UIScrollView;
namespace engine {
class Transform;
}

class UIToolTipPopMsg : public engine::Behaviour {
public:
    // Named tween arguments (a tween facility that takes them by name).
    struct TweenArgs {
        float from = 0, to = 0, time = 0, delay = 0;
        std::string easing, onUpdate, onStart, onComplete, name;
        engine::Vector3 position;
        bool isLocal = false;
    };

    engine::Ref<engine::Transform> parent;
    engine::Ref<UIScrollView> UiScrollView;
    std::vector<engine::Ref<ChangeValue>> tips;
    static inline int height = 0;
    int index = 0;
    float time = 0;
    std::vector<std::string> cacheMsg;
    std::vector<engine::Ref<engine::Transform>> msgList;

    UIToolTipPopMsg() { msgList.reserve(10); }

    void AddPopText(const std::string& str);
    void Update() override;
    void AddText(const std::string& str);
    void ShiftPos();
    TweenArgs getAlphaArgs(engine::Ref<engine::Transform> arg);
    TweenArgs getMoveArgs(engine::Ref<engine::Transform> arg, engine::Vector3 pos);
    void MoveEnd(engine::Ref<engine::Transform> _target);
    void DelItem(engine::Ref<engine::Transform> tf);
    bool isEmpty() const {
        CORV_HOTFIX_HOOK(bool, "__UIToolTipPopMsg__isEmpty_Boolean__Delegate", this);
        return msgList.empty();
    }
};
