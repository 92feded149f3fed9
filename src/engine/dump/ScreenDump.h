#pragma once
// The deterministic text of what is on the screen. Format:
//
//   === screen frame=12 time=0.40 ===
//   scene Login/
//     UI Root/
//       LoginPanel/
//         - panel depth=1
//         Title/
//           - label "[ff0000]Login[-]"
//   world/
//     - map 1001
//   gui/
//     - button "Reload"
//   === end ===
//
// Loaded scenes come in load order (each listed even when empty; the unnamed start-up scene
// "scene (untitled)" only when it shows something), then objects of no loaded
// scene ("scene (none)") and the survive-load ones ("scene DontDestroyOnLoad"), those two only
// when they show something. Under each scene its active roots in order and their active
// children in order; every component of an active object contributes the lines of its
// DumpHooks hook. Objects with nothing below them are left out (allObjects shows them). Then
// the sections of DumpHooks. No ids, no addresses; numbers through DumpWriter::Num.
// UI widgets wholly outside the screen of their UI root (parked far away to hide them, as the
// main screen does at local (0, 10000, 0)) write nothing, nor do the controls on their objects.
//
// With the geometry option (the app's --screen-geometry) each object listed gets, after its
// own lines, one line of the values that differ from a new object's, in this order:
//
//       Title/
//         - label "[ffcc00]登录[-]"
//         - geometry pos=(0.00, 120.00, 0.00) rot=(0.00, 0.00, 90.00) size=200x30 color=ff0000ff
//
// pos and rot are the local position and rotation (Euler degrees, 0 to 360) in the parent's
// space, so a widget's place on the screen is the sum along its path; size (width x height,
// a new widget's is 100x100) and color (the widget's tint, RRGGBBAA, a new widget's is
// ffffffff) come from the UI toolkit's widgets that are shown. Scale is not written. An object
// whose values are all the defaults gets no line, and the line never makes an object appear
// that the dump would leave out; without the option the dump is as above, byte for byte.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ScreenDump {
public:
    struct Options {
        // Show every active object, also those without content.
        bool allObjects = false;
        // Add each listed object's position, rotation, size and colour where they differ
        // from the defaults (see above).
        bool geometry = false;
    };

    static std::string Render(const Options& options);
    static std::string Render() { return Render(Options{}); }

    // Where Emit writes (the app's --screen). Without a sink Emit only counts.
    static void SetSink(std::function<void(std::string_view)> sink);
    static void SetOptions(const Options& options);
    // Renders with the set options and hands the text to the sink.
    static void Emit();
    static int emitCount();
    // No sink, default options, count 0.
    static void Reset();
};

}  // namespace engine
