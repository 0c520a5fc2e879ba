#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver holds some memory in globals for good. Were it unloaded with the window, the leak check would take
// that memory for lost.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
