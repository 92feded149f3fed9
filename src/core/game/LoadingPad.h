#pragma once
// The holder of the loading screen and the game error dialog; the game manager copies it from
// its template once and keeps it across scene loads.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Loading;
class GameErrorDialog;

class LoadingPad : public engine::Behaviour {
public:
    LoadingPad();
    ~LoadingPad() override;

    // The holder, or null (also once its object is destroyed).
    static LoadingPad* Instance();
    // Its screen, or null.
    static Loading* loading();

    engine::Ref<Loading> _loading;
    engine::Ref<GameErrorDialog> mGameErrorDialog;

    bool CheckIsLoading() const;
    void Awake() override;
    void OnDestroy() override;
    void OnDestory();
};
