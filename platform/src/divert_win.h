// Windows: sends every call of a system function of the process to one of
// ours, by writing a jump over the first five bytes of its entry (the patch
// area every 32-bit system entry starts with). Nothing calls the original
// afterwards, so its overwritten bytes need not be kept.
#ifndef HW_PLATFORM_DIVERT_WIN_H
#define HW_PLATFORM_DIVERT_WIN_H

namespace hw {

// Diverts export `name` of system library `dll` to `target`; says so on
// stderr and returns false when that cannot be done.
bool divert_export(const char *dll, const char *name, const void *target);

}  // namespace hw

#endif  // HW_PLATFORM_DIVERT_WIN_H
