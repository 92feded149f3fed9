// The hot-fix manager as the script sees it: the version it reports and the client's doors.
using System;
using System.Runtime.CompilerServices;

namespace ILH
{
    public static class HFManager
    {
        // Set by the script's entry; the client reads it after the entry has run.
        public static string dllVer = "";

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ShowProcessText(string text);

        // A static method by type and method name: compiled class first, script class otherwise.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object InvokeStatic(string typeName, string funcName, object[] p);
    }
}
