/*
 * Builds script objects from compiled ones by creating an instance of the matching bridge class
 * and filling its fields by name. Such an object is a snapshot: later changes on one side do not
 * reach the other. Box items and message handlers differ, as their script objects carry an id or a
 * raw pointer, and the internal calls use it to act on the live object. LentObjects remembers the
 * objects with raw pointers and clears those pointers when it is destroyed. Config rows travel as
 * two parallel arrays, names and values.
 */
#include "hotfix/bridge/CompiledViews.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include <google/protobuf/message.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/DownLoadFile.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/effects/EffectSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "config/tables/T_base_shop.h"
#include "features/pet/BoxItem.h"
#include "features/shop/ShopItmsInfo.h"
#include "hotfix/bridge/SceneCalls.h"
#include "net/IMessageHandler.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "world/player/DropItemController.h"
#include "world/skills/skillsInfo.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

MonoDomain* ViewDomain() { return ScriptRuntime::Get().domain(); }

// An empty vector gives an empty array, not null. The elements are references, so they go through
// mono_array_setref, which tells the collector about each store; a memcpy as in ViewInts would
// not.
MonoArray* ViewTexts(const std::vector<std::string>& items) {
    MonoArray* a = mono_array_new(ViewDomain(), mono_get_string_class(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mono_array_setref(a, i, ScriptRuntime::Get().ToMono(items[i]));
    return a;
}
MonoArray* ViewInts(const std::vector<std::int32_t>& items) {
    MonoArray* a = mono_array_new(ViewDomain(), mono_get_int32_class(), items.size());
    // Integers hold no references, so one block copy will do. The empty case is skipped because
    // there is no element 0 to take the address of.
    if (!items.empty()) std::memcpy(mono_array_addr_with_size(a, 4, 0), items.data(), items.size() * 4);
    return a;
}

// Null both when the id yields no object and when the object is of another type, so one check
// covers both.
template <class T>
T* ViewComponentOf(std::int64_t id) {
    return dynamic_cast<T*>(UnpackObjectId(id));
}

// A new object of a bridge class, its fields set by name (a field the class lacks is a
// mismatch between the two sides: thrown).
class ScriptFields {
public:
    explicit ScriptFields(const std::string& className) {
        klass_ = ScriptRuntime::Get().FindClass(className);
        if (!klass_) throw std::runtime_error("the bridge assembly has no " + className);
        // mono_object_new runs no constructor: fields start as zero or null, and those not set
        // afterwards stay so.
        obj_ = mono_object_new(ViewDomain(), klass_);
    }
    // For value types Mono takes the address and copies as many bytes as the script field has, so
    // V must match that size. This is why callers spell out the type: std::int32_t for a C# int,
    // float for a float.
    template <class V>
    ScriptFields& Value(const char* name, V v) {
        mono_field_set_value(obj_, Field(name), &v);
        return *this;
    }
    // A C# bool field is one byte, hence the uint8.
    ScriptFields& Flag(const char* name, bool v) { return Value<std::uint8_t>(name, v ? 1 : 0); }
    ScriptFields& Text(const char* name, const std::string& v) { return Object(name, reinterpret_cast<MonoObject*>(ScriptRuntime::Get().ToMono(v))); }
    // Reference fields take the object pointer itself, not its address as in Value. Null is
    // allowed and leaves the field null.
    ScriptFields& Object(const char* name, void* v) {
        mono_field_set_value(obj_, Field(name), v);
        return *this;
    }
    MonoObject* get() const { return obj_; }

private:
    MonoClassField* Field(const char* name) const {
        MonoClassField* f = mono_class_get_field_from_name(klass_, name);
        if (!f) throw std::runtime_error(ScriptRuntime::ClassFullName(klass_) + " has no field " + name);
        return f;
    }
    MonoClass* klass_ = nullptr;
    // A plain pointer with no handle: the builder has to stay a local variable, since Mono finds
    // the object by scanning the stack.
    MonoObject* obj_ = nullptr;
};

// --- internal calls ---

NetSocket::IMessageHandler* ViewHandlerOf(void* h) { return static_cast<NetSocket::IMessageHandler*>(h); }
// The pointer h is the one IMessageHandler's ToScript stored in the script object, so the handler
// must still be lent when this runs. TryForScript finishes first, which means the byte vector is
// already destroyed when RaiseForScript gets the result.
void HandlerBuild(void* h, MonoArray* data, std::int32_t id) {
    RaiseForScript(TryForScript([&] {
        // A null array counts as an empty message: buildMessage still runs, with no bytes.
        const std::size_t n = data ? mono_array_length(data) : 0;
        std::vector<std::uint8_t> bytes(n);
        if (n) std::memcpy(bytes.data(), mono_array_addr_with_size(data, 1, 0), n);
        ViewHandlerOf(h)->buildMessage(bytes, id);
    }));
}
void HandlerAction(void* h) { RaiseForScript(TryForScript([&] { ViewHandlerOf(h)->action(); })); }

// 0 covers an id that is no game object as well as an object without a BoxItem.
std::int64_t BoxOf(std::int64_t go) {
    auto* g = dynamic_cast<engine::GameObject*>(UnpackObjectId(go));
    if (!g) return 0;
    engine::Ref<BoxItem> box = g->GetComponent<BoxItem>();
    return box ? PackObjectId(box.get()) : 0;
}
void BoxLab(std::int64_t id, std::int32_t which, MonoString* text) {
    BoxItem* b = ViewComponentOf<BoxItem>(id);
    // A box that can no longer be found is passed over silently, with no script exception; BoxFlag
    // does the same.
    if (!b) return;
    RaiseForScript(TryForScript([&] {
        const std::string t = ScriptRuntime::FromMono(text);
        // 0 picks the middle label, any other value the bottom one.
        which == 0 ? b->SetMiddleLab(t) : b->SetBottomLab(t);
    }));
}
void BoxFlag(std::int64_t id, std::int32_t which, MonoBoolean on) {
    BoxItem* b = ViewComponentOf<BoxItem>(id);
    if (!b) return;
    // 0 sets the selection, any other value the red mark.
    RaiseForScript(TryForScript([&] { which == 0 ? b->SetSelect(on != 0) : b->SetRed(on != 0); }));
}

}  // namespace

// Script code may keep a lent object after the call it was lent for. Nulling its ptr field means
// it then holds no address of a handler that may be gone.
LentObjects::~LentObjects() {
    for (const auto& h : lent_) {
        MonoObject* o = h->get();
        if (!o) continue;
        MonoClassField* f = mono_class_get_field_from_name(mono_object_get_class(o), "ptr");
        void* none = nullptr;
        // The field holds an address as a plain value, not an object reference, so the null is
        // passed by its own address.
        if (f) mono_field_set_value(o, f, &none);
    }
}
// The handle keeps the script object alive until the destructor has cleared it. Null is ignored,
// so callers need not test first.
void LentObjects::Add(MonoObject* o) {
    if (o) lent_.push_back(std::make_unique<GcHandle>(o));
}

MonoObject* CompiledView<DownLoadFile>::ToScript(const DownLoadFile& f, LentObjects& lent) {
    ScriptFields s(ScriptType());
    s.Text("url", f.url).Text("configName", f.configName).Flag("isConfig", f.isConfig).Flag("LoadLocal", f.LoadLocal);
    // The enum is converted to int32 because the number of bytes copied is set by the script
    // field, whatever type lies under the enum.
    s.Value<std::int32_t>("retryTime", f.retryTime).Value<std::int32_t>("state", std::int32_t(f.state));
    // A missing file record becomes a null field; a present one is copied as an object of its own.
    s.Object("gameFile", f.gameFile ? CompiledView<GameFileVersionConfig>::ToScript(*f.gameFile, lent) : nullptr);
    return s.get();
}

MonoObject* CompiledView<GameFileVersionConfig>::ToScript(const GameFileVersionConfig& c, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Text("filename", c.filename).Text("md5text", c.md5text);
    s.Value<std::int32_t>("fileSize", c.fileSize).Value<std::int32_t>("useLocal", c.useLocal).Value<std::int32_t>("priority", c.priority);
    return s.get();
}

MonoObject* CompiledView<DownloadFilesManager::DownloadFile>::ToScript(const DownloadFilesManager::DownloadFile& f,
                                                                       LentObjects& lent) {
    ScriptFields s("DownloadFilesManager/DownloadFile");  // a nested class is found by its path
    s.Text("url", f.url).Text("error", f.error).Value<std::int32_t>("state", std::int32_t(f.state));
    s.Value<std::int32_t>("retryTime", f.retryTime).Value<std::int32_t>("saveFailedTime", f.saveFailedTime);
    s.Value<float>("progress", f.progress);
    s.Object("gameFile", f.gameFile ? CompiledView<GameFileVersionConfig>::ToScript(*f.gameFile, lent) : nullptr);
    return s.get();
}

MonoObject* CompiledView<UIAtlas>::ToScript(const UIAtlas& a, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Text("name", a.name()).Value<std::int32_t>("textureWidth", a.textureWidth).Value<std::int32_t>("textureHeight", a.textureHeight);
    // The sprite names are copied into a new array on each conversion.
    s.Object("spriteNames", ViewTexts(a.GetListOfSprites()));
    return s.get();
}

MonoObject* CompiledView<UIFont>::ToScript(const UIFont& f, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Text("name", f.name()).Text("atlasName", f.atlasName).Value<std::int32_t>("defaultSize", f.defaultSize);
    return s.get();
}

MonoObject* CompiledView<engine::Texture2D>::ToScript(const engine::Texture2D& t, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Text("name", t.name()).Value<std::int32_t>("width", std::int32_t(t.width())).Value<std::int32_t>("height", std::int32_t(t.height()));
    return s.get();
}

MonoObject* CompiledView<engine::CollisionInfo>::ToScript(const engine::CollisionInfo& c, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Flag("useSetTarget", c.useSetTarget);
    // Target and collider are handed over as the game objects they sit on, not as components.
    // Either may be empty, and the script field is then null.
    engine::Transform* target = c.Target.get();
    s.Object("Target", target ? SceneObjectToScript(target->gameObject().get()) : nullptr);
    // point and normal are copied as raw structs, so the script's vector type must have the same
    // layout as the engine's.
    s.Value("point", c.Hit.point).Value("normal", c.Hit.normal).Value<float>("distance", c.Hit.distance);
    engine::Collider* collider = c.Hit.collider.get();
    s.Object("collider", collider ? SceneObjectToScript(collider->gameObject().get()) : nullptr);
    return s.get();
}

// Just the id crosses over, so label and flag changes made from script reach the live component
// through BoxLab and BoxFlag.
MonoObject* CompiledView<BoxItem>::ToScript(const BoxItem& b, LentObjects&) { return ComponentHandleToScript("BoxItem", b); }

MonoObject* CompiledView<dropItem>::ToScript(const dropItem& d, LentObjects&) {
    ScriptFields s(ScriptType());
    s.Value<float>("x", d.x).Value<float>("y", d.y).Value<std::int32_t>("pickFlag", d.pickFlag).Text("DropID", d.DropID);
    s.Value<std::int32_t>("ItemID", d.ItemID).Value<std::int32_t>("Num", d.Num).Value<std::int32_t>("Type", d.Type);
    s.Text("FighterID", d.FighterID).Value<std::int32_t>("IsMine", d.IsMine).Flag("isBornFormMonster", d.isBornFormMonster);
    s.Value<std::int32_t>("DropItemType", std::int32_t(d.DropItemType));
    return s.get();
}

MonoObject* CompiledView<skillsInfo>::ToScript(const skillsInfo& k, LentObjects&) {
    ScriptFields s(ScriptType());
    // Unsigned and signed fields are written with their own types here; the script class must
    // declare them with the same width.
    s.Value<std::uint32_t>("SkId", k.SkId).Value<std::uint32_t>("SkLvl", k.SkLvl).Value<std::uint32_t>("SendSkillId", k.SendSkillId);
    s.Value<std::int32_t>("BaseSkillId", k.BaseSkillId).Value<std::int32_t>("SendSkillType", k.SendSkillType);
    s.Value<std::int32_t>("SkillType", k.SkillType).Value<std::int32_t>("ShowSkillType", k.ShowSkillType);
    s.Value<std::int32_t>("NewType", k.NewType).Value<std::int32_t>("SpBdSkId", k.SpBdSkId).Value<std::int32_t>("MiniType", k.MiniType);
    s.Value<std::int32_t>("SpFzSkId", k.SpFzSkId).Flag("IsMax", k.IsMax).Text("DamageEffect", k.DamageEffect);
    s.Value<std::int32_t>("Carrer", k.Carrer).Value<std::int32_t>("StudyLevel", k.StudyLevel);
    s.Value<std::int32_t>("CostMoney", k.CostMoney).Value<std::int32_t>("CostXinFa", k.CostXinFa);
    s.Value<std::int32_t>("AcitveLevel", k.AcitveLevel).Value<std::int32_t>("AcitveCostMoney", k.AcitveCostMoney);
    s.Object("SkillEffect", ViewInts(k.SkillEffect));
    return s.get();
}

MonoObject* CompiledView<ShopItmsInfo>::ToScript(const ShopItmsInfo& i, LentObjects& lent) {
    ScriptFields s(ScriptType());
    // The item record's own fields, then the sale's.
    s.Value<std::uint32_t>("id", i.id).Value<std::uint32_t>("tpid", i.tpid).Flag("bnd", i.bnd).Value<std::uint32_t>("cnt", i.cnt);
    s.Value<std::uint32_t>("expire", i.expire).Value<std::uint32_t>("qual", i.qual);
    // These fields share one type, so a loop can set them. Adding another needs a pair here and a
    // script field of the same name, or Field throws.
    const std::pair<const char*, std::uint32_t> sale[] = {
        {"cntleft", i.cntleft}, {"stm", i.stm}, {"estm", i.estm}, {"dstm", i.dstm}, {"destm", i.destm},
        {"sl_stm", i.sl_stm}, {"sl_estm", i.sl_estm}, {"yb", i.yb}, {"pcnt", i.pcnt}, {"item_id", i.item_id},
        {"broadcast", i.broadcast}, {"idx", i.idx}, {"showeff", i.showeff}, {"daycanbuy", i.daycanbuy},
        {"weekcanbuy", i.weekcanbuy}, {"discnt", i.discnt}, {"page", i.page}, {"bndyb", i.bndyb},
        {"BIND_DIAMOND", i.BIND_DIAMOND}, {"DIAMOND", i.DIAMOND},
    };
    for (const auto& [name, value] : sale) s.Value<std::uint32_t>(name, value);
    // The shop's table row becomes a nested object through its own view, with lent passed on.
    s.Text("desc", i.desc).Object("BASE_SHOP", CompiledView<T_base_shop>::ToScript(i.BASE_SHOP, lent));
    return s.get();
}

MonoObject* CompiledView<NetSocket::IMessageHandler>::ToScript(const NetSocket::IMessageHandler& h, LentObjects& lent) {
    // The const is cast away because script drives the handler through buildMessage and action,
    // which are called on a non-const object.
    auto& handler = const_cast<NetSocket::IMessageHandler&>(h);
    ScriptFields s("NetSocket.Handler.CompiledMessageHandler");
    void* p = &handler;
    s.Value("ptr", p).Text("text", handler.getMessageString());
    // Without this registration the script object would keep the handler's address after the loan
    // ends.
    lent.Add(s.get());
    return s.get();
}

MonoObject* CompiledView<google::protobuf::Message>::ToScript(const google::protobuf::Message& m, LentObjects&) {
    ScriptFields s("Corv.Proto.CompiledMessage");
    // The message crosses as its full type name and its serialized bytes, so the script side needs
    // the name to know what to parse. A message that serializes to nothing gives an empty array,
    // not null.
    const std::string bytes = m.SerializeAsString();
    MonoArray* a = mono_array_new(ViewDomain(), mono_get_byte_class(), bytes.size());
    if (!bytes.empty()) std::memcpy(mono_array_addr_with_size(a, 1, 0), bytes.data(), bytes.size());
    s.Text("name", m.GetTypeName()).Object("bytes", a);
    return s.get();
}

// The record's own name serves as the script class name; the other overload lets the caller choose
// a different class.
MonoObject* ConfigRowToScript(const config::RecordDesc& desc, const void* row) {
    return ConfigRowToScript(desc, row, desc.name);
}

MonoObject* ConfigRowToScript(const config::RecordDesc& desc, const void* row, const std::string& scriptClass) {
    ScriptFields s(scriptClass);
    std::vector<std::string> names;
    std::vector<MonoObject*> values;
    // Offsets count in bytes from the start of the row: a field with offset 8 is read at base + 8.
    // Nothing checks that desc really describes this row's type, so the caller must pass a
    // matching pair.
    const auto* base = static_cast<const unsigned char*>(row);
    for (std::uint32_t i = 0; i < desc.fieldCount; ++i) {
        const config::FieldDesc& f = desc.fields[i];
        const void* at = base + f.offset;
        MonoObject* v = nullptr;
        switch (f.kind) {
            // The continue belongs to the for loop, so a skipped field adds neither a name nor a
            // value and the two lists stay aligned. Int, SkipInt, String gives two names and two
            // values.
            case config::FieldKind::SkipInt:
            case config::FieldKind::SkipString: continue;
            case config::FieldKind::Int:
                // Boxing copies the number out of the row, so the script value does not point into
                // it. The const_cast is there for Mono's parameter type.
                v = mono_value_box(ViewDomain(), mono_get_int32_class(), const_cast<void*>(at));
                break;
            case config::FieldKind::Float:
                v = mono_value_box(ViewDomain(), mono_get_single_class(), const_cast<void*>(at));
                break;
            case config::FieldKind::Int64Text:
                // Despite the kind's name, the row holds this field as an 8-byte integer, not as
                // text.
                v = mono_value_box(ViewDomain(), mono_get_int64_class(), const_cast<void*>(at));
                break;
            case config::FieldKind::String:
                v = reinterpret_cast<MonoObject*>(ScriptRuntime::Get().ToMono(*static_cast<const std::string*>(at)));
                break;
            case config::FieldKind::StringList:
                v = reinterpret_cast<MonoObject*>(ViewTexts(*static_cast<const std::vector<std::string>*>(at)));
                break;
        }
        names.push_back(f.name);
        values.push_back(v);
    }
    // An object array can hold the mixed kinds; entry i belongs to names entry i.
    MonoArray* vals = mono_array_new(ViewDomain(), mono_get_object_class(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) mono_array_setref(vals, i, values[i]);
    s.Object("names", ViewTexts(names)).Object("values", vals);
    return s.get();
}

std::vector<engine::Ref<BoxItem>> BoxItemsFromScript(MonoObject* array) {
    std::vector<engine::Ref<BoxItem>> out;
    if (!array) return out;
    MonoClass* k = ScriptRuntime::Get().FindClass("BoxItem");
    MonoClassField* idField = k ? mono_class_get_field_from_name(k, "id") : nullptr;
    auto* a = reinterpret_cast<MonoArray*>(array);
    for (uintptr_t i = 0, n = mono_array_length(a); i < n; ++i) {
        MonoObject* o = mono_array_get(a, MonoObject*, i);
        // Null entries and objects of another class are left out, as are boxes whose component is
        // gone. The result can be shorter than the script array, so positions do not correspond:
        // box, null, box gives two.
        if (!o || !idField || mono_object_get_class(o) != k) continue;
        std::int64_t id = 0;
        mono_field_get_value(o, idField, &id);
        if (BoxItem* b = ViewComponentOf<BoxItem>(id)) out.emplace_back(b);
    }
    return out;
}

// The class named must have a 64-bit field called id, the one BoxItemsFromScript reads back for
// boxes.
MonoObject* ComponentHandleToScript(const char* className, const engine::Object& component) {
    return ScriptFields(className).Value<std::int64_t>("id", PackObjectId(&component)).get();
}

std::vector<void (*)()>& ProvidedViewCalls() {
    // A static inside the function is made on first use, so registrars can be added even from
    // static initializers in other files, whatever order those run in.
    static std::vector<void (*)()> calls;
    return calls;
}
// A registrar has to be added before RegisterCompiledViewCalls runs, which goes through the list
// as it stands then.
void ProvideViewCalls(void (*registrar)()) { ProvidedViewCalls().push_back(registrar); }

void RegisterCompiledViewCalls() {
    for (void (*registrar)() : ProvidedViewCalls()) registrar();
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    // Each name must match the script side's class and extern method exactly, with the namespace
    // before the class and :: before the method.
    add("NetSocket.Handler.CompiledMessageHandler::NativeBuild", reinterpret_cast<const void*>(&HandlerBuild));
    add("NetSocket.Handler.CompiledMessageHandler::NativeAction", reinterpret_cast<const void*>(&HandlerAction));
    add("BoxItem::NativeOf", reinterpret_cast<const void*>(&BoxOf));
    add("BoxItem::NativeLab", reinterpret_cast<const void*>(&BoxLab));
    add("BoxItem::NativeFlag", reinterpret_cast<const void*>(&BoxFlag));
}

}  // namespace ILH::bridge
