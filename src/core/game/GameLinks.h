#pragma once
// The hooks the game manager provides: the loading screen and its dialogs, the preload
// watchdog, the step changes and scene loads asked for by the asset layer, the application's
// quit and pause, the user-request watch, the settings controller's targets in the client, and
// the loading tips.
void InstallGameLinks();
