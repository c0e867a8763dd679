// Windows: sends every call of a system function of the process to one of
// ours, by writing a jump over the first five bytes of its entry (the patch
// area every 32-bit system entry starts with). Nothing calls the original
// afterwards, so its overwritten bytes need not be kept.
#ifndef HW_PLATFORM_DIVERT_WIN_H
#define HW_PLATFORM_DIVERT_WIN_H

namespace hw {

// False when the entry's page could not be made writable.
bool divert_entry(void *entry, const void *target);

}  // namespace hw

#endif  // HW_PLATFORM_DIVERT_WIN_H
