// Components of scene objects as script code holds them: the component's table id, so a
// component that is gone answers as "not there" (Exists false, lookups null, writes ignored).
// A handle is made of the most specific bridge class that stands for the component's client
// type (its class name, without this assembly's own namespace), else a plain Component.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace Corv
{
    public class Component
    {
        internal long id;

        public bool Exists { get { return NativeExists(id); } }
        public SceneObject gameObject { get { return SceneObject.Of(NativeGameObject(id)); } }
        public Transform transform
        {
            get
            {
                var go = gameObject;
                return go == null ? null : go.transform;
            }
        }
        // The client's name of the component's type ("UILabel", "ILH.GeneralKrellBehaviour");
        // null once it is gone.
        public string TypeName { get { return NativeTypeName(id); } }

        // Components of the same object.
        public T GetComponent<T>() where T : Component
        {
            var go = gameObject;
            return go == null ? null : go.GetComponent<T>();
        }
        public Component GetComponent(string typeName)
        {
            var go = gameObject;
            return go == null ? null : go.GetComponent(typeName);
        }

        // Script behaviours on the component's object (see SceneObject); null once it is gone.
        public ILH.GeneralScriptBehaviour GetGeneralKrellComponent(string className)
        {
            var go = gameObject;
            return go == null ? null : go.GetGeneralKrellComponent(className);
        }
        public ILH.GeneralPadScriptBehaviour GetGeneralPadComponent(string className)
        {
            var go = gameObject;
            return go == null ? null : go.GetGeneralPadComponent(className);
        }
        public ILH.GeneralBehaviourServices GetGeneralComponent(string className)
        {
            var go = gameObject;
            return go == null ? null : go.GetGeneralComponent(className);
        }
        public T GetGeneralComponent<T>() where T : ILH.GeneralBehaviourServices { return GetGeneralComponent(typeof(T).FullName) as T; }
        public T GetGeneralKrellComponent<T>() where T : ILH.GeneralBehaviourServices { return GetGeneralComponent<T>(); }

        // A method the client's type of the component registers, called by name with no argument
        // or one (as the client's templates and messages call it); false when the component is
        // gone or has no such method.
        public bool CallMethod(string method) { return NativeCallMethod(id, method ?? "", null, false); }
        public bool CallMethod(string method, object arg) { return NativeCallMethod(id, method ?? "", arg, true); }

        public override bool Equals(object o)
        {
            var c = o as Component;
            return c != null && c.id == id;
        }
        public override int GetHashCode() { return id.GetHashCode(); }
        public override string ToString() { return TypeName ?? "null"; }

        internal static long IdOf(Component c) { return c == null ? 0 : c.id; }

        // The client type a handle class stands for.
        internal static string ClientTypeName(Type t)
        {
            return t.Namespace == "Corv" ? t.Name : t.FullName.Replace('+', '.');
        }

        // A handle for the component of that id; null for none.
        internal static Component Wrap(long id)
        {
            if (id == 0) return null;
            Type handle = typeof(Component);
            foreach (string name in NativeTypeChain(id) ?? new string[0])
            {
                Type t = HandleClass(name);
                if (t == null) continue;
                handle = t;
                break;
            }
            var c = (Component)Activator.CreateInstance(handle, true);
            c.id = id;
            return c;
        }

        // The copy of the component's object (under parent when given): the copy's matching
        // component, null when the copy failed.
        internal static Component Copy(Component original, Transform parent)
        {
            return original == null ? null : Wrap(NativeInstantiate(original.id, IdOf(parent)));
        }

        static readonly Dictionary<string, Type> handleClasses = new Dictionary<string, Type>();
        static Type HandleClass(string clientName)
        {
            Type t;
            if (handleClasses.TryGetValue(clientName, out t)) return t;
            var asm = typeof(Component).Assembly;
            t = asm.GetType("Corv." + clientName) ?? asm.GetType(clientName);
            if (t != null && (!typeof(Component).IsAssignableFrom(t) || t.IsAbstract)) t = null;
            handleClasses[clientName] = t;
            return t;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeExists(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGameObject(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeTypeName(long id);
        // The client names of the component's type and its bases, most derived first.
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string[] NativeTypeChain(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeInstantiate(long id, long parentTransform);
        // A negative delay: at once.
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void NativeDestroy(long id, float delay);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeCallMethod(long id, string method, object arg, bool hasArg);
    }

    // A scene object's place in the tree: positions (world and local), parent and children.
    public sealed class Transform : Component
    {
        // The parent walk from this transform's object (see SceneObject).
        public T GetGeneralComponentInParent<T>() where T : ILH.GeneralScriptBehaviour
        {
            var go = gameObject;
            return go == null ? null : go.GetGeneralComponentInParent<T>();
        }
        public Vector3 position { get { return Get(0); } set { Set(0, value); } }
        public Vector3 localPosition { get { return Get(1); } set { Set(1, value); } }
        public Vector3 localScale { get { return Get(2); } set { Set(2, value); } }
        public Vector3 localEulerAngles { get { return Get(3); } set { Set(3, value); } }
        public Vector3 eulerAngles { get { return Get(4); } set { Set(4, value); } }

        // The object's name.
        public string name
        {
            get
            {
                var go = gameObject;
                return go == null ? null : go.name;
            }
            set
            {
                var go = gameObject;
                if (go != null) go.name = value;
            }
        }
        public Transform parent
        {
            get { return Of(NativeRelative(id, 0)); }
            set { SetParent(value, true); }
        }
        public Transform root { get { return Of(NativeRelative(id, 1)); } }
        public int childCount { get { return NativeChildCount(id); } }
        // Null (and a logged error) for an index out of range.
        public Transform GetChild(int index) { return Of(NativeGetChild(id, index)); }
        // A descendant by its path of names ("a/b"); null when there is none.
        public Transform Find(string path) { return Of(NativeFind(id, path ?? "")); }
        public void SetParent(Transform parent) { SetParent(parent, true); }
        // Null parent: a root object. worldPositionStays keeps its world placement, else its local values.
        public void SetParent(Transform parent, bool worldPositionStays) { NativeSetParent(id, IdOf(parent), worldPositionStays); }
        public int GetSiblingIndex() { return NativeSiblingIndex(id); }

        internal static Transform Of(long id)
        {
            if (id == 0) return null;
            var t = new Transform();
            t.id = id;
            return t;
        }

        Vector3 Get(int which)
        {
            Vector3 v;
            NativeGet(id, which, out v);
            return v;
        }
        void Set(int which, Vector3 v) { NativeSet(id, which, v.x, v.y, v.z); }

        // which: 0 position, 1 localPosition, 2 localScale, 3 localEulerAngles, 4 eulerAngles.
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeGet(long id, int which, out Vector3 v);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSet(long id, int which, float x, float y, float z);
        // which: 0 parent, 1 root.
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeRelative(long id, int which);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern int NativeChildCount(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGetChild(long id, int index);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFind(long id, string path);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSetParent(long id, long parent, bool worldPositionStays);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern int NativeSiblingIndex(long id);
    }
}

// A component-driven world object (its own components are the client's).
public sealed class GeneralObjectController : Corv.Component { }

namespace ILH
{
    // The scene manager of script-driven world objects, as its components' scripts reach it.
    public sealed class GeneralControllerManager : Corv.Component
    {
        // The manager's own table of world objects by key (what the client and other components
        // keep there is seen here, and what a script keeps there the client sees); null once
        // the manager is gone.
        public GeneralControllerTable Controllers { get { return Exists ? new GeneralControllerTable(id) : null; } }
        // The manager's own component list, the one its frame walks notify; null once it is gone.
        public GeneralComponentManager CompMgr { get { return Exists ? new GeneralComponentManager(id) : null; } }
    }

    // A manager's component list, worked in place. A script's own component (made with new, its
    // owner, flags and name given to the base constructor) is wrapped by the client when it is
    // added; from then on its flags and name are the list's. A component answers as the script
    // object it is, or, for one compiled into the client, as a native handle.
    public sealed class GeneralComponentManager
    {
        public const string MainCompName = "MainComponent";
        readonly long manager;
        internal GeneralComponentManager(long manager) { this.manager = manager; }

        // The components in list order (a copy: the walk of the list itself is the client's).
        public object[] Comps { get { return NativeComps(manager) ?? new object[0]; } }
        public object GetComp(string name) { return NativeGet(manager, name, false); }
        public object MainComp { get { return NativeGet(manager, MainCompName, true); } }
        // The component in the list under that name: the one given, or the one already there.
        public object AddComp(GeneralEntityComponentBase comp) { return NativeAdd(manager, comp); }
        public void RemoveComp(string name) { NativeRemove(manager, name); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern object[] NativeComps(long mgr);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeGet(long mgr, string name, bool main);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern object NativeAdd(long mgr, GeneralEntityComponentBase comp);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeRemove(long mgr, string name);
    }

    // The controller table of a manager, read and written in place. Keys are in ordinal order.
    public sealed class GeneralControllerTable
    {
        readonly long manager;
        internal GeneralControllerTable(long manager) { this.manager = manager; }

        public int Count { get { return NativeCount(manager); } }
        public string[] Keys { get { return NativeKeys(manager) ?? new string[0]; } }
        public bool ContainsKey(string key)
        {
            if (key == null) throw new ArgumentNullException("key");
            return NativeContains(manager, key);
        }
        public bool TryGetValue(string key, out GeneralObjectController value)
        {
            value = null;
            if (!ContainsKey(key)) return false;
            value = Corv.Component.Wrap(NativeGet(manager, key)) as GeneralObjectController;
            return true;
        }
        // A key that is not there throws, as a dictionary does; a value whose object is gone reads null.
        public GeneralObjectController this[string key]
        {
            get
            {
                GeneralObjectController v;
                if (!TryGetValue(key, out v)) throw new KeyNotFoundException("no controller '" + key + "'");
                return v;
            }
            set
            {
                if (key == null) throw new ArgumentNullException("key");
                NativeSet(manager, key, Corv.Component.IdOf(value));
            }
        }
        public void Add(string key, GeneralObjectController value)
        {
            if (ContainsKey(key)) throw new ArgumentException("a controller '" + key + "' is already there", "key");
            NativeSet(manager, key, Corv.Component.IdOf(value));
        }
        public bool Remove(string key)
        {
            if (key == null) throw new ArgumentNullException("key");
            return NativeRemove(manager, key);
        }
        public void Clear() { NativeClear(manager); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern int NativeCount(long mgr);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string[] NativeKeys(long mgr);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeContains(long mgr, string key);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGet(long mgr, string key);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSet(long mgr, string key, long controller);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeRemove(long mgr, string key);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeClear(long mgr);
    }
}

namespace ILH
{
    // The hosts that carry script behaviours, as script code holds them (arrays of them are
    // searched by GeneralFixed.ExtensionMethodsGeneral).
    public sealed class GeneralKrellBehaviour : Corv.Component { }
    public sealed class GeneralPadBase : Corv.Component { }
}

namespace GeneralFixed
{
    // Searches over given hosts: the behaviours of the hosts whose script name is the class's
    // full name, in array order. Null for a null array; a host that is gone is skipped.
    public static class ExtensionMethodsGeneral
    {
        public static ILH.GeneralScriptBehaviour GetGeneralKrellComponent(string className, ILH.GeneralKrellBehaviour[] hosts)
        {
            var found = Search(className, hosts, false, false);
            return found == null || found.Length == 0 ? null : found[0] as ILH.GeneralScriptBehaviour;
        }
        public static ILH.GeneralPadScriptBehaviour GetGeneralPadComponent(string className, ILH.GeneralPadBase[] hosts)
        {
            var found = Search(className, hosts, true, false);
            return found == null || found.Length == 0 ? null : found[0] as ILH.GeneralPadScriptBehaviour;
        }
        public static ILH.GeneralScriptBehaviour[] GetGeneralKrellComponents(string className, ILH.GeneralKrellBehaviour[] hosts)
        {
            var found = Search(className, hosts, false, true);
            if (found == null) return null;
            var behs = new ILH.GeneralScriptBehaviour[found.Length];
            for (int i = 0; i < found.Length; i++) behs[i] = found[i] as ILH.GeneralScriptBehaviour;
            return behs;
        }
        public static ILH.GeneralPadScriptBehaviour[] GetGeneralPadComponents(string className, ILH.GeneralPadBase[] hosts)
        {
            var found = Search(className, hosts, true, true);
            if (found == null) return null;
            var behs = new ILH.GeneralPadScriptBehaviour[found.Length];
            for (int i = 0; i < found.Length; i++) behs[i] = found[i] as ILH.GeneralPadScriptBehaviour;
            return behs;
        }

        static object[] Search(string className, Corv.Component[] hosts, bool pad, bool all)
        {
            if (hosts == null) return null;
            var ids = new long[hosts.Length];
            for (int i = 0; i < ids.Length; i++) ids[i] = Corv.Component.IdOf(hosts[i]);
            return NativeSearchHosts(className ?? "", ids, pad, all);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern object[] NativeSearchHosts(string className, long[] hosts, bool pad, bool all);
    }
}
