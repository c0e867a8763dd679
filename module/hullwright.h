// The vessel class of the module: one object per vessel of a class whose
// module is hullwright. It is built from its text definition in
// clbkSetClassCaps and keeps, per kind of definition record, a table of the
// host objects made from the records (entry i belongs to record i).
#ifndef HULLWRIGHT_HULLWRIGHT_H
#define HULLWRIGHT_HULLWRIGHT_H

#include <stdint.h>

#include <string>

#include "handle_table.h"
#include "kx_var.h"
#include "orbiter_api.h"
#include "vh3data.h"

// One animation sequence of the vessel: a copy of its definition record whose
// group lists and components are the vessel's own copies (new[] blocks, freed
// in the teardown), holding the host animation id, the transforms (owned,
// kept in transform_ptr as MGROUP_TRANSFORM pointers), the component handles,
// the run state and the position. The table is never moved while the vessel
// exists: the host keeps the address of `position` for a drag element.
typedef kxhdll_animinfo AnimEntry;

// Frees an entry's own group lists, components and transforms
// (animation_assembly.cpp, where they are made).
void FreeAnimEntry(AnimEntry &entry);

// Final: ovcExit deletes a Hullwright as itself (VESSEL, as in the simulator,
// has no virtual destructor).
class Hullwright final : public VESSEL3 {
  public:
    Hullwright(OBJHANDLE handle, int fmodel, make_vessel_fn readerEntry);
    ~Hullwright();

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;
    void clbkPreStep(double simt, double simdt, double mjd) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeDirectKey(char *kstate) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override;
    bool clbkLoadVC(int id) override;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) override;

    // Deletes every host object built from the definition and frees the
    // tables (the editor's Reload and the destructor).
    void ReleaseDefinitionObjects();
    // Marks every table empty.
    void ClearHandleTables();
    // The editor's Reload: the host's airfoils, control surfaces and drag
    // elements go first (a drag element points into animTable), then every
    // other definition object; nothing assembles the vessel again.
    void Reload();
    // The editor's Rebuild: Reload, the docks too (Reload leaves them), then
    // the assembly of clbkSetClassCaps again from the definition file as it
    // is now. When the file cannot be read any more, the vessel is assembled
    // from the reader's start values and the host log says why; the process
    // goes on.
    void Rebuild();

    // Assembly, in the order clbkSetClassCaps runs it (assembly.cpp).
    void LocateDefinition(std::string &path);
    void BuildAttachments();
    void ResetModes();
    void SetupGrapplePoint();
    void ApplyGeneralProperties();
    void BuildPropellant();
    void BuildThrusters();
    void BuildExhausts();
    void BuildMeshes();
    void BuildAnimations();  // animation_assembly.cpp
    void AddComponentsByHierarchy(int total);
    void BuildBeacons();
    void BuildDocks();
    void BuildAerodynamics();

    // The sequence engine (sequences.cpp): advances every moving sequence by
    // dt seconds; switches the touchdown points when the gear sequence rests
    // at an end.
    void StepSequences(double dt);
    void ApplyGearTouchdown(int index);
    // One "SEQ n" scenario line (scenario_state.cpp).
    void ReadSequenceLine(const char *line);

    // The robotic arm's grapple point and debug line (arm.cpp), grappling or
    // releasing at an attachment point and the attachment debug line
    // (attachments.cpp).
    void UpdateArm();
    void GrappleOrRelease(int index);
    void ShowAttachmentLine();

    VH3Data data;
    char configDir[1024];
    HandleTable<PROPELLANT_HANDLE> propellantHandles;
    HandleTable<THRUSTER_HANDLE> thrusterHandles;
    HandleTable<THGROUP_HANDLE> groupHandles;
    HandleTable<uint32_t> exhaustIds;
    HandleTable<MESHHANDLE> meshTemplates;
    HandleTable<uint32_t> meshIndexes;
    HandleTable<AnimEntry> animTable;
    int32_t armMode = 0;
    int32_t armSelected = 0;
    int32_t armLineClear = 0;
    VECTOR3 grapplePoints[3];
    HandleTable<ATTACHMENTHANDLE> attachmentHandles;
    int32_t attachMode = 0;
    int32_t attachSelected = 0;
    int32_t attachLineClear = 0;
    // Component id that carries the grapple point, -1 none.
    int32_t grappleComponent = -1;

  private:
    make_vessel_fn reader;
    // The definition file found when the vessel was created, and whether a
    // Rebuild is running (a vanished file then does not end the process).
    std::string definitionPath;
    bool rebuilding = false;
};

// Marks an exhaust entry whose record made no flame.
constexpr uint32_t kNoExhaust = 0xFFFFFFFFu;

#endif
