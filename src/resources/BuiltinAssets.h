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

// The atlas NAME (in any case), the one object every template naming {"asset": "atlas", "path":
// NAME} and the preload's slot of that name share, read once: from the bundle atlas/NAME, else
// from the UI bundle texture/NAME.prefab that dynamic loads read. Null with one logged error
// when neither bundle is there.
std::shared_ptr<UIAtlas> BundleAtlas(std::string_view name);
// The same, null without a word when the package ships neither bundle.
std::shared_ptr<UIAtlas> ShippedBundleAtlas(std::string_view name);

// The atlas of NAME a dynamic load fills later: the one object BundleAtlas gives for NAME, an
// empty placeholder of that name (registered as it) while none is read yet. Null for a name
// that is no plain bundle name (its error logged).
std::shared_ptr<UIAtlas> SharedAtlasSlot(std::string_view name);
