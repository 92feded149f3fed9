#pragma once
// The simple quit prompt of the scenes that carry it: while the back key (Escape) is held it
// asks in a box tip whether to quit.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIFont;
class UIToolBoxTip;

class exit_control : public engine::Behaviour {
public:
    exit_control();
    ~exit_control() override;

    // The last prompt created, or null once it is gone.
    static exit_control* instance();

    // Set in the scene.
    engine::Ref<UIToolBoxTip> toolbox;
    std::shared_ptr<UIFont> font;

    void ShowExit();
    void OnClickClose();

    void Update() override;
    void OnDestroy() override;

private:
    static inline exit_control* instance_ = nullptr;
};
