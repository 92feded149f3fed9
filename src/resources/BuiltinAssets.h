#pragma once
// The assets built into the package beside its scenes (its Resources folder), which the first
// scenes name before any bundle is known: their text assets ({"asset": "text", "path": NAME}
// reads Resources/NAME.txt), their atlases ({"asset": "atlas", "path": NAME} reads the bundle
// atlas/NAME) and the bitmap fonts of their labels ({"asset": "font", "path": NAME} reads the
// bundle font/NAME). Other kinds go to the resolver installed before.

#include <memory>
#include <string_view>

class UIAtlas;

// Installs the resolver; start-up calls it before the first scene loads. A second call keeps
// the first.
void InstallBuiltinAssets();

// The atlas of the bundle atlas/NAME (NAME in any case), the one object every template naming
// {"asset": "atlas", "path": NAME} shares; null with one logged error when the bundle is missing.
std::shared_ptr<UIAtlas> BundleAtlas(std::string_view name);
