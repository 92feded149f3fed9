#pragma once
// A small text tip with a title, a text and an optional button that names one of the three
// chains ("强化连锁", "镶嵌连锁", "赋属连锁"); nothing in the client shows it, scripts may.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class UIToolTextTip : public engine::Behaviour {
public:
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> texts;
    engine::Ref<UIButton> Btn;
    engine::Ref<UILabel> BtnName;
    engine::Ref<engine::GameObject> TipObj;
    // The button captions of the three chains, in their order.
    std::vector<std::string> BtnStrs;

    void Awake() override;
    void show(const std::string& name, const std::string& info, bool isshow, bool isbaglink);
    void OnClickStrong();
    void OnClickInlay();
    void OnClickAttribute();

private:
    enum class BtnAction { None, Strong, Inlay, Attribute };
    void OnBtnClick();
    BtnAction action_ = BtnAction::None;
};
