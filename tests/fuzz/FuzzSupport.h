#pragma once
// What the fuzz targets share: the input as text, a scratch folder of the process for
// loaders that read files, the shipped content, and the game's kinds and tasks.
//
// Each target defines LLVMFuzzerTestOneInput. A loader may refuse its input only the way
// it refuses bad content (ContentError, FlowGraphError, ItemDataError, or a logged line);
// any other exception, a crash, a hang or runaway memory is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class AssetRegistry;
namespace flow {
class TaskRegistry;
}
}  // namespace engine

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The shipped content folder.
std::filesystem::path ContentDir();
// A fresh empty folder for this process, made on first use and emptied by Clear().
const std::filesystem::path& Scratch();
void ClearScratch();
// Writes `text` to `Scratch() / relative` (folders made).
void WriteScratch(const std::filesystem::path& relative, std::string_view text);

// The game's asset kinds and flow tasks.
void RegisterGameKinds(engine::AssetRegistry& registry);
engine::flow::TaskRegistry& GameTasks();
// Logging off: a target logs its refusals, and the log would drown the fuzzer's own lines.
void Quiet();

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
