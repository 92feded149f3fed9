/*
 * Records the labels, boxes and buttons drawn in a pass and answers button calls from a queue of
 * simulated clicks. Install ties BeginPass to the frame, so the list starts fresh for each pass,
 * and adds a dump section that prints it. The items of a pass stay readable until the next one
 * begins. Click queues a text, and the first Button call with that text takes it.
 */
#include "engine/dump/GUI.h"

#include <algorithm>
#include <deque>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/Log.h"
#include "engine/object/Runtime.h"

namespace engine {
namespace {

struct State {
    std::vector<GUI::Item> items;
    struct Click {
        std::string text;
        bool seenByPass = false;
    };
    std::deque<Click> clicks;
    int hook = 0;
    int section = 0;
};

State& S() {
    static State s;
    return s;
}

constexpr std::string_view KindName(GUI::Item::Kind k) {
    switch (k) {
        case GUI::Item::Kind::Label: return "label";
        case GUI::Item::Kind::Button: return "button";
        case GUI::Item::Kind::Box: return "box";
    }
    return "item";
}

}  // namespace

void GUI::Label(Rect rect, std::string_view text) { S().items.push_back({Item::Kind::Label, rect, std::string(text), {}}); }

void GUI::Label(Rect rect, std::string_view text, std::string_view colour) {
    S().items.push_back({Item::Kind::Label, rect, std::string(text), std::string(colour)});
}

void GUI::Box(Rect rect, std::string_view text) { S().items.push_back({Item::Kind::Box, rect, std::string(text), {}}); }

bool GUI::Button(Rect rect, std::string_view text) {
    State& s = S();
    s.items.push_back({Item::Kind::Button, rect, std::string(text), {}});
    auto it = std::find_if(s.clicks.begin(), s.clicks.end(), [&](const State::Click& c) { return c.text == text; });
    if (it == s.clicks.end()) return false;
    // One click answers one call: of two buttons with the same text only the first drawn reports
    // it, unless the text was queued twice.
    s.clicks.erase(it);
    return true;
}

void GUI::Click(std::string text) { S().clicks.push_back({std::move(text)}); }

void GUI::BeginPass() {
    State& s = S();
    s.items.clear();
    // A click that a whole pass went by without taking has no button to go to.
    std::erase_if(s.clicks, [](const State::Click& c) {
        if (!c.seenByPass) return false;
        LogWarningF("gui click: no button {}", DumpWriter::Quote(c.text));
        return true;
    });
    // Marking comes after the sweep so that a fresh click gets one full pass. Queued before pass
    // 1, it is marked there, can be taken during pass 1, and is dropped with a warning when pass 2
    // begins.
    for (State::Click& c : s.clicks) c.seenByPass = true;
}

const std::vector<GUI::Item>& GUI::items() { return S().items; }

void GUI::Install() {
    State& s = S();
    // Installing again swaps the frame hook, so BeginPass does not run twice in a frame.
    if (s.hook) Runtime::RemoveFrameHook(s.hook);
    // OnGUI runs right after the post-late-update hooks: a fresh list for each pass.
    s.hook = Runtime::AddFrameHook(FramePhase::PostLateUpdate, [] { GUI::BeginPass(); });
    if (!s.section)
        s.section = DumpHooks::AddSection("gui", 100, [](DumpWriter& w) {
            for (const Item& item : S().items)
                w.Line(std::string(KindName(item.kind)) + " " + DumpWriter::Quote(item.text) +
                       (item.colour.empty() ? "" : " colour=" + item.colour));
        });
}

void GUI::Reset() {
    State& s = S();
    if (s.hook) Runtime::RemoveFrameHook(s.hook);
    if (s.section) DumpHooks::Remove(s.section);
    // This also clears the two ids, so both hooks have to be removed first.
    s = State{};
}

}  // namespace engine
