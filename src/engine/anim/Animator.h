#pragma once
// Plays an animator controller: parameters by name hash, one running state per layer with
// transitions on conditions and exit times, state info, root-motion delta and the notices of
// the state behaviours. Driven by game time once per frame after Update (or by Update(dt)
// directly); it draws nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // The engine's name hash (CRC-32 of the UTF-8 bytes, as a signed int).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    bool isInitialized() const { return controller_ != nullptr; }
    // Replaces the controller: parameters take their defaults, every layer restarts in its
    // default state (entered on the next update), behaviours are created anew. Null clears it.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // Restarts the current controller as a replacement would.
    void Rebind() { SetRuntimeAnimatorController(controller_); }

    float speed = 1;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    // Without it, deactivating the animator resets it as a replaced controller would (defaults,
    // default states, new behaviour instances), so the game binds its behaviours again on enable.
    bool keepAnimatorStateOnDisable = false;

    void OnDisable() override;

    // Parameters. An unknown name or a write of the wrong kind is a logged warning and does nothing.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const;
    int parameterCount() const;

    // Evaluates deltaTime seconds (scaled by speed) now: pending enters, clip times,
    // transitions, root motion and the behaviours' notices.
    using Behaviour::Update;
    void Update(float deltaTime);
    // Evaluates every live animator by this frame's time (the per-frame hook calls it).
    static void UpdateAll();
    // Jumps to a state at once (no transition); layer -1 is the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // A transition of duration seconds into a state.
    void CrossFadeInFixedTime(int stateHash, float duration, int layer = -1);
    void CrossFadeInFixedTime(std::string_view stateName, float duration, int layer = -1) {
        CrossFadeInFixedTime(StringToHash(stateName), duration, layer);
    }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition moves to; an empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    // Name of the state a layer plays ("" when none), for dumps and messages.
    std::string currentStateName(int layer) const;

    // Root displacement of the last update, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return Quaternion::identity(); }
    Vector3 velocity() const { return velocity_; }

    // Behaviours of every state, in state order. A controller set as a template field is bound
    // here first, so behaviours asked for before the first update are the ones that get notices.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        const_cast<Animator*>(this)->EnsureBound();
        std::vector<T*> out;
        for (auto& layer : behaviours_)
            for (auto& state : layer)
                for (auto& b : state)
                    if (T* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    // The same behaviours handed to f one by one, with no list built (a model's animator is
    // bound again every time the model is shown).
    template <class T, class F>
    void ForEachBehaviour(F&& f) const {
        const_cast<Animator*>(this)->EnsureBound();
        for (auto& layer : behaviours_)
            for (auto& state : layer)
                for (auto& b : state)
                    if (T* t = dynamic_cast<T*>(b.get())) f(*t);
    }
    template <class T>
    T* GetBehaviour() const {
        auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Listeners of state enters and exits (after the behaviours), for code that is no behaviour.
    std::function<void(Animator&, const AnimatorStateInfo&, int layer)> stateEntered;
    std::function<void(Animator&, const AnimatorStateInfo&, int layer)> stateExited;

private:
    struct LayerRun {
        int state = -1;
        float time = 0;  // seconds of clip time in the state
        bool pendingEnter = true;
        int next = -1;
        float nextTime = 0;
        float elapsed = 0;
        float duration = 0;
        bool fromAnyState = false;
        float weight = 1;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    enum class Notice { Enter, Update, Move, Exit };

    int Param(int id, AnimatorControllerParameterType want, const char* call) const;
    int LayerOf(int stateHash, int layer) const;
    const AnimatorState& StateDef(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, float time) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, float before, float after) const;
    // False when a notice replaced the controller or destroyed the animator: stop at once.
    bool Notify(Notice n, int layer, int state, float time);
    bool StartTransition(int layer, int to, float duration, float offset, bool anyState);
    bool FinishTransition(int layer);
    bool StepLayer(int layer, float dt);

    void Bind();
    void EnsureBound() {
        if (controller_.get() != bound_) Bind();
    }

    std::shared_ptr<RuntimeAnimatorController> controller_;
    const RuntimeAnimatorController* bound_ = nullptr;
    // Kept in recycled room: an animator's lists are made again for every model built.
    template <class T>
    using List = std::vector<T, Recycling<T>>;
    List<Value> values_;
    List<LayerRun> layers_;
    List<List<List<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;
    unsigned generation_ = 0;
    Vector3 deltaPosition_;
    Vector3 velocity_;

    friend struct AnimatorFields;
};

}  // namespace engine
