// The server choice of the login panel: the area toggles (recommended, the account's servers,
// one per area), the grid of server entries for the chosen toggle and the account's servers.
#include <nlohmann/json.hpp>

#include "session/JsonFields.h"
#include "session/LoginSession.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/login/LoginPanel.h"
#include "features/login/server_list.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

using corv::jsonfields::IntField;
using corv::jsonfields::TextField;

namespace {

using GameObjectRef = LoginPanel::GameObjectRef;
using Json = nlohmann::json;

// These are object names under toggleParent, and OnClickArea chooses the list to show by comparing
// a toggle's name with them. AddArea creates AToggle_1, while AToggle_0 and haverole are only
// looked up here, so they can be picked only if the column already holds them.
constexpr const char* kRecommended = "AToggle_1";
constexpr const char* kMine = "AToggle_0";
constexpr const char* kHaveRole = "haverole";
constexpr const char* kAreaPrefix = "Toggle_";

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Empty references are ignored and an object already in the wanted state is left alone, so callers
// can pass optional fields unchecked.
void Show(const GameObjectRef& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Looks at direct children only and returns the first one of that name. An empty result means
// either a missing parent or a missing child.
GameObjectRef Child(const GameObjectRef& parent, const std::string& name) {
    if (!parent) return {};
    engine::Transform* t = parent->transform().get();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObjectRef c = t->GetChild(i)->gameObject(); c && c->name() == name) return c;
    return {};
}

void SetLabels(const GameObjectRef& go, const std::string& text) {
    if (!go) return;
    for (auto& label : go->GetComponentsInChildren<UILabel>(true)) label->SetText(text);
}

// The copy's scale is set to 1 whatever the template's scale is. Name, position and active state
// are left to the caller, and a missing template or parent gives an empty reference.
GameObjectRef Copy(const GameObjectRef& tmp, const GameObjectRef& parent) {
    if (!tmp || !parent) return {};
    GameObjectRef go = engine::Instantiate(tmp, parent->transform());
    go->transform()->SetLocalScale({1, 1, 1});
    return go;
}

void Reposition(const GameObjectRef& go) {
    if (!go) return;
    if (auto grid = go->GetComponent<UIGrid>()) grid->Reposition();
}

}  // namespace

// ShowServerArea runs before the search below because it creates the recommended toggle and names
// the area toggles. All toggles are then switched off, so that the picked one is the only one
// turned on.
void LoginPanel::OnClickSelectServer() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickSelectServer_Void__Delegate", this);
    Show(server, true);
    Show(login, false);
    Show(reg, false);
    ShowServerArea();
    if (toggleParent)
        for (auto& tog : toggleParent->GetComponentsInChildren<UIToggle>(true)) tog->Set(false, true);
    GameObjectRef pick;
    // An account without servers starts on the recommended list. Otherwise the haverole toggle is
    // preferred, with AToggle_0 as the fallback.
    if (LoginSession::userServerList.Count() == 0) {
        pick = Child(toggleParent, kRecommended);
    } else {
        pick = Child(toggleParent, kHaveRole);
        if (!pick) pick = Child(toggleParent, kMine);
    }
    auto tog = pick ? pick->GetComponent<UIToggle>() : engine::Ref<UIToggle>();
    if (!tog) return;
    // OnClickArea takes its toggle from UIToggle::current and returns early if that toggle is off.
    // So current is pointed at the pick and its value set before the direct call, and the earlier
    // current is put back afterwards.
    UIToggle* held = UIToggle::current;
    UIToggle::current = tog.get();
    tog->Set(true, false);
    OnClickArea();
    UIToggle::current = held;
}

// LeftList is a pool that only grows: toggles are copied until there is one per area, and spare
// ones are hidden. With 5 toggles and 3 areas, toggles 0 to 2 are renamed and shown, and 3 and 4
// are hidden. AddArea goes first, so on the first opening the recommended toggle is placed ahead
// of the area copies.
void LoginPanel::ShowServerArea() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__ShowServerArea_Void__Delegate", this);
    serverArea = int(LoginSession::areaList.size());
    AddArea();
    while (int(LeftList.size()) < serverArea && area_tmp && toggleParent) {
        GameObjectRef go = Copy(area_tmp, toggleParent);
        auto tog = go->GetComponent<UIToggle>();
        // A template without a UIToggle adds nothing to LeftList, so without this exit the loop
        // would go on copying.
        if (!tog) break;
        tog->onChange.clear();
        tog->onChange.emplace_back(engine::Ref<engine::Behaviour>(this), "OnClickArea");
        LeftList.push_back(tog);
    }
    for (size_t i = 0; i < LeftList.size(); ++i) {
        GameObjectRef go = LeftList[i]->gameObject();
        const bool used = int(i) < serverArea;
        Show(go, used);
        if (!used) continue;
        // The area's id travels in the object's name: id 3 becomes Toggle_3, which OnClickArea
        // turns back into 3 as the key into serverList. areaIdList and areaList are read with the
        // same index, so they must stay parallel.
        go->SetName(kAreaPrefix + std::to_string(LoginSession::areaIdList[i]));
        SetLabels(go, LoginSession::areaList[i]);
    }
    Reposition(toggleParent);
    if (btn_lastLogin)
        if (auto label = btn_lastLogin->GetComponentInChildren<UILabel>(true))
            label->SetText(TextField(LoginSession::GetServerByType(LastLoginKey()), "siteName"));
    SetHaveRoleServer();
}

void LoginPanel::AddArea() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__AddArea_Void__Delegate", this);
    // The check by name lets this run at each opening without adding a second recommended toggle.
    if (!toggleParent || Child(toggleParent, kRecommended) || !area_tmp) return;
    GameObjectRef go = Copy(area_tmp, toggleParent);
    // The template is kept hidden; its copies show.
    Show(go, true);
    go->SetName(kRecommended);
    go->transform()->SetLocalPosition({0, 0, 0});
    // The copy is tied to the scroll view above its new parent, so dragging on the toggle scrolls
    // that column.
    if (auto drag = go->GetComponent<UIDragScrollView>()) drag->scrollView = toggleParent->GetComponentInParent<UIScrollView>();
    if (auto tog = go->GetComponent<UIToggle>()) {
        tog->onChange.clear();
        tog->onChange.emplace_back(engine::Ref<engine::Behaviour>(this), "OnClickArea");
    }
    SetLabels(go, "推荐");
}

// Handles both a toggle's change and the direct call from OnClickSelectServer. A toggle that has
// just gone off is ignored, so only the one turned on fills a list.
void LoginPanel::OnClickArea() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickArea_Void__Delegate", this);
    ClickSound();
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value()) return;
    const std::string name = tog->gameObject()->name();
    // The haverole toggle has a grid of its own, HaveRoleGrid, whose entries SetHaveRoleServer
    // fills from ShowServerArea. The other toggles share btnParent, and exactly one of the two
    // grids is shown.
    if (name == kHaveRole) {
        Show(btnParent, false);
        Show(HaveRoleGrid, true);
        ShowServerList(-2);
        return;
    }
    Show(btnParent, true);
    Show(HaveRoleGrid, false);
    if (name == kMine) return ShowServerList(-2);
    if (name == kRecommended) return ShowServerList(-1);
    const std::string digits = name.rfind(kAreaPrefix, 0) == 0 ? name.substr(std::string(kAreaPrefix).size()) : name;
    char* end = nullptr;
    const long n = std::strtol(digits.c_str(), &end, 10);
    // The whole remainder must be a number: Toggle_12 gives page 12, while an empty or partly
    // numeric remainder such as 12x gives page 0.
    ShowServerList(end && *end == '\0' && !digits.empty() ? int(n) : 0);
}

void LoginPanel::SetHaveRoleServer() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__SetHaveRoleServer_Void__Delegate", this);
    AddSeverInfoToGrid(LoginSession::userServerList, HaveRoleGrid);
}

void LoginPanel::ShowServerList(int page) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__ShowServerList_Int32_Void__Delegate", this, page);
    if (page == -2) return AddSeverInfoToGrid(LoginSession::userServerList, btnParent);
    if (page == -1) return AddSeverInfoToGrid(LoginSession::RecList, btnParent);
    // Only pointers to the session's records are gathered, without copying the JSON, so serverList
    // must not change until the grid is filled. An unknown area gives an empty list, which hides
    // the entries in the grid.
    std::vector<const Json*> list;
    if (auto it = LoginSession::serverList.find(page); it != LoginSession::serverList.end())
        for (const Json& e : it->second) list.push_back(&e);
    AddSeverInfoToGrid(list, btnParent);
}

// The grid's children serve as a pool: missing ones are copied from btn_tmp and surplus ones are
// hidden, not destroyed. Since children are matched to records by position, the grid should hold
// nothing but server entries.
void LoginPanel::AddSeverInfoToGrid(const std::vector<const Json*>& data, const GameObjectRef& grid) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__AddSeverInfoToGrid_List_GameObject_Void__Delegate", this, data, grid);
    if (!grid) return;
    engine::Transform* t = grid->transform().get();
    while (t->childCount() < int(data.size()) && btn_tmp) Copy(btn_tmp, grid);
    for (int i = 0; i < t->childCount(); ++i) {
        GameObjectRef child = t->GetChild(i)->gameObject();
        // Each child is hidden while it is renamed and given its record, and shown again only when
        // filled. Children past the end of the data stop here and stay hidden.
        Show(child, false);
        if (i >= int(data.size())) continue;
        const Json& entry = *data[size_t(i)];
        child->SetName("Btn_" + std::to_string(IntField(entry, "serverno")));
        child->transform()->SetLocalScale({1, 1, 1});
        child->transform()->SetLocalPosition({0, 0, 0});
        if (auto item = child->GetComponent<server_list>()) item->UpdateData(entry);
        Show(child, true);
    }
    // The layout waits until the entries' final active states are set, and the scroll position is
    // reset after it, so a new list does not keep the old list's offset.
    Reposition(grid);
    if (auto scroll = grid->GetComponentInParent<UIScrollView>()) scroll->ResetPosition();
}

void LoginPanel::AddSeverInfoToGrid(const common::OrderedMap<int32_t, Json>& data, const GameObjectRef& grid) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__AddSeverInfoToGrid_Dictionary_GameObject_Void__Delegate", this, &data, grid);
    // Flattens the table into pointers in its own order and hands over to the overload above; the
    // records stay owned by the table.
    std::vector<const Json*> entries;
    for (const auto& [key, value] : data) entries.push_back(&value);
    AddSeverInfoToGrid(entries, grid);
}

// Adds one entry without reusing a child or running the grid's layout, so it sits at the local
// origin. The next list fill treats it as one more pooled child.
void LoginPanel::AddServer(const Json& data) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__AddServer_Object_Void__Delegate", this, &data);
    if (!btn_tmp || !btnParent) return;
    GameObjectRef go = Copy(btn_tmp, btnParent);
    Show(go, true);
    go->SetName("Btn_" + std::to_string(IntField(data, "serverno")));
    go->transform()->SetLocalPosition({0, 0, 0});
    if (auto item = go->GetComponent<server_list>()) item->UpdateData(data);
}

void LoginPanel::OnClickServerListClose() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickServerListClose_Void__Delegate", this);
    Show(server, false);
    ClickSound();
}

void LoginPanel::InitTuijian() { CORV_HOTFIX_HOOK(void, "__LoginPanel__InitTuijian_Void__Delegate", this); }
void LoginPanel::OnClickTuijian() { CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickTuijian_Void__Delegate", this); }
void LoginPanel::OnClickLastLogin() { CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickLastLogin_Void__Delegate", this); }
void LoginPanel::OnClickServer() { CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickServer_Void__Delegate", this); }
