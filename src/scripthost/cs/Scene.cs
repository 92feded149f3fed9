// Scene objects as script code reaches them: found by name or path, switched on and off,
// label texts read and written. An object that is gone answers as "not there".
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

        public static SceneObject Find(string nameOrPath) { return Of(NativeFind(nameOrPath)); }

        public bool Exists { get { return NativeExists(id); } }
        public void SetActive(bool on) { NativeSetActive(id, on); }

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

        // A host on this object carrying a new behaviour of the script class (by full name).
        public bool AddGeneralComponent(string className) { return NativeAddGeneral(id, className); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeFind(string nameOrPath);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeExists(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSetActive(long id, bool on);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeGetLabel(long id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeSetLabel(long id, string text);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeAddLabel(long parent, string name, string text);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeAddGeneral(long id, string className);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeInstantiate(long id, long parent);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDestroy(long id, float delay);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDestroyImmediate(long id);
    }
}
