#pragma once
// The tutorial panel. Partial: whether the guide shown is a mission tip, which lets auto-play
// run on while it shows.
class Pad_Tutorial {
public:
    static inline int isMissionTip = 0;
};
