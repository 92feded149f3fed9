#pragma once
// Engine-internal: the running routines, in start order, resumed once per frame when their
// wait is over (fixed-step waits in each fixed step instead).
#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/object/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour& owner, Routine r, bool nested = false);
    static bool IsDone(RoutineHandle h);
    static void Stop(RoutineHandle h);
    static void StopAll(Behaviour& owner);
    // The routine phase of a frame (endOfFrame: the end-of-frame waits only).
    static void RunPhase(bool endOfFrame);
    // The routine phase of one fixed step, after its FixedUpdate calls: the fixed-step waits only.
    static void RunFixedStep();
    // Drops every routine without running it further.
    static void Clear();
    static size_t RunningCount() { return live_; }

    static void BeginWait(detail::RoutinePromise& p, detail::RoutineWait w);
    static RoutineHandle StartNested(Routine&& child);

private:
    struct Slot {
        std::coroutine_handle<detail::RoutinePromise> h;
        Behaviour* owner = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
        bool live = false;
        bool running = false;
        bool killed = false;
        bool nested = false;
    };
    enum class Phase : uint8_t { Update, FixedStep, EndOfFrame };
    static void Run(Phase phase);
    static void Resume(uint32_t index);
    static void Finish(uint32_t index);
    static bool Due(const detail::RoutineWait& w, Phase phase, uint32_t index);
    static void Kill(uint32_t index);

    static std::vector<Slot> slots_;
    static inline uint32_t freeHead_ = 0;
    static inline std::vector<RoutineHandle> order_;
    static inline size_t live_ = 0;
    static inline size_t stale_ = 0;
    static inline uint64_t fixedSteps_ = 0;  // fixed steps run so far
    static inline int phaseDepth_ = 0;
    static inline std::vector<uint32_t> runningStack_;
};

inline std::vector<RoutineScheduler::Slot> RoutineScheduler::slots_ = std::vector<RoutineScheduler::Slot>(1);

}  // namespace engine
