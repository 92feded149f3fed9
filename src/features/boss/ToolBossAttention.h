#pragma once
// The boss attention notice: when a followed wild boss has a minute or less until it revives,
// its head, name and a seconds countdown show with a go-to button that opens the boss panel at
// that boss. Entering a map closes it. The tips layer holds it.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class UILabel;
class UISprite;
struct T_base_scene_monster;

class ToolBossAttention : public engine::Behaviour {
public:
    engine::Ref<UILabel> time;
    // The visible notice.
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> FunBtnLab;
    engine::Ref<UISprite> Icon;
    engine::Ref<engine::GameObject> FunBtn;
    engine::Ref<engine::GameObject> CloseBtn;
    // Seconds left shown; the notice shows while it is 1 or more.
    int _leftTime = 0;
    const T_base_scene_monster* _mon = nullptr;
    // The boss shown, 0 when none.
    int _curAttendBoss = 0;
    // Bosses announced in their current revive window.
    std::vector<int> _haveAttendBoss;
    float _time = 0, _timetwo = 0;
    int _refreshcheck = 5, _refreshtime = 1, _totalTime = 60;

    void Awake() override;
    void Update() override;
    void CheckAttention();
    void UpdateBossInfo();
    void RemoveHaveAttendBoss(int id);
    // Opens the boss panel's wild page at the boss; the notice stays.
    void OnCLickFunBtn();
    // The notice hides on the next frame.
    void OnCLickCloseBtn();
};
