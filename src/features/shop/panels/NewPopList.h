#pragma once
// The market's drop-down filter list: entries set by the page, a tap on the widget opens them,
// a tap on an entry takes it as the value and runs the page's change action.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class NewPopList : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    const std::string& value() const {
        CORV_HOTFIX_HOOK(const std::string&, "__NewPopList__value_String__Delegate", this);
        return _value;
    }
    // A different text makes this list the current one, stores it and runs OnChange.
    void value(const std::string& v);
    void Clear();
    void AddItem(const std::string& text);
    void InitData();
    void Show();
    void OnClickChangeValue(engine::Ref<engine::GameObject> go);
    // The height the open list's background takes for `shown` entries.
    int BgHeight(size_t shown) const;

    // The list whose value is changing right now; none after a tap on an entry.
    static inline NewPopList* current = nullptr;

    std::vector<std::string> _list;
    std::string _value;
    std::function<void()> OnChange;
    engine::Ref<engine::GameObject> Mask, Droplist;
    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> tempLab;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<UILabel>> _tempList;
};
