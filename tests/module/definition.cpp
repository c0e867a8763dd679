#include "definition.h"

#include <string.h>

#include "test_root.h"

Definition::Definition() {
    memset(&general, 0, sizeof general);
    strcpy(general.title, "The vessel");
    strcpy(general.name, "vessel");
    general.size = 1.0;
    general.empty_mass = 1000.0;
    general.pmi = {1, 1, 1};
    general.gear_anim = -1;
    general.friction_lng = 0.07;
    general.friction_lat = 0.3;
    general.cw_z_pos = general.cw_z_neg = 0.09;
    general.cw_x = 2.0;
    general.cw_y = 1.4;
    general.pitch_moment_scale = 1e-5;
    general.bank_moment_scale = 2e-5;
    general.transponder = 1;
    general.nav_radios = 4;
    general.anim_hierarchy = 1;
    memset(general.albedo, 255, sizeof general.albedo);
    general.max_wheelbrake_force = 200000.0;
    general.vis_limit = 0.00075;
    general.spot_limit = 0.0015;
    const kxhdll_tdinfo start = {{0, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    td = {start, start};
    crew = {kxhdll_crewinfo{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, 0}};
}

void Definition::Install() {
    kxhdll_data data;
    Records(general, data);
    FakeReader::Set(&general, &data);
}

void Definition::Records(kxhdll_general &out, kxhdll_data &data) {
    animInfo.clear();
    for (Sequence &q : sequences) {
        q.listPointers.clear();
        for (std::vector<int32_t> &l : q.lists)
            q.listPointers.push_back(reinterpret_cast<kxhdll_grouplist *>(l.data()));
        q.info.group_list_count = int32_t(q.lists.size());
        q.info.comp_count = int32_t(q.comps.size());
        q.info.group_lists = q.listPointers.empty() ? nullptr : q.listPointers.data();
        q.info.comps = q.comps.empty() ? nullptr : q.comps.data();
        animInfo.push_back(q.info);
    }
    general.prop_count = int32_t(prop.size());
    general.th_count = int32_t(th.size());
    general.thgroup_count = 0;
    for (const kxhdll_thinfo &t : th)
        for (int g : t.groups)
            if (g != KX_NO_GROUP && g + 1 > general.thgroup_count) general.thgroup_count = g + 1;
    general.exh_count = int32_t(exh.size());
    general.msh_count = int32_t(msh.size());
    general.anim_count = int32_t(animInfo.size());
    general.vc_count = int32_t(vc.size());
    general.td_count = int32_t(td.size());
    general.beac_count = 0;
    general.dock_count = int32_t(dock.size());
    general.crew_count = int32_t(crew.size());
    general.air_count = int32_t(air.size());
    general.attach_count = int32_t(attach.size());
    general.arm_count = int32_t(arm.size());
    for (size_t i = 0; i < vc.size(); ++i) {
        vc[i].mfd_count = int32_t(mfds[i].size());
        vc[i].mfds = mfds[i].empty() ? nullptr : mfds[i].data();
    }
    memset(&data, 0, sizeof data);
    data.prop = prop.data();
    data.th = th.data();
    data.exh = exh.data();
    data.msh = msh.data();
    data.vc = vc.data();
    data.td = td.data();
    data.dock = dock.data();
    data.crew = crew.data();
    data.air = air.data();
    data.attach = attach.data();
    data.arm = arm.data();
    data.anim = animInfo.data();
    out = general;
}

int Definition::AddSequence(int key, int repeat, int pause, double speed, double init_pos) {
    Sequence q;
    memset(&q.info, 0, sizeof q.info);
    q.info.key = key;
    q.info.repeat = repeat;
    q.info.pause = pause;
    q.info.speed = speed;
    q.info.position = q.info.init_pos = init_pos;
    q.info.state = -2;
    sequences.push_back(q);
    return int(sequences.size()) - 1;
}

void Definition::AddComponent(int seq, int id, int type, int parent,
                              std::initializer_list<int> groups, kx_vector ref, kx_vector transform,
                              float angle, double from, double to) {
    Sequence &q = sequences[size_t(seq)];
    std::vector<int32_t> list{int32_t(groups.size())};
    list.insert(list.end(), groups.begin(), groups.end());
    q.lists.push_back(list);
    kxhdll_animcomp c;
    memset(&c, 0, sizeof c);
    c.id = id;
    c.type = type;
    c.group_list = int32_t(q.lists.size()) - 1;
    c.parent = parent;
    c.ref = ref;
    c.transform = transform;
    c.angle = angle;
    c.range_from = from;
    c.range_to = to;
    q.comps.push_back(c);
}

void Definition::AddThruster(kx_vector pos, kx_vector dir, int prop_index,
                             std::initializer_list<int> groups, double max_thrust, double isp) {
    kxhdll_thinfo t;
    memset(&t, 0, sizeof t);
    t.pos = pos;
    t.dir = dir;
    t.max_thrust = max_thrust;
    t.isp = isp;
    t.p_ref = 101400.0;
    t.prop_index = prop_index;
    for (int &g : t.groups) g = KX_NO_GROUP;
    int slot = 0;
    for (int g : groups) t.groups[slot++] = g;
    th.push_back(t);
}

void Definition::AddExhaust(int th_index, int form, double length, double width, kx_vector off,
                            kx_vector dir) {
    kxhdll_exhinfo e;
    memset(&e, 0, sizeof e);
    e.th_index = th_index;
    e.form = form;
    e.length = length;
    e.width = width;
    e.off = off;
    e.dir = dir;
    exh.push_back(e);
}

void Definition::AddMesh(const char *name, int visibility, int no_load, kx_vector offset) {
    kxhdll_mshinfo m;
    memset(&m, 0, sizeof m);
    strncpy(m.meshname, name, sizeof m.meshname - 1);
    m.visibility = visibility;
    m.no_load = no_load;
    m.offset = offset;
    msh.push_back(m);
}

void Definition::AddSurface(int kind, int anim, int subtype, double factor, double area,
                            double aspect, kx_vector attack) {
    kxhdll_airinfo a;
    memset(&a, 0, sizeof a);
    a.kind = kind;
    a.anim = anim;
    a.subtype = subtype;
    a.factor = factor;
    a.area = area;
    a.aspect = aspect;
    a.attack = attack;
    air.push_back(a);
}

void Definition::AddAttachment(int toparent, const char *id, kx_vector pos, kx_vector dir,
                               kx_vector rot, int loose) {
    kxhdll_attachinfo a;
    memset(&a, 0, sizeof a);
    a.toparent = toparent;
    a.loose = loose;
    a.range = 1.0;
    a.pos = pos;
    a.dir = dir;
    a.rot = rot;
    strncpy(a.id, id, sizeof a.id - 1);
    strncpy(a.name, id, sizeof a.name - 1);
    attach.push_back(a);
}

void Definition::AddJoint(int grap_seq, int grap_attach, kx_vector tip1, kx_vector tip2,
                          kx_vector tip3) {
    kxhdll_arminfo j;
    memset(&j, 0, sizeof j);
    j.range_max = 1.0;
    j.grap_seq = grap_seq;
    j.grap_attach = grap_attach;
    j.tip1 = tip1;
    j.tip2 = tip2;
    j.tip3 = tip3;
    arm.push_back(j);
}

void Definition::AddCockpit(kx_vector cam_offset, kx_vector cam_dir, int hud_mesh, int hud_group,
                            std::initializer_list<kxhdll_vcmfd> displays) {
    kxhdll_vcinfo c;
    memset(&c, 0, sizeof c);
    c.cam_offset = cam_offset;
    c.cam_dir = cam_dir;
    c.shift_fwd = {0, 0, 0.1};
    c.shift_left = {-0.2, 0, 0};
    c.shift_right = {0.2, 0, 0};
    c.neighbour_left = c.neighbour_right = c.neighbour_top = c.neighbour_bottom = -1;
    c.hud_mesh = hud_mesh;
    c.hud_group = hud_group;
    c.hud_center = {0, 1, 2};
    c.hud_size = 0.15;
    vc.push_back(c);
    mfds.emplace_back(displays);
    general.vc_defined = 1;
}
