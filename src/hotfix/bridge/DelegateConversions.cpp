#include "hotfix/bridge/DelegateConversions.h"

#include <mono/metadata/class.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/tables/T_base_common_num_price.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_open_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_sevendayaim.h"
#include "config/tables/T_base_tehui_show.h"
#include "config/tables/T_base_world_boss.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/MessageAdaptors.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"
#include "scripthost/ScriptRuntime.h"
#include "ui/TipsIconType.h"

class BagItem;
class GuiBagItem;
struct T_base_game_task;
struct T_base_daily_task;
class PlayerTaskData;

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptException;
using scripthost::ScriptRuntime;

// A script object as compiled code keeps it.
using ScriptObject = std::shared_ptr<GcHandle>;
using GoRef = engine::Ref<engine::GameObject>;
using Bytes = std::span<const std::uint8_t>;
using IntPair = std::pair<std::int32_t, std::int32_t>;
using IntObjectPair = std::pair<std::int32_t, ScriptObject>;
// A client object keyed by an id (a bag item under its bag id): the object crosses as its handle.
using IntNativePair = std::pair<std::int32_t, void*>;

template <class T>
using Plain = std::remove_cvref_t<T>;

using MessagePtr = std::shared_ptr<Corv::Proto::IMessage>;
using Message = Corv::Proto::IMessage*;
using Behaviour = GeneralScriptBehaviour*;
using TipsPair = std::pair<TipsIconType, std::int32_t>;
using BoxItems = std::vector<engine::Ref<BoxItem>>;

// A client type with a script form (CompiledViews.h), taken by reference, by pointer or as a
// shared asset.
template <class D>
concept HasView = requires { &CompiledView<D>::ToScript; };
template <class D>
struct Viewed {
    static constexpr bool value = HasView<D>;
    using type = D;
};
template <class T>
struct Viewed<T*> {
    static constexpr bool value = HasView<T>;
    using type = T;
};
template <class T>
struct Viewed<std::shared_ptr<T>> {
    static constexpr bool value = HasView<T>;
    using type = T;
};

template <class T>
std::string ScriptTypeOf() {
    using D = Plain<T>;
    if constexpr (std::is_void_v<D>) return "System.Void";
    else if constexpr (Viewed<D>::value) return CompiledView<typename Viewed<D>::type>::ScriptType();
    else if constexpr (std::is_same_v<D, BoxItems>) return "BoxItem[]";
    else if constexpr (std::is_same_v<D, MessagePtr> || std::is_same_v<D, Message>) return "Corv.Proto.IMessage";
    else if constexpr (std::is_same_v<D, Behaviour>) return "ILH.GeneralScriptBehaviour";
    else if constexpr (std::is_same_v<D, GoRef>) return "Corv.SceneObject";
    else if constexpr (std::is_same_v<D, ScriptObject>) return "System.Object";
    else if constexpr (std::is_pointer_v<D>) return "Corv.NativeObject";
    else if constexpr (std::is_same_v<D, Bytes>) return "System.Byte[]";
    else {
        const Marshaller* m = FindMarshaller(typeid(D));
        return m ? m->scriptType : "?";
    }
}

// A client type with a script form goes as that form (a lent one is cleared after the call); a
// script message or script behaviour goes to script code as itself, a compiled behaviour or a
// message under the script interface that no script made has no script form.
template <class T>
void PutArg(const T& v, ArgSlot& s, LentObjects& lent) {
    using D = Plain<T>;
    if constexpr (Viewed<D>::value) {
        using V = CompiledView<typename Viewed<D>::type>;
        if constexpr (std::is_same_v<D, typename Viewed<D>::type>) s.ptr = V::ToScript(v, lent);
        else s.ptr = v ? V::ToScript(*v, lent) : nullptr;
    } else if constexpr (std::is_same_v<D, Message>) {
        auto* a = dynamic_cast<Adapt_IMessage::Adaptor*>(v);
        if (v && !a) throw std::invalid_argument("a compiled message cannot be handed to script code");
        s.ptr = a ? a->Instance() : nullptr;
    } else if constexpr (std::is_same_v<D, Behaviour>) {
        s.ptr = ScriptInstanceOf(v);
        if (v && !s.ptr) throw std::invalid_argument("a compiled behaviour cannot be handed to script code");
    } else if constexpr (std::is_same_v<D, GoRef>) s.ptr = SceneObjectToScript(v.get());
    else if constexpr (std::is_same_v<D, ScriptObject>) s.ptr = v ? v->get() : nullptr;
    else if constexpr (std::is_pointer_v<D>) s.ptr = WrapNative(const_cast<void*>(static_cast<const void*>(v)));
    else if constexpr (std::is_same_v<D, Bytes>) {
        std::vector<std::uint8_t> copy(v.begin(), v.end());
        FindMarshaller(typeid(std::vector<std::uint8_t>))->toScript(&copy, s);
    } else FindMarshaller(typeid(D))->ToScript(&v, s);
}

template <class R>
R TakeResult(MonoObject* r) {
    if constexpr (std::is_same_v<R, ScriptObject>) return r ? std::make_shared<GcHandle>(r) : nullptr;
    else if constexpr (std::is_same_v<R, BoxItems>) return BoxItemsFromScript(r);
    else if constexpr (std::is_pointer_v<R>) return r ? static_cast<R>(UnwrapNative(r)) : nullptr;
    else if constexpr (std::is_same_v<R, MessagePtr>) {
        // The script's message under the compiled interface (its wrapper keeps it alive).
        if (!r) return nullptr;
        auto m = std::static_pointer_cast<Corv::Proto::IMessage>(AdaptScriptObject(typeid(Corv::Proto::IMessage), r));
        if (!m) throw ScriptException("System.InvalidCastException", "the script delegate gave no Corv.Proto.IMessage");
        return m;
    }
    else {
        alignas(R) unsigned char buf[sizeof(R)];
        FindMarshaller(typeid(R))->FromScript(r, buf);
        R* p = std::launder(reinterpret_cast<R*>(buf));
        R out = std::move(*p);
        p->~R();
        return out;
    }
}

// The exact shape the callable calls: Invoke's parameter and result types.
template <class R, class... A>
void CheckShape(MonoMethod* invoke) {
    static const std::vector<std::string> want{ScriptTypeOf<A>()...};
    static const std::string wantResult = ScriptTypeOf<R>();
    CheckDelegateShape(invoke, wantResult, want);
}

template <class R, class... A>
std::any Convert(MonoObject* del) {
    auto kept = std::make_shared<GcHandle>(del);
    std::function<R(A...)> f = [kept](A... a) -> R {
        MonoObject* d = kept->get();
        MonoMethod* invoke = mono_get_delegate_invoke(mono_object_get_class(d));
        CheckShape<R, A...>(invoke);
        ArgSlot slots[sizeof...(A) + 1];
        void* argv[sizeof...(A) + 1] = {};
        std::size_t i = 0;
        LentObjects lent;  // cleared when the call returns, also when it throws
        ((PutArg<A>(a, slots[i], lent), argv[i] = slots[i].ptr, ++i), ...);
        MonoObject* r = ScriptRuntime::Get().Invoke(invoke, d, argv);
        if constexpr (!std::is_void_v<R>) return TakeResult<R>(r);
        else (void)r;
    };
    return f;
}

template <class R, class... A>
DelegateConversion Row(const char* target, const char* shape, R (*)(A...)) {
    return {target, shape, &typeid(std::function<R(A...)>), &Convert<R, A...>, ""};
}
DelegateConversion Owned(const char* target, const char* shape, const char* owner) {
    return {target, shape, nullptr, nullptr, owner};
}

template <class Sig>
constexpr Sig* As = nullptr;

std::vector<DelegateConversion>& Table() {
    static std::vector<DelegateConversion> rows = {
        // The scene-object action, then the convertors, then the general shapes.
        Row("Action<SceneObject>", "Action<SceneObject>", As<void(GoRef)>),
        Row("UI action", "Action", As<void()>),
        Row("UIEventListener.VoidDelegate", "Action<SceneObject>", As<void(GoRef)>),
        Row("EventDelegate.Callback", "Action", As<void()>),
        Row("UIEventListener.VectorDelegate", "Action<SceneObject, Vector2>", As<void(GoRef, engine::Vector2)>),
        Row("NetSocket.OnClientDataWrite", "Action<Byte[]>", As<void(Bytes)>),
        Row("NetSocket.OnConfigLoadComplate", "Action<Byte[], DownLoadFile>", As<void(Bytes, DownLoadFile&)>),
        Row("NetSocket.OnClientRevcRpcData", "Action<IMessageHandler>", As<void(NetSocket::IMessageHandler*)>),
        Row("NetSocket.OnClientConnected", "Action", As<void()>),
        Row("NetSocket.DisConnectionDelegate", "Action", As<void()>),
        Row("PlatformSdkConnector.LoginCallback", "Action", As<void()>),
        Row("UI action with a 2D vector", "Action<Vector2>", As<void(engine::Vector2)>),
        // No gesture is ever recognised here (scripted input stands in for the touch screen).
        Owned("gesture over a UI element", "Action<gesture record>", "engine: the touch-gesture input records no gestures"),
        Owned("gesture released on a UI element", "Action<gesture record>", "engine: the touch-gesture input records no gestures"),
        Row("Comparison<String>", "Func<String, String, Int32>", As<int(const std::string&, const std::string&)>),
        Row("UIWrapContent.OnInitializeItem", "Action<SceneObject, Int32, Int32>", As<void(GoRef, int, int)>),
        Row("Comparison<script object>", "Func<Object, Object, Int32>", As<int(ScriptObject, ScriptObject)>),
        Row("Predicate<Int32>", "Func<Int32, Boolean>", As<bool(int)>),
        Row("SpringPanel.OnFinished", "Action", As<void()>),
        Row("UIScrollView.OnDragNotification", "Action", As<void()>),
        Row("Comparison<ShopItmsInfo>", "Func<ShopItmsInfo, ShopItmsInfo, Int32>", As<int(const ShopItmsInfo&, const ShopItmsInfo&)>),
        Row("UIEventListener.BoolDelegate", "Action<SceneObject, Boolean>", As<void(GoRef, bool)>),
        // The goal-text builders: the task's row and record reach script code as native objects.
        Row("MissionTaskFunHandle", "Func<NativeObject, NativeObject, String>",
            As<std::string(const T_base_game_task*, const PlayerTaskData*)>),
        Row("DailyTaskFunHandle", "Func<NativeObject, NativeObject, String>",
            As<std::string(const T_base_daily_task*, const PlayerTaskData*)>),
        Row("ToolNormanBuyTip.BuyVoidFun", "Action<Int32>", As<void(int)>),
        Row("ToolNormanBuyTip.BuyTwoParamFun", "Action<Int32, Int32>", As<void(int, int)>),
        Row("BossCenterOnChild.OnCenterCallback", "Action<SceneObject>", As<void(GoRef)>),
        Row("OwnPetInfo.GetSelfPetAct", "Func<BoxItem[]>", As<BoxItems()>),
        // The Java side's result data crosses as its text (what the picture picker hands over).
        Row("CorvaneActivityListener.ActivityResultDelegate", "Action<Int32, Int32, String>", As<void(int, int, const std::string&)>),
        Row("OnPickupFilter", "Func<dropItem, Boolean>", As<bool(const dropItem&)>),
        Row("ItemTable.OnReposition", "Action", As<void()>),
        Row("UIToolPopTip.ShowQueueEffectLimit", "Func<Int32, Boolean>", As<bool(int)>),
        Row("UIFollowTarget.OnVisibilityChange", "Action<Boolean>", As<void(bool)>),
        // The head display sits above the world objects: its layer gives this conversion
        // (hotfix/bridge/world).
        Owned("HeadTextDisplay.OnUpdateHp", "Action<HeadTextDisplay>", "head texts: given by the head display's bridge"),
        Row("Action_float", "Action<Single>", As<void(float)>),
        Row("OnclickChangeSkill", "Action<skillsInfo>", As<void(const skillsInfo&)>),
        Row("UIPopupSpriteList.OnClickCompleted", "Action<Boolean>", As<void(bool)>),
        Row("GeneralPadBase.MessageHandlerFunc", "Action", As<void()>),
        Row("UIGrid.OnReposition", "Action", As<void()>),
        Row("UITable.OnReposition", "Action", As<void()>),
        // General shapes.
        Row("Action<Texture>", "Action<Texture>", As<void(std::shared_ptr<engine::Texture2D>)>),
        Row("Action<SceneObject, Vector2>", "Action<SceneObject, Vector2>", As<void(GoRef, engine::Vector2)>),
        Row("Func<Adapt_IMessage.Adaptor>", "Func<IMessage>", As<MessagePtr()>),
        Row("Action<Byte[]>", "Action<Byte[]>", As<void(Bytes)>),
        Row("Action<String>", "Action<String>", As<void(const std::string&)>),
        Row("Action<Byte[], DownLoadFile>", "Action<Byte[], DownLoadFile>", As<void(Bytes, DownLoadFile&)>),
        Row("Action<IMessageHandler>", "Action<IMessageHandler>", As<void(NetSocket::IMessageHandler*)>),
        Row("Action<GameFileVersionConfig>", "Action<GameFileVersionConfig>", As<void(const GameFileVersionConfig&)>),
        Row("Action<DownloadFilesManager.DownloadFile>", "Action<DownloadFile>", As<void(DownloadFilesManager::DownloadFile&)>),
        Row("Action<Boolean>", "Action<Boolean>", As<void(bool)>),
        Row("Action<Int32, String, protobuf message>", "Action<Int32, String, IMessage>",
            As<void(int, const std::string&, const google::protobuf::Message&)>),
        Row("Action<UIAtlas>", "Action<UIAtlas>", As<void(std::shared_ptr<UIAtlas>)>),
        Row("Action<Vector2>", "Action<Vector2>", As<void(engine::Vector2)>),
        Owned("Action<gesture record>", "Action<gesture record>", "engine: the touch-gesture input records no gestures"),
        Row("Func<script object, Boolean>", "Func<Object, Boolean>", As<bool(ScriptObject)>),
        // Item cells and bag items reach script code as native objects.
        Row("Action<GuiBagItem>", "Action<NativeObject>", As<void(GuiBagItem*)>),
        Row("Action<GeneralScriptBehaviourAdapter.Adaptor, script object>", "Action<GeneralScriptBehaviour, Object>", As<void(Behaviour, ScriptObject)>),
        Row("Func<String, String, Int32>", "Func<String, String, Int32>", As<int(const std::string&, const std::string&)>),
        Row("Func<KeyValuePair<Int32, Int32>, Int32>", "Func<KeyValuePair<Int32, Int32>, Int32>", As<int(IntPair)>),
        Row("Func<Adapt_IMessage.Adaptor, Boolean>", "Func<IMessage, Boolean>", As<bool(Message)>),
        Row("Action<SceneObject, Int32, Int32>", "Action<SceneObject, Int32, Int32>", As<void(GoRef, int, int)>),
        Row("Func<KeyValuePair<Int32, script object>, Int32>", "Func<KeyValuePair<Int32, Object>, Int32>", As<int(IntObjectPair)>),
        Row("Func<script object, script object, Int32>", "Func<Object, Object, Int32>", As<int(ScriptObject, ScriptObject)>),
        Row("Func<KeyValuePair<Int32, BagItem>, Int32>", "Func<KeyValuePair<Int32, NativeObject>, Int32>", As<int(IntNativePair)>),
        Row("Func<KeyValuePair<Int32, BagItem>, BagItem>", "Func<KeyValuePair<Int32, NativeObject>, NativeObject>",
            As<BagItem*(IntNativePair)>),
        Row("Func<script object, Int32>", "Func<Object, Int32>", As<int(ScriptObject)>),
        Row("Action<GeneralScriptBehaviourAdapter.Adaptor>", "Action<GeneralScriptBehaviour>", As<void(Behaviour)>),
        Row("Action<Object, CollisionInfo>", "Action<Object, CollisionInfo>", As<void(ScriptObject, const engine::CollisionInfo&)>),
        Row("Action<Single>", "Action<Single>", As<void(float)>),
        Row("Action<UIFont>", "Action<UIFont>", As<void(std::shared_ptr<UIFont>)>),
        Row("Func<KeyValuePair<Int32, script object>, script object>", "Func<KeyValuePair<Int32, Object>, Object>", As<ScriptObject(IntObjectPair)>),
        Row("Func<KeyValuePair<TipsIconType, Int32>, Int32>", "Func<KeyValuePair<TipsIconType, Int32>, Int32>", As<int(TipsPair)>),
        Row("Func<KeyValuePair<TipsIconType, Int32>, TipsIconType>", "Func<KeyValuePair<TipsIconType, Int32>, TipsIconType>",
            As<TipsIconType(TipsPair)>),
        Row("Func<T_base_common_reward, Boolean>", "Func<T_base_common_reward, Boolean>", As<bool(const T_base_common_reward&)>),
        Row("Func<T_base_open_activity, Boolean>", "Func<T_base_open_activity, Boolean>", As<bool(const T_base_open_activity&)>),
        Row("Func<T_base_scene_monster, Boolean>", "Func<T_base_scene_monster, Boolean>", As<bool(const T_base_scene_monster&)>),
        Row("Func<T_base_common_num_price, Boolean>", "Func<T_base_common_num_price, Boolean>", As<bool(const T_base_common_num_price&)>),
        Row("Action<Int32>", "Action<Int32>", As<void(int)>),
        Row("Func<Int32, Boolean>", "Func<Int32, Boolean>", As<bool(int)>),
        Row("Action<Int32, SceneObject, String>", "Action<Int32, SceneObject, String>", As<void(int, GoRef, const std::string&)>),
        Row("Func<T_base_daily_activity, Boolean>", "Func<T_base_daily_activity, Boolean>", As<bool(const T_base_daily_activity&)>),
        Row("Func<ShopItmsInfo, ShopItmsInfo, Int32>", "Func<ShopItmsInfo, ShopItmsInfo, Int32>", As<int(const ShopItmsInfo&, const ShopItmsInfo&)>),
        Row("Func<T_base_tehui_show, Boolean>", "Func<T_base_tehui_show, Boolean>", As<bool(const T_base_tehui_show&)>),
        Row("Func<KeyValuePair<Int32, script object>, Boolean>", "Func<KeyValuePair<Int32, Object>, Boolean>", As<bool(IntObjectPair)>),
        Row("Func<T_base_sevendayaim, Boolean>", "Func<T_base_sevendayaim, Boolean>", As<bool(const T_base_sevendayaim&)>),
        Row("Func<T_base_world_boss, Boolean>", "Func<T_base_world_boss, Boolean>", As<bool(const T_base_world_boss&)>),
        Row("Action<SceneObject, Boolean>", "Action<SceneObject, Boolean>", As<void(GoRef, bool)>),
        Row("Action<Int32, engine object, String>", "Action<Int32, NativeObject, String>", As<void(int, engine::Object*, const std::string&)>),
        Row("Action<script object>", "Action<Object>", As<void(ScriptObject)>),
    };
    return rows;
}

}  // namespace

std::span<const DelegateConversion> DelegateConversions() { return Table(); }

bool ProvideDelegateConversion(const char* target, const std::type_info& callable, std::any (*convert)(MonoObject*)) {
    for (DelegateConversion& row : Table())
        if (!row.convert && std::string_view(row.target) == target) {
            row.type = &callable;
            row.convert = convert;
            row.owner = "";
            return true;
        }
    return false;
}

void CheckDelegateShape(MonoMethod* invoke, const std::string& wantResult, const std::vector<std::string>& want) {
    MonoMethodSignature* sig = invoke ? mono_method_signature(invoke) : nullptr;
    bool ok = sig && mono_signature_get_param_count(sig) == want.size();
    if (ok) {
        void* iter = nullptr;
        for (const std::string& w : want) {
            MonoType* t = mono_signature_get_params(sig, &iter);
            char* n = mono_type_get_name(t);
            ok = ok && n && w == n;
            mono_free(n);
        }
        char* r = mono_type_get_name(mono_signature_get_return_type(sig));
        ok = ok && r && wantResult == r;
        mono_free(r);
    }
    if (!ok) {
        std::string shape = wantResult + "(";
        for (std::size_t i = 0; i < want.size(); ++i) shape += (i ? ", " : "") + want[i];
        throw ScriptException("System.InvalidCastException", "the script delegate is not of the shape " + shape + ")");
    }
}

const DelegateConversion* FindDelegateConversion(const std::type_info& callable) {
    for (const DelegateConversion& row : Table())
        if (row.type && *row.type == callable) return &row;
    return nullptr;
}

}  // namespace ILH::bridge
