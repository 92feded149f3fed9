#pragma once
// One word tile of the word collection panel: the word's picture and name, its red mark, and a
// tap that shows the word on the panel's word page with the selection frame on this tile.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_CollectWordData.h"

class Pad_CollectWord;
class UILabel;
class UISprite;

class TempCollectWord : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const Pad_CollectWordData::Word& data);
    void OnClickThis();

    // Set by the template.
    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> Name;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<Pad_CollectWord> Parent;

    Pad_CollectWordData::Word Config;
};
