// The virtual cockpit positions of the definition: camera, neighbours, the
// head-up display and the multifunction displays of each position.
#include "hullwright.h"
#include "vector.h"

bool Hullwright::clbkLoadVC(int id) {
    const kxhdll_general &g = data.general;
    if (g.vc_defined != 0 && id >= 0 && id < g.vc_count) {
        const kxhdll_vcinfo &vc = data.arrays.vc[id];
        SetCameraDefaultDirection(V(vc.cam_dir));
        SetCameraOffset(V(vc.cam_offset));
        SetCameraShiftRange(V(vc.shift_fwd), V(vc.shift_left), V(vc.shift_right));
        oapiVCSetNeighbours(vc.neighbour_left, vc.neighbour_right, vc.neighbour_top,
                            vc.neighbour_bottom);
        VCHUDSPEC hud;
        hud.nmesh = static_cast<DWORD>(vc.hud_mesh);
        hud.ngroup = static_cast<DWORD>(vc.hud_group);
        hud.hudcnt = V(vc.hud_center);
        hud.size = vc.hud_size;
        oapiVCRegisterHUD(&hud);
        for (int m = 0; m < vc.mfd_count; ++m) {
            VCMFDSPEC mfd;
            mfd.nmesh = static_cast<DWORD>(vc.mfds[m].mesh);
            mfd.ngroup = static_cast<DWORD>(vc.mfds[m].group);
            oapiVCRegisterMFD(vc.mfds[m].mfd_id, &mfd);
        }
    }
    // A cockpit exists exactly when the definition committed one, whatever
    // position the host asked for.
    return g.vc_defined == 1;
}
