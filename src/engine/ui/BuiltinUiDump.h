#pragma once
// Screen-dump lines of the engine's built-in UI controls (active and enabled ones):
//
//   - ui button                   ("ui button disabled" when not interactable)
//   - ui toggle on                (or off)
//   - ui slider 0.50
//   - ui input "abc"              (a password field masked, one '*' per UTF-16 unit)
//   - ui image "hp_bar" fill=0.50 (fill for a filled image; " noraycast" when it lets taps through)
//   - ui text "Hello"
namespace engine {

class BuiltinUiDump {
public:
    // Registers the hooks; MediaDump::Install calls it.
    static void Install();
};

}  // namespace engine
