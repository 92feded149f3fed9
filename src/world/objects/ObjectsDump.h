#pragma once
// The world section's lines of the managers' records: what the other players show over their
// heads (buffs), sleep, and whose partners and summons stand around.
struct ObjectsDump {
    static void Install();
};
