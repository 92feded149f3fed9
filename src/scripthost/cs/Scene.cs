// Scene objects as script code reaches them: found by name or path, switched on and off,
// label texts read and written, their transform and components. An object that is gone answers as "not there".
using System;
using System.Runtime.CompilerServices;

namespace Corv
{
    public sealed class SceneObject
    {
        readonly long id;
        SceneObject(long id) { this.id = id; }

        internal static SceneObject Of(long id) { return id == 0 ? null : new SceneObject(id); }
        internal static long IdOf(SceneObject o) { return o == null ? 0 : o.id; }

        public override bool Equals(object o)
        {
            var s = o as SceneObject;
            return s != null && s.id == id;
        }
        public override int GetHashCode() { return id.GetHashCode(); }

        public static SceneObject Find(string nameOrPath) { return Of(NativeFind(nameOrPath)); }

        public bool Exists { get { return NativeExists(id); } }
        public void SetActive(bool on) { NativeSetActive(id, on); }
        // Null once the object is gone; a write then does nothing.
        public string name
        {
            get { return NativeGetName(id); }
            set { NativeSetName(id, value ?? ""); }
        }
        public Transform transform { get { return Transform.Of(NativeTransform(id)); } }

        // The object's first component of that client type (or of a type derived from it);
        // null when it has none.
        public Component GetComponent(string typeName) { return Component.Wrap(NativeGetComponent(id, typeName ?? "")); }
        public Component GetComponent(Type type) { return type == null ? null : GetComponent(Component.ClientTypeName(type)); }
        // Null as well when the component found is no T.
        public T GetComponent<T>() where T : Component { return GetComponent(typeof(T)) as T; }

        // The text of the object's label; null when it has none.
        public string LabelText
        {
            get { return NativeGetLabel(id); }
            set { NativeSetLabel(id, value ?? ""); }
        }

        // A new child object with a label of that text.
        public SceneObject AddLabel(string name, string text) { return Of(NativeAddLabel(id, name, text ?? "")); }

        // An engine copy of the object (under parent when given); null when it failed.
        public SceneObject Instantiate(SceneObject parent) { return Of(NativeInstantiate(id, IdOf(parent))); }
        public void Destroy(float delay) { NativeDestroy(id, delay); }
        // Gone at once, not at the end of the frame.
        public void DestroyImmediate() { NativeDestroyImmediate(id); }

        // Script behaviours on this object: each lives in a host whose script name is its class's
        // full name (compared exactly). Adding gives the new host's behaviour (the object keeps its
        // name); null when no host could be added or the behaviour is not a script's.
        public ILH.GeneralScriptBehaviour AddGeneralComponent(string className)
        {
            return NativeAddGeneral(id, className ?? "", false) as ILH.GeneralScriptBehaviour;
        }
        public ILH.GeneralPadScriptBehaviour AddGeneralPadComponent(string className)
        {
            return NativeAddGeneral(id, className ?? "", true) as ILH.GeneralPadScriptBehaviour;
        }
        public T AddGeneralComponent<T>() where T : ILH.GeneralScriptBehaviour { return AddGeneralComponent(typeof(T).FullName) as T; }
        public T AddGeneralPadComponent<T>() where T : ILH.GeneralPadScriptBehaviour { return AddGeneralPadComponent(typeof(T).FullName) as T; }
        // The first matching host's behaviour in the engine's component order, else null.
        public ILH.GeneralScriptBehaviour GetGeneralKrellComponent(string className)
        {
            return NativeGetGeneral(id, className ?? "", 0) as ILH.GeneralScriptBehaviour;
        }
        public ILH.GeneralPadScriptBehaviour GetGeneralPadComponent(string className)
        {
            return NativeGetGeneral(id, className ?? "", 1) as ILH.GeneralPadScriptBehaviour;
        }
        // A plain host's behaviour first, else a panel host's.
        public ILH.GeneralBehaviourServices GetGeneralComponent(string className)
        {
            return NativeGetGeneral(id, className ?? "", 2) as ILH.GeneralBehaviourServices;
        }
        public T GetGeneralComponent<T>() where T : ILH.GeneralBehaviourServices { return GetGeneralComponent(typeof(T).FullName) as T; }
        public T GetGeneralKrellComponent<T>() where T : ILH.GeneralBehaviourServices { return GetGeneralComponent<T>(); }
        // The matching plain-host behaviours on this object and its active children; when there
        // are none, the matching panel-host behaviours there. Empty when nothing matches.
        public ILH.GeneralBehaviourServices[] GetGeneralComponentsInChildren(string className)
        {
            object[] found = NativeGeneralInChildren(id, className ?? "");
            var behs = new ILH.GeneralBehaviourServices[found.Length];
            for (int i = 0; i < found.Length; i++) behs[i] = found[i] as ILH.GeneralBehaviourServices;
            return behs;
        }
        // The first plain host on this object or its active ancestors whose script name is T's
        // simple name (no namespace) decides: its behaviour when that is a T, else null.
        public T GetGeneralComponentInParent<T>() where T : ILH.GeneralScriptBehaviour
        {
            return NativeGeneralInParent(id, typeof(T).Name) as T;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFind(string nameOrPath);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeExists(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSetActive(long id, bool on);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeGetName(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSetName(long id, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeTransform(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGetComponent(long id, string typeName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeGetLabel(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeSetLabel(long id, string text);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeAddLabel(long parent, string name, string text);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeAddGeneral(long id, string className, bool pad);
        // which: 0 plain hosts, 1 panel hosts, 2 plain then panel hosts.
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeGetGeneral(long id, string className, int which);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object[] NativeGeneralInChildren(long id, string className);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeGeneralInParent(long id, string simpleName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeInstantiate(long id, long parent);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDestroy(long id, float delay);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDestroyImmediate(long id);
    }
}
