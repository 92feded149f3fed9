#pragma once
// The corner mini map of the main screen: the current map's texture scrolled so the main
// player's point stays at (70, -70) of the view, the map's name and the player's coordinates,
// the fixed markers of the map (links and monster areas of the NPC table) and live icons for
// the main player and bosses (pooled per kind, hidden by zero scale). DragMap is the draggable
// texture of the large map view.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "uikit/UIDragDropItem.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine
class UILabel;
class UIPanel;
class UIWidget;
struct T_base_map;
struct T_base_npc;
class MapGrid;
enum class eObjectType : int32_t;
enum class eMonsterType : int32_t;

class MiniMap : public engine::Behaviour {
public:
    // Map grid units per world unit of the path finder.
    static constexpr float kGridScale = 25.0f;

    MiniMap();
    ~MiniMap() override;
    // The live mini map; without one, the main screen's own (when the main screen exists).
    static MiniMap* instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows map mapid: texture, scales, name, markers and the player's place. An id missing
    // from the map table is logged and the shown map stays.
    void OnChangeMap(int mapid);
    void AddMiniMapIcon(uint32_t id, eObjectType obtype, eMonsterType mt, engine::Vector3 pos);
    void UpdatePos(uint32_t id, eObjectType type, eMonsterType mt, engine::Vector3 pos);
    void RemoveMiniMapIcon(uint32_t id, eObjectType obtype, eMonsterType montype);
    void UpdatePlayerPosition();
    // Draws the path still to walk: its cells from the last one down to currentIndex, then the
    // main player's point. Nothing without a line or with an index outside the path.
    void ShowLine(const std::vector<MapGrid>& path, int currentIndex);
    // The coordinate label's text of a world point (a negative coordinate shows 0).
    static std::string PosText(engine::Vector3 p);
    // The marker clip check (at most once a second of real time).
    void CheckClip(float now);

    // --- fields, in order ---
    engine::Ref<engine::GameObject> minimapPanel;
    engine::Ref<engine::GameObject> _miniMap;
    engine::Ref<engine::GameObject> minimapTexture;
    engine::Ref<engine::GameObject> PlayIcon;
    engine::Ref<engine::GameObject> RemoteIcon;
    engine::Ref<engine::GameObject> NpcIcon;
    engine::Ref<engine::GameObject> LinkIcon;
    engine::Ref<engine::GameObject> MonsterIcon;
    engine::Ref<engine::GameObject> bossIcon;
    engine::Ref<UILabel> mapName;
    engine::Ref<UILabel> mapPos;
    float Scale = 1;
    float _scaleY = 1;
    int _mapId = 0;
    const T_base_map* nowMapData = nullptr;
    std::map<uint32_t, engine::Ref<engine::GameObject>> mIconList;
    std::deque<engine::Ref<engine::GameObject>> monsterIcons, remoteIcons, npcIcons, bossIcons;
    std::vector<engine::Ref<UIWidget>> maplinkIcons;
    engine::Ref<engine::LineRenderer> Line;
    float lastCheckTime = 0;
    engine::Ref<UIPanel> _mapPanel;
    engine::Vector3 pos;
    float lastUpdateTextTime = 0;
    std::vector<engine::Vector3> PosList;
    engine::Vector3 Pos;
    std::map<int, std::vector<const T_base_npc*>> _npcDic;

private:
    void PlaceMap(engine::Vector3 world);
    inline static MiniMap* _instance = nullptr;
};

// The large map's texture: a drag moves Target (the map) inside its borders instead of lifting
// a copy of the texture.
class DragMap : public UIDragDropItem {
public:
    void OnEnable() override;
    // The map itself moves: no copy follows the finger (the base's start would lift one).
    void OnDragStart() override { CORV_HOTFIX_HOOK(void, "__DragMap__OnDragStart_Void__Delegate", this); }
    void OnDrag(engine::Vector2 delta) override;
    void OnDragDropMove(engine::Vector2 delta);

    int Scale = 3;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Target2;
    engine::Vector2 BorderX;
    engine::Vector2 BorderY;
    float DragSpeed = 1;
    engine::Vector3 tempVec;
};
