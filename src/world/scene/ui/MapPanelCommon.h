#pragma once
// What the three map panels share: rows and texts, tips and sounds, the auto-play calls, the
// picture's coordinates, its markers and the walked path, the line list. For the panels' own
// files (their headers take the coordinates from here).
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
class UITexture;
class template_choseline;
struct T_base_map;
namespace engine {
class GameObject;
class LineRenderer;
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
// The main screen's mini map's marker templates, which the map panels' markers are made from.
struct MiniMapIcons {
    engine::Ref<engine::GameObject> PlayIcon, NpcIcon, LinkIcon, MonsterIcon, bossIcon;
};
// The main screen's mini map's icons; nulls without it.
MiniMapIcons MainMiniMapIcons();
// The mini map's template, or the panel's own stand-in where a panel is shown without the main
// screen (a tool's or a test's stage).
const engine::Ref<engine::GameObject>& IconOr(const engine::Ref<engine::GameObject>& miniMaps,
                                              const engine::Ref<engine::GameObject>& own);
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

// A map picture's coordinates; sx, sy are its texture units per world unit along x and z (0 for
// a map without a size), server units are world units times 25.
inline float TextureScale(float textureSize, int32_t worldSize) {
    return worldSize > 0 ? textureSize / float(worldSize) : 0.0f;
}
inline engine::Vector3 WorldToTexture(float sx, float sy, float x, float z) { return {x * sx, z * sy, 0}; }
// The player marker's place: each product truncated toward zero.
inline engine::Vector3 PlayerMarker(float sx, float sy, float x, float z) {
    return {float(int32_t(x * sx)), float(int32_t(z * sy)), 0};
}
inline engine::Vector3 ServerToTexture(float sx, float sy, float X, float Y) {
    return {X / 25.0f * sx, Y / 25.0f * sy, 0};
}
// The server-unit target of a tap at texture point (x, y).
inline engine::Vector2 TapToServer(float sx, float sy, float x, float y) {
    return {sx != 0 ? x * 25.0f / sx : 0.0f, sy != 0 ? y * 25.0f / sy : 0.0f};
}
// The tap's hit point of the last touch, in the local coordinates of the tapped picture.
engine::Vector2 TapPoint(const engine::Ref<engine::GameObject>& picture);

// The walked path: while the tapped walk is on and a path is given, the points still to walk go
// into `points` and onto the line; drawn again; cleared (no points, none on the line).
void ShowPath(std::vector<engine::Vector3>& points, const engine::Ref<engine::LineRenderer>& line,
              const std::vector<MapGrid>* path, int currentIndex, bool tapped,
              const std::function<engine::Vector3(float, float)>& serverToTexture,
              const std::function<engine::Vector3(float, float)>& worldToTexture);
void DrawPath(const engine::Ref<engine::LineRenderer>& line, const std::vector<engine::Vector3>& points);
void ClearPath(const engine::Ref<engine::LineRenderer>& line, std::vector<engine::Vector3>& points);
// The player marker to the player's place (markerAt: world x, z to texture units); while the
// tapped walk runs on a shown panel, its path again (showLine) at most once every `limit`
// seconds of real time, `time` the last. False without a marker or a player.
bool FollowPlayer(const engine::Ref<engine::GameObject>& marker, bool tapped, bool shown, float& time, float limit,
                  const std::function<void(const std::vector<MapGrid>*, int)>& showLine,
                  const std::function<engine::Vector3(float, float)>& markerAt);

// The shown map goes: the player marker is dropped, the picture's markers and its copy are
// destroyed and the shown map's picture released. Gives the next map's row (null without one).
const T_base_map* LeaveMap(engine::Ref<engine::GameObject>& playerMarker, const engine::Ref<engine::GameObject>& container,
                           engine::Ref<engine::GameObject>& copy, const T_base_map* shown, int32_t next);
// A copy of the picture template under the container, named after the map's picture, at `at`
// (scale one, no rotation) and shown.
engine::Ref<engine::GameObject> PictureCopy(const engine::Ref<UITexture>& templ,
                                            const engine::Ref<engine::GameObject>& container, const T_base_map& row,
                                            engine::Vector3 at);

// Rows 0 to count - 1 of a line list (made from the template under the parent as needed,
// named line_i, scale one) stand for lines 1 to count, each tap reaching its own row; the
// others hide and the list is laid out again.
void FillLineRows(std::vector<engine::Ref<template_choseline>>& rows, const engine::Ref<template_choseline>& templ,
                  const engine::Ref<engine::GameObject>& parent, int count);

}  // namespace mappanel
