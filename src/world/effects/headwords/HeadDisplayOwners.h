#pragma once
// What the world objects' model and leave steps do with the head displays and the mini map:
// a player whose model loaded lends a player plate filled from its record, a gatherable
// monster or an escort cart a general plate, and each kind adds its mini map icon; leaving
// gives everything back. Start-up links these to the objects' hooks.
class BaseController;

struct HeadDisplayOwners {
    static void OnModelLoaded(BaseController& bc);
    static void OnLeave(BaseController& bc);
    // The plates of an object whose model is torn down; its mini map icon stays while it walks.
    static void RemovePlates(BaseController& bc);
    // An NPC's name plate alone (group npc, the NPC colour, no title), shown or taken away.
    static void ShowNpcPlate(BaseController& bc);
    static void HideNpcPlate(BaseController& bc);
    // The alliance refresh of a plate (a PK-mode or team change), with the owner's server.
    static void RefreshName(BaseController& bc, long long serverNo);
};
