#pragma once
// Base of the opening-activity pages the new-server panel shows in its activity area: Show
// activates the page, fills it from one activity type's rows and, 50 ms later, returns its
// scroll views to their start.
#include "engine/object/Behaviour.h"
#include "features/newserver/Pad_NewServerData.h"

class OpenActivity : public engine::Behaviour {
public:
    using Group = Pad_NewServerData::Group;

    virtual void Show(const Group& list);
    virtual void ShowEvent(const Group& list);
    virtual void Hide();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    virtual bool CheckRed();

    void ResetScrollViews();
};
