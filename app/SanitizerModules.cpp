// Under the leak checker no module is ever unloaded. The GL driver keeps allocations to the
// end and is unloaded when its context goes: a leak inside a module that is gone cannot be
// named, so it could neither be told from ours nor suppressed by the driver's name. Kept
// loaded, the driver's own leaks are named and suppressed (tests/sanitizer/lsan.supp)
// while the check stays on for the game's code. Only in the sanitizer build.
#ifdef SKATELINE_SANITIZE
extern "C" int dlclose(void*) { return 0; }
#endif
