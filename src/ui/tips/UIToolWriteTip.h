#pragma once
// The text writing box: a title, a source line, a text input with an emoticon panel and a save
// button that hands the written text to the caller.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIInput;
class UILabel;
namespace engine {
class GameObject;
}

class UIToolWriteTip : public engine::Behaviour {
public:
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> TitleBtn;
    engine::Ref<UILabel> SrcName;
    engine::Ref<UIInput> input;
    engine::Ref<engine::GameObject> emojis;
    std::vector<std::function<void(const std::string&)>> ActionOnSave;
    bool hasListened = false;

    void Show(const std::string& title, const std::string& titleBtn, std::function<void(const std::string&)> act,
              const std::string& srcname);
    void OnEnable() override;
    void AddEmoji(engine::Ref<engine::GameObject> go);
    void OnToggleEmoji();
    void OnClick();
    void close();
};
