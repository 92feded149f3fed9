#pragma once
// The full-screen warning overlay: a pulsing picture (low health, poison, frozen) with a text
// line, optionally for a counted number of seconds of real time.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}
class TweenAlpha;
class UILabel;
class UITexture;

class DebuffUIEffect : public engine::Behaviour {
public:
    DebuffUIEffect();
    ~DebuffUIEffect() override;
    static DebuffUIEffect* Instance() {
        CORV_HOTFIX_HOOK(DebuffUIEffect*, "__DebuffUIEffect__get_Instance_DebuffUIEffect__Delegate", nullptr);
        return s_instacne;
    }
    // The picture of a kind: 1 low health, 2 poison, 3 frozen; none for others.
    static const char* TextureOf(int type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show(bool isShow, int type, const std::string& des, int time);
    void Play();
    void Stop();
    bool ActiveSelf() const;

    engine::Ref<engine::GameObject> AtkObj;
    engine::Ref<UITexture> DebuffTexture;
    engine::Ref<TweenAlpha> AlphaTwe;
    engine::Ref<UILabel> asemFrom;
    engine::Ref<engine::GameObject> bg;
    int skillTime = 0;
    std::string _texturName;
    float cacheTime = 0;
    bool isCounting = false;

private:
    inline static DebuffUIEffect* s_instacne = nullptr;
};
