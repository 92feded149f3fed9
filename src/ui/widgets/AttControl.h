/*
 * Declares a row component whose references and layout values are public fields, filled from
 * outside and read by its setters; SetInfo updates the whole row, the smaller setters one part
 * each.
 */
#pragma once
// One attribute row: icon, name, current value and the next-level addition.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class AttControl : public engine::Behaviour {
public:
    void SetPos(engine::Vector3 hasNext, engine::Vector3 noNext);
    void SetTextColor(std::string attName, std::string nextAddadd);
    void SetInfo(int key, int val, int nextaddatt, bool showIocn);
    void SetIcon(bool show, int type);
    void SetAttName(int type);
    void SetNext(int next);

    engine::Ref<UISprite> AttIcon;
    engine::Ref<UILabel> AttName;
    engine::Ref<UILabel> AttValue;
    engine::Ref<engine::GameObject> NextAdd;
    engine::Ref<UILabel> NextAddAtt;
    // Text prefix for both the name and the current value.
    std::string _attNameColor;
    std::string _nextAddaddColor;
    engine::Vector3 _hasNext;
    engine::Vector3 _noNext;
};
