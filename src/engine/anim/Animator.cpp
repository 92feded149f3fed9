/*
 * Runs an animator controller as a state machine: each layer has a current state, and during a
 * transition also a next one. Bind builds the parameter values, layer runs and state behaviours
 * from the controller, and Update then steps the layers in order, moving time, root motion and
 * transitions and sending notices. Notices run foreign code that may rebind or destroy the
 * animator, so Notify and the steps built on it return false in that case, and the caller must
 * then return without touching members. Parameters, layers and states are addressed by index
 * internally and by hash or name from outside.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <exception>

#include <zlib.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

// Supplies the pointer to controller_ for the registration below. A write through that pointer
// does not pass through SetRuntimeAnimatorController, so it does not call Bind by itself.
struct AnimatorFields {
    static auto Controller() { return &Animator::controller_; }
};

CORV_TYPE(Animator, Behaviour, Field("runtimeAnimatorController", AnimatorFields::Controller()),
          Field("speed", &Animator::speed), Field("cullingMode", &Animator::cullingMode),
          Field("updateMode", &Animator::updateMode), Field("applyRootMotion", &Animator::applyRootMotion),
          Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable));

namespace {

using PT = AnimatorControllerParameterType;

ComponentTicker<Animator>& Ticker() {
    // Animation runs after every Update and before LateUpdate, as the game's scripts expect.
    static ComponentTicker<Animator> t(FramePhase::PostUpdate, &Animator::UpdateAll);
    return t;
}

const char* TypeName(PT t) {
    switch (t) {
        case PT::Float: return "float";
        case PT::Int: return "int";
        case PT::Bool: return "bool";
        case PT::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() { Ticker().Add(this); }

Animator::~Animator() { Ticker().Remove(this); }

// The hash is zlib's CRC-32 of the bytes, reinterpreted as signed, so many hashes are negative:
// "123456789" gives 0xCBF43926, which is -873187034. An empty name gives 0. Case matters.
int Animator::StringToHash(std::string_view name) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), uInt(name.size()));
    return int(uint32_t(crc));
}

void Animator::UpdateAll() {
    for (auto& ref : Ticker().Snapshot()) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled() || !a->controller_) continue;
        // The clock is chosen for each animator, so one set to UnscaledTime uses the frame time
        // that time scaling leaves alone.
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time().unscaledDeltaTime() : Time().deltaTime();
        try {
            a->Update(dt);
        } catch (const std::exception& e) {
            // The failure stays with this animator and the loop goes on to the next. ref is tested
            // again because the update may have destroyed the object before it threw.
            LogErrorF("Animator on '{}' stopped its update: {}", ref ? ref->name() : std::string("?"), e.what());
        }
    }
}

void Animator::OnDisable() {
    // Binding again puts parameters and layers back to the controller's defaults and makes new
    // behaviours; no Exit notice is sent for the states left.
    if (!keepAnimatorStateOnDisable && controller_) Bind();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::Bind() {
    // Raised before anything is cleared, so that a Notify or Update further up the call stack sees
    // that its layers and behaviours are no longer the ones it started with.
    ++generation_;
    bound_ = controller_.get();
    values_.clear();
    layers_.clear();
    behaviours_.clear();
    deltaPosition_ = velocity_ = Vector3::zero();
    if (!controller_) return;
    // Sized once to the controller: a model bound again with the same controller reuses the
    // blocks a destroyed one gave back, of the same sizes.
    values_.reserve(controller_->parameters.size());
    layers_.reserve(controller_->layers.size());
    behaviours_.reserve(controller_->layers.size());
    for (auto& p : controller_->parameters) {
        Value v;
        // An Int parameter starts with its default in both f and i, but SetInteger writes only i.
        // Readers must therefore pick the field by the declared type, as GetFloat and
        // ConditionsHold do.
        v.f = p.type == PT::Int ? float(p.defaultInt) : p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    for (auto& l : controller_->layers) {
        LayerRun run;
        run.state = l.defaultState;
        run.weight = l.defaultWeight;
        layers_.push_back(run);
        auto& states = behaviours_.emplace_back();
        states.reserve(l.states.size());
        for (auto& s : l.states) {
            // Every state gets a list, even an empty one, because Notify finds it by layer and
            // state index. Unknown behaviour names are left out, so a list can be shorter than the
            // state's own.
            auto& list = states.emplace_back();
            list.reserve(s.behaviours.size());
            for (auto& name : s.behaviours) {
                auto b = StateMachineBehaviour::Create(name);
                if (b)
                    list.push_back(std::move(b));
                else
                    LogWarningF("Animator controller \"{}\": state \"{}\" names an unknown behaviour \"{}\"",
                                controller_->name(), s.name, name);
            }
        }
    }
}

// --- parameters ---

int Animator::Param(int id, PT want, const char* call) const {
    // EnsureBound is not const, yet the const getters need the values in place before they read
    // them, hence the cast here and in the queries below.
    const_cast<Animator*>(this)->EnsureBound();
    if (!controller_) {
        LogWarningF("{} on '{}': the animator has no controller", call, name());
        return -1;
    }
    int i = controller_->FindParameter(id);
    if (i < 0) {
        LogWarningF("{} on '{}': parameter hash {} does not exist", call, name(), id);
        return -1;
    }
    PT have = controller_->parameters[size_t(i)].type;
    // Floats and ints read each other as numbers; bools and triggers are one kind of flag.
    bool numeric = (want == PT::Float || want == PT::Int) && (have == PT::Float || have == PT::Int);
    bool flag = (want == PT::Bool || want == PT::Trigger) && (have == PT::Bool || have == PT::Trigger);
    // call is more than text for the log: its "Get" prefix allows the numeric mix. GetFloat on an
    // int parameter passes, while SetFloat on one is refused with -1. Bool and trigger calls pass
    // for either kind, reading or writing.
    if (want != have && !(numeric && std::string_view(call).starts_with("Get")) && !flag) {
        LogWarningF("{} on '{}': parameter \"{}\" is a {}", call, name(), controller_->parameters[size_t(i)].name,
                    TypeName(have));
        return -1;
    }
    return i;
}

void Animator::SetFloat(int id, float value) {
    int i = Param(id, PT::Float, "SetFloat");
    if (i >= 0) values_[size_t(i)].f = value;
}

float Animator::GetFloat(int id) const {
    int i = Param(id, PT::Float, "GetFloat");
    if (i < 0) return 0;
    const Value& v = values_[size_t(i)];
    // Reads the field the parameter's setter writes: for an int set to 3, i holds 3 while f still
    // holds the default.
    return controller_->parameters[size_t(i)].type == PT::Int ? float(v.i) : v.f;
}

void Animator::SetInteger(int id, int value) {
    int i = Param(id, PT::Int, "SetInteger");
    if (i >= 0) values_[size_t(i)].i = value;
}

int Animator::GetInteger(int id) const {
    int i = Param(id, PT::Int, "GetInteger");
    if (i < 0) return 0;
    const Value& v = values_[size_t(i)];
    return controller_->parameters[size_t(i)].type == PT::Float ? AnimatorIntOf(v.f) : v.i;
}

void Animator::SetBool(int id, bool value) {
    int i = Param(id, PT::Bool, "SetBool");
    if (i >= 0) values_[size_t(i)].b = value;
}

bool Animator::GetBool(int id) const {
    int i = Param(id, PT::Bool, "GetBool");
    // A refused lookup reads as false, just as the numeric getters give 0.
    return i >= 0 && values_[size_t(i)].b;
}

void Animator::SetTrigger(int id) {
    int i = Param(id, PT::Trigger, "SetTrigger");
    if (i >= 0) values_[size_t(i)].b = true;
}

void Animator::ResetTrigger(int id) {
    int i = Param(id, PT::Trigger, "ResetTrigger");
    if (i >= 0) values_[size_t(i)].b = false;
}

bool Animator::HasParameter(int id) const {
    const_cast<Animator*>(this)->EnsureBound();
    // Asks the controller directly instead of going through Param, so a missing parameter is not
    // logged.
    return controller_ && controller_->FindParameter(id) >= 0;
}

int Animator::parameterCount() const { return controller_ ? int(controller_->parameters.size()) : 0; }

// --- layers and state info ---

int Animator::layerCount() const { return controller_ ? int(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[size_t(layer)].name;
}

int Animator::GetLayerIndex(std::string_view n) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[size_t(i)].name == n) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    return layer >= 0 && size_t(layer) < layers_.size() ? layers_[size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer >= 0 && size_t(layer) < layers_.size()) layers_[size_t(layer)].weight = Mathf::Clamp01(weight);
}

// Does no range check: both indices must be valid for the present controller. The reference points
// into the controller, so it must not be used after a notice that may have replaced it.
const AnimatorState& Animator::StateDef(int layer, int state) const {
    return controller_->layers[size_t(layer)].states[size_t(state)];
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    // A negative state means none, and the default info is returned.
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = StateDef(layer, state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.length = s.length;
    // Not wrapped, so the whole part counts loops: 2.5 s into a state of length 1 reads 2.5.
    info.normalizedTime = time / s.length;
    info.speed = s.speed;
    info.speedMultiplier = speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || size_t(layer) >= layers_.size()) return {};
    // During a transition this is still the state being left; the incoming one is reported by
    // GetNextAnimatorStateInfo until FinishTransition swaps them.
    return Info(layer, layers_[size_t(layer)].state, layers_[size_t(layer)].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || size_t(layer) >= layers_.size()) return {};
    const LayerRun& r = layers_[size_t(layer)];
    return r.next >= 0 ? Info(layer, r.next, r.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    // next at 0 or above is the mark of a running transition; -1 means there is none.
    return layer >= 0 && size_t(layer) < layers_.size() && layers_[size_t(layer)].next >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo t;
    // IsInTransition also binds and checks the range, which makes the index below valid.
    if (!IsInTransition(layer)) return t;
    const LayerRun& r = layers_[size_t(layer)];
    t.duration = r.duration;
    t.normalizedTime = r.duration > 0 ? Mathf::Clamp01(r.elapsed / r.duration) : 1.0f;
    t.anyState = r.fromAnyState;
    return t;
}

std::string Animator::currentStateName(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || size_t(layer) >= layers_.size() || layers_[size_t(layer)].state < 0) return {};
    return StateDef(layer, layers_[size_t(layer)].state).name;
}

int Animator::LayerOf(int stateHash, int layer) const {
    if (!controller_) return -1;
    // A layer of 0 or more is the only one looked at. A negative layer searches them all, and the
    // lowest one that has the state wins.
    if (layer >= 0) return controller_->FindState(layer, stateHash) >= 0 ? layer : -1;
    for (int l = 0; l < layerCount(); ++l)
        if (controller_->FindState(l, stateHash) >= 0) return l;
    return -1;
}

// --- playback ---

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // The conditions must all hold, and an empty list holds, so a transition can depend on its
    // exit time alone. Triggers are read through b like bools. For ints, Equals and NotEqual
    // compare whole numbers, with the threshold converted by AnimatorIntOf.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[size_t(c.parameter)];
        bool isInt = controller_->parameters[size_t(c.parameter)].type == PT::Int;
        float number = isInt ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = isInt ? v.i == AnimatorIntOf(c.threshold) : number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = isInt ? v.i != AnimatorIntOf(c.threshold) : number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers of the transition that was chosen. A trigger tested by one that lost or
// did not hold stays set for a later update.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[size_t(c.parameter)].type == PT::Trigger) values_[size_t(c.parameter)].b = false;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, float before,
                               float after) const {
    if (!t.hasExitTime) return true;
    // Both ends of the step in units of the state's length. With length 2 and exit time 0.75, a
    // step from 1.4 s to 1.6 s gives a = 0.7 and b = 0.8; the floors of -0.05 and 0.05 differ, so
    // the exit point was crossed. The next step, from 0.8 to 0.9, has equal floors and must wait
    // for 1.75.
    float a = before / s.length, b = after / s.length;
    if (b < t.exitTime) return false;
    // Below 1 the exit point comes round on every loop of the clip; from 1 on it is passed once.
    if (t.exitTime < 1.0f) return std::floor(b - t.exitTime) != std::floor(a - t.exitTime) || (a == 0 && b == 0);
    // Together with the test of b above, this holds just for the step that crosses the point: for
    // exit time 1.5, a step from 1.4 to 1.6 passes and later ones do not.
    return a < t.exitTime;
}

// Tells the state's behaviours and then, for Enter and Exit, the matching listener. False means
// that the animator was destroyed or bound again on the way. A std::exception from one callback is
// logged and does not keep the next from running.
bool Animator::Notify(Notice n, int layer, int state, float time) {
    if (state < 0) return true;
    ObjectId self = objectId();
    unsigned gen = generation_;
    // Taken once, so all callbacks of this notice get the same time even if one of them changes
    // the layer.
    AnimatorStateInfo info = Info(layer, state, time);
    // The behaviours of the state; a notice may replace the controller or destroy the animator.
    auto& list = behaviours_[size_t(layer)][size_t(state)];
    for (size_t i = 0; i < list.size(); ++i) {
        StateMachineBehaviour* b = list[i].get();
        try {
            switch (n) {
                case Notice::Enter: b->OnStateEnter(*this, info, layer); break;
                case Notice::Update: b->OnStateUpdate(*this, info, layer); break;
                case Notice::Move: b->OnStateMove(*this, info, layer); break;
                case Notice::Exit: b->OnStateExit(*this, info, layer); break;
            }
        } catch (const std::exception& e) {
            LogErrorF("State behaviour {} of '{}' threw: {}", b->typeName(), name(), e.what());
        }
        // The lookup by id must come first: if the object is gone, generation_ can no longer be
        // read.
        if (!Ref<Animator>(self) || generation_ != gen) return false;
    }
    const auto* listener = n == Notice::Enter ? &stateEntered : (n == Notice::Exit ? &stateExited : nullptr);
    if (listener && *listener) {
        // Called through a copy, because the callback may assign a new listener or destroy the
        // animator that holds the original while it runs.
        auto fn = *listener;
        try {
            fn(*this, info, layer);
        } catch (const std::exception& e) {
            LogErrorF("State listener of '{}' threw: {}", name(), e.what());
        }
        if (!Ref<Animator>(self) || generation_ != gen) return false;
    }
    return true;
}

bool Animator::StartTransition(int layer, int to, float duration, float offset, bool anyState) {
    LayerRun& r = layers_[size_t(layer)];
    // A negative destination stands for the layer's default state.
    if (to < 0) to = controller_->layers[size_t(layer)].defaultState;
    r.next = to;
    // offset is a share of the target's length: 0.25 in a state of length 2 starts it at 0.5 s.
    r.nextTime = offset * StateDef(layer, to).length;
    r.elapsed = 0;
    r.duration = duration;
    r.fromAnyState = anyState;
    // The target is entered at the start of the transition while the old state stays current; the
    // old one gets its Exit in FinishTransition. Between the two, both states receive Update and
    // Move.
    if (!Notify(Notice::Enter, layer, to, r.nextTime)) return false;
    if (layers_[size_t(layer)].duration <= 0) return FinishTransition(layer);
    return true;
}

bool Animator::FinishTransition(int layer) {
    LayerRun& r = layers_[size_t(layer)];
    int from = r.state;
    float fromTime = r.time;
    // The swap is complete before the Exit notice, so a callback that asks for the current state
    // already gets the new one. The old index and time were saved above for that notice.
    r.state = r.next;
    r.time = r.nextTime;
    r.next = -1;
    r.elapsed = r.duration = 0;
    return Notify(Notice::Exit, layer, from, fromTime);
}

bool Animator::StepLayer(int layer, float dt) {
    LayerRun& r = layers_[size_t(layer)];
    // A layer without a state has nothing to advance and counts as a successful step.
    if (r.state < 0) return true;
    if (r.pendingEnter) {
        // Cleared before the notice, so a Play called from OnStateEnter finds the state already
        // entered and sends its Exit.
        r.pendingEnter = false;
        if (!Notify(Notice::Enter, layer, r.state, r.time)) return false;
    }
    // Read from layers_ afresh, since the Enter callback may have changed the layer's state and
    // time.
    const AnimatorState& cur = StateDef(layer, layers_[size_t(layer)].state);
    float before = layers_[size_t(layer)].time;
    float after = before + dt * cur.speed;
    {
        LayerRun& lr = layers_[size_t(layer)];
        lr.time = after;
        if (lr.next >= 0) {
            lr.nextTime += dt * StateDef(layer, lr.next).speed;
            // Grows by dt without the state's speed, so a transition of 0.4 lasts equally long
            // whatever the speeds of its two states.
            lr.elapsed += dt;
        }
    }
    // Root motion of the base layer: the current state, blended into the next over a transition.
    if (layer == 0) {
        auto motion = [&](int state, float t0, float t1) {
            const AnimatorState& s = StateDef(0, state);
            // A state that does not loop stops moving at its end: with length 1, a step from 0.9
            // to 1.2 counts for 0.1 s only.
            if (!s.loop) t1 = Mathf::Min(t1, s.length), t0 = Mathf::Min(t0, s.length);
            // rootMotion is a rate per second of state time. A step backwards counts as 0 and
            // gives no reverse motion.
            return s.rootMotion * Mathf::Max(0.0f, t1 - t0);
        };
        LayerRun& lr = layers_[0];
        Vector3 local = motion(lr.state, before, after);
        if (lr.next >= 0) {
            // elapsed already includes this step: at 0.1 of 0.4 the weight is 0.25, so the motion
            // is three quarters the old state's and one quarter the next one's.
            float w = lr.duration > 0 ? Mathf::Clamp01(lr.elapsed / lr.duration) : 1.0f;
            // nextTime was advanced above, so the step is taken off again to get the time at which
            // it began.
            float stepNext = dt * StateDef(0, lr.next).speed;
            local = local * (1 - w) + motion(lr.next, lr.nextTime - stepNext, lr.nextTime) * w;
        }
        // Turned from the object's own axes to world axes, as Update adds it to the position. It
        // is worked out before transitions are chosen, so one that starts below adds no motion
        // until the next update.
        deltaPosition_ = owner()->transformRef().TransformDirection(local);
    }

    // While a transition runs, no other is looked for, not even in the step that finishes it.
    // Triggers set meanwhile stay set until a later step.
    if (layers_[size_t(layer)].next >= 0) {
        if (layers_[size_t(layer)].elapsed >= layers_[size_t(layer)].duration && !FinishTransition(layer)) return false;
    } else {
        // One transition per layer and update: any-state transitions first, then the state's own.
        const AnimatorControllerLayer& def = controller_->layers[size_t(layer)];
        int state = layers_[size_t(layer)].state;
        const AnimatorStateTransition* chosen = nullptr;
        bool anyState = false;
        for (auto& t : def.anyStateTransitions) {
            int to = t.destination < 0 ? def.defaultState : t.destination;
            // Compares the resolved destination, so a transition to the default state also counts
            // as one to itself when that state is current.
            if (!t.canTransitionToSelf && to == state) continue;
            // The exit time of an any-state transition is measured on the current state. The first
            // match in list order wins, which makes that order the priority.
            if (ExitTimeReached(t, cur, before, after) && ConditionsHold(t)) {
                chosen = &t;
                anyState = true;
                break;
            }
        }
        if (!chosen)
            for (auto& t : cur.transitions)
                if (ExitTimeReached(t, cur, before, after) && ConditionsHold(t)) {
                    chosen = &t;
                    break;
                }
        if (chosen) {
            // Done before the Enter notice inside StartTransition: cleared afterwards, a trigger
            // that a callback sets again would be lost.
            ConsumeTriggers(*chosen);
            if (!StartTransition(layer, chosen->destination, chosen->duration, chosen->offset, anyState)) return false;
        }
    }

    // Read again because a transition may have started or finished above. A state entered in this
    // step thus gets its first Update notice in the same step.
    LayerRun& end = layers_[size_t(layer)];
    int s = end.state, n = end.next;
    // Copied before the notices, so the four calls speak of the same two states and times even if
    // a callback moves the layer on.
    float st = end.time, nt = end.nextTime;
    if (!Notify(Notice::Update, layer, s, st) || !Notify(Notice::Move, layer, s, st)) return false;
    if (n >= 0 && (!Notify(Notice::Update, layer, n, nt) || !Notify(Notice::Move, layer, n, nt))) return false;
    return true;
}

void Animator::Update(float deltaTime) {
    EnsureBound();
    if (!controller_) return;
    // A negative speed holds the animator still instead of playing it backwards.
    float dt = Mathf::Max(0.0f, deltaTime * speed);
    ObjectId self = objectId();
    unsigned gen = generation_;
    // Only layer 0 writes this, so without a step of that layer the motion of the last update
    // would be applied again.
    deltaPosition_ = Vector3::zero();
    for (size_t l = 0; l < layers_.size(); ++l)
        if (!StepLayer(int(l), dt) || !Ref<Animator>(self) || generation_ != gen) return;
    // Divided by the time passed in, not by the scaled dt: at speed 2 with 0.1 s and a root motion
    // of 1 per second, the move is 0.2 and the velocity 2.
    velocity_ = deltaTime > 0 ? deltaPosition_ / deltaTime : Vector3::zero();
    // With applyRootMotion off, the motion is still there in deltaPosition_ and velocity_, but the
    // transform is left alone.
    if (applyRootMotion && deltaPosition_.sqrMagnitude() > 0) {
        Transform& t = owner()->transformRef();
        t.SetPosition(t.position() + deltaPosition_);
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureBound();
    int l = LayerOf(stateHash, layer);
    if (l < 0) {
        LogWarningF("Animator.Play on '{}': no state with hash {}", name(), stateHash);
        return;
    }
    int to = controller_->FindState(l, stateHash);
    LayerRun& r = layers_[size_t(l)];
    // Saved before the layer is overwritten below, for the Exit notice.
    int from = r.next >= 0 ? r.next : r.state;
    float fromTime = r.next >= 0 ? r.nextTime : r.time;
    bool hadEntered = !r.pendingEnter;
    r.next = -1;
    r.state = to;
    // normalizedTime is a share of the length, so 0.5 in a state of length 2 starts at 1 s;
    // negative values start at 0.
    r.time = Mathf::Max(0.0f, normalizedTime) * StateDef(l, to).length;
    // Enter is sent at the end of this call, so the next StepLayer must not send it a second time.
    r.pendingEnter = false;
    // A state whose Enter notice was still pending gets no Exit, which keeps the two notices
    // paired.
    if (hadEntered && !Notify(Notice::Exit, l, from, fromTime)) return;
    // The time is read again because the Exit callback may have changed it.
    Notify(Notice::Enter, l, to, layers_[size_t(l)].time);
}

void Animator::CrossFadeInFixedTime(int stateHash, float duration, int layer) {
    EnsureBound();
    int l = LayerOf(stateHash, layer);
    if (l < 0) {
        LogWarningF("Animator.CrossFade on '{}': no state with hash {}", name(), stateHash);
        return;
    }
    LayerRun& r = layers_[size_t(l)];
    // A running transition is brought to its end first, so its old state gets its Exit and its
    // target becomes the state to fade from. False means that a callback rebound or destroyed the
    // animator, and nothing more may be touched.
    if (r.next >= 0 && !FinishTransition(l)) return;
    // duration is in seconds, and the target starts at its beginning. With 0 or less,
    // StartTransition also finishes the change within this call.
    StartTransition(l, controller_->FindState(l, stateHash), Mathf::Max(0.0f, duration), 0, false);
}

}  // namespace engine
