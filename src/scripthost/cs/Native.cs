// The native side of the bridge: calls into the client (internal calls) and the handle type
// that carries a client object through script code untouched.
using System;
using System.Runtime.CompilerServices;

namespace Corv
{
    public static class Native
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Log(int level, string text);
    }

    // A client object as script code holds it: compared, passed back, never looked into.
    public sealed class NativeObject
    {
        internal IntPtr ptr;
        public IntPtr Handle { get { return ptr; } }
        public override bool Equals(object o) { var n = o as NativeObject; return n != null && n.ptr == ptr; }
        public override int GetHashCode() { return ptr.GetHashCode(); }
    }
}

public static class Debug
{
    public static void Log(object message) { Corv.Native.Log(1, message == null ? "Null" : message.ToString()); }
    public static void LogWarning(object message) { Corv.Native.Log(2, message == null ? "Null" : message.ToString()); }
    public static void LogError(object message) { Corv.Native.Log(3, message == null ? "Null" : message.ToString()); }
}

// The log call of script code that names its kind by number: 3 a warning, 2 an error, any other
// a plain line.
public static class ScriptDebug
{
    public static void Log(string contents, int type)
    {
        if (type == 3) Corv.Native.Log(2, contents);
        else if (type == 2) Corv.Native.Log(3, contents);
        else Corv.Native.Log(1, contents);
    }
}
