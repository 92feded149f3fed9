#pragma once
// A couple chair standing in the world: its model, loaded from the chair's model id, and the two
// partners seated on its anchors until they stand up.
#include <string>

#include "engine/object/Ref.h"
#include "world/entity/controller/BaseController.h"

class ChairController : public BaseController {
public:
    engine::Ref<BaseController> _femaleController;
    engine::Ref<BaseController> _maleController;

    void SpawnChair(BaseController* femaleController, BaseController* maleController, int style);
    void InitBcInfo(int style);
    void OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go,
                            const std::string& bindpoint);
    void ChangeLayer(engine::Ref<engine::GameObject> go);
    // Seats both partners on the model's anchors.
    void SetController();
    // Both partners stand up and go back to their managers; the chair goes.
    void OnLeave();
    // A seat anchor is missing or empty: a partner no longer sits on it.
    bool ErrorChair() const;

    int Style = 0;
};
