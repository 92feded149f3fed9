/*
 * Holds the logic the map panels share without keeping any state of its own: rows, path points,
 * the redraw timer and the picture copy belong to the caller and come in by reference. Calls into
 * the game go through hooks that are tested first, so an unset one does nothing. During a tapped
 * walk FollowPlayer fetches the path and hands it to the caller's showLine, which can pass it on
 * to ShowPath; that converts it with PathPoints and draws it with DrawPath.
 */
#include "world/scene/ui/MapPanelCommon.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "resources/DynamicUIManager.h"
#include "config/TextPieces.h"
#include "uikit/UIButton.h"
#include "uikit/UIToggle.h"
#include "uikit/UICamera.h"
#include "uikit/UITexture.h"
#include "world/scene/ui/MapPanelRows.h"
#include "engine/Clock.h"
#include "features/instance/CopyMapData.h"
#include "features/role/PlayerFunData.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/MapGrid.h"
#include "world/scene/ui/Pad_Map.h"

namespace mappanel {

const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

// The language lookup can answer with a marker text instead of an empty string, so both count as
// missing and give the fallback.
std::string Text(std::string_view group, std::string_view key, std::string fallback) {
    std::string t = common::GameTexts::Language(group, key);
    if (t.empty() || t.find("no group,key :") != std::string::npos) return fallback;
    return t;
}

// Replaces the first {0} only: "当前{0}线" with "3" gives "当前3线". A text without the mark comes back
// unchanged.
std::string Format0(std::string f, const std::string& v) {
    if (size_t at = f.find("{0}"); at != std::string::npos) f.replace(at, 3, v);
    return f;
}

std::string MapTitle(const T_base_map& row) { return Text("MapName", std::to_string(row.MAP_ID), row.NAME); }

void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void RunLink(const std::string& link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void StopAutoPlay() {
    if (MapManager::StopAutoPlay) MapManager::StopAutoPlay();
}

bool AutoPlayRunning() { return MapManager::AutoPlayRunning && MapManager::AutoPlayRunning(); }

void ShowHiddenMount() {
    if (MapWorldLinks::ShowHiddenMount) MapWorldLinks::ShowHiddenMount();
}

// Player or instance data that is not there counts as not being inside.
bool InTowerOrInstance() {
    const PlayerFunData* fun = GameDataManager::playerFunData.get();
    const CopyMapData* copy = CopyMapData::Get();
    return (fun && fun->InTower) || (copy && copy->CurrentInstanceID > 0);
}

MiniMapIcons MainMiniMapIcons() {
    return Pad_Map::MiniMapIconTemplates ? Pad_Map::MiniMapIconTemplates() : MiniMapIcons{};
}

const engine::Ref<engine::GameObject>& IconOr(const engine::Ref<engine::GameObject>& miniMaps,
                                              const engine::Ref<engine::GameObject>& own) {
    return miniMaps ? miniMaps : own;
}

engine::Ref<engine::GameObject> Marker(const engine::Ref<engine::GameObject>& templ,
                                       const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                       engine::Vector3 at, engine::Vector3 scale) {
    // A missing template or container gives an empty reference, so callers need not test their
    // icons first.
    if (!templ || !parent) return {};
    auto go = engine::Instantiate(templ, parent->transform());
    go->SetName(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    // Switched on last, when name, place and scale are set, so a template kept inactive still
    // gives a visible marker.
    go->SetActive(true);
    return go;
}

void DestroyChildren(const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return;
    for (engine::Transform* child : engine::ChildList(parent->transform()->children()))
        engine::DestroyImmediate(engine::Ref<engine::Object>(child->gameObject()));
}

void LayOut(const engine::Ref<engine::GameObject>& list) {
    if (!list) return;
    if (auto grid = list->GetComponent<UIGrid>()) grid->Reposition();
}

std::vector<engine::Vector3> PathPoints(const std::vector<MapGrid>& path, int currentIndex,
                                        const std::function<engine::Vector3(float, float)>& serverToTexture,
                                        const std::function<engine::Vector3(float, float)>& worldToTexture) {
    std::vector<engine::Vector3> out;
    // Counts the nodes left plus the player: 5 nodes at index 3 give 3 points, nodes 4 and 3 and
    // the player. An index equal to the size leaves the player alone; a larger or negative one
    // gives no points and never reaches the array.
    const int n = int(path.size()) - currentIndex + 1;
    if (n < 1 || currentIndex < 0) return out;
    for (int i = int(path.size()) - 1; i >= currentIndex; --i)
        out.push_back(serverToTexture(float(path[size_t(i)].X), float(path[size_t(i)].Y)));
    if (const std::optional<engine::Vector3> w = MapWorldLinks::PlayerPosition()) out.push_back(worldToTexture(w->x, w->z));
    return out;
}

engine::Vector2 TapPoint(const engine::Ref<engine::GameObject>& picture) {
    // Reads the shared last hit, so it belongs inside the tap's own callback, before another touch
    // replaces the hit. The picture must not be null.
    const engine::Vector3 local = picture->transform()->InverseTransformPoint(UICamera::lastHit.point);
    return {local.x, local.y};
}

void ShowPath(std::vector<engine::Vector3>& points, const engine::Ref<engine::LineRenderer>& line,
              const std::vector<MapGrid>* path, int currentIndex, bool tapped,
              const std::function<engine::Vector3(float, float)>& serverToTexture,
              const std::function<engine::Vector3(float, float)>& worldToTexture) {
    // Outside a tapped walk the stored points and the line stay as they are, so paths of other
    // walks are not drawn.
    if (!path || !tapped) return;
    points = PathPoints(*path, currentIndex, serverToTexture, worldToTexture);
    if (!points.empty()) DrawPath(line, points);
}

void DrawPath(const engine::Ref<engine::LineRenderer>& line, const std::vector<engine::Vector3>& points) {
    if (line) line->SetPositions(points);
}

// Empties the stored points together with the line; otherwise a later DrawPath would bring the old
// path back.
void ClearPath(const engine::Ref<engine::LineRenderer>& line, std::vector<engine::Vector3>& points) {
    points.clear();
    if (line) line->SetPositionCount(0);
}

bool FollowPlayer(const engine::Ref<engine::GameObject>& marker, bool tapped, bool shown, float& time, float limit,
                  const std::function<void(const std::vector<MapGrid>*, int)>& showLine,
                  const std::function<engine::Vector3(float, float)>& markerAt) {
    if (!marker) return false;
    const std::optional<engine::Vector3> at = MapWorldLinks::PlayerPosition();
    if (!at) return false;
    const float now = engine::Time().realtimeSinceStartup();
    // With a limit of 1, a redraw at second 10 allows the next one only after second 11. The
    // marker below still moves on each call.
    if (tapped && shown && now - time > limit && AutoPlayRunning()) {
        const std::vector<MapGrid>* path = nullptr;
        int index = 0;
        if (MapWorldLinks::MainPlayerWalk && MapWorldLinks::MainPlayerWalk(path, index)) showLine(path, index);
        // The timer restarts even when no walk was found, so the lookup too is held to the limit.
        time = now;
    }
    marker->transform()->SetLocalPosition(markerAt(at->x, at->z));
    return true;
}

const T_base_map* LeaveMap(engine::Ref<engine::GameObject>& playerMarker, const engine::Ref<engine::GameObject>& container,
                           engine::Ref<engine::GameObject>& copy, const T_base_map* shown, int32_t next) {
    // The small map's player marker is a child of the container, so its reference is dropped
    // before the children are destroyed.
    playerMarker = {};
    DestroyChildren(container);
    if (copy) engine::DestroyImmediate(engine::Ref<engine::Object>(copy));
    copy = {};
    // The shown map's picture goes before another is taken.
    if (shown) DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(shown->MININAME), eUnLoadSource::PanelClose);
    return MapRow(next);
}

engine::Ref<engine::GameObject> PictureCopy(const engine::Ref<UITexture>& templ,
                                            const engine::Ref<engine::GameObject>& container, const T_base_map& row,
                                            engine::Vector3 at) {
    // Both the template and its container are needed; without either the caller gets an empty
    // reference and must test it.
    if (!templ || !container) return {};
    auto go = engine::Instantiate(templ->gameObject(), container->transform());
    go->SetName("map_" + config::ToLowerAscii(row.MININAME));
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalEulerAngles({0, 0, 0});
    go->transform()->SetLocalPosition(at);
    go->SetActive(true);
    return go;
}

void FillLineRows(std::vector<engine::Ref<template_choseline>>& rows, const engine::Ref<template_choseline>& templ,
                  const engine::Ref<engine::GameObject>& parent, int count) {
    for (int i = 0; i < count; ++i) {
        // Rows are kept between calls and made only when the list is too short. With 3 rows and a
        // count of 5, two more are made, line_3 and line_4.
        if (rows.size() <= size_t(i)) {
            if (!templ || !parent) break;
            auto go = engine::Instantiate(templ->gameObject(), parent->transform());
            go->SetName("line_" + std::to_string(rows.size()));
            go->transform()->SetLocalScale({1, 1, 1});
            rows.push_back(go->GetComponent<template_choseline>());
        }
        const auto& r = rows[size_t(i)];
        // A copy whose object lacks the row component is stored as null, so its place in the list
        // is kept and skipped.
        if (!r) continue;
        r->index = i;
        r->gameObject()->SetActive(true);
        // A toggle takes precedence over a button, so a row with both answers a tap once. Set
        // replaces the earlier binding, which keeps repeated fills from adding more calls.
        if (auto t = r->gameObject()->GetComponent<UIToggle>())
            EventDelegate::Set(t->onChange, EventDelegate(r, "OnClickLine"));
        else if (auto b = r->gameObject()->GetComponent<UIButton>())
            EventDelegate::Set(b->onClick, EventDelegate(r, "OnClickLine"));
        // Comes after the index is set, because the caption is built from it.
        r->UpdateState();
    }
    // The lower bound of 0 matters: a count of -1 turned straight into size_t would be huge and
    // hide nothing. With 5 rows and a count of 3, rows 3 and 4 hide.
    for (size_t i = size_t(std::max(0, count)); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
    LayOut(parent);
}

}  // namespace mappanel
