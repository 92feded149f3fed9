#pragma once
// The hooks the UI layer provides to the layers below and beside it: widget styles and head
// frames, preloaded atlases, the resource panel's show, backgrounds fitted to the root, the
// confirm dialog, text links from the platform, the number keypad and the tips layer itself.
void InstallUiLinks();
// Part of InstallUiLinks: what the panels read of the settings controller and the system manager
// (graphic level, effects on models, the screen notch, panels from the package or bundles).
void InstallPanelFacts();
