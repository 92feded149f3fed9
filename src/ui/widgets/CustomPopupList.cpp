/*
 * Builds a drop-down list out of sprites and labels under mChild and reports the index of the
 * pressed item. The static Create makes the object, the member Create refills it, and neither
 * draws anything: Show lays out the rows and Close takes them away. With hide set, the widgets
 * stay in mSpriteList and mLabelList and the next Show uses them again; otherwise Close destroys
 * them, or the whole object with autoDestroy. A press goes from a row's UIEventListener through
 * OnItemPress to Select, which calls onItemSelect and then closes. The Script functions are thin
 * adapters that let scripts reach the same methods.
 */
#include "ui/widgets/CustomPopupList.h"

#include <cmath>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "resources/PreloadObjectManager.h"
#include "uikit/TweenColor.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIFont.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPlaySound.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"

namespace {

// Doors: no template carries the list, so only a script opens one. A script names a preloaded
// atlas and font, gives its items as texts, its colours as hexadecimal texts and its handler the
// pressed item's index (its own parameter stays in the handler); it keeps the list's object.
CustomPopupList::OnItemSelect ScriptHandler(std::function<void(int)> onItemSelect) {
    // Returns an empty handler for an empty function. Wrapped, it would pass the test in Select
    // and then throw when called.
    if (!onItemSelect) return nullptr;
    return [onItemSelect = std::move(onItemSelect)](CustomPopupList&, int index, const std::any&) { onItemSelect(index); };
}

engine::Ref<CustomPopupList> ScriptList(const engine::Ref<engine::GameObject>& list, const char* door) {
    engine::Ref<CustomPopupList> l = list ? list->GetComponent<CustomPopupList>() : engine::Ref<CustomPopupList>();
    // door only names the calling function in the log. Callers get an empty reference and do
    // nothing more.
    if (!l) engine::LogErrorF("CustomPopupList.{}: the object given is no popup list", door);
    return l;
}

engine::Ref<engine::GameObject> ScriptCreate(std::string atlasName, std::string backgroundSpriteName, int depth,
                                             std::string fontName, int fontSize, std::vector<std::string> items,
                                             engine::Ref<engine::Transform> parent, engine::Vector3 pos,
                                             std::function<void(int)> onItemSelect) {
    PreloadObjectManager* preload = PreloadObjectManager::Instance();
    std::shared_ptr<UIAtlas> atlas = preload ? preload->GetPreloadUI(atlasName) : nullptr;
    // A list cannot be shown without an atlas, so this ends the call. It also covers a missing
    // preload manager, which the font search below uses without a test.
    if (!atlas) {
        engine::LogErrorF("CustomPopupList.Create: no preloaded atlas {}", atlasName);
        return {};
    }
    std::shared_ptr<UIFont> font;
    for (const PreloadFont& f : preload->allFonts)
        if (f.font && f.font->name() == fontName) font = f.font;
    // A missing font is only a warning: the list is still made, with an empty font.
    if (!font && !fontName.empty()) engine::LogWarningF("CustomPopupList.Create: no preloaded font {}", fontName);
    engine::Ref<CustomPopupList> list =
        CustomPopupList::Create(std::move(atlas), std::move(backgroundSpriteName), depth, std::move(font), fontSize,
                                std::make_shared<std::vector<std::string>>(std::move(items)), std::move(parent), pos,
                                ScriptHandler(std::move(onItemSelect)), {});
    return list ? list->gameObject() : engine::Ref<engine::GameObject>();
}

void ScriptRecreate(engine::Ref<engine::GameObject> list, std::vector<std::string> items, engine::Vector3 pos,
                    std::function<void(int)> onItemSelect) {
    // Refills the list without opening it; the script still has to call Show.
    if (engine::Ref<CustomPopupList> l = ScriptList(list, "Create"))
        l->Create(items, pos, ScriptHandler(std::move(onItemSelect)), {});
}

void ScriptSetStyle(engine::Ref<engine::GameObject> list, bool useGradient, std::vector<std::string> top,
                    std::vector<std::string> bottom) {
    engine::Ref<CustomPopupList> l = ScriptList(list, "SetStyle");
    if (!l) return;
    auto colours = [](const std::vector<std::string>& hex) {
        std::vector<engine::Color> out;
        for (const std::string& h : hex) out.push_back(ExtensionMethods::HexToColor(h, false));
        return out;
    };
    l->SetStyle(useGradient, colours(top), colours(bottom));
}

void ScriptOnItemSelect(engine::Ref<engine::GameObject> list, std::function<void(int)> onItemSelect) {
    if (engine::Ref<CustomPopupList> l = ScriptList(list, "onItemSelect")) l->onItemSelect = ScriptHandler(std::move(onItemSelect));
}

// A template gives the items as a plain list of texts; the list holds them as its shared list.
engine::TypeMember ItemsField() {
    using Texts = std::vector<std::string>;
    engine::TypeMember m;
    m.kind = engine::TypeMember::Kind::Field;
    m.field.name = "items";
    // Reads into a local list first, so a failed read leaves the old items in place. A new shared
    // list is made instead of changing the old one, which others may still hold.
    m.field.set = [](engine::Object& o, const engine::FieldValue& v, engine::FieldContext& ctx) {
        Texts texts;
        if (!engine::FieldCodec<Texts>::Read(v, texts, ctx)) return false;
        static_cast<CustomPopupList&>(o).items = std::make_shared<Texts>(std::move(texts));
        return true;
    };
    // items may be null before anything has set it; that is written as an empty list.
    m.field.get = [](const engine::Object& o) {
        const CustomPopupList::ItemList& items = static_cast<const CustomPopupList&>(o).items;
        return engine::FieldCodec<Texts>::Write(items ? *items : Texts{});
    };
    // Tries the read on a throwaway list and changes no object.
    m.field.check = [](const engine::FieldValue& v, engine::FieldContext& ctx) {
        Texts probe;
        return engine::FieldCodec<Texts>::Read(v, probe, ctx);
    };
    return m;
}

}  // namespace

// Create is registered twice: one form makes a list from an atlas name, the other refills the list
// object it is given.
CORV_TYPE(CustomPopupList, engine::Behaviour, engine::Field("position", &CustomPopupList::position),
          engine::Field("isAnimated", &CustomPopupList::isAnimated),
          engine::Field("animSpeed", &CustomPopupList::animSpeed), engine::Field("mPanel", &CustomPopupList::mPanel),
          engine::Field("mChild", &CustomPopupList::mChild),
          engine::Field("mChildTransform", &CustomPopupList::mChildTransform),
          engine::Field("padding", &CustomPopupList::padding),
          engine::Field("everyItemPadding", &CustomPopupList::everyItemPadding),
          ItemsField(), engine::Field("onceBackground", &CustomPopupList::onceBackground),
          engine::Field("backgroundSpriteName", &CustomPopupList::backgroundSpriteName),
          engine::Field("backgroundAtlas", &CustomPopupList::backgroundAtlas),
          engine::Field("font", &CustomPopupList::font), engine::Field("fontSize", &CustomPopupList::fontSize),
          engine::Field("itemRect", &CustomPopupList::itemRect),
          engine::Field("useGradient", &CustomPopupList::useGradient),
          engine::Field("itemsColorTop", &CustomPopupList::itemsColorTop),
          engine::Field("itemsColorBottom", &CustomPopupList::itemsColorBottom),
          engine::Field("mBgBorder", &CustomPopupList::mBgBorder),
          engine::Field("autoDestroy", &CustomPopupList::autoDestroy), engine::Field("hide", &CustomPopupList::hide),
          engine::Field("depth", &CustomPopupList::depth), engine::Method("Show", &CustomPopupList::Show),
          engine::Method("Close", &CustomPopupList::Close), engine::StaticMethod("Create", &ScriptCreate),
          engine::StaticMethod("Create", &ScriptRecreate), engine::StaticMethod("SetStyle", &ScriptSetStyle),
          engine::StaticMethod("onItemSelect", &ScriptOnItemSelect));

using engine::Ref;

engine::Ref<CustomPopupList> CustomPopupList::Create(std::shared_ptr<UIAtlas> atlas, std::string backgroundSpriteName,
                                                     int depth, std::shared_ptr<UIFont> font, int fontSize,
                                                     ItemList items, engine::Ref<engine::Transform> parent, engine::Vector3 pos,
                                                     OnItemSelect onItemSelect, std::any customParameter) {
    auto go = engine::GameObject::Create("Drop-down List");
    auto list = go->AddComponent<CustomPopupList>();
    // The new object is its own mChild, so placing, hiding or destroying mChild acts on the list
    // itself.
    list->mChild = go;
    list->mChildTransform = go->transform();
    if (parent) {
        go->transform()->SetParent(parent, false);
        // Takes the parent's layer, which Show later uses to find the camera that draws the list.
        go->SetLayer(parent->gameObject()->layer());
    }
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale(engine::Vector3::one());
    // Must follow SetParent, because the search climbs through the parents. Without a UIPanel
    // above it the result is empty, so callers have to test it.
    list->mPanel = UITools::FindInParents<UIPanel>(go);
    if (!list->mPanel) return {};
    list->depth = depth;
    list->onItemSelect = std::move(onItemSelect);
    list->customParameter = std::move(customParameter);
    // A null list becomes an empty one; Show does nothing while there are no items.
    list->items = items ? std::move(items) : std::make_shared<std::vector<std::string>>();
    list->backgroundAtlas = std::move(atlas);
    list->font = std::move(font);
    list->fontSize = fontSize;
    list->backgroundSpriteName = std::move(backgroundSpriteName);
    return list;
}

void CustomPopupList::Create(const std::vector<std::string>& _items, engine::Vector3 _pos, OnItemSelect _onItemSelect,
                             std::any _customParameter) {
    // Copies the texts into a fresh list, so the caller's vector may change afterwards. An open
    // list keeps its old rows: Show returns early while it is open, so close it first.
    items = std::make_shared<std::vector<std::string>>(_items);
    onItemSelect = std::move(_onItemSelect);
    customParameter = std::move(_customParameter);
    if (mChild) mChild->transform()->SetLocalPosition(_pos);
}

void CustomPopupList::SetStyle(bool _useGradient, std::vector<engine::Color> top, std::vector<engine::Color> bottom) {
    useGradient = _useGradient;
    // Switching the gradient off leaves the stored colours alone. When it is on, both lists need
    // an entry for each item, since Show looks them up by item index.
    if (!useGradient) return;
    itemsColorTop = std::move(top);
    itemsColorBottom = std::move(bottom);
}

bool CustomPopupList::isOpen() const {
    // With hide set, the labels outlive Close, so a filled mLabelList does not prove the list is
    // open; the active state of mChild decides.
    if (hide && mChild && !mChild->activeSelf()) return false;
    return !mLabelList.empty();
}

void CustomPopupList::SetColliders(bool on) {
    if (!mChild) return;
    // Includes inactive children, so rows kept for later use are switched along with the visible
    // ones.
    for (const auto& c : mChild->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(on);
}

void CustomPopupList::Show() {
    if (!enabled() || !backgroundAtlas || !items || items->empty() || isOpen() || !mChild) return;
    // A hide still pending from the last Close would switch off the list that is about to open.
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    if (hide) {
        mChild->SetActive(true);
    } else {
        mSpriteList.clear();
        mLabelList.clear();
    }
    const ItemList shown = items;  // held for this opening
    const std::vector<std::string>& texts = *shown;
    const int n = int(texts.size());
    // Counts the sprites this opening uses; those beyond it are switched off at the end.
    size_t used = 0;
    float h = itemRect.y;
    auto white = engine::Color(1, 1, 1, 1);
    if (onceBackground) {
        Ref<UISprite> bg;
        if (hide && !mSpriteList.empty()) {
            bg = mSpriteList[0];
            bg->gameObject()->SetActive(true);
            // White also brings back full alpha, which matters because AnimateColor fades towards
            // the colour the widget has when it is called.
            bg->SetColor(white);
        } else {
            bg = UITools::AddWidget<UISprite>(mChild);
            mSpriteList.push_back(bg);
        }
        bg->SetPivot(UIWidget::Pivot::TopLeft);
        bg->SetAtlas(backgroundAtlas);
        bg->SetSpriteName(backgroundSpriteName);
        bg->MakePixelPerfect();
        bg->SetType(UIBasicSprite::Type::Sliced);
        bg->transform()->SetLocalPosition({padding.x, -padding.y, 0});
        // One sprite covers all rows and the gaps between them: 4 items of height 30 with a gap of
        // 5 need 4 * 30 + 3 * 5 = 135.
        bg->SetDimensions(int(std::ceil(itemRect.x)), int(std::ceil(itemRect.y * float(n) + everyItemPadding.y * float(n - 1))));
        bg->SetDepth(depth - 1);
        used = 1;
    } else if (h == 0) {
        // Without a set row height, the background sprite's own height is used to place the first
        // row.
        if (const UISpriteData* sd = backgroundAtlas->GetSprite(backgroundSpriteName)) h = float(sd->height);
    }

    std::vector<Ref<UISprite>> bgs;
    std::vector<Ref<UILabel>> labels;
    // The middle of the first row, measured down from the top: padding 4 and height 30 give -19.
    // With a gap of 5 the next rows lie at -54 and -89.
    float bottom = -padding.y - h / 2;
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 itemPos{padding.x, bottom, -1};
        if (!onceBackground) {
            Ref<UISprite> s;
            if (hide && mSpriteList.size() > used) {
                s = mSpriteList[used];
                s->gameObject()->SetActive(true);
                s->SetColor(white);
            } else {
                s = UITools::AddWidget<UISprite>(mChild);
                mSpriteList.push_back(s);
            }
            s->SetPivot(UIWidget::Pivot::Left);
            s->SetAtlas(backgroundAtlas);
            s->SetSpriteName(backgroundSpriteName);
            s->MakePixelPerfect();
            s->transform()->SetLocalPosition(itemPos);
            // With no set width, the first row takes its size from the sprite, say 120 by 30, and
            // stores it in itemRect. The rows after it, and later openings, then find a width and
            // use the sliced branch with that same size.
            if (itemRect.x == 0) {
                itemRect = {float(s->width()), float(s->height())};
                if (s->type() != UIBasicSprite::Type::Simple) {
                    s->SetType(UIBasicSprite::Type::Simple);
                    s->SetDimensions(int(itemRect.x), int(itemRect.y));
                }
            } else if (s->type() != UIBasicSprite::Type::Sliced) {
                s->SetType(UIBasicSprite::Type::Sliced);
                s->SetDimensions(int(itemRect.x), int(itemRect.y));
            }
            auto l = UIEventListener::Get(s->gameObject());
            l->onPress = [this](Ref<engine::GameObject> go, bool pressed) { OnItemPress(go, pressed); };
            // Select reads this back with any_cast<int>, so it has to be stored as exactly an int.
            l->parameter = i;
            UITools::AddWidgetCollider(s->gameObject());
            s->SetDepth(depth);
            bgs.push_back(s);
            ++used;
        }
        Ref<UILabel> lab;
        // Labels are reused by position, so entry i of mLabelList belongs to row i on each
        // opening.
        if (hide && int(mLabelList.size()) > i) {
            lab = mLabelList[size_t(i)];
            lab->gameObject()->SetActive(true);
            lab->SetColor(white);
        } else {
            lab = UITools::AddWidget<UILabel>(mChild);
            mLabelList.push_back(lab);
        }
        lab->SetPivot(UIWidget::Pivot::Center);
        lab->SetBitmapFont(font);
        lab->SetFontSize(fontSize);
        // Centred across the row and one unit nearer than the row's sprite in z, at -2 against -1.
        lab->transform()->SetLocalPosition(itemPos + engine::Vector3{itemRect.x / 2, 0, -1});
        lab->SetText(texts[size_t(i)]);
        if (useGradient) {
            // A list with fewer colours than items is logged for each row that lacks one, and that
            // row is still shown.
            if (size_t(i) < itemsColorTop.size() && size_t(i) < itemsColorBottom.size()) {
                lab->SetApplyGradient(true);
                lab->SetGradientTop(itemsColorTop[size_t(i)]);
                lab->SetGradientBottom(itemsColorBottom[size_t(i)]);
            } else {
                engine::LogErrorF("popup list: no gradient colours for item {}", i);
            }
        }
        // With a shared background there is no sprite for each row, so the label takes the press.
        if (onceBackground) {
            auto l = UIEventListener::Get(lab->gameObject());
            l->onPress = [this](Ref<engine::GameObject> go, bool pressed) { OnItemPress(go, pressed); };
            l->parameter = i;
            UITools::AddWidgetCollider(lab->gameObject());
            if (auto box = lab->gameObject()->GetComponent<engine::BoxCollider>()) {
                // Widens the collider from the text to the whole row. The label's pivot is its
                // centre, so the box centre is zero.
                box->center = {0, 0, 0};
                box->size = {itemRect.x, itemRect.y, 0};
            }
        }
        labels.push_back(lab);
        // Skipped after the last row, so bottom ends as the middle of that row; the animation and
        // the upward placement rely on this.
        if (i < n - 1) bottom -= itemRect.y + everyItemPadding.y;
    }

    // Auto opens upwards when the list's origin is in the lower half of the view, where y is below
    // 0.5. Without a camera for the layer it opens downwards.
    bool placeAbove = position == Position::Above;
    if (position == Position::Auto)
        if (auto cam = UICamera::FindCameraForLayer(gameObject()->layer()))
            placeAbove = cam->WorldToViewportPoint(transform()->position()).y < 0.5f;
    // bgs holds only the sprites made for single rows, so a list with one shared background
    // appears without animation.
    if (isAnimated)
        for (size_t k = 0; k < bgs.size(); ++k) {
            AnimateColor(*bgs[k]);
            AnimatePosition(*bgs[k], placeAbove, bottom);
            if (k < labels.size()) {
                AnimateColor(*labels[k]);
                AnimatePosition(*labels[k], placeAbove, bottom);
            }
        }
    if (placeAbove) {
        engine::Vector3 p = mChild->transform()->localPosition();
        // Lifts the whole list so that its last row sits just above the starting point. With
        // padding 4, height 30, bottom -89 and the child at y 0 this gives 4 + 15 + 89 = 108,
        // which puts the last row's middle at 19 and its lower edge at 4.
        p.y = padding.y + h / 2 + (p.y - bottom);
        mChild->transform()->SetLocalPosition(p);
    }
    // Selecting the list means that a later click elsewhere deselects it, and OnSelect then closes
    // it.
    UICamera::SetSelectedObject(gameObject());
    // Rows left from a longer opening: after five items and now three, the last two sprites and
    // labels are switched off.
    for (size_t k = used; k < mSpriteList.size(); ++k)
        if (mSpriteList[k]) mSpriteList[k]->gameObject()->SetActive(false);
    for (size_t k = size_t(n); k < mLabelList.size(); ++k)
        if (mLabelList[k]) mLabelList[k]->gameObject()->SetActive(false);
    // Close switched the colliders off, so reused rows would otherwise ignore presses.
    SetColliders(true);
}

void CustomPopupList::Close() {
    // Makes a second call harmless once the object has been switched off.
    if (!mChild || !mChild->activeSelf()) return;
    if (!hide) {
        // Emptying the lists is what makes isOpen false when hide is not set.
        mSpriteList.clear();
        mLabelList.clear();
    }
    // Stops further presses on rows that are about to be hidden or destroyed.
    SetColliders(false);
    if (hide) {
        hideRoutine_ = StartCoroutine(Hide(0));
    } else if (autoDestroy) {
        engine::Destroy(gameObject().get());
    } else {
        auto t = mChild->transform();
        // Counts down so that the remaining indices stay right even if a child leaves the parent
        // at once.
        for (int i = t->childCount() - 1; i >= 0; --i)
            if (auto c = t->GetChild(i)) engine::Destroy(c->gameObject().get());
    }
}

engine::Routine CustomPopupList::Hide(float delayTime) {
    if (delayTime > 0) co_await engine::WaitForSeconds{delayTime};
    // Tested after the wait, since the object may have gone in the meantime.
    if (mChild) mChild->SetActive(false);
}

void CustomPopupList::OnItemPress(Ref<engine::GameObject> go, bool isPressed) {
    // Acts on the press itself; the release that follows is ignored.
    if (isPressed) Select(go, false);
}

void CustomPopupList::Select(Ref<engine::GameObject> go, bool instant) {
    (void)instant;
    if (!go) return;
    auto l = go->GetComponent<UIEventListener>();
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type.
    const int* index = l ? std::any_cast<int>(&l->parameter) : nullptr;
    if (!index) {
        engine::LogError("popup list: the pressed item carries no index");
        return;
    }
    // The handler may destroy this list, so a reference is taken first and tested before a member
    // is used again.
    Ref<CustomPopupList> self(this);
    if (onItemSelect) onItemSelect(*this, *index, customParameter);
    if (!self) return;
    for (const auto& s : gameObject()->GetComponents<UIPlaySound>())
        if (s->trigger == UIPlaySound::Trigger::OnClick) UITools::PlaySound(s->audioClip, s->volume, 1);
    // The handler may already have closed the list, in which case there is nothing left to do.
    if (isOpen()) Close();
}

void CustomPopupList::OnSelect(bool selected) {
    if (selected) return;
    if (!onceBackground) {
        // A click on one of the list's own row sprites also takes the selection away. Closing here
        // would remove the row before its press was dealt with, so that case is left to Select.
        const auto hit = UICamera::lastHit.gameObject;
        for (const auto& s : mSpriteList)
            if (s && hit && hit == s->gameObject()) return;
    }
    Close();
}

void CustomPopupList::AnimateColor(UIWidget& w) {
    // Keeps the widget's present colour as the goal, then drops the alpha to 0 and fades back up
    // to it.
    const engine::Color c = w.color();
    w.SetColor(engine::Color(c.r, c.g, c.b, 0));
    TweenColor::Begin(w.gameObject(), animSpeed, c)->method = UITweener::Method::EaseOut;
}

void CustomPopupList::AnimatePosition(UIWidget& w, bool placeAbove, float bottom) {
    // The goal is read before the widget is moved. A row at -54 starts from 0 when opening
    // downwards, or from the last row, say -89, when opening upwards, so the rows spread out from
    // one edge.
    const engine::Vector3 target = w.transform()->localPosition();
    w.transform()->SetLocalPosition(placeAbove ? engine::Vector3{target.x, bottom, target.z}
                                               : engine::Vector3{target.x, 0, target.z});
    TweenPosition::Begin(w.gameObject(), animSpeed, target)->method = UITweener::Method::EaseOut;
}

void CustomPopupList::AnimateScale(UIWidget& w, bool placeAbove, float bottom) {
    (void)bottom;
    const float hh = float(w.height());
    // Starts at the height of the two borders: a border of 3 and a height of 30 give 6 / 30 = 0.2.
    // A height of 0 keeps the scale at 1 and avoids the division.
    w.transform()->SetLocalScale({1, hh > 0 ? mBgBorder * 2 / hh : 1, 1});
    TweenScale::Begin(w.gameObject(), animSpeed, engine::Vector3::one())->method = UITweener::Method::EaseOut;
    if (placeAbove) {
        const engine::Vector3 pos = w.transform()->localPosition();
        // Starts lower by the height still missing, 30 - 6 = 24 in that example, and rises to its
        // place while the scale grows.
        w.transform()->SetLocalPosition({pos.x, pos.y - hh + mBgBorder * 2, pos.z});
        TweenPosition::Begin(w.gameObject(), animSpeed, pos)->method = UITweener::Method::EaseOut;
    }
}

// Colour and position run as separate tweens on the same widget, so both play together over
// animSpeed.
void CustomPopupList::Animate(UIWidget& w, bool placeAbove, float bottom) {
    AnimateColor(w);
    AnimatePosition(w, placeAbove, bottom);
}
