// A flow graph (state machine or behaviour tree) with the game's tasks; nested graph files
// are looked up beside the shipped graphs.
#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/flow/FlowGraphLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  engine::flow::FlowGraphLoader loader(fuzz::GameTasks());
  try {
    loader.LoadText(fuzz::Text(data, size), "fuzz.json", fuzz::ContentDir() / "flow");
  } catch (const engine::flow::FlowGraphError&) {
  }
  return 0;
}
