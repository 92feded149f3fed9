#include "world/scene/ui/MapPanelCommon.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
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

namespace mappanel {

const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

std::string Text(std::string_view group, std::string_view key, std::string fallback) {
    std::string t = common::GameTexts::Language(group, key);
    if (t.empty() || t.find("no group,key :") != std::string::npos) return fallback;
    return t;
}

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

bool InTowerOrInstance() {
    const PlayerFunData* fun = GameDataManager::playerFunData.get();
    const CopyMapData* copy = CopyMapData::Get();
    return (fun && fun->InTower) || (copy && copy->CurrentInstanceID > 0);
}

engine::Ref<engine::GameObject> Marker(const engine::Ref<engine::GameObject>& templ,
                                       const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                       engine::Vector3 at, engine::Vector3 scale) {
    if (!templ || !parent) return {};
    auto go = engine::Instantiate(templ, parent->transform());
    go->SetName(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->SetActive(true);
    return go;
}

void DestroyChildren(const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->transform()->children()))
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
    const int n = int(path.size()) - currentIndex + 1;
    if (n < 1 || currentIndex < 0) return out;
    for (int i = int(path.size()) - 1; i >= currentIndex; --i)
        out.push_back(serverToTexture(float(path[size_t(i)].X), float(path[size_t(i)].Y)));
    if (const std::optional<engine::Vector3> w = MapWorldLinks::PlayerPosition()) out.push_back(worldToTexture(w->x, w->z));
    return out;
}

}  // namespace mappanel
