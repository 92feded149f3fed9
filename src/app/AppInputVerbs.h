#pragma once
// The scripted input's "app", "ui" and "java" verbs: the application's own notices from the
// phone's system, panels opened and UI messages posted directly (a script's shortcut past the
// buttons that lead there), and messages from the app's Java side.
//   app pause         the application goes to the background (every behaviour gets
//                     OnApplicationPause(true); in the map step the game disconnects and sets
//                     its resume deadline from "ApplicationQuit")
//   app resume        the application comes back (OnApplicationPause(false): before the
//                     deadline the game reconnects, after it it returns to the role step)
//   app quit          the application is closed (OnApplicationQuit, then the run ends)
//   app lowmemory     the system's low-memory notice (Device::NotifyLowMemory: every
//                     low-memory listener runs)
//   ui open OPENER    opens a panel by its opener name ("ShowPad_Active"), as its button
//                     would; an unknown opener or no UI manager yet fails the script
//   ui tip TIP        raises a tip of the tips layer by its name ("ToolDialogTip") as its road
//                     in the game would (see app/AppTipVerbs.h); an unknown name fails the script;
//                     "ui tip TIP off" puts a tip away (a script goes on past one without a way out)
//   ui send ID [V...] posts a UI-bus message of id ID (39000-41999) with up to three values;
//                     each value is typed by its form: true/false a bool, a whole number an
//                     int, a decimal number a float, anything else (quoted when it has
//                     blanks) a text, so "ui send 39076 true" is the one-bool message 39076
//   ui reach PATH     logs a warning "reach: CONTROL: WHY" for each control under the object
//                     at PATH that a finger cannot use (no collider, off the screen, covered,
//                     nothing answers its tap; see uikit/UIReach.h), then an info line with
//                     their count
//   ui hits PATH [STEP]
//                     lays a finger every STEP pixels (default 10) over the whole screen and
//                     logs "hit: CONTROL at (X, Y)" for each control under the object at PATH
//                     that one of them takes (with the first point that did), then "hits: PATH:
//                     N controls a finger reaches": what of a panel still takes a finger
//   ui tap PATH       a finger's tap at the object where a finger reaches it (as "tap PATH");
//                     elsewhere the tap is delivered to the object itself and a warning
//                     "reach: PATH: WHY" says what a finger met there: for a sweep that reads
//                     every control's answer and tells a control a finger misses apart; an
//                     object not shown (any more) or a control the game switched off (collider
//                     off) is left alone, with an info line
//   ui aim PATH       logs "aim: PATH: reached" when a finger at the object's aim point takes
//                     it, "aim: PATH: under the modal mask MASK" when a pop-up's screen-wide
//                     mask lies over it, else "aim: PATH: WHY" (what lies on top there): for a
//                     script that closes a pop-up covering a button before it taps the button
//   ui letthrough PATH
//                     logs a warning "reach: CONTROL: a finger ... reaches it through PATH" for
//                     each control behind the open panel, tip, dialog or pop-up at PATH (a panel
//                     drawn under it, the rest of the panel that holds it, the main screen with
//                     its overlays and the joystick wherever they draw) that a finger reaches
//                     where a player aims at it, and "reach: world: ..." when a spot of the
//                     screen where a finger meets nothing of the UI reaches the map behind it;
//                     a tip, dialog or pop-up keeps nothing in use; a panel keeps: the currency
//                     bar over the panels that show it, for a panel opened so that the main
//                     screen stays in place what lies beside the panel (never under it), and the
//                     whole main screen for the overlays that hide no other panel (the instance
//                     guide); then an info line with their count
//   ui scroll PATH    drags each list under PATH whose rows do not fit its clip by a finger on
//                     its rows (and puts it back), logging "reach: LIST: WHY" for a list no
//                     finger reaches a row of and for one the drag does not move
//   java send OBJECT METHOD ARG
//                     a message from the Java side to the scene object OBJECT (delivered by
//                     the Java bridge at the start of the next frame)
//   autogame start|stop
//                     switches the auto-run driver on or off (it exists when the start scene
//                     sets the game manager's CanAutoRunGame; without it the script fails)
// Each takes effect at once; script "wait" lines move the clock in between.
namespace app {

class AppInputVerbs {
public:
    static void Register();
};

}  // namespace app
