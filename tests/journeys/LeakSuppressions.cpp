/// What LeakSanitizer is to overlook in a process that has opened a window, besides tests/leaks.supp.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return
        // Qt's accessibility bridge, where there is no session bus.
        "leak:libdbus-1\n"
        // Mesa's driver, which has been unloaded by the time of the check.
        "leak:<unknown module>\n"
        // The contexts' share group, left to be deleted by Qt Quick's render thread after that has ended.
        "leak:QOpenGLContextPrivate::adopt\n";
}
