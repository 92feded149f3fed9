#pragma once
// The preload manager of the update step: what it keeps for the rest of the game (the
// language database object) and the additive load of the main map scene.
#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"

class PreloadObjectManager : public engine::Behaviour {
public:
    PreloadObjectManager();
    ~PreloadObjectManager() override;

    // The preload manager, or null.
    static PreloadObjectManager* Instance();

    // Loads the scene "Map" additively and ends when the load is done.
    static engine::Routine LoadMapScene();

    void Awake() override;
    void OnDestroy() override;
};
