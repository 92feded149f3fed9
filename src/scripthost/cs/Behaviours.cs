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
    // What both behaviour bases give a script class through its host: scene access, routines,
    // engine copies and destruction, timers. Without a host (or once it is gone) they answer
    // null or false and do nothing.
    public abstract class GeneralBehaviourServices
    {
        // Set by the client when it wraps the object.
        internal long nativeId;

        public SceneObject gameObject { get { return SceneObject.Of(NativeGameObject(nativeId)); } }
        public Transform transform
        {
            get
            {
                var go = gameObject;
                return go == null ? null : go.transform;
            }
        }
        public bool isActiveAndEnabled { get { return NativeActive(nativeId); } }

        // The host object's component of that client type; typed, null as well when the
        // component found is no T.
        public Component GetComponent(string typeName)
        {
            var go = gameObject;
            return go == null ? null : go.GetComponent(typeName);
        }
        public Component GetComponent(Type type)
        {
            var go = gameObject;
            return go == null ? null : go.GetComponent(type);
        }
        public T GetComponent<T>() where T : Component
        {
            var go = gameObject;
            return go == null ? null : go.GetComponent<T>();
        }

        public uint Invoke(Action action, float seconds) { return NativeInvoke(nativeId, action, seconds, 0f, false); }
        public uint InvokeRepeating(Action action, float seconds, float repeatSeconds)
        {
            return NativeInvoke(nativeId, action, seconds, repeatSeconds, true);
        }
        public bool AddInvokeTimerId(uint id) { return NativeAddTimerId(nativeId, id); }
        public void CancelInvoke(uint id) { NativeCancel(nativeId, id, false); }
        public void CancelInvokeAll() { NativeCancel(nativeId, 0, true); }
        // Runs the routine on the host: a yielded null waits a frame, a WaitForSeconds its time.
        // Null without a host.
        public Coroutine StartCoroutine(System.Collections.IEnumerator routine) { return Started(NativeStartRoutine(nativeId, routine, null)); }
        // The routine made by this object's parameterless method of that name; stopped by the name too.
        public Coroutine StartCoroutine(string methodName)
        {
            var m = methodName == null ? null : GetType().GetMethod(methodName,
                System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.Public | System.Reflection.BindingFlags.NonPublic,
                null, Type.EmptyTypes, null);
            var routine = m == null ? null : m.Invoke(this, null) as System.Collections.IEnumerator;
            if (routine == null)
            {
                Debug.LogError("StartCoroutine " + methodName + ": no routine of that name");
                return null;
            }
            return Started(NativeStartRoutine(nativeId, routine, methodName));
        }
        public void StopCoroutine(Coroutine routine) { if (routine != null) NativeStopRoutine(nativeId, routine.handle, null, null); }
        public void StopCoroutine(System.Collections.IEnumerator routine) { if (routine != null) NativeStopRoutine(nativeId, 0, routine, null); }
        public void StopCoroutine(string methodName) { if (methodName != null) NativeStopRoutine(nativeId, 0, null, methodName); }
        public void StopAllCoroutines() { NativeStopRoutines(nativeId); }
        // Engine copies and destruction (no host needed).
        public static SceneObject Instantiate(SceneObject original) { return original == null ? null : original.Instantiate(null); }
        // A copy of the component's object; the copy's matching component.
        public static Component Instantiate(Component original) { return Component.Copy(original, null); }
        // Typed: the copy's T (under parent when given), null when the copy failed. Declared
        // beside the untyped forms so that a call with a scene object still picks those.
        public static T Instantiate<T>(T original) where T : Component { return Component.Copy(original, null) as T; }
        public static T Instantiate<T>(T original, Transform parent) where T : Component { return Component.Copy(original, parent) as T; }
        public static void Destroy(SceneObject obj) { if (obj != null) obj.Destroy(0f); }
        public static void Destroy(SceneObject obj, float delay) { if (obj != null) obj.Destroy(delay); }
        public static void DestroyImmediate(SceneObject obj) { if (obj != null) obj.DestroyImmediate(); }
        // A component alone (its object stays); a transform is refused (logged).
        public static void Destroy(Component component) { Destroy(component, 0f); }
        public static void Destroy(Component component, float delay) { if (component != null) Component.NativeDestroy(component.id, Math.Max(0f, delay)); }
        public static void DestroyImmediate(Component component) { if (component != null) Component.NativeDestroy(component.id, -1f); }
        public override string ToString() { return GetType().FullName; }

        // The typed lookup both behaviour bases give, over their own host's table.
        // A table entry that is a component is the answer itself when it is of the class, else
        // nothing: it is not a scene object, so no other component of its object is looked for.
        internal static T FindTyped<T>(string objName, Func<string, SceneObject> find,
                                       Func<string, string, GeneralBehaviourServices> findGeneral,
                                       Func<string, long> findComponent) where T : class
        {
            Type t = typeof(T);
            if (t.BaseType == typeof(GeneralScriptBehaviour) || t.BaseType == typeof(GeneralPadScriptBehaviour))
                return findGeneral(t.FullName, objName) as T;
            var entry = Component.Wrap(findComponent(objName));
            if (entry != null)
                return typeof(Component).IsAssignableFrom(t) && entry.TypeName == Component.ClientTypeName(t) ? entry as T : null;
            var go = find(objName);
            if (go == null) return null;
            if (t == typeof(SceneObject)) return go as T;
            if (typeof(GeneralBehaviourServices).IsAssignableFrom(t)) return go.GetGeneralComponent(t.FullName) as T;
            if (typeof(Component).IsAssignableFrom(t)) return go.GetComponent(t) as T;
            return null;
        }

        static Coroutine Started(long handle) { return handle == 0 ? null : new Coroutine(handle); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGameObject(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeActive(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeInvoke(long beh, Action action, float seconds, float repeat, bool repeating);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeAddTimerId(long beh, uint id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeCancel(long beh, uint id, bool all);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeStartRoutine(long beh, System.Collections.IEnumerator routine, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeStopRoutine(long beh, long handle, System.Collections.IEnumerator routine, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeStopRoutines(long beh);
    }

    public class GeneralScriptBehaviour : GeneralBehaviourServices
    {
        // The object the host's named-object table (filled in the scene) gives for the name
        // ("." this behaviour's own object); null when there is none or no host.
        public SceneObject FindUObj(string objName) { return SceneObject.Of(NativeFindUObj(nativeId, objName ?? "")); }
        // Typed: a behaviour class derived straight from a behaviour base is looked for on the
        // table's object of that name (never this behaviour's own object); any other class on the
        // object FindUObj(string) gives: its behaviour of the class, else its component of it.
        public T FindUObj<T>(string objName) where T : class { return FindTyped<T>(objName, FindUObj, FindGeneralObj, name => NativeFindUObjComponent(nativeId, name ?? "")); }
        // The behaviour of the class on the host table's scene object of that name; null when
        // there is none.
        public GeneralBehaviourServices FindGeneralObj(string className, string objName)
        {
            var go = SceneObject.Of(NativeFindGeneralObj(nativeId, objName ?? ""));
            return go == null ? null : go.GetGeneralComponent(className);
        }
        public static void DestroyObject(SceneObject obj) { Destroy(obj); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindUObj(long beh, string objName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindGeneralObj(long beh, string objName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindUObjComponent(long beh, string objName);
    }
}

namespace ILH
{
    // The panel behaviour base: carried by a GeneralPadBase host. Methods found by name and
    // parameter count: "OnInit", "Awake", "Start", "OnEnable", "OnDisable", "OnDestroy",
    // "Update", "LateUpdate", "OnShowPad"/1, "OnShowPad"/2, "CheckRedPoint",
    // "ProcessEvent"/1 (a CorvEventFrame.MsgBase), "InitGameObject",
    // "InitLanguage", "InitUiEvents", "AlphaChangedAct", "OnUIEvent"/4.
    public class GeneralPadScriptBehaviour : GeneralBehaviourServices
    {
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
        public void AddRedMask(Transform target, bool state) { AddRedMask(target == null ? null : target.gameObject, state); }
        public void RemoveRedMask(Transform target) { RemoveRedMask(target == null ? null : target.gameObject); }
        public bool HaveRedMask(Transform target) { return HaveRedMask(target == null ? null : target.gameObject); }
        // A copy of the panel's atlas of that name; null when it has none or without a host.
        public UIAtlas GetSelfUIAtlas(string atlasName) { return NativeAtlas(nativeId, atlasName ?? ""); }
        // The object the panel host's named-object table gives for the name ("." the host's own
        // object); null when there is none or no host. The typed form works as a plain
        // behaviour's does, over the panel host's table.
        public SceneObject FindUObj(string objName) { return SceneObject.Of(NativeFindUObj(nativeId, objName ?? "")); }
        public T FindUObj<T>(string objName) where T : class { return FindTyped<T>(objName, FindUObj, FindGeneralObj, name => NativeFindUObjComponent(nativeId, name ?? "")); }
        public GeneralBehaviourServices FindGeneralObj(string className, string objName)
        {
            var go = SceneObject.Of(NativeFindGeneralObj(nativeId, objName ?? ""));
            return go == null ? null : go.GetGeneralComponent(className);
        }
        // The panel's toggles and child panels, in their order; null without a host or a list.
        public Component[] Toggles
        {
            get
            {
                long[] ids = NativeLists(nativeId, 0);
                if (ids == null) return null;
                var toggles = new Component[ids.Length];
                for (int i = 0; i < ids.Length; i++) toggles[i] = Component.Wrap(ids[i]);
                return toggles;
            }
        }
        public SceneObject[] ChildPanel
        {
            get
            {
                long[] ids = NativeLists(nativeId, 1);
                if (ids == null) return null;
                var panels = new SceneObject[ids.Length];
                for (int i = 0; i < ids.Length; i++) panels[i] = SceneObject.Of(ids[i]);
                return panels;
            }
        }
        // 0 and ignored writes without a host.
        public int CurrentToggleIndex
        {
            get { return NativeToggleIndex(nativeId, 0, false); }
            set { NativeToggleIndex(nativeId, value, true); }
        }
        // A UI message with its values through the UI message bus, as the panel.
        public void SendMsg(CorvEventFrame.MsgBase msg)
        {
            if (msg == null) throw new ArgumentNullException("msg");
            NativeSendMsg(nativeId, msg.msgId, msg.values);
        }
        public void SendMsg(ushort msgId) { SendMsg(new CorvEventFrame.MsgBase(msgId)); }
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

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeShow(long beh, bool isShow, int type, int form);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeIsShow(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeRegisterMessage(long beh, string msgName, Action handler);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeService(long beh, int op);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDelay(long beh, int frames, float seconds, Action action, Action onTime);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeRedMask(long beh, long target, int op, bool state);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern int NativeToggleIndex(long beh, int value, bool set);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeRegistMsgIds(long beh, ushort[] ids);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSendMsg(long beh, ushort msgId, object[] values);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern UIAtlas NativeAtlas(long beh, string atlasName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindUObj(long beh, string objName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindGeneralObj(long beh, string objName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFindUObjComponent(long beh, string objName);
        // which: 0 the toggles, 1 the child panels (table ids, 0 for one that is gone).
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long[] NativeLists(long beh, int which);
    }
}

namespace ILH
{
    // A named component with an owner and the flags that say which notifications it wants.
    // Once the client has wrapped the object, the flags, the name and a client owner (a manager,
    // a component, a client object) are the wrapper's: a later AddEventFlag here is what the
    // managers see, and a flag or owner the program sets is seen here. A script object as owner
    // stays the script's own.
    public abstract class GeneralEntityComponentBase
    {
        // Set by the client when it wraps the object (0 before).
        internal long nativeId;
        uint m_eventFlags;
        string m_name = "";
        object m_owner;

        public object owner
        {
            get { return nativeId == 0 ? m_owner : NativeOwner(nativeId, m_owner); }
            set
            {
                m_owner = value;
                if (nativeId != 0) NativeSetOwner(nativeId, value);
            }
        }
        public uint eventFlags
        {
            get { return nativeId == 0 ? m_eventFlags : NativeFlags(nativeId, 0, 0); }
            set { if (nativeId == 0) m_eventFlags = value; else NativeFlags(nativeId, value, 1); }
        }
        public string name
        {
            get { return nativeId == 0 ? m_name : NativeName(nativeId); }
            set { if (nativeId == 0) m_name = value ?? ""; }
        }

        protected GeneralEntityComponentBase() { }
        protected GeneralEntityComponentBase(object owner, uint eventFlags, string name)
        {
            m_owner = owner;
            m_eventFlags = eventFlags;
            m_name = name ?? "";
        }
        public string Name { get { return name; } }
        public object Owner { get { return owner; } }
        public bool HasEventFlag(uint flag) { return (flag & eventFlags) != 0; }
        public void AddEventFlag(uint flag)
        {
            if (nativeId == 0) m_eventFlags |= flag;
            else NativeFlags(nativeId, flag, 2);
        }

        // op 0 reads, 1 sets, 2 adds the bits; the flags after it.
        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeFlags(long comp, uint flags, int op);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeName(long comp);
        // The wrapper's owner: the script's own value while it still stands for it, else a
        // manager handle or a client object (null for none).
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeOwner(long comp, object scriptOwner);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSetOwner(long comp, object owner);
    }

    // A manager-level component: its methods "OnAwake", "OnUpdate", "OnLateUpdate",
    // "OnDestroy", "OnDispose" are called when its flags ask for them (1, 2, 4, 8, 16).
    // Its owner is the manager it belongs to when it was given one (found, for example, with
    // SceneObject.GetComponent<ILH.GeneralControllerManager>()).
    public class GeneralControllerManagerComponentBase : GeneralEntityComponentBase
    {
        public GeneralControllerManagerComponentBase() { }
        public GeneralControllerManagerComponentBase(object owner, uint eventFlags, string name) : base(owner, eventFlags, name) { }

        // The owner when it is a live manager, else null.
        public GeneralControllerManager Manager
        {
            get
            {
                var m = owner as GeneralControllerManager;
                return m != null && m.Exists ? m : null;
            }
        }
        // The manager's own table of world objects; null without a manager.
        public GeneralControllerTable Controllers
        {
            get
            {
                var m = Manager;
                return m == null ? null : m.Controllers;
            }
        }
    }
}

// A world object's component: its methods "OnAwake", "OnUpdate", "OnLateUpdate", "OnDestroy",
// "OnDispose", "OnDeath"/3, "OnShowHideCoreModel"/1, "OnSetCanShowName"/1,
// "OnShiedStateEnter", "OnShieldStateExit", "HasFunnyIdle" (answers a bool),
// "OnLateUpdateMove" are called when its flags ask for them.
public class GeneralObjectControllerComponentBase : ILH.GeneralEntityComponentBase
{
    public const uint EF_OnAwake = 1, EF_OnUpdate = 2, EF_OnLateUpdate = 4, EF_OnDestroy = 8, EF_OnDispose = 16;
    public const uint EF_OnDeath = 256, EF_OnShowHideCoreModel = 512, EF_OnSetCanShowName = 1024;
    public const uint EF_OnShiedStateEnter = 2048, EF_OnShieldStateExit = 4096, EF_HasFunnyIdle = 8192;
    public const uint EF_OnLateUpdateMove = 16384;

    public GeneralObjectControllerComponentBase() { }
    public GeneralObjectControllerComponentBase(object owner, uint eventFlags, string name) : base(owner, eventFlags, name) { }

    // The owner as a world object; null when the owner is of another kind.
    public GeneralObjectController controller { get { return owner as GeneralObjectController; } }
}

namespace CorvEventFrame
{
    // A UI message as a script panel receives it in "ProcessEvent" and sends it with "SendMsg":
    // its id and its values in order (Data ... DataFive; null past the last one).
    public class MsgBase
    {
        public ushort msgId;
        public object[] values = new object[0];
        public MsgBase() { }
        public MsgBase(ushort msgId, params object[] values)
        {
            this.msgId = msgId;
            this.values = values ?? new object[0];
        }
        object At(int i) { return values != null && i < values.Length ? values[i] : null; }
        public object Data { get { return At(0); } }
        public object DataTwo { get { return At(1); } }
        public object DataThree { get { return At(2); } }
        public object DataFour { get { return At(3); } }
        public object DataFive { get { return At(4); } }
    }
}
