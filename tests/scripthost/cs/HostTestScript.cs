using System;
using System.Runtime.CompilerServices;

namespace HostTest
{
    public class Base
    {
        public virtual int Twice(int x) { return 2 * x; }
    }

    public class Derived : Base
    {
        public int made = 5;
        public Derived() { made = 6; }
        public int Plus(int a, int b) { return a + b + made; }
    }

    public static class Calls
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NativeAdd(int a, int b);

        public static int Add(int a, int b) { return a + b; }
        public static string Greet(string name) { return "hi " + name; }
        public static void Throw(string message) { throw new InvalidOperationException(message); }
        public static int ViaNative() { return NativeAdd(40, 2); }
        public static object Make() { return new Derived(); }
        public static void Collect() { GC.Collect(); GC.WaitForPendingFinalizers(); GC.Collect(); }
        public static int Overloaded(int a) { return 1; }
        public static int Overloaded(int a, int b) { return 2; }
    }
}
