#include "app/AppInputVerbs.h"

#include "app/AppTipVerbs.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "core/game/GameManager.h"
#include "engine/input/InputCommands.h"
#include "engine/input/Input.h"
#include "engine/input/UiDispatcher.h"
#include "engine/io/Device.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/sdk/JavaBridge.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadConst.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UICamera.h"
#include "uikit/UILayoutCheck.h"
#include "uikit/UIReach.h"
#include "world/ai/AImgr.h"

namespace app {
namespace {

bool App(const std::vector<std::string>& args, std::string* error) {
    if (args.size() == 1) {
        if (args[0] == "pause") {
            engine::Runtime::Pause(true);
            return true;
        }
        if (args[0] == "resume") {
            engine::Runtime::Pause(false);
            return true;
        }
        if (args[0] == "quit") {
            engine::Runtime::Quit();
            return true;
        }
        if (args[0] == "lowmemory") {
            engine::Device::NotifyLowMemory();
            return true;
        }
    }
    *error = "use: app pause|resume|quit|lowmemory";
    return false;
}

// ---- ui send: a value's C++ type follows its written form ----

using Value = std::variant<bool, int, float, std::string>;

// The id block of the UI message manager.
constexpr int kFirstUiMsgId = 39000;
constexpr int kLastUiMsgId = 41999;

Value ParseValue(const std::string& w) {
    if (w == "true") return true;
    if (w == "false") return false;
    int i = 0;
    auto [pi, ei] = std::from_chars(w.data(), w.data() + w.size(), i);
    if (ei == std::errc() && pi == w.data() + w.size()) return i;
    float f = 0;
    auto [pf, ef] = std::from_chars(w.data(), w.data() + w.size(), f);
    if (ef == std::errc() && pf == w.data() + w.size() && w.find_first_of(".eE") != std::string::npos) return f;
    return w;
}

// Picks the holder type of the values one by one.
template <class... Done>
void SendTyped(uint16_t id, const std::vector<Value>& rest, size_t next, Done... done) {
    if constexpr (sizeof...(Done) < 3) {
        if (next < rest.size()) {
            std::visit([&](const auto& v) { SendTyped(id, rest, next + 1, done..., v); }, rest[next]);
            return;
        }
    }
    if constexpr (sizeof...(Done) == 0) {
        PostUi(id);
    } else {
        PostUi<Done...>(id, done...);
    }
}

// Openers that a bare run of the opener would open differently from what a player meets: the
// prestige panel's own method opens its first tab (type 0); the welfare hall's button on the
// main screen goes through its link, which lights the first tab a few frames after the panel.
struct OpenerRoute {
    std::string_view opener;
    void (*open)(GUIManager&);
};
constexpr OpenerRoute kOpenerRoutes[] = {
    {"ShowPad_Presige", [](GUIManager& gui) { gui.ShowPad_Presige(true); }},
    {"ShowPad_NewWellfare",
     [](GUIManager&) { UrlTrigger::Linkfun("openui_wellfare", {}, PadConst::OpenUiType::OPENTYPE_DEFAULT); }},
};

void OpenAsItsButton(GUIManager& gui, const std::string& opener) {
    for (const OpenerRoute& r : kOpenerRoutes)
        if (r.opener == opener) return r.open(gui);
    gui.RunOpener(opener, true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// ---- ui hits: what of a panel a finger takes anywhere on the screen ----

// Lays a finger every step pixels over the whole screen and logs each control below root that
// one of them reaches, with the first point that did ("hit: PATH at (X, Y)"), then the count.
bool UiHits(const std::string& path, int step, std::string* error) {
    engine::Ref<engine::GameObject> root = engine::FindObject(path);
    if (!root) {
        *error = "ui hits: no object at \"" + path + "\"";
        return false;
    }
    std::vector<std::string> reached;
    for (int y = step / 2; y < engine::Device::ScreenHeight(); y += step)
        for (int x = step / 2; x < engine::Device::ScreenWidth(); x += step) {
            engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(engine::Vector2(float(x), float(y)));
            if (!hit) continue;
            bool below = false;
            for (engine::Transform* t = &hit->transformRef(); t && !below; t = t->parentPtr())
                below = t->owner() == root.get();
            if (!below) continue;
            const std::string hitPath = hit->transformRef().GetPath();
            if (std::find(reached.begin(), reached.end(), hitPath) != reached.end()) continue;
            reached.push_back(hitPath);
            engine::LogInfoF("hit: {} at ({}, {})", hitPath, x, y);
        }
    engine::LogInfoF("hits: {}: {} controls a finger reaches", path, reached.size());
    return true;
}

// What a panel leaves of the main screen in use: the currency bar over the panels its list
// names; for a panel opened so that the main screen stays in place (no open type that slides its
// groups away) the main screen beside what the panel shows, never under it; for the overlays that
// live beside it (the panels that hide no other) the whole main screen. The main screen (its
// overlays and sub-panels too) and the joystick count as behind every panel wherever they draw,
// and the map behind the UI wherever a finger meets nothing of it. A tip, dialog or pop-up (an
// object inside a panel: a child of the tips layer, a pop-up of the main screen, a dialog a panel
// raises) keeps nothing in use: whatever it leaves to a finger besides itself, the main screen
// and the world above all, it lets through.
UILetThroughRule LetThroughRuleOf(engine::GameObject& top) {
    UILetThroughRule rule;
    engine::Ref<engine::GameObject> main = engine::FindObject("UI Root/Pad_MainGUI");
    if (main) rule.behind.push_back(main);
    if (engine::Ref<engine::GameObject> joystick = engine::FindObject("Pad_QorxJoyStick")) rule.behind.push_back(joystick);
    // A map scene: the main screen is made with it.
    rule.world = bool(main);
    engine::Ref<PadBase> pad = top.GetComponent<PadBase>();
    if (!pad) return rule;
    if (PadConst::Contains(PadConst::ShowTitleObjNames, pad->padName()))
        if (GUIManager* gui = GUIManager::Instance())
            if (engine::Ref<engine::GameObject> bar = gui->TitleShowObject()) rule.kept.push_back(bar);
    using Type = PadConst::OpenUiType;
    const Type t = pad->OpenType;
    rule.keepBeside = t == Type::NODE || t == Type::OPENTYPE_HEADMENU || t == Type::OPENTYPE_HEADMENU_NEEDCALLBACK ||
                      t == Type::DoNothing;
    // An overlay beside the main screen leaves it, and the map around it, in use.
    if (PadConst::Contains(PadConst::NoHidePanels, pad->padName()) && main) {
        rule.kept.push_back(main);
        rule.world = false;
    }
    return rule;
}

// A finger's tap must come up on what it pressed: what the press showed over the control (a
// tip's screen-wide backdrop) must not take the release, or the tap's click is lost. The release
// of the finger a "ui tap" put down is checked as the UI camera delivers it, and a loss is told
// as a finger's miss ("reach: CONTROL: ... reaches OTHER instead ...").
void WatchTapRelease(int finger) {
    static int watched = -1;
    static bool installed = false;
    watched = finger;
    if (installed) return;
    installed = true;
    UICamera::onPress = [previous = UICamera::onPress](engine::Ref<engine::GameObject> go, bool down) {
        if (previous) previous(go, down);
        const UICamera::MouseOrTouch* t = UICamera::currentTouch;
        if (down || !go || !t || UICamera::currentTouchID != watched) return;
        watched = -1;
        const float inPlace = UICamera::current ? UICamera::current->touchClickThreshold : 40.0f;
        // A control its own press put away (a menu's backdrop that closes it on the press) wants no click.
        if (t->dragStarted || t->totalDelta.magnitude() > inPlace || t->current == go || !go->activeInHierarchy()) return;
        engine::LogWarningF("reach: {}: a finger that pressed it and comes up in place reaches {} instead, so its tap "
                            "gets no click",
                            go->transformRef().GetPath(),
                            t->current ? t->current->transformRef().GetPath() : std::string("nothing"));
    };
}

bool Ui(const std::vector<std::string>& args, std::string* error) {
    if (args.size() == 2 && args[0] == "open") {
        GUIManager* gui = GUIManager::Instance();
        if (!gui) {
            *error = "ui open: the UI manager is not up yet";
            return false;
        }
        bool known = false;
        for (const auto& [opener, templateName] : GUIManager::OpenerTemplates()) known = known || opener == args[1];
        if (!known) {
            *error = "ui open: no panel opener \"" + args[1] + "\"";
            return false;
        }
        OpenAsItsButton(*gui, args[1]);
        return true;
    }
    if (args.size() == 2 && args[0] == "tip") return RaiseTip(args[1], error);
    if (args.size() == 3 && args[0] == "tip" && args[2] == "off") return RaiseTip(args[1] + " off", error);
    if (args.size() >= 2 && args.size() <= 5 && args[0] == "send") {
        int id = 0;
        auto [p, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), id);
        if (ec != std::errc() || p != args[1].data() + args[1].size() || id < kFirstUiMsgId || id > kLastUiMsgId) {
            *error = "ui send: \"" + args[1] + "\" is not a UI message id";
            return false;
        }
        std::vector<Value> values;
        for (size_t i = 2; i < args.size(); ++i) values.push_back(ParseValue(args[i]));
        SendTyped(uint16_t(id), values, 0);
        return true;
    }
    if (args.size() == 2 && args[0] == "tap") {
        engine::UiDispatcher* ui = engine::GetUiDispatcher();
        if (!ui) {
            *error = "ui tap: no UI dispatcher is registered";
            return false;
        }
        // What went between the look at the screen and the tap (a dialog that closed itself)
        // leaves nothing to tap; a control the game switched off takes no finger.
        engine::Ref<engine::GameObject> go = engine::FindObject(args[1]);
        if (!go || !go->activeInHierarchy()) {
            engine::LogInfoF("tap: {}: not shown (any more), nothing to tap", args[1]);
            return true;
        }
        if (UISwitchedOff(*go)) {
            engine::LogInfoF("tap: {}: switched off, it takes no tap", args[1]);
            return true;
        }
        engine::Vector2 point;
        std::string why;
        if (ui->Aim(args[1], &point, &why)) {
            int finger = 0;
            for (const engine::Touch& t : engine::Input::touches())
                if (t.fingerId >= finger && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
                    finger = t.fingerId + 1;
            engine::Input::SimulateTouchBegin(finger, point);
            engine::Input::SimulateTouchEnd(finger);
            WatchTapRelease(finger);
            return true;
        }
        engine::LogWarningF("reach: {}: {}", args[1], why);
        return ui->Tap(args[1], error);
    }
    // What a finger at the object's aim point takes: "aim: PATH: reached", "aim: PATH: under the
    // modal mask MASK" (a pop-up it does not belong to lies over it), or why not (what lies on
    // top there), for a script that must close what covers it first.
    if (args.size() == 2 && args[0] == "aim") {
        engine::UiDispatcher* ui = engine::GetUiDispatcher();
        if (!ui) {
            *error = "ui aim: no UI dispatcher is registered";
            return false;
        }
        engine::Vector2 point;
        std::string why;
        engine::Ref<engine::GameObject> go = engine::FindObject(args[1]);
        engine::Ref<engine::GameObject> cover = go ? UIModalCover(*go) : engine::Ref<engine::GameObject>();
        if (ui->Aim(args[1], &point, &why)) engine::LogInfoF("aim: {}: reached", args[1]);
        else if (cover) engine::LogInfoF("aim: {}: under the modal mask {}", args[1], cover->transformRef().GetPath());
        else engine::LogInfoF("aim: {}: {}", args[1], why);
        return true;
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == "hits") {
        int step = 10;
        if (args.size() == 3) {
            auto [p, ec] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), step);
            if (ec != std::errc() || p != args[2].data() + args[2].size() || step < 1) {
                *error = "ui hits: \"" + args[2] + "\" is no step in pixels";
                return false;
            }
        }
        return UiHits(args[1], step, error);
    }
    if (args.size() == 2 && args[0] == "reach") {
        engine::Ref<engine::GameObject> root = engine::FindObject(args[1]);
        if (!root) {
            *error = "ui reach: no active object at \"" + args[1] + "\"";
            return false;
        }
        const std::vector<UIReachFault> faults = UIReachFaults(root);
        for (const UIReachFault& f : faults) engine::LogWarningF("reach: {}: {}", f.path, f.what);
        engine::LogInfoF("reach: {}: {} controls a finger cannot use", args[1], faults.size());
        return true;
    }
    // What a finger reaches behind the open panel at path ("reach: CONTROL: a finger ... reaches it
    // through PANEL", as the reach check tells its faults).
    if (args.size() == 2 && args[0] == "letthrough") {
        engine::Ref<engine::GameObject> top = engine::FindObject(args[1]);
        if (!top) {
            *error = "ui letthrough: no active object at \"" + args[1] + "\"";
            return false;
        }
        const std::vector<UIReachFault> faults = UILetThrough(top, LetThroughRuleOf(*top));
        for (const UIReachFault& f : faults) engine::LogWarningF("reach: {}: {}", f.path, f.what);
        engine::LogInfoF("letthrough: {}: {} controls behind it take a finger", args[1], faults.size());
        return true;
    }
    // Every list below path that does not fit its clip, dragged by a finger on its rows.
    if (args.size() == 2 && args[0] == "scroll") {
        engine::Ref<engine::GameObject> root = engine::FindObject(args[1]);
        if (!root) {
            *error = "ui scroll: no active object at \"" + args[1] + "\"";
            return false;
        }
        int dragged = 0;
        const std::vector<UIReachFault> faults = UIScrollFaults(root, &dragged);
        for (const UIReachFault& f : faults) engine::LogWarningF("reach: {}: {}", f.path, f.what);
        engine::LogInfoF("scroll: {}: {} lists dragged, {} do not move under a finger", args[1], dragged, faults.size());
        return true;
    }
    // How what path shows is laid out now ("layout: OBJECT: what" a fault, then the count).
    if (args.size() == 2 && args[0] == "layout") {
        engine::Ref<engine::GameObject> root = engine::FindObject(args[1]);
        if (!root) {
            *error = "ui layout: no active object at \"" + args[1] + "\"";
            return false;
        }
        const std::vector<UIReachFault> faults = UILayoutFaults(root);
        for (const UIReachFault& f : faults) engine::LogWarningF("layout: {}: {}", f.path, f.what);
        engine::LogInfoF("layout: {}: {} layout faults", args[1], faults.size());
        return true;
    }
    // Whether what a tap opened (path) lies under what it was opened from.
    if (args.size() == 3 && args[0] == "below") {
        engine::Ref<engine::GameObject> opened = engine::FindObject(args[1]), from = engine::FindObject(args[2]);
        if (!opened || !from) {
            *error = "ui below: no active object at \"" + (opened ? args[2] : args[1]) + "\"";
            return false;
        }
        for (const UIReachFault& f : UIBelowFaults(opened, from)) engine::LogWarningF("layout: {}: {}", f.path, f.what);
        return true;
    }
    // The controls of the first row of each list below path a finger reaches ("row: CONTROL").
    if (args.size() == 2 && args[0] == "rows") {
        engine::Ref<engine::GameObject> root = engine::FindObject(args[1]);
        if (!root) {
            *error = "ui rows: no active object at \"" + args[1] + "\"";
            return false;
        }
        const std::vector<engine::Ref<engine::GameObject>> controls = UIFirstRowControls(root);
        for (const auto& c : controls) engine::LogInfoF("row: {}", c->transformRef().GetPath());
        engine::LogInfoF("rows: {}: {} row controls", args[1], controls.size());
        return true;
    }
    *error = "use: ui open OPENER | ui tip TIP [off] | ui send ID [VALUE...] (up to three values) | ui reach PATH | ui hits PATH [STEP]"
             " | ui tap PATH | ui aim PATH | ui letthrough PATH | ui scroll PATH | ui layout PATH | ui below PATH FROM"
             " | ui rows PATH";
    return false;
}

bool Java(const std::vector<std::string>& args, std::string* error) {
    if (args.size() == 4 && args[0] == "send" && !args[1].empty() && !args[2].empty()) {
        engine::sdk::JavaBridge::Instance().SendMessage(args[1], args[2], args[3]);
        return true;
    }
    *error = "use: java send OBJECT METHOD ARG";
    return false;
}

// ---- autogame: the auto-run driver switched on and off (nothing in the game raises its events) ----

bool AutoGame(const std::vector<std::string>& args, std::string* error) {
    if (args.size() != 1 || (args[0] != "start" && args[0] != "stop")) {
        *error = "use: autogame start|stop";
        return false;
    }
    if (!GameManager::AutoGame) {
        *error = "autogame: the game manager runs no auto-run driver (CanAutoRunGame is off)";
        return false;
    }
    GameEvents::TriggerCheckEvent(args[0] == "start" ? eGameEventTypes::StartAutoGame : eGameEventTypes::StopAutoGame);
    return true;
}

// ---- ai: the main screen's auto-fight button, pressed by the script ----

bool Ai(const std::vector<std::string>& args, std::string* error) {
    if (args.size() != 2 || args[0] != "autofight" || (args[1] != "on" && args[1] != "off")) {
        *error = "use: ai autofight on|off";
        return false;
    }
    AImgr* ai = AImgr::MajorAI();
    if (!ai) {
        *error = "ai autofight: there is no main player yet";
        return false;
    }
    const bool on = args[1] == "on";
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainPlayerClickAutoGame, on);
    if (on)
        ai->AutoGame();
    else
        ai->stop();
    return true;
}

}  // namespace

void AppInputVerbs::Register() {
    engine::InputCommands::Register("ai", Ai);
    engine::InputCommands::Register("autogame", AutoGame);
    engine::InputCommands::Register("app", App);
    engine::InputCommands::Register("ui", Ui);
    engine::InputCommands::Register("java", Java);
}

}  // namespace app
