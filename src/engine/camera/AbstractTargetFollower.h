#pragma once
// Base of components that follow a target transform: the target (set directly or found by
// the player tag each fixed step while auto-targeting is on and the target is missing or
// inactive) and the update mode that decides in which step FollowTarget runs.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

class AbstractTargetFollower : public Behaviour {
public:
    enum class UpdateType {
        FixedUpdate = 0,   // follow in the fixed step (for targets moved by physics)
        LateUpdate = 1,    // follow after every Update
        ManualUpdate = 2,  // the owner calls ManualUpdate
    };

    Ref<Transform> m_Target;
    bool m_AutoTargetPlayer = true;
    UpdateType m_UpdateType = UpdateType::FixedUpdate;
    // The tag auto-targeting looks for.
    std::string m_PlayerTag = "Player";

    Ref<Transform> Target() const { return m_Target; }
    virtual void SetTarget(Ref<Transform> newTransform) { m_Target = newTransform; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void ManualUpdate();

    // Fixed steps and frames in which the follow step ran (tests, dump).
    int followSteps() const { return followSteps_; }

protected:
    // One follow step of deltaTime seconds.
    virtual void FollowTarget(float deltaTime) = 0;
    // Makes the object tagged m_PlayerTag the target when there is one.
    void FindAndTargetPlayer();
    bool TargetMissing() const;

private:
    void RunFollow(float deltaTime);
    int followSteps_ = 0;
};

}  // namespace engine
