// A crew add-on of version 1.50 for the update notice: it answers the
// interface with an empty crew that takes nobody.
#include "orbiter_api.h"
#include "ummu/ummu_api.h"

namespace {

struct Nobody {
} nobody;

ummu_crew *Open(OBJHANDLE) {
    return reinterpret_cast<ummu_crew *>(&nobody);
}
void Close(ummu_crew *) {}
void DefineAirlock(ummu_crew *, int, const float *) {}
void SetSeatLimit(ummu_crew *, int) {}
void SetEvaPose(ummu_crew *, const VECTOR3 *, const VECTOR3 *) {}
int Count(const ummu_crew *) {
    return 0;
}
int Member(const ummu_crew *, int, ummu_member *) {
    return 0;
}
int Board(ummu_crew *, const ummu_member *) {
    return 0;
}
void Clear(ummu_crew *) {}
int Eject(ummu_crew *, const char *) {
    return 0;
}
int ProcessReturning(ummu_crew *) {
    return 0;
}

const ummu_functions kOld = {150,   Open,   Close, DefineAirlock, SetSeatLimit, SetEvaPose,
                             Count, Member, Board, Clear,         Eject,        ProcessReturning};

}  // namespace

DLLCLBK const ummu_functions *ummu_interface(int) {
    return &kOld;
}
