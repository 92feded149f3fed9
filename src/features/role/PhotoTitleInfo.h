#pragma once
// One caption entry of the photograph panel: locked or usable, with its caption text.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
struct T_base_photograph_info;

class PhotoTitleInfo : public engine::Behaviour {
public:
    // The pop message of a tap on a locked caption (a fixed text of the game).
    static constexpr const char* kLockedText = "未解锁,可使用拍照文字卡激活";

    engine::Ref<engine::GameObject> selectBg;
    engine::Ref<engine::GameObject> lockBg;
    engine::Ref<engine::GameObject> useBg;
    engine::Ref<UILabel> des;
    engine::Ref<UILabel> btnLabel;
    bool _isHave = false;
    const T_base_photograph_info* photoInfo = nullptr;

    void Awake() override;
    void SetInfoData(const T_base_photograph_info* T_base_photo, bool isHave, int selectID);
    void IsHaveWenyi(bool isHave);
    void IsSelect(int id);
    void OnClickLock();
};
