#pragma once
// New-server activity data of the current role. Partial: the server-event feature completes it.
class LGUINewKfActivityData {};
