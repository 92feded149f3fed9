#pragma once
// The hot-fix manager: one behaviour that lives across scene loads (the update scene's loads
// run their routine on it). At the end of the update step it runs what follows the scripts:
// the preload sequence, the announcement list, then the login step. The layers above install
// that continuation at start-up (this layer cannot call them).
#include <functional>

#include "engine/object/Behaviour.h"

class HFManager : public engine::Behaviour {
public:
    HFManager();
    ~HFManager() override;

    // The single manager, or null.
    static HFManager* Instance();

    // Run once per start of the update scene, a frame after the manager comes up.
    static inline std::function<void()> AfterScripts;

    // Runs the end of the update step (again after a restart of the update scene).
    void RunUpdateStepEnd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine UpdateStepEnd();
    bool owner_ = false;
};
