#pragma once
// The scripted input's "app" verb, the application's own notices from the phone's system:
//   app pause    the application goes to the background (every behaviour gets
//                OnApplicationPause(true); in the map step the game disconnects and sets
//                its resume deadline from "ApplicationQuit")
//   app resume   the application comes back (OnApplicationPause(false): before the
//                deadline the game reconnects, after it it returns to the role step)
//   app quit     the application is closed (OnApplicationQuit, then the run ends)
// Pause and resume take effect at once; script "wait" lines move the clock in between.
namespace app {

class AppInputVerbs {
public:
    static void Register();
};

}  // namespace app
