#pragma once
// The world section of the screen dump for the effect scripts: a delayed ground strike waiting or
// struck, and the camera image effects (ripple, depth of field, projected shadow, mirror) while on.
struct EffectsDump {
    // Registers the component lines; installing again changes nothing.
    static void Install();
};
