#pragma once
// The scripted input source: a line-based text that stands in for the touch screen.
//
// Format. One command per line; words are separated by blanks; a word holding blanks, '#' or
// quotes is written in double quotes with \" \\ \n escapes ("UI Root/Login Panel"). A '#'
// outside quotes starts a comment; blank lines are skipped. Numbers are decimal with '.'.
// TARGET is the path of a UI object (delivered to the UI dispatcher) or "at X Y", a screen
// point in pixels from the bottom-left (delivered as the lowest finger no "touch" line holds,
// touch 0 unless one does).
//
//   tap TARGET                    a finger: down at the point (for a path, where a player aims
//                                 at the object: the middle of what it shows on the screen) and
//                                 up there a frame later, taken by whatever lies on top; a path
//                                 fails when the object is off the screen or a finger there
//                                 would not reach it or a child of it
//   press TARGET                  a finger down there and held (a path aimed at as by tap)
//   release TARGET                the held finger up: on the object it pressed where it is,
//                                 else moved to the target first (a path aimed at as by tap)
//   drag TARGET DX DY [FRAMES]    a finger down there, moved by (DX, DY) in FRAMES equal steps
//                                 (default 5) and up, taken by whatever lies on top
//   poke PATH                     press and release delivered to exactly that object in one
//                                 frame, under a cover or without a collider alike; "poke press
//                                 PATH", "poke release PATH" and "poke drag PATH DX DY [FRAMES]"
//                                 the same of a press, a release and a drag: only for tests
//                                 that must reach a covered object (say why at each use)
//   touch down|move|up ID X Y     one finger (ID 0 to 9) of a multi-touch screen at a screen
//                                 point; fingers stay down across lines, so a second finger
//                                 can tap while the first holds the joystick; move and up
//                                 need the finger down (else the script fails)
//   type TEXT                     text into the selected input
//   type into PATH TEXT           text into the input at PATH, at its caret (after its text)
//   clear PATH                    empties the input at PATH and selects it (a remembered
//                                 account, say, before typing another)
//   key press|hold|release NAME   press: down this frame, up the next (names as in KeyCode.h);
//                                 the selected input edits its text with Backspace, Delete
//                                 and the arrows
//   mouse move X Y
//   mouse down|up|click [BUTTON]  button 0 (left, default), 1 (right), 2 (middle)
//   axis NAME VALUE [FRAMES]      e.g. axis "Mouse ScrollWheel" 0.1; FRAMES default 1, 0 holds
//   joystick X Y [FRAMES]         axes "Horizontal"/"Vertical"; FRAMES default 0 (held until
//                                 the next joystick line; "joystick 0 0" lets go)
//   wait frames N
//   wait seconds S                game time (scaled)
//   wait realtime S               the clock's real time (virtual with a virtual clock)
//   wait until COND ARGS... [timeout S]
//                                 until a condition of InputConditions holds; default timeout
//                                 10 s of real time; a timeout fails the script
//   expect COND ARGS...           fails the script unless COND holds now
//   gui click TEXT                clicks the debug GUI button with that text in the next GUI pass
//   sdk ARGS...                   and any other verb registered in InputCommands: the app's
//                                 "app pause|resume|quit|lowmemory", "ui open OPENER",
//                                 "ui send ID [VALUE...]" and "java send OBJECT METHOD ARG"
//                                 (documented in src/app/AppInputVerbs.h), "sdk" (SdkInputVerbs.h)
//   dump                          emits a screen dump now (ScreenDump::Emit)
//   log TEXT                      an info line in the log
//   quit                          asks the application to quit; the script ends
//
// Timing. The script runs in the input phase of each frame. An input action (tap, press,
// release, touch, type, clear, key press/hold/release, mouse down/up/click, gui click, a registered verb)
// ends the frame's run of the script, so the next line runs one frame later; a tap takes two
// frames (down, up), a poke one, a drag FRAMES + 2. Waits take what they say; axis,
// joystick, mouse move, expect, dump and log take no time.
//
// Conditions (InputConditions) and verbs (InputCommands) must be registered before a script
// loads, since its lines are checked then.
//
// Errors. A script loaded from a file or text is checked as a whole first: every bad line is
// logged with its number and the load fails. Lines read from standard input are checked as
// they arrive: a bad one is logged with its number and skipped (errorCount()). A failing
// action or a timed-out wait fails the script: it stops, failure() says why.
#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    struct Line {
        int number = 0;
        std::vector<std::string> words;
        // Why the line is refused (standard input lines are checked when they come up).
        std::string error;
    };

    InputScript();
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Splits a line into words (quotes and comments as above); nothing with *error on an
    // unterminated quote or a bad escape.
    static std::optional<std::vector<std::string>> Tokenize(std::string_view line, std::string* error);
    // Checks one tokenized line; empty string when it is a valid command.
    static std::string Check(const std::vector<std::string>& words);

    // sourceName names the script in messages.
    bool LoadText(std::string_view text, std::string_view sourceName = "input");
    bool LoadFile(const std::filesystem::path& file);
    // Reads lines from standard input on a thread of its own; the script ends at end of input.
    void ReadStandardInput();

    // Registers the input-phase frame hook that runs Step (and Input's own hook).
    void Install();
    void Uninstall();
    // Runs the script for this frame (the hook calls it).
    void Step();

    // No more lines will run: end of the lines, quit, or failure.
    bool finished() const { return finished_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    bool quitRequested() const { return quit_; }
    // True while the script has nothing to do but wait for the next line of standard input.
    bool waitingForInput() const;
    // Blocks up to maxSeconds of wall time until a line or the end of input arrives (so a
    // virtual clock does not run ahead of someone typing). Returns whether one did.
    bool WaitForInput(double maxSeconds);
    // When set, a frame whose script has run out of typed lines waits inside Step for the
    // next one (or the end of input) while keepWaiting() holds, so the frame a line runs in
    // does not depend on how fast it arrived. Used with the virtual clock.
    void SetWaitForLines(std::function<bool()> keepWaiting) { keepWaiting_ = std::move(keepWaiting); }
    // Bad lines skipped (standard input).
    int errorCount() const { return errorCount_; }

private:
    struct Lines;
    struct Pending;
    bool RunLine(const Line& line);
    bool StepPending();
    void Fail(int lineNumber, std::string_view why);
    std::optional<Line> NextLine(bool* waitingForMore);

    std::string source_ = "input";
    std::shared_ptr<Lines> lines_;
    std::unique_ptr<Pending> pending_;
    std::string failure_;
    bool finished_ = false;
    bool quit_ = false;
    int errorCount_ = 0;
    int hook_ = 0;
    std::function<bool()> keepWaiting_;
    int pointFinger_ = 0;      // the finger of a held "press"
    std::string pressedPath_;  // the object a held "press PATH" went down on (empty: a point)
};

}  // namespace engine
