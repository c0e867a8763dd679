/* The crew add-on's interface, as the vessel module's crew client reaches it
 * in "modules\UMmu.dll": one export, ummu_interface, that gives a table of
 * plain functions. The add-on keeps, for each vessel that opened a crew,
 * the members on board, the seat limit, the airlock box and the pose at
 * which members leave; members who leave walk as vessels of the add-on's
 * class "UMmuCrew" until they walk into an airlock with a free seat.
 * Texts are ASCII; every text field is bounded and NUL-terminated. */
#ifndef UMMU_API_H
#define UMMU_API_H

#include "orbiter_api.h"

#define UMMU_VERSION 200    /* 2.00 */
#define UMMU_NAME_MAX 25    /* characters of a member's name */
#define UMMU_FUNCTION_MAX 4 /* characters of a function code */
#define UMMU_WALKER_CLASS "UMmuCrew"

struct ummu_member {
    char name[UMMU_NAME_MAX + 1];
    char function[UMMU_FUNCTION_MAX + 1];
    int age;       /* years */
    int pulse;     /* beats per minute */
    double weight; /* kg */
};

typedef struct ummu_crew ummu_crew;

struct ummu_functions {
    int version; /* UMMU_VERSION of the installed add-on */
    /* A crew for the vessel; null when the handle is none. Freed by close. */
    ummu_crew *(*open)(OBJHANDLE vessel);
    void (*close)(ummu_crew *crew);
    /* box: x-min, x-max, y-min, y-max, z-min, z-max in vessel coordinates, m. */
    void (*define_airlock)(ummu_crew *crew, int open, const float box[6]);
    void (*set_seat_limit)(ummu_crew *crew, int limit);
    /* Position (m) and Euler angles (rad) relative to the vessel. */
    void (*set_eva_pose)(ummu_crew *crew, const VECTOR3 *pos, const VECTOR3 *rot);
    int (*count)(const ummu_crew *crew);
    /* Copies member slot into out; 0 when the slot holds nobody. */
    int (*member)(const ummu_crew *crew, int slot, struct ummu_member *out);
    /* Takes a member on board and adds the weight to the vessel's empty mass;
     * 0 when every seat is taken. */
    int (*board)(ummu_crew *crew, const struct ummu_member *member);
    /* Everyone leaves the vessel at once (their weight goes with them). */
    void (*clear)(ummu_crew *crew);
    /* The member of that name walks out at the EVA pose; 0 when there is no
     * such member or the walking vessel could not be made. */
    int (*eject)(ummu_crew *crew, const char *name);
    /* Takes on board walking members inside the open airlock while seats are
     * free; the number taken. */
    int (*process_returning)(ummu_crew *crew);
};

/* The export "ummu_interface": the table of the add-on, or null when it
 * cannot serve a client of that version. */
typedef const struct ummu_functions *(*ummu_interface_fn)(int client_version);
#define UMMU_INTERFACE_EXPORT "ummu_interface"

#endif
