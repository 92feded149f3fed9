#pragma once
// One slot of the mount panel's list: icon, name, wash and star levels, owned or locked, the
// ridden marker and the red dot of one mount; a tap selects its mount in the panel. The panel
// names each slot object by its list position, which the slot reads back on a tap.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class MountInfo;
class Pad_Mount;
class UIButton;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class MountBoxInfo : public engine::Behaviour {
public:
    void Init();
    void SetBoxInfo(const std::shared_ptr<MountInfo>& info);
    void SetGrey(bool show);
    void ShowSelect(bool show);
    void OnClickSelect();

    // Set by the slot template.
    engine::Ref<Pad_Mount> Father;
    engine::Ref<UISprite> MountSp;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> SelectSp;
    engine::Ref<UILabel> MountName;
    engine::Ref<UILabel> MountLevel;
    engine::Ref<engine::GameObject> MountStar;
    engine::Ref<UILabel> MountStarLevel;
    engine::Ref<engine::GameObject> MountLock;
    engine::Ref<UIButton> SelfBtn;
    engine::Ref<engine::GameObject> EqpTexture;
    engine::Ref<UILabel> EqpLabel;
    engine::Ref<engine::GameObject> Red;

private:
    bool _first = true;
};
