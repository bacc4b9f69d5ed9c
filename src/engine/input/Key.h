#pragma once

#include <cstdint>

namespace engine::input {

// The keys that editing and navigation need (text itself arrives as text input).
enum class Key : uint8_t { Other, Backspace, Delete, Enter, Escape, Left, Right, Home, End, Back };

}  // namespace engine::input
