#pragma once
// How what an object shows (a panel, a tip, a screen) is laid out as a player sees it now, once
// the code has filled it: what is shown is an active widget of some alpha whose middle its clips
// let through (a label with words, a sprite with a sprite, a texture) and every enabled collider
// of a button, toggle or input. Each fault's path is the first object it names:
// - "captions on one point": two or more labels with words whose middles lie within 2 px of each
//   other (rows stacked on one spot, a caption on another); inside one toggle "a toggle shows
//   more than one caption" (its on and off faces both up); "captions on one another": the printed
//   words of two labels, not on one point, overlapping by a third of the smaller one's;
// - "controls on one point": two controls a finger takes, neither inside the other (a backdrop with
//   what lies on it, or a dialog's screen-wide mask over its page's, is none);
// - "rows outside its list's clip": a row's widget whose middle lies beyond its scroll view's clip
//   across the way the list moves (a vertical list's row pushed sideways), where no drag brings
//   it (one fault a list, path the list);
// - "off the screen": a widget (a label's printed words) that reaches over an edge of the screen,
//   as far as its clips let it show, without spanning it
//   (a backdrop wider than the screen is none; one moved wholly away is put away; one fault for
//   the widgets of one parent);
// - "a button without its caption": a button that shows no label with words on it, nor a face of
//   its own (an icon, a picture, a sprite that is no plate: a plate is a sprite the shown buttons
//   with words on them wear more often than bare ones).
// UIBelowFaults tells where an object opened from another (a menu from a panel's row) lies under
// it: a finger where a player aims at one of its controls reaches the other.
#include <vector>

#include "engine/object/Ref.h"
#include "uikit/UIReach.h"

namespace engine {
class GameObject;
}

std::vector<UIReachFault> UILayoutFaults(engine::Ref<engine::GameObject> root);

// One fault (path: the object opened) when a finger aimed at a control of opened (or at the
// middle of what it shows, when it has none) reaches from instead; none when opened shows nothing.
std::vector<UIReachFault> UIBelowFaults(engine::Ref<engine::GameObject> opened, engine::Ref<engine::GameObject> from);

// The controls of the first row of each list below root (the first active child a grid, table or
// scroll view holds) that a finger reaches where a player aims at them, in scene order: what a
// finger on a list's row opens (a row's menu, its details).
std::vector<engine::Ref<engine::GameObject>> UIFirstRowControls(engine::Ref<engine::GameObject> root);
