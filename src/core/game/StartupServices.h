#pragma once
// Start-up of the hooks: each home installs the hooks it provides; Install calls the installers
// in order, and the list below names the hooks still awaiting an owner.
#include <string_view>
#include <vector>

class StartupServices {
public:
    static void Install();
    // The menu opening rule: the panel framework's menu gate and tab conditions (part of Install).
    static void InstallPanelHooks();
    // The main player, its joystick and camera rig and the drops (the game manager installs it
    // right after Install).
    static void InstallWorld();

    // A service hook that start-up leaves empty because its owner is not built yet (the issue
    // building the owner sets the hook and takes it off the list), or a seam that stays empty on
    // purpose (subsystem 0, owner "none: why").
    struct AwaitingOwner {
        std::string_view hook;  // "header:name", the header under src/
        int subsystem;
        std::string_view owner;
    };
    static const std::vector<AwaitingOwner>& HooksAwaitingOwner();
};
