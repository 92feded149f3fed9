#pragma once
// A small end page whose buttons the script layer fills (its own code only holds the patch slots).
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UILabel;
namespace engine {
class Transform;
}

class GS_battleend : public PageBase {
public:
    engine::Ref<UILabel> time, expValue, goldValue, clanValue;
    engine::Ref<engine::Transform> ItemParent;

    void OnClickExit();
    void OnClickNext();
};

// A page whose start and per-frame steps belong to the script layer.
class GS_Single_CopyMap : public PageBase {
public:
    void Start() override;
    void Update() override;
};
