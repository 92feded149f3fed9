#pragma once
// The small map: the map the player stands in, its NPC and boss lists, and its lines for a
// change of line. Template "Pad_Map" beside this file; opened by UI message 39016.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UILabel;
class mapNpcMonsterInfo;
class template_choseline;
struct T_base_map;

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
    int32_t Currindex = 1;
    std::vector<engine::Ref<mapNpcMonsterInfo>> mapNpcAndMonsterInfoList;
    std::vector<engine::Ref<template_choseline>> lineRows;

    // Small-map coordinates: texture units from world (x, z) and from server units, and the
    // server-unit target of a tap at texture point (x, y).
    engine::Vector3 WorldToTexture(float x, float z) const { return {x * _scale, z * _scaleY, 0}; }
    engine::Vector3 PlayerMarker(float x, float z) const {
        return {float(int32_t(x * _scale)), float(int32_t(z * _scaleY)), 0};
    }
    engine::Vector3 ServerToTexture(float X, float Y) const { return {X / 25.0f * _scale, Y / 25.0f * _scaleY, 0}; }
    engine::Vector2 TapToServer(float x, float y) const {
        return {_scale != 0 ? x * 25.0f / _scale : 0.0f, _scaleY != 0 ? y * 25.0f / _scaleY : 0.0f};
    }

    void Awake() override;
    void OnDestroy() override;
    void ShowPad(bool isShow) override;
    void SetLine(int line_num);
    void OnChangeMap(int mapid);
    void OnClickShowInfo(bool isMonster);
    void OnClickChoseLine();
    void LoadMapLineNum();
    void OnClickReqLine();
    void OnClickCancenl();
    void OpenWorldMap();
    void Close();
};
