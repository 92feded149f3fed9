// The event table of a world object's action state, as the compiled states keep it: script code
// asks whether a name has listeners and triggers a name with one event record. The object and
// the state are looked up on every call: once gone, ContainsEvent answers false and
// TriggerEvent does nothing.
using System;
using System.Runtime.CompilerServices;

namespace Tavik.Util
{
    // The record a state's listeners take.
    public sealed class EventInnerDataStruct
    {
        public string statename = "";
        public string selfcause = "";
        public string reason = "";
    }

    public sealed class EventController
    {
        readonly long owner;
        readonly string state;
        EventController(long owner, string state) { this.owner = owner; this.state = state; }

        // The named state's table of the world object on go; null when the object is no world
        // object or its graph has no such state.
        public static EventController OfState(Corv.SceneObject go, string stateName)
        {
            long o = NativeOwnerOf(Corv.SceneObject.IdOf(go));
            if (o == 0 || stateName == null || !NativeHasState(o, stateName)) return null;
            return new EventController(o, stateName);
        }
        // The table of the state the object is in now (that state, even after it moves on).
        public static EventController OfCurrentState(Corv.SceneObject go)
        {
            long o = NativeOwnerOf(Corv.SceneObject.IdOf(go));
            if (o == 0) return null;
            string s = NativeCurrentState(o);
            return string.IsNullOrEmpty(s) ? null : new EventController(o, s);
        }

        public string StateName { get { return state; } }
        public bool ContainsEvent(string eventType) { return NativeContains(owner, state, eventType ?? ""); }
        public void TriggerEvent(string eventType, EventInnerDataStruct arg)
        {
            if (arg == null) throw new ArgumentNullException("arg");
            NativeTrigger(owner, state, eventType ?? "", arg.statename ?? "", arg.selfcause ?? "", arg.reason ?? "");
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeOwnerOf(long go);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeHasState(long owner, string state);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string NativeCurrentState(long owner);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeContains(long owner, string state, string eventType);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeTrigger(long owner, string state, string eventType,
                                                                                     string statename, string selfcause, string reason);
    }
}
