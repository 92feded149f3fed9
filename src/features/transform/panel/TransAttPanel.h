/*
 * Declares a popup that callers open through UpdateSingleProperty alone, since it runs Init and
 * Open itself.
 */
#pragma once
// The attribute popup of the transformation panel: the selected transformation's attributes
// and their sum over every owned transformation.
#include <cstdint>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Transform;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class TransAttPanel : public engine::Behaviour {
public:
    using AttSum = common::OrderedMap<int32_t, int32_t>;

    // The caller works out allAtt; the popup just prints it, while the single transformation's
    // values are looked up by id.
    void UpdateSingleProperty(int32_t id, const AttSum& allAtt);
    void Init();
    void Open();
    void OnClickClose();

    // Told to show or hide the dark layer on open and close.
    engine::Ref<Pad_Transform> Father;
    engine::Ref<engine::GameObject> BgObj;
    engine::Ref<UILabel> Ttitle;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UILabel> CurAttTitle;
    engine::Ref<UILabel> AllAttTitle;
    engine::Ref<UILabel> CurAttName;
    engine::Ref<UILabel> CurAttValue;
    engine::Ref<UILabel> AllAttName;
    engine::Ref<UILabel> AllAttValue;
    engine::Ref<UILabel> HelpTip;
    // True until Init has written the captions.
    bool _fristSet = true;
};
