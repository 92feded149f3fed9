#pragma once
// The lookups the lower layers (common, ui) wait for, installed once at start-up by the
// client: item facts from the item table, the main player's role facts, the bag requests.
#include <string_view>
#include <vector>

class StartupServices {
public:
    static void Install();
    // The panel framework's menu gate and tab conditions (part of Install).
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

private:
    // The network layer's hooks: error texts, the upkeep replies, the login-failure tip.
    static void InstallNetwork();
    // The shared UI helpers: label styles, reward cells, the role reads of the cost checks.
    static void InstallUiHelpers();
    // The asset layer's hooks: steps, loading dialog, role button, resource panel, database.
    static void InstallResources();
    // The tips layer: its reads of the role and the map change, the number keypad, the layer itself.
    static void InstallTips();
    // The settings controller's targets, the reads of its level, bloom and particle limits.
    static void InstallPlatform();
    // What the layers below read of the loading screen.
    static void InstallLoadingReads();
};
