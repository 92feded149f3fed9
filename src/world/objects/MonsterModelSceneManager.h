#pragma once
// A separate display scene showing one monster model (its "MonsterPos" object and its camera):
// a panel opens the scene and asks for a model; a model asked for before the scene is ready
// shows once it is.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "ui/widgets/UiSceneManagerBase.h"

class MonsterController;

class MonsterModelSceneManager : public UiSceneManagerBase {
public:
    void InitScene(std::string landName) override;
    // Shows the model of the model-show row (scaled by its UI scale, facing the camera); without
    // the scene's monster yet, the id waits.
    void GenergateModel(int32_t modelId);
    void Update() override;

    engine::Ref<MonsterController> _controller;
    int32_t _modeld = 0;
};
