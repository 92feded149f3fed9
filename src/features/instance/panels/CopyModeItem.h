#pragma once
// One difficulty-mode button of the selection panel: the mode's sprite and name, and when
// locked the level it needs or the mode to clear first.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_instance;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class CopyModeItem : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UISprite> Icon, SlectSprite, GrayBg;
    engine::Ref<engine::GameObject> ModeLock, ModeName;
    engine::Ref<UILabel> OpenLevel;

    void SetData(const T_base_instance* row);
    std::string GetModeName() const;
    void SetLock(bool isLock, int level);
    const T_base_instance* data() const {
        CORV_HOTFIX_HOOK(const T_base_instance*, "__CopyModeItem__data_Object__Delegate", this);
        return _data;
    }
    bool locked() const {
        CORV_HOTFIX_HOOK(bool, "__CopyModeItem__locked_Boolean__Delegate", this);
        return _locked;
    }

private:
    // The mode's text: "mode_pt_" for normal instance types, "mode_" otherwise.
    std::string ModeText(int mode) const;
    const T_base_instance* _data = nullptr;
    int _mode = 0;
    bool _locked = false;
};
