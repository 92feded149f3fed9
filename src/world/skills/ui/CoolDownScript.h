#pragma once
// The cooldown cover of one skill button: a fill image that empties as the cooldown runs,
// the whole seconds left as text, and a touch blocker while the cover is up; also a short
// full cover without text (an action delay). Game time.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CoolDownScript : public engine::Behaviour {
public:
    engine::Ref<engine::Image> CoolImage;
    engine::Ref<engine::Text> CoolTimeShow;
    bool isInCd = false;

    void InitCDTime(float CoolTime);
    void ShowActionCd(float hideTime);
    // The image catches touches (true) or lets them through.
    void Open(bool isOpen);
    void OnDisable() override;

private:
    engine::Routine CoolDown(float cdTime);
    engine::Routine Cover(float hideTime);
    void Clear();
};
