#pragma once
// The script forms of the client's own types that script delegates take (the classes of
// CompiledTypes.cs in the bridge assembly). CompiledView<T> names a type's script class and
// makes its script object: a copy for records and assets, the table id for world components,
// a handle lent for one call for a compiled message handler (LentObjects clears it when the
// call returns). Types without a specialisation have no view.
#include <mono/metadata/exception.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/RecordDesc.h"
#include "engine/object/Ref.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "scripthost/ScriptRuntime.h"

typedef struct _MonoObject MonoObject;

class DownLoadFile;
class GameFileVersionConfig;
class UIAtlas;
class UIFont;
class BoxItem;
struct dropItem;
struct skillsInfo;
class ShopItmsInfo;
namespace engine {
class Object;
class Texture2D;
struct CollisionInfo;
}  // namespace engine
namespace NetSocket {
class IMessageHandler;
}
namespace google::protobuf {
class Message;
}

namespace ILH::bridge {

// Objects lent to script code for one call: their handles are cleared when this goes.
class LentObjects {
public:
    LentObjects() = default;
    LentObjects(const LentObjects&) = delete;
    LentObjects& operator=(const LentObjects&) = delete;
    ~LentObjects();
    void Add(MonoObject* o);

private:
    std::vector<std::unique_ptr<scripthost::GcHandle>> lent_;
};

template <class T>
struct CompiledView {};

#define CORV_COMPILED_VIEW(Type, ScriptName)                                    \
    template <>                                                                 \
    struct CompiledView<Type> {                                                 \
        static std::string ScriptType() { return ScriptName; }                  \
        static MonoObject* ToScript(const Type& value, LentObjects& lent);      \
    }

CORV_COMPILED_VIEW(DownLoadFile, "DownLoadFile");
CORV_COMPILED_VIEW(GameFileVersionConfig, "GameFileVersionConfig");
CORV_COMPILED_VIEW(DownloadFilesManager::DownloadFile, "DownloadFilesManager.DownloadFile");
CORV_COMPILED_VIEW(UIAtlas, "UIAtlas");
CORV_COMPILED_VIEW(UIFont, "UIFont");
CORV_COMPILED_VIEW(BoxItem, "BoxItem");
CORV_COMPILED_VIEW(dropItem, "dropItem");
CORV_COMPILED_VIEW(skillsInfo, "skillsInfo");
CORV_COMPILED_VIEW(ShopItmsInfo, "ShopItmsInfo");
CORV_COMPILED_VIEW(engine::Texture2D, "Corv.Texture");
CORV_COMPILED_VIEW(engine::CollisionInfo, "Corv.CollisionInfo");
CORV_COMPILED_VIEW(NetSocket::IMessageHandler, "NetSocket.Handler.IMessageHandler");
CORV_COMPILED_VIEW(google::protobuf::Message, "Corv.Proto.IMessage");
#undef CORV_COMPILED_VIEW

// A config table row as its script class (named after the record); its fields by column name.
MonoObject* ConfigRowToScript(const config::RecordDesc& desc, const void* row);
// The same row as another script class derived from Corv.ConfigRow.
MonoObject* ConfigRowToScript(const config::RecordDesc& desc, const void* row, const std::string& scriptClass);

template <class R>
    requires requires { R::Desc(); }
struct CompiledView<R> {
    static std::string ScriptType() { return R::Desc().name; }
    static MonoObject* ToScript(const R& row, LentObjects&) { return ConfigRowToScript(R::Desc(), &row); }
};

// Boxes handed back by a script (its BoxItem array): those still alive, in order.
std::vector<engine::Ref<BoxItem>> BoxItemsFromScript(MonoObject* array);

// Runs a compiled call made from script code. Its error comes back as the script exception,
// for the internal call to raise once its C++ objects are gone (raising unwinds past them).
template <class F>
MonoException* TryForScript(F&& f) {
    try {
        f();
        return nullptr;
    } catch (const std::exception& e) {
        return mono_get_exception_invalid_operation(e.what());
    }
}
inline void RaiseForScript(MonoException* e) {
    if (e) mono_raise_exception(e);
}

// A world component as the script class holding its table id (field `id`).
MonoObject* ComponentHandleToScript(const char* className, const engine::Object& component);

// The internal calls of the script forms given by layers above the bridge: registered with
// the bridge's own when the runtime starts.
void ProvideViewCalls(void (*registrar)());
void RegisterCompiledViewCalls();
// Config tables script code builds from their bytes (Corv.ConfigTable).
void RegisterTableCalls();

}  // namespace ILH::bridge
