#pragma once
// Screen-dump lines of the UI: panels that are shown, widgets that are drawn (enabled, final
// alpha above zero, inside their panel's clip region) and the values of toggles, bars, inputs
// and popup lists. Installed at start-up; Install() again after the dump hooks were reset.
class UIDump {
public:
    static void Install();
};
