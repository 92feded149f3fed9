/*
 * Runs a script of input commands, one line at a time, from a hook in the frame loop. Lines come
 * either from a whole text, checked before any is queued, or from a reader thread on standard
 * input, and both meet in one mutex-guarded queue. Until the script ends, Step first advances a
 * command that spans frames, then takes lines until one gives up the frame, and last begins the
 * input frame. Each line is checked again when it leaves the queue; a bad one is logged, counted
 * and skipped, while a command that fails when run ends the script.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
#include <iostream>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/GUI.h"
#include "engine/dump/ScreenDump.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputConditions.h"
#include "engine/input/UiDispatcher.h"
#include "engine/object/Runtime.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;

// Seconds that "wait until" allows when the line gives no timeout of its own.
constexpr double kDefaultTimeout = 10.0;
constexpr int kDefaultDragFrames = 5;
// Bounds a single line's numbers so that a typo cannot stall the run for years.
constexpr int kMaxFrames = 10'000'000;
// A line of standard input longer than this is refused rather than held.
constexpr size_t kMaxLineBytes = 64 * 1024;

// Accepts a word only if all of it is a finite number. "12px" fails because parsing stops at the
// p, an empty word fails in from_chars, and "inf" or "nan", which from_chars does accept, is
// stopped by isfinite.
std::optional<float> ParseFloat(std::string_view s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The whole word must be consumed, so "3.0" is refused, and a value too large for int comes back
// as an error in ec rather than wrapping.
std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Quotes are gone by now, so the result shows the words with single blanks between them. A start
// index past the end gives an empty string.
std::string Join(const Words& w, size_t from) {
    std::string out;
    for (size_t i = from; i < w.size(); ++i) {
        if (i > from) out += ' ';
        out += w[i];
    }
    return out;
}

// A TARGET at words[i]: a path, or "at X Y".
struct Target {
    bool atPoint = false;
    std::string path;
    Vector2 point;
    size_t next = 0;  // index after the target
};

// Reads the target and reports through next where the remaining arguments begin: "drag at 10 20 5
// 0" read from index 1 gives next 4, and "drag A 5 0" gives next 2. The word "at" always selects
// the point form, so an object whose whole path is "at" cannot be named here. error must not be
// null.
std::optional<Target> ParseTarget(const Words& w, size_t i, std::string* error) {
    if (i >= w.size()) {
        *error = "missing target (a path or 'at X Y')";
        return std::nullopt;
    }
    Target t;
    if (w[i] == "at") {
        // The bounds tests turn a missing word into an empty optional, so a short line and a bad
        // number share the same message.
        auto x = i + 1 < w.size() ? ParseFloat(w[i + 1]) : std::nullopt;
        auto y = i + 2 < w.size() ? ParseFloat(w[i + 2]) : std::nullopt;
        if (!x || !y) {
            *error = "'at' needs two numbers X Y";
            return std::nullopt;
        }
        t.atPoint = true;
        t.point = {*x, *y};
        t.next = i + 3;
        return t;
    }
    if (w[i].empty()) {
        *error = "empty path";
        return std::nullopt;
    }
    t.path = w[i];
    t.next = i + 1;
    return t;
}

// A missing word yields the fallback without testing it against minimum, so callers must pass a
// fallback that already suits them. A word that is present must lie between minimum and
// kMaxFrames.
std::optional<int> ParseFrames(const Words& w, size_t i, int fallback, int minimum, std::string* error) {
    if (i >= w.size()) return fallback;
    auto n = ParseInt(w[i]);
    if (!n || *n < minimum || *n > kMaxFrames) {
        *error = "bad frame count '" + w[i] + "'";
        return std::nullopt;
    }
    return n;
}

std::optional<int> ParseButton(const Words& w, size_t i, std::string* error) {
    // Leaving the button out means button 0.
    if (i >= w.size()) return 0;
    auto b = ParseInt(w[i]);
    if (!b || *b < 0 || *b > 2) {
        *error = "bad mouse button '" + w[i] + "' (0, 1 or 2)";
        return std::nullopt;
    }
    return b;
}

// Splits "COND ARGS... [timeout S]".
struct ConditionArgs {
    std::string name;
    Words args;
    double timeout = kDefaultTimeout;
};

// Only the second-to-last word can introduce a timeout. In "wait until object A timeout 5" the
// size is 6 and i is 2, so end drops to 4 and the arguments are just "A".
std::optional<ConditionArgs> ParseCondition(const Words& w, size_t i, bool allowTimeout, std::string* error) {
    if (i >= w.size()) {
        *error = "missing condition";
        return std::nullopt;
    }
    ConditionArgs c;
    size_t end = w.size();
    // The i + 3 bound leaves room for a condition name before the two timeout words. In "wait
    // until timeout 5" the size is 4, so "timeout" is taken as the condition's name instead.
    if (allowTimeout && end >= i + 3 && w[end - 2] == "timeout") {
        auto t = ParseFloat(w[end - 1]);
        if (!t || *t < 0) {
            *error = "bad timeout '" + w[end - 1] + "'";
            return std::nullopt;
        }
        c.timeout = *t;
        end -= 2;
    }
    c.name = w[i];
    c.args.assign(w.begin() + long(i) + 1, w.begin() + long(end));
    // Only the name is tested here. Bad arguments show up when the condition is evaluated, since
    // each predicate judges its own.
    if (!InputConditions::Has(c.name)) {
        *error = "unknown condition '" + c.name + "'";
        return std::nullopt;
    }
    return c;
}

enum class Verb { Tap, Poke, Press, Release, Drag, Touch, Type, Clear, Key, Mouse, Axis, Joystick, Wait, Expect, Gui, Dump, Log, Quit };

struct VerbSpec {
    std::string_view name;
    Verb verb;
    // Empty when words (the verb first) form a valid command.
    std::string (*check)(const Words&);
};

// used is the index of the first word the command did not consume. It may lie past the end when an
// optional last word was left out, which counts as nothing extra.
std::string NoMore(const Words& w, size_t used) {
    return used < w.size() ? "unexpected '" + w[used] + "'" : std::string();
}

std::string CheckTargetOnly(const Words& w) {
    std::string e;
    auto t = ParseTarget(w, 1, &e);
    return t ? NoMore(w, t->next) : e;
}

std::optional<int> ParseFrames(const Words& w, size_t i, int fallback, int minimum, std::string* error);

// poke PATH | poke press PATH | poke release PATH | poke drag PATH DX DY [FRAMES]
std::string CheckPoke(const Words& w) {
    constexpr const char* kUse = "use: poke PATH | poke press|release PATH | poke drag PATH DX DY [FRAMES]";
    // The number of words picks the form. "poke press" has two words, so it pokes an object at the
    // path "press" rather than starting a press.
    if (w.size() == 2) return w[1] == "at" || w[1].empty() ? kUse : "";
    if (w.size() == 3 && (w[1] == "press" || w[1] == "release")) return w[2] == "at" || w[2].empty() ? kUse : "";
    if (w.size() >= 5 && w.size() <= 6 && w[1] == "drag" && w[2] != "at" && !w[2].empty()) {
        if (!ParseFloat(w[3]) || !ParseFloat(w[4])) return "poke drag needs DX DY after the path";
        std::string e;
        // Only validity matters here; the count is parsed again when the line runs.
        return ParseFrames(w, 5, 5, 1, &e) ? "" : e;
    }
    return kUse;
}

std::string CheckDrag(const Words& w) {
    std::string e;
    auto t = ParseTarget(w, 1, &e);
    if (!t) return e;
    // The size test comes first so that both indexes exist. For "drag A 5 0" next is 2 and 2 + 2
    // equals the four words, which just fits.
    if (t->next + 2 > w.size() || !ParseFloat(w[t->next]) || !ParseFloat(w[t->next + 1]))
        return "drag needs DX DY after the target";
    if (!ParseFrames(w, t->next + 2, kDefaultDragFrames, 1, &e)) return e;
    return NoMore(w, t->next + 3);
}

// Finger ids of the screen: a phone tracks up to ten.
constexpr int kMaxFingerId = 9;

// The lowest finger id not held down now.
int FreeFinger() {
    // Tries ids upward from 0, so with fingers 0 and 2 down it returns 1. A touch that has ended
    // or been cancelled frees its id even while it is still listed. The loop ends because a finite
    // list cannot occupy every id.
    for (int id = 0;; ++id) {
        bool taken = false;
        for (const Touch& t : Input::touches())
            if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) taken = true;
        if (!taken) return id;
    }
}

std::string CheckTouch(const Words& w) {
    // The word count is exact, so "up" needs a position as well; running the line moves the finger
    // there before lifting it.
    if (w.size() != 5 || (w[1] != "down" && w[1] != "move" && w[1] != "up"))
        return "use: touch down|move|up ID X Y";
    auto id = ParseInt(w[2]);
    if (!id || *id < 0 || *id > kMaxFingerId) return "bad finger id '" + w[2] + "' (0 to 9)";
    if (!ParseFloat(w[3]) || !ParseFloat(w[4])) return "touch needs X Y";
    return "";
}

std::string CheckType(const Words& w) {
    // Tokenize drops the quotes, so the word "into" always selects the form with a path, and
    // typing just that word is refused even when it is quoted.
    if (w.size() >= 2 && w[1] == "into") {
        if (w.size() != 4) return "use: type into PATH TEXT";
        return w[2].empty() ? "empty path" : "";
    }
    return w.size() == 2 ? "" : "use: type TEXT (quote text with blanks)";
}

std::string CheckClear(const Words& w) {
    if (w.size() != 2) return "use: clear PATH";
    return w[1].empty() ? "empty path" : "";
}

std::string CheckKey(const Words& w) {
    if (w.size() != 3 || (w[1] != "press" && w[1] != "hold" && w[1] != "release"))
        return "use: key press|hold|release NAME";
    // Resolving the name here is what allows RunLine to dereference the lookup without testing it.
    return KeyCodeFromName(w[2]) ? "" : "unknown key '" + w[2] + "'";
}

std::string CheckMouse(const Words& w) {
    std::string e;
    if (w.size() >= 2 && w[1] == "move") {
        if (w.size() != 4 || !ParseFloat(w[2]) || !ParseFloat(w[3])) return "use: mouse move X Y";
        return "";
    }
    if (w.size() < 2 || (w[1] != "down" && w[1] != "up" && w[1] != "click"))
        return "use: mouse move X Y | mouse down|up|click [BUTTON]";
    if (!ParseButton(w, 2, &e)) return e;
    return NoMore(w, 3);
}

std::string CheckAxis(const Words& w) {
    std::string e;
    if (w.size() < 3 || w[1].empty() || !ParseFloat(w[2])) return "use: axis NAME VALUE [FRAMES]";
    // A missing count means 1 for an axis, but 0 for "joystick". The same fallbacks are repeated
    // in RunLine and must stay in step with these.
    if (!ParseFrames(w, 3, 1, 0, &e)) return e;
    return NoMore(w, 4);
}

std::string CheckJoystick(const Words& w) {
    std::string e;
    if (w.size() < 3 || !ParseFloat(w[1]) || !ParseFloat(w[2])) return "use: joystick X Y [FRAMES]";
    if (!ParseFrames(w, 3, 0, 0, &e)) return e;
    return NoMore(w, 4);
}

std::string CheckWait(const Words& w) {
    std::string e;
    // This form is tested before the word count, because a condition may bring a varying number of
    // arguments.
    if (w.size() >= 2 && w[1] == "until") return ParseCondition(w, 2, true, &e) ? "" : e;
    if (w.size() != 3) return "use: wait frames N | wait seconds S | wait realtime S | wait until COND...";
    if (w[1] == "frames") return ParseFrames(w, 2, 0, 0, &e) ? "" : e;
    if (w[1] == "seconds" || w[1] == "realtime") {
        auto s = ParseFloat(w[2]);
        // Zero is accepted, though such a wait still gives up the current frame, unlike "wait
        // frames 0".
        return s && *s >= 0 ? "" : "bad seconds '" + w[2] + "'";
    }
    return "unknown wait '" + w[1] + "'";
}

std::string CheckExpect(const Words& w) {
    std::string e;
    // No timeout is split off here. In "expect object A timeout 5" the last two words stay
    // arguments, so the line passes this check and then fails when run, because "object" takes one
    // argument.
    return ParseCondition(w, 1, false, &e) ? "" : e;
}

std::string CheckGui(const Words& w) {
    return w.size() == 3 && w[1] == "click" ? "" : "use: gui click TEXT";
}

std::string CheckBare(const Words& w) { return NoMore(w, 1); }
// "log" takes whatever follows, including nothing.
std::string CheckAny(const Words&) { return {}; }

// Ties each built-in name to its tag and its argument check. A new verb needs an entry here, a
// Verb value and a case in RunLine, and its check must refuse everything that the case would
// dereference blindly.
constexpr VerbSpec kVerbs[] = {
    {"tap", Verb::Tap, CheckTargetOnly},     {"poke", Verb::Poke, CheckPoke},
    {"press", Verb::Press, CheckTargetOnly},
    {"release", Verb::Release, CheckTargetOnly}, {"drag", Verb::Drag, CheckDrag},
    {"touch", Verb::Touch, CheckTouch},
    {"type", Verb::Type, CheckType},         {"clear", Verb::Clear, CheckClear},
    {"key", Verb::Key, CheckKey},
    {"mouse", Verb::Mouse, CheckMouse},      {"axis", Verb::Axis, CheckAxis},
    {"joystick", Verb::Joystick, CheckJoystick}, {"wait", Verb::Wait, CheckWait},
    {"expect", Verb::Expect, CheckExpect},   {"gui", Verb::Gui, CheckGui},
    {"dump", Verb::Dump, CheckBare},         {"log", Verb::Log, CheckAny},
    {"quit", Verb::Quit, CheckBare},
};

const VerbSpec* FindVerb(std::string_view name) {
    for (const VerbSpec& v : kVerbs)
        if (v.name == name) return &v;
    return nullptr;
}

// A steady clock does not jump when the system time is set, so differences between two calls are
// sound. A single value has no meaning as a date.
double WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Lines waiting to run. Filled at load, or by the standard-input reader thread.
struct InputScript::Lines {
    // Guards both lines and eof, which the reader thread writes while the main thread reads them.
    std::mutex mutex;
    // Signalled by the reader for each queued line and once at the end of input, the two events
    // that WaitForInput waits for.
    std::condition_variable arrived;
    std::deque<Line> lines;
    // True once no further line can arrive. An empty queue means the script is over only when this
    // is set too.
    bool eof = false;
};

// A command that spans frames.
struct InputScript::Pending {
    // ScreenDrag moves a simulated finger across the screen, while PathDrag tells the UI
    // dispatcher to drag the object at path.
    enum class Kind { Frames, GameTime, RealTime, Until, ScreenDrag, PathDrag } kind = Kind::Frames;
    int line = 0;
    int frames = 0;
    // Deadline on the clock that kind names: game time for GameTime, RealNow for RealTime. The
    // other kinds do not use it.
    double until = 0;
    // Until
    ConditionArgs condition;
    // Both clocks at the start of an Until wait, so that each elapsed time can be measured by
    // itself.
    double startReal = 0, startWall = 0;
    std::string text;
    // Drags: stage 0 pressed, 1..steps moved, steps + 1 released.
    std::string path;
    Vector2 position, step;
    // steps is at least 1 because the parser demands it, so dividing the drag distance by it is
    // well defined.
    int steps = 0, stage = 0;
    int finger = 0;
};

InputScript::InputScript() : lines_(std::make_shared<Lines>()) {}

// The frame hook captures this, so it has to be removed before the object goes away.
InputScript::~InputScript() { Uninstall(); }

// Splits a line into words at blanks, with double quotes joining text that contains blanks. A
// blank or comment line gives an empty list, and a malformed one gives nullopt, so callers can
// skip the first and report the second. For example, type "a b" # note gives the two words type
// and a b.
std::optional<std::vector<std::string>> InputScript::Tokenize(std::string_view line, std::string* error) {
    Words words;
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // A comment starts only where a word could start; in a#b the sign is part of the word.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q != '\\') {
                    word += q;
                    continue;
                }
                // A backslash as the last character leaves the loop with closed still false, so it
                // is reported as an unterminated quote.
                if (i >= n) break;
                char esc = line[i++];
                switch (esc) {
                    case '"': word += '"'; break;
                    case '\\': word += '\\'; break;
                    case 'n': word += '\n'; break;
                    case 't': word += '\t'; break;
                    default:
                        if (error) *error = std::string("bad escape '\\") + esc + "'";
                        return std::nullopt;
                }
            }
            if (!closed) {
                if (error) *error = "unterminated quote";
                return std::nullopt;
            }
            // Without this, "a"b would silently become two words. A comment sign may follow the
            // quote directly.
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                if (error) *error = "text right after a closing quote";
                return std::nullopt;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') {
                if (line[i] == '"') {
                    if (error) *error = "quote inside a word";
                    return std::nullopt;
                }
                word += line[i++];
            }
        }
        // An empty pair of quotes still adds a word, an empty one, which is why the checks above
        // test paths for being empty.
        words.push_back(std::move(word));
    }
    return words;
}

std::string InputScript::Check(const std::vector<std::string>& words) {
    if (words.empty()) return "empty command";
    // Registered verbs come first, as they do in RunLine, so both agree on who handles a name.
    // Their arguments are not checked here; the command judges them when it runs.
    if (InputCommands::Find(words[0])) return {};
    const VerbSpec* v = FindVerb(words[0]);
    if (!v) return "unknown command '" + words[0] + "'";
    return v->check(words);
}

// All or nothing: every bad line is logged, and if there is one, the queue keeps what it held and
// the call returns false.
bool InputScript::LoadText(std::string_view text, std::string_view sourceName) {
    source_ = std::string(sourceName);
    std::deque<Line> parsed;
    int bad = 0, number = 0;
    size_t pos = 0;
    // The <= lets the piece after the last newline be read even when it is empty. For "a\nb", size
    // 3, the first pass sets pos to 2 and the second sets it to 4, which ends the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so messages carry the line number an
        // editor shows.
        ++number;
        std::string error;
        auto words = Tokenize(raw, &error);
        if (words && words->empty()) continue;
        // When tokenizing failed, error already holds the reason and there are no words to check.
        if (words) error = Check(*words);
        if (!error.empty()) {
            LogErrorF("{} line {}: {}", source_, number, error);
            ++bad;
            continue;
        }
        parsed.push_back(Line{number, std::move(*words), {}});
    }
    if (bad) {
        LogErrorF("{}: {} bad line(s); the script is not run", source_, bad);
        return false;
    }
    std::lock_guard lock(lines_->mutex);
    lines_->lines = std::move(parsed);
    // Nothing more will come, so the script finishes as soon as the queue is empty.
    lines_->eof = true;
    return true;
}

bool InputScript::LoadFile(const std::filesystem::path& file) {
    // Binary mode leaves carriage returns in the text; Tokenize treats them as blanks, so both
    // kinds of line ending work.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogErrorF("input script {}: cannot open", file.string());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), file.string());
}

void InputScript::ReadStandardInput() {
    source_ = "standard input";
    {
        std::lock_guard lock(lines_->mutex);
        // Drops lines left from an earlier load and clears eof, or the first Step could take the
        // still empty queue for the end of the script.
        lines_->lines.clear();
        lines_->eof = false;
    }
    // Detached: a read blocked on standard input cannot be interrupted; the thread owns a
    // share of the line list, so it never outlives what it writes to.
    std::thread([lines = lines_] {
        std::string raw;
        int number = 0;
        while (std::getline(std::cin, raw)) {
            ++number;
            Line line{number, {}, {}};
            std::optional<Words> words;
            if (raw.size() > kMaxLineBytes)
                line.error = "line too long";
            else
                words = Tokenize(raw, &line.error);
            // Blank lines are not queued but were counted above. A line that failed to tokenize
            // has no words, so it passes this test and is queued with its error, for NextLine to
            // log on the main thread.
            if (words && words->empty()) continue;
            if (words) line.words = std::move(*words);
            std::lock_guard lock(lines->mutex);
            lines->lines.push_back(std::move(line));
            lines->arrived.notify_all();
        }
        std::lock_guard lock(lines->mutex);
        // Set when getline fails, that is, at the end of input or on a read error. The
        // notification wakes a waiter that would otherwise sit out its full time.
        lines->eof = true;
        lines->arrived.notify_all();
    }).detach();
}

void InputScript::Install() {
    // Removing an earlier hook first keeps a second Install from stepping the script twice per
    // frame.
    Uninstall();
    Input::Install();
    hook_ = Runtime::AddFrameHook(FramePhase::Input, [this] { Step(); });
}

void InputScript::Uninstall() {
    // 0 stands for "no hook", which makes a repeated call do nothing.
    if (hook_) Runtime::RemoveFrameHook(hook_);
    hook_ = 0;
}

// Returns the next line that passes its check. On nullopt, *waitingForMore tells whether the queue
// is only empty for now (true) or the script has ended (false).
std::optional<InputScript::Line> InputScript::NextLine(bool* waitingForMore) {
    while (true) {
        Line l;
        {
            std::lock_guard lock(lines_->mutex);
            *waitingForMore = !lines_->eof;
            // The end flag and the queue are read under one lock. Read separately, a last line
            // arriving in between could be missed and the script ended early.
            if (lines_->lines.empty()) return std::nullopt;
            l = std::move(lines_->lines.front());
            lines_->lines.pop_front();
        }
        // Standard input lines are checked here, on the main thread, where the verb and
        // condition registries live.
        if (l.error.empty()) l.error = Check(l.words);
        // RunLine gets the line straight after this check, with nothing run in between, so it may
        // dereference the numbers, targets and conditions it parses again.
        if (l.error.empty()) return l;
        LogErrorF("{} line {}: {}; skipped", source_, l.number, l.error);
        // Loaded lines can end up here too, if a verb or condition they use was unregistered after
        // loading.
        ++errorCount_;
    }
}

bool InputScript::waitingForInput() const {
    // A command still in progress means the script has work to do, even with an empty queue.
    if (finished_ || pending_) return false;
    std::lock_guard lock(lines_->mutex);
    return lines_->lines.empty() && !lines_->eof;
}

bool InputScript::WaitForInput(double maxSeconds) {
    std::unique_lock lock(lines_->mutex);
    // The lock is released while waiting, so the reader can add lines. Returns false if the time
    // runs out with no line and no end of input.
    return lines_->arrived.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                    [this] { return !lines_->lines.empty() || lines_->eof; });
}

// Ends the script and records the reason. It also destroys the pending command, so a caller
// holding a reference into it must return without touching it again.
void InputScript::Fail(int lineNumber, std::string_view why) {
    failure_ = fmt::format("{} line {}: {}", source_, lineNumber, why);
    LogError(failure_);
    finished_ = true;
    pending_.reset();
}

void InputScript::Step() {
    if (finished_) return;
    bool run = true;
    // A command that has just finished lets further lines run in this same frame.
    if (pending_) run = StepPending();
    while (run && !finished_) {
        bool waiting = false;
        auto line = NextLine(&waiting);
        if (!line && waiting && keepWaiting_ && keepWaiting_()) {
            // Holds the frame while the callback agrees to wait for a line. The short slices mean
            // the callback is asked again at least about ten times a second.
            WaitForInput(0.1);
            continue;
        }
        if (!line) {
            // With more input still possible, the loop just ends and the next frame looks again.
            if (!waiting) finished_ = true;
            break;
        }
        run = RunLine(*line);
    }
    // Events of this frame's lines reach the game in this frame.
    Input::BeginFrame();
}

// Advances the pending command by one frame. Returns true when it is done and the next line may
// run now, and false when it needs more frames or has failed.
bool InputScript::StepPending() {
    Pending& p = *pending_;
    // Fetched anew on each frame, as the dispatcher may have changed since the command began.
    UiDispatcher* ui = GetUiDispatcher();
    std::string error;
    switch (p.kind) {
        case Pending::Kind::Frames:
            // Counts down before testing, so a line that yields 1 frame in frame N lets the next
            // line run in frame N + 1, and one that yields 2 in frame N + 2.
            if (--p.frames > 0) return false;
            break;
        case Pending::Kind::GameTime:
            if (Time().timeAsDouble() < p.until) return false;
            break;
        case Pending::Kind::RealTime:
            if (Time().RealNow() < p.until) return false;
            break;
        case Pending::Kind::Until: {
            // Tested before the timeout, so a condition that comes true in the very frame the time
            // runs out still succeeds.
            if (InputConditions::Evaluate(p.condition.name, p.condition.args, &error)) break;
            // An error means the condition cannot be judged at all, so waiting longer would be
            // pointless.
            if (!error.empty()) {
                Fail(p.line, error);
                return false;
            }
            // Either clock running out ends the wait: virtual time may stand still while a
            // peer is awaited, and must not hang the run.
            double elapsed = std::max(Time().RealNow() - p.startReal, WallNow() - p.startWall);
            if (elapsed >= p.condition.timeout) {
                Fail(p.line, fmt::format("timed out after {:.2f} s waiting until {}", p.condition.timeout,
                                         p.text));
            }
            return false;
        }
        case Pending::Kind::ScreenDrag:
            // With 5 steps, stages 1 to 5 move the finger, stage 6 lifts it and stage 7 ends the
            // command. A drag begun in frame N thus lets the next line run in frame N + 7.
            ++p.stage;
            if (p.stage <= p.steps) {
                p.position += p.step;
                Input::SimulateTouchMove(p.finger, p.position);
                return false;
            }
            if (p.stage == p.steps + 1) {
                Input::SimulateTouchEnd(p.finger);
                return false;
            }
            break;
        case Pending::Kind::PathDrag:
            ++p.stage;
            // The dispatcher was there when the drag began but can be gone by a later frame.
            if (!ui) {
                Fail(p.line, "no UI dispatcher");
                return false;
            }
            if (p.stage <= p.steps) {
                if (!ui->Drag(p.path, p.step, &error)) Fail(p.line, error);
                return false;
            }
            if (p.stage == p.steps + 1) {
                // Passing false releases what the start of the drag pressed.
                if (!ui->Press(p.path, false, &error)) Fail(p.line, error);
                return false;
            }
            break;
    }
    pending_.reset();
    return true;
}

// Runs one line. Returns whether the next line may run in this frame.
bool InputScript::RunLine(const Line& line) {
    const Words& w = line.words;
    std::string error;
    // Makes the script pause for the given number of frames. It returns false so that a case can
    // end with "return yieldFrames(n)", which also stops Step from taking another line in this
    // frame.
    auto yieldFrames = [&](int frames) {
        pending_ = std::make_unique<Pending>();
        pending_->line = line.number;
        pending_->frames = frames;
        return false;
    };

    if (const InputCommand* found = InputCommands::Find(w[0])) {
        InputCommand cmd = *found;  // the command may unregister itself
        // The command receives the words without the verb.
        if (!cmd(Words(w.begin() + 1, w.end()), &error)) {
            Fail(line.number, error.empty() ? "'" + w[0] + "' failed" : error);
            return false;
        }
        return yieldFrames(1);
    }
    const VerbSpec* entry = FindVerb(w[0]);
    if (!entry) {
        // Registered verbs can go away after the line was checked.
        Fail(line.number, "unknown command '" + w[0] + "'");
        return false;
    }
    UiDispatcher* ui = GetUiDispatcher();
    // Reports the failure itself, so a case only has to return false when this does.
    auto needUi = [&]() {
        if (ui) return true;
        Fail(line.number, "'" + w[0] + "' on a UI object, but no UI dispatcher is registered");
        return false;
    };

    switch (entry->verb) {
        case Verb::Tap:
        case Verb::Press:
        case Verb::Release: {
            Target t = *ParseTarget(w, 1, &error);
            if (t.atPoint) {
                // A point action takes the lowest finger that no "touch" line holds.
                if (entry->verb == Verb::Tap) {
                    // Two events of one finger, here down and up, are given two frames before the
                    // next line; a single one is given one frame.
                    int f = FreeFinger();
                    Input::SimulateTouchBegin(f, t.point);
                    Input::SimulateTouchEnd(f);
                    return yieldFrames(2);
                }
                if (entry->verb == Verb::Press) {
                    // Remembered so that a later "release" line lifts this finger and not one held
                    // by a "touch" line.
                    pointFinger_ = FreeFinger();
                    // No object was pressed, so a later release on a path will not match and has
                    // to aim first.
                    pressedPath_.clear();
                    Input::SimulateTouchBegin(pointFinger_, t.point);
                    return yieldFrames(1);
                }
                bool moved = false;
                for (const Touch& touch : Input::touches())
                    if (touch.fingerId == pointFinger_ && !(touch.position == t.point)) moved = true;
                // The move is sent only if the position differs, so releasing where the finger
                // already is adds no extra event or frame.
                if (moved) Input::SimulateTouchMove(pointFinger_, t.point);
                Input::SimulateTouchEnd(pointFinger_);
                return yieldFrames(moved ? 2 : 1);
            }
            if (!needUi()) return false;
            // A finger where a player aims at the object, taken by whatever lies on top there.
            auto aim = [&](Vector2* point) {
                if (ui->Aim(t.path, point, &error)) return true;
                Fail(line.number, w[0] + " " + t.path + ": " + (error.empty() ? "refused" : error));
                return false;
            };
            Vector2 point;
            if (entry->verb == Verb::Tap) {
                if (!aim(&point)) return false;
                int f = FreeFinger();
                Input::SimulateTouchBegin(f, point);
                Input::SimulateTouchEnd(f);
                return yieldFrames(2);
            }
            if (entry->verb == Verb::Press) {
                if (!aim(&point)) return false;
                pointFinger_ = FreeFinger();
                pressedPath_ = t.path;
                Input::SimulateTouchBegin(pointFinger_, point);
                return yieldFrames(1);
            }
            // The held finger comes up where it is on the object it pressed (what the press
            // showed may lie over it by now); on another object it moves there first.
            const Touch* held = nullptr;
            for (const Touch& touch : Input::touches())
                if (touch.fingerId == pointFinger_ && touch.phase != TouchPhase::Ended &&
                    touch.phase != TouchPhase::Canceled)
                    held = &touch;
            if (!held) {
                Fail(line.number, "release " + t.path + ": no finger is held down");
                return false;
            }
            // Taken before any further event is simulated, so that the comparison below uses the
            // place where the finger was held.
            const Vector2 where = held->position;
            point = where;
            // After "press A", "release A" skips aiming, keeps the position and costs one frame.
            // "release B" aims at B, moves there and costs two, unless that is the same point.
            if (t.path != pressedPath_ && !aim(&point)) return false;
            pressedPath_.clear();
            const bool moved = !(point == where);
            if (moved) Input::SimulateTouchMove(pointFinger_, point);
            Input::SimulateTouchEnd(pointFinger_);
            return yieldFrames(moved ? 2 : 1);
        }
        case Verb::Poke: {
            if (!needUi()) return false;
            if (w.size() == 2) {
                if (!ui->Tap(w[1], &error)) {
                    Fail(line.number, error.empty() ? "'poke " + w[1] + "' refused" : error);
                    return false;
                }
                return yieldFrames(1);
            }
            if (w[1] == "drag") {
                const int steps = *ParseFrames(w, 5, kDefaultDragFrames, 1, &error);
                pending_ = std::make_unique<Pending>();
                Pending& p = *pending_;
                p.line = line.number;
                p.kind = Pending::Kind::PathDrag;
                p.path = w[2];
                p.steps = steps;
                // An even share per frame: a DX of 100 over 5 steps moves 20 at a time.
                p.step = Vector2{*ParseFloat(w[3]), *ParseFloat(w[4])} / float(steps);
                // The pending drag is already set up here, so its first step comes in the next
                // frame. If the press is refused, Fail discards it.
                if (!ui->Press(w[2], true, &error)) {
                    Fail(line.number, error.empty() ? "'poke drag " + w[2] + "' refused" : error);
                    return false;
                }
                return false;
            }
            if (!ui->Press(w[2], w[1] == "press", &error)) {
                Fail(line.number, error.empty() ? "'poke " + w[1] + " " + w[2] + "' refused" : error);
                return false;
            }
            return yieldFrames(1);
        }
        case Verb::Drag: {
            Target t = *ParseTarget(w, 1, &error);
            // In "drag at 10 20 100 0 4", next is 4, so the distance is (100, 0) over 4 steps,
            // which makes each step (25, 0).
            Vector2 delta{*ParseFloat(w[t.next]), *ParseFloat(w[t.next + 1])};
            int steps = *ParseFrames(w, t.next + 2, kDefaultDragFrames, 1, &error);
            pending_ = std::make_unique<Pending>();
            Pending& p = *pending_;
            p.line = line.number;
            p.steps = steps;
            p.step = delta / float(steps);
            if (t.atPoint) {
                p.kind = Pending::Kind::ScreenDrag;
                p.position = t.point;
                p.finger = FreeFinger();
                Input::SimulateTouchBegin(p.finger, t.point);
                return false;
            }
            // A finger down where a player aims at the object, then as a drag at that point.
            if (!needUi()) return false;
            Vector2 point;
            // Aimed once, at the start. From then on the finger follows the screen distance, even
            // if the object moves. A failure here drops the drag prepared above.
            if (!ui->Aim(t.path, &point, &error)) {
                Fail(line.number, "drag " + t.path + ": " + (error.empty() ? "refused" : error));
                return false;
            }
            p.kind = Pending::Kind::ScreenDrag;
            p.position = point;
            p.finger = FreeFinger();
            Input::SimulateTouchBegin(p.finger, point);
            return false;
        }
        case Verb::Touch: {
            int id = *ParseInt(w[2]);
            Vector2 pos{*ParseFloat(w[3]), *ParseFloat(w[4])};
            if (w[1] == "down") {
                Input::SimulateTouchBegin(id, pos);
                return yieldFrames(1);
            }
            const Touch* held = nullptr;
            for (const Touch& touch : Input::touches())
                if (touch.fingerId == id && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
                    held = &touch;
            // Moving or lifting needs a finger that is down; without one the script ends with this
            // message.
            if (!held) {
                Fail(line.number, "touch " + w[1] + ": finger " + w[2] + " is not down");
                return false;
            }
            bool moved = !(held->position == pos);
            if (moved) Input::SimulateTouchMove(id, pos);
            // A "move" gives up a frame even when the position did not change.
            if (w[1] == "move") return yieldFrames(1);
            Input::SimulateTouchEnd(id);
            return yieldFrames(moved ? 2 : 1);
        }
        case Verb::Type: {
            bool into = w[1] == "into" && w.size() == 4;
            const std::string& text = into ? w[3] : w[1];
            // Plain text goes to Input only when no dispatcher exists. With one, it goes to Type
            // with an empty path.
            if (!ui && !into) {
                // Keyboard text for whoever reads it.
                Input::SimulateText(text);
                return yieldFrames(1);
            }
            if (!needUi()) return false;
            if (!ui->Type(into ? w[2] : std::string(), text, &error)) {
                Fail(line.number, error.empty() ? "typing refused" : error);
                return false;
            }
            return yieldFrames(1);
        }
        case Verb::Clear:
            if (!needUi()) return false;
            if (!ui->Clear(w[1], &error)) {
                Fail(line.number, error.empty() ? "clearing refused" : error);
                return false;
            }
            return yieldFrames(1);
        case Verb::Key: {
            KeyCode key = *KeyCodeFromName(w[2]);
            // "press" sends down and up in the same frame, "hold" only the first and "release"
            // only the second, so a held key needs its own release line.
            if (w[1] == "press" || w[1] == "hold") Input::SimulateKeyDown(key);
            if (w[1] == "press" || w[1] == "release") Input::SimulateKeyUp(key);
            return yieldFrames(1);
        }
        case Verb::Mouse: {
            if (w[1] == "move") {
                Input::SimulateMouseMove({*ParseFloat(w[2]), *ParseFloat(w[3])});
                // Costs no frame, so a "mouse click" on the next line happens in the same frame as
                // the move.
                return true;
            }
            int button = *ParseButton(w, 2, &error);
            if (w[1] == "down" || w[1] == "click") Input::SimulateMouseButton(button, true);
            if (w[1] == "up" || w[1] == "click") Input::SimulateMouseButton(button, false);
            return yieldFrames(1);
        }
        case Verb::Axis:
            Input::SimulateAxis(w[1], *ParseFloat(w[2]), *ParseFrames(w, 3, 1, 0, &error));
            // The script goes on at once, so several axes can be set within one frame.
            return true;
        case Verb::Joystick: {
            int frames = *ParseFrames(w, 3, 0, 0, &error);
            // The two halves of the stick are set as separate axes with the same frame count.
            Input::SimulateAxis("Horizontal", *ParseFloat(w[1]), frames);
            Input::SimulateAxis("Vertical", *ParseFloat(w[2]), frames);
            return true;
        }
        case Verb::Wait: {
            pending_ = std::make_unique<Pending>();
            Pending& p = *pending_;
            p.line = line.number;
            if (w[1] == "frames") {
                p.frames = *ParseInt(w[2]);
                // Zero frames means no wait at all: the pending command is dropped and the line
                // below returns true.
                if (p.frames <= 0) pending_.reset();
                return !pending_;
            }
            if (w[1] == "seconds") {
                p.kind = Pending::Kind::GameTime;
                // The wait ends in the first frame at or after this time, so it can run over by up
                // to a frame.
                p.until = Time().timeAsDouble() + *ParseFloat(w[2]);
                return false;
            }
            if (w[1] == "realtime") {
                p.kind = Pending::Kind::RealTime;
                p.until = Time().RealNow() + *ParseFloat(w[2]);
                return false;
            }
            p.kind = Pending::Kind::Until;
            p.condition = *ParseCondition(w, 2, true, &error);
            // Includes the timeout words if the line had them; it is used only in the timeout
            // message.
            p.text = Join(w, 2);
            p.startReal = Time().RealNow();
            p.startWall = WallNow();
            // A condition that already holds costs no frame.
            if (InputConditions::Evaluate(p.condition.name, p.condition.args, &error)) {
                pending_.reset();
                return true;
            }
            // Bad arguments fail the script now instead of after the full timeout.
            if (!error.empty()) {
                Fail(line.number, error);
                return false;
            }
            return false;
        }
        case Verb::Expect: {
            ConditionArgs c = *ParseCondition(w, 1, false, &error);
            // Evaluated exactly once, with no waiting; a condition that needs time to come true
            // calls for "wait until" first.
            if (InputConditions::Evaluate(c.name, c.args, &error)) return true;
            Fail(line.number, error.empty() ? "expected " + Join(w, 1) : error);
            return false;
        }
        case Verb::Gui:
            GUI::Click(w[2]);
            return yieldFrames(1);
        case Verb::Dump:
            ScreenDump::Emit();
            return true;
        case Verb::Log:
            LogInfoF("{} line {}: {}", source_, line.number, Join(w, 1));
            return true;
        case Verb::Quit:
            // Both flags are set before the runtime is asked to quit, so no queued line runs after
            // this one, even if frames still follow.
            quit_ = true;
            finished_ = true;
            Runtime::Quit();
            return false;
    }
    return true;
}

}  // namespace engine
