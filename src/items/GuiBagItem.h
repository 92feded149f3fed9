#pragma once
// The item cell: one square widget showing one item (icon, quality frame, bound mark, count,
// unsuitable mask, set stars, gem level, rainbow effect, the better-equipment arrow) with the
// marks panels add, and its taps and long presses. The cell holds its own share of the item it
// shows, so a record the bag lets go of stays whole under the cell.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/RewardCell.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "uikit/UIEventReceiver.h"

class FontParm;
class UIAtlas;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GuiBagItem : public engine::Behaviour, public UIEventReceiver, public RewardCell {
public:
    GuiBagItem();
    ~GuiBagItem() override;

    // What the cell reaches above the item layer; the UI, role and bag homes set these.
    struct Links {
        // UIUtility.FormatNum(text, 0).
        std::function<std::string(const std::string& text)> formatNum;
        // The UIConst font settings by name ("Font_Guibagitem_count", "Font_A14") and a given one.
        std::function<void(UILabel& label, std::string_view setting)> fontSetting;
        std::function<void(UILabel& label, const FontParm& font)> transformFont;
        // UIToolTipBase.SetStrongerLevelColor.
        std::function<void(UILabel& label, int32_t level)> strongerLevelColor;
        // UIToolTipManager.ShowTip(item, true) and the UI click sound.
        std::function<void(const BagItemPtr& item)> showTip;
        std::function<void()> clickSound;
        // The rainbow effect as an entity under the icon, placed for the UI layer once loaded.
        std::function<void(engine::Ref<engine::Transform> parent)> spawnRainbow;
        // DynamicUIManager.LoadTexture into a texture widget.
        std::function<void(engine::Ref<UITexture> texture, const std::string& name)> loadTexture;
        // The lowest base score among the worn items of a sub type (0 when none): TYPE 750 the
        // holy suit, 11000 the signets, else the main body.
        std::function<int32_t(int32_t type, int32_t subType)> wornScore;
    };
    static Links& links();
    // The UI atlas of a name (the preloaded ones); the UI home sets it.
    static inline std::function<std::shared_ptr<UIAtlas>(const std::string& atlasName)> AtlasByName;

    // A boxed item id, an item info text, an item, or none.
    using Value = std::variant<std::monostate, int32_t, std::string, BagItemPtr>;
    void SetValue(Value arg, bool holdaction);
    void SetValue(int32_t itemId, BagItemType bagtype, int32_t num, bool isBind);
    void SetIntValue(int32_t itemId);
    void SetStringValue(const std::string& iteminfo);
    void SetBagItemValue(BagItemPtr bi);
    void UpdateBagItemShow(const BagItemPtr& bi);
    void NormalItem();
    void ResetBagItem(bool holdaction);
    void SetActive(bool active);
    void SetOnClickAction(std::function<void(GuiBagItem&)> act, bool canClick);
    void SetPressAction(std::function<void(GuiBagItem&)> act);

    std::shared_ptr<UIAtlas> GetAtlasByName(const std::string& name) const;
    void SetSprite(const std::string& name, engine::Ref<UISprite> part, std::shared_ptr<UIAtlas> atlas, bool needsnap);
    void SetBg(const std::string& spriteName, const std::string& atlasName);
    void SetBg(const std::string& bgName, std::shared_ptr<UIAtlas> atlas, bool needsnap);
    void SetIcon(const std::string& spriteName, const std::string& atlasName);
    void SetIcon(const std::string& spriteName, std::shared_ptr<UIAtlas> atlas, bool needsnap);
    void SetQualSprite(const std::string& qualName, const std::string& atlasName);
    void SetBnd(bool isBnd, bool needNewSprite);
    void SetCountLabel(const std::string& txt);
    void SetSpecialNum(const std::string& txt, bool useSpecialFont, bool can, bool showone);
    void SetMaskSprite(const std::string& name, const std::string& atlasName);
    void SetMask(bool show);
    void SetRedMask(bool show);
    void SetLock(bool isLock);
    void SetSelect(bool isSelect, const std::string& spriteName);
    void SetIconParticle(bool isShow);
    void SetShengZhuangStar(const BagItemPtr& bi);
    void SetGemLevel(const BagItemPtr& bi);
    void CheckScore();
    static bool IsSuitable(const BagItem* bi);
    int64_t GetItemNum() const;
    static BagItemPtr GetBagItem(int32_t itemId);

    // Marks panels put on a filled cell.
    void SetEquipStrongerLevel(int32_t level);
    void SetEquipLevel(int32_t lv, int32_t type);
    void SetLable(bool isShow, const std::string& name, int32_t type);
    void SetLableColorByType(int32_t type);
    void SetArrow(bool show);
    void SetDownName(const std::string& name, const std::string& color, bool isShow);
    void SetHaveNum(const std::string& str, bool isShow);
    void SetHaveNum1(const std::string& txt, const FontParm* fontParm);
    void SetHaveNumOne(const std::string& txt, const FontParm* fontParm) {
        CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetHaveNumOne_String_FontParm_Void__Delegate", this, txt, fontParm);
        SetHaveNum1(txt, fontParm);
    }
    void SetGray(bool isgrey);
    void SetIconSpriteGray(bool isgrey);
    void ShowRedPoint(bool show);
    void SetClickEffect(bool show);
    void SetEffect(const std::string& effName, const std::string& atlasName, int32_t frames);
    void SetTextureIcon(const std::string& iconName);
    void SetSpriterotaion(engine::Vector3 rotaion);
    void SetAddSpriteState(bool isShow);

    // Taps, presses and the per-frame long-press check.
    void OnClickItem();
    void OnPressItem(bool state);
    void CheckOnPress(float frameTime);

    // The item shown (an empty generic record when none).
    const BagItemPtr& bagItem() const {
        CORV_HOTFIX_HOOK(const BagItemPtr&, "__GuiBagItem__bagItem_BagItem__Delegate", this);
        return _bagitem;
    }
    std::string ItemName() const;
    bool IsHighEqp() const {
        CORV_HOTFIX_HOOK(bool, "__GuiBagItem__IsHighEqp_Boolean__Delegate", this);
        return isHighEqp;
    }
    int32_t Index() const {
        CORV_HOTFIX_HOOK(int32_t, "__GuiBagItem__get_Index_Int32__Delegate", this);
        return _index;
    }
    void SetIndex(int32_t i) {
        CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIndex_Int32_Void__Delegate", this, i);
        _index = i;
    }

    // RewardCell.
    void ShowRewardItem(const RewardItem& item) override;
    void SetClickAction(std::function<void(RewardCell&)> action) override;
    void SetNumText(const std::string& text) override;
    void SetNameText(const std::optional<std::string>& text) override;
    void SetOwnedText(const std::optional<std::string>& text) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Parts set on the template (each may be absent).
    engine::Ref<UISprite> BgSprite;
    engine::Ref<UISprite> QualSprite;
    engine::Ref<UISprite> IconSprite;
    engine::Ref<UILabel> CountLabel;
    engine::Ref<UISprite> BndSprite;
    engine::Ref<UISprite> SelectedSprite;
    engine::Ref<UISprite> MaskSprite;
    engine::Ref<UISprite> ArrowSprite;
    engine::Ref<UISprite> AddSprite;
    engine::Ref<UISpriteAnimation> Eff;
    engine::Ref<UILabel> LableName;
    engine::Ref<engine::GameObject> LableObj;
    engine::Ref<UILabel> DownName;
    engine::Ref<UILabel> HaveNum;
    engine::Ref<UILabel> HaveNum1;
    engine::Ref<UILabel> EquipLevel;
    std::shared_ptr<UIAtlas> DefaultAtlas;
    std::shared_ptr<UIAtlas> OrderAtlas;
    bool NeedSnapIcon = true;

    // Parts made on first use (a template may also carry the click effect).
    engine::Ref<UISprite> ShengZhuangStar;
    engine::Ref<UILabel> FuYinStep;
    engine::Ref<UILabel> GemLeveLable;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> ClickEffect;
    engine::Ref<UISprite> Effect;
    engine::Ref<UISpriteAnimation> Animation;
    engine::Ref<UITexture> IconTexture;

    std::function<void(GuiBagItem&)> ActionOnClick;
    std::function<void(GuiBagItem&)> ActionOnPress;
    bool CanOnClick = true;
    bool IsSelected = false;
    bool IsLock = false;
    bool IsBnd = false;
    bool isHighEqp = false;
    bool isAddParticle = false;
    int32_t _index = 0;
    bool hasInit = false;
    engine::Vector3 maskPos{27.0f, -27.0f, 0.0f};
    bool _pressState = false;
    float PressItemStarTm = 0.0f;
    float _timer = 0.0f;
    float _addTimer = 0.0f;

private:
    BagItemPtr _bagitem;
};
