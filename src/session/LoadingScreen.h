#pragma once
// The loading screen as the layers below start-up drive it: its progress and the actions run
// once loading is over. The loading screen derives from this class; the loading pad names the
// screen it holds while the pad lives.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class LoadingScreen : public engine::Behaviour {
public:
    // The loading pad's screen, or null.
    static LoadingScreen* Current();
    // The pad that holds screen names it (null: the pad is going).
    static void SetCurrent(LoadingScreen* screen);

    // With hideshow true nothing happens.
    virtual void UpadteStep(int step, int max, bool hideshow = false) = 0;
    virtual void AddLoadAction(std::function<void()> action) = 0;

protected:
    LoadingScreen() = default;
};
