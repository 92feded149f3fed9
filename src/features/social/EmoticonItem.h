#pragma once
// One button of the emoticon picker: the animated emoticon, its grey cover when it may not be
// used, and its cooldown cover and count.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_biaoqing;
class Pad_Emoticon;
class UIAtlas;
class UILabel;
class UISprite;

class EmoticonItem : public engine::Behaviour {
public:
    static constexpr float kLongSide = 90.f;

    engine::Ref<UISprite> uiIcon;
    engine::Ref<engine::GameObject> sprintGrey, timeMesh;
    engine::Ref<UILabel> times;
    int waitTimel = 0;
    int speed = 0;
    std::string currentAtlasName;
    bool isJiHuo = false;
    const T_base_biaoqing* Config = nullptr;
    int id = 0;
    std::string names;
    int sourceInfo = 0;
    engine::Ref<Pad_Emoticon> parentEmoticon;
    int cdTime = -1;

    void Awake() override;
    void OnDisable() override;
    void SetConfig(const T_base_biaoqing* row);
    void SetSprite(const std::shared_ptr<UIAtlas>& atlas, bool available);
    void SetInfo(int id_, const std::string& name, int source, int waitTime);
    void SetGrey(bool available);
    void OnClickActiveEmoticon();
    void OnClickNoActiveEmoticon();
    void GetEmoticonItemAtlas(const std::string& atlasName, engine::Ref<UISprite> item, bool jihuo);
    // One step of a running cooldown: the count shown, the cover hidden below 1.
    void ShowCD(int value);
};
