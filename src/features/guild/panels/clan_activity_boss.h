#pragma once
// One floor of the guild temple ladder: the boss head, the floor caption, the killed stamp on
// cleared floors and the lock on the floors above the one the member may challenge.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Clan_SingBoss;
class UILabel;
class UISprite;
class UITexture;
struct T_base_guildboss;

class clan_activity_boss : public engine::Behaviour {
public:
    // The killed stamp's dynamic texture.
    static constexpr const char* kKilledStamp = "bossyijisha";

    engine::Ref<UILabel> floor;
    engine::Ref<UISprite> bg, floorbg, _lock;
    engine::Ref<UITexture> status;
    const T_base_guildboss* _data = nullptr;
    engine::Ref<Clan_SingBoss> clan_activity;

    void Awake() override;
    void Init();
    void SetData(const T_base_guildboss* data, engine::Ref<Clan_SingBoss> page);
    void UpdateData();
    void OnClickBoss();
};
