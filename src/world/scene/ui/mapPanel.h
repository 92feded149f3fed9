#pragma once
// The large map panel: one map as a 552 x 492 picture with its NPCs, links, monsters, bosses
// and the player marked, the walked path and a tap-to-walk on the current map; the world's
// maps ordered by level with a travel button per map that unlocks at the map's level; the
// shown map's drop items in a row of 20 cells; the line choice; the guild buttons; and a
// world view with a short introduction per map. Template mapPanel.json beside this file;
// opened from the small map (Pad_Map's BtnBigMap).
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/scene/ui/MapPanelCommon.h"

class GuiBagItem;
class MapGrid;
class UILabel;
class UIScrollBar;
class UISprite;
class UITexture;
class UIWidget;
class template_choseline;
struct T_base_map;
struct T_base_npc;
struct T_base_scene_monster;
namespace engine {
class LineRenderer;
}

class mapLine : public engine::Behaviour {
public:
    engine::Ref<UILabel> level;
    engine::Ref<UILabel> nameLab;
    engine::Ref<UILabel> camp;
    engine::Ref<UISprite> background;
    int32_t index = 0;
    const T_base_map* MapInfo = nullptr;
    bool buttonEnabled = true;

    // The row: the small map (when there is one) shows the row's map.
    void onClick();
    void onClickTransport();
    static void GoToMapBack(const T_base_map& mapInfo);
    void SetButtonEnable(bool enable_);
};

class mapPanel : public PadBase {
public:
    // The panel the UI holds (null until first opened).
    static mapPanel* Instance();
    // Loads the panel from its template on first use and shows it.
    static void Open();

    engine::Ref<mapLine> linetemplate;
    engine::Ref<engine::GameObject> lineparent;
    engine::Ref<UILabel> _mapName;
    engine::Ref<UILabel> _mapPos;
    engine::Ref<UILabel> line;
    int32_t _selectId = 0;
    uint32_t choseIndex = 0;
    const T_base_map* nowMapData = nullptr;
    std::vector<const T_base_map*> _worldMalList;
    std::vector<engine::Ref<mapLine>> rows;
    bool IsChangeLine = false;
    // The drop cells: template, container, the cells made.
    engine::Ref<GuiBagItem> templateBg;
    engine::Ref<engine::GameObject> itemCont;
    std::vector<engine::Ref<GuiBagItem>> awardItems;
    static constexpr int kDropCells = 20;
    static constexpr float kDropCellWidth = 85;
    static constexpr float kWidth = 552, kHeight = 492;

    // The picture and its markers: the container, the texture template and its copy, the
    // marker templates, the player marker; the walked path in texture units.
    engine::Ref<engine::GameObject> minimapPanel;
    engine::Ref<UITexture> MinimapTexture;
    engine::Ref<engine::GameObject> _miniMap;
    engine::Ref<engine::GameObject> npcIcon, playIcon, linkIcon, monsterIcon, bossIcon;
    engine::Ref<engine::GameObject> mapPlayer;
    engine::Ref<engine::LineRenderer> Line;
    float Scale = 0, _scaleY = 0;
    bool isClickMap = false;
    std::vector<engine::Vector3> PosList;
    float time = 0;
    float TimeLimit = 0.1f;
    // Config NPCs and bosses by map id, each built once.
    std::map<int32_t, std::vector<const T_base_npc*>> _npcDic;
    std::map<int32_t, std::vector<const T_base_scene_monster*>> _bossDic;

    // The line choice.
    engine::Ref<engine::GameObject> nChoseLine;
    engine::Ref<template_choseline> template_chose;
    engine::Ref<engine::GameObject> ChoselineParent;
    std::vector<engine::Ref<template_choseline>> lineRows;
    engine::Ref<UIScrollBar> scrollBar;

    // The world view and its introductions.
    engine::Ref<engine::GameObject> WorldMapPanel, CurMapPanel, WorldMapGo, worldMapIntoGo;
    engine::Ref<UILabel> worldMapIntro;
    // The world view's map entries, one per shown map under its scene name; a tap shows the
    // map's introduction.
    engine::Ref<engine::GameObject> worldEntryTemplate, worldEntryParent;
    std::vector<engine::Ref<engine::GameObject>> worldEntries;
    std::string curShowMapName;
    std::unordered_map<std::string, const T_base_map*> mapInfoByName;

    // Coordinates: texture units from world (x, z) and from server units, the player marker
    // (truncated), and the server-unit target of a tap at texture point (x, y).
    engine::Vector3 WorldToTexture(float x, float z) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__mapPanel__WorldToTexture_Single_Single_Object__Delegate", this, x, z);
        return mappanel::WorldToTexture(Scale, _scaleY, x, z);
    }
    engine::Vector3 PlayerMarker(float x, float z) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__mapPanel__PlayerMarker_Single_Single_Object__Delegate", this, x, z);
        return mappanel::PlayerMarker(Scale, _scaleY, x, z);
    }
    engine::Vector3 ServerToTexture(float X, float Y) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__mapPanel__ServerToTexture_Single_Single_Object__Delegate", this, X, Y);
        return mappanel::ServerToTexture(Scale, _scaleY, X, Y);
    }
    engine::Vector2 TapToServer(float x, float y) const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__mapPanel__TapToServer_Single_Single_Object__Delegate", this, x, y);
        return mappanel::TapToServer(Scale, _scaleY, x, y);
    }

    void creatckbag();
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(const engine::Ref<engine::GameObject>& container, int column,
                                                           float width);
    // The shown map's DROP_INFO items into the cells, the rest emptied.
    void _initMapItem();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowPad(bool isShow) override;
    void OnChangeMap(int mapid);
    void SetCurrentMap(int mapid);
    void SetLine(uint32_t line_num);
    void CheckMapLevel();
    void UpdatePlayerPos();
    void ShowLine(const std::vector<MapGrid>* pos, int currentIndex);
    void reDrawLine();
    void removeLine();
    // A tap on the picture (the hit point of the last touch), and the same at a texture point.
    // A tap on the map picture go.
    void OnClickMap(engine::Ref<engine::GameObject> go);
    void OnClickMapAt(engine::Vector2 local);
    void LoadNpcData();
    void LoadBossData();
    void _intNpcPos();
    void InitNpcPos();
    void InitBossPos();
    void OnClickChoseLine();
    void LoadMapLineNum();
    void OnClickReqLine();
    void OnClickCloseLine();
    void OnClickLeft();
    void OnCLickRight();
    void OnClickAutoGame();
    void OnClickClose();
    void OnClickBackGuild();
    void OnClickLeaveGuild();
    static std::string getColorForCamp(int id);
    void InitMapInfo();
    void LoadWorldMap(const std::string& worldmapname);
    void ShowWorldMap();
    void ShowOtherPanel(bool isShow);
    void CloseWorldMap();
    void ShowCurMap();
    void CloseCurMap();
    void ShowMapIntro(const std::string& worldmapgoName);
    void CloseMapIntro();
    void OnClickExploreWorldMap();

private:
    void WritePlayerPos();
};
