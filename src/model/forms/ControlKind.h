#pragma once

#include <QtGlobal>

enum class ControlKind : quint16 {
    None = 0,
    Text,
    Edit,
    List,
    Combo,
    Group,
    Picture,
    Button,
    Drawing,
    EnumBitmap,
    Dial
};

// The bits of a control's option word, whose meaning depends on the kind.

namespace TextOption {
enum : quint16 { Clip = 1, Transparent = 2, Wrap = 4, AlignRight = 8, Centered = 16 };
}

namespace EditOption {
enum : quint16 { Number = 1, AlignRight = 2, ReadOnly = 4, ScrollBar = 8, Multiline = 16 };
}

/// Lists and combos. A combo with neither drop-down bit always shows its list.
namespace ListOption {
enum : quint16 { Sort = 1, WholeLines = 2, DropDown = 4, DropDownList = 8, Hidden = 16 };
}

namespace GroupOption {
enum : quint16 { AlignRight = 1 };
}

/// Pictures and enumerated bitmaps.
namespace BitmapOption {
enum : quint16 { Stretch = 1, Clip = 2, Transparent = 4, ValueAsLabel = 8 };
}

namespace ButtonOption {
enum : quint16 { Multiline = 1, SnmpGet = 4, SnmpSet = 8, PreviousScreen = 16, GoToScreen = 32 };
}

namespace DrawingOption {
enum : quint16 { TransparentFill = 1 };
}

namespace DialOption {
enum : quint16 { Graph = 1 };
}
