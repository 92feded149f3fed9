// Value types shared with the client: the same fields in the same order as the client's own.
using System;

namespace Corv
{
    public struct Vector2
    {
        public float x, y;
        public Vector2(float x, float y) { this.x = x; this.y = y; }
        public override string ToString() { return "(" + x + ", " + y + ")"; }
    }

    public struct Vector3
    {
        public float x, y, z;
        public Vector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
        public override string ToString() { return "(" + x + ", " + y + ", " + z + ")"; }
    }

    public struct Quaternion
    {
        public float x, y, z, w;
        public Quaternion(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }
        public static Quaternion identity { get { return new Quaternion(0, 0, 0, 1); } }
    }
}

namespace Corv
{
    // Yielded by a script routine: resume once this much game time has passed.
    public sealed class WaitForSeconds
    {
        public readonly float seconds;
        public WaitForSeconds(float seconds) { this.seconds = seconds; }
    }
}

namespace Corv
{
    // The handle of a routine started on a behaviour's host, for stopping it.
    public sealed class Coroutine
    {
        internal readonly long handle;
        internal Coroutine(long handle) { this.handle = handle; }
    }
}
