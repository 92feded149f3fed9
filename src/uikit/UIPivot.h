#pragma once
// Where a widget's origin lies on its rectangle.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
