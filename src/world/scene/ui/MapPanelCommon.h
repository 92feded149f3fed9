#pragma once
// What the three map panels share: rows and texts, tips and sounds, the auto-play calls, the
// markers and the walked path. For the panels' own .cpp files only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class MapGrid;
class UILabel;
struct T_base_map;
namespace engine {
class GameObject;
}

namespace mappanel {

const T_base_map* MapRow(int32_t id);
// A language text, or the fallback while the language table has none.
std::string Text(std::string_view group, std::string_view key, std::string fallback);
std::string Format0(std::string f, const std::string& v);
// The map's name in the language table ("MapName"), else its row's name.
std::string MapTitle(const T_base_map& row);
void PopTip(const std::string& text);
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
void ClickSound();
void RunLink(const std::string& link);
void StopAutoPlay();
bool AutoPlayRunning();
// A hidden mount comes back before the player walks off.
void ShowHiddenMount();
// Towers and instances keep their maps' NPCs and monsters to themselves.
bool InTowerOrInstance();
// A marker copied from its template under the map container.
engine::Ref<engine::GameObject> Marker(const engine::Ref<engine::GameObject>& templ,
                                       const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                       engine::Vector3 at, engine::Vector3 scale);
void DestroyChildren(const engine::Ref<engine::GameObject>& parent);
// The rows of a list are laid out again (a grid on the list's object; nothing without one).
void LayOut(const engine::Ref<engine::GameObject>& list);
// The path still to walk, last node first, down to node currentIndex, then the player (both
// through the panel's conversions); empty when nothing is left.
std::vector<engine::Vector3> PathPoints(const std::vector<MapGrid>& path, int currentIndex,
                                        const std::function<engine::Vector3(float, float)>& serverToTexture,
                                        const std::function<engine::Vector3(float, float)>& worldToTexture);

}  // namespace mappanel
