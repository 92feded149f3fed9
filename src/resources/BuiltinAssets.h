#pragma once
// The assets built into the package beside its scenes (its Resources folder), which the first
// scenes name before any bundle is known: their text assets ({"asset": "text", "path": NAME}
// reads Resources/NAME.txt), their atlases ({"asset": "atlas", "path": NAME} reads the bundle
// atlas/NAME) and the bitmap fonts of their labels ({"asset": "font", "path": NAME} reads the
// bundle font/NAME). Other kinds go to the resolver installed before.

// Installs the resolver; start-up calls it before the first scene loads. A second call keeps
// the first.
void InstallBuiltinAssets();
