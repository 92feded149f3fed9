#pragma once
// Screen-dump lines of the UI: panels that are shown, widgets that are drawn (enabled, final
// alpha above zero, inside their panel's clip region, not wholly outside the screen of their
// UI root) and the values of toggles, bars, inputs and popup lists (left out with their
// object's widget when it is off the screen). Widgets the game hides by parking them far
// away (local (0, 10000, 0)) therefore do not show. Installed at start-up; Install() again
// after the dump hooks were reset.
class UIDump {
public:
    static void Install();
};
