#pragma once
// The cutscene panel: the skip buttons of the flight, fireworks and sweeping cutscenes and of
// the combo tutorial. A skip puts the world back and ends the cutscene at once.
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

namespace engine {
class GameObject;
}
class UISprite;
class NPCController;

class Pad_TimeLine : public PadBase {
public:
    engine::Ref<UISprite> Uispriteui;
    engine::Ref<engine::GameObject> ButtonPassFly;
    engine::Ref<engine::GameObject> ButtonPassYanhua;
    engine::Ref<engine::GameObject> ButtonPassCleaning;
    engine::Ref<engine::GameObject> PassButton;
    engine::Ref<engine::GameObject> timeLineObj;
    engine::Ref<NPCController> npc;

    // The panel component of a panel object or of the UI manager's panel reference.
    static Pad_TimeLine* Of(const engine::Ref<engine::GameObject>& go);
    static Pad_TimeLine* Of(const engine::Ref<PadBase>& pad);

    void InitUiEvents() override;
    void Recover();
    void PassFly();
    void PassYanhua();
    void PassCleaning();
    void PassButtonFunc();
};

// An empty behaviour some cutscene templates carry.
class CutSceneManager : public engine::Behaviour {};
