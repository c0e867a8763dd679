// Cases for GetPrivateProfileStringA, as data, so that the same rows run
// against our implementation and against the real call on Windows builds.
// Each row: the file's text (null: no file), the call's section, key, default
// and buffer size, the text expected in the buffer and the count returned.
// The rule a row shows is named as in platform/src/profile.cpp.
//
// Wine's GetPrivateProfileStringA answers these differently from ours; they
// are left out of the table on purpose:
//  - a quoted value that fits only without its closing quote, k="abc" into
//    4 bytes: Wine gives "ab" (2), ours "abc" (3); Wine drops a character
//    that fits, which we do not copy;
//  - a section asked for by the empty name, [] in the file: Wine finds
//    nothing, ours finds it; the module never asks for an empty name;
//  - a key list cut to a buffer of 3: Wine ends it after one NUL, ours with
//    the two NULs of the documented form (see ProfileLists).
#ifndef HW_TESTS_PROFILE_CASES_H
#define HW_TESTS_PROFILE_CASES_H

struct ProfileCase {
    const char *rule;
    const char *file;
    const char *section;
    const char *key;
    const char *fallback;
    unsigned size;
    const char *expected;
    unsigned count;
};

static const ProfileCase kProfileCases[] = {
    {"R1 missing file gives the default", nullptr, "A", "k", "dflt", 64, "dflt", 4},
    {"R2 header name up to the last ]", "[a]b]\nk=1\n", "a]b", "k", "", 64, "1", 1},
    {"R2 blanks inside brackets trimmed", "[  Sec  ]\nk=1\n", "Sec", "k", "", 64, "1", 1},
    {"R2 blanks before [", "   [S]\nk=2\n", "S", "k", "", 64, "2", 1},
    {"R2 text after ] ignored", "[S] tail\nk=3\n", "S", "k", "", 64, "3", 1},
    {"R3 section case", "[PayLoad_0]\nk=v\n", "PAYLOAD_0", "k", "", 64, "v", 1},
    {"R2 [ without ] is a key line", "[S]\n[x=1\n", "S", "[x", "d", 64, "1", 1},
    {"R2 [ without ] is no header", "[S\nk=1\n[S]\nk=2\n", "S", "k", "d", 64, "2", 1},
    {"R3 key case", "[S]\nMeshName=box\n", "S", "MESHNAME", "", 64, "box", 3},
    {"R3 section asked for is trimmed", "[S]\nk=1\n", " S ", "k", "d", 64, "1", 1},
    {"R3 key asked for is trimmed", "[S]\nk=1\n", "S", "\tk ", "d", 64, "1", 1},
    {"R4 blanks around key and value", "[S]\n  k  =   a b  \n", "S", "k", "", 64, "a b", 3},
    {"R4 tab and CR trimmed", "[S]\r\n\tk\t=\tv\t\r\n", "S", "k", "", 64, "v", 1},
    {"R4 CR alone ends a line", "[S]\rk=1\r", "S", "k", "d", 64, "1", 1},
    {"R4 cut at the first =", "[S]\nk = a=b\n", "S", "k", "", 64, "a=b", 3},
    {"R5 line without = gives the default", "[S]\nk\n", "S", "k", "d", 64, "d", 1},
    {"R6 comment line", "[S]\n;k=1\nk=2\n", "S", "k", "", 64, "2", 1},
    {"R6 indented comment line", "[S]\n  ; k=1\n", "S", "k", "d", 64, "d", 1},
    {"R6 inline ; stays", "[S]\nk=a ; b\n", "S", "k", "", 64, "a ; b", 5},
    {"R7 double quotes removed", "[S]\nk=\"a b\"\n", "S", "k", "", 64, "a b", 3},
    {"R7 single quotes removed", "[S]\nk='x'\n", "S", "k", "", 64, "x", 1},
    {"R7 only one pair removed", "[S]\nk=\"\"x\"\"\n", "S", "k", "", 64, "\"x\"", 3},
    {"R7 mixed quotes stay", "[S]\nk=\"x'\n", "S", "k", "", 64, "\"x'", 3},
    {"R7 a lone quote stays", "[S]\nk=\"\n", "S", "k", "", 64, "\"", 1},
    {"R7 quote only at the start stays", "[S]\nk=\"ab\n", "S", "k", "", 64, "\"ab", 3},
    {"R8 first section of a name", "[S]\nk=1\n[T]\nk=9\n[s]\nk=2\nj=3\n", "S", "j", "d", 64, "d",
     1},
    {"R8 first key wins", "[S]\nk=1\nK=2\n", "S", "k", "", 64, "1", 1},
    {"R8 keys before any header", "k=1\n[S]\n", "S", "k", "d", 64, "d", 1},
    {"R8 missing section", "[S]\nk=1\n", "T", "k", "d", 64, "d", 1},
    {"R8 missing key", "[S]\nk=1\n", "S", "x", "d", 64, "d", 1},
    {"R9 empty value is not the default", "[S]\nk=\n", "S", "k", "d", 64, "", 0},
    {"R10 trailing blanks of the default", nullptr, "S", "k", " a  ", 64, " a", 2},
    {"R10 quotes of the default removed", nullptr, "S", "k", "\"a\" ", 64, "a", 1},
    {"R10 quotes after a blank stay", nullptr, "S", "k", " 'a'", 64, " 'a'", 4},
    {"R10 null default", "[S]\n", "S", "k", nullptr, 64, "", 0},
    {"R11 value cut to the buffer", "[S]\nk=abcdef\n", "S", "k", "", 4, "abc", 3},
    {"R11 default cut to the buffer", nullptr, "S", "k", "abcdef", 3, "ab", 2},
    {"R11 exact fit", "[S]\nk=abc\n", "S", "k", "", 4, "abc", 3},
    {"R11 buffer of one", "[S]\nk=abc\n", "S", "k", "", 1, "", 0},
    {"R13 byte order mark skipped", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "d", 64, "1", 1},
    {"last line without newline", "[S]\nk=end", "S", "k", "", 64, "end", 3},
};

#endif  // HW_TESTS_PROFILE_CASES_H
