// Resource ids of the editor dialog; module/hullwright.rc writes the same
// numbers.
#ifndef HULLWRIGHT_RESOURCE_H
#define HULLWRIGHT_RESOURCE_H

#define IDD_EDITOR 101
#define IDC_EDITOR_TEXT 1002
#define IDC_RELOAD 1003
#define IDC_REBUILD 1004
#define IDC_CLOSE 2  // the platform's cancel id

#endif
