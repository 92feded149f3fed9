#pragma once
// The PK-mode picker: one toggle per state ("Toggle0" to "Toggle4"); a choice asks the server
// through the fighter registry, which refuses it on maps that force safety.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
namespace engine {
class GameObject;
}

class UIToolChangePK : public engine::Behaviour, public ChangePkTipCalls {
public:
    // Hides, or shows the picker with exactly the toggle of the role's PK state on.
    void showPad(bool isShow) override;
    // A toggle was chosen: its last character is the state asked for (0 when not a digit).
    void OnClickSure(engine::Ref<engine::GameObject> go);
    void OnClickClose();
    void OnEnable() override;
    // The state a toggle name stands for.
    static int StateOfToggle(const std::string& name);

    std::string mToggleName;
    engine::Ref<engine::GameObject> toggleParent;
    std::vector<engine::Ref<UILabel>> desLabs;
    bool shown = false;
    int lastRequested = -1;

private:
    bool textsSet_ = false;
};
