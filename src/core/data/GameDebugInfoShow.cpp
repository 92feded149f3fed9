/*
 * Gathers the main player's position and angles on each update, stamps the start and end of map
 * changes through two game events, and draws both as two stacked groups of labels. The event
 * handlers and CollectInfo only write fields; the OnGUI path only reads them, so drawing shows the
 * last values gathered. Gathering goes on while the overlay is switched off, and the switch is
 * tested just before drawing. The subscriptions are bound to this object and have to be removed
 * before it goes.
 */
#include "core/data/GameDebugInfoShow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/GameEvents.h"
#include "common/NumberFormat.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/dump/GUI.h"
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

CORV_TYPE(GameDebugInfoShow, engine::Behaviour);

namespace {

constexpr float kGroupWidth = 200.0f;
constexpr float kLineHeight = 24.0f;

std::string Num(float v) { return common::NumberFormat::Format(v, "F1"); }

// The debug GUI takes a text colour by name: black, white, or the colour's "RRGGBB" digits.
std::string ColourName(const engine::Color& c) {
    // Clamping comes first so that a channel outside 0..1 still fits two hex digits. Example: 0.5
    // * 255 = 127.5, which lround takes to 128, written as "80". Alpha plays no part in the name.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const int r = byte(c.r), g = byte(c.g), b = byte(c.b);
    if (r == 0 && g == 0 && b == 0) return "black";
    if (r == 255 && g == 255 && b == 255) return "white";
    return fmt::format("{:02X}{:02X}{:02X}", r, g, b);
}

// One vertical group of labels starting at y, drawn in the overlay's label style.
void DrawGroup(float y, const GameDebugInfoShow::LabelStyle& style, std::initializer_list<std::string> lines) {
    const std::string colour = ColourName(style.textColor);
    for (const std::string& text : lines) {
        engine::GUI::Label(engine::Rect(0.0f, y, kGroupWidth, kLineHeight), text, colour);
        // y is the function's own copy, so a group that starts at 0 puts its lines at 0, 24 and 48
        // and the caller's offset is unchanged.
        y += kLineHeight;
    }
}

// Without a GameServices instance the overlay counts as off.
bool DebugInfoOn() {
    const GameServices* gm = GameServices::Instance();
    return gm && gm->ShowGUIDebugInfo;
}

}  // namespace

GameDebugInfoShow::GameDebugInfoShow() = default;

// Covers an object that goes without OnDestroy having run; after OnDestroy the subscribed_ flag
// makes this call do nothing.
GameDebugInfoShow::~GameDebugInfoShow() { RemoveEvents(); }

void GameDebugInfoShow::Awake() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__Awake_Void__Delegate", this);
    InitEvents();
}

void GameDebugInfoShow::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__OnDestroy_Void__Delegate", this);
    RemoveEvents();
}

void GameDebugInfoShow::InitEvents() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__InitEvents_Void__Delegate", this);
    // InitEvents is public and also runs from Awake; the flag keeps a second call from adding the
    // handlers twice.
    if (subscribed_) return;
    subscribed_ = true;
    GameEvents::AddGameEvent(eGameEventTypes::StartChangeMap,
                             GameCallBack<int>::Bind<&GameDebugInfoShow::StartMapChange>(this));
    GameEvents::AddGameEvent(eGameEventTypes::EndChangeMap, GameCallBack<>::Bind<&GameDebugInfoShow::OnEndChangeMap>(this));
}

void GameDebugInfoShow::RemoveEvents() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__RemoveEvents_Void__Delegate", this);
    if (!subscribed_) return;
    subscribed_ = false;
    // The event, method and object must match those given in InitEvents, so a change to one list
    // of subscriptions belongs in the other too.
    GameEvents::RemoveGameEvent(eGameEventTypes::StartChangeMap,
                                GameCallBack<int>::Bind<&GameDebugInfoShow::StartMapChange>(this));
    GameEvents::RemoveGameEvent(eGameEventTypes::EndChangeMap,
                                GameCallBack<>::Bind<&GameDebugInfoShow::OnEndChangeMap>(this));
}

void GameDebugInfoShow::StartMapChange(int EndMapID) {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__StartMapChange_Int32_Void__Delegate", this, EndMapID);
    targetMapid = EndMapID;
    // Read from the same clock as the end time, so the two can be subtracted. While a change is
    // running, the end time is still that of the previous one: a start of 120 beside an end of 95
    // means the change has not finished.
    startChangeMapTime = engine::Time().realtimeSinceStartup();
}

void GameDebugInfoShow::OnEndChangeMap() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__OnEndChangeMap_Void__Delegate", this);
    endChangeMapTime = engine::Time().realtimeSinceStartup();
}

void GameDebugInfoShow::Start() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__Start_Void__Delegate", this);
    lableStyle.fontSize = 20;
    lableStyle.textColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void GameDebugInfoShow::Update() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__Update_Void__Delegate", this);
    CollectInfo();
}

void GameDebugInfoShow::CollectInfo() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__CollectInfo_Void__Delegate", this);
    // The transform is tested here because the angles below are read through it.
    const PlayController* player = PlayController::Instance();
    // Until the player's components are set up the vectors keep their last values.
    if (!player || !player->IsCompInitialed_get() || !player->transform()) return;
    MajorPosition = player->Position();
    MajorPixelPosition = engine::Vector3(MajorPosition.x * CServicesMap::kScale, MajorPosition.y * CServicesMap::kScale,
                                         MajorPosition.z * CServicesMap::kScale);
    // These are local angles, relative to the parent of the player's transform if it has one.
    MajorAngle = player->transform()->localEulerAngles();
}

void GameDebugInfoShow::OnGUI() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__OnGUI_Void__Delegate", this);
    if (!DebugInfoOn()) return;
    DrawPlayerInfo();
    DrawMapChangeInfo();
}

void GameDebugInfoShow::DrawPlayerInfo() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__DrawPlayerInfo_Void__Delegate", this);
    DrawGroup(0.0f, lableStyle, {"主角位置：" + VectorText(MajorPosition), "主角像素位置：" + VectorText(MajorPixelPosition),
                     "主角角度" + VectorText(MajorAngle)});
}

void GameDebugInfoShow::DrawMapChangeInfo() {
    CORV_HOTFIX_HOOK(void, "__GameDebugInfoShow__DrawMapChangeInfo_Void__Delegate", this);
    // Starts at 3 * 24 = 72, right below the three lines of DrawPlayerInfo; another line there
    // means a larger offset here.
    DrawGroup(3 * kLineHeight, lableStyle, {"切换地图ID：" + std::to_string(targetMapid),
                                "切换地图开始时间：" + common::NumberFormat::ToString(startChangeMapTime),
                                "切换地图结束时间：" + common::NumberFormat::ToString(endChangeMapTime)});
}

std::string GameDebugInfoShow::VectorText(const engine::Vector3& v) {
    CORV_HOTFIX_HOOK(std::string, "__GameDebugInfoShow__VectorText_Object_String__Delegate", nullptr, &v);
    // Each component is given one decimal: (12.34, 0, -5) becomes "(12.3, 0.0, -5.0)".
    return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}
