#pragma once
// The world map: one entry per region map; an entry opens that map's view with its NPC and
// boss lists. Template "Pad_WorldMap" beside this file; opened by UI message 39020.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class Pad_WorldMap;
class mapNpcMonsterInfo;
struct T_base_map;
struct T_base_worldmap;

class tempWorldMap : public engine::Behaviour {
public:
    // The entry's icon: its place on the world picture and its sprite come from the record.
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Level;
    engine::Ref<Pad_WorldMap> Parent;
    const T_base_worldmap* Config = nullptr;

    void SetInfo(const T_base_worldmap& data);
    static engine::Vector3 GetPosition(const std::string& str);
    void OnClickButton();
};

class Pad_WorldMap : public PadBase {
public:
    static Pad_WorldMap* Instance();

    // The world picture, fitted to the screen.
    engine::Ref<UITexture> Tex;
    engine::Ref<UILabel> MapName;
    engine::Ref<tempWorldMap> TempWorldMap;
    engine::Ref<engine::GameObject> ParentGo;
    std::vector<engine::Ref<tempWorldMap>> WorldList;
    engine::Ref<engine::GameObject> MiniMap;
    engine::Ref<UITexture> MiniMapTex;
    engine::Ref<UILabel> MiniMapName;
    const T_base_map* _curminimap = nullptr;
    engine::Ref<mapNpcMonsterInfo> npcTemplate;
    engine::Ref<engine::GameObject> npcTransformGrid;
    std::vector<engine::Ref<mapNpcMonsterInfo>> mapNpcInfoList;
    engine::Ref<mapNpcMonsterInfo> monsterTemplate;
    engine::Ref<engine::GameObject> monsterGrid;
    std::vector<engine::Ref<mapNpcMonsterInfo>> mapMonsterList;
    engine::Ref<UIScrollView> NpcScroll;
    engine::Ref<UIScrollView> MonsterScroll;
    // The map whose lists the view shows (the main screen's mapId).
    int32_t mapId = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void UpdateWorldMap();
    void ShowMiniMap(int mapid);
    void CloseMiniMap();
    void OnClickShowInfo();
    // The NPC and monster pages of the opened map (toggles of group 101).
    void ChangeToggle();
    // Both lists back to their start.
    void ResetScrolls();
    // A tap on the opened map (the hit point of the last touch): another map is reached by a
    // transfer, the walk to the tapped spot follows with auto-play.
    // A tap on the map picture go.
    void OnClickMap(engine::Ref<engine::GameObject> go);
    void OnClickMapAt(engine::Vector2 local);
    // Makes 100 hidden rows of each list ahead of use.
    void InitMapNpcBossInfo();
    static engine::Vector3 GetPosition(const std::string& str) {
        CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_WorldMap__GetPosition_String_Object__Delegate", nullptr, str);
        return tempWorldMap::GetPosition(str);
    }
};
