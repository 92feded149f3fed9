#pragma once
// The small map: the map the player stands in, its NPC and boss lists, and its lines for a
// change of line. Template "Pad_Map" beside this file; opened by UI message 39016.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/scene/ui/MapPanelCommon.h"

class GuiModelBag;
class UILabel;
class UIScrollView;
class UITexture;
class mapNpcMonsterInfo;
namespace engine {
class LineRenderer;
}
namespace CorvEventFrame {
class MsgBase;
}
class template_choseline;
struct T_base_map;
struct T_base_npc;
struct T_base_scene_monster;
class MapGrid;

class Pad_Map : public PadBase {
public:
    static Pad_Map* Instance();

    engine::Ref<UILabel> mapName;
    engine::Ref<UILabel> line;
    float _scale = 0, _scaleY = 0;
    int32_t _currentMapId = 0;
    const T_base_map* nowMapData = nullptr;
    uint32_t selectLine = 0;
    engine::Ref<engine::GameObject> choseLineParent;
    engine::Ref<template_choseline> template_chose;
    engine::Ref<engine::GameObject> nChoseLine;
    engine::Ref<engine::GameObject> selectPanel;
    engine::Ref<mapNpcMonsterInfo> npcTemplate;
    engine::Ref<engine::GameObject> npcAndMonsterGrid;
    // The scroll view of the NPC and monster list.
    engine::Ref<UIScrollView> NpcScroll;
    int32_t Currindex = 1;
    std::vector<engine::Ref<mapNpcMonsterInfo>> mapNpcAndMonsterInfoList;
    std::vector<engine::Ref<template_choseline>> lineRows;

    // The map texture and its markers: the container, the texture template and its copy, the
    // marker templates (the panel's own, set in its template), the player marker.
    engine::Ref<engine::GameObject> minimapPanel;
    engine::Ref<UITexture> minimapTexture;
    engine::Ref<engine::GameObject> _miniMap;
    engine::Ref<engine::GameObject> playIcon, linkIcon, monsterIcon, bossIcon;
    engine::Ref<engine::GameObject> mapPlayer;
    // The walked path (texture units) and the tapped target.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> endSprite;
    engine::Ref<engine::GameObject> distributionArraw;
    engine::Ref<engine::GameObject> linePanel;
    engine::Ref<engine::GameObject> monsterAndNpcPanel, arraw1, arraw2;
    engine::Ref<engine::GameObject> big, small, sonBg;
    engine::Ref<GuiModelBag> modelParent;
    // Fixed captions; the first start fills 0, 1, 2, 4 and 5 (3 keeps the template's text).
    std::vector<engine::Ref<UILabel>> labelAll;
    float time = 0;
    float TimeLimit = 0.1f;
    bool isClickMap = false;
    std::vector<engine::Vector3> PosList;
    engine::Vector2 pos;

    // Auto-play's walk of the main player to a ground point (world x, z); set at start-up.
    static inline std::function<void(float x, float z)> AutoMoveTo;
    // The main screen's mini map's marker templates, which the map panels' markers are made
    // from; nulls without the main screen's mini map. Set at start-up.
    static inline std::function<mappanel::MiniMapIcons()> MiniMapIconTemplates;

    // Small-map coordinates: texture units from world (x, z) and from server units, and the
    // server-unit target of a tap at texture point (x, y).
    engine::Vector3 WorldToTexture(float x, float z) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_Map__WorldToTexture_Single_Single_Object__Delegate", this, x, z);
        return mappanel::WorldToTexture(_scale, _scaleY, x, z);
    }
    engine::Vector3 PlayerMarker(float x, float z) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_Map__PlayerMarker_Single_Single_Object__Delegate", this, x, z);
        return mappanel::PlayerMarker(_scale, _scaleY, x, z);
    }
    engine::Vector3 ServerToTexture(float X, float Y) const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_Map__ServerToTexture_Single_Single_Object__Delegate", this, X, Y);
        return mappanel::ServerToTexture(_scale, _scaleY, X, Y);
    }
    engine::Vector2 TapToServer(float x, float y) const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__Pad_Map__TapToServer_Single_Single_Object__Delegate", this, x, y);
        return mappanel::TapToServer(_scale, _scaleY, x, y);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void ShowPad(bool isShow) override;
    void SetLine(int line_num);
    void OnChangeMap(int mapid);
    void SetCurrentMap(int mapid);
    void ShowLine(const std::vector<MapGrid>* path, int currentIndex);
    void ReDrawLine();
    void RemoveLine();
    void SetEndSprite(engine::Vector3 at);
    void UpdatePlayerPos();
    void InitNpcPos();
    void InitBossPos();
    void InifSelfPos();
    // A tap on the map texture (the hit point of the last touch).
    // A tap on the map picture go.
    void OnClickMap(engine::Ref<engine::GameObject> go);
    void OnClickMapAt(engine::Vector2 local);
    void BigAndSmall();
    void HideDistributionArraw(bool isHide);
    void ChangeToggle();
    void SetGoToTargetInfo(const T_base_scene_monster* data, const T_base_npc* npc);
    void GoToMonsterTargetClick();
    void OnClickShowInfo(bool isMonster);
    // The list area's arrow button: opens or closes the list area, and the arrows follow.
    void OnClickShowInfoBtn();
    void OnClickChoseLine();
    void LoadMapLineNum();
    void OnClickReqLine();
    void OnClickCancenl();
    void OnClickCloseLine();
    void OpenWorldMap();
    // The larger map panel (map list, drops, world view), opened from this panel.
    void OpenBigMap();
    void Close();
};
