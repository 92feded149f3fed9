#pragma once
// The fashion show stage: the player's own character (the major model) dressed in the pieces
// being tried, or a whole-body fashion model in its place. Driven only by the three fashion game
// events; opened and closed through the UI scene base by whoever shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "common/GameEvents.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/widgets/UiSceneManagerBase.h"

class MonsterController;
class RemotePlayerController;
namespace engine {
class GameObject;
}

class FashionSceneManager : public UiSceneManagerBase {
public:
    enum class eFashionModelType : int32_t { NoModel = 0, FullModel = 1, MajorModel = 2 };

    void InitScene(std::string landName) override;
    void Disable() override;
    void OnDestroy() override;
    // Per-frame work comes only from downloaded scripts.
    void Update() override;

    void InitEvent();
    void ClearEvent();
    // Event 39: the whole-body model of that model-show id (hideBg is not read).
    void ShowFullFashionModel(int32_t modelID, bool hideBg);
    // Event 40: one part of the major model by fashion type (3 hair, 2 cloth, 1 weapon).
    void ChangeMajorModelPart(int32_t type, int32_t style1);
    // Event 41: both models turn about the world's vertical axis by -delt.x degrees.
    void DragRotateModel(engine::Vector2 delt);

    // A new empty object under root (local position 0, scale 1, its world rotation kept).
    static engine::Ref<engine::GameObject> GenerateObj(engine::Ref<engine::GameObject> root, const std::string& goName);
    void GenergateMajorModel();
    void GenergateModel(int32_t modelId);
    void ShowMajorModel();
    void ShowHideMajorModel(bool flag);
    void RemoveFullFashionModel();
    // The cloth's animator controller arrived: it replaces the one held (at most one is held).
    void LoadedCloth(int guid, engine::AssetPtr animatorController);

    engine::Ref<RemotePlayerController> _rController;
    engine::Ref<MonsterController> _mController;
    engine::Ref<engine::GameObject> father;
    eFashionModelType _curFashionModelType = eFashionModelType::NoModel;
    int32_t curAnimatorController = 0;

private:
    void TurnToCamera(class BaseController* controller);
    bool listening_ = false;
};
