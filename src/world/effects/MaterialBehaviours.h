/*
 * Holds the settings and entry points of small drawing effects. The material swap has a life
 * cycle: a request picks an effect by its enum value, the private Start saves the old materials,
 * Update counts up to Duration, and RestoreValue and Reset end it. The dissolve test and the
 * scrolling also work on each update, while the others act once when started or called.
 */
#pragma once
// Small parts of effect and model templates that change how a mesh is drawn: a timed material
// swap or extra pass, a dissolve test switch, fixed vertex or shader colours, scrolling texture
// coordinates, fixed sorting orders, a three-face switch, and a scene skin's material record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

// The numbers are indexes into ChangeMaterial::Materials, so a template's list must keep this
// order.
enum class eEffectShaderType : int32_t { HitEffect = 0, DieEffect = 1, GlowEffect = 2 };

class ChangeMaterial : public engine::Behaviour {
public:
    void AddHitMaterialEff() {
        CORV_HOTFIX_HOOK(void, "__ChangeMaterial__AddHitMaterialEff_Void__Delegate", this);
        Start(true, eEffectShaderType::HitEffect);
    }
    void AddGlowMaterialEff() {
        CORV_HOTFIX_HOOK(void, "__ChangeMaterial__AddGlowMaterialEff_Void__Delegate", this);
        Start(true, eEffectShaderType::GlowEffect);
    }
    void ReplaceMaterialEff() {
        CORV_HOTFIX_HOOK(void, "__ChangeMaterial__ReplaceMaterialEff_Void__Delegate", this);
        Start(false, eEffectShaderType::DieEffect);
    }
    // Moves only the start time, so it prolongs a running effect; it neither sets isPlaying nor
    // puts a material on when none runs.
    void RefreshMaterialEff() {
        CORV_HOTFIX_HOOK(void, "__ChangeMaterial__RefreshMaterialEff_Void__Delegate", this);
        startTimeTick = Now();
    }
    int GetEffectShaderType() const {
        CORV_HOTFIX_HOOK(int, "__ChangeMaterial__GetEffectShaderType_Int32__Delegate", this);
        return currShaderEffect;
    }
    void RestoreValue();
    void Reset();
    using engine::Behaviour::Start;
    void Update() override;
    // Through Reset a waiting changeOver is still called when the object goes before the effect
    // has ended.
    void OnDestroy() override {
        CORV_HOTFIX_HOOK(void, "__ChangeMaterial__OnDestroy_Void__Delegate", this);
        Reset();
    }

    std::vector<std::shared_ptr<engine::Material>> Materials = std::vector<std::shared_ptr<engine::Material>>(3);
    // Set only while there is a swap to undo; RestoreValue takes null as nothing to do.
    std::shared_ptr<engine::Material> _oldMat;
    engine::MaterialList _oldMats;
    bool _isAdd = true;
    // The enum value of the latest request, kept until Reset; -1 means none.
    int currShaderEffect = -1;
    float Duration = 1;
    std::function<void(float)> ActionUpDateMaterial;
    engine::Ref<engine::Renderer> _render;
    std::function<void()> changeOver;
    float startTimeTick = 0;
    bool isPlaying = false;

private:
    static float Now();
    // This overload would hide the component's own Start() from callers without the using
    // declaration above.
    void Start(bool add, eEffectShaderType type);
};

class DissloveControl : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    static int reverseintTobool(int b) {
        CORV_HOTFIX_HOOK(int, "__DissloveControl__reverseintTobool_Int32_Int32__Delegate", nullptr, b);
        return b == 0 ? 1 : 0;
    }
    // The test switches of the debug overlay.
    void ToggleLight();
    void ToggleOutLine();
    void StepDisslove();

    std::shared_ptr<engine::Material> material;
    // OpenDisslove has three modes: 0 lowers the amount, 1 holds it and 2 raises it. The other two
    // are switches of 0 or 1.
    int OpenLight = 1, OpenOutLine = 1, OpenDisslove = 1;
    float time1 = 0;
};

struct colorChange {
    engine::Ref<engine::Renderer> targetRender;
    std::string valueName = "_Color";
    engine::Color targetcolor = engine::Color::white();
};

class ChangeColor : public engine::Behaviour {
public:
    // Only the vertex colours are applied at the start; the shader colour waits for a call of
    // ChangeShaderColor.
    void Start() override {
        CORV_HOTFIX_HOOK(void, "__ChangeColor__Start_Void__Delegate", this);
        ChangeMeshColor();
    }
    void ChangeMeshColor();
    void ChangeShaderColor();
    colorChange render;
};

class UVMove : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    float SpeedX = 0, SpeedY = 0, MoveSpeed = 1;
    std::shared_ptr<engine::Material> material;
    float deltX = 0, deltY = 0;
};

class MeshSortlayerChanger : public engine::Behaviour {
public:
    void Start() override;
    std::vector<engine::Ref<engine::Renderer>> allRenderers;
    // The order for the next renderer; Start counts it up when increasing is set.
    int sortLayer = 888;
    bool increasing = false;
};

class GuGuChangeFace : public engine::Behaviour {
public:
    void ChangeFace(int faceType);
    engine::Ref<engine::GameObject> NormalFace, AngryFace, CryFace;
};

struct MaterialData {
    MaterialData(std::string name, std::shared_ptr<engine::Material> material)
        : GameobjectName(std::move(name)), Material(std::move(material)) {}
    std::string GameobjectName;
    std::shared_ptr<engine::Material> Material;
};
