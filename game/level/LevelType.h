#pragma once
// The kinds of level, and how their names read in content and output.
#include <cstdint>
#include <optional>
#include <string_view>

enum class LevelType : int32_t { GemRush = 0, Obstacles = 1, Race = 2, Endless = 3 };

std::string_view LevelTypeName(LevelType type);
// The type of that name ("GemRush", ...), or none.
std::optional<LevelType> ParseLevelType(std::string_view name);
