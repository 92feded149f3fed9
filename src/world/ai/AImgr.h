#pragma once
// The main player's auto-play. Partial: the end of a map change (the task continuation and the
// transfer continuation one second later), the running act with its stop, and the move act a
// ground tap starts; the AI subsystem completes it (quests, fights, target locks).
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "world/entity/controller/Components.h"

class AImgr;

// One act of the auto-play (a move, a fight, a quest step).
class AIActBase {
public:
    virtual ~AIActBase() = default;
    virtual void Start(AImgr& mgr) = 0;
    virtual void Stop(AImgr& mgr) { (void)mgr; }
    // The owner reached the point the act walked it to; true when the act is over.
    virtual bool OnReachPos(AImgr& mgr) { (void)mgr; return true; }
};

// Walks the owner to a ground point (world x, z).
class AIActMoveTo : public AIActBase {
public:
    AIActMoveTo(float x, float z) : target_(x, z) {}
    void Start(AImgr& mgr) override;
    void Stop(AImgr& mgr) override;
    engine::Vector2 Target() const { return target_; }

private:
    engine::Vector2 target_;
};

class AImgr : public ComponentBase {
public:
    static constexpr int kTransferContinuationDelayMs = 1000;
    // A map change has finished.
    static void onMapChangeFin();

    // The owner's movement part, reached through the player layer (set at start-up): walk to
    // a point with an arrival action, and stop.
    static inline std::function<void(BaseController&, engine::Vector2 to, std::function<void()> onReach)> MoveOwner;
    static inline std::function<void(BaseController&)> StopOwner;

    explicit AImgr(BaseController* owner = nullptr) : ComponentBase(owner) {}
    // True while an act runs.
    bool running() const { return bool(act_); }
    // Ends the running act and the owner's automatic move.
    void stop();
    // Stops what runs, then starts the act.
    void doAct(std::unique_ptr<AIActBase> act);
    // The per-frame step in the given mode (0 by hand, 1 automatic).
    void Update(int mode);
    // The owner reached the point of its automatic move.
    void onReachPos();
    const AIActBase* CurrentAct() const { return act_.get(); }
    void Clear() override;

private:
    std::unique_ptr<AIActBase> act_;
};
