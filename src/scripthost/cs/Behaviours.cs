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
        public void CancelInvoke(uint id) { NativeCancel(nativeId, id, false); }
        public void CancelInvokeAll() { NativeCancel(nativeId, 0, true); }
        public override string ToString() { return GetType().FullName; }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeGameObject(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeActive(long beh);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeInvoke(long beh, Action action, float seconds, float repeat);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeAddTimerId(long beh, uint id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeCancel(long beh, uint id, bool all);
    }
}
