#pragma once
// The main player's bed part for the fight pages' tests: whether a bed model is shown, and how
// often the page got the player off the hall bed.
#include "world/entity/controller/BaseController.h"

namespace pvpbed {

class ShownBed : public IBedPart {
public:
    using IBedPart::IBedPart;
    void ShowBed(int) override {}
    void CloseBed() override {}
    void ShowBed_ShengDian(int) override {}
    void CloseBed_ShengDian() override { ++closed; }
    bool IsShowBedModel() const override { return shown; }
    int closed = 0;
    bool shown = false;
};

}  // namespace pvpbed
