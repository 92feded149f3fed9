#pragma once
// The bag link tip (strengthen, inlay, soul): level and attribute labels and three link
// buttons that only close the tips; its close button is the tips layer's tap outside a tip.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIEventListener;
class UILabel;
namespace engine {
class GameObject;
}

class UIToolLinkBag : public engine::Behaviour {
public:
    void Start() override;
    void OnclickStrengthenTip(engine::Ref<engine::GameObject> go);
    void OnclickInlayTip(engine::Ref<engine::GameObject> go);
    void OnclickSoulTip(engine::Ref<engine::GameObject> go);
    void OnClickClose();

    engine::Ref<UILabel> Title, curlevel, nextlevel, curatt, nextatt, CurLvL, NotOpen, BtnLabel;
    engine::Ref<engine::GameObject> Btn;
    engine::Ref<UIEventListener> listener;
};
