#if __has_feature(address_sanitizer)
// The GL driver is unloaded with the window, and what its globals held would then count as leaked.
extern "C" int dlclose(void*) {
  return 0;
}
#endif
