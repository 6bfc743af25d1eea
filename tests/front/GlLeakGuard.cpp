// The GL driver keeps allocations for the life of the process, in modules it loads
// itself, which the leak checker cannot tell from ours. This binary only draws, so
// it runs with address checks but without the leak check; the other binaries keep it.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {
struct DisableLeakCheck {
  DisableLeakCheck() { __lsan_disable(); }
} disableLeakCheck;
}  // namespace
#endif
