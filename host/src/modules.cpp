// Vessel classes and their modules: the class configuration file names the
// module; the host loads it once (InitLib, InitModule), asks it for each
// vessel (ovcInit, then clbkSetClassCaps) and gives the vessels back at the
// end (ovcExit), then ExitModule and FreeLibrary.
#include <algorithm>

#include "handles.h"
#include "hwhost/exports.h"
#include "platform/paths.h"
#include "trim_case.h"

namespace hwhost {

namespace {

// The vessel object of a class without a module: the host's default callbacks.
class ModulelessVessel final : public VESSEL3 {
  public:
    using VESSEL3::VESSEL3;
};

// The "Module = NAME" line of a class configuration. Only the lines before the
// first section count: the same file may also be a vessel definition whose
// sections follow.
std::string module_of(const std::vector<std::string> &lines) {
    for (const std::string &raw : lines) {
        std::string line = trim(raw);
        if (!line.empty() && line[0] == '[') break;
        if (line.empty() || line[0] == ';') continue;
        size_t eq = line.find('=');
        if (eq != std::string::npos && same_text(trim(line.substr(0, eq)), "Module"))
            return trim(line.substr(eq + 1));
    }
    return "";
}

std::string module_outside_message(const std::string &name) {
    return "module \"" + name + "\" names a file outside the modules folder: not loaded";
}

template <class F>
F symbol(HMODULE h, const char *name) {
    return reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(h, name)));
}

ModuleLib *find_or_load(const std::string &name) {
    World &w = world();
    for (auto &m : w.modules)
        if (same_text(m->name, name)) return m.get();
    std::string file = "modules\\" + name + ".dll";
    if (!hw::stays_inside(name)) {
        write_log(module_outside_message(name));
        return nullptr;
    }
    HMODULE h = LoadLibraryA(file.c_str());
    if (!h) {
        write_log("module \"" + file + "\" could not be loaded");
        return nullptr;
    }
    auto m = std::make_unique<ModuleLib>();
    m->name = name;
    m->handle = h;
    m->ovcInit = symbol<VESSEL *(*)(OBJHANDLE, int)>(h, "ovcInit");
    m->ovcExit = symbol<void (*)(VESSEL *)>(h, "ovcExit");
    m->ExitModule = symbol<void (*)(HINSTANCE)>(h, "ExitModule");
    w.modules.push_back(std::move(m));
    ModuleLib *lib = w.modules.back().get();
    InitLib(h);  // the library's attach step
    if (auto init = symbol<void (*)(HINSTANCE)>(h, "InitModule")) {
        During d("InitModule");
        w.initialising = lib;
        init(h);
        w.initialising = nullptr;
    }
    return lib;
}

// A new vessel record in the world, last in the list.
Vessel *new_record(const std::string &name, const std::string &cls) {
    Vessel *v = new_vessel_record();
    v->name = name;
    v->class_name = cls;
    add_vessel(v);
    return v;
}

void remove_record(Vessel *v) {
    World &w = world();
    remove_vessel(v);
    if (v->animation_set) w.animated.erase(std::find(w.animated.begin(), w.animated.end(), v));
    if (v->deleting) --w.deletions;
    if (w.focus == v) w.focus = w.vessels.empty() ? nullptr : w.vessels.front();
}

void give_default_iface(Vessel *v) {
    v->iface = new ModulelessVessel(handle_of(v), v->flightmodel);
    v->own_iface = true;
}

}  // namespace

std::string class_config_path(const std::string &cls) {
    if (!hw::stays_inside(cls)) return "";  // only the Config folder holds classes
    const char *forms[] = {".\\Config\\%s.cfg", ".\\Config\\Vessels\\%s.cfg"};
    for (const char *form : forms) {
        std::string text = form;
        text.replace(text.find("%s"), 2, cls);
        std::string path = hw::resolve_path(text.c_str());
        if (hw::is_file(path.c_str())) return path;
    }
    return "";
}

std::string class_module_problem(const std::string &cls) {
    std::vector<std::string> lines;
    read_lines(class_config_path(cls), lines);
    std::string module_name = module_of(lines);
    if (module_name.empty() || find_or_load(module_name)) return "";
    if (!hw::stays_inside(module_name))
        return "the module \"" + module_name + "\" of vessel class \"" + cls +
               "\" names a file outside the modules folder: not loaded";
    return "the module \"" + module_name + "\" of vessel class \"" + cls +
           "\" could not be loaded (modules\\" + module_name + ".dll)";
}

std::string missing_class_message(const std::string &name, const std::string &cls) {
    return "vessel class \"" + cls + "\" of vessel \"" + name +
           "\" has no class configuration file (Config\\" + cls + ".cfg or Config\\Vessels\\" +
           cls + ".cfg)";
}

std::string class_outside_message(const std::string &name, const std::string &cls) {
    return "vessel class \"" + cls + "\" of vessel \"" + name +
           "\" names a file outside the Config folder: refused";
}

std::string class_config_problem(const std::string &name, const std::string &cls,
                                 std::vector<std::string> *lines) {
    if (!cls.empty() && !hw::stays_inside(cls)) return class_outside_message(name, cls);
    std::string cfg = cls.empty() ? "" : class_config_path(cls);
    if (cfg.empty()) return missing_class_message(name, cls);
    std::vector<std::string> read;
    hw::ReadResult why = hw::ReadResult::ok;
    if (read_lines(cfg, lines ? *lines : read, &why)) return "";
    // A configuration that exists but cannot be read is as fatal as a missing
    // one: the vessel would otherwise come up silently without its module.
    return "the class configuration file \"" + cfg + "\" of vessel \"" + name + "\" " +
           hw::read_problem_text(why);
}

Vessel *make_passive_vessel(const std::string &name, const std::string &cls) {
    if (find_vessel(name)) return nullptr;
    Vessel *v = new_record(name, cls);
    give_default_iface(v);
    v->scenario.passive = true;
    if (!world().focus) world().focus = v;
    return v;
}

Vessel *make_vessel(const std::string &name, const std::string &cls, const VESSELSTATUS2 *vs,
                    std::string *report) {
    World &w = world();
    std::vector<std::string> lines;
    std::string msg = class_config_problem(name, cls, &lines);
    if (!msg.empty()) {
        if (report) {
            write_log("critical error: " + msg);
            *report = msg;
        } else {
            fatal(msg);
        }
        return nullptr;
    }
    if (find_vessel(name)) {
        write_log("a vessel named \"" + name + "\" exists already: not created again");
        return nullptr;
    }
    std::string cfg = class_config_path(cls);
    std::string module_name = module_of(lines);
    ModuleLib *lib = nullptr;
    if (!module_name.empty()) {
        lib = find_or_load(module_name);
        if (!lib) return nullptr;
        if (!lib->ovcInit) {
            write_log("module \"" + module_name + "\" has no ovcInit: vessel \"" + name +
                      "\" not created");
            return nullptr;
        }
    }

    Vessel *v = new_record(name, cls);
    v->module = lib;
    apply_status(v, vs);
    if (lib) {
        During d("ovcInit");
        v->iface = lib->ovcInit(handle_of(v), v->flightmodel);
    } else {
        give_default_iface(v);
    }
    if (!v->iface) {
        write_log("ovcInit of module \"" + module_name + "\" gave no vessel for \"" + name + "\"");
        remove_record(v);
        return nullptr;
    }
    if (!w.focus) w.focus = v;
    if (v->iface->Version() >= 1) {
        HostFile *f = open_host_file(HostFile::CONFIG_IN, cfg);
        f->lines = lines;
        {
            During d("clbkSetClassCaps");
            static_cast<VESSEL2 *>(v->iface)->clbkSetClassCaps(file_handle(f));
        }
        close_host_file(f);
    }
    apply_status(v, vs);  // propellant levels, now that the resources exist
    return v;
}

void destroy_vessel(Vessel *v) {
    cut_parent_link(v);
    for (auto &a : v->attachments)
        if (a->peer) cut_parent_link(a->peer->owner);
    if (v->own_iface) {
        delete static_cast<ModulelessVessel *>(v->iface);  // VESSEL has no virtual destructor
    } else if (v->module && v->module->ovcExit) {
        During d("ovcExit");
        v->module->ovcExit(v->iface);
    }
    remove_record(v);
}

void unload_modules() {
    World &w = world();
    while (!w.modules.empty()) {
        ModuleLib *m = w.modules.back().get();
        if (m->ExitModule) {
            During d("ExitModule");
            m->ExitModule(m->handle);
        }
        // A command left registered would call into unloaded code.
        for (size_t i = w.commands.size(); i-- > 0;)
            if (w.commands[i].owner == m) {
                write_log("custom command \"" + w.commands[i].label + "\" of module \"" + m->name +
                          "\" was still registered when it was unloaded: removed");
                w.commands.erase(w.commands.begin() + static_cast<long>(i));
            }
        FreeLibrary(m->handle);
        w.modules.pop_back();
    }
}

namespace {
// The last step of creating a vessel outside a scenario.
Vessel *post_creation(Vessel *v) {
    if (v && v->iface->Version() >= 1) {
        During d("clbkPostCreation");
        static_cast<VESSEL2 *>(v->iface)->clbkPostCreation();
    }
    return v;
}
}  // namespace

Vessel *create_vessel(const std::string &name, const std::string &cls,
                      const VESSELSTATUS2 *status) {
    return post_creation(make_vessel(name, cls, status, nullptr));
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC void InitLib(HINSTANCE hModule) {
    HW_NOTE(nullptr, "InitLib", "%s", hModule ? "module" : "null");
}

OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char *name, const char *classname,
                                      const void *status_record) {
    const auto *status = static_cast<const VESSELSTATUS2 *>(status_record);
    HW_NOTE(nullptr, "oapiCreateVesselEx", "\"%s\", \"%s\", %s", name ? name : "",
            classname ? classname : "", status ? "status" : "null");
    if (!name || !classname) return nullptr;
    // The simulator ends with an error for a class without configuration;
    // a module's call reports it in the log and creates nothing.
    std::string problem;
    Vessel *v = post_creation(make_vessel(name, classname, status, &problem));
    if (!v && !problem.empty()) world().refused_vessels.push_back(problem);
    return handle_of(v);
}

OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE) {
    Vessel *v = vessel_from(hVessel);
    HW_NOTE(nullptr, "oapiDeleteVessel", "%s", v ? v->name.c_str() : "unknown");
    if (!v) return false;
    if (!v->deleting) ++world().deletions;
    v->deleting = true;  // removed at the end of the frame, not under the caller's feet
    return true;
}

std::string hwhost::class_config_file(const std::string &cls) {
    return class_config_path(cls);
}

std::string hwhost::module_name(const Vessel *v) {
    return v && v->module ? v->module->name : "";
}
