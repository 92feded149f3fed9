#pragma once
// The combat lines of the screen dump's world section: the main player's hit points, every
// fighter's, the damage still waiting for its moment, the ring's wearer and the last release
// request; and the scripted verb that stands in for the skill pad's buttons:
//   skill use ID     the main player uses skill ID, as a press of its pad button would
//   skill combo CMD  the main player enters combo command CMD
class CombatDump {
public:
    static void Install();
};
