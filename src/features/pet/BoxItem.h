#pragma once
// The slot box of the pet and mount pages: a pet or a skill on a frame of its shape, with a
// selection look, two captions, a star row, a red dot and, for mount skills, a button that
// takes the skill off. What a click does is its owner's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}
class PlayerPetInfo;
class PetSkillBox;
class UIAtlas;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;

class BoxItem : public engine::Behaviour {
public:
    enum class ShapeEnum : int32_t { CIRCLE = 0, SQUARE = 1, OTHER = 2 };

    // The mount skill request (type 2 takes the skill at index off the mount); the mounts sit
    // above the pets, so their home sets it.
    static inline std::function<void(int32_t type, int32_t skillBaseId, int32_t index, int32_t mountId)>
        SendPutMountSkillMsg;

    void Init(ShapeEnum shape);
    void Clear();
    void InitBg(ShapeEnum shape);
    void InitListener();
    // An empty name shows nothing: "-9999999" is a name no atlas holds. A side above 0 sizes
    // the sprite to a square of that side.
    void SetSprite(engine::Ref<UISprite> sprite, const std::string& name, const std::string& atlas, bool pixelPerfect,
                   int32_t side);
    std::shared_ptr<UIAtlas> GetAtlasByName(const std::string& atlas) const;
    void SetIcon(const std::string& name, const std::string& atlas, bool pixelPerfect, int32_t side);
    // A null pet forgets the pet and leaves the icon as it was.
    void SetValue(std::shared_ptr<PlayerPetInfo> pet);
    void SetPetSkill(std::shared_ptr<::PetSkillBox> skill);
    void SetMiddleLab(const std::string& text);
    void SetBottomLab(const std::string& text);
    void SetSelect(bool on);
    void SetSelectPos(engine::Ref<engine::GameObject> obj);
    void SetStar(int32_t n);
    // The dot is made on first use when the template has none.
    void SetRed(bool show);
    void SetActive(bool on);
    void OnClickItem(engine::Ref<engine::GameObject> obj);
    void OnClickDropDownBtn();

    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> Icon;
    engine::Ref<UISprite> SelectSp;
    engine::Ref<UISprite> CirBg;
    engine::Ref<UILabel> MiddleLab;
    engine::Ref<UILabel> BottomLab;
    engine::Ref<UIGrid> StarList;
    std::vector<engine::Ref<UISprite>> StarSprites;
    std::function<void(engine::Ref<BoxItem> box)> OnClickAciton;
    std::shared_ptr<UIAtlas> DefaultAtlas;
    engine::Ref<UISprite> Red;
    engine::Ref<engine::Transform> SelectPos;
    std::shared_ptr<PlayerPetInfo> PlayerPet;
    std::shared_ptr<::PetSkillBox> PetSkillInfo;
    engine::Ref<UIButton> DropDownBtn;
};
