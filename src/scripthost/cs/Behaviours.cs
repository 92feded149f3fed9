// The behaviour base a script class derives from to be carried by a host component. The
// host calls the script class's methods by name and parameter count ("OnInit", "Awake",
// "Start", "OnEnable", "OnDisable", "OnDestroy", "Update", "LateUpdate", "FixedUpdate",
// "OnClick", "OnTriggerEnter"/1, "OnTriggerExit"/1, "OnUIEvent"/4); a missing one does nothing.
// Services answer as without host once the host is gone.
using System;
using System.Runtime.CompilerServices;
using Corv;

namespace ILH
{
    public class GeneralScriptBehaviour
    {
        // Set by the client when it wraps the object.
        internal long nativeId;

        public SceneObject gameObject { get { return SceneObject.Of(NativeGameObject(nativeId)); } }
        public bool isActiveAndEnabled { get { return NativeActive(nativeId); } }

        public uint Invoke(Action action, float seconds) { return NativeInvoke(nativeId, action, seconds, -1f); }
        public uint InvokeRepeating(Action action, float seconds, float repeatSeconds)
        {
            return NativeInvoke(nativeId, action, seconds, repeatSeconds);
        }
        public bool AddInvokeTimerId(uint id) { return NativeAddTimerId(nativeId, id); }
        // Runs the routine on the host: a yielded null waits a frame, a WaitForSeconds its time.
        // False without a host.
        public bool StartCoroutine(System.Collections.IEnumerator routine) { return NativeStartRoutine(nativeId, routine); }
        public void StopAllCoroutines() { NativeStopRoutines(nativeId); }
        // The object the host's named-object table (filled in the scene) gives for the name
        // ("." this behaviour's own object); null when there is none or no host.
        public SceneObject FindUObj(string objName) { return SceneObject.Of(NativeFindUObj(nativeId, objName ?? "")); }
        // Engine copies and destruction (no host needed).
        public static SceneObject Instantiate(SceneObject original) { return original == null ? null : original.Instantiate(null); }
        public static void Destroy(SceneObject obj) { if (obj != null) obj.Destroy(0f); }
        public static void Destroy(SceneObject obj, float delay) { if (obj != null) obj.Destroy(delay); }
        public static void DestroyObject(SceneObject obj) { Destroy(obj); }
        public void CancelInvoke(uint id) { NativeCancel(nativeId, id, false); }
        public void CancelInvokeAll() { NativeCancel(nativeId, 0, true); }
        public override string ToString() { return GetType().FullName; }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGameObject(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeActive(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeInvoke(long beh, Action action, float seconds, float repeat);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeAddTimerId(long beh, uint id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeCancel(long beh, uint id, bool all);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeStartRoutine(long beh, System.Collections.IEnumerator routine);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeStopRoutines(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindUObj(long beh, string objName);
    }
}

namespace ILH
{
    // The panel behaviour base: carried by a GeneralPadBase host. Methods found by name and
    // parameter count: "OnInit", "Awake", "Start", "OnEnable", "OnDisable", "OnDestroy",
    // "Update", "LateUpdate", "OnShowPad"/1, "OnShowPad"/2, "CheckRedPoint",
    // "ProcessEvent"/1 (a CorvEventFrame.MsgBase), "InitGameObject",
    // "InitLanguage", "InitUiEvents", "AlphaChangedAct", "OnUIEvent"/4.
    public class GeneralPadScriptBehaviour
    {
        internal long nativeId;

        public SceneObject gameObject { get { return SceneObject.Of(NativeGameObject(nativeId)); } }
        public void ShowPad(bool isShow) { NativeShow(nativeId, isShow, 0, 0); }
        public void ShowPad(bool isShow, int type) { NativeShow(nativeId, isShow, type, 1); }
        public void BaseShowPad(bool isShow) { NativeShow(nativeId, isShow, 0, 2); }
        public void BaseShowPad(bool isShow, int type) { NativeShow(nativeId, isShow, type, 3); }
        public bool IsShow { get { return NativeIsShow(nativeId); } }
        public void TogglePad() { NativeService(nativeId, 3); }
        public void BaseCheckRedPoint() { NativeService(nativeId, 4); }
        // The panel base's own enable, disable and destroy work: a script panel gets it only
        // by calling these from its "OnEnable", "OnDisable", "OnDestroy".
        public void BaseOnEnable() { NativeService(nativeId, 0); }
        public void BaseOnDisable() { NativeService(nativeId, 1); }
        public void BaseOnDestroy() { NativeService(nativeId, 2); }
        // The panel base's delayed actions: after that many frames, or that much game time; the
        // three-argument form runs inTimeAction each frame while the wait runs, then onTimeAction.
        public void DelayAction(int frames, Action action) { if (action != null) NativeDelay(nativeId, frames, -1f, action, null); }
        public void DelayAction(WaitForSeconds wait, Action action)
        {
            if (action != null) NativeDelay(nativeId, 0, wait == null ? 0f : wait.seconds, action, null);
        }
        public void DelayAction(WaitForSeconds wait, Action inTimeAction, Action onTimeAction)
        {
            NativeDelay(nativeId, 0, wait == null ? 0f : wait.seconds, inTimeAction, onTimeAction ?? (() => { }));
        }
        // The panel's red-dot marker on an object (scale 1).
        public void AddRedMask(SceneObject target, bool state) { NativeRedMask(nativeId, SceneObject.IdOf(target), 0, state); }
        public void RemoveRedMask(SceneObject target) { NativeRedMask(nativeId, SceneObject.IdOf(target), 1, false); }
        public bool HaveRedMask(SceneObject target) { return NativeRedMask(nativeId, SceneObject.IdOf(target), 2, false); }
        // 0 and ignored writes without a host.
        public int CurrentToggleIndex
        {
            get { return NativeToggleIndex(nativeId, 0, false); }
            set { NativeToggleIndex(nativeId, value, true); }
        }
        // A UI message of that id through the UI message bus, as the panel.
        public void SendMsg(ushort msgId) { NativeSendMsg(nativeId, msgId); }
        // Registers the panel for every UI message id of the enumeration.
        public void RegistMsgId(Type enumType)
        {
            if (enumType == null || !enumType.IsEnum) throw new ArgumentException("an enumeration type", "enumType");
            var values = Enum.GetValues(enumType);
            var ids = new ushort[values.Length];
            for (int i = 0; i < ids.Length; i++) ids[i] = Convert.ToUInt16(values.GetValue(i));
            NativeRegistMsgIds(nativeId, ids);
        }
        public void RegisterMessage(string msgName, Action handler)
        {
            if (!NativeRegisterMessage(nativeId, msgName, handler))
                Debug.Log("RegisterMessage Parent is null. " + msgName);
        }
        public override string ToString() { return GetType().FullName; }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGameObject(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeShow(long beh, bool isShow, int type, int form);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeIsShow(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeRegisterMessage(long beh, string msgName, Action handler);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeService(long beh, int op);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDelay(long beh, int frames, float seconds, Action action, Action onTime);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeRedMask(long beh, long target, int op, bool state);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern int NativeToggleIndex(long beh, int value, bool set);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeRegistMsgIds(long beh, ushort[] ids);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSendMsg(long beh, ushort msgId);
    }
}

namespace ILH
{
    // A manager-level component: its methods "OnAwake", "OnUpdate", "OnLateUpdate",
    // "OnDestroy", "OnDispose" are called when its flags ask for them (1, 2, 4, 8, 16).
    public class GeneralControllerManagerComponentBase
    {
        public object owner;
        public uint eventFlags;
        public string name = "";

        public GeneralControllerManagerComponentBase() { }
        public GeneralControllerManagerComponentBase(object owner, uint eventFlags, string name)
        {
            this.owner = owner;
            this.eventFlags = eventFlags;
            this.name = name ?? "";
        }
        public string Name { get { return name; } }
        public bool HasEventFlag(uint flag) { return (flag & eventFlags) != 0; }
    }
}

// A world object's component: its methods "OnAwake", "OnUpdate", "OnLateUpdate", "OnDestroy",
// "OnDispose", "OnDeath"/3, "OnShowHideCoreModel"/1, "OnSetCanShowName"/1,
// "OnShiedStateEnter", "OnShieldStateExit", "HasFunnyIdle" (answers a bool),
// "OnLateUpdateMove" are called when its flags ask for them.
public class GeneralObjectControllerComponentBase
{
    public const uint EF_OnAwake = 1, EF_OnUpdate = 2, EF_OnLateUpdate = 4, EF_OnDestroy = 8, EF_OnDispose = 16;
    public const uint EF_OnDeath = 256, EF_OnShowHideCoreModel = 512, EF_OnSetCanShowName = 1024;
    public const uint EF_OnShiedStateEnter = 2048, EF_OnShieldStateExit = 4096, EF_HasFunnyIdle = 8192;
    public const uint EF_OnLateUpdateMove = 16384;

    public object owner;
    public uint eventFlags;
    public string name = "";

    public GeneralObjectControllerComponentBase() { }
    public GeneralObjectControllerComponentBase(object owner, uint eventFlags, string name)
    {
        this.owner = owner;
        this.eventFlags = eventFlags;
        this.name = name ?? "";
    }
    public string Name { get { return name; } }
    public bool HasEventFlag(uint flag) { return (flag & eventFlags) != 0; }
    public void AddEventFlag(uint flag) { eventFlags |= flag; }
}

namespace CorvEventFrame
{
    // A UI message as a script panel receives it in "ProcessEvent": its id.
    public class MsgBase
    {
        public ushort msgId;
    }
}
