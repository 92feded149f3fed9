#pragma once
// The red dots of one gem hole of a worn slot.
class InlayItemRed {
public:
    bool CanRed() const { return CanInlayStone || CanUpLevelStone || CanExtraction; }

    bool CanInlayStone = false;
    bool CanUpLevelStone = false;
    bool CanExtraction = false;
};
