#pragma once
// One mode's item on the PvP panel's multi-player page (the item object is named after its mode,
// "1" to "3"): the mode's name, the player's play count, its open days and hours or the days until
// it opens, the level line, for the transformation mode the mode's buffs, and either the matching
// button or the running wait.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UIGrid;
class UILabel;
class template_main_buff;
struct T_base_daily_activity;
namespace common {
class DateTime;
}
namespace engine {
class GameObject;
}

class PvpMultipItem : public engine::Behaviour {
public:
    static constexpr int kRyjjActivity = 27;

    engine::Ref<UILabel> titlename, count;
    engine::Ref<engine::GameObject> LevelObj;
    engine::Ref<UILabel> openlv, opentime;
    engine::Ref<UIButton> Button;
    engine::Ref<UILabel> ButtonName;
    engine::Ref<engine::GameObject> CountDownObj;
    engine::Ref<UILabel> CountDown;
    engine::Ref<UIGrid> buffGrid;
    engine::Ref<UILabel> buffLab;
    std::vector<engine::Ref<template_main_buff>> buffsObj;
    const T_base_daily_activity* _conf = nullptr;
    int START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    bool _startWait = false;
    // The mode is open now; decided at each fill.
    bool _isActiveTime = false;

    void SetData(const T_base_daily_activity* conf);
    void initData();
    // The same fill at a given server time (the page passes the server's now).
    void initData(const common::DateTime& now);
    void SetRyjjBuff();
    // Matching started (the wait shows in place of the button) or ended; nothing while closed.
    void SetButtonState(bool wait);
    void Update() override;
};
