#pragma once
// Value encodings shared by the save files of the data folder.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class SaveFormat {
 public:
  // JSON text must be UTF-8; anything else cannot be saved and is refused on write.
  static bool IsValidUtf8(std::string_view text);
  // Finite floats as the shortest decimal that reads back to the same double (exact for
  // every float); non-finite ones, which JSON cannot hold, as their bits: "0x7f800000".
  static nlohmann::json FloatToJson(float value);
  // False when `json` is neither a number within the float range nor such a bit pattern.
  static bool FloatFromJson(const nlohmann::json& json, float& out);
  // The same encodings written straight into JSON text, for files saved often.
  static void AppendString(std::string& out, std::string_view text);
  static void AppendFloat(std::string& out, float value);
};

}  // namespace engine
