#pragma once
// What the panel framework needs of the game manager, the main screen, the world manager and
// the text-link dispatcher. Those owners install their calls here when they are created; until
// then each call is a no-op or gives the neutral answer, so panels also work in tests and
// during early start-up.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"

class UIAtlas;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The level and transfer level that still block a menu (-1 when none).
struct PadOpenCondition {
    int level = -1;
    int transferLevel = -1;
};

// What the tab and red-dot tests read of the player and the mission data.
struct PadPlayerFacts {
    int level = 0;
    int ZzLevel = 0;
    int cur_mission_id = 0;
    int GameTaskID = 0;
    // The role's career and sex, for lists made for the role.
    int CAREER = 0;
    int sex = 0;
};

// The text-link dispatcher as the layers below it reach it: a link string with an optional
// action (handed to "openui" links only) and an open type, or a row of the link table by id.
// Both forms answer whether the link ran: false for a link the dispatcher could not run (it logs
// why). Callers that only have the text form may set it with a two-argument function; calls on
// an empty hook do nothing and answer false.
class PadLinkHook {
public:
    using Action = std::function<void()>;
    using ByText = std::function<bool(const std::string&, Action, PadConst::OpenUiType)>;
    using ById = std::function<bool(int, Action, PadConst::OpenUiType)>;

    PadLinkHook() = default;
    PadLinkHook& operator=(std::nullptr_t) {
        byText_ = nullptr;
        byId_ = nullptr;
        return *this;
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, PadLinkHook> &&
                                                !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
    PadLinkHook& operator=(F&& f) {
        byId_ = nullptr;
        if constexpr (std::is_invocable_v<F&, const std::string&, Action, PadConst::OpenUiType>) {
            byText_ = [f = std::forward<F>(f)](const std::string& u, Action a, PadConst::OpenUiType t) mutable {
                if constexpr (std::is_same_v<std::invoke_result_t<F&, const std::string&, Action, PadConst::OpenUiType>,
                                             void>) {
                    f(u, std::move(a), t);
                    return true;
                } else {
                    return bool(f(u, std::move(a), t));
                }
            };
        } else {
            static_assert(std::is_invocable_v<F&, const std::string&, PadConst::OpenUiType>,
                          "a link hook takes (url, open type) or (url, action, open type)");
            byText_ = [f = std::forward<F>(f)](const std::string& u, Action, PadConst::OpenUiType t) mutable {
                f(u, t);
                return true;
            };
        }
        return *this;
    }
    void Set(ByText byText, ById byId) {
        CORV_HOTFIX_HOOK(void, "__PadLinkHook__Set_Func_Func_Void__Delegate", this, byText, byId);
        byText_ = std::move(byText);
        byId_ = std::move(byId);
    }
    explicit operator bool() const { return bool(byText_); }
    bool operator()(const std::string& url, PadConst::OpenUiType type) const { return (*this)(url, Action(), type); }
    bool operator()(const std::string& url, Action action, PadConst::OpenUiType type) const {
        return byText_ ? byText_(url, std::move(action), type) : false;
    }
    bool operator()(int linkId, Action action, PadConst::OpenUiType type) const {
        return byId_ ? byId_(linkId, std::move(action), type) : false;
    }

private:
    ByText byText_;
    ById byId_;
};

// A value that stands for a setting or a device fact whose owner lives above this layer. The
// owner assigns a reader, asked on every use, so a setting changed later counts at once; a plain
// value assigned instead (tests, a scene without the owner) stands until the next assignment.
template <class T>
class PadHostFact {
public:
    using Reader = std::function<T()>;
    PadHostFact(T v) : value_(v) {}
    template <class U>
        requires std::same_as<U, T>
    PadHostFact& operator=(U v) {
        value_ = v;
        read_ = nullptr;
        return *this;
    }
    PadHostFact& operator=(Reader read) {
        read_ = std::move(read);
        return *this;
    }
    operator T() const { return read_ ? read_() : value_; }
    // Back to this value with no reader (tests, logout).
    void Reset(T v) {
        value_ = v;
        read_ = nullptr;
    }

private:
    T value_;
    Reader read_;
};

struct PadHost {
    // Game manager: the UI click/close sound (PlayUIJMTY1).
    static inline std::function<void()> PlayUISound;
    // Instance data: the player is inside an instance.
    static inline std::function<bool()> CheckInInstance;
    // Main screen state and its app menu.
    static inline bool HeadMenuIsShow = true;
    static inline bool MainGuiIsShow = true;
    static inline bool IsShowApp = false;
    // The only writer of IsShowApp: false also posts the main screen's ShowAppHead (39111),
    // which brings every HUD group back and closes the head menu.
    static void SetIsShowApp(bool v);
    // World manager: the on-screen joystick.
    static inline std::function<void(bool)> ShowJoyStick;
    // Map manager: a map manager exists and the current map is no cut-scene map (a closing
    // panel then asks the main screen to re-check its red dots).
    static inline std::function<bool()> MapAllowsRedCheck;
    // Tutorial: the guide panel shows a mission tip (Pad_Tutorial.isMissionTip is 1); the player
    // keeps the joystick while it is shown.
    static inline std::function<bool()> TutorialIsMissionTip;
    // Text-link dispatcher: runs a link string (or a link-table row by id) with an open type.
    static inline PadLinkHook Linkfun;
    // Text-link component: gives the text-link component on `go` (when it has one) the action to
    // run once at its next tap, before the link; false when `go` carries none.
    static inline std::function<bool(engine::GameObject& go, std::function<void()> once)> SetLinkClickOverAc;
    // Settings controller: the current graphic level (0 the lowest) and its effects-on-models
    // switch; the UI layer's installer reads them from the settings controller.
    static inline PadHostFact<int> GraphicLevel = 0;
    static inline PadHostFact<bool> ShowEffectOnModel = true;
    static inline std::function<void(bool)> ControlBloom_Panel;
    // Free-look camera rig: sets the main camera's culling mask.
    static inline std::function<void(int)> SetMainCameraCullingMask;
    // System manager: the phone has a screen notch (the device's answer at start-up).
    static inline PadHostFact<bool> isAppleX = false;
    // System manager: panels and pages come from the package ("UIPrefabs/") when true, from
    // bundles when false (the scene sets it).
    static inline PadHostFact<bool> disableDynamicLoadAtlas = true;
    // Head texts over the world's entities: allowed or stopped, and the alpha of their
    // layers and of the health bars.
    static inline std::function<void(bool)> HeadTextSetHideShow;
    static inline std::function<void(float)> HeadTextChangeAlpha;
    static inline std::function<void(float)> SetHpHudRectAlpha;
    // Timeline manager: pauses the playing timeline.
    static inline std::function<void()> PauseTimeline;
    // Head displays over entities: the alpha of their panel.
    static inline std::function<void(float)> HeadsDisplayChangeAlpha;
    // Free-look camera rig: removes the named layers from the main camera's mask or puts them
    // back; switches its wall protection.
    static inline std::function<void(const std::vector<std::string>& layers, bool show)> SetMainCameraMask;
    static inline std::function<void(bool)> OpenCloseProtectFromWall;
    // The NPC dialog's link of the panel it replaced.
    static inline std::string NpcCallbackUrl;
    // Tutorial: the panel names allowed while the current guide runs, or null when any may stay.
    static inline std::function<const std::vector<std::string>*()> CurrentGuideAllowedPanels;

    // Player-function data: the divine feature's red-dot rule.
    static inline std::function<bool()> GetCheckDivineRed;

    // Text-link dispatcher: the level and transfer level that still block a menu (-1 when none).
    using OpenCondition = PadOpenCondition;
    static inline std::function<OpenCondition(const std::string& menu)> CheckOpenCondition;
    // System-open table: the values of tab index of a lower-cased panel name, or null.
    static inline std::function<const std::vector<int>*(const std::string& lowerPad, int index)> GetSplitData;
    using PlayerFacts = PadPlayerFacts;
    static inline PlayerFacts Player;
    // The role's facts now (the role record's); when set, CurrentPlayer refreshes Player from it.
    static inline std::function<PlayerFacts()> ReadPlayer;
    static const PlayerFacts& CurrentPlayer() {
        CORV_HOTFIX_HOOK(const PlayerFacts&, "__PadHost__CurrentPlayer_Object__Delegate", nullptr);
        if (ReadPlayer) Player = ReadPlayer();
        return Player;
    }

    // Models in panels: the shadow factory (returns the entity id, 0 when none), the UI effect
    // spawner (effect name, parent, completion; returns the entity id) and the destroying of
    // effect entities; the instance ids of the four role shaders; the fishing-rod weapon
    // styles; the model of the equipped glove.
    using EffectLoaded = std::function<void(int guid, engine::Ref<engine::GameObject> go)>;
    static inline std::function<int(engine::Ref<engine::GameObject> go, float radius, EffectLoaded done)> CreateShadow;
    static inline std::function<int(const std::string& name, engine::Ref<engine::Transform> parent, EffectLoaded done)>
        SpawnUIEffect;
    static inline std::function<void(int guid)> DestroyEffect;
    // Read when asked: the preload replaces the start-up placeholder shaders.
    static inline std::function<std::vector<int>()> RoleShaderInstanceIds;
    // The game constants' fishing-rod weapon styles (set by the fishing home).
    static inline std::function<std::vector<int>()> FishRodID;
    static inline std::function<int()> EquipGloveModelID;

    // Preload object manager: the preloaded UI atlas of a name, or null.
    static inline std::function<std::shared_ptr<UIAtlas>(const std::string& atlasName)> GetPreloadUI;

    // Restores the defaults (tests, logout).
    static void Reset();
};
