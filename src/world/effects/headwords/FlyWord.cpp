/*
 * Turns hit results into flying words, each a mesh of atlas sprites. FlyWordManager::Show
 * classifies a hit and queues it with the target's position, and the manager's Update takes one
 * word at a time from the queue with a gap of frames between them. Play gets an object from the
 * cache or a prefab, has UIFlyWord::Show build the mesh, then calls Init to start the flight. From
 * there the word runs itself: its Update follows the curves until the lifetime ends, and Release
 * hands the object back to the cache for reuse.
 */
#include "world/effects/headwords/FlyWord.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/caches/CacheBase.h"
#include "resources/caches/ObjectCacheManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"

CORV_TYPE(UIFlyWord, engine::Behaviour, engine::Field("Atlas", &UIFlyWord::Atlas),
          engine::Field("MeshFilter", &UIFlyWord::MeshFilter), engine::Field("MeshRender", &UIFlyWord::MeshRender),
          engine::Field("hAlignType", &UIFlyWord::hAlignType), engine::Field("color", &UIFlyWord::color),
          engine::Field("outLineColor", &UIFlyWord::outLineColor),
          engine::Field("offsetCurve_x", &UIFlyWord::offsetCurve_x),
          engine::Field("offsetCurve_y", &UIFlyWord::offsetCurve_y), engine::Field("alphaCurve", &UIFlyWord::alphaCurve),
          engine::Field("scaleCurve", &UIFlyWord::scaleCurve), engine::Field("mLifeTime", &UIFlyWord::mLifeTime),
          engine::Field("curveTotalEnd", &UIFlyWord::curveTotalEnd), engine::Field("offset", &UIFlyWord::offset),
          engine::Field("StartSize", &UIFlyWord::StartSize));
CORV_STRUCT(FlyWordPrefabData, engine::Member("name", &FlyWordPrefabData::name),
            engine::Member("prefab", &FlyWordPrefabData::prefab));
namespace {

// Nothing in the client shows mesh fly words; the downloaded scripts do, through this door of
// the static-call bridge, on the scene's manager.
void ScriptShowFlyWord(std::string target, int val, int passive, int atk) {
    // The numbers are cast straight to the enums; an attack type that Show has no case for is
    // treated as PlayerDropBlood.
    if (FlyWordManager* m = FlyWordManager::Instance())
        m->Show(target, val, ePassiveSkillType(passive), eAttackType(atk));
    else
        engine::LogWarning("FlyWordManager: no manager in the scene");
}

}  // namespace

CORV_TYPE(FlyWordManager, engine::Behaviour, engine::Field("prefabs", &FlyWordManager::prefabs),
          engine::Field("flyInterval", &FlyWordManager::flyInterval),
          engine::StaticMethod("Show", &ScriptShowFlyWord));

// ---- one word ----

void UIFlyWord::Show(const std::string& vtp, const std::string& stp, const std::string& val) {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__Show_String_String_String_Void__Delegate", this, vtp, stp, val);
    ValueTypePrefix = vtp;
    SpriteTypePrefix = stp;
    Value = val;
    valueText.clear();
    if (!vtp.empty()) valueText.push_back(vtp);
    for (char c : val) valueText.push_back(stp + c);
    BuildMesh();
}

// Builds one quad per name in valueText, each one unit high and as wide as its sprite's
// proportions ask. A fresh mesh is made on each call, so a reused object carries nothing over from
// its last word.
void UIFlyWord::BuildMesh() {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__BuildMesh_Void__Delegate", this);
    const size_t n = valueText.size();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.resize(4 * n);
    mesh->uv.resize(4 * n);
    mesh->colors.resize(4 * n);
    std::vector<int> tris(6 * n);
    float x = 0;
    // The starting x counts each sprite as one unit wide. The centred case divides whole numbers:
    // five sprites start at -2, and right alignment starts them at -5.
    switch (hAlignType) {
        case eHorizontalAlignType::Center: x = -float(n / 2); break;
        case eHorizontalAlignType::Right: x = -float(n); break;
        default: x = 0; break;
    }
    // Falls back to 1 without an atlas or texture size, so the divisions below never divide by
    // zero.
    const float tw = Atlas && Atlas->textureWidth > 0 ? float(Atlas->textureWidth) : 1;
    const float th = Atlas && Atlas->textureHeight > 0 ? float(Atlas->textureHeight) : 1;
    for (size_t k = 0; k < n; ++k) {
        const UISpriteData* s = Atlas ? Atlas->GetSprite(valueText[k]) : nullptr;
        // A sprite the atlas lacks takes a square place and no picture.
        const float w = s ? float(s->width) : 1, h = s && s->height > 0 ? float(s->height) : 1;
        // Height is fixed at one unit, so the width is the aspect ratio: a sprite of 30 by 40
        // advances 0.75.
        const float adv = s ? w / h : 1;
        const size_t b = 4 * k;
        // Corner order is top left, bottom left, top right, bottom right; the colours, texture
        // coordinates and triangle indices below rely on it.
        mesh->vertices[b] = {x, 2, 0};
        mesh->vertices[b + 1] = {x, 1, 0};
        mesh->vertices[b + 2] = {x + adv, 2, 0};
        mesh->vertices[b + 3] = {x + adv, 1, 0};
        x += adv;
        // Upper corners take color and lower ones outLineColor, which blends from one to the other
        // down the glyph.
        mesh->colors[b] = color;
        mesh->colors[b + 1] = outLineColor;
        mesh->colors[b + 2] = color;
        mesh->colors[b + 3] = outLineColor;
        if (s) {
            // The sprite's borders are cut off on all four sides, so just the inner picture fills
            // the quad.
            const float left = float(s->x + s->borderLeft) / tw;
            const float right = float(s->x + s->width - s->borderRight) / tw;
            // Sprite rows count from the top of the texture and texture coordinates from the
            // bottom, hence the flip: y 128 without a border in a texture 512 high gives 0.75.
            const float top = 1 - float(s->y + s->borderTop) / th;
            const float bottom = 1 - float(s->y + s->height - s->borderBottom) / th;
            mesh->uv[b] = {left, top};
            mesh->uv[b + 1] = {left, bottom};
            mesh->uv[b + 2] = {right, top};
            mesh->uv[b + 3] = {right, bottom};
        }
        const int bi = int(b);
        // Two triangles with the same winding, sharing the diagonal from top left to bottom right.
        const int t[6] = {bi, bi + 3, bi + 1, bi, bi + 2, bi + 3};
        std::copy(t, t + 6, tris.begin() + std::ptrdiff_t(6 * k));
    }
    mesh->SetTriangles(std::move(tris));
    tempMesh = mesh;
    // A word is shown before its first frame: the filter is looked up now when unset.
    if (!MeshFilter) MeshFilter = gameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    if (MeshFilter) MeshFilter->SetMesh(mesh);
}

// Starts the flight; call it after Show, because it makes the object visible. startp is a point in
// the world, and p is the template name under which Release returns the object.
void UIFlyWord::Init(engine::Vector3 startp, const std::string& p) {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__Init_Object_String_Void__Delegate", this, startp, p);
    startPos = startp;
    gameObject()->transform()->SetLocalPosition(startp);
    mStartTime = engine::Time().time();
    path = p;
    mIsPlaying = true;
    gameObject()->SetActive(true);
    // Runs one step at once so the word is placed and scaled for its start before it is drawn.
    // mIsPlaying must already be set, or Update would return without doing anything.
    Update();
}

void UIFlyWord::SetAlpha(float a) {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__SetAlpha_Single_Void__Delegate", this, a);
    mAlpha = a;
    color.a = a;
    outLineColor.a = a;
}

// Moves the word to the UI position that covers its world point. The curve offsets, multiplied by
// offset, are added in world space; the main camera projects the sum to the screen, and the UI
// camera turns that into its own space. Since this runs each frame, the word keeps to its world
// point when the main camera moves.
void UIFlyWord::SetPosition(float ox, float oy) {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__SetPosition_Single_Single_Void__Delegate", this, ox, oy);
    const engine::Vector3 world = startPos + engine::Vector3(offset * ox, offset * oy, 0);
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    engine::Ref<UICamera> ui = UICamera::currentCamera();
    // Without both cameras the word stays where it was.
    if (!cam || !ui) return;
    const engine::Vector3 p = ui->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
    // Depth is dropped so that words lie on the UI plane however far the target is from the
    // camera.
    mPostion = engine::Vector3(p.x, p.y, 0);
    gameObject()->transform()->SetPosition(mPostion);
}

void UIFlyWord::SetScale(float s) {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__SetScale_Single_Void__Delegate", this, s);
    mScale = s;
    // StartSize is the base size and the curve value multiplies it.
    gameObject()->transform()->SetLocalScale(engine::Vector3(s * StartSize, s * StartSize, s * StartSize));
}

void UIFlyWord::Start() {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__Start_Void__Delegate", this);
    if (!MeshRender) MeshRender = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!MeshFilter) MeshFilter = gameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    // The atlas material is shared and not copied, so all words of one atlas use the same one.
    if (MeshRender && Atlas) MeshRender->SetSharedMaterials({Atlas->spriteMaterial()});
}

void UIFlyWord::Update() {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__Update_Void__Delegate", this);
    if (!mIsPlaying) return;
    const float now = engine::Time().time();
    // The end is checked before the curves are read, so a word that has reached its lifetime is
    // released without another step. A lifetime of zero releases it inside Init.
    if (now - mStartTime >= mLifeTime) {
        Release();
        return;
    }
    // Stretches the curves over the lifetime: with mLifeTime 2 and curveTotalEnd 1, a word 0.5
    // seconds old reads its curves at 0.25.
    const float t = mLifeTime > 0 ? (now - mStartTime) * curveTotalEnd / mLifeTime : curveTotalEnd;
    SetPosition(offsetCurve_x.Evaluate(t), offsetCurve_y.Evaluate(t));
    SetAlpha(alphaCurve.Evaluate(t));
    SetScale(scaleCurve.Evaluate(t));
}

// Ends the flight and gives the object up. The mesh is dropped first, so the pooled object holds
// no old digits, and mIsPlaying is cleared so Update leaves it alone until the next Init.
void UIFlyWord::Release() {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__Release_Void__Delegate", this);
    mIsPlaying = false;
    tempMesh.reset();
    if (MeshFilter) MeshFilter->SetMesh(nullptr);
    valueText.clear();
    engine::Ref<engine::GameObject> go = gameObject();
    // Back into the object cache's pool of its template (the cache releases it when full).
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance())
        cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::GameObject, FlyWordManager::kPoolMax, 0, path,
                                         ObjectCaches::CacheObject{go, nullptr}, true, true);
    else
        engine::Destroy(engine::Ref<engine::Object>(go));
}

void UIFlyWord::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__UIFlyWord__OnDestroy_Void__Delegate", this);
    mIsPlaying = false;
}

// Checks that curveTotalEnd equals the latest final key of the four curves: final keys at 1, 1,
// 0.8 and 1.2 need 1.2. Curves without keys are passed over. The comparison is exact, so a rounded
// value fails.
bool UIFlyWord::TestAnimationCurveEnd() const {
    CORV_HOTFIX_HOOK(bool, "__UIFlyWord__TestAnimationCurveEnd_Boolean__Delegate", this);
    float end = 0;
    for (const auto* c : {&offsetCurve_x, &offsetCurve_y, &alphaCurve, &scaleCurve})
        if (!c->keys().empty()) end = std::max(end, c->keys().back().time);
    if (end != curveTotalEnd) {
        engine::LogError("填写的动画曲线长度和真是的长度不一致");
        return false;
    }
    return true;
}

// ---- the queue ----

void FlyWordManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__FlyWordManager__Awake_Void__Delegate", this);
    // flyTimer counts frames, not seconds. Starting it at the interval lets the first queued word
    // out after one frame of waiting.
    flyTimer = flyInterval;
    s_instance = engine::Ref<FlyWordManager>(this);
}

void FlyWordManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__FlyWordManager__OnDestroy_Void__Delegate", this);
    // Clears the shared reference only if it still points here, so an old manager destroyed late
    // does not remove its successor.
    if (s_instance.get() == this) s_instance = {};
}

const char* FlyWordManager::UsageName(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(const char*, "__FlyWordManager__UsageName_Object_String__Delegate", nullptr, usage);
    // Indexed by the enum's value, so the order of the names has to follow the enum.
    static constexpr const char* kNames[kHeadWordsUsageCount] = {
        "PlayerDropBlood", "OtherDropBlooad", "RecoverLife", "Criticle",  "SuperCriticle", "Shield",
        "AntiDamage",      "FireDamage",      "PoisonDamage", "PlayerMiss", "OtherMiss",    "BitMapWords"};
    const int k = int(usage);
    return k >= 0 && k < kHeadWordsUsageCount ? kNames[k] : "";
}

// Gives the sprite shown before the number. An empty result means the word is a bare number, and
// Show uses that to drop hits of zero.
const char* FlyWordManager::GetHeadTypePreDes(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(const char*, "__FlyWordManager__GetHeadTypePreDes_eHeadWordsUsage_String__Delegate", nullptr,
                     usage);
    switch (usage) {
        case eHeadWordsUsage::Criticle: return "Criticle";
        case eHeadWordsUsage::Shield: return "护盾";
        case eHeadWordsUsage::AntiDamage: return "反伤";
        case eHeadWordsUsage::PlayerMiss: return "闪避";
        case eHeadWordsUsage::OtherMiss: return "武功闪避";
        default: return "";
    }
}

const char* FlyWordManager::GetPassSkillTypeWord(ePassiveSkillType type) {
    CORV_HOTFIX_HOOK(const char*, "__FlyWordManager__GetPassSkillTypeWord_ePassiveSkillType_String__Delegate", nullptr,
                     type);
    // The same words the head texts burst with.
    return HeadTextEffectManager::GetPassSkillTypeWord(int(type));
}

// Gives the prefix put before each character of the number to form its sprite name, so kinds can
// have digits of different looks.
const char* FlyWordManager::GetSpriteHeadTypeString(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(const char*, "__FlyWordManager__GetSpriteHeadTypeString_Object_String__Delegate", nullptr, usage);
    switch (usage) {
        case eHeadWordsUsage::PlayerDropBlood: return "wjdx_";
        case eHeadWordsUsage::OtherDropBlooad: return "m";
        case eHeadWordsUsage::Criticle: return "gwdx_";
        case eHeadWordsUsage::Shield: return "护盾";
        case eHeadWordsUsage::AntiDamage: return "反伤";
        default: return "";
    }
}

void FlyWordManager::Show(const std::string& target, int val, ePassiveSkillType passive, eAttackType atk) {
    CORV_HOTFIX_HOOK(void, "__FlyWordManager__Show_String_Int32_ePassiveSkillType_eAttackType_Void__Delegate", this,
                     target, val, passive, atk);
    if (passive != ePassiveSkillType::None) {
        GetPassSkillTypeWord(passive);
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // The player's partners count as own, so their losses look like the player's.
    const bool own = (role && target == role->fighterId) ||
                     (PlayController::Instance() && PlayController::Instance()->IsPlayerPartner(target));
    eHeadWordsUsage kind = eHeadWordsUsage::PlayerDropBlood;
    switch (atk) {
        // Positive values are damage. A normal hit on others gets its own look; hits on the own
        // side, and values of zero or less on anyone, use PlayerDropBlood.
        case eAttackType::Normal: kind = val > 0 && !own ? eHeadWordsUsage::OtherDropBlooad : eHeadWordsUsage::PlayerDropBlood; break;
        case eAttackType::Crit:
        case eAttackType::MCrit: kind = eHeadWordsUsage::Criticle; break;
        case eAttackType::Miss: kind = eHeadWordsUsage::PlayerMiss; break;
        case eAttackType::MMiss: kind = eHeadWordsUsage::OtherMiss; break;
        case eAttackType::Shield: kind = eHeadWordsUsage::Shield; break;
        case eAttackType::AntiDamage: kind = eHeadWordsUsage::AntiDamage; break;
        default: kind = eHeadWordsUsage::PlayerDropBlood; break;
    }
    const std::string lead = GetHeadTypePreDes(kind);
    // A normal hit of 0 shows nothing, while a miss of 0 still shows because it has a lead word.
    if (val == 0 && lead.empty()) return;
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* bc = pm ? pm->Recipients.Find(target) : nullptr;
    // The target may have no controller or object; the word is then dropped, as it has no place to
    // start from.
    if (!bc || !*bc || !(*bc)->gameObject()) return;
    // The position is taken now and not when the word plays, so a queued word starts where the
    // target was hit, even if it has since moved or gone.
    flywordQueue.push_back({val, lead, GetSpriteHeadTypeString(kind), (*bc)->gameObject()->transform()->position(), kind});
}

void FlyWordManager::Update() {
    CORV_HOTFIX_HOOK(void, "__FlyWordManager__Update_Void__Delegate", this);
    if (flywordQueue.empty()) return;
    // At most one word leaves per frame, and the wait counts only frames with something queued.
    // With an interval of 5 and a full queue, six frames count up after a word and the seventh
    // plays the next.
    if (flyTimer > flyInterval) {
        FlyWordData d = flywordQueue.front();
        flywordQueue.pop_front();
        Play(d);
        flyTimer = 0;
    } else {
        ++flyTimer;
    }
}

// Asks the cache for the object by template name first and copies the prefab only when that gives
// nothing. The result is null when there is no prefab either, which the caller must check.
engine::Ref<engine::GameObject> FlyWordManager::CreateFlywordGo(const FlyWordPrefabData& data) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__FlyWordManager__CreateFlywordGo_FlyWordPrefabData_GameObject__Delegate", this, &data);
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance())
        if (engine::Ref<engine::GameObject> go = cache->SpawnByName(CacheType::ResName_UI, data.name).go) return go;
    return data.prefab ? engine::Instantiate(data.prefab, gameObject()->transform(), false) : engine::Ref<engine::GameObject>();
}

void FlyWordManager::Play(const FlyWordData& d) {
    CORV_HOTFIX_HOOK(void, "__FlyWordManager__Play_FlyWordData_Void__Delegate", this, d);
    const size_t k = size_t(d.Usage);
    // The template is picked by the usage's value, so prefabs has to be listed in enum order. A
    // usage beyond the list shows nothing.
    if (prefabs.empty() || k >= prefabs.size()) return;
    const FlyWordPrefabData& tpl = prefabs[k];
    engine::Ref<engine::GameObject> go = CreateFlywordGo(tpl);
    if (!go) {
        engine::LogError(std::string("CreateFlywordGo failed") + UsageName(d.Usage));
        return;
    }
    // Hidden while it is prepared; Init switches it on once the mesh is in place.
    go->SetActive(false);
    go->transform()->SetParent(gameObject()->transform(), false);
    go->SetLayer(23);
    // A layer does not pass down to children, so each one is set. The true argument includes
    // inactive objects, which is needed because the word was just switched off.
    for (const auto& t : go->GetComponentsInChildren<engine::Transform>(true)) t->gameObject()->SetLayer(23);
    engine::Ref<UIFlyWord> word = go->GetOrAddComponent<UIFlyWord>();
    // The sign shows the effect on life: 25 becomes "-25", while -30 becomes "+30" and 0 becomes
    // "+0". Widening to 64 bits before negating keeps the smallest int from overflowing.
    const std::string text = d.value < 1 ? "+" + std::to_string(d.value < 0 ? -int64_t(d.value) : int64_t(d.value))
                                         : "-" + std::to_string(d.value);
    word->Show(d.ValueTypePrefix, d.SpriteNamePrefix, text);
    // The template's name travels with the word, so Release returns it under the same name
    // CreateFlywordGo asks for.
    word->Init(d.startpos, tpl.name);
}
