#pragma once
// Debug overlay of builds whose game manager has ShowGUIDebugInfo on: the main player's
// position (world and map units) and angles, and the target and times of the last map change,
// as labels of the immediate-mode GUI (so they appear in the screen dump's gui section).
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class GameDebugInfoShow : public engine::Behaviour {
public:
    struct LabelStyle {
        int fontSize = 0;
        engine::Color textColor;
    };

    GameDebugInfoShow();
    ~GameDebugInfoShow() override;

    engine::Vector3 MajorPosition;
    engine::Vector3 MajorPixelPosition;
    engine::Vector3 MajorAngle;
    LabelStyle lableStyle;
    float startChangeMapTime = 0.0f;
    float endChangeMapTime = 0.0f;
    int32_t targetMapid = 0;

    void InitEvents();
    void StartMapChange(int EndMapID);
    void OnEndChangeMap();
    void CollectInfo();
    void DrawPlayerInfo();
    void DrawMapChangeInfo();

    // The text form of a vector in the labels: "(x.x, y.y, z.z)".
    static std::string VectorText(const engine::Vector3& v);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void RemoveEvents();
    bool subscribed_ = false;
};
