// The walking crew member: a vessel of class "UMmuCrew" whose module is the
// add-on itself. It carries its member's record, keeps it through scenario
// files ("MEMBER" line, the crew-line form) and walks a step per key press
// (Numpad 8 ahead, Numpad 2 back, Numpad 4 left, Numpad 6 right, 1 m each).
#ifndef UMMU_WALKER_H
#define UMMU_WALKER_H

#include <vector>

#include "orbiter_api.h"
#include "ummu/ummu_api.h"

// Final: ovcExit deletes a walker as itself.
class Walker final : public VESSEL3 {
  public:
    Walker(OBJHANDLE handle, int fmodel);
    ~Walker();

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override;

    void SetMember(const ummu_member &m);

    ummu_member member;
    // The vessel the member just left: it may take the member back only after
    // the member stepped out of its airlock once (a pose inside the box must
    // not swallow the member again at the next frame).
    OBJHANDLE leaving = nullptr;
    // Taken on board; the vessel goes at the end of the frame.
    bool boarded = false;
};

// The walkers that exist now, in creation order.
const std::vector<Walker *> &Walkers();
Walker *WalkerOf(OBJHANDLE handle);

#endif
