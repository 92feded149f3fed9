#pragma once
// What the seven welfare pages share: the host asks a page to load, the page requests its
// textures from a routine on the UI manager (so the load goes on while the page is hidden), sets
// itself up once at once, and when every texture has answered marks itself done, lowers the
// page-loading mark and runs the host's action (its open step).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class UITexture;

class WellfarePage : public PageBase {
public:
    // One texture request of the page, in the page's order (a name may come twice).
    struct PageTexture {
        engine::Ref<UITexture> widget;
        std::string name;
        bool needMakePerfect = false;
    };

    void LoadResource(std::function<void()> act) override;
    void SendOpenMsg() override;

    // The loading run: the requests, the set-up, then a wait of one frame at a time.
    static engine::Routine CheckResource(engine::Ref<WellfarePage> page, std::function<void()> act);

protected:
    virtual std::vector<PageTexture> PageTextures() {
        CORV_HOTFIX_HOOK(std::vector<PageTexture>, "__WellfarePage__PageTextures_List__Delegate", this);
        return {};
    }
    // Steps of the page's own after its set-up (the gift pages' custom row sort).
    virtual void AfterInitPage() { CORV_HOTFIX_HOOK(void, "__WellfarePage__AfterInitPage_Void__Delegate", this); }
    // The page's own open step (a request, or its open message).
    virtual void OpenStep() { CORV_HOTFIX_HOOK(void, "__WellfarePage__OpenStep_Void__Delegate", this); }
};
