#pragma once
// The obtained-model display of the tip manager: a new pet (or wing or fashion model) in its
// own small 3D scene with a celebration effect, the main UI hidden, for four seconds or until
// closed; then the scene goes and the completion action runs once. The tips layer calls it
// through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/widgets/UiSceneManagerBase.h"

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class ToolTimeTips;
class UIButton;

class ToolTipGetPet : public UiSceneManagerBase, public GetPetTipCalls {
public:
    // The model stage: the monster controller made on the scene's holder object, and a style
    // shown on it facing a point. The world objects sit above the pets; their home sets these.
    static inline std::function<engine::Ref<engine::Behaviour>(engine::Ref<engine::GameObject> holder)> AddModelHolder;
    static inline std::function<void(engine::Ref<engine::Behaviour> holder, int32_t style, engine::Vector3 lookAt)>
        ShowModel;

    void Awake() override;
    void OnDisable() override;

    // Shown: the scene sceneName with the model of that style (none below 1), a countdown of
    // 4 s, done run when the display ends. Hidden: the main UI comes back.
    void Show(int model, bool isShow, const std::string& sceneName, std::function<void()> done) override;
    void InitScene(std::string sceneName) override;
    void SetModel();
    void DownLoadEffect();
    // True gives the main UI back, false hides it.
    void HideRootPanel(bool show);
    void OnClickClose();

    // The monster controller holding the model.
    engine::Ref<engine::Behaviour> _target;
    engine::Ref<UIButton> closeBtn;
    engine::Ref<engine::GameObject> toolTimeGo;
    int32_t _modelID = 0;
    engine::Ref<engine::GameObject> chongwuhuode;
    engine::Ref<ToolTimeTips> TimeTips;
    std::function<void()> _DoAfterEffect;

private:
    int32_t effectId_ = 0;
};
