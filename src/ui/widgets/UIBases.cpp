/*
 * Makes a panel's controls reachable by object name. Awake or Initial sets panelName and registers
 * the panel object, then AdddBehaviours or AddComponentToChild gives the "_n" objects a
 * UIBehaviours that registers them in the same UI manager. GetObject and the listener methods look
 * names up there under panelName, so controls must be registered before listeners are attached.
 * LoadResources and the InitialPanle overloads create panel instances.
 */
#include "ui/widgets/UIBases.h"

#include "common/CorvEventFrame/UIManager.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "ui/widgets/UISubManager.h"

CORV_TYPE(UIBases, engine::Behaviour, engine::Field("panelName", &UIBases::panelName));

namespace {
// The size test comes first because the unsigned subtraction would wrap for a short name. For
// "buy_n" and "_n" the comparison starts at 5 - 2 = 3.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

// The panel's name serves as both panel key and object key, so the panel itself is registered like
// one of its controls.
void UIBases::Awake() {
    engine::LogInfo("regist awake  run" + gameObject()->name());
    panelName = gameObject()->name();
    CorvEventFrame::UIManager::instance().RegistGameObject(panelName, panelName, gameObject());
}

void UIBases::OnDestroy() {
    if (!msgIds().empty()) {
        UnRegistSelf(this, msgIds());
        RegistMsgId(std::vector<uint16_t>{});  // the list goes with the registrations
    }
    // Both calls use panelName as it stands now, so it must still be the name used for
    // registration.
    auto& m = CorvEventFrame::UIManager::instance();
    m.UnRegistGameObject(panelName, panelName);
    m.UnRegistPanelGameObject(panelName);
}

// Takes the panel name from the given transform, but registers this object under it. An empty
// transform changes nothing.
void UIBases::Initial(engine::Ref<engine::Transform> parentTransform) {
    if (!parentTransform) return;
    panelName = parentTransform->gameObject()->name();
    CorvEventFrame::UIManager::instance().RegistGameObject(panelName, panelName, gameObject());
    AdddBehaviours(parentTransform);
}

// Walks depth first below root, which itself gets no component. The subtree of a "_c" child is
// left alone, while the walk continues below "_n" and plain children. Existing components are not
// checked for, so walk a subtree only once.
void UIBases::AdddBehaviours(engine::Ref<engine::Transform> root) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        auto c = root->GetChild(i);
        if (!c) continue;
        const std::string& name = c->gameObject()->name();
        if (EndsWith(name, "_c")) {
            c->gameObject()->AddComponent<UISubManager>();
            continue;
        }
        if (EndsWith(name, "_n")) c->gameObject()->AddComponent<UIBehaviours>()->SetPanelName(panelName);
        if (c->childCount() > 0) AdddBehaviours(c);
    }
}

// Goes through the descendants in one flat pass, without stopping at "_c" objects as
// AdddBehaviours does. Objects that already have a UIBehaviours are skipped, so repeating the call
// adds no second one.
void UIBases::AddComponentToChild() {
    for (const auto& b : gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
        if (b == transform() || !EndsWith(b->gameObject()->name(), "_n")) continue;
        if (b->gameObject()->GetComponent<UIBehaviours>()) continue;
        b->gameObject()->AddComponent<UIBehaviours>()->SetPanelName(gameObject()->name());
    }
}

// A path that Confine does not resolve and a template that comes back null share one log message.
// Exceptions are logged and become null too, so callers need only test the result.
std::shared_ptr<const engine::Template> UIBases::LoadResources(const std::string& resPath) {
    try {
        auto file = engine::paths::Confine(engine::paths::PackageFolder(), resPath + ".json");
        auto t = file ? engine::Template::Load(*file) : nullptr;
        if (!t) engine::LogErrorF("panel resource {} is missing", resPath);
        return t;
    } catch (const std::exception& e) {
        engine::LogErrorF("panel resource {} did not load: {}", resPath, e.what());
        return nullptr;
    }
}

UIBases::GoRef UIBases::InitialPanle(const std::string& resPath) {
    auto t = LoadResources(resPath);
    if (!t) return {};
    GoRef canvas = engine::FindWithTag("MainCavas");
    // Without a tagged object the template is still instantiated, with an empty parent.
    return t->Instantiate(canvas ? canvas->transform() : engine::Ref<engine::Transform>(), false);
}

UIBases::GoRef UIBases::InitialPanle(GoRef tmpObj) {
    GoRef canvas = engine::FindWithTag("MainCanvas");
    // Tested before copying, so a missing parent leaves no stray copy behind.
    if (!canvas) {
        engine::LogError("this canvase  not find");
        return {};
    }
    if (!tmpObj) return {};
    GoRef copy = engine::Instantiate(tmpObj);
    if (!copy) return {};
    std::string name = copy->name();
    // Erases the 7 characters of "(Clone)": "shop_n(Clone)" becomes "shop_n" and ends in "_n"
    // again.
    if (auto p = name.find("(Clone)"); p != std::string::npos) name.erase(p, 7);
    copy->SetName(name);
    copy->transform()->SetParent(canvas->transform(), false);
    return copy;
}

UIBases::GoRef UIBases::GetObject(const std::string& objName) const {
    return CorvEventFrame::UIManager::instance().GetGameObject(panelName, objName);
}

engine::Ref<UISubManager> UIBases::GetSubManager(const std::string& objName) const {
    return GetUIComponent<UISubManager>(objName);
}

// Empty when the lookup finds no object or the object has no UIBehaviours; the listener methods
// below then drop the listener without an error.
engine::Ref<UIBehaviours> UIBases::Behaviours(const std::string& objName) const {
    GoRef go = GetObject(objName);
    return go ? go->GetComponent<UIBehaviours>() : engine::Ref<UIBehaviours>();
}

void UIBases::AddButtonLisenter(const std::string& objName, std::function<void()> action) {
    engine::LogInfo("AddButtonLisenter  objName==" + objName);
    if (auto b = Behaviours(objName)) b->AddButtonLisenter(std::move(action));
}
// An EventDelegate ends up on the toolkit's button, a plain function on the engine's, so the
// overload must match the component on the object.
void UIBases::AddButtonLisenter(const std::string& objName, const EventDelegate& del) {
    engine::LogInfo("AddButtonLisenter  objName==" + objName);
    if (auto b = Behaviours(objName)) b->AddButtonLisenter(del);
}
void UIBases::AddButtonClickDelegate(const std::string& objName, std::function<void(GoRef)> del) {
    engine::LogInfo("AddButtonLisenter  objName==" + objName);
    if (auto b = Behaviours(objName)) b->AddButtonClickDelegate(std::move(del));
}
void UIBases::AddButtonDownLisenter(const std::string& objName, std::function<void(GoRef, bool)> del) {
    if (auto b = Behaviours(objName)) b->AddButtonDownLisenter(std::move(del));
}
// Adds an entry to the engine's pointer trigger, whereas the overload above chains onto the
// toolkit listener's press delegate.
void UIBases::AddButtonDownLisenter(const std::string& objName,
                                    std::function<void(const engine::PointerEventData&)> action) {
    if (auto b = Behaviours(objName)) b->AddButtonDownLisenter(std::move(action));
}
void UIBases::AddButtonUpLisenter(const std::string& objName,
                                  std::function<void(const engine::PointerEventData&)> action) {
    if (auto b = Behaviours(objName)) b->AddButtonUpLisenter(std::move(action));
}
void UIBases::AddButtonDropLisenter(const std::string& objName, std::function<void(GoRef, GoRef)> del) {
    if (auto b = Behaviours(objName)) b->AddButtonDropLisenter(std::move(del));
}
void UIBases::AddSliderLisenter(const std::string& objName, const EventDelegate& del) {
    if (auto b = Behaviours(objName)) b->AddSliderLisenter(del);
}
void UIBases::AddInputFiledLisenter(const std::string& objName, const EventDelegate& del) {
    if (auto b = Behaviours(objName)) b->AddInputFiledLisenter(del);
}
void UIBases::AddToggleLisenter(const std::string& objName, const EventDelegate& del) {
    if (auto b = Behaviours(objName)) b->AddToggleLisenter(del);
}
void UIBases::AddSliderLisenter(const std::string& objName, std::function<void(float)> action) {
    if (auto b = Behaviours(objName)) b->AddSliderLisenter(std::move(action));
}
void UIBases::AddInputFiledLisenter(const std::string& objName, std::function<void(const std::string&)> action) {
    if (auto b = Behaviours(objName)) b->AddInputFiledLisenter(std::move(action));
}
void UIBases::AddToggleLisenter(const std::string& objName, std::function<void(bool)> action) {
    if (auto b = Behaviours(objName)) b->AddToggleLisenter(std::move(action));
}
