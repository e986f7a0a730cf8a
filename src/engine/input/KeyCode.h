#pragma once

#include "engine/core/EnumInfo.h"

namespace Engine {

/// The keys that the game and its text fields tell apart. Letters arrive as typed text.
enum class KeyCode {
    None,
    Escape,  ///< Also a phone's back key.
    Home,
    End,
    Return,
    Tab,
    Space,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

REFLECT_ENUM(KeyCode, None, Escape, Home, End, Return, Tab, Space, Backspace, Delete, LeftArrow, RightArrow, UpArrow,
             DownArrow)

}  // namespace Engine
